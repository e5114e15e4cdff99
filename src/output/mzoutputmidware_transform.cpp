// The output step's compensation transform and compensation run requests, and the hand-eye calibration panel's
// icons and messages.
#include "output/mzoutputmidware.h"

#include "calibration/formimportcoordinatefile.h"
#include "model/configdata.h"
#include "model/xenum_messages.h"
#include "model/xenum_output.h"
#include "output/outputrunner.h"
#include "outputformat/formatwidget.h"
#include "outputmodel/transformreply.h"
#include "widgets/drvmessagebox.h"
#include "widgets/toastlevel.h"
#include "workspace/deviceworkspace.h"

#include "core/logger.h"

#include <QJsonObject>

namespace om = dravel::om;

namespace {

// Handles the compensation transform from check to result, and keeps the hand-eye panel up to
// date. transformRefusal decides whether the inputs suffice, sendCompensationTransform builds the
// request, and onCompensationTransformReply shows either the result or the error code.
// onShowCompensationIcon derives the panel's two icons from the displayed view.
// onCalibrationMessage takes a successful calibration into m_calibConf, whose file path goes out
// with the next transform request.
constexpr int WarningIcon = 1;
constexpr int OkButton = 0;
constexpr int MessageMs = 3000;

// The overloads of key let the enum type of the argument select the name table.
QString key(XEnum::PoseKey k)
{
    return XEnum::toQString(k);
}

QString key(XEnum::CompensationTransformKey k)
{
    return XEnum::toQString(k);
}

QString key(XEnum::CompensationKey k)
{
    return XEnum::toQString(k);
}

QJsonObject poseObject(const om::TeachingPose &pose)
{
    return QJsonObject { { key(XEnum::PoseKey::X), pose.x },
                         { key(XEnum::PoseKey::Y), pose.y },
                         { key(XEnum::PoseKey::RZ), pose.rz } };
}

// Differs from poseObject in the third key: a position carries Angle, a teaching pose carries RZ.
QJsonObject positionObject(double x, double y, double angle)
{
    return QJsonObject { { key(XEnum::PoseKey::X), x },
                         { key(XEnum::PoseKey::Y), y },
                         { key(XEnum::PoseKey::Angle), angle } };
}

// Looks at the first three sources only: each needs a source uuid, and a shorter list is
// incomplete.
bool sourcesComplete(const std::vector<om::CompensationSourceDataItem> &sources)
{
    if (sources.size() < 3)
        return false;
    for (size_t i = 0; i < 3; ++i) {
        if (sources[i].sourceUuid.empty())
            return false;
    }
    return true;
}

} // namespace

// An empty result means the transform may run. The sources are checked first, so when both lists
// are too short the user is told about the sources. Only the sizes count here; a source without a
// uuid passes.
QString MZOutputMidWare::transformRefusal(const om::CompensationTransformData &inputs)
{
    if (inputs.compensationSourceDataItemList.size() < 3)
        return tr("请配置坐标源!");
    if (inputs.templatePos.size() < 3)
        return tr("请运行更新！");
    return QString();
}

void MZOutputMidWare::sendCompensationTransform(const om::FormatViewData &data)
{
    const om::CompensationTransformData &inputs = data.compensationTransformData;
    // Checked before the waiting display is switched on and before the fixed indexes below are
    // used, so a refused transform neither sends nor shows anything.
    if (!transformRefusal(inputs).isEmpty())
        return;
    m_runner->showWaiting(true);
    const std::vector<om::CompensationSourceDataItem> &sources = inputs.compensationSourceDataItemList;
    // A pose taught since the page was loaded is the transform input's; otherwise the stored one holds.
    const om::TeachingPose &visual = inputs.visualTeachingData.visualTeachingEnable
        ? inputs.visualTeachingData
        : data.compensationViewData.visualTeachingData;
    const om::TeachingPose &end
        = inputs.endTeachingData.endTeachingEnable ? inputs.endTeachingData : data.compensationViewData.endTeachingData;
    const QJsonObject content {
        { XEnum::toQString(XEnum::RequestParamKey::ProjectUuid), m_configData->getCurrentProjectUuid() },
        { key(XEnum::CompensationKey::CompensationSourceList),
          positionObject(sources[0].value, sources[1].value, sources[2].value) },
        { key(XEnum::CompensationKey::VisualTeachingData), poseObject(visual) },
        { key(XEnum::CompensationKey::EndTeachingData), poseObject(end) },
        { key(XEnum::CompensationTransformKey::TemplatePos),
          positionObject(inputs.templatePos[0], inputs.templatePos[1], inputs.templatePos[2]) },
        { key(XEnum::CompensationTransformKey::CalibPath), m_calibConf.HandEyeTransFormFilePath },
    };
    QLOG_DEBUG() << content;
    m_runner->send(content, XEnum::toQString(XEnum::OrderKey::CompensationTransform));
}

void MZOutputMidWare::onCompensationTransformReply(const QJsonObject &content)
{
    QLOG_DEBUG() << "IN on_pushButton_transform_run_once_clicked, jsObj is:" << content;
    const int code = om::transformReplyCode(content);
    // Zero means success. Any other code is shown in a message box, and the return keeps the
    // result already on the page as it is.
    if (code != 0) {
        // The cast gives both branches the same pointer type; without a device widget this object
        // is the parent.
        QWidget *parent = m_equipment ? static_cast<QWidget *>(m_equipment.data()) : this;
        DrvMessageBox::showMessage(parent, tr("转换失败, 错误码为%1").arg(code), WarningIcon, OkButton, QString(),
                                   true);
        return;
    }
    QLOG_DEBUG() << "transform success";
    m_ctrlPtr->formatWidget()->showTransformResult(content);
}

void MZOutputMidWare::sendCompensationRunOnce()
{
    m_runner->showWaiting(true);
    m_runner->sendRunOnce(QJsonObject { { key(XEnum::CompensationTransformKey::CompensationRun), true } });
}

void MZOutputMidWare::onShowCompensationIcon()
{
    // Taken by value, so the two references below stay valid to the end of the function.
    const om::FormatViewData data = m_ctrlPtr->displayFormatView().data();
    const om::CompensationTransformData &inputs = data.compensationTransformData;
    const om::CompensationViewData &stored = data.compensationViewData;
    QLOG_DEBUG() << inputs.visualTeachingData.visualTeachingEnable << stored.visualTeachingData.visualTeachingEnable;
    for (const om::CompensationSourceDataItem &source : stored.compensationSourceDataItemList)
        QLOG_DEBUG() << QString::fromStdString(source.sourceUuid);
    // Completeness is judged by the stored compensation's sources, not by those of the transform
    // input.
    const bool complete = sourcesComplete(stored.compensationSourceDataItemList);
    // A pose counts as taught if either the transform input or the stored compensation has it
    // enabled, the same two places sendCompensationTransform takes a pose from. Without complete
    // sources both icons are off, whatever has been taught.
    m_formImportCoordinateFile->setVisualCompState(
        complete && (inputs.visualTeachingData.visualTeachingEnable || stored.visualTeachingData.visualTeachingEnable));
    m_formImportCoordinateFile->setEndCompState(
        complete && (inputs.endTeachingData.endTeachingEnable || stored.endTeachingData.endTeachingEnable));
}

// State 0 stands for success. Without a device widget the call ends at once, and the calibration
// is not taken over either.
void MZOutputMidWare::onCalibrationMessage(const ToastText &msg, int state, XStruct::CalibrationConfig calibri)
{
    if (!m_equipment)
        return;
    // A failed import or calibration keeps the calibration the project has: its file may never have reached it.
    if (state == 0) {
        // Only the hand-eye fields are copied. Assigning the whole object would also replace
        // settings such as PixelToWorldEnable, which the measurement test reads from m_calibConf.
        m_calibConf.HandEyeTransFormFilePath = calibri.HandEyeTransFormFilePath;
        m_calibConf.HandEyeTransFormFileMD5 = calibri.HandEyeTransFormFileMD5;
        m_calibConf.HandEyeTransFormFileRaw = calibri.HandEyeTransFormFileRaw;
        m_calibConf.HandEyeTransformMode = calibri.HandEyeTransformMode;
        m_calibConf.HandEyeTransFormEnable = calibri.HandEyeTransFormEnable;
    }
    QLOG_DEBUG() << "m_calibConf " << m_calibConf.HandEyeTransFormFilePath << m_calibConf.HandEyeTransFormFileMD5;
    m_equipment->showToast(state == 0 ? ToastLevels::Success : ToastLevels::Error, msg, MessageMs);
}

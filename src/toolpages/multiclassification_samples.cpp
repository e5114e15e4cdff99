// The multi-class page's sample library and detection-area editor: the sample table, adding samples through a crop
// and the labelling dialog, deleting them, and the regions with their result JSON.
#include "toolpages/multiclassification.h"

#include "core/logger.h"
#include "model/xenum.h"
#include "tooledit/toolimagepage.h"
#include "toolpages/charsamples.h"
#include "toolpages/ocraddsample.h"
#include "toolpages/ocrboxes.h"
#include "toolpages/sampletable.h"
#include "ui_multiclassification.h"
#include "widgets/drvmessagebox.h"
#include "widgets/modalexec.h"

#include <QJsonArray>

#include <cmath>

namespace {

const int QuestionIcon = 2;
const int ConfirmCancelButtons = 1;

bool isRectangle(const XStruct::RoiData &roi)
{
    return roi.shape == int(XEnum::RoiShape::RotatedRect) || roi.shape == int(XEnum::RoiShape::Rect);
}

double roiAngle(const XStruct::RoiData &roi)
{
    return roi.shape == int(XEnum::RoiShape::RotatedRect) ? roi.shapeParams[4] : 0.0;
}

} // namespace

void MultiClassification::on_pushButton_sampleEdit_clicked()
{
    showSubPage(1);
    refreshSamples(false, false);
    cropOnFirstEdit();
}

void MultiClassification::on_pushButton_closeSample_clicked()
{
    showSubPage(0);
}

void MultiClassification::on_pushButton_areaEdit_clicked()
{
    showRegionResult(m_regionResult, false);
    showSubPage(2);
    cropOnFirstEdit();
}

void MultiClassification::on_pushButton_editConfirm_clicked()
{
    regionsFromView(resultLabels(m_regionResult));
    m_regionResult = regionResultJson();
    showRegionResult(m_regionResult, true);
    if (IToolRoiView *view = imageView())
        view->setSampleInfo(m_regionResult);
    showSubPage(0);
}

void MultiClassification::cropOnFirstEdit()
{
    if (m_firstEdit)
        return;
    m_firstEdit = true;
    setOnceTestMode(3);
    onceTestHandler();
}

void MultiClassification::showRegionResult(const QJsonObject &result, bool keep)
{
    if (IToolRoiView *view = imagePage() ? imagePage()->imageView() : nullptr)
        view->setOcrResult(result, keep);
}

void MultiClassification::fitLabelFont()
{
    Q_EMIT signalFontSizeChanged(sampleLabelFontSize(m_samples));
}

void MultiClassification::refreshSamples(bool isAddSample, bool sendRequest)
{
    fitLabelFont();
    fillSampleTable(ui->tableWidget_registeredSamples, m_samples, LabelCharacters, m_sampleCellWidth, m_sampleRowHeight,
                    [this](int index) { deleteSample(index); });
    ui->label_sampleLabelCount->setText(QStringLiteral("（%1）").arg(m_samples.size()));
    if (sendRequest)
        sendAddSampleRequest(isAddSample);
}

void MultiClassification::deleteSample(int index)
{
    if (DrvMessageBox::showMessage(this, tr("确定要删除此样本?"), QuestionIcon, ConfirmCancelButtons, QString(), true))
        return;
    if (index < 0 || index >= int(m_samples.size()))
        return;
    m_samples.erase(m_samples.begin() + index);
    // The table drops its cell widgets with deleteLater, so the clicked button outlives this call.
    refreshSamples(false, true);
    setOnceTestMode(1);
    restartLiveTest();
}

void MultiClassification::on_pushButton_deleteAllSample_clicked()
{
    if (DrvMessageBox::showMessage(this, tr("确定要删除所有样本?"), QuestionIcon, ConfirmCancelButtons, QString(),
                                   true))
        return;
    m_samples.clear();
    refreshSamples(false, true);
    regionsFromView({});
    m_regionResult = regionResultJson();
    showRegionResult(m_regionResult, true);
    if (IToolRoiView *view = imageView())
        view->setSampleInfo(m_regionResult);
    m_lastRunResult = m_regionResult;
    showRegionResult(m_lastRunResult, true);
}

void MultiClassification::on_pushButton_addSample_clicked()
{
    if (readRoiList().isEmpty())
        return;
    regionsFromView(resultLabels(m_regionResult));
    if (!m_addSampleDialog) {
        m_addSampleDialog = new OcrAddSample(this);
        m_addSampleDialog->setTitleText(tr("输入新增标签进行训练"));
        m_addSampleDialog->setInputMode(1);
        connect(m_addSampleDialog, &OcrAddSample::signalUpdateSamples, this, &MultiClassification::slotUpdateSamples);
    }
    m_addSampleDialog->setCharRois(m_samples);
    if (IToolRoiView *view = imagePage() ? imagePage()->imageView() : nullptr)
        view->setResultShowStatus(true);
    setOnceTestMode(3);
    onceTestHandler();
    m_addSampleOpen = true;
    ModalExec::exec(m_addSampleDialog);
    m_addSampleOpen = false;
}

void MultiClassification::onCropImageReceived(const QJsonObject &crop)
{
    if (!m_addSampleDialog || !m_addSampleOpen) {
        QLOG_DEBUG() << "MultiClassification: crop reply without an open add-sample dialog dropped";
        return;
    }
    m_addSampleDialog->setSamples(cropSamplesFromJson(crop));
}

void MultiClassification::slotUpdateSamples(std::vector<CharROI> ocrCharRois, QStringList inputList)
{
    Q_UNUSED(inputList)
    m_samples = std::move(ocrCharRois);
    refreshSamples(true, true);
    setOnceTestMode(1);
    QLOG_INFO() << "Update samples";
    restartLiveTest();
}

XStruct::RoiDataList MultiClassification::multiClsRecords() const
{
    XStruct::RoiDataList records;
    if (IToolRoiView *view = imageView())
        view->getMultiClsRoiDataList(records);
    return records;
}

void MultiClassification::regionsFromView(const QStringList &labels)
{
    m_regions = ocrBoxesFromRecords(multiClsRecords(), labels);
}

QJsonObject MultiClassification::regionResultJson() const
{
    const QJsonObject result
        = ocrResultJson(m_regions, XEnum::toQString(XEnum::ToolType::MultiClassification), tool_uuid);
    QLOG_DEBUG() << "MultiClassification region result:" << result;
    return result;
}

QStringList MultiClassification::resultLabels(const QJsonObject &result) const
{
    return ocrResultLabels(result, tool_uuid);
}

QJsonObject MultiClassification::sampleRoisJson() const
{
    QJsonArray regions;
    for (const XStruct::RoiData &roi : multiClsRecords()) {
        if (!isRectangle(roi))
            continue;
        const double angle = roiAngle(roi) * M_PI / 180.0;
        QLOG_DEBUG() << "Multicls roi:" << roi.shapeParams[0] << roi.shapeParams[1] << roi.shapeParams[2]
                     << roi.shapeParams[3] << angle;
        regions.append(QJsonObject { { QStringLiteral("leftTopX"), roi.shapeParams[0] },
                                     { QStringLiteral("leftTopY"), roi.shapeParams[1] },
                                     { QStringLiteral("Width"), roi.shapeParams[2] },
                                     { QStringLiteral("Height"), roi.shapeParams[3] },
                                     { QStringLiteral("rotateAngle"), angle } });
    }
    return QJsonObject { { QStringLiteral("MultiClsRois"), regions } };
}

void MultiClassification::slotOcrCountChanged()
{
    m_regionResult = QJsonObject();
    regionsFromView({});
    if (IToolRoiView *view = imageView())
        showRegionResult(regionResultJson(), view->ocrResultMode());
    const int page = ui->stackedWidget_setting->currentIndex();
    if (page == 2)
        setInteraction(true, true, true);
    else if (page == 1)
        setInteraction(false, true, false);
}

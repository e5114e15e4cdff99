// The output step's test buttons: each runs the project once on the sensor and waits for the answer.
#include "output/mzoutputmidware.h"

#include "comm/networkaccess.h"
#include "imageview/roigraphicsview.h"
#include "model/configdata.h"
#include "model/xenum_messages.h"
#include "results/formimage.h"
#include "widgets/drvmessagebox.h"
#include "workspace/deviceworkspace.h"

#include "core/logger.h"

#include <QJsonObject>
#include <QPointer>

#include <utility>

namespace om = dravel::om;

namespace {

constexpr int WarningIcon = 1;
constexpr int OkButton = 0;

QString projectUuidKey()
{
    return XEnum::toQString(XEnum::RequestParamKey::ProjectUuid);
}

} // namespace

om::FormatViewData MZOutputMidWare::prepareRun()
{
    if (m_equipment)
        m_equipment->collectWizardSettings();
    if (m_formImage && m_formImage->view())
        m_formImage->view()->setResultShowStatus(true);
    m_ctrlPtr->storeEditorViews();
    return m_ctrlPtr->displayFormatView().data();
}

void MZOutputMidWare::showWaiting(bool show)
{
    if (m_equipment)
        m_equipment->showWaitingSpin(tr("等待中"), show);
}

void MZOutputMidWare::switchLightOff()
{
    if (m_equipment)
        m_equipment->setLightValue(false);
}

void MZOutputMidWare::showRunMessage(const QString &text)
{
    DrvMessageBox::showMessage(this, text, WarningIcon, OkButton, QString(), true);
}

void MZOutputMidWare::sendRunOnce(QJsonObject content)
{
    content.insert(projectUuidKey(), m_configData->getCurrentProjectUuid());
    sendRequest(content, XEnum::toQString(XEnum::OrderKey::MainRunOnce));
}

void MZOutputMidWare::sendPlainRunOnce()
{
    showWaiting(true);
    sendRunOnce(QJsonObject());
}

void MZOutputMidWare::waitForRun(const QString &replyKey, std::function<void()> send,
                                 std::function<void(const QJsonObject &content)> onReply)
{
    // The page may go while the nested loop runs; the steps after the wait then find nothing to do.
    const QPointer<MZOutputMidWare> self(this);
    const QPointer<DeviceWorkspace> workspace = m_equipment;
    NetworkAccess::instance()->syncRequest(
        m_communiManager, replyKey, m_requestTimeoutMs, std::move(send),
        [self, onReply = std::move(onReply)](const QJsonObject &message) {
            if (self && onReply)
                onReply(message.value(XEnum::toQString(XEnum::MessageKey::Content)).toObject());
        },
        [self] {
            if (self)
                self->showRunMessage(tr("测试请求超时"));
        },
        [workspace] {
            if (workspace)
                workspace->showWaitingSpin(tr("等待中"), false);
        });
}

void MZOutputMidWare::slotTestRunOnce(bool)
{
    applyOutputConfiguration();
    waitForRun(
        projectUuidKey(), [this] { sendPlainRunOnce(); }, [this](const QJsonObject &) { switchLightOff(); });
}

void MZOutputMidWare::runTestOnce(OutputTestKind kind, const om::NumberSortingData &sorting)
{
    const om::FormatViewData data = prepareRun();
    if (!sendTestOutputConfig(kind, data, sorting)) {
        // A number sorting outside the four places has no run to refuse with a message.
        if (kind != OutputTestKind::NumberSorting)
            showRunMessage(tr("请配置坐标源!"));
        return;
    }
    switch (kind) {
    case OutputTestKind::Measure:
    case OutputTestKind::NumberSorting:
        waitForRun(
            projectUuidKey(), [this] { sendPlainRunOnce(); }, [this](const QJsonObject &) { switchLightOff(); });
        break;
    case OutputTestKind::Compensation:
        waitForRun(
            projectUuidKey(), [this] { sendCompensationRunOnce(); }, [this](const QJsonObject &) { switchLightOff(); });
        break;
    case OutputTestKind::CompensationTransform:
        // The photo position run keeps the light as it is.
        waitForRun(projectUuidKey(), [this] { sendCompensationRunOnce(); }, {});
        break;
    }
}

void MZOutputMidWare::slotMeasureRunOnce()
{
    runTestOnce(OutputTestKind::Measure, om::NumberSortingData());
}

void MZOutputMidWare::slotCompensationRunOnce()
{
    runTestOnce(OutputTestKind::Compensation, om::NumberSortingData());
}

void MZOutputMidWare::slotCompensationTransformRunOnce()
{
    runTestOnce(OutputTestKind::CompensationTransform, om::NumberSortingData());
}

void MZOutputMidWare::slotNumberSortingRunOnce(om::NumberSortingData data)
{
    runTestOnce(OutputTestKind::NumberSorting, data);
}

void MZOutputMidWare::slotTransformOnce()
{
    const om::FormatViewData data = prepareRun();
    const QString refusal = transformRefusal(data.compensationTransformData);
    if (!refusal.isEmpty()) {
        showRunMessage(refusal);
        return;
    }
    const om::CompensationTransformData &inputs = data.compensationTransformData;
    const std::vector<om::CompensationSourceDataItem> &sources = inputs.compensationSourceDataItemList;
    QLOG_DEBUG() << sources[0].value << sources[1].value << sources[2].value;
    QLOG_DEBUG() << inputs.visualTeachingData.x << inputs.visualTeachingData.y << inputs.visualTeachingData.rz;
    QLOG_DEBUG() << inputs.templatePos[0] << inputs.templatePos[1] << inputs.templatePos[2];
    waitForRun(
        XEnum::toQString(XEnum::OrderKey::CompensationTransform), [this, data] { sendCompensationTransform(data); },
        [this](const QJsonObject &content) { onCompensationTransformReply(content); });
}

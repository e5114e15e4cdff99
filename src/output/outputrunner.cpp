// The output step's requests to the sensor and its single runs, which wait for the answer in a nested event loop.
#include "output/outputrunner.h"

#include "comm/communimanager.h"
#include "comm/networkaccess.h"
#include "model/configdata.h"
#include "model/xenum_messages.h"
#include "tooledit/wizardimagepage.h"
#include "widgets/drvmessagebox.h"
#include "workspace/deviceworkspace.h"
#include "workspace/replycheck.h"

#include <QCoreApplication>

#include <utility>

namespace om = dravel::om;

namespace {

constexpr int WarningIcon = 1;
constexpr int OkButton = 0;

QString projectUuidKey()
{
    return XEnum::toQString(XEnum::RequestParamKey::ProjectUuid);
}

QString mainRunOnce()
{
    return XEnum::toQString(XEnum::OrderKey::MainRunOnce);
}

} // namespace

OutputRunner::OutputRunner(MZOutputMidWare &page, const QPointer<DeviceWorkspace> &workspace,
                           const std::shared_ptr<ConfigData> &config, const std::shared_ptr<CommuniManager> &hub,
                           IWizardImagePage *imagePage, const int &timeoutMs)
    : m_page(page)
    , m_workspace(workspace)
    , m_config(config)
    , m_hub(hub)
    , m_imagePage(imagePage)
    , m_timeoutMs(timeoutMs)
{ }

void OutputRunner::send(const QJsonObject &content, const QString &order) const
{
    if (m_hub)
        m_hub->slotControlToCommuniManager(m_config->makeRequestEnvelope(content, order));
}

om::FormatViewData OutputRunner::collectEditedFormat()
{
    if (m_workspace)
        m_workspace->collectWizardSettings();
    if (IToolRoiView *view = m_imagePage ? m_imagePage->imageView() : nullptr)
        view->setResultShowStatus(true);
    m_page.controller().storeEditorViews();
    return m_page.controller().displayFormatView().data();
}

void OutputRunner::showWaiting(bool show)
{
    if (m_workspace)
        m_workspace->showWaitingSpin(QCoreApplication::translate("MZOutputMidWare", "等待中"), show);
}

void OutputRunner::switchLightOff()
{
    if (m_workspace)
        m_workspace->setLightValue(false);
}

void OutputRunner::showRunMessage(const QString &text)
{
    DrvMessageBox::showMessage(&m_page, text, WarningIcon, OkButton, QString(), true);
}

void OutputRunner::sendRunOnce(QJsonObject content)
{
    content.insert(projectUuidKey(), m_config->getCurrentProjectUuid());
    send(content, mainRunOnce());
}

void OutputRunner::sendPlainRunOnce()
{
    showWaiting(true);
    sendRunOnce(QJsonObject());
}

void OutputRunner::waitForRun(const QString &replyKey, const QString &order, std::function<void()> send,
                              std::function<void(const QJsonObject &content)> onReply)
{
    // The page (and with it this runner) may go while the nested loop runs; the steps after the wait then find
    // nothing to do.
    const QPointer<MZOutputMidWare> page(&m_page);
    const QPointer<DeviceWorkspace> workspace = m_workspace;
    // A run that went out into a link that has just died is lost: the user hears so at once and runs it again once
    // the sensor is back.
    NetworkAccess::Awaited awaited { replyKey, { order } };
    awaited.linkLossEnds = true;
    NetworkAccess::instance()->syncRequest(
        m_hub, awaited, m_timeoutMs, std::move(send),
        [page, this, onReply = std::move(onReply)](const QJsonObject &message) {
            if (!page)
                return;
            if (NetworkAccess::isLinkLoss(message)) {
                showRunMessage(linkLostText());
                return;
            }
            if (onReply)
                onReply(message.value(XEnum::toQString(XEnum::MessageKey::Content)).toObject());
        },
        [page, this] {
            if (page)
                showRunMessage(QCoreApplication::translate("MZOutputMidWare", "测试请求超时"));
        },
        [workspace] {
            if (workspace)
                workspace->showWaitingSpin(QCoreApplication::translate("MZOutputMidWare", "等待中"), false);
        });
}

void OutputRunner::runPlainOnce()
{
    waitForRun(
        projectUuidKey(), mainRunOnce(), [this] { sendPlainRunOnce(); },
        [this](const QJsonObject &) { switchLightOff(); });
}

void OutputRunner::runTestOnce(MZOutputMidWare::OutputTestKind kind, const om::NumberSortingData &sorting)
{
    using Kind = MZOutputMidWare::OutputTestKind;
    const om::FormatViewData data = collectEditedFormat();
    if (!m_page.sendTestOutputConfig(kind, data, sorting)) {
        // A number sorting outside the four places has no run to refuse with a message.
        if (kind != Kind::NumberSorting)
            showRunMessage(QCoreApplication::translate("MZOutputMidWare", "请配置坐标源!"));
        return;
    }
    switch (kind) {
    case Kind::Measure:
    case Kind::NumberSorting:
        runPlainOnce();
        break;
    case Kind::Compensation:
        waitForRun(
            projectUuidKey(), mainRunOnce(), [this] { m_page.sendCompensationRunOnce(); },
            [this](const QJsonObject &) { switchLightOff(); });
        break;
    case Kind::CompensationTransform:
        // The photo position run keeps the light as it is.
        waitForRun(projectUuidKey(), mainRunOnce(), [this] { m_page.sendCompensationRunOnce(); }, {});
        break;
    }
}

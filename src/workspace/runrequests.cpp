// A workspace's requests to its sensor's run: queued ones, and the stop, capture and mode switches it waits for.
#include "workspace/runrequests.h"

#include "comm/communimanager.h"
#include "comm/networkaccess.h"
#include "core/logger.h"
#include "model/configdata.h"
#include "widgets/drvmessagebox.h"

#include <QCoreApplication>

namespace {

// Built on first use and kept for the life of the process, so the returned reference stays valid.
// It serves both as a field name in request contents and as the key of a wait.
const QString &projectUuidKey()
{
    static const QString key = XEnum::toQString(XEnum::RequestParamKey::ProjectUuid);
    return key;
}

constexpr int WarningIcon = 1;
constexpr int OkButton = 0;

} // namespace

// The members are references to the caller's shared pointers, not copies of them. Those pointers
// and the timing must outlive this object, and a temporary passed here would dangle.
RunRequests::RunRequests(DeviceWorkspace &workspace, const std::shared_ptr<ConfigData> &config,
                         const std::shared_ptr<CommuniManager> &hub, const DeviceWorkspace::Timing &timing)
    : m_workspace(workspace)
    , m_config(config)
    , m_hub(hub)
    , m_timing(timing)
{ }

// Only the hub may be null; the model is used without a check.
void RunRequests::queue(const QJsonObject &content, XEnum::OrderKey order) const
{
    if (!m_hub)
        return;
    m_hub->slotControlToCommuniManager(m_config->makeRequestEnvelope(content, XEnum::toQString(order)));
}

// The mask and the time-out box both depend on quiet, while the request and the returned result
// are the same either way. The project's uuid is read before the wait begins, so the request names
// the project that was current at the call.
int RunRequests::stop(bool quiet)
{
    const QJsonObject content { { projectUuidKey(), m_config->getCurrentProjectUuid() } };
    return NetworkAccess::instance()->syncRequest(
        m_hub, { projectUuidKey(), { XEnum::toQString(XEnum::OrderKey::StopRun) } }, m_timing.requestTimeoutMs,
        [this, quiet, content] {
            if (!quiet)
                m_workspace.showWaitingSpin(QCoreApplication::translate("Equipment", "停止中"), true);
            queue(content, XEnum::OrderKey::StopRun);
        },
        [](const QJsonObject &) {},
        [this, quiet] {
            if (!quiet)
                DrvMessageBox::showMessage(&m_workspace, QCoreApplication::translate("Equipment", "暂停运行请求超时"),
                                           WarningIcon, OkButton);
        },
        [this, quiet] {
            if (!quiet)
                m_workspace.showWaitingSpin(QString(), false);
        });
}

int RunRequests::imageCapture()
{
    const QString captureKey = XEnum::toQString(XEnum::OrderKey::ImageCapture);
    const QString continuous = XEnum::toQString(XEnum::OrderKey::ContinuousImageCapture);
    // The wait has its own key and lists two orders, ContinuousImageCapture and ImageCapture,
    // although only the continuous one is sent.
    return NetworkAccess::instance()->syncRequest(
        m_hub, { captureKey, { continuous, captureKey } }, m_timing.requestTimeoutMs,
        [this, continuous] {
            // Results are hidden before the request is queued and shown again from the reply
            // handler, so none is drawn while the capture restarts.
            m_workspace.setResultShowStatus(false);
            m_workspace.showWaitingSpin(QCoreApplication::translate("Equipment", "请等待"), true);
            // The order's name is the content's only field, as key and value alike, and it is also
            // the order of the envelope.
            queue(QJsonObject { { continuous, continuous } }, XEnum::OrderKey::ContinuousImageCapture);
            QLOG_DEBUG() << "request image capture" << continuous;
        },
        [this](const QJsonObject &) { m_workspace.setResultShowStatus(true); },
        [this] {
            DrvMessageBox::showMessage(&m_workspace, QCoreApplication::translate("Equipment", "采集图片超时"),
                                       WarningIcon, OkButton);
        },
        [this] { m_workspace.showWaitingSpin(QString(), false); });
}

// Sends the same StopRun as stop(), but with its own time limit, stopTimeoutMs, and always with
// mask and box. The sensor's answer also turns the light off.
bool RunRequests::stopBeforeEditEnd()
{
    const QJsonObject content { { projectUuidKey(), m_config->getCurrentProjectUuid() } };
    const int result = NetworkAccess::instance()->syncRequest(
        m_hub, { projectUuidKey(), { XEnum::toQString(XEnum::OrderKey::StopRun) } }, m_timing.stopTimeoutMs,
        [this, content] {
            m_workspace.showWaitingSpin(QCoreApplication::translate("Equipment", "停止中"), true);
            queue(content, XEnum::OrderKey::StopRun);
        },
        [this](const QJsonObject &) { m_workspace.setLightValue(false); },
        [this] {
            DrvMessageBox::showMessage(&m_workspace, QCoreApplication::translate("Equipment", "停止任务请求超时"),
                                       WarningIcon, OkButton);
        },
        [this] {
            m_workspace.showWaitingSpin(QString(), false);
            // The tool type is reset beside the mask's removal, not in the reply handler, so
            // leaving the tool edit does not hang on the sensor's answer.
            m_config->setEditingToolType(int(XEnum::ToolType::None));
        });
    // Turns the wait's result into a yes or no: 0 gives true, -1 gives false, so a caller can tell
    // whether the stop was answered before it goes on.
    return result == 0;
}

// The text behind timeoutLog is not copied; the pointer must stay valid until the wait is over, as
// a string literal does.
int RunRequests::switchRunMode(const QString &mode, const char *timeoutLog)
{
    const QJsonObject content { { XEnum::toQString(XEnum::MessageKey::SchemeRunMode), mode } };
    // The wait uses the ProjectUuid key, as the stops do, though this content carries just the
    // SchemeRunMode field. Here the order name SwitchRunMode sets it apart from a stop.
    return NetworkAccess::instance()->syncRequest(
        m_hub, { projectUuidKey(), { XEnum::toQString(XEnum::OrderKey::SwitchRunMode) } }, m_timing.requestTimeoutMs,
        [this, content] { queue(content, XEnum::OrderKey::SwitchRunMode); }, [](const QJsonObject &) {},
        [timeoutLog] { QLOG_WARN() << timeoutLog; }, [] {});
}

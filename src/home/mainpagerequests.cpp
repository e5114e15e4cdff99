// The home page's requests to its sensor and the faces shown while they wait.
#include "home/mainpagerequests.h"

#include "comm/communimanager.h"
#include "home/blockingrequest.h"
#include "home/schemerunner.h"
#include "model/configdata.h"
#include "workspace/deviceworkspace.h"

#include <QCoreApplication>

namespace {

// Builds the home page's requests to the sensor, sends them and waits for answers where needed.
// send() wraps the content in an envelope for the hub, wait() hands the steps to
// home::blockingRequest, and stopRun() joins the two with a spinner and a warning. The project
// uuid and run state are read from the configuration at each call, so a request names the project
// that is current at that moment.
constexpr int MainRunModel = 3;
constexpr int CycleState = 2;

// The same key names the project in projectContent() and is handed to wait() for the reply, so the
// two cannot drift apart.
QString projectUuidKey()
{
    return XEnum::toQString(XEnum::RequestParamKey::ProjectUuid);
}

} // namespace

MainPageRequests::MainPageRequests(QWidget &page, std::shared_ptr<ConfigData> config,
                                   std::shared_ptr<CommuniManager> hub, const QPointer<DeviceWorkspace> &workspace)
    : m_page(page)
    , m_config(std::move(config))
    , m_hub(std::move(hub))
    , m_workspace(workspace)
{ }

void MainPageRequests::send(XEnum::OrderKey order, const QJsonObject &content) const
{
    // Without a hub the request is dropped and the caller gets no sign of it.
    if (m_hub)
        m_hub->slotControlToCommuniManager(m_config->makeRequestEnvelope(content, XEnum::toQString(order)));
}

int MainPageRequests::wait(XEnum::OrderKey order, int timeoutMs, const QString &timeoutText,
                           home::RequestSteps steps) const
{
    // Replaces an owner set by the caller; steps is a copy, so the caller's own object is
    // unchanged.
    steps.owner = &m_page;
    return home::blockingRequest(m_hub, projectUuidKey(), XEnum::toQString(order), timeoutMs, timeoutText, steps);
}

SchemeRunTask MainPageRequests::runTask(int timeoutMs, const QVector<OfflineImageInfo> &offlineImages) const
{
    SchemeRunTask task;
    task.communiManager = m_hub;
    task.configData = m_config;
    task.parent = m_workspace.data();
    task.timeoutMs = timeoutMs;
    task.offlineImages = offlineImages;
    return task;
}

QJsonObject MainPageRequests::projectContent() const
{
    return QJsonObject { { projectUuidKey(), m_config->getCurrentProjectUuid() } };
}

QWidget *MainPageRequests::messageParent() const
{
    return m_workspace ? static_cast<QWidget *>(m_workspace.data()) : &m_page;
}

void MainPageRequests::showSpinner(const QString &text, bool show) const
{
    if (m_workspace)
        m_workspace->showWaitingSpin(text, show);
}

void MainPageRequests::showMask(QWidget *view, const QString &text, bool show)
{
    // Called by name, so the view needs no common base class but must have an invokable
    // showMaskBoard taking a QString and a bool. The direct connection runs it before this call
    // returns.
    if (view)
        QMetaObject::invokeMethod(view, "showMaskBoard", Qt::DirectConnection, Q_ARG(QString, text), Q_ARG(bool, show));
}

bool MainPageRequests::namesProject(const QString &uuid)
{
    return !uuid.isEmpty() && uuid != XEnum::toQString(XEnum::RequestParamKey::Default);
}

bool MainPageRequests::checkProject(QWidget *parent) const
{
    if (namesProject(m_config->getCurrentProjectUuid()))
        return true;
    home::showWarning(parent, QCoreApplication::translate("MainPage", "当前方案ID参数错误"));
    return false;
}

bool MainPageRequests::sensorRunsCycle() const
{
    return m_config->getRunningModel() == MainRunModel && m_config->getRunningState() == CycleState;
}

bool MainPageRequests::stopRun(int timeoutMs, const std::function<void()> &onStopped, const QString &spinnerText) const
{
    const bool spinner = !spinnerText.isEmpty();
    home::RequestSteps steps;
    // spinnerText and onStopped are captured by reference, which relies on wait() blocking: the
    // steps must not run after stopRun() has returned.
    steps.send = [this, spinner, &spinnerText] {
        if (spinner)
            showSpinner(spinnerText, true);
        send(XEnum::OrderKey::StopRun, projectContent());
    };
    steps.onReply = [&onStopped](const QJsonObject &) { onStopped(); };
    // The parent is looked up when the failure happens, as the workspace may have gone during the
    // wait.
    steps.onFailure = [this](const QString &text) { home::showWarning(messageParent(), text); };
    // Set only when a spinner was asked for, so a stop without one does not take down a mask that
    // something else is showing.
    if (spinner)
        steps.onFinally = [this, &spinnerText] { showSpinner(spinnerText, false); };
    return wait(XEnum::OrderKey::StopRun, timeoutMs, home::stopRequestTimeoutText(), std::move(steps)) == 0;
}

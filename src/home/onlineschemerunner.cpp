// The online runner: the sensor runs the current project on the images it captures itself.
#include "comm/communimanager.h"
#include "core/logger.h"
#include "home/blockingrequest.h"
#include "home/schemerunner.h"
#include "model/configdata.h"
#include "workspace/deviceworkspace.h"

namespace home {

// Borrows SchemeRunner's tr(), so the text is translated in that class's context, and anew on each
// call.
QString runRequestTimeoutText()
{
    return SchemeRunner::tr("开始任务请求超时");
}

QString stopRequestTimeoutText()
{
    return SchemeRunner::tr("停止任务请求超时");
}

} // namespace home

namespace {

QString key(XEnum::RequestParamKey name)
{
    return XEnum::toQString(name);
}

QString key(XEnum::MessageKey name)
{
    return XEnum::toQString(name);
}

// The project is read at the moment of sending, for a stop as well as for a run, and is the only
// content of the request.
void send(const SchemeRunTask &task, XEnum::OrderKey order)
{
    const QJsonObject content { { key(XEnum::RequestParamKey::ProjectUuid),
                                  task.configData->getCurrentProjectUuid() } };
    const QJsonObject envelope = task.configData->makeRequestEnvelope(content, XEnum::toQString(order));
    QLOG_DEBUG() << "scheme run request" << XEnum::toQString(order);
    task.communiManager->slotControlToCommuniManager(envelope);
}

// Does nothing once the workspace has been destroyed, so the steps can call it after a long wait
// without a check of their own.
void spinner(const SchemeRunTask &task, const QString &text, bool show)
{
    if (DeviceWorkspace *workspace = task.parent.data())
        workspace->showWaitingSpin(text, show);
}

} // namespace

void OnlineSchemeRunner::runOnce(const SchemeRunTask &task)
{
    if (!task.isValid())
        return;
    // The lambdas refer to the caller's task, so they must run before this method returns.
    home::RequestSteps steps;
    steps.send = [&task] {
        if (DeviceWorkspace *workspace = task.parent.data())
            workspace->setResultShowStatus(true);
        spinner(task, tr("运行中"), true);
        send(task, XEnum::OrderKey::MainRunOnce);
    };
    steps.onReply = [&task](const QJsonObject &) {
        if (DeviceWorkspace *workspace = task.parent.data()) {
            workspace->stopRequest(true);
            workspace->setLightValue(false);
        }
    };
    // Time-outs show here too, since a text for them is passed below; the offline single run
    // passes none and only logs them.
    steps.onFailure = [&task](const QString &text) { home::showWarning(task.parent, text); };
    steps.onFinally = [&task] { spinner(task, QString(), false); };
    home::blockingRequest(task.communiManager, key(XEnum::MessageKey::AlgorResType),
                          XEnum::toQString(XEnum::OrderKey::MainRunOnce), task.timeoutMs, home::runRequestTimeoutText(),
                          steps);
}

// Waits only for the answer to the start, then hides the spinner. The rounds themselves are not
// driven from here, and the runner remembers nothing about them.
void OnlineSchemeRunner::runCycle(const SchemeRunTask &task)
{
    if (!task.isValid())
        return;
    home::RequestSteps steps;
    steps.send = [&task] {
        spinner(task, tr("启动中"), true);
        send(task, XEnum::OrderKey::MainRunCycle);
    };
    steps.onReply = [this](const QJsonObject &) { Q_EMIT signalCycleRunRequestOK(); };
    steps.onFailure = [&task](const QString &text) { home::showWarning(task.parent, text); };
    steps.onFinally = [&task] { spinner(task, QString(), false); };
    // The answer is awaited under the key ProjectUuid, as for a stop, whereas a single run waits
    // under AlgorResType.
    home::blockingRequest(task.communiManager, key(XEnum::RequestParamKey::ProjectUuid),
                          XEnum::toQString(XEnum::OrderKey::MainRunCycle), task.timeoutMs,
                          home::runRequestTimeoutText(), steps);
}

// Tests less than isValid() on purpose of the rule below: a missing workspace does not hold back
// the stop, and the steps that use it skip a null pointer.
void OnlineSchemeRunner::stopRun(const SchemeRunTask &task)
{
    // A stop needs a link and a model to be sent at all.
    if (!task.communiManager || !task.configData)
        return;
    home::RequestSteps steps;
    steps.send = [&task] {
        spinner(task, tr("停止中"), true);
        send(task, XEnum::OrderKey::StopRun);
    };
    // The stop is reported only on a reply. After a time-out or refusal no signal goes out, so
    // listeners go on treating the cycle as running.
    steps.onReply = [this, &task](const QJsonObject &) {
        Q_EMIT signalStopCycleRunRequestOK();
        if (DeviceWorkspace *workspace = task.parent.data())
            workspace->setLightValue(false);
    };
    steps.onFailure = [&task](const QString &text) { home::showWarning(task.parent, text); };
    steps.onFinally = [&task] { spinner(task, QString(), false); };
    home::blockingRequest(task.communiManager, key(XEnum::RequestParamKey::ProjectUuid),
                          XEnum::toQString(XEnum::OrderKey::StopRun), task.timeoutMs, home::stopRequestTimeoutText(),
                          steps);
}

// The home page's requests to its sensor: the envelope, the project they name, and the faces shown while
// one waits.
#pragma once

#include "home/blockingrequest.h"
#include "home/schemeruntask.h"
#include "model/offlineimageinfo.h"
#include "model/xenum.h"

#include <QJsonObject>
#include <QPointer>
#include <QVector>

#include <functional>
#include <memory>

class CommuniManager;
class ConfigData;
class DeviceWorkspace;
class QWidget;

// GUI thread. The workspace is the page's own pointer, read at each use.
class MainPageRequests
{
public:
    MainPageRequests(QWidget &page, std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> hub,
                     const QPointer<DeviceWorkspace> &workspace);

    void send(XEnum::OrderKey order, const QJsonObject &content) const;
    // Runs steps and waits for the reply that names the project (home::blockingRequest); 0 when it came.
    int wait(XEnum::OrderKey order, int timeoutMs, const QString &timeoutText, home::RequestSteps steps) const;
    // A run of the current project by the scheme runners.
    SchemeRunTask runTask(int timeoutMs, const QVector<OfflineImageInfo> &offlineImages) const;
    // The content that names the current project.
    QJsonObject projectContent() const;
    // Boxes go over the workspace, or over the page while it has none.
    QWidget *messageParent() const;
    // The workspace's waiting mask.
    void showSpinner(const QString &text, bool show) const;
    // The mask of a view that asked for a run.
    static void showMask(QWidget *view, const QString &text, bool show);
    // A uuid that names a project or tool: not empty and not "Default".
    static bool namesProject(const QString &uuid);
    // True when the project uuid is valid; otherwise warns "当前方案ID参数错误" on parent.
    bool checkProject(QWidget *parent) const;
    // The sensor runs a cyclic main run, as it last reported.
    bool sensorRunsCycle() const;
    // Stops the sensor's run and waits for its answer; onStopped runs on the answer, a failure is
    // warned over messageParent. spinnerText, when given, shows on the workspace during the wait.
    // True when the sensor answered.
    bool stopRun(int timeoutMs, const std::function<void()> &onStopped, const QString &spinnerText = QString()) const;

private:
    QWidget &m_page;
    std::shared_ptr<ConfigData> m_config;
    std::shared_ptr<CommuniManager> m_hub;
    const QPointer<DeviceWorkspace> &m_workspace;
};

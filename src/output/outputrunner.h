// The output step's requests to the sensor and its single runs, which wait for the answer in a nested event loop.
#pragma once

#include "output/mzoutputmidware.h"
#include "outputmodel/formatviewdata.h"

#include <QJsonObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class CommuniManager;
class ConfigData;
class DeviceWorkspace;
class IWizardImagePage;

// GUI thread. Reads the page's workspace, model and hub at each call: the workspace is set later and may go.
class OutputRunner
{
public:
    // timeoutMs: the page's request time-out, which tests shorten.
    OutputRunner(MZOutputMidWare &page, const QPointer<DeviceWorkspace> &workspace,
                 const std::shared_ptr<ConfigData> &config, const std::shared_ptr<CommuniManager> &hub,
                 IWizardImagePage *imagePage, const int &timeoutMs);

    // Queues one request; nothing without a hub.
    void send(const QJsonObject &content, const QString &order) const;
    // The edited configuration as the format page holds it, after the workspace collected the wizard's settings.
    dravel::om::FormatViewData collectEditedFormat();
    void showWaiting(bool show);
    // MainRunOnce for the current project, with content's values.
    void sendRunOnce(QJsonObject content);
    // Sends (send) and waits for a message carrying replyKey that answers order or is a pushed result; onReply gets
    // its Content. A time-out shows a box.
    void waitForRun(const QString &replyKey, const QString &order, std::function<void()> send,
                    std::function<void(const QJsonObject &content)> onReply);
    // A plain MainRunOnce of what the sensor holds; the light goes off with the answer.
    void runPlainOnce();
    // The test project of kind, sent and run once; a refused one shows why.
    void runTestOnce(MZOutputMidWare::OutputTestKind kind, const dravel::om::NumberSortingData &sorting);
    void showRunMessage(const QString &text);

private:
    // The waiting mask and a plain MainRunOnce.
    void sendPlainRunOnce();
    void switchLightOff();

    MZOutputMidWare &m_page;
    const QPointer<DeviceWorkspace> &m_workspace;
    const std::shared_ptr<ConfigData> &m_config;
    const std::shared_ptr<CommuniManager> &m_hub;
    IWizardImagePage *const m_imagePage;
    const int &m_timeoutMs;
};

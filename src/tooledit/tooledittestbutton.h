// Tool edit host: the test button's runs, the pause view's widgets and the single offline run.
#pragma once

#include "tooledit/tooleditrunwatch.h"
#include "tooledit/tooledittesthost.h"

#include <QPointer>

#include <memory>

class CommuniManager;
class ConfigData;
class QTimer;

// The host's part for its test button: starting and stopping a continuous test, online or offline, and the single
// offline run with its time limit. Owned by the host and run in the GUI thread; after a blocking request it looks the
// host up again and touches nothing once the host is gone.
class ToolEditTestButton
{
public:
    // hostWidget is the host's own widget: the button looks it up again after a blocking request, parents its timer
    // to it and shows messages only while it is visible.
    ToolEditTestButton(IToolEditTestHost &host, QWidget &hostWidget, const IToolEditTestHost::Widgets &widgets,
                       std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link);
    ~ToolEditTestButton();
    ToolEditTestButton(const ToolEditTestButton &) = delete;
    ToolEditTestButton &operator=(const ToolEditTestButton &) = delete;

    void start();
    void stop();
    // Ends an offline test run and gives the strip and the single run back.
    void stopOffline();
    // An MZA shows its pause button instead of the testing label.
    void showRunningWidgets();
    // The button's text and icon while a test runs (true) or not.
    void setRunning(bool running);
    // The selected offline image once; without a result the spinner would stay for good, so the run ends after the
    // test time-out, or earlier when the sensor refuses it, the link fails or the user ends the wait.
    void runSingleOffline();
    void singleRunFinished();

private:
    // The single offline run ended without its result: the spinner goes, the page can send again, the reason shows.
    void endSingleRun(const QString &reason);
    // The offline cycle ended without the result it waited for: as a stop, with the reason, and nothing sent.
    void endOfflineCycle(const QString &reason);
    // The offline cycle is over: the strip, the single run and the page's controls back, the button ready to start.
    void finishOfflineStop();

    IToolEditTestHost &m_host;
    QWidget &m_hostWidget;
    IToolEditTestHost::Widgets m_widgets;
    std::shared_ptr<ConfigData> m_config;
    std::shared_ptr<CommuniManager> m_link;
    QPointer<QTimer> m_singleRunTimer; // the single offline run's limit, a child of the host
    struct SingleRunWait; // while the single run waits: the user may end it (a wait of NetworkAccess)
    std::unique_ptr<SingleRunWait> m_singleRunWait;
    ToolEditRunWatch m_offlineWatch; // while an offline run of the single run or the cycle is outstanding
};

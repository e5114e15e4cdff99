// The home page's run control against the emulated sensor: first look, guards, start and stop, the offline
// cycle from the page, editing entry and the lock.
#include "homefixture.h"

#include "home/schemerunmanager.h"
#include "support/readeverythingsent.h"

#include <QLabel>
#include <QListWidget>

namespace kavrin::test {
namespace {

class MainPageRunTest : public HomeTest
{
protected:
    QPushButton *runButton() const { return button("pushButton_run_or_stop"); }
    QPushButton *returnButton() const { return button("ReturnBtnOfflineTest"); }
    bool shown(const char *name) const { return child<QWidget>(name)->isVisibleTo(page()); }

    // A card in the tool list, as far as the run guards look.
    void addToolCard() { child<QListWidget>("listWidget_tool_items")->addItem(QStringLiteral("tool")); }

    void enterOfflineModeWithImages()
    {
        Q_EMIT imagePage()->signalEnterOfflineTestMode();
        Q_EMIT imagePage()->signalOfflineImageChanged(threeImages());
        ASSERT_TRUE(page()->isOfflineMode());
        clearLogs();
    }

    void start()
    {
        runButton()->click();
        ASSERT_TRUE(QTest::qWaitFor([this] { return page()->isRunning(); }, 3000));
    }
};

TEST_F(MainPageRunTest, firstLookAndOfflineFaces)
{
    openConnected();
    EXPECT_EQ(runButton()->text(), "开始运行");
    EXPECT_FALSE(runButton()->property("isRunning").toBool());
    for (const char *name :
         { "label_total_count_project", "label_total_ng_count_project", "label_total_ng_ratio_project",
           "label_run_total_count_template", "label_run_total_ng_count_template", "label_run_total_ng_ratio_template" })
        EXPECT_EQ(child<QLabel>(name)->text(), "--") << name;
    for (const char *name :
         { "frameTempl", "frameChart", "pushButton_copy_template", "pushButton_adjustThreshold_cancel",
           "offlineTestHistorypushButton", "offlineTestWidget", "offlineTestHistoryWidget" })
        EXPECT_FALSE(shown(name)) << name;
    EXPECT_TRUE(shown("widget_scheme"));
    EXPECT_TRUE(shown("scrollArea"));
    EXPECT_FALSE(shown("widget_project_ctrl"));

    // The image page enters offline test mode: the project summary and edit button give way to the title bar.
    Q_EMIT imagePage()->signalEnterOfflineTestMode();
    EXPECT_FALSE(shown("widget_scheme"));
    EXPECT_TRUE(shown("offlineTestWidget"));
    EXPECT_FALSE(shown("pushButton_edit_project"));
    EXPECT_EQ(page()->runManager()->mode(), SchemeRunManager::Offline);
    EXPECT_EQ(child<QLabel>("OfflineTestLabel")->text(), "离线测试");
    ASSERT_TRUE(QTest::qWaitFor([this] { return !sensor->receivedWithOrder("SwitchRunMode").isEmpty(); }, 3000));

    // Returning without offline images: back to the summary, history button still hidden.
    QSignalSpy exits(page(), &MainPage::signalExitOfflineTestMode);
    returnButton()->click();
    EXPECT_EQ(exits.count(), 1);
    EXPECT_TRUE(imagePage()->calls.contains("slotExitOfflineTestMode"));
    EXPECT_TRUE(shown("widget_scheme"));
    EXPECT_FALSE(shown("offlineTestWidget"));
    EXPECT_TRUE(shown("pushButton_edit_project"));
    EXPECT_FALSE(page()->isOfflineMode());
    EXPECT_EQ(page()->runManager()->mode(), SchemeRunManager::Online);
    EXPECT_FALSE(shown("offlineTestHistorypushButton"));

    // With offline images the history button appears after the return, and leads back into offline mode.
    Q_EMIT imagePage()->signalEnterOfflineTestMode();
    Q_EMIT imagePage()->signalOfflineImageChanged(threeImages());
    returnButton()->click();
    ASSERT_TRUE(shown("offlineTestHistorypushButton"));
    button("offlineTestHistorypushButton")->click();
    EXPECT_TRUE(page()->isOfflineMode());
    EXPECT_TRUE(shown("offlineTestWidget"));
    EXPECT_FALSE(shown("widget_scheme"));
}

TEST_F(MainPageRunTest, runGuardsWarnAndSendNothing)
{
    openConnected();
    struct Row
    {
        const char *name;
        bool offline;
        bool tools;
        bool images;
        bool invalidProject;
        const char *button;
        QStringList boxes;
    };
    const QList<Row> rows {
        { "no valid project", false, true, true, true, "pushButton_run_or_stop", { "当前方案ID参数错误" } },
        { "offline start without tools", true, false, true, false, "pushButton_run_or_stop", { "请先添加工具!" } },
        { "offline run once without tools", true, false, true, false, "pushButton_run_once", { "请先添加工具!" } },
        { "offline start without images", true, true, false, false, "pushButton_run_or_stop", { "请先导入离线图像!" } },
    };
    const QString uuid = workspace->config()->getCurrentProjectUuid();
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        if (row.offline)
            Q_EMIT imagePage()->signalEnterOfflineTestMode();
        if (!row.images)
            Q_EMIT imagePage()->signalOfflineImageChanged({});
        else
            Q_EMIT imagePage()->signalOfflineImageChanged(threeImages());
        child<QListWidget>("listWidget_tool_items")->clear();
        if (row.tools)
            addToolCard();
        workspace->config()->setCurrentProjectUuid(row.invalidProject ? "Default" : uuid);
        clearLogs();

        button(row.button)->click();
        QTest::qWait(50); // nothing is sent within this time
        EXPECT_EQ(boxes, row.boxes);
        EXPECT_TRUE(receivedOrders().isEmpty()) << receivedOrders().join(",").toStdString();
        EXPECT_FALSE(page()->isOfflineCycleRunning());
        EXPECT_TRUE(returnButton()->isEnabled());
        EXPECT_FALSE(page()->isRunning());
        if (row.offline)
            returnButton()->click();
    }
}

TEST_F(MainPageRunTest, onlyTheSensorsAnswerSwitchesTheRunDisplay)
{
    openConnected();
    responder->setSilent("MainRunCycle");
    runButton()->click();
    EXPECT_EQ(boxes, QStringList { "开始任务请求超时" });
    EXPECT_EQ(runButton()->text(), "开始运行");
    EXPECT_FALSE(page()->isRunning());

    responder->setSilent("MainRunCycle", false);
    start();
    EXPECT_EQ(runButton()->text(), "停止运行");
    EXPECT_TRUE(runButton()->property("isRunning").toBool());
    EXPECT_FALSE(button("pushButton_run_once")->isEnabled());
    EXPECT_TRUE(workspace->config()->getIsCycleRunning());

    // Run once while running does nothing; start while running stops.
    clearLogs();
    page()->on_pushButton_run_once_clicked();
    EXPECT_TRUE(receivedOrders().isEmpty());
    runButton()->click();
    EXPECT_EQ(receivedOrders().value(0), "StopRun");
    EXPECT_FALSE(page()->isRunning());
    EXPECT_EQ(runButton()->text(), "开始运行");
    EXPECT_TRUE(button("pushButton_run_once")->isEnabled());

    // The run monitor's requests take the same display route, without the runners.
    QWidget view;
    page()->requestRunCycle(&view);
    EXPECT_TRUE(page()->isRunning());
    page()->requestStopRun(&view);
    EXPECT_FALSE(page()->isRunning());
    page()->requestStopRun(&view); // nothing when not running
    // A stop's wait ends on the first answer that names the project, which may be a result the sensor pushed before
    // it read the stop: count what the sensor read once it has read everything sent.
    ASSERT_TRUE(readEverythingSent(*workspace->hub(), *workspace->config(), *sensor));
    EXPECT_EQ(sensor->receivedWithOrder("StopRun").size(), 2);
}

TEST_F(MainPageRunTest, offlineCycleFromThePageHoldsTheReturnButtonUntilItEnds)
{
    openConnected();
    addToolCard();
    enterOfflineModeWithImages();

    start();
    EXPECT_TRUE(page()->isOfflineCycleRunning());
    EXPECT_FALSE(returnButton()->isEnabled());
    EXPECT_FALSE(button("pushButton_adjustThreshold")->isEnabled());
    EXPECT_TRUE(imagePage()->calls.contains("clearNgKeep"));
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return imagePage()->calls.filter("slotCurrentRunImageID").size() >= 4; }, 3000));

    runButton()->click();
    EXPECT_FALSE(page()->isRunning());
    EXPECT_FALSE(page()->isOfflineCycleRunning());
    EXPECT_TRUE(returnButton()->isEnabled());
    EXPECT_TRUE(button("pushButton_adjustThreshold")->isEnabled());

    // A cycle whose request times out ends by itself and gives the way out of offline mode back.
    responder->setSilent("MainRunOnce");
    runButton()->click();
    EXPECT_FALSE(returnButton()->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([this] { return returnButton()->isEnabled(); }, TimeoutMs * 3));
    EXPECT_FALSE(page()->isOfflineCycleRunning());
    EXPECT_EQ(runButton()->text(), "开始运行");
    sensor->clearReceived();
    returnButton()->click();
    EXPECT_FALSE(page()->isOfflineMode());
    ASSERT_TRUE(QTest::qWaitFor(
        [this] {
            const QList<QJsonObject> modes = sensor->receivedWithOrder("SwitchRunMode");
            return !modes.isEmpty() && QJsonDocument(modes.last()).toJson().contains("OnlineMode");
        },
        3000));
}

TEST_F(MainPageRunTest, offlineRunOnceSendsTheSelectedImage)
{
    openConnected();
    addToolCard();
    enterOfflineModeWithImages();
    Q_EMIT imagePage()->signalOfflineImageSelectedInMainPage();
    EXPECT_TRUE(imagePage()->calls.contains("updateNgKeep"));
    const QList<QJsonObject> sent = sensor->receivedWithOrder("MainRunOnce");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_FALSE(sent[0].contains("SchemeRunMode"));
    EXPECT_FALSE(sent[0].value("OfflineImageData").toString().isEmpty());
}

TEST_F(MainPageRunTest, editingWhileRunningStopsFirstOnlyWhenAccepted)
{
    openConnected();
    start();
    ASSERT_EQ(responder->runningState(), 2);

    answer = -1;
    clearLogs();
    button("pushButton_edit_project")->click();
    EXPECT_EQ(boxes, QStringList { "是否停止运行当前方案？" });
    EXPECT_TRUE(receivedOrders().isEmpty());

    answer = 1;
    clearLogs();
    button("pushButton_edit_project")->click();
    EXPECT_EQ(receivedOrders(), (QStringList { "StopRun", "EditProject" }));
    EXPECT_FALSE(page()->isRunning());
    EXPECT_EQ(workspace->config()->getProjectModel(), XEnum::ProjectModel::EditProject);
    EXPECT_EQ(workspace->config()->editSourcePage(), 1);
    EXPECT_EQ(host->spinner, (QStringList { "show:停止中", "hide", "show:请求中", "hide" }));

    // The template's edit asks its own question; a stop that times out sends no edit request.
    workspace->config()->setProjectModel(XEnum::ProjectModel::Default);
    start();
    responder->setSilent("StopRun");
    clearLogs();
    button("pushButton_edit_current_template")->click();
    EXPECT_EQ(boxes, (QStringList { "正在运行中，是否确认停止运行？", "停止任务请求超时" }));
    EXPECT_EQ(receivedOrders(), QStringList { "StopRun" });
}

TEST_F(MainPageRunTest, aRefusedStopBeforeEditingSendsNoEditEvenAfterALateAnswerToAnotherOrder)
{
    openConnected();
    start();
    responder->setRefused("StopRun", 4, "无法停止");
    // The sensor first sends a late answer to the light change, carrying the project's uuid and no error.
    responder->setLateAnswerBefore("StopRun", "SetLightValue");
    answer = 1;
    clearLogs();
    button("pushButton_edit_project")->click();
    EXPECT_EQ(boxes, (QStringList { "是否停止运行当前方案？", "无法停止" }));
    EXPECT_EQ(receivedOrders(), QStringList { "StopRun" });
    EXPECT_TRUE(page()->isRunning());
    EXPECT_EQ(workspace->config()->getProjectModel(), XEnum::ProjectModel::Default);

    // Once the sensor takes the stop, the edit follows it.
    responder->setRefused("StopRun", 0, QString());
    clearLogs();
    button("pushButton_edit_project")->click();
    EXPECT_EQ(receivedOrders(), (QStringList { "StopRun", "EditProject" }));
    EXPECT_EQ(workspace->config()->getProjectModel(), XEnum::ProjectModel::EditProject);
}

TEST_F(MainPageRunTest, aRunOnceIntoALinkThatJustDiedIsReportedAsNotDeliveredAndWorksOnceTheSensorIsBack)
{
    // How the sensor goes away just before 运行一次 is pressed, and how it comes back.
    struct Case
    {
        const char *name;
        std::function<void(emulator::SensorEmulator &, emulator::WorkspaceResponder &)> leave;
        std::function<void(emulator::SensorEmulator &, emulator::WorkspaceResponder &)> comeBack;
    };
    const Case cases[] = {
        { "its link closes",
          [](emulator::SensorEmulator &sensor, emulator::WorkspaceResponder &) { sensor.disconnectClients(); },
          [](emulator::SensorEmulator &, emulator::WorkspaceResponder &) {} },
        // Nothing comes back from the sensor, not even heartbeats: only the heartbeat watch notices.
        { "it falls silent",
          [](emulator::SensorEmulator &sensor, emulator::WorkspaceResponder &responder) {
              sensor.setHeartbeatInterval(0);
              responder.setSilent("MainRunOnce");
          },
          [](emulator::SensorEmulator &sensor, emulator::WorkspaceResponder &responder) {
              responder.setSilent("MainRunOnce", false);
              sensor.setHeartbeatInterval(20);
          } },
    };
    openConnected();
    // Far beyond how long the heartbeat watch takes to notice.
    MainPage::setTimeoutsForTesting(20000, 20000);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        clearLogs();
        c.leave(*sensor, *responder);
        button("pushButton_run_once")->click();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !boxes.isEmpty(); }, 10000));
        EXPECT_EQ(boxes, QStringList { "与传感器的连接已断开，请求可能未送达传感器，请在连接恢复后重试" });
        EXPECT_TRUE(host->spinner.isEmpty() || host->spinner.last() == "hide") << host->spinner.join('|').toStdString();

        // Once the heartbeat watch has noticed and the sensor is back on the link, the same button runs once.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !workspace->isConnected(); }, 10000));
        c.comeBack(*sensor, *responder);
        ASSERT_TRUE(QTest::qWaitFor([this] { return workspace->isConnected() && sensor->clientCount() == 1; }, 10000));
        clearLogs();
        button("pushButton_run_once")->click();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !sensor->receivedWithOrder("MainRunOnce").isEmpty(); }, 5000));
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    }
}

TEST_F(MainPageRunTest, editRequestsNeedAValidProjectAndReportTheirTimeout)
{
    openConnected();
    const QString uuid = workspace->config()->getCurrentProjectUuid();
    workspace->config()->setCurrentProjectUuid(QString());
    button("pushButton_edit_project")->click();
    button("pushButton_edit_current_template")->click();
    EXPECT_EQ(boxes, (QStringList { "当前方案ID参数错误", "当前方案ID参数错误" }));
    EXPECT_TRUE(receivedOrders().isEmpty());

    workspace->config()->setCurrentProjectUuid(uuid);
    responder->setSilent("EditProject");
    clearLogs();
    button("pushButton_edit_project")->click();
    EXPECT_EQ(boxes, QStringList { "请求编辑当前方案超时" });
    EXPECT_EQ(workspace->config()->getProjectModel(), XEnum::ProjectModel::Default);

    responder->setSilent("EditProject", false);
    responder->setRefused("EditProject", 3, "正在编辑");
    clearLogs();
    button("pushButton_edit_project")->click();
    EXPECT_EQ(boxes, QStringList { "正在编辑" });
    EXPECT_EQ(workspace->config()->getProjectModel(), XEnum::ProjectModel::Default);
}

TEST_F(MainPageRunTest, lockDisablesTheControlsButNotTheToolList)
{
    openConnected();
    start();
    page()->setLocked(true);
    for (const char *name : { "pushButton_run_or_stop", "pushButton_run_once", "pushButton_edit_project",
                              "pushButton_dataClear", "pushButton_adjustThreshold", "radioButton_extensionTool" })
        EXPECT_FALSE(child<QWidget>(name)->isEnabled()) << name;
    EXPECT_TRUE(child<QWidget>("listWidget_tool_items")->isEnabled());
    EXPECT_TRUE(child<QWidget>("widget_scheme")->isEnabled()) << "containers keep their own state";

    // Unlocked while running: run once waits for the stopped state.
    page()->setLocked(false);
    EXPECT_TRUE(runButton()->isEnabled());
    EXPECT_FALSE(button("pushButton_run_once")->isEnabled());
    runButton()->click();
    EXPECT_TRUE(button("pushButton_run_once")->isEnabled());

    // Locked and stopped: the stopped state does not enable run once.
    page()->setLocked(true);
    page()->showStoppedState();
    EXPECT_FALSE(button("pushButton_run_once")->isEnabled());
}

} // namespace
} // namespace kavrin::test

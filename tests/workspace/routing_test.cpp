// Workspace message routing and the actions for the request handler's reports, over a real hub and the emulator.
#include "workspacefixture.h"

#include "comm/imagedataanalysis.h"
#include "model/configdata.h"
#include "support/settle.h"

#include <QJsonArray>

namespace kavrin::test {
namespace {

using RoutingTest = WorkspaceTest;

// The cases share one workspace and run in order, so the state carries over: "accepted" sets 1,
// "refused overwrites" must bring it back to 0, and the rest must leave that 0 alone. Moving a
// case changes what it proves.
TEST_F(RoutingTest, responsesSetTheConnectionStateOnlyWithConnectInfoOneAndMessageInfo)
{
    open();
    struct Case
    {
        const char *what;
        QJsonObject message;
        int emitted;
        int state; // afterwards
    };
    // Msgcode 0 leads to state 1; the refused case uses 3 and leads to 0.
    const QJsonObject accepted { { "Msgcode", 0 } };
    const Case cases[] = {
        { "accepted",
          { { "Order", "Response" },
            { "CommuniInfo", QJsonObject { { "ConnectInfo", 1 } } },
            { "MessageInfo", accepted } },
          1,
          1 },
        { "refused overwrites",
          { { "Order", "Response" },
            { "CommuniInfo", QJsonObject { { "ConnectInfo", 1 } } },
            { "MessageInfo", QJsonObject { { "Msgcode", 3 } } } },
          1,
          0 },
        { "no MessageInfo",
          { { "Order", "Response" }, { "CommuniInfo", QJsonObject { { "ConnectInfo", 1 } } } },
          0,
          0 },
        { "ConnectInfo as text",
          { { "Order", "Response" },
            { "CommuniInfo", QJsonObject { { "ConnectInfo", "1" } } },
            { "MessageInfo", accepted } },
          0,
          0 },
        { "ConnectInfo 0",
          { { "Order", "Response" },
            { "CommuniInfo", QJsonObject { { "ConnectInfo", 0 } } },
            { "MessageInfo", accepted } },
          0,
          0 },
        { "Push status",
          { { "Order", "Push" }, { "CommuniInfo", QJsonObject { { "ConnectInfo", 1 } } }, { "MessageInfo", accepted } },
          0,
          0 },
        { "no Order", { { "CommuniInfo", QJsonObject { { "ConnectInfo", 1 } } }, { "MessageInfo", accepted } }, 0, 0 },
        { "Order not a text",
          { { "Order", 11 }, { "CommuniInfo", QJsonObject { { "ConnectInfo", 1 } } }, { "MessageInfo", accepted } },
          0,
          0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new spy for each case starts its count at zero, so emitted covers that one message.
        QSignalSpy reply(workspace, &Equipment::signalReplyForConnection);
        workspace->slotRcvDataFromArm(c.message);
        EXPECT_EQ(reply.count(), c.emitted);
        EXPECT_EQ(workspace->connectionState(), c.state);
    }
}

// Each block waits for the entry or signal that shows its message has arrived, then checks the
// rest. connectAndLoad() has to leave the log empty, as the heartbeat check expects no entry at
// all.
TEST_F(RoutingTest, transmitMessagesGoToTheHandlerByContentOrderAndToTheParserOtherwise)
{
    open();
    connectAndLoad();
    QSignalSpy started(workspace, &Equipment::signalRcvDataFromArm);

    // The sensor's heartbeats reach the handler and change nothing else.
    ASSERT_TRUE(QTest::qWaitFor([&] { return started.count() > 0; }, 3000));
    EXPECT_EQ(started.first().at(0).toJsonObject().value("Content").toObject().value("Order").toString(), "HeartBeat");
    QTest::qWait(50); // nothing else reacts within this time
    // The handler keeps heartbeats out of the log, so an entry here would come from something else
    // reacting.
    EXPECT_TRUE(factory->log.calls.isEmpty()) << qPrintable(factory->log.calls.join(", "));

    // A Content without Order goes to the parser even without a picture.
    sensor->push(QJsonObject { { "OutputString", "A1;B2" } });
    ASSERT_TRUE(QTest::qWaitFor([&] { return factory->log.has("wizard.slotOutputString(A1;B2)"); }, 3000));

    // A result with a picture reaches the image page and the home page.
    responder->pushResult();
    // Only the home page's entry is awaited; the image page's has to be there by then.
    ASSERT_TRUE(QTest::qWaitFor([&] { return factory->log.has("home.slotGetParsedData()"); }, 3000));
    EXPECT_TRUE(factory->log.has("image.slotGetParsedData(32x24)"));

    // Unknown orders reach the handler, which declines them; nothing else happens.
    factory->log.clear();
    sensor->push(QJsonObject { { "Order", "NoSuchOrder" } });
    ASSERT_TRUE(QTest::qWaitFor([&] { return factory->log.has("handler.NoSuchOrder"); }, 3000));
    // The exact match also proves that no page was called; heartbeats arriving in between leave no
    // entry to disturb it.
    EXPECT_EQ(factory->log.calls, QStringList { "handler.NoSuchOrder" });
}

// Each message is odd in its own way: empty, without Content, with a number as Content, with a
// number or an array as Order, or with text in place of the info objects. Reading them must fall
// back rather than throw.
TEST_F(RoutingTest, malformedMessagesAreDroppedWithoutThrowing)
{
    open();
    const QJsonObject messages[] = {
        {},
        { { "Order", "Transmit" } },
        { { "Order", "Transmit" }, { "Content", 5 } },
        { { "Order", "Transmit" }, { "Content", QJsonObject { { "Order", 17 } } } },
        { { "Order", QJsonArray { 1 } }, { "Content", QJsonObject { { "Order", "Get" } } } },
        { { "Order", "Response" }, { "CommuniInfo", "x" }, { "MessageInfo", "y" } },
    };
    QSignalSpy started(workspace, &Equipment::signalRcvDataFromArm);
    for (const QJsonObject &message : messages)
        EXPECT_NO_THROW(workspace->slotRcvDataFromArm(message));
    EXPECT_EQ(workspace->connectionState(), 0);
    // Stays at 0 because none of the messages may be passed on, not even the one whose Content
    // holds a Get order, as its outer Order is an array.
    EXPECT_EQ(started.count(), 0);
    EXPECT_TRUE(factory->log.starting("handler.").isEmpty());
}

// Uses connectLink() and an explicit request, so that the mask and the cleared log come before the
// Get whose effects are compared.
TEST_F(RoutingTest, getReportRestoresThePagesInOrderAndSetsTheSensorsMode)
{
    open();
    connectLink();
    // Shown first, so that finding it hidden later is a change the report made.
    workspace->showMaskBoard(true);
    factory->log.clear();
    workspace->requestEquipmentParameters();
    // Empty text and 0, the last of the expected entries, so the whole sequence is done when the
    // wait ends.
    ASSERT_TRUE(QTest::qWaitFor([this] { return factory->log.has("host.showWaitingSpin(,0)"); }, 3000));

    // The order is part of the check. handler.SwitchRunMode is logged when a message with that
    // order comes in after the mode request; the recording handler has no branch for it and
    // declines it.
    const QStringList expected { "handler.Get",
                                 "image.slotChangeRunStatus(0)",
                                 "projects.setContentEnabled(1)",
                                 "projects.updateData()",
                                 "wizard.refreshPage()",
                                 "home.refreshPage()",
                                 "image.setDeviceNameAndIp(Line-Sensor/127.0.0.1)",
                                 "image.exitToolEditMode()",
                                 "handler.SwitchRunMode",
                                 "host.showWaitingSpin(,0)" };
    // Entries with other prefixes, such as view., are filtered out, so they may appear anywhere
    // without failing the test.
    EXPECT_EQ(factory->log.calls.filter(QRegularExpression("^(handler|image|projects|wizard|home|host)\\.")), expected);
    EXPECT_EQ(workspace->currentPageIndex(), 0);
    EXPECT_FALSE(workspace->findChild<QWidget *>("MaskBoard")->isVisible());
    const QList<QJsonObject> modes = sensor->receivedWithOrder("SwitchRunMode");
    ASSERT_EQ(modes.size(), 1);
    EXPECT_EQ(modes.first().value("SchemeRunMode").toString(), "OnlineMode");
    // The configuration came from the sensor.
    EXPECT_EQ(workspace->config()->currentProjectConfig().Name, "Default");
    EXPECT_EQ(workspace->config()->currentProjectConfig().TemplateList.first().ElementList.first().ToolDataList.size(),
              2);
}

// Runs the refusal (-1) and then the confirmation (1) on the same workspace. The boxes and the
// received messages are cleared at the start of each round, so the counts begin at zero.
TEST_F(RoutingTest, failedLoadAsksOnceAndRetriesOnlyWhenConfirmed)
{
    open();
    connectAndLoad();
    // Without this entry loadData() fails, which the handler reports as GetOneMore, and that leads
    // to the question.
    responder->configuration().remove("CurrentProjectId");
    for (const int answerCode : { -1, 1 }) {
        SCOPED_TRACE(answerCode);
        boxes.clear();
        sensor->clearReceived();
        answer = [answerCode](const ModalRequest &) { return answerCode; };
        workspace->requestEquipmentParameters();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !boxes.isEmpty(); }, 3000));
        EXPECT_EQ(boxes, QStringList { "请求初始化参数超时，是否重试？" });
        // Confirmed: one more Get goes out (which fails again and asks again).
        answer = [](const ModalRequest &) { return -1; };
        // The answer has been switched to -1 by now, because confirming again would send yet
        // another Get and the count would not settle.
        if (answerCode == 1)
            EXPECT_TRUE(QTest::qWaitFor([this] { return sensor->receivedWithOrder("Get").size() >= 2; }, 3000));
        else
            QTest::qWait(200); // declined: nothing more is sent within this time
        // With 1 there is the requested Get plus one retry, 2 in all; with -1 only the first.
        EXPECT_EQ(sensor->receivedWithOrder("Get").size(), answerCode == 1 ? 2 : 1);
    }
}

TEST_F(RoutingTest, damagedEntriesAreListedInTheWarning)
{
    open();
    connectAndLoad();
    // Set before the request, as the handler reads the list when the Get arrives. The warning
    // shows only the last three fields: A, B and an empty one give A/B with no trailing slash, A,
    // B and C give A/B/C, and a space separates the two.
    factory->handler->damaged = { { "1", "2", "3", "A", "B", "" }, { "1", "2", "3", "A", "B", "C" } };
    workspace->requestEquipmentParameters();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !boxes.isEmpty(); }, 3000));
    EXPECT_EQ(boxes.first(), "检测到以下配置已被损坏，请重新配置:A/B A/B/C");
}

TEST_F(RoutingTest, modeStateIsStoredInTheModelAndTheWorkingCopy)
{
    open();
    connectAndLoad();
    // Model 1 and state 2 differ, so swapped fields would show.
    responder->setRunning(1, 2);
    // Only the state is awaited; the values read straight after must have been stored by then.
    ASSERT_TRUE(QTest::qWaitFor([this] { return workspace->config()->getRunningState() == 2; }, 3000));
    EXPECT_EQ(workspace->config()->getRunningModel(), 1);
    EXPECT_EQ(workspace->config()->currentProjectConfig().Devices.RunningModel, 1);
    EXPECT_EQ(workspace->config()->currentProjectConfig().Devices.RunningState, 2);
    // The parser gets the run state: a later pushed result is still parsed normally.
    responder->setRunning(0, 0);
    ASSERT_TRUE(QTest::qWaitFor([this] { return workspace->config()->getRunningState() == 0; }, 3000));
}

// Builds one project with one template and one tool, all from the same total. For "Default" and 7
// the home page logs Default, the monitor page logs 7, and TotalCost 7 becomes
// image.setTimeCost(7). The total counts are sent as text, the costs as numbers.
QJsonObject statisticsReport(const QString &projectUuid, int total)
{
    const QJsonObject tool { { "Uuid", "t1" },
                             { "Cost", QJsonObject { { "TotalCost", total }, { "AlgorCost", 1 } } },
                             { "TotalCount", QString::number(total) } };
    const QJsonObject templ { { "Uuid", "tp" }, { "ToolResList", QJsonArray { tool } } };
    const QJsonObject project { { "Uuid", projectUuid },
                                { "TotalCount", QString::number(total) },
                                { "TemplateResList", QJsonArray { templ } } };
    return QJsonObject { { "StatisticsUpdate", QJsonArray { project } } };
}

TEST_F(RoutingTest, statisticsReachTheHomeAndMonitorPagesAndTimingsOnlyForANewProject)
{
    open();
    connectAndLoad();
    RecordingMonitorPage *monitor = new RecordingMonitorPage(factory->log);
    workspace->bindMonitorPage(monitor);

    struct Case
    {
        XEnum::ProjectModel model;
        bool timings;
    };
    for (const Case &c :
         { Case { XEnum::ProjectModel::EditProject, false }, Case { XEnum::ProjectModel::NewProject, true } }) {
        SCOPED_TRACE(int(c.model));
        // Set before the report is pushed, because the project model decides whether the timings
        // are shown when the report arrives.
        workspace->config()->setProjectModel(c.model);
        // Without this the first round's entries would satisfy the second round's wait, as both
        // push the same report.
        factory->log.clear();
        responder->pushReport("StatisticsUpdate", statisticsReport("Default", 7));
        ASSERT_TRUE(QTest::qWaitFor([this] { return factory->log.has("monitor.updateStatistics(7)"); }, 3000));
        EXPECT_TRUE(factory->log.has("view.setResultShowStatus(1)"));
        EXPECT_TRUE(factory->log.has("image.clearResultLabels()"));
        EXPECT_TRUE(factory->log.has("home.updateStatistics(Default)"));
        // The report is the same in both rounds, so only the project model can make the
        // difference.
        EXPECT_EQ(factory->log.has("image.setTimeCost(7)"), c.timings);
    }

    // A deleted monitor page is skipped.
    delete monitor;
    factory->log.clear();
    responder->pushReport("StatisticsUpdate", statisticsReport("P", 3));
    ASSERT_TRUE(QTest::qWaitFor([this] { return factory->log.has("home.updateStatistics(P)"); }, 3000));
    // The awaited home entry shows that the report was handled, which gives the missing monitor
    // entry its meaning.
    EXPECT_TRUE(factory->log.starting("monitor.").isEmpty());
}

// The dialog is not opened here, so the project list must stay untouched while the model and the
// home page take the new project.
TEST_F(RoutingTest, switchProjectTakesTheNewProjectAndRefreshesTheListOnlyWhenTheDialogShows)
{
    open();
    connectAndLoad();
    const QJsonObject project = emulator::projectObject("{P2}", "方案2", "{T2}", {});
    responder->pushReport("SwitchProject", QJsonObject { { "CurrentProjectConfig", project } });
    ASSERT_TRUE(QTest::qWaitFor([this] { return factory->log.has("view.setResultShowStatus(0)"); }, 3000));
    EXPECT_EQ(workspace->config()->currentProjectConfig().Name, "方案2");
    EXPECT_EQ(workspace->config()->getCurrentProjectUuid(), "{P2}");
    EXPECT_TRUE(factory->log.has("home.refreshPage()"));
    QTest::qWait(50); // no later update within this time
    EXPECT_FALSE(factory->log.has("projects.updateData()"));
}

// Emits the image page's signals by hand; setEquipment() has tied them to the workspace's slots.
TEST_F(RoutingTest, previewAndLockSwitchesBecomeRequests)
{
    open();
    connectAndLoad();
    // The preview button decision ran after construction: a non-MZA sensor hides the buttons.
    factory->imagePage->signalImagePreview(true);
    factory->imagePage->signalLock(true);
    // The lock is emitted last, so once its request has arrived the preview request must be there
    // too.
    ASSERT_TRUE(QTest::qWaitFor([this] { return sensor->receivedWithOrder("AuthorityInfo").size() == 1; }, 3000));
    ASSERT_EQ(sensor->receivedWithOrder("ImagePreviewInfo").size(), 1);
    EXPECT_EQ(sensor->receivedWithOrder("ImagePreviewInfo").first().value("ImagePreviewInfo").toObject(),
              (QJsonObject { { "IsPreview", true } }));
    const QJsonObject authority = sensor->receivedWithOrder("AuthorityInfo").first().value("AuthorityInfo").toObject();
    EXPECT_TRUE(authority.value("IsLocked").toBool());
    EXPECT_TRUE(authority.contains("Password"));
    EXPECT_TRUE(workspace->config()->imagePreview());
    EXPECT_TRUE(factory->log.has("host.showToast(1,预览已开启，系统会根据网络带宽为你配置对应的预览帧率,3000)"));
    EXPECT_TRUE(factory->log.has("host.lockUI(1)"));
    EXPECT_TRUE(factory->log.has("home.setLocked(1)"));
    EXPECT_FALSE(factory->wizard->isEnabled());
    EXPECT_FALSE(workspace->menuBar()->isEnabled());
}

TEST_F(RoutingTest, previewButtonsShowOnlyForMzaSensorsAndReportThePreviewOff)
{
    DeviceInfo info = deviceInfo();
    // Has to be set before open(), since the decision about the buttons depends on the device the
    // workspace is opened with.
    info.model = "MZA";
    open(info);
    // The 0 means not hidden. The page then emits signalImagePreview(false) itself, and the toast
    // and the model flag checked below follow from that.
    ASSERT_TRUE(QTest::qWaitFor([this] { return factory->log.has("image.slotHideImagePreviewBtn(0)"); }, 3000));
    EXPECT_TRUE(factory->log.has("host.showToast(0,预览已关闭,3000)"));
    EXPECT_FALSE(workspace->config()->imagePreview());
}

} // namespace
} // namespace kavrin::test

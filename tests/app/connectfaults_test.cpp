// Connecting to a sensor whose link misbehaves: a configuration over the frame limit, with a number no double holds,
// with a text longer than a user could type, or never sent, at the connection check or at the workspace's own first
// request; a sensor slow to take the link; and a reconnect step that races the first heartbeat. Each connect ends with
// one box that names the sensor and the reason, and 连接 works again.
#include "sensornetworkfixture.h"

#include <QSignalSpy>

namespace kavrin::test {
namespace {

using emulator::ReplyFault;

const QString Sensor = QStringLiteral("Line-Sensor/127.0.0.11");

struct UnreadCase
{
    const char *name;
    QList<ReplyFault> faults; // the faults the sensor's answers to "Get" meet, one per request
    QString box; // the one box the user sees; empty: its start, "Line-Sensor/127.0.0.11: 配置读取失败，"
    bool workspaceStage; // the check's answer came, the workspace's did not: a tab was open and went
};

void PrintTo(const UnreadCase &c, std::ostream *os)
{
    *os << c.name;
}

class UnreadConfigurationTest : public SensorNetworkTest, public ::testing::WithParamInterface<UnreadCase>
{
protected:
    void SetUp() override
    {
        SensorNetworkTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        // A dropped reply ends the wait by its reason, before any time-out; only silence waits for it. A 30 MB
        // transfer on a loaded machine can take longer than the short time-out, so only the silent cases get it.
        const int timeoutMs = GetParam().faults.contains(ReplyFault::Silent) ? 1500 : 60000;
        Equipment::Timing workspaceTiming = Equipment::timing();
        workspaceTiming.configurationTimeoutMs = timeoutMs;
        Equipment::setTiming(workspaceTiming);
        MainForm::Timing windowTiming = MainForm::timing();
        windowTiming.connectionCheckMs = timeoutMs;
        MainForm::setTiming(windowTiming);
        openWindow();
    }
};

TEST_P(UnreadConfigurationTest, endsWithOneBoxNamingTheSensorAndTheReasonAndConnectWorksAgain)
{
    const UnreadCase &c = GetParam();
    sensor->setReplyFaults("Get", c.faults);
    QSignalSpy connected(window.get(), &MainForm::signalConnectedItem);
    QSignalSpy disconnected(window.get(), &MainForm::signalDisconnectedItem);
    window->slotConnectDevice(sensorRecord(), true);

    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.isEmpty(); }, 30000)) << "no word of why";
    ASSERT_EQ(boxes.size(), 1) << boxes.join('|').toStdString();
    EXPECT_TRUE(boxes.first().startsWith(c.box)) << boxes.first().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->deviceTabKeys() == QStringList { "DeviceManager" }; }, 5000));
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_FALSE(maskShown());
    EXPECT_EQ(disconnected.count(), connected.count()) << "the device list no longer shows the sensor in use";
    EXPECT_EQ(connected.count(), c.workspaceStage ? 1 : 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->findChildren<Equipment *>().isEmpty(); }, 5000));
    QTRY_COMPARE(sensor->clientCount(), 0); // the link is closed

    // The faults are spent: the next 连接 finds the sensor as ever.
    boxes.clear();
    window->slotConnectDevice(sensorRecord(), true);
    ASSERT_EQ(window->deviceTabKeys(), (QStringList { "DeviceManager", SensorIp }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return workspace(1)->isConnected() && !maskShown(); }, 15000));
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
}

const QString TooLarge = Sensor + QStringLiteral(": 配置读取失败，传感器的配置超过 30 MiB，无法读取");
const QString NotJson = Sensor + QStringLiteral(": 配置读取失败，传感器的配置不是有效的 JSON (");
const QString TimedOut = Sensor + QStringLiteral(": 配置读取超时");
const QString OverlongName
    = Sensor + QStringLiteral(": 配置读取失败，传感器的配置中有超过 32767 个字符的文字 (Name (25000000))");

INSTANTIATE_TEST_SUITE_P(
    Table, UnreadConfigurationTest,
    ::testing::Values(
        UnreadCase { "checkOverFrameLimit", { ReplyFault::OverFrameLimit }, TooLarge, false },
        UnreadCase { "checkUnparsableNumber", { ReplyFault::UnparsableNumber }, NotJson, false },
        UnreadCase { "checkSilent", { ReplyFault::Silent }, TimedOut, false },
        UnreadCase { "workspaceOverFrameLimit", { ReplyFault::None, ReplyFault::OverFrameLimit }, TooLarge, true },
        UnreadCase { "workspaceUnparsableNumber", { ReplyFault::None, ReplyFault::UnparsableNumber }, NotJson, true },
        UnreadCase { "workspaceSilent", { ReplyFault::None, ReplyFault::Silent }, TimedOut, true },
        UnreadCase { "checkHugeProjectName", { ReplyFault::HugeProjectName }, OverlongName, false },
        UnreadCase {
            "workspaceHugeProjectName", { ReplyFault::None, ReplyFault::HugeProjectName }, OverlongName, true }),
    [](const ::testing::TestParamInfo<UnreadCase> &info) { return std::string(info.param.name); });

using ConnectRaceTest = SensorNetworkTest;

// The workspace's first "Get" is on its way when the heartbeat watcher, which has seen no heartbeat yet, starts the
// reconnect steps: their connects leave the link that is up alone, and the answer arrives.
TEST_F(ConnectRaceTest, aReconnectStepBeforeTheFirstHeartbeatKeepsTheLinkAndTheFirstAnswer)
{
    checkHeartbeatsClosely();
    sensor->setHeartbeatInterval(0);
    int gets = 0;
    QObject context; // ends the hook with the test
    QObject::connect(sensor.get(), &emulator::SensorEmulator::signalMessageReceived, &context,
                     [&](int, const QJsonObject &json) {
                         // The check's "Get" is answered; the workspace's waits until the reconnect steps have run.
                         if (json.value("Order") == "Get" && ++gets == 2)
                             sensor->setHoldingReplies("Get", true);
                     });
    window->slotConnectDevice(sensorRecord(), true);
    ASSERT_EQ(window->deviceTabKeys(), (QStringList { "DeviceManager", SensorIp }));
    QTRY_COMPARE(sensor->heldReplyCount(), 1);
    QSignalSpy answers(workspace(1), &Equipment::signalReplyForConnection);
    // The watcher misses its heartbeats, the workspace asks the link to connect again, and the link answers.
    ASSERT_TRUE(answers.wait(15000));
    EXPECT_EQ(answers.first().first().toInt(), 1);

    sensor->setHoldingReplies("Get", false);
    sensor->releaseHeldReplies();
    sensor->setHeartbeatInterval(40);
    EXPECT_TRUE(QTest::qWaitFor([&] { return workspace(1) && workspace(1)->isConnected() && !maskShown(); }, 15000));
    const QWidget *board = workspace(1)->findChild<QWidget *>("MaskBoard");
    EXPECT_TRUE(!board || !board->isVisible()) << "the workspace's own mask went with the configuration";
    // The check's link and the workspace's: no link was thrown away and opened again.
    EXPECT_EQ(sensor->acceptedCount(), 2);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
}

// A sensor slow to take the workspace's link: the connect goes through at the system's next SYN retransmission, and
// the workspace then loads as ever.
TEST_F(ConnectRaceTest, aSensorSlowToTakeTheLinkIsConnectedAndLoaded)
{
    QObject context; // ends the hook with the test
    QObject::connect(sensor.get(), &emulator::SensorEmulator::signalMessageReceived, &context,
                     [&](int, const QJsonObject &json) {
                         if (json.value("Order") == "Get" && sensor->acceptedCount() == 1)
                             sensor->delayAccepts(300); // after the check's answer, before the workspace's link
                     });
    MainForm::Timing timing = MainForm::timing();
    timing.workspaceConnectMs = 10000;
    MainForm::setTiming(timing);
    openWindow();
    if (HasFatalFailure())
        return;

    window->slotConnectDevice(sensorRecord(), true);
    ASSERT_EQ(window->deviceTabKeys(), (QStringList { "DeviceManager", SensorIp })) << boxes.join('|').toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return workspace(1)->isConnected() && !maskShown(); }, 15000));
    EXPECT_EQ(sensor->acceptedCount(), 2);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
}

} // namespace
} // namespace kavrin::test

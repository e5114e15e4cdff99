// Communication hub against the sensor emulator: routing, receive filters, heartbeat answers, link replacement.
#include "comm/communimanager.h"
#include "comm/tcpclient.h"
#include "comm/tcpsocket.h"
#include "hubfixture.h"
#include "support/emulator/discoveryresponder.h"
#include "support/emulator/sensoremulator.h"
#include "support/private_network.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QPointer>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTimer>
#include <mutex>

using kavrin::emulator::DiscoveryResponder;
using kavrin::emulator::SensorEmulator;
using kavrin::emulator::SensorIdentity;
using kavrin::test::commPort;
using kavrin::test::contentOrder;
using kavrin::test::HubRunner;
using kavrin::test::isConnectResponse;
using kavrin::test::msgcode;
using kavrin::test::restoreHubTimings;
using kavrin::test::useShortHubTimings;

namespace {

// Wraps an order the way callers address a sensor. The order is inserted last and replaces any
// Order in extra. For example, transmit("Get", { { "Default", true } }) has the Content { Default:
// true, Order: Get }, with the emulator's address beside it.
QJsonObject transmit(const QString &order, const QJsonObject &extra = {})
{
    QJsonObject content = extra;
    content.insert("Order", order);
    return { { "Order", "Transmit" },
             { "Content", content },
             { "CommuniInfo", QJsonObject { { "IpAddr", "127.0.0.1" } } } };
}

// The threads of this process, from /proc/self/task.
int threadCount()
{
    // The kernel keeps one directory per thread. The . and .. entries must be left out, or the
    // count would be two too high.
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

// Gives each test a fresh emulator on loopback and shortened hub timings. Runners are locals of
// the test bodies, so a hub is gone before TearDown restores the timings and before the emulator
// is destroyed.
class HubTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KAVRIN_REQUIRE_PRIVATE_NETWORK();
        useShortHubTimings();
        sensor.setHeartbeatInterval(0); // the sensor's own heartbeats only where a test asks
        ASSERT_TRUE(sensor.start()) << qPrintable(sensor.errorString());
    }

    // The timings are static settings shared by every hub in the process, so leaving the short
    // ones in place would affect later tests.
    void TearDown() override { restoreHubTimings(); }

    // Opens a link of the hub to the emulator and waits for its successful Response.
    void connectLink(HubRunner &runner, int initKind)
    {
        // Kind 0 is the main link and 1 the upgrade link. The connect is asynchronous, so its
        // result is read from the Response message.
        runner.hub->connectToDevice("", "127.0.0.1", initKind);
        const QJsonObject response
            = runner.waitFor([&](const QJsonObject &m) { return isConnectResponse(m, initKind); });
        // A failure here leaves this helper but not the calling test, which carries on without a
        // link.
        ASSERT_EQ(msgcode(response), 0) << QJsonDocument(response).toJson().constData();
        // The emulator takes the client in on its own event loop turn.
        QTRY_COMPARE(sensor.clientCount(initKind == 0 ? SensorEmulator::MainLink : SensorEmulator::UpgradeLink), 1);
    }

    SensorEmulator sensor;
};

TEST_F(HubTest, routesEachOrderToItsPortAndDropsWhatHasNoTarget)
{
    // The first hub gets both links, the idle one none. Every order is sent before the received
    // list is checked, so whatever was routed wrongly would appear among the messages or change
    // their count.
    HubRunner runner(HubRunner::workspaceParam());
    // No main link, and none asked for: dropped without a report.
    HubRunner idle(HubRunner::workspaceParam());
    idle.hub->slotControlToCommuniManager(transmit("Lost"));
    connectLink(runner, 0);
    connectLink(runner, 1);
    EXPECT_EQ(sensor.clientCount(SensorEmulator::MainLink), 1);
    EXPECT_EQ(sensor.clientCount(SensorEmulator::UpgradeLink), 1);

    // This hub has no discovery port, so the search request has no target. It goes first: had it
    // been sent over a link, it would take the place of Get in the received list.
    runner.hub->slotControlToCommuniManager(
        QJsonObject { { "Order", "DeviceSearch" }, { "Content", QJsonObject { { "Method", "RequestInfo" } } } });
    runner.hub->slotControlToCommuniManager(transmit("Get", { { "Default", true } }));
    runner.hub->slotControlToCommuniManager(QJsonObject { { "Order", "Probe" } });
    // Three requests go in and two may arrive.
    QTRY_COMPARE(sensor.received().size(), 2);

    const auto received = sensor.received();
    // A Transmit request reaches the sensor as its Content alone, on the main link.
    EXPECT_EQ(received.at(0).link, int(SensorEmulator::MainLink));
    // Compares the whole object, so a leftover envelope field such as CommuniInfo would fail the
    // test.
    EXPECT_EQ(received.at(0).json, (QJsonObject { { "Order", "Get" }, { "Default", true } }));
    // Any other order goes whole to the main link, stamped with the socket's name.
    EXPECT_EQ(received.at(1).link, int(SensorEmulator::MainLink));
    EXPECT_EQ(received.at(1).json.value("Order").toString(), "Probe");
    EXPECT_TRUE(received.at(1).json.value("CommuniInfo").toObject().contains("PortCode"));
    EXPECT_TRUE(sensor.receivedWithOrder("Lost").isEmpty());
    EXPECT_TRUE(idle.messages().isEmpty());
    EXPECT_TRUE(runner.matching([](const QJsonObject &m) { return m.value("Order") == "DeviceSearch"; }).isEmpty());
}

TEST_F(HubTest, hubWithoutClientModeDropsConnectRequests)
{
    // Empty parameters leave csMode at 0, the mode in which connect requests are not carried out.
    HubRunner runner(QJsonObject {});
    EXPECT_EQ(runner.hub->csMode(), 0);
    runner.hub->connectToDevice("", "127.0.0.1", 0);
    // The link is created asynchronously. A request sent before it exists would be dropped without
    // a report, as for the idle hub in the routing test, and the refusal awaited below would never
    // come.
    QTRY_COMPARE(runner.hub->portNumbers().size(), 1);
    // The link exists but was never asked to connect: a request on it is refused as unconnected.
    runner.hub->slotControlToCommuniManager(QJsonObject { { "Order", "Probe" } });
    const QJsonObject refused = runner.waitFor([](const QJsonObject &m) { return m.value("Order") == "Push"; });
    // Status 6 is the refusal for a link that is not connected.
    EXPECT_EQ(msgcode(refused), 6);
    EXPECT_EQ(sensor.clientCount(SensorEmulator::MainLink), 0);
    // A skipped connect is also not answered: no Response, neither success nor failure.
    EXPECT_TRUE(runner.matching([](const QJsonObject &m) { return m.value("Order") == "Response"; }).isEmpty());
}

TEST_F(HubTest, replacedLinkGetsTheNextPortNumberAndStampsItOnItsMessages)
{
    HubRunner runner(HubRunner::workspaceParam());
    connectLink(runner, 0);
    EXPECT_EQ(runner.hub->portNumbers(), QList<int> { 0 });
    EXPECT_EQ(commPort(runner.messages().last()), 0);

    // connectToDevice takes an address but no port, so a second emulator is told apart by another
    // loopback address.
    SensorEmulator second(SensorIdentity(), QHostAddress("127.0.0.2"));
    ASSERT_TRUE(second.start());
    runner.hub->connectToDevice("", "127.0.0.2", 0);
    // The Response of the first link is still in the message list, so the address is part of the
    // condition.
    const QJsonObject response = runner.waitFor([](const QJsonObject &m) {
        return isConnectResponse(m) && m.value("CommuniInfo").toObject().value("IpAddr") == "127.0.0.2";
    });
    EXPECT_EQ(msgcode(response), 0);
    EXPECT_EQ(commPort(response), 1);
    // Number 0 is gone and not used again: the list holds 1 alone, which lets callers tell late
    // messages of the old link from those of the new one.
    EXPECT_EQ(runner.hub->portNumbers(), QList<int> { 1 });
    // The old sensor learns of the closed connection on its own event loop, hence the retry.
    QTRY_COMPARE(sensor.clientCount(SensorEmulator::MainLink), 0);
    QTRY_COMPARE(second.clientCount(SensorEmulator::MainLink), 1);

    second.push(QJsonObject { { "Order", "Result" } });
    // The number must also be on messages the sensor sends by itself, not just on the connect
    // Response.
    const QJsonObject pushed = runner.waitFor([](const QJsonObject &m) { return contentOrder(m) == "Result"; });
    EXPECT_EQ(commPort(pushed), 1);
    EXPECT_TRUE(pushed.value("CommuniInfo").toObject().value("PortCode").toString().startsWith("Drvsocket"));
}

// A hub made for one exchange lives in a thread whose event loop may not run again once the exchange is over: a link it
// replaces goes with its threads as it is replaced, not when some later loop gets round to deleting it.
TEST_F(HubTest, aReplacedLinkGoesAtOnceWithItsThreads)
{
    // Built directly in the test's thread, not through HubRunner, so no event loop runs behind the
    // test's back.
    CommuniManager hub(HubRunner::workspaceParam());
    // Delivers the hub's queued calls and no other kind of event. A link handed to deleteLater
    // would wait for a DeferredDelete event that is not sent here, and the checks below would find
    // it alive.
    const auto initialise = [&hub](const QString &ip) {
        hub.connectToDevice("", ip, 0);
        // Only the hub's queued calls run here, as in a thread that runs no event loop of its own afterwards.
        QCoreApplication::sendPostedEvents(&hub, QEvent::MetaCall);
    };
    initialise("127.0.0.1");
    const QList<TcpClient *> first = hub.findChildren<TcpClient *>();
    ASSERT_EQ(first.size(), 1);
    // Turns null when the link is destroyed, so it can be tested after the replacement without
    // touching freed memory.
    const QPointer<TcpClient> replaced(first.first());
    // Taken while the first link is up, so it includes one link's threads. An equal count after
    // the replacement means the new link's threads came and the old ones went.
    const int threads = threadCount();
    initialise("127.0.0.2");
    EXPECT_TRUE(replaced.isNull()) << "the replaced link is gone";
    EXPECT_EQ(threadCount(), threads) << "its socket thread and workers are gone with it";
    EXPECT_EQ(hub.findChildren<TcpClient *>().size(), 1);
    EXPECT_EQ(hub.portNumbers(), QList<int> { 1 });
}

TEST_F(HubTest, firstReplyAfterReconnectingFromALinkCutMidFrameArrives)
{
    sensor.setReply("Get", QJsonObject { { "Order", "Get" }, { "Answer", 1 } });
    HubRunner runner(HubRunner::workspaceParam());
    connectLink(runner, 0);

    // The sensor reboots in the middle of a frame: its first packet's header claims 1300 bytes,
    // only 200 bytes of the packet get through.
    sensor.closeMidFrame(QJsonObject { { "Order", "Image" }, { "Data", QString(3000, QLatin1Char('i')) } }, 200);
    // Status 14 reports the lost link. Waiting for it makes sure the hub has noticed the cut
    // before it is told to reconnect.
    EXPECT_EQ(msgcode(runner.waitFor([](const QJsonObject &m) { return m.value("Order") == "Push"; })), 14);
    // The emulator must have let go of the old client before it restarts, or the client count
    // below could refer to the wrong connection.
    QTRY_COMPARE(sensor.clientCount(), 0);
    ASSERT_TRUE(sensor.restart()) << qPrintable(sensor.errorString());

    runner.hub->connectHost("127.0.0.1");
    // Counts the connect answers, because the one from the first connect is still in the list and
    // would satisfy a plain wait. The second entry is the reconnect.
    const auto connects = [&] { return runner.matching([](const QJsonObject &m) { return isConnectResponse(m); }); };
    QTRY_COMPARE(connects().size(), 2);
    EXPECT_EQ(msgcode(connects().last()), 0);
    QTRY_COMPARE(sensor.clientCount(), 1);
    runner.hub->slotControlToCommuniManager(transmit("Get"));
    // If the reader kept the half packet across the reconnect, it would still expect about 1100
    // bytes (1300 claimed, 200 received) and swallow this reply as the rest of the old frame.
    const QJsonObject reply = runner.waitFor([](const QJsonObject &m) { return contentOrder(m) == "Get"; });
    EXPECT_EQ(reply.value("Content").toObject().value("Answer").toInt(), 1);
}

TEST_F(HubTest, sensorHeartbeatIsAnsweredOnEachLinkAndPassedOn)
{
    HubRunner runner(HubRunner::workspaceParam());
    connectLink(runner, 0);
    connectLink(runner, 1);

    sensor.push(QJsonObject { { "Order", "HeartBeat" } });
    // One push must give two answers, as the hub answers on every open link and not just on the
    // one that delivered the heartbeat.
    QTRY_COMPARE(sensor.receivedWithOrder("HeartBeat").size(), 2);
    QList<int> links;
    for (const auto &message : sensor.received())
        links.append(message.link);
    // The two answers travel over separate connections and can arrive in either order. The sorted
    // list then shows one per link, not two on the same one.
    std::sort(links.begin(), links.end());
    EXPECT_EQ(links, (QList<int> { SensorEmulator::MainLink, SensorEmulator::UpgradeLink }));
    // Being answered by the hub does not use the heartbeat up: callers see it too.
    EXPECT_FALSE(runner.waitFor([](const QJsonObject &m) { return contentOrder(m) == "HeartBeat"; }).isEmpty());
}

TEST_F(HubTest, sensorPictureReachesCallersAsEnvelopeTextOrRawBesideIt)
{
    // More than one packet, and every byte value.
    QByteArray picture(5000, Qt::Uninitialized);
    // 37 is odd, so any 256 consecutive steps within a block give every byte value once. The i /
    // 256 term shifts each block by one: byte 0 is 0, byte 256 is 1. Packets swapped or repeated
    // inside the picture would therefore change the result.
    for (int i = 0; i < picture.size(); ++i)
        picture[i] = char((i * 37 + i / 256) & 0xFF);
    // The same exchange runs in both modes with a new hub each time; the mode is set before the
    // link is opened.
    for (const bool beside : { false, true }) {
        SCOPED_TRACE(beside ? "beside" : "in the envelope");
        HubRunner runner(HubRunner::workspaceParam());
        runner.hub->setCameraImageBeside(beside);
        connectLink(runner, 0);
        sensor.push(QJsonObject { { "HasImage", "Yes" } }, picture);
        // Sent right after the picture, it marks the end of the exchange and shows that the
        // picture is not carried over to the next message.
        sensor.push(QJsonObject { { "Order", "NoPicture" } });
        const QJsonObject plain = runner.waitFor([](const QJsonObject &m) { return contentOrder(m) == "NoPicture"; });
        ASSERT_FALSE(plain.isEmpty());
        // Messages and camera images are parallel lists, so the position of the message finds its
        // picture. A message that never came gives -1, which the check below stops at.
        const int at = runner.messages().indexOf(
            runner.waitFor([](const QJsonObject &m) { return m.value("Content").toObject().contains("HasImage"); }));
        ASSERT_GE(at, 0);
        const QJsonObject withPicture = runner.messages().at(at);
        // The bytes must be equal in both modes; what differs is whether the envelope also carries
        // them as base64 text.
        EXPECT_EQ(runner.cameraImages().at(at), picture);
        EXPECT_EQ(withPicture.contains("CameraImage"), !beside);
        if (!beside) {
            EXPECT_EQ(withPicture.value("CameraImage").toString(), QString::fromLatin1(picture.toBase64()));
        }
        EXPECT_FALSE(plain.contains("CameraImage"));
        EXPECT_TRUE(runner.cameraImages().at(runner.messages().indexOf(plain)).isEmpty());
    }
}

TEST_F(HubTest, sensorsOwnHeartbeatsKeepBothLinksAnswered)
{
    sensor.setHeartbeatInterval(50);
    HubRunner runner(HubRunner::workspaceParam());
    connectLink(runner, 0);
    // Counts heartbeat answers on one link, since the received list mixes the messages of both.
    connectLink(runner, 1);
    // The sensor pushes on each open link; every push is answered on both links.
    const auto answeredOn = [this](int link) {
        int count = 0;
        for (const auto &message : sensor.received())
            count += message.link == link && message.json.value("Order") == "HeartBeat" ? 1 : 0;
        return count;
    };
    // With both links open, one round of pushes is two heartbeats, each answered on both links, so
    // four answers per link take about two rounds of 50 ms.
    QTRY_VERIFY(answeredOn(SensorEmulator::MainLink) >= 4 && answeredOn(SensorEmulator::UpgradeLink) >= 4);
    EXPECT_GE(runner.matching([](const QJsonObject &m) { return contentOrder(m) == "HeartBeat"; }).size(), 4);
}

TEST_F(HubTest, syntheticHeartbeatIsPassedOnButNotAnswered)
{
    // Set before the link is made. With an interval of zero the next read is enough, and the test
    // need not wait for silence.
    TcpSocket::setHeartbeatIntervalMs(0); // every read raises one
    HubRunner runner(HubRunner::workspaceParam());
    connectLink(runner, 0);

    sensor.push(QJsonObject { { "Order", "Result" } });
    // The heartbeatSupplement field is what tells a heartbeat made up by the socket from one the
    // sensor sent.
    const QJsonObject synthetic
        = runner.waitFor([](const QJsonObject &m) { return m.contains("heartbeatSupplement"); });
    EXPECT_EQ(contentOrder(synthetic), "HeartBeat");
    // Waits until the read that raised the heartbeat has been passed on in full, so an answer to
    // it would already be queued when the probe is sent.
    runner.waitFor([](const QJsonObject &m) { return contentOrder(m) == "Result"; });

    // An answer would have been queued on the main link before this probe.
    runner.hub->slotControlToCommuniManager(transmit("Probe"));
    QTRY_COMPARE(sensor.receivedWithOrder("Probe").size(), 1);
    EXPECT_TRUE(sensor.receivedWithOrder("HeartBeat").isEmpty());
}

TEST_F(HubTest, deviceSearchRepliesPassOnlyForBroadcastInfoAndIpSetReply)
{
    HubRunner runner(HubRunner::discoveryParam());
    // The responder's datagrams would be lost if the discovery port were not open yet.
    QTRY_COMPARE(runner.hub->portNumbers().size(), 1);
    DiscoveryResponder udp;
    const QHostAddress from("127.0.0.3");
    const QHostAddress to(QHostAddress::LocalHost);
    // BroadcastInfo goes last and is known to pass, so its arrival shows that the others have been
    // handled. Without it, the two dropped methods could not be told from ones still on the way.
    for (const char *method : { "ProjectDeleteReply", "IpSetReply", "SomethingElse", "BroadcastInfo" }) {
        const QJsonObject reply { { "Order", "DeviceSearch" }, { "Content", QJsonObject { { "Method", method } } } };
        ASSERT_TRUE(udp.sendDatagram(QJsonDocument(reply).toJson(QJsonDocument::Compact), from, to));
    }
    runner.waitFor(
        [](const QJsonObject &m) { return m.value("Content").toObject().value("Method") == "BroadcastInfo"; });
    QStringList methods;
    for (const QJsonObject &message : runner.messages()) {
        if (message.value("Order") == "DeviceSearch") {
            methods << message.value("Content").toObject().value("Method").toString();
            EXPECT_EQ(commPort(message), 0);
        }
    }
    // Exact content and order: both accepted replies once, and nothing from the other two.
    EXPECT_EQ(methods, (QStringList { "IpSetReply", "BroadcastInfo" }));
}

TEST_F(HubTest, statusMessagesOvertakeQueuedMessages)
{
    HubRunner runner(HubRunner::workspaceParam());
    // One semaphore tells the test that the worker is inside the first delivery, the other lets
    // the worker go on.
    QSemaphore entered;
    QSemaphore release;
    // The list and the flag are written in the receive worker and the list is read by the test's
    // thread.
    std::mutex mutex;
    QStringList order;
    bool first = true;
    // Direct: runs in the hub's receive worker and holds it inside the first delivery.
    QObject::connect(
        runner.hub.get(), &CommuniManager::signalCommuniManagerToControl, runner.hub.get(),
        [&](const QJsonObject &message) {
            bool block;
            {
                std::lock_guard<std::mutex> lock(mutex);
                // Transmit messages are listed by the order in their Content. The status message
                // has none there, so its outer order, Push, is listed.
                order << (contentOrder(message).isEmpty() ? message.value("Order").toString() : contentOrder(message));
                block = first;
                first = false;
            }
            // The wait happens after the lock is released, so the mutex is never held while the
            // worker is blocked.
            if (block) {
                entered.release();
                release.acquire();
            }
        },
        Qt::DirectConnection);

    Q_EMIT runner.hub->signalSendReceiveData(transmit("First"));
    // First must be in delivery before the others are queued. Were it still waiting, the status
    // message could overtake it as well and the expected order would not hold.
    ASSERT_TRUE(entered.tryAcquire(1, 5000));
    Q_EMIT runner.hub->signalSendReceiveData(transmit("Second"));
    Q_EMIT runner.hub->signalSendReceiveData(transmit("Third"));
    // Queued last but expected second: it passes Second and Third, while First is already being
    // delivered.
    Q_EMIT runner.hub->signalSendReceiveData(CommPort::makePushMessage(0, "send OK"));
    release.release();
    // The order is complete once all four messages have been delivered.
    QTRY_COMPARE(runner.messages().size(), 4);
    std::lock_guard<std::mutex> lock(mutex);
    EXPECT_EQ(order, (QStringList { "First", "Push", "Second", "Third" }));
}

TEST_F(HubTest, timersTickInTheHubThreadAndStopThereOnTeardown)
{
    // Starts from the current timing so that the other shortened values stay as SetUp left them.
    // It must be set before the hub is built.
    CommuniManager::Timing timing = CommuniManager::timing();
    timing.heartbeatIntervalMs = 30;
    CommuniManager::setTiming(timing);
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous
        = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
              if (type != QtDebugMsg && type != QtInfoMsg)
                  warnings << text;
          });
    {
        HubRunner runner(HubRunner::workspaceParam());
        connectLink(runner, 0);
        // The emulator's own heartbeats are off, so these come from the hub's timer. Two of them
        // show that it keeps ticking.
        QTRY_VERIFY(sensor.receivedWithOrder("HeartBeat").size() >= 2);
        for (QTimer *timer : runner.hub->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly))
            EXPECT_EQ(timer->thread(), &runner.thread);
    }
    // The runner was destroyed at the end of the block above, with the handler still in place, so
    // a timer stopped from the wrong thread would have left its warning in the list.
    qInstallMessageHandler(previous);
    for (const QString &text : warnings)
        EXPECT_FALSE(text.contains("another thread")) << qPrintable(text);
}

} // namespace

namespace {

TEST_F(HubTest, upgradeLinkStreamsOnlyTheAnnouncedPackage)
{
    QTemporaryDir dir;
    const QString announced = dir.filePath("package.bin");
    const QString other = dir.filePath("private.txt");
    // The two files differ in length and content, so the streamed bytes show which one was read.
    for (const auto &[path, bytes] : { std::pair<QString, QByteArray> { announced, QByteArray(3000, 'P') },
                                       std::pair<QString, QByteArray> { other, QByteArray("secret") } }) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QList<QByteArray> streamed;
    // Data on any other link is recorded as an empty entry, which raises the count or fails the
    // comparison, so a package sent over the main link cannot pass.
    QObject::connect(&sensor, &SensorEmulator::signalBinaryReceived, [&](int link, const QByteArray &data) {
        streamed.append(link == SensorEmulator::UpgradeLink ? data : QByteArray());
    });
    HubRunner runner(HubRunner::workspaceParam());
    connectLink(runner, 1);

    runner.hub->sendUpgradePackage(announced, "T4");
    // The hub announces the file first and sends no content until the sensor asks for it.
    QTRY_COMPARE(sensor.receivedWithOrder("CommValUpgrade").size(), 1);
    const QJsonObject announcement = sensor.receivedWithOrder("CommValUpgrade").first();
    EXPECT_EQ(announcement.value("CommKeyUpgradeProcess").toString(), "CommValUpgradeReq");
    EXPECT_EQ(announcement.value("CommKeyUpgradeFileSize").toInt(), 3000);
    EXPECT_EQ(announcement.value("CommKeyUpgradeFileMd5").toString(), CommuniManager::fileMd5Hex(announced));
    // Equality alone would also hold for two empty strings; an MD5 in hex has 32 digits.
    EXPECT_EQ(announcement.value("CommKeyUpgradeFileMd5").toString().size(), 32);

    // The sensor's request to start, with the path it wants. The path comes from the other side,
    // so the hub has to compare it with the one it announced.
    const auto ready = [](const QString &path) {
        return QJsonObject { { "Order", "CommValUpgrade" },
                             { "CommKeyUpgradeProcess", "CommValFileSendStart" },
                             { "CommKeyUpgradeFilePath", path } };
    };
    // The file that was not announced is asked for first. If the hub served it, its bytes would be
    // the first entry and the count would become two.
    sensor.push(ready(other), {}, SensorEmulator::UpgradeLink);
    sensor.push(ready(announced), {}, SensorEmulator::UpgradeLink);
    QTRY_COMPARE(streamed.size(), 1);
    EXPECT_EQ(streamed.first(), QByteArray(3000, 'P'));
    // The hub still counts the transfer as running after the last byte has gone out.
    EXPECT_TRUE(runner.hub->isFileSending());
    // Both sensor messages still reach the callers.
    QTRY_COMPARE(runner.matching([](const QJsonObject &m) { return contentOrder(m) == "CommValUpgrade"; }).size(), 2);
}

// A sensor slow to take the link: what callers queue meanwhile goes out, in order, once the link is up.
TEST_F(HubTest, requestsQueuedWhileTheMainLinkConnectsGoOutOnceItIsUp)
{
    TcpSocket::setConnectTimeoutMs(5000); // room for the system's SYN retransmission
    sensor.setReply("Get", QJsonObject { { "Order", "Get" }, { "Answer", 1 } });
    // Holds the link back long enough for both requests below to be queued before the connection
    // is up.
    sensor.delayAccepts(300);
    HubRunner runner(HubRunner::workspaceParam());
    runner.hub->connectToDevice("", "127.0.0.1", 0);
    // The connect cannot be answered before the sensor takes the link, a second or so from now.
    runner.hub->slotControlToCommuniManager(transmit("Get"));
    // Carries a field of its own so that the second message can be recognised when the order is
    // checked.
    runner.hub->slotControlToCommuniManager(transmit("Set", { { "Step", 2 } }));

    // The wait is twice the connect timeout, so a connect that fails shows up as its status code
    // and not as a missing message.
    const QJsonObject response = runner.waitFor([](const QJsonObject &m) { return isConnectResponse(m); }, 10000);
    ASSERT_EQ(msgcode(response), 0) << QJsonDocument(response).toJson().constData();
    QTRY_COMPARE(sensor.received().size(), 2);
    // First in, first out: Get before Set.
    EXPECT_EQ(sensor.received().at(0).json.value("Order").toString(), "Get");
    EXPECT_EQ(sensor.received().at(1).json.value("Step").toInt(), 2);
    EXPECT_EQ(runner.waitFor([](const QJsonObject &m) { return contentOrder(m) == "Get"; })
                  .value("Content")
                  .toObject()
                  .value("Answer")
                  .toInt(),
              1);
    // One accepted connection means the slow connect was waited for, not given up and tried again.
    EXPECT_EQ(sensor.acceptedCount(), 1);
}

// A reconnect step that races the first heartbeat asks a link that is up to connect again: the link stays, and
// the answer to the request already on its way arrives.
TEST_F(HubTest, aSecondConnectOfALinkThatIsUpKeepsItAndWhatIsInFlight)
{
    sensor.setReply("Get", QJsonObject { { "Order", "Get" }, { "Answer", 7 } });
    // Holding the reply keeps a request in flight for as long as the test needs, whatever the
    // speed of the machine.
    sensor.setHoldingReplies("Get", true);
    HubRunner runner(HubRunner::workspaceParam());
    connectLink(runner, 0);
    runner.hub->slotControlToCommuniManager(transmit("Get"));
    // The request has reached the sensor and its answer is pending before the second connect is
    // asked for.
    QTRY_COMPARE(sensor.heldReplyCount(), 1);

    runner.hub->connectHost("127.0.0.1");
    const auto connects = [&] { return runner.matching([](const QJsonObject &m) { return isConnectResponse(m); }); };
    // The repeated connect gets an answer of its own, so a caller waiting for one is not left
    // hanging.
    QTRY_COMPARE(connects().size(), 2);
    EXPECT_EQ(msgcode(connects().last()), 0);
    // Released after the second connect has been answered, so the reply can arrive only if the
    // original connection is still open.
    sensor.releaseHeldReplies();
    const QJsonObject reply = runner.waitFor([](const QJsonObject &m) { return contentOrder(m) == "Get"; });
    EXPECT_EQ(reply.value("Content").toObject().value("Answer").toInt(), 7);
    // No second connection was ever accepted: the link was kept, not quietly replaced by an equal
    // one.
    EXPECT_EQ(sensor.acceptedCount(), 1);
    EXPECT_EQ(sensor.clientCount(), 1);
}

// A message the link cannot hand on is reported with the reader's reason, and the link goes on.
TEST_F(HubTest, messagesTheLinkDropsAreReportedWithTheirReason)
{
    sensor.setReply("Get", QJsonObject { { "Order", "Get" }, { "Answer", 3 } });
    // The faults are used up one per reply, in this order: the first Get comes back too large, the
    // second as text that does not parse, the third intact.
    sensor.setReplyFaults(
        "Get", { kavrin::emulator::ReplyFault::OverFrameLimit, kavrin::emulator::ReplyFault::UnparsableNumber });
    HubRunner runner(HubRunner::workspaceParam());
    connectLink(runner, 0);
    // Waits for a status message with one particular code, for up to 20 seconds because a reply
    // over the frame limit is slow to transfer.
    const auto status = [&](int code) {
        return runner.waitFor([code](const QJsonObject &m) { return m.value("Order") == "Push" && msgcode(m) == code; },
                              20000);
    };
    runner.hub->slotControlToCommuniManager(transmit("Get"));
    const QJsonObject tooLarge = status(40);
    ASSERT_FALSE(tooLarge.isEmpty());
    // For status 40 the detail is the size as decimal text. 30 << 20 is 31457280, that is 30 MiB;
    // text that is not a number converts to 0 and fails.
    EXPECT_GT(tooLarge.value("MessageInfo").toObject().value("DropDetail").toString().toLongLong(), 30 << 20);
    runner.hub->slotControlToCommuniManager(transmit("Get"));
    const QJsonObject notJson = status(41);
    ASSERT_FALSE(notJson.isEmpty());
    // For status 41 the detail is the parser's reason, so it is checked for being present and not
    // for its wording.
    EXPECT_FALSE(notJson.value("MessageInfo").toObject().value("DropDetail").toString().isEmpty());
    // Sent over the same link without a reconnect: neither dropped message may leave the reader
    // out of step with the stream.
    runner.hub->slotControlToCommuniManager(transmit("Get"));
    const QJsonObject reply = runner.waitFor([](const QJsonObject &m) { return contentOrder(m) == "Get"; });
    EXPECT_EQ(reply.value("Content").toObject().value("Answer").toInt(), 3);
    // Three requests, one delivered answer: the two dropped ones reached callers as status
    // messages and in no other form.
    EXPECT_TRUE(runner.matching([](const QJsonObject &m) { return contentOrder(m) == "Get"; }).size() == 1);
}

} // namespace

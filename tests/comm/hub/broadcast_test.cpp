// Hub broadcasts seen from a sensor network: two local addresses on veth links to a child namespace.
#include "comm/communimanager.h"
#include "hubfixture.h"
#include "support/private_network.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QThreadPool>
#include <QUdpSocket>

using kavrin::test::HubRunner;

namespace {

// One line of the capture helper's output, decoded: source address, source port and payload bytes.
struct Datagram
{
    QString sender;
    int port = 0;
    QByteArray payload;
};

// Runs the command through sh, because the callers chain steps with &&. A timeout of ten seconds
// or a non-zero exit is recorded as a failure with the command's stderr, and false lets the
// caller's ASSERT_TRUE end the set-up.
bool run(const QString &command)
{
    QProcess shell;
    shell.start("sh", { "-c", command });
    if (!shell.waitForFinished(10000) || shell.exitCode() != 0) {
        ADD_FAILURE() << qPrintable(command) << ": " << shell.readAllStandardError().constData();
        return false;
    }
    return true;
}

// QJsonObject keeps its keys sorted, so the text does not depend on the order in which a test
// lists them and can be compared byte for byte with a captured payload.
QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Two veth links from this namespace (10.71.1.1 and 10.71.2.1) to a child namespace that captures port 10003.
class BroadcastTest : public ::testing::Test
{
protected:
    // The order matters: the namespace must exist before links can be moved into it, the capture
    // must listen before anything is sent, and the environment and timing are set before the hub
    // is built.
    void SetUp() override
    {
        KAVRIN_REQUIRE_PRIVATE_NETWORK();
        // unshare replaces itself with sleep, so the process id stays the same and names the new
        // namespace for as long as sleep runs, at most ten minutes.
        holder.start("unshare", { "--net", "sleep", "600" });
        ASSERT_TRUE(holder.waitForStarted());
        const QString pid = QString::number(holder.processId());
        const QString own = QFile::symLinkTarget("/proc/self/ns/net");
        // A started process may not have left this namespace yet. Until its link differs from our
        // own, nsenter would enter the namespace we are already in and the links would be set up
        // on the wrong side.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            const QString child = QFile::symLinkTarget("/proc/" + pid + "/ns/net");
            return !child.isEmpty() && child != own;
        }));
        const QString inChild = "nsenter -t " + pid + " -n ";
        ASSERT_TRUE(run(inChild + "ip link set lo up"));
        for (int i = 0; i < 2; ++i) {
            const QString n = QString::number(i + 1);
            const QString host = "h" + QString::number(i);
            const QString peer = "s" + QString::number(i);
            ASSERT_TRUE(run("ip link add " + host + " type veth peer name " + peer + " && ip link set " + peer
                            + " netns " + pid + " && ip addr add 10.71." + n + ".1/24 dev " + host + " && ip link set "
                            + host + " up"));
            // The peer gets its address after the move, since an interface loses its addresses
            // when it changes namespace. The nsenter prefix is repeated after && because the shell
            // itself runs outside the child.
            ASSERT_TRUE(run(inChild + "ip addr add 10.71." + n + ".2/24 dev " + peer + " && " + inChild + "ip link set "
                            + peer + " up"));
        }
        // No default route, as on a factory sensor network: each link reaches only its own subnet.
        qputenv("KAVRIN_WIRED_ADAPTERS", "h0,h1");

        capture.start("nsenter", { "-t", pid, "-n", QStringLiteral(KAVRIN_UDP_CAPTURE), "10003" });
        ASSERT_TRUE(capture.waitForStarted());
        // Datagrams sent before the helper listens would be lost, so nothing goes on until it has
        // printed its READY line.
        ASSERT_TRUE(QTest::qWaitFor([&] { return capture.canReadLine(); }, 5000));
        ASSERT_EQ(capture.readLine().trimmed(), "READY");

        CommuniManager::Timing timing;
        timing.udpInitDelayMs = 20;
        // One hour, 3600000 ms, so no periodic search adds datagrams to the counts the tests
        // expect.
        timing.searchIntervalMs = 3600 * 1000; // ticks only when a test asks
        CommuniManager::setTiming(timing);
        runner = std::make_unique<HubRunner>(HubRunner::discoveryParam());
        // The tests send straight away, so they start once the hub lists its one port.
        ASSERT_TRUE(QTest::qWaitFor([&] { return runner->hub->portNumbers().size() == 1; }, 5000));
    }

    // Also runs when SetUp stopped early, so each step copes with a missing runner or a process
    // that never started. The hub goes first, while its interfaces still exist; the namespace and
    // its links disappear once both processes in it have ended.
    void TearDown() override
    {
        runner.reset();
        CommuniManager::setTiming(CommuniManager::Timing());
        qunsetenv("KAVRIN_WIRED_ADAPTERS");
        for (QProcess *process : { &capture, &holder }) {
            process->kill();
            process->waitForFinished();
        }
    }

    // Waits until count datagrams have been captured in all; returns them all.
    QList<Datagram> waitForDatagrams(int count)
    {
        const bool enough = QTest::qWaitFor(
            [&] {
                // Drains every complete line on each poll and appends to the member list, so
                // datagrams from an earlier call count towards a later one.
                while (capture.canReadLine()) {
                    const QList<QByteArray> fields = capture.readLine().trimmed().split(' ');
                    // A datagram line has three fields: address, port and base64 payload. Other
                    // lines are skipped.
                    if (fields.size() == 3)
                        datagrams.append(
                            { QString::fromLatin1(fields[0]), fields[1].toInt(), QByteArray::fromBase64(fields[2]) });
                }
                return datagrams.size() >= count;
            },
            5000);
        // Does not end the test, so the returned list can be shorter than count. Check its size
        // before indexing.
        EXPECT_TRUE(enough) << "captured " << datagrams.size() << " of " << count;
        return datagrams;
    }

    QProcess holder;
    QProcess capture;
    std::unique_ptr<HubRunner> runner;
    QList<Datagram> datagrams;
};

TEST_F(BroadcastTest, discoveryTickSendsBothRequestsOnEveryLinkWithoutADefaultRoute)
{
    // The emit stands in for the search timer, which is set too slow to fire during the test.
    Q_EMIT runner->hub->signalDeviceSearchBroadcast();
    // The deletion datagram afterwards marks the end of the tick's datagrams.
    runner->hub->sendDeleteProject("m", "s");
    // Two requests on two links make four datagrams, and the deletion adds one per link.
    const QList<Datagram> all = waitForDatagrams(6);
    const QByteArray requestInfo
        = compact({ { "Order", "DeviceSearch" }, { "Content", QJsonObject { { "Method", "RequestInfo" } } } });
    const QByteArray legacy
        = compact({ { "Commany", "Dravel" }, { "Method", "RequestInformation" }, { "Type", "Scanner" } });
    QStringList tick;
    // The deletion datagrams match neither payload and so stay out of the list.
    for (const Datagram &d : all.mid(0, all.size())) {
        if (d.payload == requestInfo)
            tick << QString("info %1:%2").arg(d.sender).arg(d.port);
        else if (d.payload == legacy)
            tick << QString("legacy %1:%2").arg(d.sender).arg(d.port);
    }
    // Arrival order across two links is not fixed.
    tick.sort();
    // The legacy request leaves the port-10002 socket once per link, from that link's address.
    EXPECT_EQ(tick,
              (QStringList { "info 10.71.1.1:10011", "info 10.71.2.1:10011", "legacy 10.71.1.1:10002",
                             "legacy 10.71.2.1:10002" }));
    EXPECT_EQ(all.size(), 6);
}

TEST_F(BroadcastTest, networkMessagesGoOutAsExactDatagramsFromEveryAddress)
{
    // The keys are given out of order and the names padded on purpose: the expected message lists
    // First before Second, by key, with the spaces trimmed and the last semicolon of the address
    // list gone.
    QMap<int, QString> devices { { 1, " Second " }, { 0, "First " } };
    runner->hub->sendEstablishGroup("10.71.1.9", "G1", devices, "10.71.1.10;10.71.1.11;", 2, 5);
    runner->hub->sendSetNetInfo("00:11", "SN1", QJsonObject { { "Net", QJsonObject { { "Ipaddr", "10.71.1.20" } } } });
    runner->hub->sendDeleteProject("00:22", "SN2");
    // No devices and no addresses: the three lists must still be present, as empty strings.
    runner->hub->sendEstablishGroup("10.71.1.9", "G2", {}, "", 1, 0);
    // Four messages, each sent from both addresses.
    const QList<Datagram> all = waitForDatagrams(8);

    const QList<QByteArray> expected = {
        compact({ { "Order", "DeviceGroup" },
                  { "Content",
                    QJsonObject { { "Method", "EstablishGroup" },
                                  { "strGroupHostIp", "10.71.1.9" },
                                  { "strGroupId", "G1" },
                                  { "iGroupType", 2 },
                                  { "iGroupCodeNum", 5 },
                                  { "strGroupDeviceList", "First;Second" },
                                  { "strGroupDeviceNoList", "0;1" },
                                  { "strGroupDeviceIPList", "10.71.1.10;10.71.1.11" } } } }),
        compact({ { "Order", "DeviceSearch" },
                  { "Content",
                    QJsonObject { { "Method", "SetNetInfo" },
                                  { "Mac", "00:11" },
                                  { "SerialNumber", "SN1" },
                                  { "ModelCommuni",
                                    QJsonObject { { "Net", QJsonObject { { "Ipaddr", "10.71.1.20" } } } } } } } }),
        compact({ { "Order", "DeviceSearch" },
                  { "Content",
                    QJsonObject { { "Method", "DeleteProject" }, { "Mac", "00:22" }, { "SerialNumber", "SN2" } } } }),
        compact({ { "Order", "DeviceGroup" },
                  { "Content",
                    QJsonObject { { "Method", "EstablishGroup" },
                                  { "strGroupHostIp", "10.71.1.9" },
                                  { "strGroupId", "G2" },
                                  { "iGroupType", 1 },
                                  { "iGroupCodeNum", 0 },
                                  { "strGroupDeviceList", "" },
                                  { "strGroupDeviceNoList", "" },
                                  { "strGroupDeviceIPList", "" } } } }),
    };
    ASSERT_EQ(all.size(), 8);
    // Four distinct payloads with exactly two senders each account for all eight datagrams, so
    // nothing unexpected can hide among them.
    for (const QByteArray &payload : expected) {
        QStringList senders;
        for (const Datagram &d : all) {
            if (d.payload == payload)
                senders << QString("%1:%2").arg(d.sender).arg(d.port);
        }
        senders.sort();
        EXPECT_EQ(senders, (QStringList { "10.71.1.1:10011", "10.71.2.1:10011" })) << payload.constData();
    }
}

TEST_F(BroadcastTest, broadcastsFromOtherThreadsUseSocketsOfTheHubThread)
{
    // Static, because a message handler is a plain function pointer and its lambda cannot capture.
    // It is cleared so that a repeated run starts empty.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous
        = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
              if (type != QtDebugMsg && type != QtInfoMsg)
                  warnings << text;
          });
    // Three ways in: a pool thread, the test's own thread and the search signal. They give 2 + 2 +
    // 4 = 8 datagrams.
    QThreadPool::globalInstance()->start([hub = runner->hub] { hub->sendDeleteProject("pool", "1"); });
    runner->hub->sendDeleteProject("gui", "2");
    Q_EMIT runner->hub->signalDeviceSearchBroadcast();
    waitForDatagrams(8);
    // The pool task holds its own copy of the hub pointer and must be finished before the runner
    // is torn down.
    QThreadPool::globalInstance()->waitForDone();
    const QList<QUdpSocket *> sockets = runner->hub->findChildren<QUdpSocket *>(QString(), Qt::FindDirectChildrenOnly);
    // Sockets made per call or per calling thread would raise this count or show another thread
    // below.
    EXPECT_EQ(sockets.size(), 2);
    for (QUdpSocket *socket : sockets)
        EXPECT_EQ(socket->thread(), &runner->thread);
    // Torn down while the handler is still installed, so warnings about stopping or closing things
    // from the wrong thread are collected too.
    runner.reset();
    qInstallMessageHandler(previous);
    for (const QString &text : warnings)
        EXPECT_FALSE(text.contains("thread")) << qPrintable(text);
}

} // namespace

// TCP port and socket against the sensor emulator: connect statuses, framing on the wire, received envelopes.
#include "comm/cameraimage.h"
#include "comm/framecodec.h"
#include "comm/tcpclient.h"
#include "comm/tcpsocket.h"
#include "support/emulator/sensoremulator.h"
#include "support/private_network.h"
#include "support/queuedspy.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using kavrin::emulator::SensorEmulator;

namespace {

// A portId of 0 leaves PortId out of the request altogether, so the key is absent and not zero.
// ConnectInfo 1 asks for a link; the disconnect test passes 0 with an empty address to end one.
QJsonObject connectRequest(const QString &ip, int connectInfo = 1, int portId = 0)
{
    QJsonObject info { { "IpAddr", ip }, { "IpBind", "" }, { "ConnectInfo", connectInfo }, { "TcpClientInitKind", 0 } };
    if (portId)
        info.insert("PortId", portId);
    return QJsonObject { { "Order", "Connect" }, { "CommuniInfo", info } };
}

// Waits until count() reaches target for as long as it keeps growing: a slow build only takes longer, and a
// link that stopped moving fails once nothing has changed for idleMs.
template<typename Count> bool waitWhileGrowing(Count count, int target, int idleMs = 10000)
{
    // The idle time starts afresh after each change. With a target of 40 and counts going 0, 3, 9,
    // each step may take up to idleMs, so the total has no fixed bound, while a count that stands
    // still fails after one idleMs. A target already reached returns true without waiting.
    int seen = count();
    while (seen < target) {
        if (!QTest::qWaitFor([&] { return count() != seen; }, idleMs))
            return false;
        seen = count();
    }
    return true;
}

// A message without MessageInfo or Msgcode yields -1. The default matters because 0 is a real
// code, the one for success: with a plain toInt() every sensor envelope would look like a
// successful status.
int msgcode(const QJsonObject &message)
{
    return message.value("MessageInfo").toObject().value("Msgcode").toInt(-1);
}

// A missing text yields an empty string, so startsWith and contains checks on it fail instead of
// matching by accident.
QString msgText(const QJsonObject &message)
{
    return message.value("MessageInfo").toObject().value("Msg").toString();
}

// A TCP port plus everything it hands out on `receive`, in order.
class TcpLinkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KAVRIN_REQUIRE_PRIVATE_NETWORK();
        // These settings are static and outlive a test. Putting them back here keeps one test's
        // value, such as the packet count of 300 used for synthetic heartbeats, from leaking into
        // the next.
        TcpSocket::setConnectTimeoutMs(TcpSocket::DefaultConnectTimeoutMs);
        TcpSocket::setHeartbeatIntervalMs(3600 * 1000); // no time-driven synthetic heartbeats
        TcpSocket::setHeartbeatPacketCount(TcpSocket::DefaultLivenessThreshold);
    }

    // The spy is attached before any request is sent, so it also sees the answer to the connect.
    // The address given here is empty; the one to connect to comes with a later request. Calling
    // this again destroys the previous client, so a test that needs two links must first move the
    // first client and its spy out of the fixture.
    void makeClient(int kind = TcpSocket::MainLinkKind)
    {
        client = std::make_unique<TcpClient>(kind, connectRequest(""));
        spy = std::make_unique<kavrin::test::QueuedSpy>(client.get(), &CommPort::receive);
    }

    // Each row of the spy holds the JSON envelope at index 0 and the raw picture at index 1. The
    // list is built anew on each call and holds what arrived since the last clear().
    QList<QJsonObject> messages() const
    {
        QList<QJsonObject> result;
        for (const QVariantList &args : *spy)
            result.append(args.at(0).toJsonObject());
        return result;
    }

    // The raw picture handed beside the first message matching the predicate.
    template<typename Predicate> QByteArray cameraImageBeside(Predicate predicate) const
    {
        // An empty result means either that nothing matched or that the match carried no picture.
        // Callers therefore wait for the message first and then ask for its bytes.
        for (const QVariantList &args : *spy) {
            if (predicate(args.at(0).toJsonObject()))
                return args.at(1).toByteArray();
        }
        return QByteArray();
    }

    // Waits for the first message matching the predicate.
    template<typename Predicate> QJsonObject waitFor(Predicate predicate, int timeoutMs = 5000)
    {
        // The scan starts at the oldest recorded message, so one that arrived before the call
        // matches at once. That makes the order of waits irrelevant, but a leftover message can
        // satisfy a later wait unless the spy is cleared in between. On a timeout the test is
        // marked failed and goes on with an empty object.
        QJsonObject found;
        const auto scan = [&] {
            for (const QJsonObject &message : messages()) {
                if (predicate(message)) {
                    found = message;
                    return true;
                }
            }
            return false;
        };
        EXPECT_TRUE(QTest::qWaitFor(scan, timeoutMs)) << "no matching message arrived";
        return found;
    }

    // Order and code must both match, because codes are shared between orders: Response 0 answers
    // a connect, while Push 0 reports a message as sent.
    QJsonObject waitForStatus(const QString &order, int code)
    {
        return waitFor(
            [&](const QJsonObject &m) { return m.value("Order").toString() == order && msgcode(m) == code; });
    }

    // Brings the link up and leaves an empty spy. The client's answer and the sensor's own view
    // are awaited separately, since a connect can complete on one side before the other has
    // noticed it. The final clear() removes the connect statuses, so that later waits and message
    // counts see only what follows.
    void connectTo(SensorEmulator &sensor)
    {
        // CommPort and TcpClient each have a signal of this name, so the class must be spelled
        // out. The CommPort one enters at the port, which checks the state and stamps its
        // PortCode; the TcpClient one goes straight to the socket.
        Q_EMIT client->CommPort::signalSendData(connectRequest(sensor.address().toString()));
        waitForStatus("Response", 0);
        QTRY_COMPARE(sensor.clientCount(), 1);
        spy->clear();
    }

    // Members are destroyed in reverse order of declaration, so the spy goes before the client it
    // listens to.
    std::unique_ptr<TcpClient> client;
    std::unique_ptr<kavrin::test::QueuedSpy> spy; // the port emits from its receive worker
};

} // namespace

TEST_F(TcpLinkTest, connectsAndAnswersWithTheRequestTurnedIntoAResponse)
{
    SensorEmulator sensor;
    ASSERT_TRUE(sensor.start()) << qPrintable(sensor.errorString());
    makeClient();
    EXPECT_FALSE(client->isConnected());
    const QJsonObject request = connectRequest("127.0.0.1");
    Q_EMIT client->CommPort::signalSendData(request);

    const QJsonObject response = waitForStatus("Response", 0);
    EXPECT_EQ(msgText(response), "connect cuccess!");
    // The answer carries the request's CommuniInfo back unchanged, which lets a caller match it to
    // what was asked.
    EXPECT_EQ(response.value("CommuniInfo").toObject(), request.value("CommuniInfo").toObject());
    EXPECT_TRUE(client->isConnected());
    QTRY_COMPARE(sensor.clientCount(SensorEmulator::MainLink), 1);
    EXPECT_TRUE(client->portCode().startsWith("Drvsocket"));
}

TEST_F(TcpLinkTest, connectsToThePortNamedByPortId)
{
    SensorEmulator sensor;
    ASSERT_TRUE(sensor.start());
    makeClient(TcpSocket::UpgradeLinkKind);
    // The spy must exist before the request goes out, or the connection could be made unseen.
    QSignalSpy connected(&sensor, &SensorEmulator::signalClientConnected);
    Q_EMIT client->CommPort::signalSendData(connectRequest("127.0.0.1", 1, 10007));
    waitForStatus("Response", 0);
    // The signal may already have fired while the status was awaited. wait() looks only for a
    // further emission and would then time out, so the count is checked first. The same pattern
    // returns wherever a sensor signal can overtake the test.
    ASSERT_TRUE(connected.count() == 1 || connected.wait());
    EXPECT_EQ(connected.at(0).at(0).toInt(), int(SensorEmulator::UpgradeLink));
}

// No sensor runs here: the requests are turned down for their parameters alone. CommuniInfo
// without IpAddr gives code 2, and no CommuniInfo at all gives code 1.
TEST_F(TcpLinkTest, refusesConnectRequestsWithMissingParameters)
{
    makeClient();
    Q_EMIT client->CommPort::signalSendData(QJsonObject {
        { "Order", "Connect" }, { "CommuniInfo", QJsonObject { { "ConnectInfo", 1 }, { "IpBind", "127.0.0.1" } } } });
    const QJsonObject noIp = waitForStatus("Response", 2);
    EXPECT_EQ(msgText(noIp), "client connection param deficiency! 2");
    EXPECT_EQ(noIp.value("CommuniInfo").toObject().value("IpBind").toString(), "127.0.0.1");

    QJsonObject noInfo { { "Order", "Connect" } };
    // Called directly to see the return value. The refusal is reported twice, as false to the
    // caller and as a Response on receive.
    EXPECT_FALSE(client->requestConnect(noInfo));
    waitForStatus("Response", 1);
}

// One failed connect produces two messages, a Response with code 27 for the requester and a Push
// with code 14 for the socket error. Their order is left open, as each wait scans from the start.
// The 0 in both texts is Qt's ConnectionRefusedError.
TEST_F(TcpLinkTest, reportsRefusedConnectAsSocketErrorAndResponse27)
{
    makeClient();
    Q_EMIT client->CommPort::signalSendData(connectRequest("127.0.0.1")); // nothing listens
    const QJsonObject response = waitForStatus("Response", 27);
    EXPECT_TRUE(msgText(response).startsWith("errCode=0,errorString=")) << qPrintable(msgText(response));
    const QJsonObject error = waitForStatus("Push", 14);
    EXPECT_TRUE(msgText(error).startsWith("socketError[0]")) << qPrintable(msgText(error));
    EXPECT_FALSE(client->isConnected());
}

// There are two gates: the port refuses with code 6, and the socket behind it with code 13.
// Neither may queue what it refused, which the end of the test proves by connecting and sending
// one heartbeat.
TEST_F(TcpLinkTest, refusesRequestsWhileUnconnectedAndKeepsNothingForLater)
{
    SensorEmulator sensor;
    ASSERT_TRUE(sensor.start());
    makeClient();
    Q_EMIT client->CommPort::signalSendData(
        QJsonObject { { "Order", "Transmit" }, { "Content", QJsonObject { { "Order", "Get" } } } });
    const QJsonObject status = waitForStatus("Push", 6);
    EXPECT_TRUE(msgText(status).startsWith("TcpClient::send() m_TcpSocket state = ")) << qPrintable(msgText(status));
    EXPECT_TRUE(msgText(status).contains("! object=" + client->portCode() + " peerAddress="));

    // A task that reaches the socket itself while it is unconnected is refused there.
    Q_EMIT client->TcpClient::signalSendData(QJsonObject { { "Order", "HeartBeat" } });
    const QJsonObject refused = waitForStatus("Push", 13);
    EXPECT_EQ(msgText(refused),
              "TcpSocket::slotSendData() err! socket is not in ConnectedState! objectname=" + client->portCode());

    connectTo(sensor);
    Q_EMIT client->CommPort::signalSendData(QJsonObject { { "Order", "HeartBeat" } });
    // Had the earlier Transmit been kept, its content with the order Get would have reached the
    // sensor first and failed the check on first().
    QTRY_COMPARE(sensor.received().size(), 1);
    EXPECT_EQ(sensor.received().first().json.value("Order").toString(), "HeartBeat");
}

// Covers three shapes on the wire: a HeartBeat goes out whole with the port's PortCode added, a
// Transmit is reduced to its Content, and a Push to its ResultInfo, with its Content left behind.
TEST_F(TcpLinkTest, writesTransmitContentAloneAndOtherOrdersWhole)
{
    SensorEmulator sensor;
    ASSERT_TRUE(sensor.start());
    makeClient();
    connectTo(sensor);

    Q_EMIT client->CommPort::signalSendData(QJsonObject { { "Order", "HeartBeat" } });
    Q_EMIT client->CommPort::signalSendData(QJsonObject { { "Order", "Transmit" },
                                                          { "Content", QJsonObject { { "Order", "Get" } } },
                                                          { "CommuniInfo", QJsonObject { { "IpAddr", "x" } } } });
    Q_EMIT client->CommPort::signalSendData(QJsonObject { { "Order", "Push" },
                                                          { "ResultInfo", QJsonObject { { "Value", 3 } } },
                                                          { "Content", QJsonObject { { "Ignored", 1 } } } });
    QTRY_COMPARE(sensor.received().size(), 3);

    const auto received = sensor.received();
    EXPECT_EQ(received[0].json,
              (QJsonObject { { "Order", "HeartBeat" },
                             { "CommuniInfo", QJsonObject { { "PortCode", client->portCode() } } } }));
    EXPECT_EQ(received[1].json, (QJsonObject { { "Order", "Get" } }));
    // The length counts the compact JSON text and nothing else: {"Order":"Get"} is 15 bytes, with
    // no spaces, line end or terminator.
    EXPECT_EQ(received[1].jsonLen, quint32(QByteArray(R"({"Order":"Get"})").size()));
    EXPECT_TRUE(received[1].tail.isEmpty());
    EXPECT_EQ(received[2].json, (QJsonObject { { "Value", 3 } }));

    // Only the Transmit is reported as sent: neither HeartBeat nor Push are.
    const QJsonObject ok = waitForStatus("Push", 0);
    EXPECT_EQ(msgText(ok), "TcpSocket::slotSendData() send OK!! objectname=" + client->portCode());
    QTest::qWait(50); // no further send report comes within this time
    int sendOks = 0;
    for (const QJsonObject &m : messages())
        sendOks += msgText(m).contains("send OK") ? 1 : 0;
    EXPECT_EQ(sendOks, 1);
}

TEST_F(TcpLinkTest, socketDropsTransmitStampedForAnotherSocket)
{
    SensorEmulator sensor;
    ASSERT_TRUE(sensor.start());
    makeClient();
    connectTo(sensor);
    // Sent past the port on purpose, because the port stamps its own PortCode on what it passes
    // down. Only this way does a foreign code reach the socket's comparison.
    Q_EMIT client->TcpClient::signalSendData(
        QJsonObject { { "Order", "Transmit" },
                      { "Content", QJsonObject { { "Order", "Wrong" } } },
                      { "CommuniInfo", QJsonObject { { "PortCode", "Drvsocket-other" } } } });
    Q_EMIT client->CommPort::signalSendData(
        QJsonObject { { "Order", "Transmit" }, { "Content", QJsonObject { { "Order", "Right" } } } });
    QTRY_COMPARE(sensor.received().size(), 1);
    QTest::qWait(50); // and the other one never follows
    // An assertion that stops the test, since first() below needs a non-empty list.
    ASSERT_EQ(sensor.received().size(), 1);
    EXPECT_EQ(sensor.received().first().json.value("Order").toString(), "Right");
}

TEST_F(TcpLinkTest, wrapsSensorMessagesWithAndWithoutBinaryTail)
{
    SensorEmulator sensor;
    ASSERT_TRUE(sensor.start());
    makeClient();
    connectTo(sensor);

    // A picture of 1,310,720 bytes, far more than one packet. As 7 is odd, i * 7 runs through all
    // 256 byte values before repeating, so the tail contains zeros and other non-text bytes, and a
    // single lost or swapped byte breaks the comparison.
    QByteArray image(1280 * 1024, Qt::Uninitialized);
    for (int i = 0; i < image.size(); ++i)
        image[i] = char((i * 7) & 0xFF);
    sensor.push(QJsonObject { { "Order", "Plain" } });
    sensor.push(QJsonObject { { "Order", "Image" }, { "Width", 1280 } }, image);

    const auto isPlain = [](const QJsonObject &m) { return m.value("Content").toObject().value("Order") == "Plain"; };
    const QJsonObject plain = waitFor(isPlain);
    EXPECT_EQ(plain.value("Order").toString(), "Transmit");
    // Without a tail the envelope has no CameraImage key and the bytes beside it are empty, so a
    // receiver can tell the two kinds apart by the bytes alone.
    EXPECT_FALSE(plain.contains("CameraImage"));
    EXPECT_TRUE(cameraImageBeside(isPlain).isEmpty());
    EXPECT_EQ(plain.value("CommuniInfo").toObject(), (QJsonObject { { "PortCode", client->portCode() } }));

    // The tail travels raw beside the envelope; its text is made for readers of the envelope.
    const auto isImage = [](const QJsonObject &m) { return m.value("Content").toObject().value("Order") == "Image"; };
    const QJsonObject withImage = waitFor(isImage);
    EXPECT_EQ(withImage.value("Content").toObject().value("Width").toInt(), 1280);
    EXPECT_FALSE(withImage.contains("CameraImage"));
    const QByteArray beside = cameraImageBeside(isImage);
    EXPECT_EQ(beside, image);
    // The Base64 text appears only when withCameraImageText is asked for it; until then the
    // envelope stays small, as the check for the missing key shows.
    EXPECT_EQ(comm::withCameraImageText(withImage, beside).value("CameraImage").toString(),
              QString::fromLatin1(image.toBase64()));
}

// While pictures stream, the socket's reader keeps what it assembled them in for the next one; once the link has been
// quiet for a while it gives all of that back, but not a picture a receiver still holds.
TEST_F(TcpLinkTest, aQuietLinkGivesBackWhatItKeptForThePictures)
{
    SensorEmulator sensor;
    sensor.setHeartbeatInterval(0);
    ASSERT_TRUE(sensor.start());
    TcpSocket::setQuietReleaseMs(300);
    // The socket is used without a TcpClient around it, so that the test can connect to its signal
    // directly and read keptBytes() itself.
    TcpSocket socket(TcpSocket::MainLinkKind);
    TcpSocket::setQuietReleaseMs(100);
    QByteArray held;
    int pictures = 0;
    qint64 keptWhileStreaming = 0;
    QObject::connect(&socket, &TcpSocket::signalSendReceiveData, [&](const QJsonObject &, const QByteArray &tail) {
        if (tail.isEmpty())
            return;
        ++pictures;
        // Assigning a QByteArray shares its data instead of copying it, so held refers to the very
        // buffer the socket handed out. Releasing or reusing that memory in place would change the
        // held picture.
        held = tail; // the last one is kept, as a shown picture is; the earlier ones are let go of
        // Read inside the signal, while the stream is still running; read later, it could already
        // show the state after the release.
        keptWhileStreaming = socket.keptBytes();
    });
    socket.connectToHost(sensor.address(), SensorEmulator::MainPort);
    ASSERT_TRUE(socket.waitForConnected(5000));
    QTRY_COMPARE(sensor.clientCount(), 1);

    // The seed shifts every byte, so each picture differs from the others in all positions. Byte 0
    // is 0, 1, 2 and 3 for the four pictures, which lets the comparisons tell exactly which one is
    // held.
    const auto picture = [](int seed) {
        QByteArray bytes(1280 * 1024, Qt::Uninitialized);
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char((i * 7 + seed) & 0xFF);
        return bytes;
    };
    for (int seed = 0; seed < 3; ++seed)
        sensor.push(QJsonObject { { "Order", "Image" } }, picture(seed));
    QTRY_COMPARE(pictures, 3);
    EXPECT_GE(keptWhileStreaming, picture(0).size()) << "a picture's buffer is kept for the next";

    // The release depends on a timer, so the value is polled. What may remain is at most one read
    // chunk and one packet buffer, far from a picture's 1.3 million bytes.
    QTRY_VERIFY_WITH_TIMEOUT(socket.keptBytes() <= frame::ReadChunk + frame::PacketBufferSize, 5000);
    // The third picture is still intact after the release, although the socket no longer keeps its
    // buffers.
    EXPECT_EQ(held, picture(2));
    // A further picture shows that the reader can build up its buffers again after giving them
    // back.
    sensor.push(QJsonObject { { "Order", "Image" } }, picture(3));
    QTRY_COMPARE(pictures, 4);
    EXPECT_EQ(held, picture(3));
}

// Three disturbances follow each other on one connection: a message whose check does not match,
// loose bytes between packets, and a message arriving in pieces. The reader has to find its way
// back to the next packet without a reconnect.
TEST_F(TcpLinkTest, survivesGarbageSplitWritesAndBadChecksFromTheSensor)
{
    SensorEmulator sensor;
    ASSERT_TRUE(sensor.start());
    makeClient();
    connectTo(sensor);

    sensor.setCorruptChecksum(true);
    sensor.push(QJsonObject { { "Order", "Corrupt" } });
    sensor.setCorruptChecksum(false);
    sensor.sendRaw("noise before the next packet");
    const QByteArray framed = SensorEmulator::frame(QJsonObject { { "Order", "Split" } }, QByteArray(3000, 'p'));
    sensor.sendSplit(framed, 700, 15);
    const auto isSplit = [](const QJsonObject &m) { return m.value("Content").toObject().value("Order") == "Split"; };
    waitFor(isSplit);
    EXPECT_EQ(cameraImageBeside(isSplit), QByteArray(3000, 'p'));
    // No extra wait is needed. TCP keeps the order, so once Split has been delivered the corrupt
    // message sent before it has had its turn.
    for (const QJsonObject &m : messages())
        EXPECT_NE(m.value("Content").toObject().value("Order").toString(), "Corrupt");
}

TEST_F(TcpLinkTest, emulatedSensorPushesHeartbeatsOnEachLinkAndNeverAnswersOurs)
{
    SensorEmulator sensor; // heartbeats every second by default
    ASSERT_TRUE(sensor.start());
    makeClient(TcpSocket::UpgradeLinkKind);
    Q_EMIT client->CommPort::signalSendData(connectRequest("127.0.0.1", 1, 10007));
    waitForStatus("Response", 0);
    // Both are moved out so that the next makeClient() leaves the first link alive. As locals they
    // also go in the right order, the spy before its client.
    const std::unique_ptr<TcpClient> upgrade = std::move(client);
    const std::unique_ptr<kavrin::test::QueuedSpy> upgradeSpy = std::move(spy);
    makeClient();
    connectTo(sensor);

    // Synthetic heartbeats have the same Content as real ones and differ only by
    // heartbeatSupplement, so they must be left out to count what the sensor really sent.
    const auto heartbeats = [](const kavrin::test::QueuedSpy &received) {
        int count = 0;
        for (const QVariantList &args : received) {
            const QJsonObject m = args.at(0).toJsonObject();
            count += m.value("Content").toObject().value("Order") == "HeartBeat" && !m.contains("heartbeatSupplement");
        }
        return count;
    };
    QTRY_VERIFY_WITH_TIMEOUT(heartbeats(*spy) >= 1 && heartbeats(*upgradeSpy) >= 1, 3000);

    // Our heartbeat is taken, not answered: the sensor's next message is its own heartbeat.
    spy->clear();
    Q_EMIT client->CommPort::signalSendData(QJsonObject { { "Order", "HeartBeat" } });
    QTRY_COMPARE(sensor.receivedWithOrder("HeartBeat").size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(heartbeats(*spy) >= 1, 3000);
    // An answer would have arrived before the next periodic heartbeat and made this 2. Our own
    // heartbeat adds nothing here either, since sending one is not reported.
    EXPECT_EQ(messages().size(), 1) << "the sensor answered our heartbeat";
}

// A sync word that begins no real packet is followed by a length of 65535. A reader that waited
// for so many bytes would sit on the three small messages behind it, which together are far
// shorter.
TEST_F(TcpLinkTest, falseSyncWordWithALargeLengthHoldsNothingBack)
{
    SensorEmulator sensor;
    // The sensor's heartbeats are off because they arrive as Transmit envelopes too and would be
    // counted among the three expected orders.
    sensor.setHeartbeatInterval(0);
    ASSERT_TRUE(sensor.start());
    makeClient();
    connectTo(sensor);

    sensor.sendFalseSync(0xFFFF);
    for (const char *order : { "First", "Second", "Third" })
        sensor.push(QJsonObject { { "Order", order } });
    QStringList delivered;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // Each poll goes through the full list again, so the result of the previous poll has
            // to be dropped or the orders would be counted twice.
            delivered.clear();
            for (const QJsonObject &m : messages()) {
                if (m.value("Order") == "Transmit" && !m.contains("heartbeatSupplement"))
                    delivered << m.value("Content").toObject().value("Order").toString();
            }
            return delivered.size() == 3;
        },
        5000))
        << qPrintable(delivered.join(','));
    EXPECT_EQ(delivered, (QStringList { "First", "Second", "Third" }));
}

// A sensor that stops reading makes the network buffers fill up, after which unsent bytes pile up
// in the socket. The test checks that this pile has a limit, that sends beyond it are refused with
// code 12, and that the link recovers.
TEST_F(TcpLinkTest, refusesSendsOnceSixtyFourMebibytesWaitForAStalledSensor)
{
    SensorEmulator sensor;
    sensor.setHeartbeatInterval(0);
    ASSERT_TRUE(sensor.start());
    makeClient();
    connectTo(sensor);
    sensor.setReading(false);

    // 4 MiB messages: the limit plus what the network buffers take is reached well within 40.
    constexpr int MessageBytes = 4 << 20;
    constexpr int Messages = 40;
    const QJsonObject big {
        { "Order", "Transmit" },
        { "Content", QJsonObject { { "Order", "Big" }, { "Data", QString(MessageBytes, QLatin1Char('d')) } } }
    };
    for (int i = 0; i < Messages; ++i)
        Q_EMIT client->CommPort::signalSendData(big);
    // Each message leaves exactly one outcome, so 40 outcomes mean that all sends have been
    // decided.
    QList<int> outcomes; // 0 sent, 12 refused, in order
    const auto countOutcomes = [&] {
        outcomes.clear();
        for (const QJsonObject &m : messages()) {
            if (m.value("Order") == "Push" && (msgcode(m) == 0 || msgcode(m) == 12))
                outcomes << msgcode(m);
        }
        return int(outcomes.size());
    };
    // Each message is serialised and framed in full, which a sanitizer build does many times slower.
    ASSERT_TRUE(waitWhileGrowing(countOutcomes, Messages)) << outcomes.size() << " outcomes";
    // The index of the first refusal equals the number of accepted messages. It is -1 if nothing
    // was refused and 0 if even the first was, and the assertion rejects both.
    const int sent = int(outcomes.indexOf(12));
    ASSERT_GT(sent, 0) << "nothing was refused";
    // Every send before the first refusal went out, none after it: the unsent bytes stay bounded.
    EXPECT_EQ(outcomes.mid(0, sent).count(0), sent);
    EXPECT_EQ(outcomes.mid(sent).count(12), Messages - sent);
    // At 4 MiB a message and a limit of 64 MiB, at least 16 messages must be accepted. The next
    // line allows 32 MiB more for what the network buffers swallow, hence at most 24.
    EXPECT_GE(qint64(sent) * MessageBytes, TcpSocket::UnsentLimit);
    EXPECT_LE(qint64(sent) * MessageBytes, TcpSocket::UnsentLimit + (qint64(32) << 20));
    const QJsonObject refused = waitForStatus("Push", 12);
    EXPECT_EQ(msgText(refused),
              "TcpSocket::slotSendData() send err! ORDER=Transmit socket peerAddress=127.0.0.1 objectname="
                  + client->portCode());

    // Once the sensor reads again, the accepted messages arrive whole and sending works again.
    sensor.setReading(true);
    // Up to 24 messages of 4 MiB are still to come, so the wait follows their progress and not a
    // fixed time.
    ASSERT_TRUE(waitWhileGrowing([&] { return int(sensor.receivedWithOrder("Big").size()); }, sent));
    EXPECT_EQ(sensor.receivedWithOrder("Big").size(), sent);
    for (const QJsonObject &json : sensor.receivedWithOrder("Big"))
        ASSERT_EQ(json.value("Data").toString().size(), MessageBytes);
    // The spy still holds a Push 0 for every accepted message. Without clearing it the wait below
    // would match one of those at once and prove nothing.
    spy->clear();
    Q_EMIT client->CommPort::signalSendData(
        QJsonObject { { "Order", "Transmit" }, { "Content", QJsonObject { { "Order", "After" } } } });
    waitForStatus("Push", 0);
    QTRY_COMPARE(sensor.receivedWithOrder("After").size(), 1);
}

TEST_F(TcpLinkTest, raisesSyntheticHeartbeatEveryThresholdPackets)
{
    SensorEmulator sensor;
    ASSERT_TRUE(sensor.start());
    // Set before the client is made and the link opened, so that the count applies from the first
    // packet.
    TcpSocket::setHeartbeatPacketCount(300);
    makeClient();
    connectTo(sensor);

    sensor.push(QJsonObject { { "Order", "Small" } });
    sensor.push(QJsonObject { { "Order", "Big" } }, QByteArray(700 * 1300, 'b')); // 701 packets
    // Waiting for Big is enough: the 600th packet, the last that is due to raise a heartbeat,
    // comes before the 702nd, which completes the message.
    waitFor([](const QJsonObject &m) { return m.value("Content").toObject().value("Order") == "Big"; });
    int heartbeats = 0;
    for (const QJsonObject &m : messages()) {
        if (m.contains("heartbeatSupplement")) {
            ++heartbeats;
            EXPECT_EQ(m,
                      (QJsonObject { { "Order", "Transmit" },
                                     { "Content", QJsonObject { { "Order", "HeartBeat" } } },
                                     { "heartbeatSupplement", 1 } }));
        }
    }
    // One packet for Small and 701 for Big make 702, which passes 300 and 600 but not 900. The
    // sensor's own heartbeats add a packet now and then, yet 198 more would be needed for a third.
    EXPECT_EQ(heartbeats, 2);
}

// Ends the link once from the sensor and once from the client, with a reconnect on the same client
// in between, so it also shows that a port can be used again after a loss.
TEST_F(TcpLinkTest, reportsDisconnectsFromEitherSide)
{
    SensorEmulator sensor;
    ASSERT_TRUE(sensor.start());
    makeClient();
    connectTo(sensor);

    sensor.disconnectClients();
    const QJsonObject closed = waitForStatus("Push", 14);
    // The 1 is Qt's RemoteHostClosedError, which tells a close by the sensor from the refused
    // connect with its 0.
    EXPECT_TRUE(msgText(closed).startsWith("socketError[1]")) << qPrintable(msgText(closed));
    QTRY_VERIFY(!client->isConnected());

    connectTo(sensor);
    QSignalSpy gone(&sensor, &SensorEmulator::signalClientDisconnected);
    // ConnectInfo 0 ends the link, and the empty address shows that none is needed for this.
    Q_EMIT client->CommPort::signalSendData(connectRequest("", 0));
    ASSERT_TRUE(gone.wait());
    QTRY_VERIFY(!client->isConnected());
    Q_EMIT client->CommPort::signalSendData(QJsonObject { { "Order", "HeartBeat" } });
    // connectTo() cleared the spy, so this code 6 can only come from the time after the reconnect.
    waitForStatus("Push", 6);
}

TEST_F(TcpLinkTest, destroyingAConnectedPortClosesTheLink)
{
    SensorEmulator sensor;
    ASSERT_TRUE(sensor.start());
    makeClient();
    connectTo(sensor);
    // Gives the port work that may still be under way when it is destroyed, so the teardown is
    // tried on a busy link and not just an idle one.
    for (int i = 0; i < 50; ++i)
        Q_EMIT client->CommPort::signalSendData(QJsonObject { { "Order", "HeartBeat" } });
    QSignalSpy gone(&sensor, &SensorEmulator::signalClientDisconnected);
    // The spy is attached to the client and has to go first.
    spy.reset();
    client.reset();
    EXPECT_TRUE(gone.count() == 1 || gone.wait());
}

TEST_F(TcpLinkTest, upgradeLinkStreamsTheNamedFileAsBinaryMessage)
{
    SensorEmulator sensor;
    ASSERT_TRUE(sensor.start());
    QTemporaryDir dir;
    const QString path = dir.filePath("package.gta");
    // Counting bytes put a zero at positions 0, 256, 512 and so on, so handling the file as text
    // and stopping at a zero would show.
    QByteArray package(2601, Qt::Uninitialized);
    for (int i = 0; i < package.size(); ++i)
        package[i] = char(i & 0xFF);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(package);
    // Closing writes out what QFile still buffers; the client opens the file by its path and must
    // find all 2601 bytes.
    file.close();
    const QJsonObject instruction { { "Order", "CommValUpgrade" },
                                    { "CommKeyUpgradeProcess", "CommValUpgradeFileSend" },
                                    { "CommKeyUpgradeFilePath", path } };

    makeClient(TcpSocket::UpgradeLinkKind);
    QSignalSpy binary(&sensor, &SensorEmulator::signalBinaryReceived);
    Q_EMIT client->CommPort::signalSendData(connectRequest("127.0.0.1", 1, 10007));
    waitForStatus("Response", 0);
    Q_EMIT client->CommPort::signalSendData(instruction);
    ASSERT_TRUE(binary.count() == 1 || binary.wait());
    EXPECT_EQ(binary.at(0).at(0).toInt(), int(SensorEmulator::UpgradeLink));
    EXPECT_EQ(binary.at(0).at(1).toByteArray(), package);
    // A JSON length of 0 marks a message that consists of the tail alone: neither the instruction
    // nor the path is sent along.
    EXPECT_EQ(sensor.received().first().jsonLen, 0u);

    // A main link writes the same instruction as JSON.
    SensorEmulator other(kavrin::emulator::SensorIdentity(), QHostAddress("127.0.0.2"));
    ASSERT_TRUE(other.start());
    makeClient(TcpSocket::MainLinkKind);
    connectTo(other);
    // The very same instruction goes out as JSON here, path included, so it is the kind of the
    // link that decides whether the file is streamed.
    Q_EMIT client->CommPort::signalSendData(instruction);
    QTRY_COMPARE(other.received().size(), 1);
    EXPECT_EQ(other.received().first().json.value("CommKeyUpgradeFilePath").toString(), path);
}

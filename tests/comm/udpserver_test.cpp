// UDP port against the emulated discovery side: ports, broadcasts, the Ip_req filter and the legacy rewrite.
#include "comm/udpserver.h"
#include "comm/udpserverex.h"
#include "support/emulator/discoveryresponder.h"
#include "support/private_network.h"
#include "support/queuedspy.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using kavrin::emulator::DiscoveryResponder;
using kavrin::emulator::SensorIdentity;

namespace {

QJsonObject clientParam(const QString &ipBind = "127.0.0.1", int csMode = 1)
{
    return QJsonObject { { "CommuniInfo", QJsonObject { { "CSmode", csMode }, { "IpBind", ipBind } } } };
}

QJsonObject legacyRequest()
{
    return QJsonObject { { "Commany", "Dravel" }, { "Method", "RequestInformation" }, { "Type", "Scanner" } };
}

QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

class UdpPortTest : public ::testing::Test
{
protected:
    void SetUp() override { KAVRIN_REQUIRE_PRIVATE_NETWORK(); }

    void makePort(const QJsonObject &param)
    {
        port = std::make_unique<UdpServer>(param);
        spy = std::make_unique<kavrin::test::QueuedSpy>(port.get(), &CommPort::receive);
    }

    QList<QJsonObject> messages() const
    {
        QList<QJsonObject> result;
        for (const QVariantList &args : *spy)
            result.append(args.at(0).toJsonObject());
        return result;
    }

    // Messages from sensors, without the port's own status reports.
    QList<QJsonObject> answers() const
    {
        QList<QJsonObject> result;
        for (const QJsonObject &m : messages()) {
            if (!m.contains("MessageInfo"))
                result.append(m);
        }
        return result;
    }

    // Sends datagrams from a sensor address to the port and waits until `expected` answers came through
    // and a final marker datagram (always accepted) shows that nothing else is on its way.
    void sendAndSettle(const QList<QByteArray> &datagrams, int expected)
    {
        for (const QByteArray &datagram : datagrams)
            ASSERT_TRUE(responder.sendDatagram(datagram, QHostAddress("127.0.0.5"), QHostAddress::LocalHost,
                                               quint16(port->bindPort())));
        ASSERT_TRUE(responder.sendDatagram(compact({ { "Order", "Marker" } }), QHostAddress("127.0.0.5"),
                                           QHostAddress::LocalHost, quint16(port->bindPort())));
        QTRY_COMPARE(answers().size(), expected + 1);
        EXPECT_EQ(answers().last().value("Order").toString(), "Marker");
    }

    DiscoveryResponder responder;
    std::unique_ptr<UdpServer> port;
    std::unique_ptr<kavrin::test::QueuedSpy> spy; // the port emits from its socket thread
};

} // namespace

TEST_F(UdpPortTest, choosesPortsFromModeAndPortId)
{
    const struct
    {
        QJsonObject param;
        int csMode, bindPort, sendPort;
    } cases[] = {
        { QJsonObject {}, 0, 10003, 10002 },
        { QJsonObject { { "CommuniInfo", QJsonObject { { "CSmode", 1 }, { "IpBind", "" } } } }, 1, 10002, 10003 },
        { QJsonObject { { "CommuniInfo", QJsonObject { { "CSmode", 0 } } } }, 0, 10003, 10002 },
        { QJsonObject { { "CommuniInfo", QJsonObject { { "CSmode", 1 }, { "PortId", 20000 } } } }, 1, 20000, 20000 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(compact(c.param).constData());
        UdpServer server(c.param);
        EXPECT_EQ(server.csMode(), c.csMode);
        EXPECT_EQ(server.bindPort(), c.bindPort);
        EXPECT_EQ(server.sendPort(), c.sendPort);
        EXPECT_TRUE(server.isBound());
    }
}

TEST_F(UdpPortTest, broadcastsLegacyRequestAndRewritesLegacyReplies)
{
    SensorIdentity identity;
    identity.name = "Line-1";
    identity.serialNumber = "SN42";
    identity.mac = "00:11:22:33:44:66";
    identity.firmware = "V2.1";
    identity.status = 5;
    const int index = responder.addSensor(identity, QHostAddress("127.0.0.7"));
    responder.sensor(index).generation = DiscoveryResponder::Generation::Legacy;
    ASSERT_TRUE(responder.start()) << qPrintable(responder.errorString());
    QSignalSpy requests(&responder, &DiscoveryResponder::signalRequest);
    makePort(clientParam());

    Q_EMIT port->CommPort::signalSendData(legacyRequest());
    ASSERT_TRUE(requests.count() == 1 || requests.wait());
    EXPECT_EQ(requests.at(0).at(0).toJsonObject(), legacyRequest());
    EXPECT_EQ(requests.at(0).at(1).toString(), "127.0.0.1");

    QTRY_COMPARE(answers().size(), 1);
    EXPECT_EQ(answers().first(),
              (QJsonObject { { "Order", "DeviceSearch" },
                             { "Content",
                               QJsonObject { { "Method", "BroadcastInfo" },
                                             { "Commany", "Dravel" },
                                             { "Id", "Line-1" },
                                             { "SerialNumber", "SN42" },
                                             { "Status", 5 },
                                             { "Firmware", "V2.1" },
                                             { "Ip", "127.0.0.7" },
                                             { "Mac", "00:11:22:33:44:66" },
                                             { "Ver", 0 } } } }));
    bool sendOk = false;
    for (const QJsonObject &m : messages())
        sendOk |= m.value("MessageInfo").toObject().value("Msg") == "UdpServerEx::slotSendData(Broadcast) send OK!!";
    EXPECT_TRUE(sendOk);
}

TEST_F(UdpPortTest, treatsAnyDatagramWithoutOrderAsLegacyReplyInClientMode)
{
    makePort(clientParam());
    sendAndSettle({ compact({ { "Content", QJsonObject { { "Id", "x" } } } }), compact({ { "Whatever", 1 } }) }, 2);
    const QJsonObject partial = answers().at(0).value("Content").toObject();
    EXPECT_EQ(partial.value("Id").toString(), "x");
    EXPECT_TRUE(partial.value("Status").isNull());
    EXPECT_TRUE(partial.value("Mac").isNull());
    EXPECT_EQ(partial.value("Ip").toString(), "127.0.0.5");
    const QJsonObject noContent = answers().at(1).value("Content").toObject();
    EXPECT_TRUE(noContent.value("Id").isNull());
    EXPECT_EQ(noContent.value("Method").toString(), "BroadcastInfo");
}

TEST_F(UdpPortTest, dropsAnswersForOtherPcsAndKeepsReadingThePendingOnes)
{
    makePort(clientParam());
    const QByteArray mine = compact({ { "Order", "DeviceSearch" }, { "Ip_req", "127.0.0.1" }, { "n", 1 } });
    const QByteArray other = compact({ { "Order", "DeviceSearch" }, { "Ip_req", "10.1.2.3" }, { "n", 2 } });
    const QByteArray unaddressed = compact({ { "Order", "DeviceSearch" }, { "n", 3 } });

    // Before any address list every answer passes.
    sendAndSettle({ mine, other, unaddressed }, 3);

    spy->clear();
    port->setLocalIpList({ "127.0.0.1" });
    sendAndSettle({ mine, other, "not json", "{}", unaddressed }, 2);
    EXPECT_EQ(answers().at(0).value("n").toInt(), 1);
    EXPECT_EQ(answers().at(1).value("n").toInt(), 3);

    spy->clear();
    port->setLocalIpList({ "127.0.0.9" });
    sendAndSettle({ mine, unaddressed }, 1);
    EXPECT_EQ(answers().at(0).value("n").toInt(), 3);
}

TEST_F(UdpPortTest, onePassReadsEveryPendingDatagram)
{
    // The socket alone, in this thread: its pass runs exactly once, when the test calls it.
    UdpServerEx socket(1, 20005);
    ASSERT_TRUE(socket.bind(QHostAddress::LocalHost, 20004));
    socket.setLocalIpList({ "127.0.0.1" });
    QList<QJsonObject> emitted;
    QObject::connect(&socket, &UdpServerEx::signalSendReceiveData, [&](const QJsonObject &m) { emitted.append(m); });
    // No datagram follows the burst, so nothing would read what a pass leaves pending.
    const QList<QByteArray> burst = {
        compact({ { "Content", QJsonObject { { "Id", "old" } } } }),
        compact({ { "Order", "DeviceSearch" }, { "Ip_req", "10.1.2.3" }, { "n", 1 } }),
        compact({ { "Order", "DeviceSearch" }, { "Ip_req", "127.0.0.1" }, { "n", 2 } }),
        "not json",
        compact({ { "Order", "DeviceSearch" }, { "n", 3 } }),
    };
    for (const QByteArray &datagram : burst)
        ASSERT_TRUE(responder.sendDatagram(datagram, QHostAddress("127.0.0.5"), QHostAddress::LocalHost, 20004));
    ASSERT_TRUE(socket.hasPendingDatagrams());
    ASSERT_TRUE(QMetaObject::invokeMethod(&socket, "readandDealData", Qt::DirectConnection));
    ASSERT_EQ(emitted.size(), 3);
    EXPECT_EQ(emitted.at(0).value("Content").toObject().value("Id").toString(), "old");
    EXPECT_EQ(emitted.at(1).value("n").toInt(), 2);
    EXPECT_EQ(emitted.at(2).value("n").toInt(), 3);
    EXPECT_FALSE(socket.hasPendingDatagrams());
}

TEST_F(UdpPortTest, aSenderRepeatingItsDatagramGetsWhatAFreshReadingGives)
{
    // Each sensor answers every round with the same bytes, which the socket reads only once; whatever it
    // remembers, each datagram must come out as if it were read afresh.
    const QByteArray legacy = compact({ { "Content", QJsonObject { { "Id", "old" }, { "Status", 0 } } } });
    const QByteArray mine = compact({ { "Order", "DeviceSearch" }, { "Ip_req", "127.0.0.1" }, { "n", 1 } });
    const QByteArray changed = compact({ { "Order", "DeviceSearch" }, { "Ip_req", "127.0.0.1" }, { "n", 2 } });
    const QByteArray other = compact({ { "Order", "DeviceSearch" }, { "Ip_req", "10.1.2.3" }, { "n", 3 } });
    const QHostAddress a("192.0.2.11");
    const QHostAddress b("192.0.2.12");
    const struct
    {
        const char *what;
        QByteArray datagram;
        QHostAddress sender;
        QStringList localIps; // set before the datagram
        QString expected; // Content.Ip of a legacy reply, "n" otherwise; empty: nothing emitted
    } steps[] = {
        { "legacy reply from a", legacy, a, {}, "192.0.2.11" },
        { "the same bytes from b carry b's address", legacy, b, {}, "192.0.2.12" },
        { "and from a again, a's", legacy, a, {}, "192.0.2.11" },
        { "a current reply from a", mine, a, { "127.0.0.1" }, "1" },
        { "repeated", mine, a, { "127.0.0.1" }, "1" },
        { "repeated after the PC's address changed: filtered", mine, a, { "127.0.0.9" }, "" },
        { "and back", mine, a, { "127.0.0.1" }, "1" },
        { "changed bytes are read anew", changed, a, { "127.0.0.1" }, "2" },
        { "not JSON from a", "not json", a, { "127.0.0.1" }, "" },
        { "then the earlier reply again", changed, a, { "127.0.0.1" }, "2" },
        { "an answer for another PC", other, b, { "127.0.0.1" }, "" },
        { "repeated: still for another PC", other, b, { "127.0.0.1" }, "" },
        { "an IPv6 sender is read each time", mine, QHostAddress("::1"), { "127.0.0.1" }, "1" },
    };
    UdpServerEx socket(1, 20005); // never bound: the test hands it the datagrams
    QList<QJsonObject> emitted;
    QObject::connect(&socket, &UdpServerEx::signalSendReceiveData, [&](const QJsonObject &m) { emitted.append(m); });
    for (const auto &step : steps) {
        SCOPED_TRACE(step.what);
        emitted.clear();
        socket.setLocalIpList(step.localIps);
        socket.dealDatagram(step.datagram, step.sender);
        if (step.expected.isEmpty()) {
            EXPECT_TRUE(emitted.isEmpty());
            continue;
        }
        ASSERT_EQ(emitted.size(), 1);
        const QJsonObject &message = emitted.first();
        const QJsonObject content = message.value("Content").toObject();
        const QString shown
            = content.contains("Ver") ? content.value("Ip").toString() : QString::number(message.value("n").toInt());
        EXPECT_EQ(shown, step.expected);
    }

    // More senders than it remembers: each still gets its own reading.
    for (int n = 0; n < UdpServerEx::MaxRememberedSenders + 10; ++n) {
        emitted.clear();
        socket.dealDatagram(legacy, QHostAddress(quint32(0xc0000200 + n)));
        ASSERT_EQ(emitted.size(), 1);
        ASSERT_EQ(emitted.first().value("Content").toObject().value("Ip").toString(),
                  QHostAddress(quint32(0xc0000200 + n)).toString());
    }
}

TEST_F(UdpPortTest, eachEmulatedSensorAnswersOnlyTheDiscoveryFormOfItsFirmware)
{
    SensorIdentity current;
    current.name = "Cam";
    responder.addSensor(current, QHostAddress("127.0.0.3"));
    SensorIdentity old;
    old.name = "Old";
    const int legacy = responder.addSensor(old, QHostAddress("127.0.0.4"));
    responder.sensor(legacy).generation = DiscoveryResponder::Generation::Legacy;
    ASSERT_TRUE(responder.start());
    makePort(clientParam());
    port->setLocalIpList({ "127.0.0.1" });

    // The current request leaves through the hub's own sockets; here it comes from a plain socket.
    ASSERT_TRUE(responder.sendDatagram(
        compact({ { "Order", "DeviceSearch" }, { "Content", QJsonObject { { "Method", "RequestInfo" } } } }),
        QHostAddress::LocalHost, QHostAddress::LocalHost, DiscoveryResponder::SensorPort));
    ASSERT_TRUE(responder.sendDatagram(compact(legacyRequest()), QHostAddress::LocalHost, QHostAddress::LocalHost,
                                       DiscoveryResponder::SensorPort));
    QTRY_COMPARE(answers().size(), 2);
    sendAndSettle({}, 2); // and nothing more
    QMap<QString, QJsonObject> byName;
    for (const QJsonObject &answer : answers().mid(0, 2))
        byName.insert(answer.value("Content").toObject().value("Id").toString(), answer);
    ASSERT_EQ(byName.keys(), (QStringList { "Cam", "Old" }));
    EXPECT_EQ(byName["Cam"].value("Ip_req").toString(), "127.0.0.1");
    EXPECT_EQ(byName["Cam"].value("Content").toObject().value("Ip").toString(), "127.0.0.3");
    // The legacy reply arrives without Order or Ip_req and is rewritten by the port.
    EXPECT_FALSE(byName["Old"].contains("Ip_req"));
    EXPECT_EQ(byName["Old"].value("Content").toObject().value("Ver").toInt(-1), 0);
    EXPECT_EQ(byName["Old"].value("Content").toObject().value("Ip").toString(), "127.0.0.4");
}

TEST_F(UdpPortTest, sensorModeTagsRequestsWithTheSenderAndSkipsLegacyRequests)
{
    makePort(QJsonObject { { "CommuniInfo", QJsonObject { { "CSmode", 0 }, { "PortId", 20001 } } } });
    sendAndSettle({ compact(legacyRequest()), compact({ { "Order", "DeviceSearch" } }) }, 1);
    EXPECT_EQ(answers().at(0).value("Ip_req").toString(), "127.0.0.5");
}

TEST_F(UdpPortTest, reportsABroadcastThatCannotLeave)
{
    // Unbound to a local address, a broadcast has no route in a namespace that holds only loopback.
    makePort(QJsonObject { { "CommuniInfo", QJsonObject { { "CSmode", 1 }, { "IpBind", "" } } } });
    Q_EMIT port->CommPort::signalSendData(legacyRequest());
    QTRY_COMPARE(messages().size(), 1);
    const QJsonObject status = messages().first();
    EXPECT_EQ(status.value("MessageInfo").toObject().value("Msgcode").toInt(), 23);
    EXPECT_TRUE(status.value("MessageInfo")
                    .toObject()
                    .value("Msg")
                    .toString()
                    .startsWith("UdpServer::slotSendData(Broadcast) err! write failed!  ret=-1,ba.length="));
}

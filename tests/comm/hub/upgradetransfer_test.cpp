// Firmware transfer over the hub's upgrade link against the sensor emulator: the announcement, the
// streamed packets, the sensor stopping the stream, and heartbeats held back while streaming.
#include "comm/communimanager.h"
#include "comm/tcpsocket.h"
#include "hubfixture.h"
#include "support/emulator/sensoremulator.h"
#include "support/private_network.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

using kavrin::emulator::SensorEmulator;
using kavrin::test::contentOrder;
using kavrin::test::HubRunner;
using kavrin::test::isConnectResponse;
using kavrin::test::msgcode;

namespace {

QJsonObject fileRequest(const QString &path)
{
    return { { "Order", "CommValUpgrade" },
             { "CommKeyUpgradeProcess", "CommValFileSendStart" },
             { "CommKeyUpgradeFilePath", path } };
}

QJsonObject status(int code, int stage, const QString &msg)
{
    return { { "Order", "CommValUpgrade" },
             { "CommKeyUpgradeEndCode", code },
             { "CommKeyUpgradeSubCode", stage },
             { "CommKeyUpgradeEndMsg", msg } };
}

QList<kavrin::emulator::wire::PacketHeader> binaryPackets(const SensorEmulator &sensor)
{
    QList<kavrin::emulator::wire::PacketHeader> packets;
    for (const kavrin::emulator::wire::PacketHeader &header : sensor.packetsReceived(SensorEmulator::UpgradeLink)) {
        if (header.jsonLen == 0)
            packets.append(header);
    }
    return packets;
}

int heartbeatsOn(const SensorEmulator &sensor, int link)
{
    int count = 0;
    for (const auto &message : sensor.received())
        count += message.link == link && message.json.value("Order").toString() == "HeartBeat" ? 1 : 0;
    return count;
}

class UpgradeTransferTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KAVRIN_REQUIRE_PRIVATE_NETWORK();
        setHubTiming(3600 * 1000);
        TcpSocket::setConnectTimeoutMs(1000);
        TcpSocket::setHeartbeatIntervalMs(3600 * 1000);
        ASSERT_TRUE(sensor.start()) << qPrintable(sensor.errorString());
    }

    void TearDown() override
    {
        CommuniManager::setTiming(CommuniManager::Timing());
        TcpSocket::setHeartbeatIntervalMs(TcpSocket::DefaultLivenessThreshold);
    }

    static void setHubTiming(int heartbeatMs)
    {
        CommuniManager::Timing timing;
        timing.udpInitDelayMs = 20;
        timing.searchIntervalMs = 3600 * 1000;
        timing.heartbeatIntervalMs = heartbeatMs;
        CommuniManager::setTiming(timing);
    }

    void connectLink(HubRunner &runner, int initKind)
    {
        runner.hub->connectToDevice("", "127.0.0.1", initKind);
        const QJsonObject response
            = runner.waitFor([&](const QJsonObject &m) { return isConnectResponse(m, initKind); });
        ASSERT_EQ(msgcode(response), 0) << QJsonDocument(response).toJson().constData();
        QTRY_COMPARE(sensor.clientCount(initKind == 0 ? SensorEmulator::MainLink : SensorEmulator::UpgradeLink), 1);
    }

    QString writeFile(const QString &name, qint64 size)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        QByteArray bytes(int(size), Qt::Uninitialized);
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char(i * 7);
        file.write(bytes);
        return path;
    }

    // Announces the file again and waits for it: everything queued on the link before has gone.
    void drainLink(HubRunner &runner, const QString &path)
    {
        const int before = sensor.receivedWithOrder("CommValUpgrade").size();
        runner.hub->sendUpgradePackage(path, "T3");
        QTRY_COMPARE_WITH_TIMEOUT(sensor.receivedWithOrder("CommValUpgrade").size(), before + 1, 10000);
    }

    QTemporaryDir dir;
    SensorEmulator sensor;
};

TEST_F(UpgradeTransferTest, announcesThePackageAndStreamsItInEqualPacketsWithoutJson)
{
    const struct
    {
        qint64 size;
        QList<int> packetSizes;
    } cases[] = { { 2600, { 1300, 1300 } }, { 2601, { 867, 867, 867 } }, { 1300, { 1300 } }, { 0, {} } };
    for (const auto &c : cases) {
        sensor.clearReceived();
        const QString path = writeFile(QString("fw%1.upg").arg(c.size), c.size);
        HubRunner runner(HubRunner::workspaceParam());
        connectLink(runner, 1);
        runner.hub->sendUpgradePackage(path, "T3");
        QTRY_COMPARE(sensor.receivedWithOrder("CommValUpgrade").size(), 1);
        const QJsonObject announcement = sensor.receivedWithOrder("CommValUpgrade").first();
        EXPECT_EQ(announcement.value("CommKeyUpgradeProcess").toString(), "CommValUpgradeReq");
        EXPECT_EQ(announcement.value("upgradeOnce").toString(), "upgradeOnce");
        EXPECT_EQ(announcement.value("CommKeyUpgradeFilePath").toString(), path);
        EXPECT_EQ(announcement.value("CommKeyUpgradeFileMd5").toString(), CommuniManager::fileMd5Hex(path));
        EXPECT_TRUE(announcement.value("CommKeyUpgradeFileSize").isDouble());
        EXPECT_EQ(announcement.value("CommKeyUpgradeFileSize").toDouble(), double(c.size));
        EXPECT_EQ(announcement.value("CommKeyUpgradeType").toString(), "T3");

        sensor.push(fileRequest(path), {}, SensorEmulator::UpgradeLink);
        QTRY_VERIFY(runner.hub->isFileSending());
        drainLink(runner, path);
        const auto packets = binaryPackets(sensor);
        QList<int> sizes;
        for (int i = 0; i < packets.size(); ++i) {
            sizes.append(packets.at(i).length);
            EXPECT_EQ(packets.at(i).count, quint32(c.packetSizes.size()));
            EXPECT_EQ(packets.at(i).index, quint32(i));
        }
        EXPECT_EQ(sizes, c.packetSizes) << c.size;
    }
}

TEST_F(UpgradeTransferTest, sensorMessageStopsTheStreamAtTheNextPause)
{
    // Larger than what the kernel's socket buffers hold between the two ends, so the stream cannot
    // end before the sensor has read its first packets however late the sensor gets to run.
    constexpr int PacketCount = 20000;
    const QString path = writeFile("big.upg", qint64(PacketCount) * 1300);
    HubRunner runner(HubRunner::workspaceParam());
    connectLink(runner, 1);
    runner.hub->sendUpgradePackage(path, "T3");
    QTRY_COMPARE(sensor.receivedWithOrder("CommValUpgrade").size(), 1);

    // The sensor reports as soon as 150 packets have arrived.
    bool reported = false;
    QObject::connect(&sensor, &SensorEmulator::signalRawBytes, &sensor, [&](int link) {
        if (reported || link != SensorEmulator::UpgradeLink
            || sensor.rawReceived(link).size() < 150 * (1300 + 52) + 1000)
            return;
        reported = true;
        sensor.push(status(0, 1, "file received"), {}, SensorEmulator::UpgradeLink);
    });
    sensor.push(fileRequest(path), {}, SensorEmulator::UpgradeLink);
    QTRY_VERIFY_WITH_TIMEOUT(reported, 10000);
    runner.waitFor([](const QJsonObject &m) {
        return contentOrder(m) == "CommValUpgrade" && m.value("Content").toObject().contains("CommKeyUpgradeEndCode");
    });
    drainLink(runner, path);

    const int sent = binaryPackets(sensor).size();
    EXPECT_GE(sent, 200);
    EXPECT_LT(sent, PacketCount);
    EXPECT_EQ(sent % 100, 0) << sent;
    // The report also lets heartbeats go on the link again.
    EXPECT_FALSE(runner.hub->isFileSending());
}

TEST_F(UpgradeTransferTest, noHeartbeatGoesOnTheUpgradeLinkWhileTheFileIsSent)
{
    setHubTiming(20);
    const QString path = writeFile("fw.upg", 2600);
    HubRunner runner(HubRunner::workspaceParam());
    connectLink(runner, 0);
    connectLink(runner, 1);
    QTRY_VERIFY(heartbeatsOn(sensor, SensorEmulator::UpgradeLink) > 0);

    QByteArray streamed;
    QObject::connect(&sensor, &SensorEmulator::signalBinaryReceived, &sensor, [&](int link, const QByteArray &data) {
        streamed += link == SensorEmulator::UpgradeLink ? data : "";
    });
    runner.hub->sendUpgradePackage(path, "T3");
    QTRY_COMPARE(sensor.receivedWithOrder("CommValUpgrade").size(), 1);
    sensor.push(fileRequest(path), {}, SensorEmulator::UpgradeLink);
    QTRY_COMPARE(streamed.size(), 2600);

    // Until the sensor's next upgrade message: the timer and the answers to the sensor's own
    // heartbeats reach the main link only.
    const int upgradeBefore = heartbeatsOn(sensor, SensorEmulator::UpgradeLink);
    const int mainBefore = heartbeatsOn(sensor, SensorEmulator::MainLink);
    sensor.push(QJsonObject { { "Order", "HeartBeat" } }, {}, SensorEmulator::UpgradeLink);
    QTRY_VERIFY(heartbeatsOn(sensor, SensorEmulator::MainLink) >= mainBefore + 6);
    EXPECT_EQ(heartbeatsOn(sensor, SensorEmulator::UpgradeLink), upgradeBefore);
    EXPECT_TRUE(runner.hub->isFileSending());

    sensor.push(status(0, 3, "upgrading"), {}, SensorEmulator::UpgradeLink);
    QTRY_VERIFY(heartbeatsOn(sensor, SensorEmulator::UpgradeLink) > upgradeBefore);
    EXPECT_FALSE(runner.hub->isFileSending());
}

} // namespace

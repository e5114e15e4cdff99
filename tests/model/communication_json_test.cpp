// Communication settings JSON: defaults, the keys taken from the device's network state, asymmetries.
#include "model/configdata.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

QJsonObject parse(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

QJsonObject section(const QJsonObject &communication, const char *name)
{
    return communication.value(QLatin1String(name)).toObject();
}

TEST(CommunicationJson, defaultRecordWritesTheDocumentedDefaultsInNineSections)
{
    ConfigData config(QStringLiteral("10.0.0.2"));
    const QJsonObject c = config.communicationToJson(CommunicationConfig());

    EXPECT_EQ(c.keys(),
              (QStringList { "EtherNetIp", "Fins", "MelsecNet", "ModbusNet", "ModbusSerial", "Net", "Profinet",
                             "Serial", "TcpClient" }));
    const struct
    {
        const char *section;
        int keyCount;
    } sizes[]
        = { { "Net", 15 },      { "Serial", 9 },     { "ModbusNet", 28 }, { "MelsecNet", 12 }, { "ModbusSerial", 19 },
            { "TcpClient", 7 }, { "EtherNetIp", 4 }, { "Fins", 11 },      { "Profinet", 5 } };
    for (const auto &s : sizes)
        EXPECT_EQ(section(c, s.section).size(), s.keyCount) << s.section;

    const struct
    {
        const char *section;
        const char *key;
        QJsonValue value;
    } values[] = {
        { "ModbusNet", "NetHostPort", 502 },
        { "ModbusNet", "NetRegisterType", QStringLiteral("HoldingRegisters") },
        { "ModbusNet", "NetServerId", 1 },
        { "ModbusNet", "ps_plcout_addrtype", QStringLiteral("HoldingRegisters") },
        { "ModbusNet", "NetAckOutputAddr", 20 },
        { "MelsecNet", "NetMcFrametype", QStringLiteral("3E") },
        { "MelsecNet", "NetAsciiorbin", 1 },
        { "ModbusSerial", "SerialServerId", 2 },
        { "ModbusSerial", "ps_ctrl_addrtype", QStringLiteral("HoldingRegisters") },
        { "TcpClient", "heartbeat_interval", 1000 },
        { "TcpClient", "heartbeat_timeout", 5000 },
        { "TcpClient", "heartbeat_content", QStringLiteral("online") },
        { "TcpClient", "TCPClientEnable", false },
        { "Fins", "FinsTcpUdp", QStringLiteral("Tcp") },
        { "Fins", "FinsPlcPort", 9600 },
        { "Fins", "FinsDMAddr", 1000 },
        { "Fins", "FinsDMLen", 500 },
        { "Fins", "FinsCtrlType", QStringLiteral("DM") },
        { "Fins", "FinsCtrlAddr", 100 },
        { "Fins", "FinsStatusAddr", 110 },
        { "Fins", "FinsNodeAddr", 2 },
        { "Net", "Mask", QStringLiteral("255.255.0.0") },
        { "Net", "Gateway", QStringLiteral("169.254.153.1") },
        { "Net", "DHCP", false },
        { "Profinet", "ProtocolEn", false },
    };
    for (const auto &v : values)
        EXPECT_EQ(section(c, v.section).value(QLatin1String(v.key)), v.value) << v.section << "/" << v.key;
    EXPECT_FALSE(section(c, "TcpClient").contains(QStringLiteral("ProtocolEn")));
    EXPECT_FALSE(section(c, "ModbusSerial").contains(QStringLiteral("ProtocolEn")));
}

TEST(CommunicationJson, netMaskGatewayAndDhcpComeFromTheDeviceNotTheRecord)
{
    ConfigData config(QStringLiteral("10.0.0.2"));
    config.deviceMask() = QStringLiteral("255.255.255.0");
    config.deviceGateway() = QStringLiteral("10.0.0.1");
    config.setDeviceAddressMode(0);
    CommunicationConfig record;
    record.Net.Mask = QStringLiteral("1.1.1.1");
    record.Net.Gateway = QStringLiteral("2.2.2.2");
    record.Net.Port = 8000;

    const QJsonObject net = section(config.communicationToJson(record), "Net");
    EXPECT_EQ(net.value(QStringLiteral("Mask")), QJsonValue(QStringLiteral("255.255.255.0")));
    EXPECT_EQ(net.value(QStringLiteral("Gateway")), QJsonValue(QStringLiteral("10.0.0.1")));
    EXPECT_EQ(net.value(QStringLiteral("DHCP")), QJsonValue(true));
    EXPECT_EQ(net.value(QStringLiteral("Port")), QJsonValue(8000));
    EXPECT_EQ(record.Net.Mask, QStringLiteral("1.1.1.1")) << "the caller's record is not changed";
}

TEST(CommunicationJson, readingOwnOutputChangesOnlyDeviceNetValuesAndNotTheClientEnable)
{
    ConfigData config(QStringLiteral("10.0.0.2"));
    CommunicationConfig record;
    record.TcpClient.TCPClientEnable = true;
    record.Fins.ProtocolEn = true;
    record.Serial.Parity = 3;
    const QJsonObject holder { { QStringLiteral("Communication"), config.communicationToJson(record) } };

    CommunicationConfig read = record;
    EXPECT_TRUE(config.parseCommunication(read, holder));
    EXPECT_EQ(read.Net.Mask, QStringLiteral("255.255.0.0"));
    EXPECT_EQ(read.Net.Gateway, QStringLiteral("169.254.153.1"));
    EXPECT_TRUE(read.TcpClient.TCPClientEnable) << "\"TCPClientEnable\" is written but never read";
    EXPECT_TRUE(read.Fins.ProtocolEn);
    EXPECT_EQ(read.Serial.Parity, 3);

    // Reading again changes nothing more; the client enable is read from "ProtocolEn".
    EXPECT_FALSE(config.parseCommunication(read, holder));
    EXPECT_TRUE(config.parseCommunication(read, parse(R"({"Communication": {"TcpClient": {"ProtocolEn": false}}})")));
    EXPECT_FALSE(read.TcpClient.TCPClientEnable);
}

TEST(CommunicationJson, absentWrongAndPartialInputs)
{
    ConfigData config(QStringLiteral("10.0.0.2"));
    CommunicationConfig record;
    record.Net.Port = 9000;
    EXPECT_FALSE(config.parseCommunication(record, parse(R"({"Other": {}})")));
    EXPECT_FALSE(config.parseCommunication(record, parse(R"({"Communication": {"Net": 5, "Fins": []}})")));
    EXPECT_EQ(record.Net.Port, 9000);
    EXPECT_EQ(record.Fins.FinsPlcPort, 9600);

    EXPECT_TRUE(config.parseCommunication(record, parse(R"({"Communication": {"Net": {"Port": "502"}}})")));
    EXPECT_EQ(record.Net.Port, 0);
    EXPECT_TRUE(config.parseCommunication(
        record, parse(R"({"Communication": {"ModbusSerial": {"ps_status_len": 4, "SerialRegisterType": 1}}})")));
    EXPECT_EQ(record.ModbusSerial.registers.ps_status_len, 4);
    EXPECT_TRUE(record.ModbusSerial.SerialRegisterType.isEmpty());
    EXPECT_EQ(record.ModbusNet.registers.ps_status_len, 0) << "the two register maps are separate";
}

} // namespace

// JSON of the sensor's communication settings ("Communication" and its nine sections).
#include "model/configdata.h"

#include "core/logger.h"
#include "model/configdata_fields.h"

using ConfigFields::FieldReader;
using ConfigFields::FieldWriter;

namespace {

using NetKey = XEnum::DeviceNetKey;
using CC = CommunicationConfig;

template<typename R, typename V> void visitNet(R &b, V &v)
{
    using K = XEnum::TcpKey;
    v(K::TcpStatus, b.TcpStatus);
    v(K::TcpType, b.TcpType);
    v(K::Ipaddr, b.Ipaddr);
    v(K::Mask, b.Mask);
    v(K::Gateway, b.Gateway);
    v(K::DNS, b.DNS);
    v(K::DHCP, b.DHCP);
    v(K::Port, b.Port);
    v(K::FilterChar, b.FilterChar);
    v(K::StartChar, b.StartChar);
    v(K::EndChar, b.EndChar);
    v(K::RtnACKEnable, b.RtnACKEnable);
    v(K::heartbeat_en, b.heartbeat_en);
    v(K::heartbeat_content, b.heartbeat_content);
    v(NetKey::ProtocolEn, b.ProtocolEn);
}

template<typename R, typename V> void visitSerial(R &b, V &v)
{
    using K = XEnum::SerialKey;
    v(K::SerialStatus, b.SerialStatus);
    v(K::Baudrate, b.Baudrate);
    v(K::Parity, b.Parity);
    v(K::Databits, b.Databits);
    v(K::Stopbits, b.Stopbits);
    v(K::Protocal, b.Protocal);
    v(K::SerialStartChar, b.SerialStartChar);
    v(K::SerialEndChar, b.SerialEndChar);
    v(K::SerialRtnACK, b.SerialRtnACK);
}

template<typename R, typename V> void visitRegisters(R &m, V &v)
{
    using K = XEnum::ModbusKey;
    v(K::ps_ctrl_addrtype, m.ps_ctrl_addrtype);
    v(K::ps_ctrl_shift, m.ps_ctrl_shift);
    v(K::ps_ctrl_len, m.ps_ctrl_len);
    v(K::ps_status_addrtype, m.ps_status_addrtype);
    v(K::ps_status_shift, m.ps_status_shift);
    v(K::ps_status_len, m.ps_status_len);
    v(K::ps_plcout_addrtype, m.ps_plcout_addrtype);
    v(K::ps_plcout_shift, m.ps_plcout_shift);
    v(K::ps_plcout_len, m.ps_plcout_len);
}

template<typename R, typename V> void visitModbusTcp(R &b, V &v)
{
    using K = XEnum::ModbusKey;
    v(K::ModbusTcpStatus, b.ModbusTcpStatus);
    v(K::NetMasterSlave, b.NetMasterSlave);
    v(K::NetRegisterType, b.NetRegisterType);
    v(K::NetServerId, b.NetServerId);
    v(K::NetHostIp, b.NetHostIp);
    v(K::NetHostPort, b.NetHostPort);
    v(K::NetInputAddr, b.NetInputAddr);
    v(K::NetInputLength, b.NetInputLength);
    v(K::NetOutputAddr, b.NetOutputAddr);
    v(K::NetOutputLength, b.NetOutputLength);
    v(K::NetAckOutputAddr, b.NetAckOutputAddr);
    v(K::NetAckOutputLength, b.NetAckOutputLength);
    v(K::NetProtocal, b.NetProtocal);
    v(K::ByteSwap, b.ByteSwap);
    v(NetKey::ProtocolEn, b.ProtocolEn);
    v(K::modbusParamType, b.modbusParamType);
    v(K::ModbusTcpStartChar, b.ModbusTcpStartChar);
    v(K::ModbusTcpEndChar, b.ModbusTcpEndChar);
    v(K::ModbusTcpReturnACK, b.ModbusTcpReturnACK);
    visitRegisters(b.registers, v);
}

template<typename R, typename V> void visitMelsec(R &b, V &v)
{
    using K = XEnum::MelsecKey;
    v(K::mcStatus, b.mcStatus);
    v(K::NetHostIp, b.NetHostIp);
    v(K::NetHostPort, b.NetHostPort);
    v(K::NetInputAddr, b.NetInputAddr);
    v(K::NetInputLength, b.NetInputLength);
    v(K::NetOutputAddr, b.NetOutputAddr);
    v(K::NetOutputLength, b.NetOutputLength);
    v(K::NetAsciiorbin, b.NetAsciiorbin);
    v(K::NetMcNetworkNumber, b.NetMcNetworkNumber);
    v(K::NetMcStationNumber, b.NetMcStationNumber);
    v(K::NetMcFrametype, b.NetMcFrametype);
    v(NetKey::ProtocolEn, b.ProtocolEn);
}

template<typename R, typename V> void visitModbusRtu(R &b, V &v)
{
    using K = XEnum::ModbusKey;
    v(K::ModbusRtuStatus, b.ModbusRtuStatus);
    v(K::SerialMasterSlave, b.SerialMasterSlave);
    v(K::SerialRegisterType, b.SerialRegisterType);
    v(K::SerialServerId, b.SerialServerId);
    v(K::SerialInputAddr, b.SerialInputAddr);
    v(K::SerialInputLength, b.SerialInputLength);
    v(K::SerialOutputAddr, b.SerialOutputAddr);
    v(K::SerialOutputLength, b.SerialOutputLength);
    v(K::ByteSwap, b.ByteSwap);
    v(K::modbusParamType, b.modbusParamType);
    visitRegisters(b.registers, v);
}

// Every TCP client key but the enable flag, whose key differs between writing and reading.
template<typename R, typename V> void visitTcpClient(R &b, V &v)
{
    using K = XEnum::TcpKey;
    v(K::TCPClientIP, b.TCPClientIP);
    v(K::TCPClientPort, b.TCPClientPort);
    v(K::heartbeat_en, b.heartbeat_en);
    v(K::heartbeat_interval, b.heartbeat_interval);
    v(K::heartbeat_timeout, b.heartbeat_timeout);
    v(K::heartbeat_content, b.heartbeat_content);
}

template<typename R, typename V> void visitEip(R &b, V &v)
{
    using K = XEnum::EipKey;
    v(K::EipStatus, b.EipStatus);
    v(K::EipInputSize, b.EipInputSize);
    v(K::EipOutputSize, b.EipOutputSize);
    v(NetKey::ProtocolEn, b.ProtocolEn);
}

template<typename R, typename V> void visitFins(R &b, V &v)
{
    using K = XEnum::FinsKey;
    v(K::finsStatus, b.finsStatus);
    v(K::FinsTcpUdp, b.FinsTcpUdp);
    v(K::FinsPlcIp, b.FinsPlcIp);
    v(K::FinsPlcPort, b.FinsPlcPort);
    v(K::FinsDMAddr, b.FinsDMAddr);
    v(K::FinsDMLen, b.FinsDMLen);
    v(K::FinsCtrlType, b.FinsCtrlType);
    v(K::FinsCtrlAddr, b.FinsCtrlAddr);
    v(K::FinsStatusAddr, b.FinsStatusAddr);
    v(K::FinsNodeAddr, b.FinsNodeAddr);
    v(NetKey::ProtocolEn, b.ProtocolEn);
}

template<typename R, typename V> void visitProfinet(R &b, V &v)
{
    using K = XEnum::ProfinetKey;
    v(K::profinetStatus, b.profinetStatus);
    v(K::ProfinetName, b.ProfinetName);
    v(K::ProfinetBuffer, b.ProfinetBuffer);
    v(K::ProfinetTimeout, b.ProfinetTimeout);
    v(NetKey::ProtocolEn, b.ProtocolEn);
}

template<typename Block, typename Visit>
void writeSection(QJsonObject &communication, NetKey section, const Block &block, Visit visit)
{
    QJsonObject object;
    FieldWriter writer(object);
    visit(block, writer);
    communication.insert(XEnum::toQString(section), object);
}

// Reads one section when present; an absent section leaves its block untouched.
template<typename Block, typename Visit>
void readSection(const QJsonObject &communication, NetKey section, Block &block, bool &changed, Visit visit)
{
    const QString name = XEnum::toQString(section);
    if (!communication.contains(name))
        return;
    const QJsonObject object = ConfigFields::subObject(communication, name);
    FieldReader reader(object, changed);
    visit(block, reader);
}

} // namespace

QJsonObject ConfigData::communicationToJson(CommunicationConfig config) const
{
    config.Net.Mask = m_deviceMask;
    config.Net.Gateway = m_deviceGateway;
    config.Net.DHCP = m_deviceAddressMode == 0;

    QJsonObject communication;
    writeSection(communication, NetKey::Net, config.Net, [](const CC::NetBlock &b, FieldWriter &w) { visitNet(b, w); });
    writeSection(communication, NetKey::Serial, config.Serial,
                 [](const CC::SerialBlock &b, FieldWriter &w) { visitSerial(b, w); });
    writeSection(communication, NetKey::ModbusNet, config.ModbusNet,
                 [](const CC::ModbusTcpBlock &b, FieldWriter &w) { visitModbusTcp(b, w); });
    writeSection(communication, NetKey::MelsecNet, config.MelsecNet,
                 [](const CC::MelsecBlock &b, FieldWriter &w) { visitMelsec(b, w); });
    writeSection(communication, NetKey::ModbusSerial, config.ModbusSerial,
                 [](const CC::ModbusRtuBlock &b, FieldWriter &w) { visitModbusRtu(b, w); });
    writeSection(communication, NetKey::TcpClient, config.TcpClient, [](const CC::TcpClientBlock &b, FieldWriter &w) {
        visitTcpClient(b, w);
        w(XEnum::TcpKey::TCPClientEnable, b.TCPClientEnable);
    });
    writeSection(communication, NetKey::EtherNetIp, config.EtherNetIp,
                 [](const CC::EipBlock &b, FieldWriter &w) { visitEip(b, w); });
    writeSection(communication, NetKey::Fins, config.Fins,
                 [](const CC::FinsBlock &b, FieldWriter &w) { visitFins(b, w); });
    writeSection(communication, NetKey::Profinet, config.Profinet,
                 [](const CC::ProfinetBlock &b, FieldWriter &w) { visitProfinet(b, w); });
    return communication;
}

bool ConfigData::parseCommunication(CommunicationConfig &config, const QJsonObject &holder) const
{
    const QString name = XEnum::toQString(XEnum::DeviceConfigKey::Communication);
    if (!holder.contains(name))
        return false;
    const QJsonObject communication = ConfigFields::subObject(holder, name);
    bool changed = false;
    readSection(communication, NetKey::Net, config.Net, changed,
                [](CC::NetBlock &b, FieldReader &r) { visitNet(b, r); });
    readSection(communication, NetKey::Serial, config.Serial, changed,
                [](CC::SerialBlock &b, FieldReader &r) { visitSerial(b, r); });
    readSection(communication, NetKey::ModbusNet, config.ModbusNet, changed,
                [](CC::ModbusTcpBlock &b, FieldReader &r) { visitModbusTcp(b, r); });
    readSection(communication, NetKey::MelsecNet, config.MelsecNet, changed,
                [](CC::MelsecBlock &b, FieldReader &r) { visitMelsec(b, r); });
    readSection(communication, NetKey::ModbusSerial, config.ModbusSerial, changed,
                [](CC::ModbusRtuBlock &b, FieldReader &r) { visitModbusRtu(b, r); });
    // The sensor reports the TCP client's enable flag under "ProtocolEn".
    readSection(communication, NetKey::TcpClient, config.TcpClient, changed, [](CC::TcpClientBlock &b, FieldReader &r) {
        visitTcpClient(b, r);
        r(NetKey::ProtocolEn, b.TCPClientEnable);
    });
    readSection(communication, NetKey::EtherNetIp, config.EtherNetIp, changed,
                [](CC::EipBlock &b, FieldReader &r) { visitEip(b, r); });
    readSection(communication, NetKey::Fins, config.Fins, changed,
                [](CC::FinsBlock &b, FieldReader &r) { visitFins(b, r); });
    readSection(communication, NetKey::Profinet, config.Profinet, changed,
                [](CC::ProfinetBlock &b, FieldReader &r) { visitProfinet(b, r); });
    return changed;
}

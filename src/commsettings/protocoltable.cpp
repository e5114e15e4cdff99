// The eight protocols of the communication settings and the fixed value tables their pages send.
#include "commsettings/protocoltable.h"

#include <QCoreApplication>

namespace commsettings {

using Key = XEnum::DeviceNetKey;

// Entries stand in the order of the Protocol enumerators, because info() uses the enumerator as
// index: Tcp is 4, so it must be the fifth entry. The texts are only marked for translation here
// and are returned untranslated.
const std::array<ProtocolInfo, ProtocolCount> &protocols()
{
    static const std::array<ProtocolInfo, ProtocolCount> table { {
        { Protocol::Serial, QT_TRANSLATE_NOOP("CommunicationSettingPage", "串口通信"),
          QT_TRANSLATE_NOOP("CommunicationSettingPage", "串口模式"), "serial_label", "serial_radio", Key::Serial,
          "page_serial" },
        { Protocol::Mc, QT_TRANSLATE_NOOP("CommunicationSettingPage", "MC通信"),
          QT_TRANSLATE_NOOP("CommunicationSettingPage", "MC通信"), "mc_label", "mc_radio", Key::MelsecNet, "page_mc" },
        { Protocol::ModbusRtu, QT_TRANSLATE_NOOP("CommunicationSettingPage", "ModbusRTU通信"),
          QT_TRANSLATE_NOOP("CommunicationSettingPage", "ModbusRtu通信"), "modbusrtu_label", "modbusrtu_radio",
          Key::ModbusSerial, "page_rtu" },
        { Protocol::ModbusTcp, QT_TRANSLATE_NOOP("CommunicationSettingPage", "ModbusTCP通信"),
          QT_TRANSLATE_NOOP("CommunicationSettingPage", "ModbusTcp通信"), "modbustcp_label", "modbustcp_radio",
          Key::ModbusNet, "page_modbus_tcp" },
        { Protocol::Tcp, QT_TRANSLATE_NOOP("CommunicationSettingPage", "TCP/IP通信"),
          QT_TRANSLATE_NOOP("CommunicationSettingPage", "TCP/IP通信"), "tcpip_label", "tcp_radio", Key::Net,
          "page_tcp" },
        { Protocol::Eip, QT_TRANSLATE_NOOP("CommunicationSettingPage", "EthernetIp通信"),
          QT_TRANSLATE_NOOP("CommunicationSettingPage", "EthernetIp通信"), "eip_label", "eip_radio", Key::EtherNetIp,
          "page_eip" },
        { Protocol::Fins, QT_TRANSLATE_NOOP("CommunicationSettingPage", "Fins通信"),
          QT_TRANSLATE_NOOP("CommunicationSettingPage", "Fins通信"), "fins_label", "fins_radio", Key::Fins,
          "page_fins" },
        { Protocol::Profinet, QT_TRANSLATE_NOOP("CommunicationSettingPage", "Profinet通信"),
          QT_TRANSLATE_NOOP("CommunicationSettingPage", "Profinet通信"), "profinet_label", "profinet_radio",
          Key::Profinet, "page_profinet" },
    } };
    return table;
}

const ProtocolInfo &info(Protocol protocol)
{
    // A value outside the enum makes at() throw std::out_of_range instead of reading past the
    // table.
    return protocols().at(size_t(indexOf(protocol)));
}

QString sectionName(Protocol protocol)
{
    return XEnum::toQString(info(protocol).section);
}

QString statusKey(Protocol protocol)
{
    // There is no default label, so a compiler can warn when a new enumerator has no case; until
    // it has one, its key is the empty string below.
    switch (protocol) {
    case Protocol::Serial:
        return XEnum::toQString(XEnum::SerialKey::SerialStatus);
    case Protocol::Mc:
        return XEnum::toQString(XEnum::MelsecKey::mcStatus);
    case Protocol::ModbusRtu:
        return XEnum::toQString(XEnum::ModbusKey::ModbusRtuStatus);
    case Protocol::ModbusTcp:
        return XEnum::toQString(XEnum::ModbusKey::ModbusTcpStatus);
    case Protocol::Tcp:
        return XEnum::toQString(XEnum::TcpKey::TcpStatus);
    case Protocol::Eip:
        return XEnum::toQString(XEnum::EipKey::EipStatus);
    case Protocol::Fins:
        return XEnum::toQString(XEnum::FinsKey::finsStatus);
    case Protocol::Profinet:
        return XEnum::toQString(XEnum::ProfinetKey::profinetStatus);
    }
    return QString();
}

int storedStatus(const QJsonObject &communication, Protocol protocol)
{
    // Each step tolerates absence: a missing section becomes an empty object, and a missing key, a
    // string or a fraction such as 1.5 falls back to 0.
    return communication.value(sectionName(protocol)).toObject().value(statusKey(protocol)).toInt(0);
}

// This and the three orders below each hold all eight protocols once. A new protocol must be added
// to each: an array given too few values still compiles, and its unfilled slots read as Serial,
// enumerator 0.
const std::array<Protocol, ProtocolCount> RefreshOrder { Protocol::ModbusRtu, Protocol::Mc,       Protocol::Profinet,
                                                         Protocol::Fins,      Protocol::Serial,   Protocol::Tcp,
                                                         Protocol::Eip,       Protocol::ModbusTcp };
const std::array<Protocol, ProtocolCount> SelectOrder { Protocol::Serial,   Protocol::Tcp,       Protocol::ModbusTcp,
                                                        Protocol::Fins,     Protocol::ModbusRtu, Protocol::Eip,
                                                        Protocol::Profinet, Protocol::Mc };
const std::array<Protocol, ProtocolCount> DeleteOrder { Protocol::Serial,    Protocol::Tcp,      Protocol::Eip,
                                                        Protocol::Fins,      Protocol::Mc,       Protocol::Profinet,
                                                        Protocol::ModbusRtu, Protocol::ModbusTcp };
const std::array<Protocol, ProtocolCount> ActivationOrder { Protocol::Serial, Protocol::Tcp,      Protocol::Eip,
                                                            Protocol::Fins,   Protocol::Profinet, Protocol::ModbusRtu,
                                                            Protocol::Mc,     Protocol::ModbusTcp };

int linkSelector(const QJsonObject &communication)
{
    const QString net = XEnum::toQString(Key::Net);
    if (!communication.contains(net))
        return LinkTcpServer;
    const QJsonValue type = communication.value(net).toObject().value(XEnum::toQString(XEnum::TcpKey::TcpType));
    // The fallback -1 keeps a missing or non-integer type apart from a stored 0, which means
    // client. So 0 gives 4, while 1, 7, "0" and no type at all give 0.
    if (type.toInt(-1) == 1)
        return LinkTcpServer;
    return type.toInt(-1) == 0 ? LinkTcpClient : LinkTcpServer;
}

const QStringList &specialStartChars()
{
    // The static list lives until the program ends, so Framing::chars can point to it. Item 0 is
    // the empty text, item 1 is STX.
    static const QStringList chars { QString(), QString(QChar(0x02)) };
    return chars;
}

const QStringList &specialEndChars()
{
    // By index: nothing, CR, LF, CR LF, ETX. The position carries the meaning, so entries can't be
    // reordered here alone.
    static const QStringList chars { QString(), QString(QChar(0x0D)), QString(QChar(0x0A)), QStringLiteral("\r\n"),
                                     QString(QChar(0x03)) };
    return chars;
}

namespace {

// Codes and items differ in order: odd is item 1 but code 3, while even is 2 in both.
constexpr int ParityNone = 0;
constexpr int ParityEven = 2;
constexpr int ParityOdd = 3;
constexpr int ItemNone = 0;
constexpr int ItemOdd = 1;
constexpr int ItemEven = 2;

// Built during static initialisation, so the two register functions must not run from another
// file's static initialisers, where these may still be empty.
const QString HoldingRegisters = QStringLiteral("HoldingRegisters");
const QString Coils = QStringLiteral("Coils");
const QString DiscreteInputs = QStringLiteral("DiscreteInputs");
const QString InputRegisters = QStringLiteral("InputRegisters");

} // namespace

int parityOfItem(int item)
{
    switch (item) {
    case ItemOdd:
        return ParityOdd;
    case ItemEven:
        return ParityEven;
    default:
        return ParityNone;
    }
}

int itemOfParity(int parity)
{
    // Odd has to be tested first, since 3 lies outside the item range and would end as -1. So 3
    // gives 1, 2 gives 2 and 4 gives -1.
    if (parity == ParityOdd)
        return ItemOdd;
    // The other codes are the item positions themselves; one no item has stays unknown.
    return parity >= ItemNone && parity <= ItemEven ? parity : -1;
}

QString registerTypeName(RegisterRow row, int item)
{
    if (item == 0)
        return HoldingRegisters;
    switch (row) {
    case RegisterRow::Control:
        return Coils;
    case RegisterRow::Status:
        return item == 1 ? DiscreteInputs : InputRegisters;
    case RegisterRow::PlcOutput:
        return InputRegisters;
    }
    return InputRegisters;
}

int registerTypeItem(RegisterRow row, const QString &name)
{
    if (name == HoldingRegisters)
        return 0;
    // Only the Status row has a third item, and it takes each name that is neither of the other
    // two: an empty name gives 2 there and 1 in the other rows.
    if (row == RegisterRow::Status && name != DiscreteInputs)
        return 2;
    return 1;
}

int fieldNumber(const QString &text)
{
    bool ok = false;
    // The whole text must be a number: "12ab", "0x10" and a value too large for int give 0, while
    // "010" gives 10 and "-5" stays -5. A caller can't tell a typed 0 from unreadable text.
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

} // namespace commsettings

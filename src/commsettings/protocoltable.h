// The eight protocols of the communication settings and the fixed value tables their pages send.
#pragma once

#include "model/xenum_device.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <array>

namespace commsettings {

// In the order of the add menu.
enum class Protocol { Serial, Mc, ModbusRtu, ModbusTcp, Tcp, Eip, Fins, Profinet };
constexpr int ProtocolCount = 8;

struct ProtocolInfo
{
    Protocol protocol;
    const char *menuText; // source texts, translated in the context "CommunicationSettingPage"
    const char *listText;
    const char *labelName;
    const char *switchName; // the switch's radioStyle
    XEnum::DeviceNetKey section;
    const char *pageName;
};

const std::array<ProtocolInfo, ProtocolCount> &protocols();
const ProtocolInfo &info(Protocol protocol);
inline int indexOf(Protocol protocol)
{
    return int(protocol);
}
QString sectionName(Protocol protocol);
// The integer key of the protocol's section that says whether it is in use (0, 1 listed, 2 active).
QString statusKey(Protocol protocol);
// The protocol's status in a "Communication" object; a missing section or key, or no integer, reads as 0.
int storedStatus(const QJsonObject &communication, Protocol protocol);

// The orders in which the page walks the protocols.
extern const std::array<Protocol, ProtocolCount> RefreshOrder;
extern const std::array<Protocol, ProtocolCount> SelectOrder;
extern const std::array<Protocol, ProtocolCount> DeleteOrder;
extern const std::array<Protocol, ProtocolCount> ActivationOrder;

// "NetProtocal" values of "ModbusNet".
constexpr int LinkTcpServer = 0;
constexpr int LinkTcpClient = 4;
constexpr int LinkModbusTcpDeleted = 1;
constexpr int LinkNoneActive = 100;
// The link selector that goes with a TCP/IP status: 4 for a stored TCP client, else 0 (also without "Net").
int linkSelector(const QJsonObject &communication);

// A free start or end text of this length or more shows its hint (the field holds at most 20).
constexpr int FramingTipsLength = 20;

// What the special start and end character items stand for, by item index.
const QStringList &specialStartChars();
const QStringList &specialEndChars();

// "Parity" by item of "combobox_check" (none, odd, even) and back; an unknown code gives -1.
int parityOfItem(int item);
int itemOfParity(int parity);

// Register-type names of the three address-space combos of Modbus TCP, by item index and back.
enum class RegisterRow { Control, Status, PlcOutput };
QString registerTypeName(RegisterRow row, int item);
int registerTypeItem(RegisterRow row, const QString &name);

// The text of a number field as a decimal integer; 0 when it holds none.
int fieldNumber(const QString &text);

} // namespace commsettings

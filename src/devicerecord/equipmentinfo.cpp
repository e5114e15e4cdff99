// The discovered-device record: reading a discovery reply and the identity test.
#include "devicerecord/equipmentinfo.h"

#include "model/xenum.h"

#include <QCoreApplication>

namespace {

// Builds a value record from a discovery reply and decides when two records mean the same sensor.
// The nested content object supplies the record's reported fields, except the request address,
// which sits at the top level of the reply. Fields that no reply carries, such as the age and the
// connect flags, get fixed starting values here. The comparison looks at the serial numbers and
// the MAC alone, so a changed address leaves the identity intact.
QString key(XEnum::DeviceNetKey k)
{
    return XEnum::toQString(k);
}

} // namespace

EquipmentInfo EquipmentInfo::fromDiscoveryReply(const QJsonObject &reply)
{
    using K = XEnum::DeviceNetKey;
    const QJsonObject content = reply.value(key(K::Content)).toObject();
    const auto text = [&content](K k) { return content.value(key(k)).toString(); };
    const auto number = [&content](K k) { return content.value(key(k)).toInt(); };
    const auto flag = [&content](K k) { return content.value(key(k)).toBool(); };

    EquipmentInfo info;
    info.m_firmware = text(K::Firmware);
    info.m_ip = text(K::Ip);
    info.m_mac = text(K::Mac);
    info.m_exSerialNumber = text(K::ExSerialNumber);
    // Trimming comes before the cut, so leading blanks don't use up the 12 characters: "
    // 1234567890123" gives "123456789012".
    info.m_serialNumber = text(K::SerialNumber).trimmed().left(MaxSerialNumberLength);
    info.m_id = text(K::Id);
    info.m_type = text(K::Type);
    info.m_realType = text(K::realType);
    info.m_modelDetail = content.value(XEnum::toQString(XEnum::DeviceInfoKey::ModelDetail)).toString();
    // The list compares this with its own translated text: the same words, in a context of this library's own so
    // that the program's combined translations hold each message once.
    info.m_connectText = QCoreApplication::translate("EquipmentInfo", "连接");
    info.m_age = 0;
    info.m_connectable = true;
    info.m_abnormal = false;
    info.m_groupId = text(K::strGroupId);
    info.m_groupHostIp = text(K::strGroupHostIp);
    info.m_groupEn = flag(K::bGroupEn);
    info.m_groupHost = flag(K::bGroupHost);
    // A missing number becomes 0 here, whereas a default-constructed record holds -1 in these
    // three fields.
    info.m_groupDeviceNum = number(K::iGroupDeviceNum);
    info.m_groupDeviceSn = number(K::iGroupDeviceSn);
    info.m_groupConnect = number(K::iGroupConnect);
    info.m_ipReq = reply.value(key(K::Ip_req)).toString();
    info.m_netMask = text(K::NetMask);
    return info;
}

bool EquipmentInfo::operator==(const EquipmentInfo &other) const
{
    // Example: a stored record with number "A" can still equal one without a number through MAC
    // and serial number, but with the sides swapped "" is compared with "A" and fails.
    if (!other.m_exSerialNumber.isEmpty())
        return m_exSerialNumber == other.m_exSerialNumber;
    return m_mac == other.m_mac && m_serialNumber == other.m_serialNumber;
}

void registerEquipmentInfoMetaTypes()
{
    qRegisterMetaType<EquipmentInfo>("EquipmentInfo");
    qRegisterMetaType<EquipmentInfoList>("EquipmentInfoList");
}

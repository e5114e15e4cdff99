// The record of one sensor that discovery has found.
#pragma once

#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>

class EquipmentInfo
{
public:
    EquipmentInfo() = default;
    EquipmentInfo(const EquipmentInfo &other) = default;
    EquipmentInfo &operator=(const EquipmentInfo &other) = default;
    ~EquipmentInfo() = default;

    // A record filled from a discovery reply {"Order": .., "Ip_req": .., "Content": {..}}.
    // Missing or mistyped keys read as empty text, false or 0. statusText is left empty:
    // the device list derives it.
    static EquipmentInfo fromDiscoveryReply(const QJsonObject &reply);

    // Same sensor: decided by other's extended serial number when it is set, else by MAC and
    // serial number. Not symmetric: the stored record goes on the left.
    bool operator==(const EquipmentInfo &other) const;
    bool operator!=(const EquipmentInfo &other) const { return !(*this == other); }

    QString firmware() const { return m_firmware; }
    void setFirmware(const QString &value) { m_firmware = value; }
    QString id() const { return m_id; }
    void setId(const QString &value) { m_id = value; }
    QString ip() const { return m_ip; }
    void setIp(const QString &value) { m_ip = value; }
    QString mac() const { return m_mac; }
    void setMac(const QString &value) { m_mac = value; }
    QString serialNumber() const { return m_serialNumber; }
    void setSerialNumber(const QString &value) { m_serialNumber = value; }
    QString statusText() const { return m_statusText; }
    void setStatusText(const QString &value) { m_statusText = value; }
    QString exSerialNumber() const { return m_exSerialNumber; }
    void setExSerialNumber(const QString &value) { m_exSerialNumber = value; }
    QString type() const { return m_type; }
    void setType(const QString &value) { m_type = value; }
    QString realType() const { return m_realType; }
    void setRealType(const QString &value) { m_realType = value; }
    QString modelDetail() const { return m_modelDetail; }
    void setModelDetail(const QString &value) { m_modelDetail = value; }
    QString connectText() const { return m_connectText; }
    void setConnectText(const QString &value) { m_connectText = value; }
    qint32 age() const { return m_age; }
    void setAge(qint32 value) { m_age = value; }
    bool isConnectable() const { return m_connectable; }
    void setConnectable(bool value) { m_connectable = value; }
    bool isAbnormal() const { return m_abnormal; }
    void setAbnormal(bool value) { m_abnormal = value; }
    QString groupId() const { return m_groupId; }
    void setGroupId(const QString &value) { m_groupId = value; }
    QString groupHostIp() const { return m_groupHostIp; }
    void setGroupHostIp(const QString &value) { m_groupHostIp = value; }
    bool isGroupEn() const { return m_groupEn; }
    void setGroupEn(bool value) { m_groupEn = value; }
    bool isGroupHost() const { return m_groupHost; }
    void setGroupHost(bool value) { m_groupHost = value; }
    qint32 groupDeviceNum() const { return m_groupDeviceNum; }
    void setGroupDeviceNum(qint32 value) { m_groupDeviceNum = value; }
    qint32 groupDeviceSn() const { return m_groupDeviceSn; }
    void setGroupDeviceSn(qint32 value) { m_groupDeviceSn = value; }
    qint32 groupConnect() const { return m_groupConnect; }
    void setGroupConnect(qint32 value) { m_groupConnect = value; }
    QString ipReq() const { return m_ipReq; }
    void setIpReq(const QString &value) { m_ipReq = value; }
    // The subnet mask the sensor reports with its address.
    QString netMask() const { return m_netMask; }
    void setNetMask(const QString &value) { m_netMask = value; }

    // The longest serial number taken from a reply.
    static constexpr int MaxSerialNumberLength = 12;

private:
    QString m_firmware;
    QString m_id;
    QString m_ip;
    QString m_mac;
    QString m_serialNumber;
    QString m_statusText;
    QString m_exSerialNumber;
    QString m_type;
    QString m_realType;
    QString m_modelDetail;
    QString m_connectText;
    qint32 m_age = 0;
    bool m_connectable = true;
    bool m_abnormal = false;
    QString m_groupId;
    QString m_groupHostIp;
    bool m_groupEn = false;
    bool m_groupHost = false;
    qint32 m_groupDeviceNum = -1;
    qint32 m_groupDeviceSn = -1;
    qint32 m_groupConnect = -1;
    QString m_ipReq;
    QString m_netMask;
};

using EquipmentInfoList = QList<EquipmentInfo>;

Q_DECLARE_METATYPE(EquipmentInfo)
Q_DECLARE_METATYPE(EquipmentInfoList)

// Registers "EquipmentInfo" and "EquipmentInfoList" for queued signals; repeated calls do no harm.
void registerEquipmentInfoMetaTypes();

// JSON keys and values that the ports read and write, named once.
#pragma once

#include "comm/upgradenames.h"
#include "model/xenum.h"

#include <QString>

namespace comm {

// Each name is built once from the vocabulary and then shared read-only by every thread.
#define KAVRIN_COMM_NAME(function, expression)                                                                         \
    inline const QString &function()                                                                                   \
    {                                                                                                                  \
        static const QString name = expression;                                                                        \
        return name;                                                                                                   \
    }

namespace key {
KAVRIN_COMM_NAME(order, XEnum::toQString(XEnum::MessageKey::Order))
KAVRIN_COMM_NAME(content, XEnum::toQString(XEnum::MessageKey::Content))
KAVRIN_COMM_NAME(communiInfo, XEnum::toQString(XEnum::MessageKey::CommuniInfo))
KAVRIN_COMM_NAME(messageInfo, XEnum::toQString(XEnum::MessageKey::MessageInfo))
KAVRIN_COMM_NAME(resultInfo, XEnum::toQString(XEnum::MessageKey::ResultInfo))
KAVRIN_COMM_NAME(cameraImage, XEnum::toQString(XEnum::MessageKey::CameraImage))
KAVRIN_COMM_NAME(msg, XEnum::toQString(XEnum::MessageInfoKey::Msg))
KAVRIN_COMM_NAME(msgcode, XEnum::toQString(XEnum::MessageInfoKey::Msgcode))
KAVRIN_COMM_NAME(portCode, XEnum::toQString(XEnum::CommuniInfoKey::PortCode))
KAVRIN_COMM_NAME(ipAddr, XEnum::toQString(XEnum::CommuniInfoKey::IpAddr))
KAVRIN_COMM_NAME(ipBind, XEnum::toQString(XEnum::CommuniInfoKey::IpBind))
KAVRIN_COMM_NAME(portId, XEnum::toQString(XEnum::CommuniInfoKey::PortId))
KAVRIN_COMM_NAME(csMode, XEnum::toQString(XEnum::CommuniInfoKey::CSmode))
KAVRIN_COMM_NAME(connectInfo, XEnum::toQString(XEnum::CommuniInfoKey::ConnectInfo))
KAVRIN_COMM_NAME(commPort, XEnum::toQString(XEnum::CommuniInfoKey::CommPort))
KAVRIN_COMM_NAME(hasUdp, XEnum::toQString(XEnum::CommuniInfoKey::HasUdp))
KAVRIN_COMM_NAME(ipReq, XEnum::toQString(XEnum::DeviceNetKey::Ip_req))
KAVRIN_COMM_NAME(method, XEnum::toQString(XEnum::DeviceNetKey::Method))
KAVRIN_COMM_NAME(commany, XEnum::toQString(XEnum::DeviceNetKey::Commany))
KAVRIN_COMM_NAME(type, XEnum::toQString(XEnum::DeviceNetKey::Type))
KAVRIN_COMM_NAME(id, XEnum::toQString(XEnum::DeviceNetKey::Id))
KAVRIN_COMM_NAME(serialNumber, XEnum::toQString(XEnum::DeviceNetKey::SerialNumber))
KAVRIN_COMM_NAME(status, XEnum::toQString(XEnum::DeviceNetKey::Status))
KAVRIN_COMM_NAME(firmware, XEnum::toQString(XEnum::DeviceNetKey::Firmware))
KAVRIN_COMM_NAME(ip, XEnum::toQString(XEnum::DeviceNetKey::Ip))
KAVRIN_COMM_NAME(mac, XEnum::toQString(XEnum::DeviceNetKey::Mac))
KAVRIN_COMM_NAME(ver, XEnum::toQString(XEnum::DeviceNetKey::Ver))
// Keys no reflective enum declares: the link kind of a connect, the hub's synthetic
// heartbeat and the firmware upgrade messages.
KAVRIN_COMM_NAME(tcpClientInitKind, QStringLiteral("TcpClientInitKind"))
KAVRIN_COMM_NAME(heartbeatSupplement, QStringLiteral("heartbeatSupplement"))
// CommuniInfo of a received message with a picture on a link that bounds its pictures (PictureBacklog).
KAVRIN_COMM_NAME(pictureMark, QStringLiteral("PictureMark"))
KAVRIN_COMM_NAME(upgradeProcess, CommKeyUpgradeNames.value(upgradename::Process))
KAVRIN_COMM_NAME(upgradeFilePath, CommKeyUpgradeNames.value(upgradename::FilePath))
KAVRIN_COMM_NAME(upgradeEndCode, CommKeyUpgradeNames.value(upgradename::EndCode))
KAVRIN_COMM_NAME(upgradeSubCode, CommKeyUpgradeNames.value(upgradename::SubCode))
KAVRIN_COMM_NAME(upgradeEndMsg, CommKeyUpgradeNames.value(upgradename::EndMsg))
KAVRIN_COMM_NAME(upgradeFileMd5, CommKeyUpgradeNames.value(upgradename::FileMd5))
KAVRIN_COMM_NAME(upgradeFileSize, CommKeyUpgradeNames.value(upgradename::FileSize))
KAVRIN_COMM_NAME(upgradeType, CommKeyUpgradeNames.value(upgradename::Type))
KAVRIN_COMM_NAME(upgradeOnce, QStringLiteral("upgradeOnce"))
} // namespace key

namespace order {
KAVRIN_COMM_NAME(transmit, XEnum::toQString(XEnum::OrderKey::Transmit))
KAVRIN_COMM_NAME(push, XEnum::toQString(XEnum::OrderKey::Push))
KAVRIN_COMM_NAME(response, XEnum::toQString(XEnum::OrderKey::Response))
KAVRIN_COMM_NAME(connect, XEnum::toQString(XEnum::OrderKey::Connect))
KAVRIN_COMM_NAME(heartBeat, XEnum::toQString(XEnum::OrderKey::HeartBeat))
KAVRIN_COMM_NAME(deviceSearch, XEnum::toQString(XEnum::OrderKey::DeviceSearch))
KAVRIN_COMM_NAME(upgrade, CommValUpgradeNames.value(upgradename::Upgrade))
} // namespace order

namespace value {
KAVRIN_COMM_NAME(broadcastInfo, XEnum::toQString(XEnum::DeviceSearchMethod::BroadcastInfo))
KAVRIN_COMM_NAME(upgradeReq, CommValUpgradeNames.value(upgradename::UpgradeReq))
KAVRIN_COMM_NAME(fileSendStart, CommValUpgradeNames.value(upgradename::FileSendStart))
KAVRIN_COMM_NAME(upgradeFileSend, CommValUpgradeNames.value(upgradename::UpgradeFileSend))
} // namespace value

#undef KAVRIN_COMM_NAME

} // namespace comm

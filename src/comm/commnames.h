// JSON keys and values that the ports read and write, named once.
#pragma once

#include "model/xenum.h"

#include <QString>

namespace comm {

// Each name is built once from the vocabulary and then shared read-only by every thread.
#define KAVRIN_COMM_NAME(function, expression)                                                     \
    inline const QString& function()                                                               \
    {                                                                                              \
        static const QString name = expression;                                                    \
        return name;                                                                               \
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
KAVRIN_COMM_NAME(heartbeatSupplement, QStringLiteral("heartbeatSupplement"))
KAVRIN_COMM_NAME(ipReq, QStringLiteral("Ip_req"))
KAVRIN_COMM_NAME(method, QStringLiteral("Method"))
KAVRIN_COMM_NAME(commany, QStringLiteral("Commany"))
KAVRIN_COMM_NAME(id, QStringLiteral("Id"))
KAVRIN_COMM_NAME(serialNumber, QStringLiteral("SerialNumber"))
KAVRIN_COMM_NAME(status, QStringLiteral("Status"))
KAVRIN_COMM_NAME(firmware, QStringLiteral("Firmware"))
KAVRIN_COMM_NAME(ip, QStringLiteral("Ip"))
KAVRIN_COMM_NAME(mac, QStringLiteral("Mac"))
KAVRIN_COMM_NAME(ver, QStringLiteral("Ver"))
KAVRIN_COMM_NAME(upgradeProcess, QStringLiteral("CommKeyUpgradeProcess"))
KAVRIN_COMM_NAME(upgradeFilePath, QStringLiteral("CommKeyUpgradeFilePath"))
KAVRIN_COMM_NAME(upgradeEndCode, QStringLiteral("CommKeyUpgradeEndCode"))
KAVRIN_COMM_NAME(upgradeSubCode, QStringLiteral("CommKeyUpgradeSubCode"))
KAVRIN_COMM_NAME(upgradeEndMsg, QStringLiteral("CommKeyUpgradeEndMsg"))
} // namespace key

namespace order {
KAVRIN_COMM_NAME(transmit, XEnum::toQString(XEnum::OrderKey::Transmit))
KAVRIN_COMM_NAME(push, XEnum::toQString(XEnum::OrderKey::Push))
KAVRIN_COMM_NAME(response, XEnum::toQString(XEnum::OrderKey::Response))
KAVRIN_COMM_NAME(connect, XEnum::toQString(XEnum::OrderKey::Connect))
KAVRIN_COMM_NAME(heartBeat, XEnum::toQString(XEnum::OrderKey::HeartBeat))
KAVRIN_COMM_NAME(deviceSearch, XEnum::toQString(XEnum::OrderKey::DeviceSearch))
KAVRIN_COMM_NAME(upgrade, QStringLiteral("CommValUpgrade"))
} // namespace order

namespace value {
KAVRIN_COMM_NAME(broadcastInfo, XEnum::toQString(XEnum::DeviceSearchMethod::BroadcastInfo))
KAVRIN_COMM_NAME(upgradeFileSend, QStringLiteral("CommValUpgradeFileSend"))
} // namespace value

#undef KAVRIN_COMM_NAME

} // namespace comm

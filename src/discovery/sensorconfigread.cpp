// Reads a sensor's configuration over a short link of its own, trying the PC's addresses in turn.
#include "discovery/sensorconfigread.h"

#include "comm/commnames.h"
#include "comm/communimanager.h"
#include "comm/droppedmessage.h"
#include "comm/portstatus.h"
#include "core/logger.h"
#include "model/networkadapterinfo.h"

#include <QEventLoop>
#include <QTimer>

#include <memory>

namespace {

QJsonObject linkHubParam()
{
    return QJsonObject { { comm::key::communiInfo(),
                           QJsonObject { { comm::key::csMode(), 1 }, { comm::key::hasUdp(), 0 } } } };
}

// The link's own reports that it closed or can no longer send.
bool isLinkFailure(int code)
{
    return code == comm::status::socketError || code == comm::status::writeFailed
        || code == comm::status::writeWhileNotConnected || code == comm::status::sendWhileNotConnected
        || code == comm::status::sendWithoutSocket;
}

// One message of the temporary hub; true when it ends the read (the configuration answer, or the open link lost).
bool onMessage(const QJsonObject &message, CommuniManager &hub, const QString &ip, bool &linkOpen,
               SensorConfigurationRead &read)
{
    const QString order = message.value(comm::key::order()).toString();
    if (order == comm::order::push() && linkOpen) {
        const QJsonObject info = message.value(comm::key::messageInfo()).toObject();
        const comm::DroppedMessage dropped = comm::droppedMessage(message);
        if (dropped.code != 0) {
            QLOG_WARN() << "configuration read: answer dropped" << ip << info.value(comm::key::msg()).toString();
            read.outcome = dropped.code == comm::status::messageTooLarge ? SensorConfigurationRead::TooLarge
                                                                         : SensorConfigurationRead::NotJson;
            read.reason = dropped.detail;
            return true;
        }
        const int code = info.value(comm::key::msgcode()).toInt();
        if (!isLinkFailure(code))
            return false;
        QLOG_WARN() << "configuration read: link lost" << ip
                    << message.value(comm::key::messageInfo()).toObject().value(comm::key::msg()).toString();
        read.outcome = SensorConfigurationRead::LinkLost;
        return true;
    }
    if (order == comm::order::response()) {
        const QJsonObject info = message.value(comm::key::communiInfo()).toObject();
        if (info.value(comm::key::connectInfo()).toInt() != 1 || !message.contains(comm::key::messageInfo()))
            return false;
        if (message.value(comm::key::messageInfo()).toObject().value(comm::key::msgcode()).toInt() == 0) {
            linkOpen = true;
            hub.slotControlToCommuniManager(
                QJsonObject { { comm::key::order(), comm::order::transmit() },
                              { comm::key::content(),
                                QJsonObject { { comm::key::order(), XEnum::toQString(XEnum::OrderKey::Get) } } },
                              { comm::key::communiInfo(), QJsonObject { { comm::key::ipAddr(), ip } } } });
            return false;
        }
        const QString next = NetworkAdapterInfo::instance().nextLocalIp(false);
        if (next.isEmpty()) {
            QLOG_DEBUG() << "empty ip";
            return false;
        }
        QLOG_DEBUG() << "check use next network ip" << next << ip;
        hub.connectToDevice(next, ip, 0);
        return false;
    }
    if (order != comm::order::transmit())
        return false;
    const QJsonObject content = message.value(comm::key::content()).toObject();
    if (content.value(comm::key::order()).toString() != XEnum::toQString(XEnum::OrderKey::Get))
        return false;
    read.concreteReply = content.value(XEnum::toQString(XEnum::ContentKey::ConcreteReply)).toObject();
    read.outcome = SensorConfigurationRead::Answered;
    return true;
}

} // namespace

SensorConfigurationRead readSensorConfiguration(const QString &ip, int waitMs)
{
    SensorConfigurationRead read;
    const QString local = NetworkAdapterInfo::instance().nextLocalIp(true);
    if (local.isEmpty()) {
        QLOG_ERROR() << "network ip is empty";
        read.outcome = SensorConfigurationRead::NoLocalAddress;
        return read;
    }
    auto hub = std::make_unique<CommuniManager>(linkHubParam());
    QEventLoop loop;
    bool ended = false;
    bool linkOpen = false;
    bool closing = false;
    {
        // Receives the hub's messages in this thread; its end drops those still queued for the read.
        QObject replyContext;
        QObject::connect(hub.get(), &CommuniManager::signalCommuniManagerToControl, &replyContext,
                         [&](QJsonObject message) {
                             if (closing || ended || !onMessage(message, *hub, ip, linkOpen, read))
                                 return;
                             ended = true;
                             loop.quit();
                         });
        QTimer::singleShot(waitMs, &replyContext, [&] { loop.quit(); });
        hub->connectToDevice(local, ip, 0);
        if (!ended)
            loop.exec();
        // The hub's workers stop before the receiver goes, so none posts to it while it is destroyed.
        closing = true;
        hub.reset();
    }
    if (!ended)
        read.outcome = SensorConfigurationRead::TimedOut;
    return read;
}

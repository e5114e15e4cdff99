// Communication hub: the discovery broadcasts and the per-address sockets that send them.
#include "comm/communimanager.h"

#include "comm/commnames.h"
#include "comm/udpserver.h"
#include "model/networkadapterinfo.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QThread>
#include <QUdpSocket>

// Sends discovery messages as datagrams from the local IPv4 addresses. A search goes out twice,
// first through the UDP port's own send signal and then through broadcastUdp. Calls from other
// threads park their message in m_pendingBroadcasts, and a queued sendPendingBroadcasts brings it
// back to the hub's thread, where the sockets live. Without a UDP port nothing is sent.
void CommuniManager::deviceSearchBroadcast()
{
    {
        std::lock_guard<std::mutex> lock(m_portsMutex);
        if (m_udpPort) {
            Q_EMIT m_udpPort->CommPort::signalSendData(QJsonObject {
                { comm::key::commany(), QStringLiteral("Dravel") },
                { comm::key::method(), QStringLiteral("RequestInformation") },
                { comm::key::type(), QStringLiteral("Scanner") },
            });
        }
    }
    // Must stay outside the block above: broadcastUdp locks m_portsMutex itself, and a std::mutex
    // locked twice by one thread deadlocks.
    broadcastUdp(QJsonObject {
        { comm::key::order(), comm::order::deviceSearch() },
        { comm::key::content(),
          QJsonObject { { comm::key::method(), XEnum::toQString(XEnum::DeviceSearchMethod::RequestInfo) } } },
    });
}

void CommuniManager::broadcastUdp(QJsonObject message)
{
    // The per-address sockets belong to the hub's thread alone.
    if (QThread::currentThread() != thread()) {
        {
            std::lock_guard<std::mutex> lock(m_portsMutex);
            m_pendingBroadcasts.push_back(std::move(message));
        }
        // Posted after the push, so the call finds the message; if an earlier call has already
        // drained the queue, it finds nothing and does nothing.
        QMetaObject::invokeMethod(this, &CommuniManager::sendPendingBroadcasts, Qt::QueuedConnection);
        return;
    }
    UdpServer *udp;
    {
        std::lock_guard<std::mutex> lock(m_portsMutex);
        udp = m_udpPort;
    }
    if (!udp)
        return;
    const QByteArray text = QJsonDocument(message).toJson(QJsonDocument::Compact);
    if (text.isEmpty())
        return;

    QStringList addresses;
    NetworkAdapterInfo::instance().getAdapterIpList(addresses);
    udp->setLocalIpList(addresses);

    // Sockets of addresses that have gone are dropped first. erase returns the next entry, so just
    // the other branch advances.
    for (auto it = m_broadcastSockets.begin(); it != m_broadcastSockets.end();) {
        if (addresses.contains(it.key())) {
            ++it;
        } else {
            it.value()->deleteLater();
            it = m_broadcastSockets.erase(it);
        }
    }
    for (const QString &address : qAsConst(addresses)) {
        if (address.isEmpty())
            continue;
        QUdpSocket *socket = m_broadcastSockets.value(address);
        if (!socket) {
            socket = new QUdpSocket(this);
            // A failed bind stores nothing, so the next broadcast tries this address again.
            if (!socket->bind(QHostAddress(address), BroadcastSourcePort, QUdpSocket::ShareAddress)) {
                delete socket;
                continue;
            }
            m_broadcastSockets.insert(address, socket);
        }
        socket->writeDatagram(text, QHostAddress::Broadcast, BroadcastTargetPort);
        socket->flush();
    }
}

void CommuniManager::sendPendingBroadcasts()
{
    std::deque<QJsonObject> pending;
    {
        std::lock_guard<std::mutex> lock(m_portsMutex);
        // Swapped out under the lock and sent without it, in the order queued.
        pending.swap(m_pendingBroadcasts);
    }
    for (const QJsonObject &message : pending)
        broadcastUdp(message);
}

// Emulated sensor: TCP servers for the main and upgrade links that speak the framed protocol.
#include "support/emulator/sensoremulator.h"

#include "support/emulator/emulatornetwork.h"

#include <QJsonDocument>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace kavrin::emulator {

struct SensorEmulator::Connection
{
    int link = MainLink;
    QTcpSocket* socket = nullptr;
    FrameReader reader;
};

SensorEmulator::SensorEmulator(SensorIdentity identity, QHostAddress address, QObject* parent)
    : QObject(parent)
    , m_identity(std::move(identity))
    , m_address(std::move(address))
{
    m_heartbeatTimer = new QTimer(this);
    connect(m_heartbeatTimer, &QTimer::timeout, this,
            [this] { push(QJsonObject{{QStringLiteral("Order"), QStringLiteral("HeartBeat")}}); });
}

SensorEmulator::~SensorEmulator()
{
    stop();
}

bool SensorEmulator::start(quint16 mainPort, quint16 upgradePort)
{
    stop();
    if (!isAllowedListenAddress(m_address)) {
        m_error = QStringLiteral("refusing to listen on %1 outside a private network namespace")
                      .arg(m_address.toString());
        return false;
    }
    const quint16 ports[2] = {mainPort, upgradePort};
    for (int link = MainLink; link <= UpgradeLink; ++link) {
        if (link == UpgradeLink && upgradePort == 0)
            break;
        auto* server = new QTcpServer(this);
        if (!server->listen(m_address, ports[link])) {
            m_error = QStringLiteral("%1:%2: %3").arg(m_address.toString()).arg(ports[link]).arg(server->errorString());
            delete server;
            stop();
            return false;
        }
        connect(server, &QTcpServer::newConnection, this, [this, link] { acceptClients(link); });
        m_servers[link] = server;
    }
    return true;
}

void SensorEmulator::stop()
{
    // Sockets are children of their server; each Connection goes with its socket. Both are
    // released later, so stop() may be called from inside a message handler.
    const QList<Connection*> connections = m_connections;
    m_connections.clear();
    for (Connection* connection : connections) {
        connection->socket->disconnect(this);
        connection->socket->abort();
    }
    for (QTcpServer*& server : m_servers) {
        if (server) {
            server->close();
            server->deleteLater();
        }
        server = nullptr;
    }
}

void SensorEmulator::acceptClients(int link)
{
    QTcpServer* server = m_servers[link];
    while (server && server->hasPendingConnections()) {
        QTcpSocket* socket = server->nextPendingConnection();
        auto* connection = new Connection;
        connection->link = link;
        connection->socket = socket;
        connection->reader.setMessageHandler([this, connection](const char* data, qint64 len, quint32 jsonLen) {
            onMessage(connection, data, len, jsonLen);
        });
        m_connections.append(connection);
        connect(socket, &QObject::destroyed, [connection] { delete connection; });
        connect(socket, &QIODevice::readyRead, this, [this, connection] {
            const QByteArray bytes = connection->socket->readAll();
            connection->reader.feed(bytes.constData(), bytes.size());
        });
        connect(socket, &QAbstractSocket::disconnected, this, [this, connection] {
            if (!m_connections.removeOne(connection))
                return;
            const int link = connection->link;
            connection->socket->deleteLater();
            Q_EMIT signalClientDisconnected(link);
        });
        Q_EMIT signalClientConnected(link);
    }
}

void SensorEmulator::onMessage(Connection* connection, const char* data, qint64 len, quint32 jsonLen)
{
    ReceivedMessage message;
    message.link = connection->link;
    message.jsonLen = jsonLen;
    if (jsonLen == 0) {
        message.tail = QByteArray(data, int(len));
        m_received.append(message);
        Q_EMIT signalBinaryReceived(connection->link, message.tail);
        return;
    }
    if (!FrameReader::parseMessage(data, len, jsonLen, message.json))
        return;
    if (len > qint64(jsonLen))
        message.tail = QByteArray(data + jsonLen, int(len - jsonLen));
    m_received.append(message);

    const QString order = message.json.value(QStringLiteral("Order")).toString();
    QList<Reply> replies;
    if (m_responder)
        replies = m_responder(connection->link, message.json);
    if (replies.isEmpty() && m_replies.contains(order)) {
        const QList<Reply>& table = m_replies[order];
        int& next = m_replyIndex[order];
        replies.append(table.at(qMin(next, table.size() - 1)));
        ++next;
    }
    if (replies.isEmpty() && m_answerHeartbeats && order == QLatin1String("HeartBeat"))
        replies.append(Reply{QJsonObject{{QStringLiteral("Order"), QStringLiteral("HeartBeat")}}, QByteArray()});

    // The handler may run while the connection goes away; only the socket is kept.
    QPointer<QTcpSocket> socket = connection->socket;
    Q_EMIT signalMessageReceived(message.link, message.json);
    if (!socket)
        return;
    for (const Reply& reply : replies)
        writeMessage(socket, reply.json, reply.tail);
    if (!replies.isEmpty() && m_disconnectAfterReply) {
        socket->flush();
        socket->disconnectFromHost();
    }
}

QByteArray SensorEmulator::frame(const QJsonObject& json, const QByteArray& tail)
{
    return FrameWriter::encodeJson(json, tail);
}

void SensorEmulator::corruptChecksums(QByteArray& framed)
{
    int offset = 0;
    while (offset + frame::Overhead <= framed.size()) {
        frame::PacketHeader header;
        if (!frame::readHeader(framed.constData() + offset, header))
            break;
        const int check = offset + frame::HeaderSize + header.len;
        if (check + 1 >= framed.size())
            break;
        framed[check] = char(quint8(framed[check]) ^ 0x5A);
        offset = check + frame::CheckSize;
    }
}

void SensorEmulator::writeMessage(QTcpSocket* socket, const QJsonObject& json, const QByteArray& tail)
{
    QByteArray bytes = frame(json, tail);
    if (m_corruptChecksum)
        corruptChecksums(bytes);
    if (!m_garbagePrefix.isEmpty())
        socket->write(m_garbagePrefix);
    socket->write(bytes);
}

QList<QTcpSocket*> SensorEmulator::sockets(int link) const
{
    QList<QTcpSocket*> result;
    for (Connection* connection : m_connections) {
        if (link < 0 || connection->link == link)
            result.append(connection->socket);
    }
    return result;
}

void SensorEmulator::setReply(const QString& order, const QJsonObject& json, const QByteArray& tail)
{
    setReplies(order, {Reply{json, tail}});
}

void SensorEmulator::setReplies(const QString& order, const QList<Reply>& replies)
{
    if (replies.isEmpty()) {
        m_replies.remove(order);
    } else {
        m_replies.insert(order, replies);
    }
    m_replyIndex.remove(order);
}

void SensorEmulator::clearReplies()
{
    m_replies.clear();
    m_replyIndex.clear();
}

void SensorEmulator::setHeartbeatInterval(int ms)
{
    m_heartbeatTimer->stop();
    if (ms > 0)
        m_heartbeatTimer->start(ms);
}

void SensorEmulator::push(const QJsonObject& json, const QByteArray& tail, int link)
{
    for (QTcpSocket* socket : sockets(link))
        writeMessage(socket, json, tail);
}

void SensorEmulator::sendRaw(const QByteArray& bytes, int link)
{
    for (QTcpSocket* socket : sockets(link))
        socket->write(bytes);
}

void SensorEmulator::sendSplit(const QByteArray& bytes, int chunkSize, int delayMs, int link)
{
    if (chunkSize <= 0)
        chunkSize = 1;
    for (QTcpSocket* socket : sockets(link)) {
        QPointer<QTcpSocket> guarded = socket;
        for (int offset = 0, piece = 0; offset < bytes.size(); offset += chunkSize, ++piece) {
            const QByteArray chunk = bytes.mid(offset, chunkSize);
            QTimer::singleShot(delayMs * piece, this, [guarded, chunk] {
                if (guarded) {
                    guarded->write(chunk);
                    guarded->flush();
                }
            });
        }
    }
}

void SensorEmulator::disconnectClients(int link)
{
    for (QTcpSocket* socket : sockets(link))
        socket->abort();
}

int SensorEmulator::clientCount(int link) const
{
    return sockets(link).size();
}

QList<QJsonObject> SensorEmulator::receivedWithOrder(const QString& order) const
{
    QList<QJsonObject> result;
    for (const ReceivedMessage& message : m_received) {
        if (message.jsonLen != 0 && message.json.value(QStringLiteral("Order")).toString() == order)
            result.append(message.json);
    }
    return result;
}

} // namespace kavrin::emulator

// Emulated sensor: TCP servers for the main and upgrade links that speak the framed protocol.
#include "support/emulator/sensoremulator.h"

#include "support/emulator/emulatornetwork.h"
#include "support/emulator/sensorframes.h"

#include <QJsonDocument>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kavrin::emulator {

namespace {

// While a sensor does not read, at most this much of a client's data waits in the socket object.
constexpr qint64 StalledReadBuffer = 1;

} // namespace

// Per-client state that acceptClients() creates on the heap. The socket's destroyed signal deletes
// it, so its lifetime follows the socket's and not its place in m_connections. Each client has its
// own decoder because a message may arrive spread over several reads.
struct SensorEmulator::Connection
{
    int link = MainLink;
    QTcpSocket *socket = nullptr;
    std::unique_ptr<wire::Decoder> decoder;
};

SensorEmulator::SensorEmulator(SensorIdentity identity, QHostAddress address, QObject *parent)
    : QObject(parent)
    , m_identity(std::move(identity))
    , m_address(std::move(address))
{
    m_heartbeatTimer = new QTimer(this);
    // Link -1 reaches clients of both links. The beat goes through push() and writeMessage(), so a
    // garbage prefix or corrupted checksums apply to heartbeats too. Before start() there are no
    // sockets, and the timer then fires without effect.
    connect(m_heartbeatTimer, &QTimer::timeout, this, [this] {
        push(QJsonObject { { QStringLiteral("Order"), QStringLiteral("HeartBeat") } }, QByteArray(), -1);
    });
    m_heartbeatTimer->start(DefaultHeartbeatMs);
}

SensorEmulator::~SensorEmulator()
{
    // Runs while the members still exist: the sockets' handlers use m_connections and must be
    // detached before this object is taken apart.
    stop();
}

// Starts all or nothing: when the second link cannot listen, the first is closed again. A call
// while already running drops the current clients first. Received messages, scripted replies and
// faults survive, but the accepted counts restart at 0.
bool SensorEmulator::start(quint16 mainPort, quint16 upgradePort)
{
    stop();
    if (!isAllowedListenAddress(m_address)) {
        m_error
            = QStringLiteral("refusing to listen on %1 outside a private network namespace").arg(m_address.toString());
        return false;
    }
    // Kept before listening, because restart() and setListening() reopen the links on these ports.
    m_ports[MainLink] = mainPort;
    m_ports[UpgradeLink] = upgradePort;
    m_accepted[MainLink] = m_accepted[UpgradeLink] = 0;
    for (int link = MainLink; link <= UpgradeLink; ++link) {
        if (link == UpgradeLink && upgradePort == 0)
            break;
        auto *server = new QTcpServer(this);
        if (!server->listen(m_address, m_ports[link])) {
            m_error
                = QStringLiteral("%1:%2: %3").arg(m_address.toString()).arg(m_ports[link]).arg(server->errorString());
            // Not yet in m_servers, so stop() would not reach this server; it is deleted here, and
            // stop() then closes a link opened earlier in the loop.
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
    for (int fd : qAsConst(m_blockerFds))
        ::close(fd);
    m_blockerFds.clear();
    m_blockerEnds.clear();
    const QList<Connection *> connections = m_connections;
    // The list is emptied before the sockets are aborted, so code that runs during the teardown
    // already sees no clients.
    m_connections.clear();
    for (Connection *connection : connections) {
        // Cuts only the connections whose receiver is this object, so abort() reports no client
        // disconnect. The destroyed handler has no such receiver and stays, and it later frees the
        // Connection.
        connection->socket->disconnect(this);
        connection->socket->abort();
    }
    for (QTcpServer *&server : m_servers) {
        if (server) {
            // close() gives up the port at once, which lets start() listen on it again in the same
            // call although the old server object is deleted later.
            server->close();
            server->deleteLater();
        }
        server = nullptr;
    }
}

// Takes the clients waiting on a link. It loops because several may be waiting for one signal, and
// delayAccepts() also calls it directly.
void SensorEmulator::acceptClients(int link)
{
    QTcpServer *server = m_servers[link];
    while (server && server->hasPendingConnections()) {
        QTcpSocket *socket = server->nextPendingConnection();
        const QString end = QStringLiteral("%1:%2").arg(socket->peerAddress().toString()).arg(socket->peerPort());
        // A connect made by fillAcceptQueue() is recognised by its peer end, which is the local
        // end noted there. It is dropped before the accepted count and the signals, so tests do
        // not see it as a client. removeOne() forgets the end, so a later client that gets the
        // same port is taken normally.
        if (link == MainLink && m_blockerEnds.removeOne(end)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        ++m_accepted[link];
        auto *connection = new Connection;
        connection->link = link;
        connection->socket = socket;
        // The callback may hold the raw pointer because the Connection owns the decoder, which
        // therefore cannot outlive it.
        connection->decoder = std::make_unique<wire::Decoder>(
            [this, connection](const QByteArray &data, quint32 jsonLen) { onMessage(connection, data, jsonLen); });
        if (!m_reading)
            socket->setReadBufferSize(StalledReadBuffer);
        m_connections.append(connection);
        connect(socket, &QObject::destroyed, [connection] { delete connection; });
        connect(socket, &QIODevice::readyRead, this, [this, connection] { readClient(connection); });
        connect(socket, &QAbstractSocket::disconnected, this, [this, connection] {
            // Leaves the list before the signal goes out, so a handler that asks for clientCount()
            // gets the number without this client.
            if (!m_connections.removeOne(connection))
                return;
            const int link = connection->link;
            connection->socket->deleteLater();
            Q_EMIT signalClientDisconnected(link);
        });
        Q_EMIT signalClientConnected(link);
    }
}

void SensorEmulator::readClient(Connection *connection)
{
    // Leaves the bytes in the socket while reading is off; setReading(true) calls this again to
    // fetch them.
    if (!m_reading)
        return;
    const QByteArray bytes = connection->socket->readAll();
    // Recorded before the decoder runs, so the raw bytes are there even when they never form a
    // valid message.
    m_raw[connection->link].append(bytes);
    Q_EMIT signalRawBytes(connection->link);
    connection->decoder->feed(bytes);
}

// Called by the decoder for each assembled message. It records the message, works out the answer,
// applies a due fault, tells the test, and then sends or holds the answer. Messages whose JSON
// part is longer than the data, or is not an object, are dropped without being recorded.
void SensorEmulator::onMessage(Connection *connection, const QByteArray &data, quint32 jsonLen)
{
    ReceivedMessage message;
    message.link = connection->link;
    message.jsonLen = jsonLen;
    // A JSON length of 0 marks a purely binary message: there is no Order to look up, so it is
    // recorded and signalled but gets no answer.
    if (jsonLen == 0) {
        message.tail = data;
        m_received.append(message);
        Q_EMIT signalBinaryReceived(connection->link, message.tail);
        return;
    }
    if (int(jsonLen) > data.size())
        return;
    const QJsonDocument document = QJsonDocument::fromJson(data.left(int(jsonLen)));
    if (!document.isObject())
        return;
    message.json = document.object();
    message.tail = data.mid(int(jsonLen));
    m_received.append(message);

    // A sensor answers requests; the client's heartbeats it only takes as a sign of life.
    const QString order = message.json.value(QStringLiteral("Order")).toString();
    // The answer is settled before the signal below, so a handler that changes the script there
    // affects the next request, not this one.
    QList<Reply> replies = answersTo(connection->link, order, message.json);
    // One fault is used up per request, even when the request has no scripted answer. The table
    // has advanced by then as well, so a Silent fault also consumes a scripted reply.
    QList<ReplyFault> &faults = m_faults[order];
    if (!faults.isEmpty())
        replies = spoiled(replies, order, faults.takeFirst());

    // The handler may run while the connection goes away; only the socket is kept.
    QPointer<QTcpSocket> socket = connection->socket;
    Q_EMIT signalMessageReceived(message.link, message.json);
    if (!socket)
        return;
    if (!replies.isEmpty() && m_holding.contains(order)) {
        m_held.append(HeldReply { socket, replies });
        return;
    }
    for (const Reply &reply : replies)
        writeReply(socket, reply);
    if (!replies.isEmpty() && m_disconnectAfterReply) {
        socket->flush();
        socket->disconnectFromHost();
    }
}

QList<Reply> SensorEmulator::answersTo(int link, const QString &order, const QJsonObject &request)
{
    QList<Reply> replies;
    if (m_orderResponders.contains(order))
        replies = m_orderResponders.value(order)(link, request);
    if (replies.isEmpty() && m_responder)
        replies = m_responder(link, request);
    if (replies.isEmpty() && m_replies.contains(order)) {
        const QList<Reply> &table = m_replies[order];
        int &next = m_replyIndex[order];
        // The index runs past the end and is clamped: with two replies, requests one to four see
        // indices 0, 1, 2, 3 and get replies 0, 1, 1, 1.
        replies.append(table.at(qMin(next, table.size() - 1)));
        ++next;
    }
    return replies;
}

// Turns the usual answers into the faulty one. Apart from None and Silent, the result is a single
// reply built from the first answer; with no answer to spoil, a bare object holding just the Order
// is used.
QList<Reply> SensorEmulator::spoiled(const QList<Reply> &replies, const QString &order, ReplyFault fault)
{
    if (fault == ReplyFault::None)
        return replies;
    if (fault == ReplyFault::Silent)
        return {};
    Reply reply = replies.isEmpty() ? Reply { QJsonObject { { QStringLiteral("Order"), order } }, QByteArray() }
                                    : replies.first();
    if (fault == ReplyFault::HugeProjectName || fault == ReplyFault::LongProjectName) {
        QJsonObject configuration = reply.json.value(QStringLiteral("ConcreteReply")).toObject();
        QJsonObject project = configuration.value(QStringLiteral("CurrentProjectConfig")).toObject();
        // 25000000 one-byte characters stay below the 31457280 bytes (30 MiB) of the frame limit,
        // so the oversized name itself reaches the client instead of the frame being too long.
        const int length = fault == ReplyFault::HugeProjectName ? 25000000 : 32767;
        project.insert(QStringLiteral("Name"), QString(length, QLatin1Char('N')));
        configuration.insert(QStringLiteral("CurrentProjectConfig"), project);
        reply.json.insert(QStringLiteral("ConcreteReply"), configuration);
        // A non-empty text would be sent in place of the changed json.
        reply.text.clear();
        return { reply };
    }
    // The other faults edit the JSON as text, since a QJsonObject holds numbers as doubles and
    // could not carry 1e999.
    QByteArray text = reply.text.isEmpty() ? QJsonDocument(reply.json).toJson(QJsonDocument::Compact) : reply.text;
    // The spoiled key goes first, so the rest of the answer stays as it was.
    QByteArray inserted;
    if (fault == ReplyFault::UnparsableNumber) {
        inserted = QByteArrayLiteral("\"MaxGain\":1e999");
    } else {
        constexpr int FrameLimit = 30 << 20;
        inserted = QByteArrayLiteral("\"Padding\":\"") + QByteArray(FrameLimit + 4096, 'p') + '"';
    }
    // Position 1 is just after the opening brace: {"Order":"Get"} becomes
    // {"MaxGain":1e999,"Order":"Get"}. An empty object "{}" has size 2 and gets no comma, which
    // would otherwise trail.
    text.insert(1, inserted + (text.size() > 2 ? QByteArrayLiteral(",") : QByteArray()));
    reply.text = text;
    return { reply };
}

void SensorEmulator::setHoldingReplies(const QString &order, bool hold)
{
    // Removing first keeps the order listed at most once. Switching off does not send what is
    // already held; that waits for releaseHeldReplies().
    m_holding.removeAll(order);
    if (hold)
        m_holding.append(order);
}

void SensorEmulator::releaseHeldReplies()
{
    const QList<HeldReply> held = m_held;
    // Cleared before writing, so no entry can be sent twice. The checksum setting that counts is
    // the one in force now, not the one when the request came.
    m_held.clear();
    for (const HeldReply &entry : held) {
        for (const Reply &reply : entry.replies) {
            if (entry.socket)
                writeReply(entry.socket, reply);
        }
    }
}

void SensorEmulator::writeReply(QTcpSocket *socket, const Reply &reply)
{
    if (reply.text.isEmpty()) {
        writeMessage(socket, reply.json, reply.tail);
        return;
    }
    QByteArray bytes = wire::encode(reply.text + reply.tail, quint32(reply.text.size()));
    if (m_corruptChecksum)
        corruptChecksums(bytes);
    socket->write(bytes);
}

QByteArray SensorEmulator::frame(const QJsonObject &json, const QByteArray &tail)
{
    const QByteArray text = QJsonDocument(json).toJson(QJsonDocument::Compact);
    return wire::encode(text + tail, quint32(text.size()));
}

// Walks the packets by their own lengths, since a long message may span several. The payload
// length is the little-endian pair at header bytes 7 and 8: 02 01 means 258. XOR with a non-zero
// value changes the check byte whatever it was, and a second call restores it.
void SensorEmulator::corruptChecksums(QByteArray &framed)
{
    int offset = 0;
    while (offset + wire::HeaderBytes + wire::TrailerBytes <= framed.size()) {
        const int len = quint8(framed[offset + 7]) | (quint8(framed[offset + 8]) << 8);
        const int check = offset + wire::HeaderBytes + len;
        if (check + 1 >= framed.size())
            break;
        framed[check] = char(quint8(framed[check]) ^ 0x5A);
        offset = check + wire::TrailerBytes;
    }
}

void SensorEmulator::writeMessage(QTcpSocket *socket, const QJsonObject &json, const QByteArray &tail)
{
    QByteArray bytes = frame(json, tail);
    if (m_corruptChecksum)
        corruptChecksums(bytes);
    if (!m_garbagePrefix.isEmpty())
        socket->write(m_garbagePrefix);
    socket->write(bytes);
}

// Returns a fresh list, so callers may abort sockets while looping over it although that shrinks
// m_connections. A negative link selects both links.
QList<QTcpSocket *> SensorEmulator::sockets(int link) const
{
    QList<QTcpSocket *> result;
    for (Connection *connection : m_connections) {
        if (link < 0 || connection->link == link)
            result.append(connection->socket);
    }
    return result;
}

void SensorEmulator::setReply(const QString &order, const QJsonObject &json, const QByteArray &tail)
{
    setReplies(order, { Reply { json, tail } });
}

void SensorEmulator::setReplies(const QString &order, const QList<Reply> &replies)
{
    if (replies.isEmpty()) {
        m_replies.remove(order);
    } else {
        m_replies.insert(order, replies);
    }
    // A new script starts from its first reply, however far the old one had got.
    m_replyIndex.remove(order);
}

void SensorEmulator::clearReplies()
{
    m_replies.clear();
    m_replyIndex.clear();
}

void SensorEmulator::setOrderResponder(const QString &order, Responder responder)
{
    if (responder)
        m_orderResponders.insert(order, std::move(responder));
    else
        m_orderResponders.remove(order);
}

void SensorEmulator::setHeartbeatInterval(int ms)
{
    m_heartbeatTimer->stop();
    if (ms > 0)
        m_heartbeatTimer->start(ms);
}

void SensorEmulator::push(const QJsonObject &json, const QByteArray &tail, int link)
{
    for (QTcpSocket *socket : sockets(link))
        writeMessage(socket, json, tail);
}

void SensorEmulator::sendRaw(const QByteArray &bytes, int link)
{
    for (QTcpSocket *socket : sockets(link))
        socket->write(bytes);
}

void SensorEmulator::sendSplit(const QByteArray &bytes, int chunkSize, int delayMs, int link)
{
    // A size of 0 or less would never move the offset forward.
    if (chunkSize <= 0)
        chunkSize = 1;
    for (QTcpSocket *socket : sockets(link)) {
        QPointer<QTcpSocket> guarded = socket;
        for (int offset = 0, piece = 0; offset < bytes.size(); offset += chunkSize, ++piece) {
            const QByteArray chunk = bytes.mid(offset, chunkSize);
            // Each piece has its own timer: 5000 bytes in chunks of 2000 with 20 ms go out at 0,
            // 20 and 40 ms. The guard covers a client that leaves in between, and flush() hands
            // each piece over before the next is written.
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
    for (QTcpSocket *socket : sockets(link))
        socket->abort();
}

void SensorEmulator::closeMidFrame(const QJsonObject &json, int bytes, int link)
{
    const QByteArray framed = frame(json);
    const QByteArray part = framed.left(bytes < 0 ? framed.size() / 2 : bytes);
    for (QTcpSocket *socket : sockets(link)) {
        socket->write(part);
        socket->disconnectFromHost(); // after the bytes written so far are out
    }
}

void SensorEmulator::setReading(bool reading)
{
    m_reading = reading;
    const QList<Connection *> connections = m_connections;
    // With the buffer limited to one byte, Qt stops draining the system's socket, so the client
    // eventually finds its sends blocked. A size of 0 means no limit.
    for (Connection *connection : connections)
        connection->socket->setReadBufferSize(reading ? 0 : StalledReadBuffer);
    if (!reading)
        return;
    // What arrived meanwhile; a handler may drop connections on the way.
    for (Connection *connection : connections) {
        // The pointer is compared before it is used, because reading one client may have removed
        // another from the list.
        if (m_connections.contains(connection))
            readClient(connection);
    }
}

void SensorEmulator::sendFalseSync(quint16 len, int link)
{
    // Sync word, version, two reserved bytes and the claimed length.
    QByteArray bytes = QByteArray::fromHex("aa55abcd000000");
    bytes.append(char(len & 0xFF));
    bytes.append(char(len >> 8));
    sendRaw(bytes, link);
}

bool SensorEmulator::restart()
{
    return start(m_ports[MainLink], m_ports[UpgradeLink]);
}

bool SensorEmulator::setListening(bool listening)
{
    bool ok = true;
    for (int link = MainLink; link <= UpgradeLink; ++link) {
        QTcpServer *server = m_servers[link];
        if (!server)
            continue;
        if (!listening)
            server->close();
        else if (!server->isListening())
            ok = server->listen(m_address, m_ports[link]) && ok;
    }
    return ok;
}

void SensorEmulator::delayAccepts(int ms)
{
    if (!m_servers[MainLink] || ms <= 0)
        return;
    acceptClients(MainLink); // links already waiting are taken first
    if (m_blockerFds.isEmpty())
        fillAcceptQueue();
    QTimer::singleShot(ms, this, [this] { releaseAcceptQueue(); });
}

// Connects of our own that the server does not take, until the system answers one no more: then the queue
// is full, and the system drops a client's connect until there is room again.
void SensorEmulator::fillAcceptQueue()
{
    QTcpServer *server = m_servers[MainLink];
    // Without this, the server would take the connects from the queue and it would never fill.
    server->pauseAccepting();
    sockaddr_in target {};
    target.sin_family = AF_INET;
    target.sin_port = htons(server->serverPort());
    target.sin_addr.s_addr = htonl(m_address.toIPv4Address());
    constexpr int MostBlockers = 4096;
    constexpr int AnswerWaitMs = 200;
    for (int i = 0; i < MostBlockers; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return;
        const int started = ::connect(fd, reinterpret_cast<const sockaddr *>(&target), sizeof target);
        pollfd wait { fd, POLLOUT, 0 };
        // A non-blocking connect is either done at once or in progress; poll() then reports the
        // socket when the handshake ends, and a timeout means no answer came.
        if (started != 0 && (errno != EINPROGRESS || ::poll(&wait, 1, AnswerWaitMs) != 1)) {
            ::close(fd); // unanswered: the queue is full
            return;
        }
        sockaddr_in local {};
        socklen_t size = sizeof local;
        ::getsockname(fd, reinterpret_cast<sockaddr *>(&local), &size);
        m_blockerFds.append(fd);
        // Must be written exactly as acceptClients() writes a peer's end, hence the conversion
        // from network to host byte order.
        m_blockerEnds.append(QStringLiteral("%1:%2")
                                 .arg(QHostAddress(ntohl(local.sin_addr.s_addr)).toString())
                                 .arg(ntohs(local.sin_port)));
    }
}

void SensorEmulator::releaseAcceptQueue()
{
    for (int fd : qAsConst(m_blockerFds))
        ::close(fd);
    // m_blockerEnds stays filled here: acceptClients() still needs it to tell the closed blockers
    // from real clients.
    m_blockerFds.clear();
    // The server takes the blockers on its next turn and drops them; then the clients' connects get through.
    if (QTcpServer *server = m_servers[MainLink])
        server->resumeAccepting();
}

int SensorEmulator::clientCount(int link) const
{
    return sockets(link).size();
}

qint64 SensorEmulator::unsentBytes(int link) const
{
    qint64 most = 0;
    for (QTcpSocket *socket : sockets(link))
        most = std::max(most, socket->bytesToWrite());
    return most;
}

QList<wire::PacketHeader> SensorEmulator::packetsReceived(int link) const
{
    return wire::packetHeaders(m_raw[link]);
}

QList<QJsonObject> SensorEmulator::receivedWithOrder(const QString &order) const
{
    QList<QJsonObject> result;
    for (const ReceivedMessage &message : m_received) {
        // Binary messages are left out by their JSON length; otherwise an empty order would match
        // them, as they have no Order.
        if (message.jsonLen != 0 && message.json.value(QStringLiteral("Order")).toString() == order)
            result.append(message.json);
    }
    return result;
}

} // namespace kavrin::emulator

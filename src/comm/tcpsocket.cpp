// Socket of one TCP link to a sensor: connects, frames and writes messages, reads and reassembles replies.
#include "comm/tcpsocket.h"

#include "comm/commnames.h"
#include "comm/commport.h"
#include "comm/droppedmessage.h"
#include "comm/picturebacklog.h"
#include "comm/portstatus.h"
#include "core/logger.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QThread>
#include <QTimer>

namespace {

// Carries the traffic of one link in both directions, in the socket's thread. An outgoing task is
// reduced to its payload, packed by the writer and written out in full; incoming bytes go straight
// into the reader, whose handlers return whole messages for parsing, picture admission and
// wrapping in an envelope. Messages, connect results, failures and synthetic heartbeats all leave
// through signalSendReceiveData. The settings below are shared by the process and copied into
// constant members at construction, so a change reaches sockets built later and not those already
// running.
std::atomic<int> g_socketCounter { 0 };
std::atomic<int> g_connectTimeoutMs { TcpSocket::DefaultConnectTimeoutMs };
std::atomic<int> g_heartbeatIntervalMs { TcpSocket::DefaultLivenessThreshold };
std::atomic<int> g_heartbeatPacketCount { TcpSocket::DefaultLivenessThreshold };
std::atomic<int> g_quietReleaseMs { 100 };

} // namespace

void TcpSocket::setConnectTimeoutMs(int ms)
{
    g_connectTimeoutMs.store(ms);
}

int TcpSocket::connectTimeoutMs()
{
    return g_connectTimeoutMs.load();
}

void TcpSocket::setHeartbeatIntervalMs(int ms)
{
    g_heartbeatIntervalMs.store(ms);
}

void TcpSocket::setHeartbeatPacketCount(int packets)
{
    g_heartbeatPacketCount.store(packets);
}

void TcpSocket::setQuietReleaseMs(int ms)
{
    g_quietReleaseMs.store(ms);
}

TcpSocket::TcpSocket(int kind, QObject *parent)
    : QTcpSocket(parent)
    , m_kind(kind)
    , m_connectTimeoutMs(g_connectTimeoutMs.load())
    , m_heartbeatIntervalMs(g_heartbeatIntervalMs.load())
    , m_heartbeatPacketCount(g_heartbeatPacketCount.load())
    , m_quietReleaseMs(g_quietReleaseMs.load())
{
    // The atomic increment keeps names distinct even when sockets are built in several threads.
    // The first is Drvsocket0, and the name doubles as the port code that slotSendData compares.
    setObjectName(QStringLiteral("Drvsocket%1").arg(g_socketCounter.fetch_add(1)));
    // Built once and emitted again and again; it has the envelope shape of a received message,
    // with the supplement key added.
    m_syntheticHeartbeat = QJsonObject {
        { comm::key::order(), comm::order::transmit() },
        { comm::key::content(), QJsonObject { { comm::key::order(), comm::order::heartBeat() } } },
        { comm::key::heartbeatSupplement(), 1 },
    };
    // Both clocks must run before the first read, since elapsed() on a clock never started gives
    // no usable value.
    m_sinceHeartbeat.start();
    m_sinceData.start();
    m_quietTimer = new QTimer(this);
    m_quietTimer->setSingleShot(true);
    connect(m_quietTimer, &QTimer::timeout, this, &TcpSocket::giveBackWhenQuiet);
    m_reader.setMessageHandler([this](const char *data, qint64 len, quint32 jsonLen) {
        // A single packet's tail is small: it is copied out of the receive buffer.
        const qint64 tailLen = len - qint64(jsonLen);
        // With len 1000 and jsonLen 800 the tail is the last 200 bytes; with both equal it is
        // empty.
        deliverMessage(data, jsonLen, tailLen > 0 ? QByteArray(data + jsonLen, int(tailLen)) : QByteArray(), len);
    });
    m_reader.setTailedMessageHandler([this](const char *json, quint32 jsonLen, const QByteArray &tail) {
        deliverMessage(json, jsonLen, tail, qint64(jsonLen) + tail.size());
    });
    m_reader.setMultiPacketHandler([this] { countMultiPacket(); });
    m_reader.setOversizeHandler([this](qint64 assembled, qint64 announced) {
        emitDropped(comm::status::messageTooLarge,
                    QStringLiteral("message over %1 bytes dropped: %2 bytes assembled, about %3 announced")
                        .arg(frame::BufferCapacity)
                        .arg(assembled)
                        .arg(announced),
                    QString::number(announced));
    });
    // A direct connection updates the snapshot and resets the reader within the state change
    // itself, before any bytes of the new connection are read.
    connect(this, &QAbstractSocket::stateChanged, this, &TcpSocket::noteState, Qt::DirectConnection);
    connect(this, &QAbstractSocket::errorOccurred, this, &TcpSocket::socketErr);
    connect(this, &QIODevice::readyRead, this, &TcpSocket::readandDealData);
}

TcpSocket::~TcpSocket()
{
    QLOG_DEBUG() << "TcpSocket::~TcpSocket()" << objectName();
    // The base destructor closes a connected socket and emits stateChanged from there: our own
    // slots must not run on a socket whose members are already gone.
    disconnect(this, nullptr, this, nullptr);
}

void TcpSocket::noteState(QAbstractSocket::SocketState state)
{
    // state() belongs to the socket thread; this atomic copy is what stateSnapshot() gives other
    // threads.
    m_state.store(int(state));
    // Bytes of a dead connection must not swallow the first message of the next one.
    if (state == QAbstractSocket::ConnectedState || state == QAbstractSocket::UnconnectedState)
        resetReceiving();
}

void TcpSocket::resetReceiving()
{
    m_reader.reset();
    // Packets counted on the old connection must not bring the next one's heartbeat forward.
    m_multiPacketCount = 0;
}

void TcpSocket::slotConnectToHost(QJsonObject param)
{
    const QJsonObject info = param.value(comm::key::communiInfo()).toObject();
    const QString ip = info.value(comm::key::ipAddr()).toString();
    const int portId = info.value(comm::key::portId()).toInt();
    if (ip.isEmpty()) {
        Q_EMIT signalSendReceiveData(CommPort::makePushMessage(comm::status::socketConnectWithoutAddress,
                                                               QStringLiteral("param err! ip is empty!")));
        return;
    }
    // Only the low 16 bits count, and a result of 0 means the default: a missing PortId and 65536
    // both give 10001, while 65537 gives 1.
    const quint16 port = quint16(portId & 0xFFFF) == 0 ? DefaultPort : quint16(portId & 0xFFFF);
    // A connect asked again of a link that is up (a reconnect step racing the first heartbeat) must not
    // throw away what is in flight on it.
    if (state() == QAbstractSocket::ConnectedState && peerAddress() == QHostAddress(ip) && peerPort() == port) {
        QLOG_DEBUG() << objectName() << "already connected to" << ip << port;
        CommPort::makeResponseMessage(comm::status::ok, QStringLiteral("connect cuccess!"), param);
        Q_EMIT signalSendReceiveData(param);
        return;
    }
    // Drops the old link at once, unsent bytes included, and leaves the socket unconnected, as
    // bind and connectToHost need it. The state change also empties the reader through noteState.
    abort();
    if (!m_bindAddress.isNull())
        bind(m_bindAddress, 0);
    connectToHost(ip, port);
    // Blocks the socket thread for up to the connect time-out, 3000 ms by default; queued sends
    // and disconnects wait behind it.
    if (waitForConnected(m_connectTimeoutMs)) {
        CommPort::makeResponseMessage(comm::status::ok, QStringLiteral("connect cuccess!"), param);
    } else {
        CommPort::makeResponseMessage(comm::status::connectFailed,
                                      QStringLiteral("errCode=%1,errorString=%2").arg(int(error())).arg(errorString()),
                                      param);
    }
    QLOG_DEBUG() << objectName() << QJsonDocument(param).toJson(QJsonDocument::Compact);
    // The request goes back as its own response whether the connect succeeded or failed, so the
    // requester gets an answer either way.
    Q_EMIT signalSendReceiveData(param);
}

void TcpSocket::slotDisConnectFromHost()
{
    QLOG_DEBUG() << objectName() << " peerAddress=" << peerAddress().toString();
    // Unlike a graceful disconnect, this does not wait for unsent bytes; they are discarded.
    abort();
}

bool TcpSocket::writeAll(const char *data, int len)
{
    int done = 0;
    while (done < len) {
        // The socket may accept less than it is offered: of 1000 bytes it may take 600, and the
        // next round offers the other 400 from offset 600. A negative result ends the loop as a
        // failure, possibly with part of the packet already handed over.
        const qint64 written = write(data + done, len - done);
        if (written < 0)
            return false;
        done += int(written);
    }
    return true;
}

void TcpSocket::slotSendData(QJsonObject param)
{
    const QString order = param.value(comm::key::order()).toString();
    if (m_kind == UpgradeLinkKind && order == comm::order::upgrade()
        && param.value(comm::key::upgradeProcess()).toString() == comm::value::upgradeFileSend()) {
        // The flag is more than a marker: deliverMessage clears it when an upgrade reply arrives,
        // and that stops the loop in sendFile.
        m_fileSending = true;
        sendFile(param);
        m_fileSending = false;
        return;
    }
    // A Transmit without CommuniInfo passes unchecked; one that has it must name this socket, or
    // it is logged and dropped without a status message.
    if (order == comm::order::transmit() && param.contains(comm::key::communiInfo())) {
        const QString portCode
            = param.value(comm::key::communiInfo()).toObject().value(comm::key::portCode()).toString();
        if (portCode != objectName()) {
            QLOG_INFO() << "this->objectName()=" << objectName() << "objectname=" << portCode;
            return;
        }
    }
    // What goes on the wire depends on the order: a Push sends its ResultInfo, a Transmit its
    // Content, and other orders the whole task, CommuniInfo included.
    QJsonObject object;
    if (order == comm::order::push())
        object = param.value(comm::key::resultInfo()).toObject();
    else if (order == comm::order::transmit())
        object = param.value(comm::key::content()).toObject();
    else
        object = param;
    const QByteArray data = QJsonDocument(object).toJson(QJsonDocument::Compact);
    if (data.isEmpty()) {
        Q_EMIT signalSendReceiveData(CommPort::makePushMessage(
            comm::status::emptyMessage,
            QStringLiteral("TcpSocket::slotSendData() data is null! datalen=%1").arg(data.size())));
        return;
    }
    if (state() != QAbstractSocket::ConnectedState) {
        Q_EMIT signalSendReceiveData(CommPort::makePushMessage(
            comm::status::writeWhileNotConnected,
            QStringLiteral("TcpSocket::slotSendData() err! socket is not in ConnectedState! objectname=%1")
                .arg(objectName())));
        return;
    }
    // A peer that stopped reading: refuse rather than let the unsent bytes grow without bound.
    const bool stalled = bytesToWrite() > UnsentLimit;
    // A stalled link skips the writer altogether, so no part of the refused message enters the
    // socket's buffer. The caller sees the same status as for a failed write.
    const bool ok = !stalled
        && m_writer.writeMessage(data.constData(), data.size(), quint32(data.size()),
                                 [this](const char *packet, int len) { return writeAll(packet, len); });
    if (!ok) {
        Q_EMIT signalSendReceiveData(CommPort::makePushMessage(
            comm::status::writeFailed,
            QStringLiteral("TcpSocket::slotSendData() send err! ORDER=%1 socket peerAddress=%2 objectname=%3")
                .arg(order, peerAddress().toString(), objectName())));
        return;
    }
    // Pushes and heartbeats succeed silently. For other orders, ok means the socket took the
    // bytes, not that the sensor has received them.
    if (order != comm::order::push() && order != comm::order::heartBeat()) {
        Q_EMIT signalSendReceiveData(CommPort::makePushMessage(
            comm::status::ok, QStringLiteral("TcpSocket::slotSendData() send OK!! objectname=%1").arg(objectName())));
    }
}

void TcpSocket::sendFile(const QJsonObject &message)
{
    const QString path = message.value(comm::key::upgradeFilePath()).toString();
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!QFileInfo::exists(path) || !file.open(QIODevice::ReadOnly)) {
        QLOG_INFO() << "file not exist!! file:" << path;
        return;
    }
    // Taken once: the split plan, the packet count put in every packet and the end of the loop all
    // rest on this size.
    const qint64 size = file.size();
    if (state() != QAbstractSocket::ConnectedState) {
        Q_EMIT signalSendReceiveData(CommPort::makePushMessage(
            comm::status::fileWhileNotConnected,
            QStringLiteral("TcpSocket::slotSendData() err! socket is not in ConnectedState! objectname=%1")
                .arg(objectName())));
        return;
    }
    const frame::SplitPlan plan = frame::planSplit(size);
    QLOG_INFO() << QStringLiteral("start send file(%1), len=%2, pktNum=%3").arg(path).arg(size).arg(plan.packetCount);
    // The plan's packet size must not exceed this buffer, as it is the amount read into it.
    char piece[frame::MaxPayload];
    qint64 sent = 0;
    quint32 packets = 0;
    // An empty file sends no packet. The flag can turn false during a pause, when the sensor's
    // reply is read.
    while (size != 0 && m_fileSending) {
        const qint64 got = file.read(piece, plan.packetSize);
        if (got <= 0)
            break;
        ++packets;
        // Packets 100, 200 and so on pause before they are written. This path does not check
        // UnsentLimit, so the pause is what keeps unsent data from piling up, and it is also where
        // a reply gets noticed; a file of fewer than 100 packets goes out without one.
        if (packets % 100 == 0) {
            QThread::msleep(2);
            pauseFileSend();
        }
        // The counter has already been raised, so the index starts at 0: the first packet carries
        // 0, the hundredth 99.
        const int len = m_writer.buildPacket(piece, int(got), plan.packetCount, packets - 1, 0);
        if (!writeAll(m_writer.packet(), len)) {
            Q_EMIT signalSendReceiveData(CommPort::makePushMessage(
                comm::status::fileWriteFailed,
                QStringLiteral("TcpSocket::slotSendData() send err! ORDER=%1 socket peerAddress=%2 objectname=%3")
                    .arg(message.value(comm::key::order()).toString(), peerAddress().toString(), objectName())));
            break;
        }
        sent += got;
        if (sent >= size)
            break;
    }
    // Reached after early ends too; a sendlen below filesize shows that a reply, a read or a write
    // cut the transfer short.
    QLOG_INFO() << "send end! filesize=" << size << " sendlen=" << sent;
}

// The pause drains what the socket holds and reads what the sensor sent (a reply ends the send),
// without running this thread's other events in the middle of a slot.
void TcpSocket::pauseFileSend()
{
    // A wait that ends on its time-out is reported as a socket error; here it only ends the pause.
    m_filePausing = true;
    // Each wait returns once some bytes are written, so it repeats until the buffer is empty. A
    // time-out or an error makes it return false and ends the loop with bytes still unsent.
    while (bytesToWrite() > 0 && waitForBytesWritten(m_connectTimeoutMs)) { }
    // Does not wait: it picks up what has already arrived, and the readyRead it emits leads
    // through readandDealData to deliverMessage.
    waitForReadyRead(0);
    m_filePausing = false;
}

void TcpSocket::emitSyntheticHeartbeat()
{
    Q_EMIT signalSendReceiveData(m_syntheticHeartbeat);
}

void TcpSocket::countMultiPacket()
{
    ++m_multiPacketCount;
    // At the default of 300, the 300th count emits a heartbeat and starts again from 0. The clock
    // in readandDealData is left alone, so the two triggers work independently.
    if (m_multiPacketCount >= m_heartbeatPacketCount) {
        emitSyntheticHeartbeat();
        m_multiPacketCount = 0;
    }
}

void TcpSocket::readandDealData()
{
    // Checked only when data arrives, so a silent link raises no heartbeat. At the default, 300 ms
    // is not yet enough and 301 ms is. The heartbeat goes out ahead of the messages in this read.
    if (m_sinceHeartbeat.elapsed() > m_heartbeatIntervalMs) {
        emitSyntheticHeartbeat();
        m_sinceHeartbeat.restart();
    }
    // Everything available, read straight into the reader's buffer a chunk at a time, so that the buffer's pages stay
    // few and are kept from read to read.
    for (qint64 available = bytesAvailable(); available > 0; available = bytesAvailable()) {
        const qint64 chunk = std::min(available, frame::ReadChunk);
        char *at = m_reader.reserve(chunk);
        // No room from the reader counts as nothing read and ends the loop, as a failed read does.
        const qint64 got = at ? read(at, chunk) : 0;
        if (got <= 0)
            break;
        // A read may return less than was reserved, so only the bytes that really came are
        // committed.
        m_reader.commit(got);
    }
    m_sinceData.restart();
    // A running timer is left alone rather than restarted on each read; giveBackWhenQuiet works
    // out the time still missing from m_sinceData.
    if (!m_quietTimer->isActive())
        m_quietTimer->start(m_quietReleaseMs);
}

void TcpSocket::giveBackWhenQuiet()
{
    const qint64 quiet = m_sinceData.elapsed();
    // With a quiet time of 100 ms, a timer started at 0 and last data at 70, it fires at 100,
    // finds 30 ms of quiet and runs another 70, so the memory is given back at 170.
    if (quiet < m_quietReleaseMs) {
        m_quietTimer->start(int(m_quietReleaseMs - quiet));
        return;
    }
    m_reader.giveBackKept();
}

void TcpSocket::deliverMessage(const char *data, quint32 jsonLen, const QByteArray &tail, qint64 len)
{
    QJsonObject content;
    QString reason;
    if (!FrameReader::parseMessage(data, len, jsonLen, content, &reason)) {
        // At most a few hundred characters of the reader's reason travel on.
        emitDropped(comm::status::messageNotJson, QStringLiteral("message dropped, not valid JSON"), reason.left(300));
        return;
    }
    QJsonObject info { { comm::key::portCode(), objectName() } };
    const qint64 tailLen = tail.size();
    // Messages without a tail, and links without a backlog, skip admission and carry no mark.
    if (m_pictureBacklog && tailLen > 0) {
        // Only a pushed result (no Order of its own) may be dropped; a reply is awaited by someone.
        const qint64 mark = m_pictureBacklog->admit(tailLen, !content.contains(comm::key::order()));
        if (mark == 0) {
            // One log line for each run of drops; the flag falls again with the next picture
            // admitted.
            if (!m_droppingResults) {
                QLOG_INFO() << objectName() << "pictures still on their way:" << m_pictureBacklog->waitingBytes()
                            << "bytes; pushed results dropped until they are taken, so far"
                            << m_pictureBacklog->droppedCount();
            }
            m_droppingResults = true;
            return;
        }
        m_droppingResults = false;
        // The receiver needs this mark to report the picture as taken. As a double it stays exact
        // up to 2^53 bytes in total.
        info.insert(comm::key::pictureMark(), double(mark));
    }
    QJsonObject envelope {
        { comm::key::order(), comm::order::transmit() },
        { comm::key::content(), content },
        { comm::key::communiInfo(), info },
    };
    // The tail travels as the reader assembled it, shared and never copied; text is made only where a reader asks
    // for it.
    if (m_fileSending && content.value(comm::key::order()).toString() == comm::order::upgrade())
        m_fileSending = false;
    Q_EMIT signalSendReceiveData(envelope, tail);
}

void TcpSocket::emitDropped(int code, const QString &text, const QString &detail)
{
    QJsonObject status = CommPort::makePushMessage(code, text + QStringLiteral(", objectname=") + objectName());
    // The inner object is a copy, so it has to be put back after the detail is added.
    QJsonObject info = status.value(comm::key::messageInfo()).toObject();
    info.insert(comm::dropDetailKey(), detail);
    status.insert(comm::key::messageInfo(), info);
    Q_EMIT signalSendReceiveData(status);
}

void TcpSocket::socketErr(QAbstractSocket::SocketError socketError)
{
    // Only time-outs are ignored during a pause; a real error, such as a lost connection, is still
    // reported and closes the socket.
    if (m_filePausing && socketError == QAbstractSocket::SocketTimeoutError)
        return;
    // A call that did not come through a signal has no sender and is only logged.
    if (!sender()) {
        QLOG_INFO() << "sender is null!";
        return;
    }
    // Peer address, port and descriptor are collected before close(), after which they are no
    // longer available.
    const QString text = QStringLiteral("socketError[%1] socket[%2] ip[%3] port[%4] err[%5]")
                             .arg(int(socketError))
                             .arg(socketDescriptor())
                             .arg(peerAddress().toString())
                             .arg(peerPort())
                             .arg(errorString());
    Q_EMIT signalSendReceiveData(CommPort::makePushMessage(comm::status::socketError, text));
    // Closing changes the state, and noteState then updates the snapshot that TcpClient checks
    // before it sends.
    close();
}

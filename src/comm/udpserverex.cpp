// Discovery socket: broadcasts queued datagrams and turns arriving datagrams into messages.
#include "comm/udpserverex.h"

#include "comm/commnames.h"
#include "comm/commport.h"
#include "comm/portstatus.h"
#include "core/jsonparse.h"
#include "core/logger.h"

#include <QJsonDocument>
#include <QMutexLocker>
#include <QNetworkDatagram>
#include <QNetworkInterface>

// Broadcasts JSON requests over IPv4 and turns the JSON datagrams that arrive into messages. An
// arriving datagram goes from readandDealData to dealDatagram, which reuses the sender's last
// reading when the bytes are the same and otherwise has read make a new one; handOn then applies
// the address filter and emits. A reading depends only on the bytes, the sender and the fixed
// mode, so it can be kept, while the address list may change at any time and is checked at each
// hand-on. The outcome of a send is reported through the same signal as received messages.
UdpServerEx::UdpServerEx(int csMode, int sendPort, QObject *parent)
    : QUdpSocket(parent)
    , m_csMode(csMode)
    , m_sendPort(sendPort)
{
    connect(this, &QIODevice::readyRead, this, &UdpServerEx::readandDealData);
    connect(this, &QAbstractSocket::errorOccurred, this, &UdpServerEx::socketErr);
}

void UdpServerEx::socketErr(QAbstractSocket::SocketError socketError)
{
    // Read and logged in the socket's own thread; the socket stays open.
    QLOG_INFO() << QStringLiteral("socketError[%1] socket[%2] ip[%3] port[%4] err[%5]")
                       .arg(int(socketError))
                       .arg(socketDescriptor())
                       .arg(peerAddress().toString())
                       .arg(peerPort())
                       .arg(errorString());
}

void UdpServerEx::setLocalIpList(const QStringList &list)
{
    // handOn reads the list under the same mutex, possibly in another thread at this very moment.
    QMutexLocker lock(&m_listMutex);
    m_localIpList = list;
}

QJsonObject UdpServerEx::rewriteLegacyReply(const QJsonObject &reply, const QString &senderIp)
{
    const QJsonObject old = reply.value(comm::key::content()).toObject();
    // QJsonObject::value gives Undefined for a missing key, and inserting Undefined leaves the key
    // out. The null used instead keeps each field present in the rewritten content, even when the
    // reply has no content object at all.
    const auto field = [&old](const QString &key) { return old.contains(key) ? old.value(key) : QJsonValue(); };
    const QJsonObject content {
        { comm::key::method(), comm::value::broadcastInfo() },
        { comm::key::commany(), field(comm::key::commany()) },
        { comm::key::id(), field(comm::key::id()) },
        { comm::key::serialNumber(), field(comm::key::serialNumber()) },
        { comm::key::status(), field(comm::key::status()) },
        { comm::key::firmware(), field(comm::key::firmware()) },
        { comm::key::ip(), senderIp },
        { comm::key::mac(), field(comm::key::mac()) },
        { comm::key::ver(), 0 },
    };
    return QJsonObject { { comm::key::order(), comm::order::deviceSearch() }, { comm::key::content(), content } };
}

QList<int> UdpServerEx::broadcastInterfaces()
{
    QList<int> indexes;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : interfaces) {
        const QNetworkInterface::InterfaceFlags flags = interface.flags();
        if (!(flags & QNetworkInterface::IsUp) || (flags & QNetworkInterface::IsLoopBack)
            || !(flags & QNetworkInterface::CanBroadcast))
            continue;
        for (const QNetworkAddressEntry &entry : interface.addressEntries()) {
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol) {
                // One IPv4 address is enough; stopping here keeps an interface with several of
                // them from being listed, and sent through, more than once.
                indexes.append(interface.index());
                break;
            }
        }
    }
    return indexes;
}

void UdpServerEx::slotSendData(QJsonObject param)
{
    const QByteArray text = QJsonDocument(param).toJson(QJsonDocument::Compact);
    // Without a default route a plain broadcast cannot leave, so it goes out on every interface
    // named per datagram; with no such interface, one datagram as the system routes it.
    QList<int> interfaces = broadcastInterfaces();
    // Index 0 names no particular interface, so the loop below still sends one datagram.
    if (interfaces.isEmpty())
        interfaces.append(0);
    // Starts at the full length and keeps the smallest result, so one failing interface marks the
    // whole send as failed: 40 bytes on three interfaces with results 40, -1 and 40 leave -1, and
    // a single failure message goes out.
    qint64 written = text.size();
    for (int index : qAsConst(interfaces)) {
        QNetworkDatagram datagram(text, QHostAddress::Broadcast, quint16(m_sendPort));
        datagram.setInterfaceIndex(uint(index));
        written = qMin(written, writeDatagram(datagram));
    }
    flush();
    if (written < text.size()) {
        Q_EMIT signalSendReceiveData(CommPort::makePushMessage(
            comm::status::broadcastWriteFailed,
            QStringLiteral("UdpServer::slotSendData(Broadcast) err! write failed!  ret=%1,ba.length=%2")
                .arg(written)
                .arg(text.size())));
    } else {
        Q_EMIT signalSendReceiveData(CommPort::makePushMessage(
            comm::status::ok, QStringLiteral("UdpServerEx::slotSendData(Broadcast) send OK!!")));
    }
}

void UdpServerEx::readandDealData()
{
    QByteArray buffer(MaxDatagramSize, Qt::Uninitialized);
    // readyRead does not come once per datagram, so everything pending is read in this call.
    while (hasPendingDatagrams()) {
        QHostAddress sender;
        const qint64 size = readDatagram(buffer.data(), buffer.size(), &sender);
        if (size < 0)
            break;
        // A view of the buffer: only a datagram that differs from its sender's last is copied.
        dealDatagram(QByteArray::fromRawData(buffer.constData(), int(size)), sender);
    }
}

UdpServerEx::Reading UdpServerEx::read(const QByteArray &data, const QHostAddress &sender) const
{
    Reading reading;
    reading.datagram = QByteArray(data.constData(), data.size()); // data may be a view of the read buffer
    const QJsonDocument document = core::parseJson(reading.datagram);
    // Whatever does not parse to an object, and an empty object just below, returns with handedOn
    // false: it is remembered for its sender but not emitted.
    if (!document.isObject())
        return reading;
    QJsonObject object = document.object();
    if (object.isEmpty())
        return reading;
    bool ok = false;
    const QString senderIp = QHostAddress(sender.toIPv4Address(&ok)).toString();
    const QString senderText = ok ? senderIp : sender.toString();
    // Mode 0 drops a reply that has commany but no order, and sets ipReq to the sender's address,
    // replacing one in the datagram. Other modes rewrite each object without an order; that
    // reading has no ipReq, so the address filter does not apply to it.
    if (m_csMode == 0) {
        if (!object.contains(comm::key::order()) && object.contains(comm::key::commany()))
            return reading;
        object.insert(comm::key::ipReq(), senderText);
    } else if (!object.contains(comm::key::order())) {
        reading.message = rewriteLegacyReply(object, senderText);
        reading.handedOn = true;
        return reading;
    }
    if (object.contains(comm::key::ipReq()))
        reading.ipReq = object.value(comm::key::ipReq()).toString();
    reading.message = object;
    reading.handedOn = true;
    return reading;
}

void UdpServerEx::dealDatagram(const QByteArray &data, const QHostAddress &sender)
{
    bool ipv4 = false;
    const quint32 senderKey = sender.toIPv4Address(&ipv4);
    if (!ipv4) {
        handOn(read(data, sender));
        return;
    }
    auto remembered = m_lastReadings.find(senderKey);
    if (remembered == m_lastReadings.end()) {
        // A full table is emptied as a whole; the only cost is that each sender's next datagram is
        // parsed again. This comes before the insert, since clearing would invalidate the iterator
        // that the insert returns.
        if (m_lastReadings.size() >= MaxRememberedSenders)
            m_lastReadings.clear();
        remembered = m_lastReadings.insert(senderKey, read(data, sender));
    } else if (remembered->datagram != data) {
        *remembered = read(data, sender);
    }
    handOn(*remembered);
}

void UdpServerEx::handOn(const Reading &reading)
{
    if (!reading.handedOn)
        return;
    // The lock ends with this block, before the signal is emitted, so a directly connected
    // receiver can call setLocalIpList without waiting for a mutex its own thread holds.
    if (reading.ipReq) {
        QMutexLocker lock(&m_listMutex);
        if (!m_localIpList.isEmpty() && !m_localIpList.contains(*reading.ipReq))
            return;
    }
    Q_EMIT signalSendReceiveData(reading.message);
}

// Discovery socket: broadcasts queued datagrams and turns arriving datagrams into messages.
#include "comm/udpserverex.h"

#include "comm/commnames.h"
#include "comm/commport.h"
#include "comm/portstatus.h"

#include <QJsonDocument>
#include <QMutexLocker>

UdpServerEx::UdpServerEx(int csMode, int sendPort, QObject* parent)
    : QUdpSocket(parent)
    , m_csMode(csMode)
    , m_sendPort(sendPort)
{
    connect(this, &QIODevice::readyRead, this, &UdpServerEx::readandDealData);
}

void UdpServerEx::setLocalIpList(const QStringList& list)
{
    QMutexLocker lock(&m_listMutex);
    m_localIpList = list;
}

QJsonObject UdpServerEx::rewriteLegacyReply(const QJsonObject& reply, const QString& senderIp)
{
    const QJsonObject old = reply.value(comm::key::content()).toObject();
    const auto field = [&old](const QString& key) { return old.contains(key) ? old.value(key) : QJsonValue(); };
    const QJsonObject content{
        {comm::key::method(), comm::value::broadcastInfo()},
        {comm::key::commany(), field(comm::key::commany())},
        {comm::key::id(), field(comm::key::id())},
        {comm::key::serialNumber(), field(comm::key::serialNumber())},
        {comm::key::status(), field(comm::key::status())},
        {comm::key::firmware(), field(comm::key::firmware())},
        {comm::key::ip(), senderIp},
        {comm::key::mac(), field(comm::key::mac())},
        {comm::key::ver(), 0},
    };
    return QJsonObject{{comm::key::order(), comm::order::deviceSearch()}, {comm::key::content(), content}};
}

void UdpServerEx::slotSendData(QJsonObject param)
{
    const QByteArray text = QJsonDocument(param).toJson(QJsonDocument::Compact);
    const qint64 written = writeDatagram(text, QHostAddress::Broadcast, quint16(m_sendPort));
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
    while (hasPendingDatagrams()) {
        QHostAddress sender;
        const qint64 size = readDatagram(buffer.data(), buffer.size(), &sender);
        if (size < 0)
            break;
        dealDatagram(QByteArray(buffer.constData(), int(size)), sender);
    }
}

void UdpServerEx::dealDatagram(const QByteArray& data, const QHostAddress& sender)
{
    const QJsonDocument document = QJsonDocument::fromJson(data);
    if (!document.isObject())
        return;
    QJsonObject object = document.object();
    if (object.isEmpty())
        return;
    bool ok = false;
    const QString senderIp = QHostAddress(sender.toIPv4Address(&ok)).toString();
    const QString senderText = ok ? senderIp : sender.toString();
    if (m_csMode == 0) {
        if (!object.contains(comm::key::order()) && object.contains(comm::key::commany()))
            return;
        object.insert(comm::key::ipReq(), senderText);
    } else if (!object.contains(comm::key::order())) {
        Q_EMIT signalSendReceiveData(rewriteLegacyReply(object, senderText));
        return;
    }
    if (object.contains(comm::key::ipReq())) {
        const QString ipReq = object.value(comm::key::ipReq()).toString();
        QMutexLocker lock(&m_listMutex);
        if (!m_localIpList.isEmpty() && !m_localIpList.contains(ipReq))
            return;
    }
    Q_EMIT signalSendReceiveData(object);
}

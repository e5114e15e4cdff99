// Emulated discovery side of sensors: answers the client's UDP requests on port 10003.
#include "support/emulator/discoveryresponder.h"

#include "support/emulator/emulatornetwork.h"

#include <QJsonDocument>
#include <QNetworkDatagram>
#include <QUdpSocket>

namespace kavrin::emulator {

DiscoveryResponder::DiscoveryResponder(QObject *parent)
    : QObject(parent)
{ }

DiscoveryResponder::~DiscoveryResponder()
{
    stop();
}

// The address isn't checked here but in start(), and again at each send, which also covers a
// sensor added while listening. Indexes stay valid because sensors are only ever appended.
int DiscoveryResponder::addSensor(const SensorIdentity &identity, const QHostAddress &address)
{
    Sensor sensor;
    sensor.identity = identity;
    sensor.address = address;
    m_sensors.append(sensor);
    return m_sensors.size() - 1;
}

bool DiscoveryResponder::start(quint16 port, quint16 replyPort)
{
    // Makes a second start() replace the running socket instead of adding another.
    stop();
    // All addresses are checked before a socket is opened, so one refused sensor keeps the whole
    // responder from listening.
    for (const Sensor &sensor : qAsConst(m_sensors)) {
        if (!isAllowedListenAddress(sensor.address)) {
            m_error = QStringLiteral("refusing to answer from %1 outside a private network namespace")
                          .arg(sensor.address.toString());
            return false;
        }
    }
    m_replyPort = replyPort;
    m_socket = new QUdpSocket(this);
    const QHostAddress bindAddress
        = inPrivateNetwork() ? QHostAddress(QHostAddress::AnyIPv4) : QHostAddress(QHostAddress::LocalHost);
    if (!m_socket->bind(bindAddress, port, QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint)) {
        // The error text must be read before stop(), which deletes the socket.
        m_error = m_socket->errorString();
        stop();
        return false;
    }
    connect(m_socket, &QIODevice::readyRead, this, &DiscoveryResponder::readRequests);
    return true;
}

void DiscoveryResponder::stop()
{
    delete m_socket;
    // Clearing the pointer lets stop() run repeatedly, as start() and the destructor do, and ends
    // the loop in readRequests().
    m_socket = nullptr;
}

void DiscoveryResponder::setMethodHandler(const QString &method, MethodHandler handler)
{
    // A second handler for the same method replaces the first. One for "SetNetInfo" takes the
    // place of the built-in answer, while one for "RequestInfo" is never called, because answer()
    // deals with that method first.
    m_handlers.insert(method, std::move(handler));
}

bool DiscoveryResponder::sendDatagram(const QByteArray &data, const QHostAddress &from, const QHostAddress &to,
                                      quint16 port)
{
    if (!isAllowedListenAddress(from) || !isAllowedListenAddress(to))
        return false;
    // A short-lived socket bound to the sensor's address makes the client see that address as the
    // sender; port 0 lets the system choose the source port. The listening socket isn't involved,
    // so this works without start().
    QUdpSocket socket;
    if (!socket.bind(from, 0))
        return false;
    // True means the whole datagram was handed to the system, not that it arrived.
    return socket.writeDatagram(data, to, port) == data.size();
}

QJsonObject DiscoveryResponder::broadcastInfo(const Sensor &sensor, const QString &requester)
{
    const SensorIdentity &id = sensor.identity;
    QJsonObject content {
        { QStringLiteral("Method"), QStringLiteral("BroadcastInfo") },
        { QStringLiteral("Id"), id.name },
        { QStringLiteral("Ip"), sensor.address.toString() },
        { QStringLiteral("Mac"), id.mac },
        { QStringLiteral("SerialNumber"), id.serialNumber },
        { QStringLiteral("Firmware"), id.firmware },
        { QStringLiteral("Status"), id.status },
        { QStringLiteral("NetMask"), id.netMask },
        { QStringLiteral("Type"), id.type },
        { QStringLiteral("realType"), id.model },
        { QStringLiteral("ModelDetail"), id.modelDetail },
    };
    if (!id.exSerialNumber.isEmpty())
        content.insert(QStringLiteral("ExSerialNumber"), id.exSerialNumber);
    // Inserted after the standard keys, so an extra entry with the same name, such as "Status",
    // replaces the value set above.
    for (auto it = id.extraContent.begin(); it != id.extraContent.end(); ++it)
        content.insert(it.key(), it.value());
    // Only a null override falls back to the requester's address; an empty but non-null string is
    // sent as it is.
    return QJsonObject {
        { QStringLiteral("Order"), QStringLiteral("DeviceSearch") },
        { QStringLiteral("Ip_req"), sensor.ipReqOverride.isNull() ? requester : sensor.ipReqOverride },
        { QStringLiteral("Content"), content },
    };
}

QJsonObject DiscoveryResponder::legacyReply(const SensorIdentity &identity)
{
    return QJsonObject { { QStringLiteral("Content"),
                           QJsonObject {
                               { QStringLiteral("Commany"), QStringLiteral("Dravel") },
                               { QStringLiteral("Id"), identity.name },
                               { QStringLiteral("SerialNumber"), identity.serialNumber },
                               { QStringLiteral("Status"), identity.status },
                               { QStringLiteral("Firmware"), identity.firmware },
                               { QStringLiteral("Mac"), identity.mac },
                           } } };
}

QJsonObject DiscoveryResponder::ipSetReply(const Sensor &sensor, const QString &requester)
{
    return QJsonObject {
        { QStringLiteral("Order"), QStringLiteral("DeviceSearch") },
        { QStringLiteral("Ip_req"), sensor.ipReqOverride.isNull() ? requester : sensor.ipReqOverride },
        { QStringLiteral("Content"),
          QJsonObject { { QStringLiteral("Method"), QStringLiteral("IpSetReply") },
                        { QStringLiteral("IpSetReplyVal"), sensor.ipSetReplyVal } } },
    };
}

void DiscoveryResponder::readRequests()
{
    // Reads until nothing is pending, because one readyRead may stand for several datagrams and
    // isn't repeated while some remain unread.
    while (m_socket && m_socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_socket->receiveDatagram(8192);
        const QJsonDocument document = QJsonDocument::fromJson(datagram.data());
        // Broken JSON and arrays are dropped here, so they neither show up in requests() nor raise
        // signalRequest.
        if (!document.isObject())
            continue;
        answer(document.object(), datagram.senderAddress());
    }
}

void DiscoveryResponder::answer(const QJsonObject &request, const QHostAddress &requesterAddress)
{
    bool ok = false;
    const QHostAddress requester(requesterAddress.toIPv4Address(&ok));
    const QString requesterText = ok ? requester.toString() : requesterAddress.toString();
    m_requests.append(request);
    // Emitted before the sensors are copied below, so a directly connected receiver can still
    // change a sensor for this very request.
    Q_EMIT signalRequest(request, requesterText);

    const bool legacy = !request.contains(QStringLiteral("Order")) && request.contains(QStringLiteral("Commany"));
    // Missing or mistyped levels come out as an empty method, which matches neither built-in
    // method.
    const QString method
        = request.value(QStringLiteral("Content")).toObject().value(QStringLiteral("Method")).toString();
    // Looping over a copy keeps the iteration valid when a handler adds or changes sensors; such
    // changes count from the next request on.
    const QList<Sensor> sensors = m_sensors;
    for (const Sensor &sensor : sensors) {
        QList<QJsonObject> replies;
        // Skips sensors whose generation doesn't match the form of the request, so a mixed list
        // never answers one request in both forms.
        if (legacy != (sensor.generation == Generation::Legacy))
            continue;
        // The order decides who answers: "RequestInfo" first, then installed handlers, then the
        // built-in "SetNetInfo". A handler that returns an empty list keeps the sensor silent,
        // with no fallback to the built-in answer.
        if (legacy)
            replies.append(legacyReply(sensor.identity));
        else if (method == QLatin1String("RequestInfo"))
            replies.append(broadcastInfo(sensor, requesterText));
        else if (m_handlers.contains(method))
            replies = m_handlers.value(method)(request, sensor, requesterText);
        else if (method == QLatin1String("SetNetInfo")) {
            const QJsonObject content = request.value(QStringLiteral("Content")).toObject();
            // Both texts must match exactly, including case. The request reaches every current
            // sensor in the list, so the ones it doesn't name must stay quiet.
            if (!sensor.silentOnNetSettings && content.value(QStringLiteral("Mac")).toString() == sensor.identity.mac
                && content.value(QStringLiteral("SerialNumber")).toString() == sensor.identity.serialNumber)
                replies.append(ipSetReply(sensor, requesterText));
        }
        // Each reply leaves from its sensor's own address and goes to m_replyPort, not to the port
        // the request came from.
        for (const QJsonObject &reply : qAsConst(replies))
            sendDatagram(QJsonDocument(reply).toJson(QJsonDocument::Compact), sensor.address,
                         ok ? requester : requesterAddress, m_replyPort);
    }
}

} // namespace kavrin::emulator

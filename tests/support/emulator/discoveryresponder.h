// Emulated discovery side of sensors: answers the client's UDP requests on port 10003.
//
//     kavrin::emulator::DiscoveryResponder udp;
//     udp.addSensor(identity, QHostAddress("127.0.0.2"));   // answers come from that address
//     ASSERT_TRUE(udp.start());                             // 0.0.0.0:10003 in a private namespace
// Each sensor answers the one discovery form of its firmware generation: a current sensor
// answers RequestInfo with {"Order": "DeviceSearch", "Ip_req": <requester>, "Content":
// {"Method": "BroadcastInfo", ...}} and ignores the legacy request; a legacy sensor answers only
// the legacy request, with the old reply {"Content": {"Commany", "Id", ...}} without Order or
// Ip_req. A SetNetInfo request is answered by the sensor it names (MAC and serial number) with
// an IpSetReply. Answers go to the requester's address, port 10002.
#pragma once

#include "support/emulator/sensoremulator.h"

#include <QHostAddress>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>

#include <functional>

class QUdpSocket;

namespace kavrin::emulator {

class DiscoveryResponder : public QObject
{
    Q_OBJECT
public:
    static constexpr quint16 SensorPort = 10003;
    static constexpr quint16 ClientPort = 10002;

    enum class Generation { Current, Legacy };

    struct Sensor
    {
        SensorIdentity identity;
        QHostAddress address;
        Generation generation = Generation::Current;
        QString ipReqOverride; // Ip_req to name instead of the requester's address
        // The answer to a SetNetInfo request naming this sensor's MAC and serial number:
        // IpSetReplyVal 0 takes the settings, a negative value refuses them; silent sends nothing.
        int ipSetReplyVal = 0;
        bool silentOnNetSettings = false;
    };

    explicit DiscoveryResponder(QObject *parent = nullptr);
    ~DiscoveryResponder() override;

    // Returns the sensor's index. The address must be one the emulator may use.
    int addSensor(const SensorIdentity &identity, const QHostAddress &address);
    Sensor &sensor(int index) { return m_sensors[index]; }
    int sensorCount() const { return m_sensors.size(); }

    // Listens on port; answers go to the requester's address on replyPort. Binds any
    // address inside a private network namespace, else loopback only.
    bool start(quint16 port = SensorPort, quint16 replyPort = ClientPort);
    void stop();
    QString errorString() const { return m_error; }

    // Answers of current sensors for a request Method other than RequestInfo (SetNetInfo,
    // DeleteProject, EstablishGroup, ...): one list of datagrams per sensor, sent from its address.
    using MethodHandler
        = std::function<QList<QJsonObject>(const QJsonObject &request, const Sensor &sensor, const QString &requester)>;
    void setMethodHandler(const QString &method, MethodHandler handler);

    // Sends any bytes as one datagram from `from` (a local address) to to:port.
    bool sendDatagram(const QByteArray &data, const QHostAddress &from, const QHostAddress &to,
                      quint16 port = ClientPort);

    static QJsonObject broadcastInfo(const Sensor &sensor, const QString &requester);
    static QJsonObject legacyReply(const SensorIdentity &identity);
    // {"Order": "DeviceSearch", "Ip_req": requester, "Content": {"Method": "IpSetReply", "IpSetReplyVal": code}}
    static QJsonObject ipSetReply(const Sensor &sensor, const QString &requester);

    QList<QJsonObject> requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }

Q_SIGNALS:
    void signalRequest(QJsonObject request, QString requester);

private:
    void readRequests();
    void answer(const QJsonObject &request, const QHostAddress &requester);

    QList<Sensor> m_sensors;
    QMap<QString, MethodHandler> m_handlers;
    QUdpSocket *m_socket = nullptr;
    quint16 m_replyPort = ClientPort;
    QString m_error;
    QList<QJsonObject> m_requests;
};

} // namespace kavrin::emulator

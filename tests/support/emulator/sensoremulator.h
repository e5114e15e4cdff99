// Emulated sensor: TCP servers for the main and upgrade links that speak the framed protocol.
//
// Runs in the thread that creates it (the test's main thread); the client under test
// talks to it over real sockets. A test typically does:
//     kavrin::emulator::SensorEmulator sensor;                 // 127.0.0.1, default identity
//     ASSERT_TRUE(sensor.start());                             // listens on 10001 and 10007
//     sensor.setReply("Get", QJsonObject{{"Order", "Get"}, ...});   // scripted answer
//     sensor.push(resultJson, imageBytes);                     // pushed result with a binary tail
//     sensor.sendRaw("garbage"); sensor.setCorruptChecksum(true); // faults
//     QSignalSpy spy(&sensor, &SensorEmulator::signalMessageReceived);
#pragma once

#include "comm/framecodec.h"

#include <QHostAddress>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QTcpServer;
class QTcpSocket;
class QTimer;

namespace kavrin::emulator {

// What a sensor tells about itself in discovery answers.
struct SensorIdentity
{
    QString name = QStringLiteral("KV-Sensor");
    QString serialNumber = QStringLiteral("SN0000000001");
    QString exSerialNumber;
    QString mac = QStringLiteral("00:11:22:33:44:55");
    QString firmware = QStringLiteral("V1.0.0");
    QString model = QStringLiteral("KV-100"); // the model name ("realType")
    QString type = QStringLiteral("Sensor");
    QString modelDetail;
    QString netMask = QStringLiteral("255.0.0.0");
    int status = 0;
    QJsonObject extraContent; // further keys of the discovery answer's Content
};

// One message the emulator received from a client.
struct ReceivedMessage
{
    int link = 0;
    QJsonObject json;    // empty for a binary message (JSON length 0)
    QByteArray tail;     // the bytes after the JSON part; the whole message when binary
    quint32 jsonLen = 0;
};

// One framed answer: JSON and an optional binary tail.
struct Reply
{
    QJsonObject json;
    QByteArray tail;
};

class SensorEmulator : public QObject
{
    Q_OBJECT
public:
    enum Link { MainLink = 0, UpgradeLink = 1 };
    static constexpr quint16 MainPort = 10001;
    static constexpr quint16 UpgradePort = 10007;

    explicit SensorEmulator(SensorIdentity identity = SensorIdentity(),
                            QHostAddress address = QHostAddress(QHostAddress::LocalHost), QObject* parent = nullptr);
    ~SensorEmulator() override;

    // Listens on address:mainPort and, unless upgradePort is 0, address:upgradePort.
    // Refuses addresses other than loopback outside a private network namespace.
    bool start(quint16 mainPort = MainPort, quint16 upgradePort = UpgradePort);
    void stop();
    QString errorString() const { return m_error; }
    QHostAddress address() const { return m_address; }
    const SensorIdentity& identity() const { return m_identity; }
    SensorIdentity& identity() { return m_identity; }

    // Scripted answers: a request whose Order is `order` gets the next reply of its
    // list; the last reply repeats. Unscripted requests get no answer.
    void setReply(const QString& order, const QJsonObject& json, const QByteArray& tail = QByteArray());
    void setReplies(const QString& order, const QList<Reply>& replies);
    void clearReplies();
    // Consulted before the table; returning an empty list falls back to the table.
    using Responder = std::function<QList<Reply>(int link, const QJsonObject& request)>;
    void setResponder(Responder responder) { m_responder = std::move(responder); }

    // Pushes {"Order": "HeartBeat"} on the main link every ms milliseconds (0: never, the default).
    void setHeartbeatInterval(int ms);
    // Answers every received HeartBeat with one (off by default: the client's hub answers
    // the sensor's heartbeats, so both answering would never stop).
    void setAnswerHeartbeats(bool answer) { m_answerHeartbeats = answer; }

    // Sends to every connected client of the link.
    void push(const QJsonObject& json, const QByteArray& tail = QByteArray(), int link = MainLink);
    void sendRaw(const QByteArray& bytes, int link = MainLink);
    // Writes bytes in pieces of chunkSize, the next piece delayMs after the previous one.
    void sendSplit(const QByteArray& bytes, int chunkSize, int delayMs = 20, int link = MainLink);

    // Faults, applied to every later reply and push.
    void setCorruptChecksum(bool corrupt) { m_corruptChecksum = corrupt; }
    void setGarbagePrefix(const QByteArray& garbage) { m_garbagePrefix = garbage; }
    void setDisconnectAfterReply(bool disconnect) { m_disconnectAfterReply = disconnect; }
    // Aborts every client of the link (-1: of both links).
    void disconnectClients(int link = -1);

    int clientCount(int link = MainLink) const;
    QList<ReceivedMessage> received() const { return m_received; }
    // The received JSON messages whose Order is `order`.
    QList<QJsonObject> receivedWithOrder(const QString& order) const;
    void clearReceived() { m_received.clear(); }

    // The framed bytes of a message, as the emulator sends them.
    static QByteArray frame(const QJsonObject& json, const QByteArray& tail = QByteArray());
    // Makes the check of every packet in framed bytes wrong.
    static void corruptChecksums(QByteArray& framed);

Q_SIGNALS:
    void signalClientConnected(int link);
    void signalClientDisconnected(int link);
    void signalMessageReceived(int link, QJsonObject json);
    void signalBinaryReceived(int link, QByteArray data);

private:
    struct Connection;

    void acceptClients(int link);
    void onMessage(Connection* connection, const char* data, qint64 len, quint32 jsonLen);
    void writeMessage(QTcpSocket* socket, const QJsonObject& json, const QByteArray& tail);
    QList<QTcpSocket*> sockets(int link) const;

    SensorIdentity m_identity;
    QHostAddress m_address;
    QString m_error;
    QTcpServer* m_servers[2] = {nullptr, nullptr};
    QList<Connection*> m_connections;
    QMap<QString, QList<Reply>> m_replies;
    QMap<QString, int> m_replyIndex;
    Responder m_responder;
    QTimer* m_heartbeatTimer = nullptr;
    bool m_answerHeartbeats = false;
    bool m_corruptChecksum = false;
    bool m_disconnectAfterReply = false;
    QByteArray m_garbagePrefix;
    QList<ReceivedMessage> m_received;
};

} // namespace kavrin::emulator

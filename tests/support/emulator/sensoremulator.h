// Emulated sensor: TCP servers for the main and upgrade links that speak the framed protocol.
//
// Runs in the thread that creates it (the test's main thread); the client under test
// talks to it over real sockets. Like a sensor, it pushes {"Order": "HeartBeat"} every
// second on each open link and never answers the client's heartbeats. A test typically does:
//     kavrin::emulator::SensorEmulator sensor;                 // 127.0.0.1, default identity
//     ASSERT_TRUE(sensor.start());                             // listens on 10001 and 10007
//     sensor.setReply("Get", QJsonObject{{"Order", "Get"}, ...});   // scripted answer
//     sensor.setOrderResponder("Set", [](int link, const QJsonObject& request) { ... });
//     sensor.push(resultJson, imageBytes);                     // pushed result with a binary tail
//     sensor.sendRaw("garbage"); sensor.setCorruptChecksum(true); // faults
//     sensor.closeMidFrame(json); sensor.setReading(false); sensor.sendFalseSync(); sensor.restart();
//     sensor.setReplyFaults("Get", {ReplyFault::OverFrameLimit}); sensor.setHoldingReplies("Get", true);
//     sensor.delayAccepts(300);                                // a sensor slow to take a link
// Signals reach test code in the same thread, so QSignalSpy may watch them.
#pragma once

#include "support/emulator/sensorframes.h"

#include <QHostAddress>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>

class QTcpServer;
class QTcpSocket;
class QTimer;

namespace kavrin::emulator {

// What a sensor tells about itself in discovery answers.
struct SensorIdentity
{
    QString name = QStringLiteral("Line-Sensor");
    QString serialNumber = QStringLiteral("SN0000000001");
    QString exSerialNumber;
    QString mac = QStringLiteral("00:11:22:33:44:55");
    QString firmware = QStringLiteral("V1.0.0");
    QString model = QStringLiteral("MXT-100"); // the model name ("realType")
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
    QJsonObject json; // empty for a binary message (JSON length 0)
    QByteArray tail; // the bytes after the JSON part; the whole message when binary
    quint32 jsonLen = 0;
};

// One framed answer: JSON and an optional binary tail. A non-empty text is framed as the JSON part
// instead of json, byte for byte, whatever it holds (a sensor's own JSON writer may differ from Qt's).
struct Reply
{
    Reply() = default;
    // Not explicit: replies are written as braced lists.
    Reply(QJsonObject json, QByteArray tail = QByteArray(), QByteArray text = QByteArray())
        : json(std::move(json))
        , tail(std::move(tail))
        , text(std::move(text))
    { }

    QJsonObject json;
    QByteArray tail;
    QByteArray text;
};

// What a sensor does wrong when it answers one request.
enum class ReplyFault {
    None,
    Silent, // no answer at all
    OverFrameLimit, // the answer, padded beyond the 30 MiB a client assembles
    UnparsableNumber, // the answer with a number no double holds (1e999)
    HugeProjectName, // the configuration answer with a current project named by 25 million characters
    LongProjectName, // the same with a name of 32767 characters, the most a line edit takes
};

class SensorEmulator : public QObject
{
    Q_OBJECT
public:
    enum Link { MainLink = 0, UpgradeLink = 1 };
    static constexpr quint16 MainPort = 10001;
    static constexpr quint16 UpgradePort = 10007;

    explicit SensorEmulator(SensorIdentity identity = SensorIdentity(),
                            QHostAddress address = QHostAddress(QHostAddress::LocalHost), QObject *parent = nullptr);
    ~SensorEmulator() override;

    // Listens on address:mainPort and, unless upgradePort is 0, address:upgradePort.
    // Refuses addresses other than loopback outside a private network namespace.
    bool start(quint16 mainPort = MainPort, quint16 upgradePort = UpgradePort);
    void stop();
    QString errorString() const { return m_error; }
    QHostAddress address() const { return m_address; }
    const SensorIdentity &identity() const { return m_identity; }
    SensorIdentity &identity() { return m_identity; }

    // Scripted answers: a request whose Order is `order` gets the next reply of its
    // list; the last reply repeats. Unscripted requests get no answer.
    void setReply(const QString &order, const QJsonObject &json, const QByteArray &tail = QByteArray());
    void setReplies(const QString &order, const QList<Reply> &replies);
    void clearReplies();
    // Answer hooks, consulted in this order before the table: the hook of the request's Order,
    // then the general one; the first that returns replies answers.
    using Responder = std::function<QList<Reply>(int link, const QJsonObject &request)>;
    void setOrderResponder(const QString &order, Responder responder);
    void setResponder(Responder responder) { m_responder = std::move(responder); }
    // The next requests of `order` meet these faults, one fault per request, in order; later requests are
    // answered as usual. A faulty answer is the usual answer (responders, then the table) spoiled.
    void setReplyFaults(const QString &order, const QList<ReplyFault> &faults) { m_faults[order] = faults; }
    // While on, answers to `order` are kept back until releaseHeldReplies(), as a sensor busy elsewhere keeps
    // them; each goes to the connection its request came on, and nowhere when that connection is gone.
    void setHoldingReplies(const QString &order, bool hold);
    void releaseHeldReplies();
    int heldReplyCount() const { return m_held.size(); }

    static constexpr int DefaultHeartbeatMs = 1000;
    // Pushes {"Order": "HeartBeat"} on every open link each ms milliseconds (0: never).
    void setHeartbeatInterval(int ms);

    // Sends to every connected client of the link.
    void push(const QJsonObject &json, const QByteArray &tail = QByteArray(), int link = MainLink);
    void sendRaw(const QByteArray &bytes, int link = MainLink);
    // Writes bytes in pieces of chunkSize, the next piece delayMs after the previous one.
    void sendSplit(const QByteArray &bytes, int chunkSize, int delayMs = 20, int link = MainLink);

    // Faults, applied to every later reply and push.
    void setCorruptChecksum(bool corrupt) { m_corruptChecksum = corrupt; }
    void setGarbagePrefix(const QByteArray &garbage) { m_garbagePrefix = garbage; }
    void setDisconnectAfterReply(bool disconnect) { m_disconnectAfterReply = disconnect; }
    // Aborts every client of the link (-1: of both links).
    void disconnectClients(int link = -1);
    // Writes the first `bytes` bytes of the framed message (half of it when -1) to every
    // client of the link, then closes those connections once the bytes are out.
    void closeMidFrame(const QJsonObject &json, int bytes = -1, int link = MainLink);
    // Stops reading what clients send (their data piles up in the network buffers), or resumes.
    void setReading(bool reading);
    // Writes a sync word whose header claims `len` payload bytes, and nothing of that payload.
    void sendFalseSync(quint16 len = 0xFFFF, int link = MainLink);
    // Drops every client and listens again on the same ports, as a rebooted sensor does.
    bool restart();
    // Stops taking new links (they are refused) while the open ones go on, or takes them again.
    bool setListening(bool listening);
    // For ms milliseconds the main link's accept queue stays full, as on a sensor too busy to take links:
    // a client's connect gets no answer meanwhile and goes through at its next SYN retransmission after
    // that (the system's own, about one second after it began). Open links go on.
    void delayAccepts(int ms);

    int clientCount(int link = MainLink) const;
    // Links taken since start(), those closed since included: a client that reconnects shows here.
    int acceptedCount(int link = MainLink) const { return m_accepted[link]; }
    // Bytes written to the link's clients that the network has not taken yet (the most of any client).
    qint64 unsentBytes(int link = MainLink) const;
    QList<ReceivedMessage> received() const { return m_received; }
    // Every byte received on the link, in order, as the client wrote it (packets included).
    QByteArray rawReceived(int link) const { return m_raw[link]; }
    // The headers of the packets in rawReceived(link).
    QList<wire::PacketHeader> packetsReceived(int link) const;
    // The received JSON messages whose Order is `order`.
    QList<QJsonObject> receivedWithOrder(const QString &order) const;
    void clearReceived()
    {
        m_received.clear();
        m_raw[0].clear();
        m_raw[1].clear();
    }

    // The framed bytes of a message, as the emulator sends them (its own codec).
    static QByteArray frame(const QJsonObject &json, const QByteArray &tail = QByteArray());
    // Makes the check of every packet in framed bytes wrong.
    static void corruptChecksums(QByteArray &framed);

Q_SIGNALS:
    void signalClientConnected(int link);
    void signalClientDisconnected(int link);
    void signalMessageReceived(int link, QJsonObject json);
    void signalBinaryReceived(int link, QByteArray data);
    // Bytes arrived on the link; rawReceived(link) holds them already.
    void signalRawBytes(int link);

private:
    struct Connection;

    void acceptClients(int link);
    void onMessage(Connection *connection, const QByteArray &data, quint32 jsonLen);
    void readClient(Connection *connection);
    void writeMessage(QTcpSocket *socket, const QJsonObject &json, const QByteArray &tail);
    void writeReply(QTcpSocket *socket, const Reply &reply);
    // The usual answers to a request, before any fault.
    QList<Reply> answersTo(int link, const QString &order, const QJsonObject &request);
    static QList<Reply> spoiled(const QList<Reply> &replies, const QString &order, ReplyFault fault);
    void fillAcceptQueue();
    void releaseAcceptQueue();
    QList<QTcpSocket *> sockets(int link) const;

    SensorIdentity m_identity;
    QHostAddress m_address;
    QString m_error;
    QTcpServer *m_servers[2] = { nullptr, nullptr };
    QList<Connection *> m_connections;
    QMap<QString, QList<Reply>> m_replies;
    QMap<QString, int> m_replyIndex;
    QMap<QString, Responder> m_orderResponders;
    Responder m_responder;
    QTimer *m_heartbeatTimer = nullptr;
    quint16 m_ports[2] = { MainPort, UpgradePort };
    bool m_reading = true;
    bool m_corruptChecksum = false;
    bool m_disconnectAfterReply = false;
    QByteArray m_garbagePrefix;
    QList<ReceivedMessage> m_received;
    QByteArray m_raw[2];
    QMap<QString, QList<ReplyFault>> m_faults;
    QStringList m_holding;
    struct HeldReply
    {
        QPointer<QTcpSocket> socket;
        QList<Reply> replies;
    };
    QList<HeldReply> m_held;
    int m_accepted[2] = { 0, 0 };
    // Our own connects that fill the main link's accept queue (delayAccepts): their fds, and their local
    // ends as "address:port", which the accept drops instead of taking them as clients.
    QList<int> m_blockerFds;
    QStringList m_blockerEnds;
};

} // namespace kavrin::emulator

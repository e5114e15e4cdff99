// Communication hub: routes requests to the UDP port and the TCP links, and hands every reply to its callers.
#pragma once

#include "comm/commportthread.h"

#include <QJsonObject>
#include <QMap>
#include <QMetaObject>
#include <QString>
#include <mutex>

#include <atomic>
#include <deque>
#include <memory>

class PictureBacklog;
class QTimer;
class QUdpSocket;
class TcpClient;
class UdpServer;

class CommuniManager : public CommportThread
{
    Q_OBJECT
public:
    // Fixed ends of the per-address discovery broadcasts.
    static constexpr quint16 BroadcastSourcePort = 10011;
    static constexpr quint16 BroadcastTargetPort = 10003;
    static constexpr quint16 UpgradePort = 10007;

    // Delays and intervals taken by hubs constructed afterwards; tests shorten them.
    struct Timing
    {
        int udpInitDelayMs = 1000;
        int searchIntervalMs = 1000;
        int heartbeatIntervalMs = 1000;
    };
    static void setTiming(const Timing &timing);
    static Timing timing();

    // param: {"CommuniInfo": {"CSmode": int, "HasUdp": int}}, either key optional. A long-lived
    // hub is moved to a thread of its own; destroy it in that thread or after that thread has
    // finished (its timers and broadcast sockets are released when the thread finishes).
    explicit CommuniManager(QJsonObject param, QObject *parent = nullptr);
    ~CommuniManager() override;

    int csMode() const { return m_csMode; }
    bool hasUdp() const { return m_hasUdp; }
    // The numbers of the current ports, ascending. Any thread.
    QList<int> portNumbers() const;
    // True while the upgrade link streams a firmware file. Any thread.
    bool isFileSending() const { return m_fileSending.load(); }
    // Off (the default): a sensor message's envelope holds its picture as "CameraImage" text.
    // On: the picture reaches callers only as raw bytes, the second argument of
    // signalCommuniManagerToControl; for owners that route pictures to the result parser and
    // restore the text (comm::withCameraImageText) only for readers of the envelope. Any thread.
    void setCameraImageBeside(bool beside) { m_cameraImageBeside.store(beside); }
    // Bounds the pictures on their way from the main link's socket to the owner (PictureBacklog); the
    // owner hands back every message it takes with pictureTaken. For main links made afterwards; call it
    // before the hub's first connect.
    void boundPictures(qint64 limit);
    // Any thread: the owner took this message of signalCommuniManagerToControl.
    void pictureTaken(const QJsonObject &message) const;
    // Null while pictures are not bounded.
    std::shared_ptr<PictureBacklog> pictureBacklog() const;

    // All of these only queue work and may be called from any thread.
    // initKind 0: a new main link (port 10001), 1: a new upgrade link (port 10007).
    void connectToDevice(QString ipBind, QString ipConn, int initKind);
    void connectHost(QString ip);
    void disconnectHost(QString unused = QString());
    void requestEquipmentParams(QString ip, bool isDefault);
    // One datagram to the broadcast address from every local IPv4 address. Runs in the hub's
    // thread; a call from another thread is handed over to it.
    void broadcastUdp(QJsonObject message);
    void sendSetNetInfo(QString mac, QString serialNumber, QJsonObject settings, QStringList unused = QStringList());
    void sendDeleteProject(QString mac, QString serialNumber);
    // ipList: addresses each followed by ";".
    void sendEstablishGroup(QString hostIp, QString groupId, QMap<int, QString> devices, QString ipList, int groupType,
                            int codeNum);
    // Announces a firmware package on the upgrade link; only this path will be streamed when the
    // sensor asks for it.
    void sendUpgradePackage(QString filePath, QString type);

    // 32 lower-case hex digits of the file's MD5; empty when it cannot be opened.
    static QString fileMd5Hex(const QString &path);

    // The hub never sends itself.
    bool send(QJsonObject task) override;
    // Run in the receive worker: status messages pass at once, the rest is queued.
    void addReceiveTask(QJsonObject task, QByteArray cameraImage = QByteArray()) override;
    // Run in the send worker: routes one request to its port.
    void dealSendTask() override;
    // Run in the receive worker: filters, answers sensor heartbeats and hands out one message.
    void dealReceiveTask() override;

Q_SIGNALS:
    // Every message for the callers; emitted from the receive worker, so connect queued.
    // cameraImage: the raw picture of a sensor message, empty when it has none.
    void signalCommuniManagerToControl(QJsonObject vObj, QByteArray cameraImage = QByteArray());
    void signalDeviceSearchBroadcast();
    void signalInitUdpHandle(QJsonObject param);
    void signalInitTcpClientHandle(QJsonObject param);

public Q_SLOTS:
    // Queues one request and returns at once; any thread.
    void slotControlToCommuniManager(QJsonObject vObj);

protected:
    bool event(QEvent *event) override;

private Q_SLOTS:
    // All run in the hub's thread, but slotReceiveDataFromPort also in a UDP port's socket thread.
    void slotReceiveDataFromPort(QJsonObject list, int portNumber, QByteArray cameraImage = QByteArray());
    void initUdpHandle(QJsonObject param);
    void initTcpClientHandle(QJsonObject param);
    void deviceSearchBroadcast();
    void slotHeartbeatTick();
    void watchOwnThread();
    void releaseThreadResources();

private:
    void initCommuniInfo(const QJsonObject &param);
    // receiving: how the port's messages reach the hub; a direct connection takes them in the port's thread.
    int addPort(CommPort *port, Qt::ConnectionType receiving = Qt::QueuedConnection);
    // Broadcasts what other threads handed over (broadcastUdp), in the hub's thread.
    void sendPendingBroadcasts();
    // Queues {"Order": "HeartBeat"} on the links; takes m_portsMutex.
    void queueHeartbeats();
    // Run in the receive worker.
    void handleUpgradeMessage(const QJsonObject &content);

    // Requests held while the main link comes up, at most this many (the oldest go first).
    static constexpr int MaxHeldRequests = 1000;
    // Holds a Transmit request while the main link comes up; false when it is to be dropped. Under m_portsMutex.
    bool holdWhileComingUp(const QJsonObject &task);
    // The main link's answer to a connect: hands on or drops what was held. Hub thread.
    void mainLinkConnectAnswered(const QJsonObject &response, int portNumber);

    // Guards the three links, m_portTable, m_nextPortNumber, m_announcedUpgradePath, m_pendingBroadcasts,
    // m_mainLinkComingUp and m_heldRequests.
    mutable std::mutex m_portsMutex;
    // From a connect of the main link until its answer: Transmit requests wait in m_heldRequests and
    // go out in order once the link is up, so that none is lost to a link that is still connecting.
    bool m_mainLinkComingUp = false;
    std::deque<QJsonObject> m_heldRequests;
    std::deque<QJsonObject> m_pendingBroadcasts;
    TcpClient *m_mainLink = nullptr;
    UdpServer *m_udpPort = nullptr;
    TcpClient *m_upgradeLink = nullptr;
    QMap<int, CommPort *> m_portTable;
    int m_nextPortNumber = 0;
    QString m_announcedUpgradePath;

    int m_csMode = 0;
    bool m_hasUdp = false;
    std::atomic<bool> m_fileSending { false };
    std::atomic<bool> m_cameraImageBeside { false };
    std::shared_ptr<PictureBacklog> m_pictureBacklog; // guarded by m_portsMutex

    // Children of the hub, so they tick and stop in the hub's thread.
    QTimer *m_udpInitTimer = nullptr;
    QTimer *m_searchTimer = nullptr;
    QTimer *m_heartbeatTimer = nullptr;
    // Hub thread only: one sending socket per local IPv4 address.
    QMap<QString, QUdpSocket *> m_broadcastSockets;
    QMetaObject::Connection m_threadFinished;
};

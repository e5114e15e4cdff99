// Socket of one TCP link to a sensor: connects, frames and writes messages, reads and reassembles replies.
#pragma once

#include "comm/framecodec.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QJsonObject>
#include <QTcpSocket>

#include <atomic>
#include <memory>

class PictureBacklog;
class QTimer;

class TcpSocket : public QTcpSocket
{
    Q_OBJECT
public:
    static constexpr int MainLinkKind = 4;
    static constexpr int UpgradeLinkKind = 7;
    static constexpr quint16 DefaultPort = 10001;
    static constexpr int DefaultConnectTimeoutMs = 3000;
    static constexpr int DefaultLivenessThreshold = 300;
    // Unsent bytes of a link beyond which further messages are refused (64 MiB); firmware
    // streaming paces itself and is not held to it.
    static constexpr qint64 UnsentLimit = qint64(64) << 20;

    // Settings taken by sockets constructed afterwards; tests shorten them.
    static void setConnectTimeoutMs(int ms);
    static int connectTimeoutMs();
    // The liveness threshold: milliseconds between synthetic heartbeats while data
    // arrives, and packets of multi-packet messages that raise one. Both are 300; tests
    // set them apart.
    static void setHeartbeatIntervalMs(int ms);
    static void setHeartbeatPacketCount(int packets);
    // How long a link stays quiet before its reader gives back what it keeps for the next picture (100 ms): a
    // stream of pictures keeps it from one to the next, a sensor pushing a few a second does not hold it between.
    static void setQuietReleaseMs(int ms);

    explicit TcpSocket(int kind, QObject *parent = nullptr);
    ~TcpSocket() override;

    int kind() const { return m_kind; }
    // The local end to bind before every connect; a null address binds nothing.
    void setBindAddress(const QHostAddress &address) { m_bindAddress = address; }
    // Pictures of received messages are admitted by the backlog; before the socket moves to its thread.
    void setPictureBacklog(std::shared_ptr<PictureBacklog> backlog) { m_pictureBacklog = std::move(backlog); }
    // The socket state as last seen by the socket thread; any thread.
    QAbstractSocket::SocketState stateSnapshot() const { return SocketState(m_state.load()); }
    // What the reader keeps for the next message (FrameReader::keptBytes); the socket thread.
    qint64 keptBytes() const { return m_reader.keptBytes(); }

Q_SIGNALS:
    // Every status message and every received message; a message's binary tail rides beside it.
    void signalSendReceiveData(QJsonObject message, QByteArray cameraImage = QByteArray());

public Q_SLOTS:
    // All run in the socket thread.
    void slotSendData(QJsonObject param);
    void slotConnectToHost(QJsonObject param);
    void slotDisConnectFromHost();

private Q_SLOTS:
    void readandDealData();
    void socketErr(QAbstractSocket::SocketError socketError);

private:
    // Runs in the socket thread on every state change.
    void noteState(QAbstractSocket::SocketState state);
    void resetReceiving();
    // A message of len bytes: its JSON part at data, and its binary tail.
    void deliverMessage(const char *data, quint32 jsonLen, const QByteArray &tail, qint64 len);
    // Runs once the link has been quiet for the quiet time after data came.
    void giveBackWhenQuiet();
    void emitSyntheticHeartbeat();
    // A message the reader could not hand on: a Push status with code, text and the reader's detail.
    void emitDropped(int code, const QString &text, const QString &detail);
    void countMultiPacket();
    bool writeAll(const char *data, int len);
    void pauseFileSend();
    void sendFile(const QJsonObject &message);

    const int m_kind;
    const int m_connectTimeoutMs;
    const int m_heartbeatIntervalMs;
    const int m_heartbeatPacketCount;
    QHostAddress m_bindAddress;
    std::shared_ptr<PictureBacklog> m_pictureBacklog;
    bool m_droppingResults = false; // pushed results are being dropped for the backlog
    std::atomic<int> m_state { QAbstractSocket::UnconnectedState };
    FrameWriter m_writer;
    FrameReader m_reader;
    bool m_fileSending = false;
    bool m_filePausing = false;
    QJsonObject m_syntheticHeartbeat;
    QElapsedTimer m_sinceHeartbeat;
    const int m_quietReleaseMs;
    QTimer *m_quietTimer = nullptr; // a child: it moves and ticks with the socket
    QElapsedTimer m_sinceData;
    int m_multiPacketCount = 0;
};

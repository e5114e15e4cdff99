// TCP port: one link to a sensor, with its socket living in a thread of its own.
#pragma once

#include "comm/commportthread.h"

#include <memory>

class PictureBacklog;
class QThread;
class TcpSocket;

class TcpClient : public CommportThread
{
    Q_OBJECT
public:
    // kind: TcpSocket::MainLinkKind (4) or TcpSocket::UpgradeLinkKind (7); param: the
    // hub's Connect request, whose CommuniInfo.IpBind names the local address; backlog, when set,
    // bounds the pictures on their way from the socket (PictureBacklog).
    TcpClient(int kind, QJsonObject param, QObject *parent = nullptr,
              std::shared_ptr<PictureBacklog> backlog = nullptr);
    ~TcpClient() override;

    // The socket's object name, its port code; fixed at construction.
    QString portCode() const;

    // Runs in the send worker.
    bool send(QJsonObject task) override;
    bool requestConnect(QJsonObject task);
    // Any thread; from the socket thread's last state change.
    bool isConnected() override;

Q_SIGNALS:
    // The port's own line to its socket. Not the CommPort signal of the same name:
    // queue tasks on a port through CommPort::signalSendData.
    void signalSendData(QJsonObject param);
    void signalConnectToHost(QJsonObject param);
    void signalDisConnectFromHost();

private:
    TcpSocket *m_TcpSocket = nullptr;
    QThread *m_socketThread = nullptr;
    QString m_portCode;
};

// UDP port: discovery broadcasts and their answers, with its socket in a thread of its own.
#pragma once

#include "comm/commportthread.h"

#include <memory>

class QThread;
class UdpServerEx;

class UdpServer : public CommportThread
{
    Q_OBJECT
public:
    static constexpr int ClientPort = 10002;
    static constexpr int SensorPort = 10003;
    // How long destruction waits for the socket thread.
    static constexpr int StopWaitMs = 100;

    // param: {"CommuniInfo": {"CSmode": .., "IpBind": .., "PortId": ..}}, each optional.
    explicit UdpServer(QJsonObject param, QObject *parent = nullptr);
    ~UdpServer() override;

    int csMode() const { return m_csMode; }
    int bindPort() const { return m_bindPort; }
    int sendPort() const;
    bool isBound() const { return m_bound; }

    // Runs in the send worker.
    bool send(QJsonObject task) override;
    // Any thread.
    void setLocalIpList(QStringList list) override;

Q_SIGNALS:
    // The port's own line to its socket. Not the CommPort signal of the same name:
    // queue tasks on a port through CommPort::signalSendData.
    void signalSendData(QJsonObject param);

private:
    struct ReceiveGate;

    // What the socket reads goes from its thread straight to the port's receivers, through this gate,
    // which the destructor closes before the port goes.
    std::shared_ptr<ReceiveGate> m_receiveGate;
    UdpServerEx *m_UdpSocket = nullptr;
    QThread *m_socketThread = nullptr;
    int m_csMode = 0;
    int m_bindPort = SensorPort;
    bool m_bound = false;
};

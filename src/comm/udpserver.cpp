// UDP port: discovery broadcasts and their answers, with its socket in a thread of its own.
#include "comm/udpserver.h"

#include "comm/commnames.h"
#include "comm/portstatus.h"
#include "comm/udpserverex.h"
#include "core/logger.h"
#include "core/threadsanitizer.h"

#include <QThread>

#include <mutex>

struct UdpServer::ReceiveGate
{
    std::mutex mutex;
    UdpServer *port = nullptr; // null once closed; guarded by mutex
};

UdpServer::UdpServer(QJsonObject param, QObject *parent)
    : CommportThread(parent)
{
    QString ipBind;
    int sendPort = ClientPort;
    if (param.contains(comm::key::communiInfo())) {
        const QJsonObject info = param.value(comm::key::communiInfo()).toObject();
        m_csMode = info.contains(comm::key::csMode()) ? info.value(comm::key::csMode()).toInt() : 0;
        ipBind = info.value(comm::key::ipBind()).toString();
        const int portId = info.contains(comm::key::portId()) ? info.value(comm::key::portId()).toInt() : -1;
        if (portId > 0) {
            m_bindPort = portId;
            sendPort = portId;
        } else {
            m_bindPort = m_csMode != 0 ? ClientPort : SensorPort;
            sendPort = m_csMode != 0 ? SensorPort : ClientPort;
        }
    }

    m_UdpSocket = new UdpServerEx(m_csMode, sendPort);
    const QHostAddress address = ipBind.isEmpty() ? QHostAddress(QHostAddress::AnyIPv4) : QHostAddress(ipBind);
    m_bound = m_UdpSocket->bind(address, quint16(m_bindPort), QAbstractSocket::ShareAddress);

    m_socketThread = new QThread;
    m_socketThread->setObjectName(QStringLiteral("commUdp"));
    m_UdpSocket->moveToThread(m_socketThread);
    deleteWhenFinished(m_socketThread, m_UdpSocket);
    connect(this, &UdpServer::signalSendData, m_UdpSocket, &UdpServerEx::slotSendData, Qt::QueuedConnection);
    // Datagrams carry no binary tail, and the port has nothing to add to them: they skip its receive worker
    // and the hops to it, which were most of what each sensor's answer to a discovery round cost.
    m_receiveGate = std::make_shared<ReceiveGate>();
    m_receiveGate->port = this;
    connect(
        m_UdpSocket, &UdpServerEx::signalSendReceiveData, m_UdpSocket,
        [gate = m_receiveGate](QJsonObject message) {
            std::lock_guard<std::mutex> lock(gate->mutex);
            if (gate->port)
                Q_EMIT gate->port->receive(message);
        },
        Qt::DirectConnection);
    m_socketThread->start();
    startWorkers();
}

UdpServer::~UdpServer()
{
    {
        std::lock_guard<std::mutex> lock(m_receiveGate->mutex);
        m_receiveGate->port = nullptr;
    }
    stopWorkers();
    disconnect(this, nullptr, m_UdpSocket, nullptr);
    kavrin::tsan::release(m_socketThread);
    m_socketThread->quit();
    // The thread object must outlive its thread: when it does not stop in time, it is deleted
    // once it has finished.
    if (m_socketThread->wait(StopWaitMs)) {
        kavrin::tsan::acquire(m_socketThread);
        delete m_socketThread;
    } else {
        connect(m_socketThread, &QThread::finished, m_socketThread, &QObject::deleteLater, Qt::DirectConnection);
    }
    m_socketThread = nullptr;
}

int UdpServer::sendPort() const
{
    return m_UdpSocket->sendPort();
}

bool UdpServer::send(QJsonObject task)
{
    if (!m_UdpSocket) {
        Q_EMIT receive(makePushMessage(comm::status::udpSendWithoutSocket,
                                       QStringLiteral("UdpServer::send() m_UdpSocket is null!")));
        return false;
    }
    Q_EMIT signalSendData(task);
    return true;
}

void UdpServer::setLocalIpList(QStringList list)
{
    m_UdpSocket->setLocalIpList(list);
}

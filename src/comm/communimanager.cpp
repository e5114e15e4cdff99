// Communication hub: routes requests to the UDP port and the TCP links, and hands every reply to its callers.
#include "comm/communimanager.h"

#include "comm/cameraimage.h"
#include "comm/commnames.h"
#include "comm/picturebacklog.h"
#include "comm/tcpclient.h"
#include "comm/tcpsocket.h"
#include "comm/udpserver.h"
#include "core/logger.h"
#include "core/threadsanitizer.h"

#include <QEvent>
#include <QJsonDocument>
#include <QThread>
#include <QTimer>
#include <QUdpSocket>

namespace {

std::mutex timingMutex; // guards sharedTiming
CommuniManager::Timing sharedTiming;

QJsonObject heartbeatMessage()
{
    return QJsonObject { { comm::key::order(), comm::order::heartBeat() } };
}

} // namespace

void CommuniManager::setTiming(const Timing &timing)
{
    std::lock_guard<std::mutex> lock(timingMutex);
    sharedTiming = timing;
}

CommuniManager::Timing CommuniManager::timing()
{
    std::lock_guard<std::mutex> lock(timingMutex);
    return sharedTiming;
}

CommuniManager::CommuniManager(QJsonObject param, QObject *parent)
    : CommportThread(parent)
{
    QLOG_INFO() << "module start!!!!!!!!!!!!!!!";
    connect(this, &CommuniManager::signalInitUdpHandle, this, &CommuniManager::initUdpHandle, Qt::QueuedConnection);
    connect(this, &CommuniManager::signalDeviceSearchBroadcast, this, &CommuniManager::deviceSearchBroadcast,
            Qt::QueuedConnection);
    connect(this, &CommuniManager::signalInitTcpClientHandle, this, &CommuniManager::initTcpClientHandle,
            Qt::QueuedConnection);
    initCommuniInfo(param);

    const Timing times = timing();
    m_udpInitTimer = new QTimer(this);
    m_udpInitTimer->setSingleShot(true);
    m_udpInitTimer->setInterval(times.udpInitDelayMs);
    connect(m_udpInitTimer, &QTimer::timeout, this, [this] {
        Q_EMIT signalInitUdpHandle(
            QJsonObject { { comm::key::communiInfo(),
                            QJsonObject { { comm::key::csMode(), m_csMode }, { comm::key::ipBind(), QString() } } } });
    });
    m_udpInitTimer->start();

    if (m_hasUdp) {
        m_searchTimer = new QTimer(this);
        m_searchTimer->setInterval(times.searchIntervalMs);
        connect(m_searchTimer, &QTimer::timeout, this, &CommuniManager::signalDeviceSearchBroadcast);
        m_searchTimer->start();
    } else {
        m_heartbeatTimer = new QTimer(this);
        m_heartbeatTimer->setInterval(times.heartbeatIntervalMs);
        connect(m_heartbeatTimer, &QTimer::timeout, this, &CommuniManager::slotHeartbeatTick);
        m_heartbeatTimer->start();
    }
    startWorkers();
}

CommuniManager::~CommuniManager()
{
    QLOG_DEBUG() << "CommuniManager close";
    QLOG_DEBUG() << "CommuniManager::~CommuniManager() module end!!!!!!!!!!!!!!!";
    kavrin::tsan::acquire(this); // after the hub's thread, when it has one, has finished
    // UDP ports hand their messages to the hub from their own threads: they go while the hub is whole.
    const QList<UdpServer *> udpPorts = findChildren<UdpServer *>(QString(), Qt::FindDirectChildrenOnly);
    {
        std::lock_guard<std::mutex> lock(m_portsMutex);
        m_udpPort = nullptr;
        for (UdpServer *udp : udpPorts)
            m_portTable.remove(m_portTable.key(udp, -1));
    }
    qDeleteAll(udpPorts);
    // No worker may be inside a routing or receive override while the hub is torn down.
    stopWorkers();
    // The links go next, while the hub is whole too: each stops its threads before its line into the hub is taken
    // down, so that no message of theirs is on its way along it meanwhile.
    const QList<TcpClient *> links = findChildren<TcpClient *>(QString(), Qt::FindDirectChildrenOnly);
    {
        std::lock_guard<std::mutex> lock(m_portsMutex);
        m_mainLink = nullptr;
        m_upgradeLink = nullptr;
        for (TcpClient *link : links)
            m_portTable.remove(m_portTable.key(link, -1));
    }
    qDeleteAll(links);
    disconnect(m_threadFinished);
    if (thread() == QThread::currentThread())
        releaseThreadResources();
    QLOG_DEBUG() << "CommuniManager out   module end!!!!!!!!!!!!!!!";
}

void CommuniManager::initCommuniInfo(const QJsonObject &param)
{
    if (!param.contains(comm::key::communiInfo()))
        return;
    const QJsonObject info = param.value(comm::key::communiInfo()).toObject();
    if (info.contains(comm::key::csMode()))
        m_csMode = info.value(comm::key::csMode()).toInt();
    if (info.contains(comm::key::hasUdp()) && info.value(comm::key::hasUdp()).toInt() == 1)
        m_hasUdp = true;
}

bool CommuniManager::event(QEvent *event)
{
    // Sent before the move; the queued call runs once the hub is in its new thread.
    if (event->type() == QEvent::ThreadChange)
        QMetaObject::invokeMethod(this, &CommuniManager::watchOwnThread, Qt::QueuedConnection);
    return CommportThread::event(event);
}

void CommuniManager::watchOwnThread()
{
    disconnect(m_threadFinished);
    // finished is emitted in the ending thread itself, where the timers and sockets live.
    m_threadFinished = connect(QThread::currentThread(), &QThread::finished, this,
                               &CommuniManager::releaseThreadResources, Qt::DirectConnection);
}

void CommuniManager::releaseThreadResources()
{
    for (QTimer *timer : { m_udpInitTimer, m_searchTimer, m_heartbeatTimer }) {
        if (timer)
            timer->stop();
    }
    for (QUdpSocket *socket : qAsConst(m_broadcastSockets))
        delete socket;
    m_broadcastSockets.clear();
    kavrin::tsan::release(this); // the hub's thread is done with the hub
}

QList<int> CommuniManager::portNumbers() const
{
    std::lock_guard<std::mutex> lock(m_portsMutex);
    return m_portTable.keys();
}

int CommuniManager::addPort(CommPort *port, Qt::ConnectionType receiving)
{
    int number;
    {
        std::lock_guard<std::mutex> lock(m_portsMutex);
        number = m_nextPortNumber++;
    }
    connect(
        port, &CommPort::receive, this,
        [this, number](QJsonObject message, QByteArray cameraImage) {
            slotReceiveDataFromPort(message, number, cameraImage);
        },
        receiving);
    std::lock_guard<std::mutex> lock(m_portsMutex);
    m_portTable.insert(number, port);
    return number;
}

void CommuniManager::initUdpHandle(QJsonObject param)
{
    UdpServer *old = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_portsMutex);
        old = m_udpPort;
        if (old) {
            m_portTable.remove(m_portTable.key(old));
            m_udpPort = nullptr;
        }
    }
    delete old;
    if (!m_hasUdp)
        return;
    auto *udp = new UdpServer(param, this);
    // The port hands on what its socket reads from the socket's thread, and the hub takes it there, into its
    // receive list, without a hop through the hub's thread: every sensor answers each discovery round.
    // slotReceiveDataFromPort touches the hub only under m_portsMutex.
    addPort(udp, Qt::DirectConnection);
    std::lock_guard<std::mutex> lock(m_portsMutex);
    m_udpPort = udp;
}

void CommuniManager::initTcpClientHandle(QJsonObject param)
{
    const QJsonObject info = param.value(comm::key::communiInfo()).toObject();
    const int kind = info.value(comm::key::tcpClientInitKind()).toInt(0);
    if (kind != 0 && kind != 1)
        return;
    std::shared_ptr<PictureBacklog> backlog;
    if (kind == 0)
        backlog = pictureBacklog();
    if (backlog)
        backlog->forgetWaiting();
    auto *link = new TcpClient(kind == 0 ? TcpSocket::MainLinkKind : TcpSocket::UpgradeLinkKind, param, this,
                               std::move(backlog));
    TcpClient *old = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_portsMutex);
        TcpClient *&slot = kind == 0 ? m_mainLink : m_upgradeLink;
        old = slot;
        if (old)
            m_portTable.remove(m_portTable.key(old));
        slot = nullptr;
    }
    // At once, with its threads: a deferred delete waits for an event loop that the thread of a hub made for one
    // exchange may never run again, and the old link would hold its threads and its line into the hub until the hub
    // goes. It stops its threads before that line goes with it, no message of its on the way.
    delete old;
    addPort(link);
    {
        std::lock_guard<std::mutex> lock(m_portsMutex);
        (kind == 0 ? m_mainLink : m_upgradeLink) = link;
    }
    if (param.contains(comm::key::communiInfo()) && param.value(comm::key::order()).toString() == comm::order::connect()
        && info.contains(comm::key::ipAddr()))
        Q_EMIT signalSendData(param);
}

void CommuniManager::slotControlToCommuniManager(QJsonObject vObj)
{
    Q_EMIT signalSendData(vObj);
}

bool CommuniManager::send(QJsonObject task)
{
    Q_UNUSED(task);
    QLOG_FATAL() << "ERR !!! you can not send data by CommuniManager!!!!!!!!!!!!!!!!!";
    return false;
}

void CommuniManager::dealSendTask()
{
    const QJsonObject task = takeSendTask();
    if (task.isEmpty())
        return;
    const QString order = task.value(comm::key::order()).toString();
    std::lock_guard<std::mutex> lock(m_portsMutex);
    CommPort *target = nullptr;
    if (order == comm::order::transmit()) {
        if (holdWhileComingUp(task))
            return;
        if (m_mainLink && m_mainLink->isConnected())
            target = m_mainLink;
    } else if (order == comm::order::connect()) {
        if (m_csMode == 1) {
            const QJsonObject info = task.value(comm::key::communiInfo()).toObject();
            if (!task.contains(comm::key::communiInfo())) {
                target = m_mainLink;
            } else {
                const int kind = info.value(comm::key::tcpClientInitKind()).toInt(0);
                if (kind == 0)
                    target = m_mainLink;
                else if (kind == 1)
                    target = m_upgradeLink;
            }
            // A disconnect of the main link is the first half of a reconnect: what follows it waits for the
            // connect's answer too.
            if (target && target == m_mainLink
                && (info.value(comm::key::connectInfo()).toInt() == 0
                    || !info.value(comm::key::ipAddr()).toString().isEmpty()))
                m_mainLinkComingUp = true;
        }
    } else if (order == comm::order::deviceSearch()) {
        target = m_udpPort;
    } else {
        target = m_mainLink;
    }
    // Queued to the port's own worker, so emitting under the lock cannot re-enter the hub.
    if (target)
        Q_EMIT target->signalSendData(task);
}

bool CommuniManager::holdWhileComingUp(const QJsonObject &task)
{
    // Behind requests already held, a request waits even when the link is up, so the order stays.
    if (!m_mainLinkComingUp && m_heldRequests.empty())
        return false;
    if (m_mainLink && m_mainLink->isConnected() && m_heldRequests.empty())
        return false;
    if (int(m_heldRequests.size()) >= MaxHeldRequests) {
        QLOG_WARN() << "held requests over" << MaxHeldRequests << ", the oldest dropped";
        m_heldRequests.pop_front();
    }
    m_heldRequests.push_back(task);
    return true;
}

void CommuniManager::mainLinkConnectAnswered(const QJsonObject &response, int portNumber)
{
    std::lock_guard<std::mutex> lock(m_portsMutex);
    if (!m_mainLink || m_portTable.value(portNumber) != m_mainLink)
        return;
    m_mainLinkComingUp = false;
    const bool up = response.value(comm::key::messageInfo()).toObject().value(comm::key::msgcode()).toInt(-1) == 0;
    if (!up) {
        if (!m_heldRequests.empty()) {
            QLOG_INFO() << "main link did not come up:" << m_heldRequests.size() << "held requests dropped";
        }
        m_heldRequests.clear();
        return;
    }
    // Queued to the link's own worker, in the order they came.
    while (!m_heldRequests.empty()) {
        Q_EMIT m_mainLink->CommPort::signalSendData(m_heldRequests.front());
        m_heldRequests.pop_front();
    }
}

void CommuniManager::boundPictures(qint64 limit)
{
    std::lock_guard<std::mutex> lock(m_portsMutex);
    m_pictureBacklog = std::make_shared<PictureBacklog>(limit);
}

std::shared_ptr<PictureBacklog> CommuniManager::pictureBacklog() const
{
    std::lock_guard<std::mutex> lock(m_portsMutex);
    return m_pictureBacklog;
}

void CommuniManager::pictureTaken(const QJsonObject &message) const
{
    const QJsonValue mark = message.value(comm::key::communiInfo()).toObject().value(comm::key::pictureMark());
    if (!mark.isDouble())
        return;
    if (const std::shared_ptr<PictureBacklog> backlog = pictureBacklog())
        backlog->taken(qint64(mark.toDouble()));
}

void CommuniManager::slotReceiveDataFromPort(QJsonObject list, int portNumber, QByteArray cameraImage)
{
    if (list.value(comm::key::order()).toString() == comm::order::response()
        && list.value(comm::key::communiInfo()).toObject().value(comm::key::connectInfo()).toInt() == 1
        && list.value(comm::key::communiInfo()).toObject().value(comm::key::tcpClientInitKind()).toInt(0) == 0)
        mainLinkConnectAnswered(list, portNumber);
    int number = portNumber;
    {
        std::lock_guard<std::mutex> lock(m_portsMutex);
        if (!m_portTable.contains(portNumber))
            number = m_portTable.isEmpty() ? 0 : m_portTable.lastKey() + 1;
    }
    QJsonObject info = list.value(comm::key::communiInfo()).toObject();
    info.insert(comm::key::commPort(), number);
    list.insert(comm::key::communiInfo(), info);
    Q_EMIT signalSendReceiveData(list, cameraImage);
}

void CommuniManager::addReceiveTask(QJsonObject task, QByteArray cameraImage)
{
    const QString order = task.value(comm::key::order()).toString();
    if (task.contains(comm::key::messageInfo()) && (order == comm::order::push() || order == comm::order::response())) {
        Q_EMIT signalCommuniManagerToControl(task);
        return;
    }
    CommportThread::addReceiveTask(task, cameraImage);
}

void CommuniManager::dealReceiveTask()
{
    QByteArray cameraImage;
    const QJsonObject message = takeReceiveTask(cameraImage);
    if (message.isEmpty())
        return;
    const QString order = message.value(comm::key::order()).toString();
    if (order == comm::order::transmit()) {
        const bool hasContent = message.contains(comm::key::content());
        const QJsonObject content = message.value(comm::key::content()).toObject();
        const QString contentOrder = content.value(comm::key::order()).toString();
        if (hasContent && contentOrder == comm::order::upgrade())
            handleUpgradeMessage(content);
        if (m_csMode == 1 && hasContent && !message.contains(comm::key::heartbeatSupplement())
            && contentOrder == comm::order::heartBeat())
            queueHeartbeats();
        if (m_cameraImageBeside.load())
            Q_EMIT signalCommuniManagerToControl(message, cameraImage);
        else
            Q_EMIT signalCommuniManagerToControl(comm::withCameraImageText(message, cameraImage), cameraImage);
    } else if (order == comm::order::deviceSearch()) {
        bool udpExists;
        {
            std::lock_guard<std::mutex> lock(m_portsMutex);
            udpExists = m_udpPort != nullptr;
        }
        const QString method = message.value(comm::key::content()).toObject().value(comm::key::method()).toString();
        if (udpExists
            && (method == XEnum::toQString(XEnum::DeviceSearchMethod::BroadcastInfo)
                || method == XEnum::toQString(XEnum::DeviceSearchMethod::IpSetReply)))
            Q_EMIT signalCommuniManagerToControl(message);
    } else {
        Q_EMIT signalCommuniManagerToControl(message);
    }
}

void CommuniManager::queueHeartbeats()
{
    const QJsonObject heartbeat = heartbeatMessage();
    std::lock_guard<std::mutex> lock(m_portsMutex);
    if (m_mainLink)
        Q_EMIT m_mainLink->CommPort::signalSendData(heartbeat);
    if (m_upgradeLink && !m_fileSending.load())
        Q_EMIT m_upgradeLink->CommPort::signalSendData(heartbeat);
}

void CommuniManager::slotHeartbeatTick()
{
    queueHeartbeats();
}

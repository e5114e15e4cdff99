// Communication hub: routes requests to the UDP port and the TCP links, and hands every reply to its callers.
#include "comm/communimanager.h"

#include "comm/commnames.h"
#include "comm/tcpclient.h"
#include "comm/tcpsocket.h"
#include "comm/udpserver.h"
#include "core/logger.h"
#include "core/threadsanitizer.h"
#include "model/networkadapterinfo.h"

#include <QCryptographicHash>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QThread>
#include <QTimer>
#include <QUdpSocket>

namespace {

std::mutex timingMutex; // guards sharedTiming
CommuniManager::Timing sharedTiming;

const QString& tcpClientInitKindKey()
{
    static const QString name = QStringLiteral("TcpClientInitKind");
    return name;
}

const QString& hasUdpKey()
{
    static const QString name = XEnum::toQString(XEnum::CommuniInfoKey::HasUdp);
    return name;
}

const QString& commPortKey()
{
    static const QString name = XEnum::toQString(XEnum::CommuniInfoKey::CommPort);
    return name;
}

QString methodName(XEnum::DeviceSearchMethod method)
{
    return XEnum::toQString(method);
}

QJsonObject heartbeatMessage()
{
    return QJsonObject{{comm::key::order(), comm::order::heartBeat()}};
}

// The text before its last ";"; a text without ";" stays whole.
QString cutBeforeLastSemicolon(const QString& text)
{
    const int last = text.lastIndexOf(QLatin1Char(';'));
    return last < 0 ? text : text.left(last);
}

} // namespace

void CommuniManager::setTiming(const Timing& timing)
{
    std::lock_guard<std::mutex> lock(timingMutex);
    sharedTiming = timing;
}

CommuniManager::Timing CommuniManager::timing()
{
    std::lock_guard<std::mutex> lock(timingMutex);
    return sharedTiming;
}

CommuniManager::CommuniManager(QJsonObject param, QObject* parent)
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
        Q_EMIT signalInitUdpHandle(QJsonObject{
            {comm::key::communiInfo(), QJsonObject{{comm::key::csMode(), m_csMode}, {comm::key::ipBind(), QString()}}}});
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
    // No worker may be inside a routing or receive override while the hub is torn down.
    stopWorkers();
    disconnect(m_threadFinished);
    if (thread() == QThread::currentThread())
        releaseThreadResources();
    QLOG_DEBUG() << "CommuniManager out   module end!!!!!!!!!!!!!!!";
}

void CommuniManager::initCommuniInfo(const QJsonObject& param)
{
    if (!param.contains(comm::key::communiInfo()))
        return;
    const QJsonObject info = param.value(comm::key::communiInfo()).toObject();
    if (info.contains(comm::key::csMode()))
        m_csMode = info.value(comm::key::csMode()).toInt();
    if (info.contains(hasUdpKey()) && info.value(hasUdpKey()).toInt() == 1)
        m_hasUdp = true;
}

bool CommuniManager::event(QEvent* event)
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
    for (QTimer* timer : {m_udpInitTimer, m_searchTimer, m_heartbeatTimer}) {
        if (timer)
            timer->stop();
    }
    for (QUdpSocket* socket : qAsConst(m_broadcastSockets))
        delete socket;
    m_broadcastSockets.clear();
    kavrin::tsan::release(this); // the hub's thread is done with the hub
}

QList<int> CommuniManager::portNumbers() const
{
    std::lock_guard<std::mutex> lock(m_portsMutex);
    return m_portTable.keys();
}

int CommuniManager::addPort(CommPort* port)
{
    int number;
    {
        std::lock_guard<std::mutex> lock(m_portsMutex);
        number = m_nextPortNumber++;
    }
    connect(
        port, &CommPort::receive, this,
        [this, number](QJsonObject message) { slotReceiveDataFromPort(message, number); }, Qt::QueuedConnection);
    std::lock_guard<std::mutex> lock(m_portsMutex);
    m_portTable.insert(number, port);
    return number;
}

void CommuniManager::initUdpHandle(QJsonObject param)
{
    UdpServer* old = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_portsMutex);
        old = m_udpPort;
        if (old) {
            m_portTable.remove(m_portTable.key(old));
            m_udpPort = nullptr;
        }
    }
    if (old)
        old->deleteLater();
    if (!m_hasUdp)
        return;
    auto* udp = new UdpServer(param, this);
    addPort(udp);
    std::lock_guard<std::mutex> lock(m_portsMutex);
    m_udpPort = udp;
}

void CommuniManager::initTcpClientHandle(QJsonObject param)
{
    const QJsonObject info = param.value(comm::key::communiInfo()).toObject();
    const int kind = info.value(tcpClientInitKindKey()).toInt(0);
    if (kind != 0 && kind != 1)
        return;
    auto* link = new TcpClient(kind == 0 ? TcpSocket::MainLinkKind : TcpSocket::UpgradeLinkKind, param, this);
    TcpClient* old = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_portsMutex);
        TcpClient*& slot = kind == 0 ? m_mainLink : m_upgradeLink;
        old = slot;
        if (old)
            m_portTable.remove(m_portTable.key(old));
        slot = nullptr;
    }
    if (old)
        old->deleteLater();
    addPort(link);
    {
        std::lock_guard<std::mutex> lock(m_portsMutex);
        (kind == 0 ? m_mainLink : m_upgradeLink) = link;
    }
    if (param.contains(comm::key::communiInfo()) && param.value(comm::key::order()).toString() == comm::order::connect()
        && info.contains(comm::key::ipAddr()))
        Q_EMIT signalSendData(param);
}

void CommuniManager::connectToDevice(QString ipBind, QString ipConn, int initKind)
{
    QLOG_DEBUG() << "ipbind=" + ipBind + " ipconn=" + ipConn;
    QLOG_DEBUG() << QStringLiteral("ipbind=%1,ipconn=%2").arg(ipBind, ipConn);
    QJsonObject info{
        {comm::key::csMode(), m_csMode},     {comm::key::ipAddr(), ipConn},   {comm::key::ipBind(), ipBind},
        {comm::key::connectInfo(), 1},       {tcpClientInitKindKey(), initKind},
    };
    if (initKind == 1)
        info.insert(comm::key::portId(), int(UpgradePort));
    Q_EMIT signalInitTcpClientHandle(
        QJsonObject{{comm::key::order(), comm::order::connect()}, {comm::key::communiInfo(), info}});
}

void CommuniManager::connectHost(QString ip)
{
    const QJsonObject request{{comm::key::order(), comm::order::connect()},
                              {comm::key::communiInfo(), QJsonObject{{comm::key::ipAddr(), ip}, {comm::key::connectInfo(), 1}}}};
    QLOG_DEBUG() << "connectHost" << QJsonDocument(request).toJson(QJsonDocument::Compact);
    Q_EMIT signalSendData(request);
}

void CommuniManager::disconnectHost(QString unused)
{
    Q_UNUSED(unused);
    const QJsonObject request{{comm::key::order(), comm::order::connect()},
                              {comm::key::communiInfo(), QJsonObject{{comm::key::connectInfo(), 0}}}};
    QLOG_DEBUG() << "disconnectHost" << QJsonDocument(request).toJson(QJsonDocument::Compact);
    Q_EMIT signalSendData(request);
}

void CommuniManager::requestEquipmentParams(QString ip, bool isDefault)
{
    const QJsonObject content{
        {comm::key::order(), XEnum::toQString(XEnum::OrderKey::Get)},
        {XEnum::toQString(XEnum::RequestParamKey::Default), isDefault},
        {QStringLiteral("rebackInfo"), QJsonObject{{QStringLiteral("info"), QStringLiteral("rebackInfo")}}},
    };
    Q_EMIT signalSendData(QJsonObject{{comm::key::order(), comm::order::transmit()},
                                      {comm::key::content(), content},
                                      {comm::key::communiInfo(), QJsonObject{{comm::key::ipAddr(), ip}}}});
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
    CommPort* target = nullptr;
    if (order == comm::order::transmit()) {
        if (m_mainLink && m_mainLink->isConnected())
            target = m_mainLink;
    } else if (order == comm::order::connect()) {
        if (m_csMode == 1) {
            if (!task.contains(comm::key::communiInfo())) {
                target = m_mainLink;
            } else {
                const int kind = task.value(comm::key::communiInfo()).toObject().value(tcpClientInitKindKey()).toInt(0);
                if (kind == 0)
                    target = m_mainLink;
                else if (kind == 1)
                    target = m_upgradeLink;
            }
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

void CommuniManager::slotReceiveDataFromPort(QJsonObject list, int portNumber)
{
    int number = portNumber;
    {
        std::lock_guard<std::mutex> lock(m_portsMutex);
        if (!m_portTable.contains(portNumber))
            number = m_portTable.isEmpty() ? 0 : m_portTable.lastKey() + 1;
    }
    QJsonObject info = list.value(comm::key::communiInfo()).toObject();
    info.insert(commPortKey(), number);
    list.insert(comm::key::communiInfo(), info);
    Q_EMIT signalSendReceiveData(list);
}

void CommuniManager::addReceiveTask(QJsonObject task)
{
    const QString order = task.value(comm::key::order()).toString();
    if (task.contains(comm::key::messageInfo()) && (order == comm::order::push() || order == comm::order::response())) {
        Q_EMIT signalCommuniManagerToControl(task);
        return;
    }
    CommportThread::addReceiveTask(task);
}

void CommuniManager::dealReceiveTask()
{
    const QJsonObject message = takeReceiveTask();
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
        Q_EMIT signalCommuniManagerToControl(message);
    } else if (order == comm::order::deviceSearch()) {
        bool udpExists;
        {
            std::lock_guard<std::mutex> lock(m_portsMutex);
            udpExists = m_udpPort != nullptr;
        }
        const QString method = message.value(comm::key::content()).toObject().value(comm::key::method()).toString();
        if (udpExists
            && (method == methodName(XEnum::DeviceSearchMethod::BroadcastInfo)
                || method == methodName(XEnum::DeviceSearchMethod::IpSetReply)))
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

void CommuniManager::deviceSearchBroadcast()
{
    {
        std::lock_guard<std::mutex> lock(m_portsMutex);
        if (m_udpPort) {
            Q_EMIT m_udpPort->CommPort::signalSendData(QJsonObject{
                {comm::key::commany(), QStringLiteral("Dravel")},
                {comm::key::method(), QStringLiteral("RequestInformation")},
                {QStringLiteral("Type"), QStringLiteral("Scanner")},
            });
        }
    }
    broadcastUdp(QJsonObject{
        {comm::key::order(), comm::order::deviceSearch()},
        {comm::key::content(), QJsonObject{{comm::key::method(), methodName(XEnum::DeviceSearchMethod::RequestInfo)}}},
    });
}

void CommuniManager::broadcastUdp(QJsonObject message)
{
    // The per-address sockets belong to the hub's thread alone.
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this, message] { broadcastUdp(message); }, Qt::QueuedConnection);
        return;
    }
    UdpServer* udp;
    {
        std::lock_guard<std::mutex> lock(m_portsMutex);
        udp = m_udpPort;
    }
    if (!udp)
        return;
    const QByteArray text = QJsonDocument(message).toJson(QJsonDocument::Compact);
    if (text.isEmpty())
        return;

    QStringList addresses;
    NetworkAdapterInfo::instance().getAdapterIpList(addresses);
    udp->setLocalIpList(addresses);

    for (auto it = m_broadcastSockets.begin(); it != m_broadcastSockets.end();) {
        if (addresses.contains(it.key())) {
            ++it;
        } else {
            it.value()->deleteLater();
            it = m_broadcastSockets.erase(it);
        }
    }
    for (const QString& address : qAsConst(addresses)) {
        if (address.isEmpty())
            continue;
        QUdpSocket* socket = m_broadcastSockets.value(address);
        if (!socket) {
            socket = new QUdpSocket(this);
            if (!socket->bind(QHostAddress(address), BroadcastSourcePort, QUdpSocket::ShareAddress)) {
                delete socket;
                continue;
            }
            m_broadcastSockets.insert(address, socket);
        }
        socket->writeDatagram(text, QHostAddress::Broadcast, BroadcastTargetPort);
        socket->flush();
    }
}

void CommuniManager::sendSetNetInfo(QString mac, QString serialNumber, QJsonObject settings, QStringList unused)
{
    Q_UNUSED(unused);
    broadcastUdp(QJsonObject{
        {comm::key::order(), comm::order::deviceSearch()},
        {comm::key::content(),
         QJsonObject{
             {comm::key::method(), methodName(XEnum::DeviceSearchMethod::SetNetInfo)},
             {comm::key::mac(), mac},
             {comm::key::serialNumber(), serialNumber},
             {XEnum::toQString(XEnum::SetNetInfoKey::ModelCommuni), settings},
         }},
    });
}

void CommuniManager::sendDeleteProject(QString mac, QString serialNumber)
{
    broadcastUdp(QJsonObject{
        {comm::key::order(), comm::order::deviceSearch()},
        {comm::key::content(),
         QJsonObject{
             {comm::key::method(), methodName(XEnum::DeviceSearchMethod::DeleteProject)},
             {comm::key::mac(), mac},
             {comm::key::serialNumber(), serialNumber},
         }},
    });
}

void CommuniManager::sendEstablishGroup(QString hostIp, QString groupId, QMap<int, QString> devices, QString ipList,
                                        int groupType, int codeNum)
{
    QString names;
    QString numbers;
    for (auto it = devices.cbegin(); it != devices.cend(); ++it) {
        names += it.value().trimmed() + QLatin1Char(';');
        numbers += QString::number(it.key()) + QLatin1Char(';');
    }
    const QJsonObject content{
        {comm::key::method(), methodName(XEnum::DeviceSearchMethod::EstablishGroup)},
        {XEnum::toQString(XEnum::DeviceNetKey::strGroupHostIp), hostIp},
        {XEnum::toQString(XEnum::DeviceNetKey::strGroupId), groupId},
        {XEnum::toQString(XEnum::DeviceNetKey::iGroupType), groupType},
        {XEnum::toQString(XEnum::DeviceNetKey::iGroupCodeNum), codeNum},
        {XEnum::toQString(XEnum::DeviceNetKey::strGroupDeviceList), cutBeforeLastSemicolon(names)},
        {XEnum::toQString(XEnum::DeviceNetKey::strGroupDeviceNoList), cutBeforeLastSemicolon(numbers)},
        {XEnum::toQString(XEnum::DeviceNetKey::strGroupDeviceIPList), cutBeforeLastSemicolon(ipList)},
    };
    const QJsonObject message{{comm::key::order(), XEnum::toQString(XEnum::OrderKey::DeviceGroup)},
                              {comm::key::content(), content}};
    QLOG_DEBUG() << QStringLiteral("GROUP JSON\u3000SEND ") + QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact));
    broadcastUdp(message);
}

QString CommuniManager::fileMd5Hex(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug("file open error.");
        return QString();
    }
    QCryptographicHash hash(QCryptographicHash::Md5);
    const qint64 size = file.size();
    qint64 done = 0;
    while (done < size) {
        const QByteArray block = file.read(4096);
        if (block.isEmpty())
            break;
        hash.addData(block);
        done += block.size();
    }
    return QString::fromLatin1(hash.result().toHex());
}

void CommuniManager::sendUpgradePackage(QString filePath, QString type)
{
    {
        std::lock_guard<std::mutex> lock(m_portsMutex);
        if (!m_upgradeLink)
            return;
    }
    const QFileInfo info(filePath);
    if (!info.exists()) {
        QLOG_INFO() << "file not exist!! file:" << filePath;
        return;
    }
    m_fileSending = false;
    const QJsonObject message{
        {comm::key::order(), comm::order::upgrade()},
        {comm::key::upgradeProcess(), QStringLiteral("CommValUpgradeReq")},
        {QStringLiteral("upgradeOnce"), QStringLiteral("upgradeOnce")},
        {comm::key::upgradeFilePath(), filePath},
        {QStringLiteral("CommKeyUpgradeFileMd5"), fileMd5Hex(filePath)},
        {QStringLiteral("CommKeyUpgradeFileSize"), double(info.size())},
        {QStringLiteral("CommKeyUpgradeType"), type},
    };
    std::lock_guard<std::mutex> lock(m_portsMutex);
    if (!m_upgradeLink)
        return;
    m_announcedUpgradePath = filePath;
    Q_EMIT m_upgradeLink->CommPort::signalSendData(message);
}

void CommuniManager::handleUpgradeMessage(const QJsonObject& content)
{
    if (content.value(comm::key::upgradeProcess()).toString() != QLatin1String("CommValFileSendStart")) {
        m_fileSending = false;
        return;
    }
    QJsonObject instruction = content;
    instruction.insert(comm::key::upgradeProcess(), comm::value::upgradeFileSend());
    const QString path = content.value(comm::key::upgradeFilePath()).toString();
    std::lock_guard<std::mutex> lock(m_portsMutex);
    if (!m_upgradeLink)
        return;
    // Only the package announced on this link may leave the PC.
    if (m_announcedUpgradePath.isEmpty() || path != m_announcedUpgradePath) {
        QLOG_WARN() << "upgrade file not announced on this link, nothing streamed:" << path;
        return;
    }
    m_fileSending = true;
    Q_EMIT m_upgradeLink->CommPort::signalSendData(instruction);
}

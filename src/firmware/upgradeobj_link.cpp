// Upgrade of one sensor's firmware: the upgrade link, its heartbeat watch and the sensor's reports.
#include "firmware/upgradeobj.h"

#include "comm/communimanager.h"
#include "core/logger.h"
#include "firmware/upgradeprechecks.h"
#include "model/sharedconstants.h"

#include <QFileInfo>
#include <QHostAddress>
#include <QJsonDocument>
#include <QNetworkInterface>
#include <QThread>
#include <QTimer>

// Opens the link to the sensor and reacts to what comes back over it. connectDevice builds the
// link hub in a thread of its own and lists the computer's IPv4 addresses; they are tried one by
// one, the next each time the sensor refuses a connect, until none is left. A successful connect
// starts the watch timer, and the first qualifying heartbeat lets onHeartbeat pick the matching
// file of a T4 package and send it. Reports go on to the slots that show them or end the run, and
// too many missed heartbeats end it as a lost network.
void UpgradeObj::connectDevice()
{
    if (!m_linkHub) {
        if (!m_watchTimer) {
            m_watchTimer = new QTimer(this);
            m_watchTimer->setInterval(m_timing.watchIntervalMs);
            connect(m_watchTimer, &QTimer::timeout, this, &UpgradeObj::onWatchTick);
        }
        // The watch must not count before the link is up; onLinkMessage starts it on the connect
        // answer.
        m_watchTimer->stop();
        m_linkHub = new CommuniManager(upgradecheck::linkHubParam());
        m_linkThread = new QThread;
        m_linkThread->setObjectName(QStringLiteral("upgradeLink"));
        m_linkHub->moveToThread(m_linkThread);
        // The hub lives in the link thread and has to be deleted there; the destructor relies on
        // this when it waits for the thread.
        connect(m_linkThread, &QThread::finished, m_linkHub, &QObject::deleteLater);
        connect(m_linkHub, &CommuniManager::signalCommuniManagerToControl, this, &UpgradeObj::onLinkMessage);
        m_linkThread->start(QThread::InheritPriority);
    }
    m_localAddresses.clear();
    for (const QHostAddress &address : QNetworkInterface::allAddresses()) {
        bool isIpv4 = false;
        address.toIPv4Address(&isIpv4);
        // Leaves out IPv6, the loopback address and the all-zero address.
        if (!isIpv4 || address == QHostAddress(QHostAddress::LocalHost) || address.toIPv4Address() == 0)
            continue;
        m_localAddresses.append(address.toString());
    }
    const QString bind = takeLocalAddress();
    if (bind.isEmpty()) {
        Q_EMIT signalUpgradeDevicesDone(-1, -15);
        return;
    }
    Q_EMIT signalUpgradeDevicesDoneT2(0, tr("开始连接设备!"), -1);
    m_linkHub->connectToDevice(bind, m_deviceAddress, 1);
}

// Takes the address off the list, so each one is tried once per connectDevice. An empty result
// means that none is left.
QString UpgradeObj::takeLocalAddress()
{
    while (!m_localAddresses.isEmpty()) {
        const QString address = m_localAddresses.takeFirst();
        if (!address.isEmpty())
            return address;
    }
    return QString();
}

void UpgradeObj::onLinkMessage(const QJsonObject &message)
{
    QLOG_DEBUG() << "vObj" << QJsonDocument(message).toJson(QJsonDocument::Compact);
    // Messages can still arrive after the end of the run; they must not move the watch or raise
    // reports.
    if (m_ended)
        return;
    const UpgradeLinkWatch::Step step = m_linkWatch.read(message);
    if (step.linkUp && m_watchTimer)
        m_watchTimer->start();
    if (step.connectRefused) {
        const QString next = takeLocalAddress();
        if (next.isEmpty())
            onNetworkLost();
        else
            m_linkHub->connectToDevice(next, m_deviceAddress, 1);
    }
    // The flag is shared with endUpgradeMsg, which sends the signal itself if no confirmation came
    // before the end.
    if (step.transferEnded && !m_transferEndReported) {
        m_transferEndReported = true;
        Q_EMIT signalDataSendEnd();
    }
    if (step.report)
        Q_EMIT signalUpgradeDevicesDoneT2(step.endCode, step.text, step.subCode);
    if (step.firstHeartbeat)
        onHeartbeat(step.heartbeat);
}

void UpgradeObj::onHeartbeat(const QJsonObject &content)
{
    QLOG_DEBUG() << "content" << QJsonDocument(content).toJson(QJsonDocument::Compact);
    if (m_packageType != UpgradeTypeNames.value(4))
        return;
    // The first two characters form the tag: a memTotal of "3912" gives "39". A memTotal that is
    // no JSON string gives an empty tag.
    const QString memoryTag = content.value(QStringLiteral("memTotal")).toString().left(2);
    const QString file = unpackT4(m_packagePath, memoryTag);
    if (m_ended)
        return;
    // An empty path, a missing file and an empty file all mean that the package holds nothing for
    // this sensor. A file that was found goes out as type T3, not as the T4 it came from.
    const QFileInfo info(file);
    if (!file.isEmpty() && info.isFile() && info.size() > 0)
        m_linkHub->sendUpgradePackage(file, QStringLiteral("T3"));
    else
        endUpgradeMsg(tr("此升级包不属于此设备"), -1);
}

void UpgradeObj::onWatchTick()
{
    // m_ended is tested first, so an ended run no longer advances the watch.
    if (!m_ended && m_linkWatch.tick())
        onNetworkLost();
}

void UpgradeObj::onNetworkLost()
{
    endUpgradeMsg(tr("更新失败！当前设备网络断开，请重新操作！"), -1);
    // Makes both report slots drop whatever still comes in. It is set even when the run had
    // already ended and the call above did nothing.
    m_bisOutline = true;
}

// Communication hub: the requests it builds for its callers and the firmware upgrade conversation.
#include "comm/communimanager.h"

#include "comm/commnames.h"
#include "comm/tcpclient.h"
#include "core/logger.h"
#include "core/utils_files.h"

#include <QDebug>
#include <QFileInfo>
#include <QJsonDocument>

namespace {

// The text before its last ";"; a text without ";" stays whole.
QString cutBeforeLastSemicolon(const QString &text)
{
    // Lists are built with a ";" after each entry, and this drops the final one: "A;B;" becomes
    // "A;B". A list whose last entry has no ";" loses that entry: "A;B" becomes "A".
    const int last = text.lastIndexOf(QLatin1Char(';'));
    return last < 0 ? text : text.left(last);
}

} // namespace

// Builds a connect request and hands it to the hub's link setup through signalInitTcpClientHandle,
// unlike connectHost, which sends its request through signalSendData. An upgrade link also gets
// its fixed port here; for a main link no port is put in.
void CommuniManager::connectToDevice(QString ipBind, QString ipConn, int initKind)
{
    QLOG_DEBUG() << "ipbind=" + ipBind + " ipconn=" + ipConn;
    QLOG_DEBUG() << QStringLiteral("ipbind=%1,ipconn=%2").arg(ipBind, ipConn);
    QJsonObject info {
        { comm::key::csMode(), m_csMode },
        { comm::key::ipAddr(), ipConn },
        { comm::key::ipBind(), ipBind },
        { comm::key::connectInfo(), 1 },
        { comm::key::tcpClientInitKind(), initKind },
    };
    if (initKind == 1)
        info.insert(comm::key::portId(), int(UpgradePort));
    // Raised before the signal goes out, so that a Transmit request queued right after this call
    // is held and not lost to a link that is still connecting. The lock ends with this block, so
    // slots of the signal below may take m_portsMutex themselves.
    if (initKind == 0 && m_csMode == 1 && !ipConn.isEmpty()) {
        std::lock_guard<std::mutex> lock(m_portsMutex);
        m_mainLinkComingUp = true;
    }
    Q_EMIT signalInitTcpClientHandle(
        QJsonObject { { comm::key::order(), comm::order::connect() }, { comm::key::communiInfo(), info } });
}

void CommuniManager::connectHost(QString ip)
{
    const QJsonObject request { { comm::key::order(), comm::order::connect() },
                                { comm::key::communiInfo(),
                                  QJsonObject { { comm::key::ipAddr(), ip }, { comm::key::connectInfo(), 1 } } } };
    QLOG_DEBUG() << "connectHost" << QJsonDocument(request).toJson(QJsonDocument::Compact);
    Q_EMIT signalSendData(request);
}

void CommuniManager::disconnectHost(QString unused)
{
    Q_UNUSED(unused);
    // Disconnecting uses the connect order too; the 0 in the connect info is what tells it from
    // the 1 of connectHost.
    const QJsonObject request { { comm::key::order(), comm::order::connect() },
                                { comm::key::communiInfo(), QJsonObject { { comm::key::connectInfo(), 0 } } } };
    QLOG_DEBUG() << "disconnectHost" << QJsonDocument(request).toJson(QJsonDocument::Compact);
    Q_EMIT signalSendData(request);
}

// The request has two orders: the outer Transmit is for the hub's routing, the inner Get is part
// of the content. Being a Transmit request, it can be held while the main link comes up.
void CommuniManager::requestEquipmentParams(QString ip, bool isDefault)
{
    const QJsonObject content {
        { comm::key::order(), XEnum::toQString(XEnum::OrderKey::Get) },
        { XEnum::toQString(XEnum::RequestParamKey::Default), isDefault },
        { QStringLiteral("rebackInfo"), QJsonObject { { QStringLiteral("info"), QStringLiteral("rebackInfo") } } },
    };
    Q_EMIT signalSendData(QJsonObject { { comm::key::order(), comm::order::transmit() },
                                        { comm::key::content(), content },
                                        { comm::key::communiInfo(), QJsonObject { { comm::key::ipAddr(), ip } } } });
}

void CommuniManager::sendSetNetInfo(QString mac, QString serialNumber, QJsonObject settings, QStringList unused)
{
    Q_UNUSED(unused);
    // This goes out as a broadcast, not over a link to one device, so the MAC and serial number
    // have to travel in the content.
    broadcastUdp(QJsonObject {
        { comm::key::order(), comm::order::deviceSearch() },
        { comm::key::content(),
          QJsonObject {
              { comm::key::method(), XEnum::toQString(XEnum::DeviceSearchMethod::SetNetInfo) },
              { comm::key::mac(), mac },
              { comm::key::serialNumber(), serialNumber },
              { XEnum::toQString(XEnum::SetNetInfoKey::ModelCommuni), settings },
          } },
    });
}

void CommuniManager::sendDeleteProject(QString mac, QString serialNumber)
{
    broadcastUdp(QJsonObject {
        { comm::key::order(), comm::order::deviceSearch() },
        { comm::key::content(),
          QJsonObject {
              { comm::key::method(), XEnum::toQString(XEnum::DeviceSearchMethod::DeleteProject) },
              { comm::key::mac(), mac },
              { comm::key::serialNumber(), serialNumber },
          } },
    });
}

void CommuniManager::sendEstablishGroup(QString hostIp, QString groupId, QMap<int, QString> devices, QString ipList,
                                        int groupType, int codeNum)
{
    QString names;
    QString numbers;
    // QMap iterates by ascending key, so both lists have the same order and entry n of one belongs
    // to entry n of the other. Devices {2: " B ", 1: "A"} give "A;B;" and "1;2;", sent as "A;B"
    // and "1;2". An empty map gives two empty texts. ipList is passed on in the caller's order; it
    // is not sorted to match.
    for (auto it = devices.cbegin(); it != devices.cend(); ++it) {
        names += it.value().trimmed() + QLatin1Char(';');
        numbers += QString::number(it.key()) + QLatin1Char(';');
    }
    const QJsonObject content {
        { comm::key::method(), XEnum::toQString(XEnum::DeviceSearchMethod::EstablishGroup) },
        { XEnum::toQString(XEnum::DeviceNetKey::strGroupHostIp), hostIp },
        { XEnum::toQString(XEnum::DeviceNetKey::strGroupId), groupId },
        { XEnum::toQString(XEnum::DeviceNetKey::iGroupType), groupType },
        { XEnum::toQString(XEnum::DeviceNetKey::iGroupCodeNum), codeNum },
        { XEnum::toQString(XEnum::DeviceNetKey::strGroupDeviceList), cutBeforeLastSemicolon(names) },
        { XEnum::toQString(XEnum::DeviceNetKey::strGroupDeviceNoList), cutBeforeLastSemicolon(numbers) },
        { XEnum::toQString(XEnum::DeviceNetKey::strGroupDeviceIPList), cutBeforeLastSemicolon(ipList) },
    };
    const QJsonObject message { { comm::key::order(), XEnum::toQString(XEnum::OrderKey::DeviceGroup) },
                                { comm::key::content(), content } };
    QLOG_DEBUG() << QStringLiteral("GROUP JSON\u3000SEND ")
            + QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact));
    broadcastUdp(message);
}

QString CommuniManager::fileMd5Hex(const QString &path)
{
    // Utils::fileMd5 gives an empty text only when the file cannot be opened.
    const QString digest = Utils::fileMd5(path);
    if (digest.isEmpty())
        qDebug("file open error.");
    return digest;
}

void CommuniManager::sendUpgradePackage(QString filePath, QString type)
{
    {
        // An early way out before the file is read for its MD5. The lock is not kept while
        // hashing, which can take long for a large file and would block the other users of the
        // links.
        std::lock_guard<std::mutex> lock(m_portsMutex);
        if (!m_upgradeLink)
            return;
    }
    const QFileInfo info(filePath);
    if (!info.exists()) {
        QLOG_INFO() << "file not exist!! file:" << filePath;
        return;
    }
    // Stays false until the sensor asks for the file and handleUpgradeMessage accepts the path.
    m_fileSending = false;
    // The size travels as a double, which is exact up to 2^53 bytes.
    const QJsonObject message {
        { comm::key::order(), comm::order::upgrade() },
        { comm::key::upgradeProcess(), comm::value::upgradeReq() },
        { comm::key::upgradeOnce(), comm::key::upgradeOnce() },
        { comm::key::upgradeFilePath(), filePath },
        { comm::key::upgradeFileMd5(), fileMd5Hex(filePath) },
        { comm::key::upgradeFileSize(), double(info.size()) },
        { comm::key::upgradeType(), type },
    };
    std::lock_guard<std::mutex> lock(m_portsMutex);
    // The link may have gone while the file was hashed, so it is checked again under the lock that
    // also covers the send.
    if (!m_upgradeLink)
        return;
    // Stored before the announcement goes out, so that the sensor's answer finds the path to
    // compare with. A later announcement replaces it, and requests for the earlier path are then
    // refused.
    m_announcedUpgradePath = filePath;
    Q_EMIT m_upgradeLink->CommPort::signalSendData(message);
}

// Takes the sensor's side of the upgrade. A message that is not the start request ends the
// streaming state; a start request is turned into the link's instruction to stream the file.
void CommuniManager::handleUpgradeMessage(const QJsonObject &content)
{
    if (content.value(comm::key::upgradeProcess()).toString() != comm::value::fileSendStart()) {
        m_fileSending = false;
        return;
    }
    // The sensor's own fields are kept and just the process step is replaced, so the path the link
    // receives is the one compared below.
    QJsonObject instruction = content;
    instruction.insert(comm::key::upgradeProcess(), comm::value::upgradeFileSend());
    const QString path = content.value(comm::key::upgradeFilePath()).toString();
    // Held to the end, so that the link and the announced path cannot change between the check and
    // the send.
    std::lock_guard<std::mutex> lock(m_portsMutex);
    if (!m_upgradeLink)
        return;
    // Only the package announced on this link may leave the PC.
    if (m_announcedUpgradePath.isEmpty() || path != m_announcedUpgradePath) {
        QLOG_WARN() << "upgrade file not announced on this link, nothing streamed:" << path;
        return;
    }
    // Set before the instruction goes out, so that isFileSending is already true when the link
    // begins to stream.
    m_fileSending = true;
    Q_EMIT m_upgradeLink->CommPort::signalSendData(instruction);
}

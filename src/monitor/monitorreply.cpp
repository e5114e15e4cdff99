// What a discovery reply means for a device tile of the monitor settings.
#include "monitor/monitorreply.h"

#include "devicerecord/localnetwork.h"
#include "model/xenum.h"

namespace {

using K = XEnum::DeviceNetKey;

// Judges discovery replies and gives those that count a status code and content for a device tile.
// A reply must have the right order and method, and any reply address it names must belong to this
// computer, before a code is chosen. MonitorReplyReader applies the same judgement with a kept
// adapter list.
QString key(K k)
{
    return XEnum::toQString(k);
}

} // namespace

MonitorReply readMonitorReply(const QJsonObject &reply, const QStringList &ownDevices)
{
    return readMonitorReply(reply, ownDevices, localAdapters());
}

MonitorReply readMonitorReply(const QJsonObject &reply, const QStringList &ownDevices,
                              const QVector<platform::AdapterFacts> &pcAdapters)
{
    MonitorReply result;
    const QJsonObject content = reply.value(XEnum::toQString(XEnum::MessageKey::Content)).toObject();
    if (reply.value(XEnum::toQString(XEnum::MessageKey::Order)).toString()
            != XEnum::toQString(XEnum::OrderKey::DeviceSearch)
        || content.value(key(K::Method)).toString() != XEnum::toQString(XEnum::DeviceSearchMethod::BroadcastInfo))
        return result;

    // A missing or non-numeric status reads as 0, which gives the idle code.
    const int status = content.value(key(K::Status)).toInt();
    const QString ipReq = reply.value(key(K::Ip_req)).toString();
    const QString ip = content.value(key(K::Ip)).toString();
    const QString netMask = content.value(key(K::NetMask)).toString();
    if (!ipReq.isEmpty() && !isLocalIpAddress(ipReq, pcAdapters))
        return result;

    int code = 0;
    if (status == -1)
        code = 4;
    else if (status != 0)
        code = ownDevices.contains(ip) ? 1 : 2;
    // Later checks win: status -1 gives 4, but a subnet mismatch makes it 3. Code 2 is exempt, and
    // an empty reply address ends as 6 regardless.
    if (!ipReq.isEmpty() && code != 2 && !isSameSubnetAsLocal(ip, netMask, ipReq, pcAdapters))
        code = 3;
    if (ipReq.isEmpty())
        code = 6;

    result.counts = true;
    result.code = code;
    result.content = content;
    result.content.insert(key(K::Ip_req), ipReq);
    return result;
}

MonitorReply MonitorReplyReader::read(const QJsonObject &reply, const QStringList &ownDevices)
{
    // With 1000 ms, replies at 0, 400 and 900 share one adapter read, and one at 1100 reads again.
    if (!m_readAt.isValid() || m_readAt.hasExpired(m_maxAgeMs)) {
        m_pcAdapters = localAdapters();
        m_readAt.start();
    }
    return readMonitorReply(reply, ownDevices, m_pcAdapters);
}

EquipmentInfo tileRecord(const QJsonObject &content)
{
    QJsonObject reply;
    reply.insert(key(K::Content), content);
    // Lifts the address that readMonitorReply put into the content back to the top level, where a
    // raw reply has it.
    reply.insert(key(K::Ip_req), content.value(key(K::Ip_req)));
    EquipmentInfo info = EquipmentInfo::fromDiscoveryReply(reply);
    info.setConnectText(QString());
    return info;
}

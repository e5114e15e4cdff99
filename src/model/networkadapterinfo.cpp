// The one process-wide service for the PC's own network adapters.
#include "model/networkadapterinfo.h"

#include "core/logger.h"
#include "platform/net/adapters.h"
#include "platform/net/pingprobe.h"

#include <QDebug>
#include <QHostAddress>
#include <QJsonObject>
#include <QMutexLocker>

NetworkAdapterInfo &NetworkAdapterInfo::instance()
{
    static NetworkAdapterInfo *const object = new NetworkAdapterInfo();
    return *object;
}

namespace {
[[maybe_unused]] const NetworkAdapterInfo &adapterInfoAtStartUp = NetworkAdapterInfo::instance();

// Adapters whose description holds one of these are not cabled sensor networks.
const char *const kSkippedAdapterWords[] = { "VMware", "Virtual", "NGNClient", "Bluetooth", "wi-fi", "Wireless" };

// One echo request: up to this long for the first output, then as long again for the end.
constexpr int kPingWaitMs = 1000;

QString ipv4ToString(quint32 address)
{
    return QHostAddress(address).toString();
}

QString macText(const QByteArray &mac)
{
    QStringList bytes;
    for (const char byte : mac)
        bytes << QStringLiteral("%1").arg(quint8(byte), 2, 16, QLatin1Char('0')).toUpper();
    return bytes.join(QLatin1Char('-'));
}

QJsonObject adapterRecord(const platform::AdapterFacts &facts)
{
    QString ip, mask, gateway, dns;
    QJsonArray ipList, maskList;
    for (const platform::Ipv4Entry &entry : facts.ipv4) {
        ip = ipv4ToString(entry.address);
        ipList.append(ip);
        if (entry.prefixLength >= 0) {
            mask = NetworkAdapterInfo::maskText(entry.prefixLength);
            maskList.append(mask);
        }
    }
    for (const quint32 address : facts.gateways)
        gateway = ipv4ToString(address);
    if (facts.hasDns)
        dns = ipv4ToString(facts.dns);
    return QJsonObject { { QStringLiteral("name"), facts.name },   { QStringLiteral("ip"), ip },
                         { QStringLiteral("mask"), mask },         { QStringLiteral("iplist"), ipList },
                         { QStringLiteral("masklist"), maskList }, { QStringLiteral("gateway"), gateway },
                         { QStringLiteral("dns"), dns },           { QStringLiteral("mac"), macText(facts.mac) } };
}
} // namespace

QString NetworkAdapterInfo::maskText(int prefixLength)
{
    const int bits = qBound(0, prefixLength, 32);
    return ipv4ToString(bits == 0 ? 0u : ~quint32(0) << (32 - bits));
}

void NetworkAdapterInfo::getAdapterIpList(QStringList &out)
{
    out.clear();
    QVector<platform::AdapterInfo> adapters;
    if (!platform::adaptersInfo(adapters)) {
        QLOG_ERROR() << "Failed to get adapter info";
        return;
    }
    for (const platform::AdapterInfo &adapter : adapters) {
        bool skipped = false;
        for (const char *word : kSkippedAdapterWords)
            skipped = skipped || adapter.description.contains(QLatin1String(word), Qt::CaseSensitive);
        if (!skipped)
            out.append(adapter.firstIpv4);
    }
}

bool NetworkAdapterInfo::getAdapterList(QJsonArray &adapters)
{
    QVector<platform::AdapterFacts> all;
    if (!platform::adaptersAddresses(all)) {
        qDebug() << "Call to GetAdaptersAddresses failed with error: "
                 << "no interface listed";
        return false;
    }
    for (const platform::AdapterFacts &facts : all) {
        if (facts.up && !facts.loopback)
            adapters.append(adapterRecord(facts));
    }
    return true;
}

bool NetworkAdapterInfo::isIpInUse(const QString &ip)
{
    if (ip.isEmpty())
        return false;
    return platform::pingProbe().ping(ip, kPingWaitMs, kPingWaitMs).answered;
}

QString NetworkAdapterInfo::nextLocalIp(bool refresh)
{
    QMutexLocker lock(&m_localIpMutex);
    if (m_localIps.isEmpty() || refresh) {
        getAdapterIpList(m_localIps);
        qDebug() << "ipset" << m_localIps;
    }
    if (m_localIps.isEmpty())
        return QString();
    return m_localIps.takeFirst();
}

// Adapter facts from QNetworkInterface, /proc/net/route, /etc/resolv.conf and sysfs.
#include "platform/net/adapters.h"

#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QMutex>
#include <QNetworkInterface>
#include <QTextStream>

namespace platform {
namespace {

// guards g_source
QMutex g_sourceMutex;
// While empty, adaptersAddresses asks the system; otherwise this function supplies the facts, and
// adaptersInfo follows because it builds on adaptersAddresses.
AdapterSource g_source;

// Gateways of the interface's default routes in host byte order, in file order. An unreadable
// table gives an empty list, the same as having no gateway.
QVector<quint32> defaultGateways(const QString &interfaceName)
{
    QVector<quint32> gateways;
    QFile route(QStringLiteral("/proc/net/route"));
    if (!route.open(QIODevice::ReadOnly))
        return gateways;
    const QList<QByteArray> lines = route.readAll().split('\n');
    constexpr unsigned kRtfGateway = 0x2;
    for (int i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> f = lines.at(i).simplified().split(' ');
        // The size test also drops the empty piece after the last newline and protects the access
        // to field 3 below.
        if (f.size() < 4 || QString::fromLatin1(f.at(0)) != interfaceName)
            continue;
        bool okDest = false, okGw = false, okFlags = false;
        const quint32 dest = f.at(1).toUInt(&okDest, 16);
        // For example, 0101A8C0 parses to 0x0101A8C0 and is reversed below to 0xC0A80101, which is
        // 192.168.1.1.
        const quint32 gwLittle = f.at(2).toUInt(&okGw, 16);
        const unsigned flags = f.at(3).toUInt(&okFlags, 16);
        // Destination 0 marks a default route; without the gateway flag the route is directly
        // attached and has no gateway address to report.
        if (!okDest || !okGw || !okFlags || dest != 0 || !(flags & kRtfGateway))
            continue;
        // The file holds the address in the kernel's (little-endian) byte order.
        const quint32 gw
            = ((gwLittle & 0xff) << 24) | ((gwLittle & 0xff00) << 8) | ((gwLittle >> 8) & 0xff00) | (gwLittle >> 24);
        gateways.append(gw);
    }
    return gateways;
}

// Takes the first nameserver line with an IPv4 address, passing over IPv6 servers. On false, dns
// is left untouched.
bool firstNameServer(quint32 &dns)
{
    QFile conf(QStringLiteral("/etc/resolv.conf"));
    if (!conf.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&conf);
    while (!in.atEnd()) {
        const QStringList f = in.readLine().simplified().split(QLatin1Char(' '));
        if (f.size() >= 2 && f.at(0) == QLatin1String("nameserver")) {
            QHostAddress address;
            if (address.setAddress(f.at(1)) && address.protocol() == QAbstractSocket::IPv4Protocol) {
                dns = address.toIPv4Address();
                return true;
            }
        }
    }
    return false;
}

// Builds the description from the interface name plus a word for its kind; a plain name stands for
// a wired adapter. The first matching test wins, so the order matters.
QString describe(const QNetworkInterface &iface)
{
    const QString name = iface.name();
    // Names listed here, as in "br0,eth1", skip the tests below, so a bridge can be presented as
    // wired. Entries are compared exactly, spaces included.
    const QStringList wired = qEnvironmentVariable("KAVRIN_WIRED_ADAPTERS").split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (wired.contains(name))
        return name;
    const QString sys = QStringLiteral("/sys/class/net/") + name;
    if (name.startsWith(QLatin1String("bnep")))
        return name + QStringLiteral(" Bluetooth");
    if (QFileInfo::exists(sys + QStringLiteral("/wireless")) || QFileInfo::exists(sys + QStringLiteral("/phy80211"))
        || iface.type() == QNetworkInterface::Wifi)
        return name + QStringLiteral(" Wireless");
    // Interfaces without hardware behind them, such as bridges and tunnels, have no device entry
    // in sysfs. Bluetooth and wireless are tested earlier so that they keep their own label.
    if (!QFileInfo::exists(sys + QStringLiteral("/device")) || iface.type() == QNetworkInterface::Virtual)
        return name + QStringLiteral(" Virtual");
    return name;
}

bool systemAdapters(QVector<AdapterFacts> &out)
{
    const QList<QNetworkInterface> all = QNetworkInterface::allInterfaces();
    if (all.isEmpty())
        return false;
    quint32 dns = 0;
    // Read once, because resolv.conf applies to the whole machine; each adapter gets the same
    // server.
    const bool hasDns = firstNameServer(dns);
    for (const QNetworkInterface &iface : all) {
        AdapterFacts facts;
        facts.name = iface.name();
        facts.description = describe(iface);
        // IsUp is the administrative state and IsRunning means resources are allocated; an enabled
        // port may lack the second.
        facts.up
            = iface.flags().testFlag(QNetworkInterface::IsUp) && iface.flags().testFlag(QNetworkInterface::IsRunning);
        facts.loopback = iface.flags().testFlag(QNetworkInterface::IsLoopBack);
        for (const QNetworkAddressEntry &entry : iface.addressEntries()) {
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol)
                facts.ipv4.append({ entry.ip().toIPv4Address(), entry.prefixLength() });
        }
        facts.gateways = defaultGateways(facts.name);
        facts.dns = dns;
        facts.hasDns = hasDns;
        QByteArray mac = QByteArray::fromHex(iface.hardwareAddress().remove(QLatin1Char(':')).toLatin1());
        // An all-zero address, as loopback has, is reported as no MAC.
        if (mac.count('\0') == mac.size())
            mac.clear();
        facts.mac = mac;
        out.append(facts);
    }
    return true;
}

} // namespace

bool adaptersAddresses(QVector<AdapterFacts> &out)
{
    out.clear();
    AdapterSource source;
    {
        QMutexLocker lock(&g_sourceMutex);
        // Copied so that the call below runs without the lock; a slow source then blocks nobody,
        // and one that replaces itself does not deadlock.
        source = g_source;
    }
    return source ? source(out) : systemAdapters(out);
}

bool adaptersInfo(QVector<AdapterInfo> &out)
{
    out.clear();
    QVector<AdapterFacts> all;
    if (!adaptersAddresses(all))
        return false;
    for (const AdapterFacts &facts : all) {
        // This filter also guarantees that first() below has an element. An adapter with several
        // IPv4 addresses is listed once, with its first.
        if (facts.loopback || facts.ipv4.isEmpty())
            continue;
        out.append({ facts.description, QHostAddress(facts.ipv4.first().address).toString() });
    }
    return true;
}

void setAdapterSourceForTesting(AdapterSource source)
{
    QMutexLocker lock(&g_sourceMutex);
    g_source = std::move(source);
}

} // namespace platform

// Tests of an address against the PC's own IPv4 addresses and subnets.
#include "devicerecord/localnetwork.h"

#include "platform/net/adapters.h"

#include <QHostAddress>
#include <QStringRef>
#include <QVector>

namespace {

// Decides whether an address belongs to this PC, and whether a sensor shares a subnet with the
// adapter that holds a given local address. Addresses become 32-bit numbers with the first octet
// in the top byte, so masks work as plain bit operations. The overloads without a list take a
// fresh adapter snapshot and pass it on; the others work only on the list they are given.
const quint32 loopback = 0x7F000001u;

// The address of text when it is an address exactly as QHostAddress writes one ("10.0.0.1": four numbers
// 0..255 without leading zeros), so that comparing the numbers compares the texts.
bool canonicalDotted(const QString &text, quint32 &out)
{
    quint32 value = 0;
    int index = 0;
    for (int part = 0; part < 4; ++part) {
        if (part > 0) {
            if (index >= text.size() || text.at(index) != QLatin1Char('.'))
                return false;
            ++index;
        }
        const int start = index;
        uint octet = 0;
        while (index < text.size() && index - start < 3 && text.at(index) >= QLatin1Char('0')
               && text.at(index) <= QLatin1Char('9')) {
            octet = octet * 10 + uint(text.at(index).unicode() - '0');
            ++index;
        }
        const int digits = index - start;
        // At most three digits are read, so octet can't exceed 999 or overflow. "0" passes, "01"
        // and "256" fail; a fourth digit fails at the next dot test or at the end-of-text test.
        if (digits == 0 || octet > 255 || (digits > 1 && text.at(start) == QLatin1Char('0')))
            return false;
        value = (value << 8) | octet;
    }
    if (index != text.size())
        return false;
    out = value;
    return true;
}

// The four octets of a dotted quad; false unless it has exactly four numbers 0..255.
bool octets(const QString &text, quint32 &out)
{
    const QVector<QStringRef> parts = text.splitRef(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    quint32 value = 0;
    for (const QStringRef &part : parts) {
        bool ok = false;
        // Unlike canonicalDotted, this accepts leading zeros: "010" reads as decimal 10.
        const uint octet = part.toUInt(&ok);
        if (!ok || octet > 255)
            return false;
        value = (value << 8) | octet;
    }
    out = value;
    return true;
}

quint32 maskOfPrefix(int prefix)
{
    // For prefix 24, 1 << 8 is 256, less 1 is 0xFF, inverted 0xFFFFFF00. Prefix 0 needs its own
    // case because shifting a 32-bit value by 32 is undefined.
    return prefix <= 0 ? 0u : prefix >= 32 ? 0xFFFFFFFFu : ~((1u << (32 - prefix)) - 1u);
}

bool hasAddress(const platform::AdapterFacts &adapter, const QString &ip)
{
    quint32 address = 0;
    if (!canonicalDotted(ip, address) || address == 0 || address == loopback)
        return false;
    for (const platform::Ipv4Entry &entry : adapter.ipv4) {
        if (entry.address == address)
            return true;
    }
    return false;
}

} // namespace

QVector<platform::AdapterFacts> localAdapters()
{
    QVector<platform::AdapterFacts> list;
    // A failed query may leave entries behind; clearing them makes the tests answer false instead
    // of judging by a partial list.
    if (!platform::adaptersAddresses(list))
        list.clear();
    return list;
}

bool isLocalIpAddress(const QString &ip)
{
    return isLocalIpAddress(ip, localAdapters());
}

bool isLocalIpAddress(const QString &ip, const QVector<platform::AdapterFacts> &list)
{
    if (ip.isEmpty())
        return false;
    for (const platform::AdapterFacts &adapter : list) {
        if (hasAddress(adapter, ip))
            return true;
    }
    return false;
}

bool isSameSubnetAsLocal(const QString &deviceIp, const QString &netMask, const QString &ipReq)
{
    return isSameSubnetAsLocal(deviceIp, netMask, ipReq, localAdapters());
}

bool isSameSubnetAsLocal(const QString &deviceIp, const QString &netMask, const QString &ipReq,
                         const QVector<platform::AdapterFacts> &list)
{
    if (netMask.isEmpty()) {
        const int lastDot = deviceIp.lastIndexOf(QLatin1Char('.'));
        return lastDot >= 0 && isLocalIpAddress(ipReq, list) && ipReq.startsWith(deviceIp.left(lastDot + 1));
    }
    quint32 device = 0;
    quint32 deviceMask = 0;
    if (!octets(deviceIp, device) || !octets(netMask, deviceMask))
        return false;
    for (const platform::AdapterFacts &adapter : list) {
        // Only an adapter holding ipReq counts, but then each of its addresses is tried, not just
        // ipReq itself.
        if (!hasAddress(adapter, ipReq))
            continue;
        for (const platform::Ipv4Entry &entry : adapter.ipv4) {
            // Without this skip a negative prefix would turn into mask 0 and be compared as
            // network 0.
            if (entry.prefixLength < 0)
                continue;
            const quint32 entryMask = maskOfPrefix(entry.prefixLength);
            if ((device & deviceMask) == (entry.address & entryMask))
                return true;
        }
    }
    return false;
}

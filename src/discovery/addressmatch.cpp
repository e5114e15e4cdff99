// Choosing a device address that fits one of the PC's adapters: subnet test, adapter pick, free-address search.
#include "discovery/addressmatch.h"

#include <QVector>

namespace addressmatch {
namespace {

// Picks addresses for a sensor out of JSON adapter records. One path copies an adapter's settings
// and proposes a text for the editor; the other finds the adapter that holds the reply address,
// and its base can then feed the search for a free host number. Both adapter readers pair "iplist"
// and "masklist" by index and use the same subnet test. No state is kept between calls.
constexpr int kCandidates = 10;
constexpr int kLastHost = 254;
constexpr int kWrappedHost = 2;

// The four numbers of a dotted text; false unless there are exactly four parts of digits only.
bool fourNumbers(const QString &text, QVector<quint32> &out)
{
    const QStringList parts = text.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (parts.size() != 4)
        return false;
    out.clear();
    for (const QString &part : parts) {
        if (part.isEmpty())
            return false;
        for (const QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        }
        bool ok = false;
        // The number is appended before ok is tested, so out may hold a partial result after a
        // false return; use it only on true. toUInt fails above 4294967295.
        out.append(part.toUInt(&ok));
        if (!ok)
            return false;
    }
    return true;
}

QStringList texts(const QJsonValue &array)
{
    QStringList list;
    // A non-string entry becomes an empty text instead of being dropped, which keeps addresses and
    // masks aligned by index.
    for (const QJsonValue &value : array.toArray())
        list << value.toString();
    return list;
}

} // namespace

QString upToLastDot(const QString &address)
{
    const int dot = address.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? address : address.left(dot);
}

QString canonicalAddress(const QString &address)
{
    QStringList parts = address.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    for (QString &part : parts) {
        int zeros = 0;
        // Stopping one short of the end keeps the last digit: "005" becomes "5" and "000" becomes
        // "0".
        while (zeros + 1 < part.size() && part.at(zeros) == QLatin1Char('0'))
            ++zeros;
        bool digits = !part.isEmpty();
        // isDigit also accepts digits of other scripts; the limit of 128 leaves just 0 to 9.
        for (const QChar c : part)
            digits = digits && c.isDigit() && c.unicode() < 128;
        if (digits)
            part.remove(0, zeros);
    }
    return parts.join(QLatin1Char('.'));
}

bool isSameSubnet(const QString &address, const QString &mask, const QString &deviceIp)
{
    QVector<quint32> a, m, d;
    if (!fourNumbers(address, a) || !fourNumbers(mask, m) || !fourNumbers(deviceIp, d))
        return false;
    for (int i = 0; i < 4; ++i) {
        if ((a[i] & m[i]) != (d[i] & m[i]))
            return false;
    }
    return true;
}

AdapterCopy copyFromAdapter(const QJsonObject &adapter, const QString &deviceIp)
{
    AdapterCopy copy;
    copy.address = adapter.value(QStringLiteral("ip")).toString();
    copy.prefix = upToLastDot(copy.address);
    copy.mask = adapter.value(QStringLiteral("mask")).toString();
    copy.gateway = adapter.value(QStringLiteral("gateway")).toString();
    const QStringList ips = texts(adapter.value(QStringLiteral("iplist")));
    const QStringList masks = texts(adapter.value(QStringLiteral("masklist")));
    // With a single address there is nothing to choose, so "ip" and "mask" stand even when
    // deviceIp lies elsewhere.
    if (ips.size() > 1) {
        // Stops at the shorter list, so an address without a mask is never tested. The gateway
        // stays the adapter's own whichever pair wins.
        for (int i = 0; i < ips.size() && i < masks.size(); ++i) {
            if (isSameSubnet(ips.at(i), masks.at(i), deviceIp)) {
                copy.address = ips.at(i);
                copy.prefix = upToLastDot(copy.address);
                copy.mask = masks.at(i);
                break;
            }
        }
    }
    return copy;
}

QString proposedAddress(const QString &autoMatched, const QString &prefix)
{
    if (!autoMatched.isEmpty() && autoMatched.startsWith(prefix + QLatin1Char('.')))
        return autoMatched;
    return prefix;
}

MatchBase findMatchBase(const QJsonArray &adapters, const QString &replyIp, const QString &deviceIp)
{
    MatchBase match;
    for (const QJsonValue &value : adapters) {
        const QJsonObject adapter = value.toObject();
        // Set before the test for replyIp, so that a search without a hit ends with the last
        // adapter's address.
        match.base = adapter.value(QStringLiteral("ip")).toString();
        const QStringList ips = texts(adapter.value(QStringLiteral("iplist")));
        if (!ips.contains(replyIp))
            continue;
        match.name = adapter.value(QStringLiteral("name")).toString();
        match.gateway = adapter.value(QStringLiteral("gateway")).toString();
        match.mask = adapter.value(QStringLiteral("mask")).toString();
        const QStringList masks = texts(adapter.value(QStringLiteral("masklist")));
        for (int j = 0; j < ips.size() && j < masks.size(); ++j) {
            if (isSameSubnet(ips.at(j), masks.at(j), deviceIp)) {
                match.base = ips.at(j);
                match.mask = masks.at(j);
                break;
            }
        }
        // The first adapter holding replyIp ends the search, even if none of its addresses shares
        // deviceIp's subnet; base and mask then remain its "ip" and "mask".
        break;
    }
    return match;
}

QString findFreeAddress(const QString &base, const QStringList &deviceIps,
                        const std::function<bool(const QString &)> &inUse)
{
    const QString prefix = upToLastDot(base);
    const QString hostText = base.mid(base.lastIndexOf(QLatin1Char('.')) + 1);
    bool ok = false;
    int host = hostText.toInt(&ok);
    if (!ok || host < 0)
        host = 0;
    for (int k = 1; k <= kCandidates; ++k) {
        // From host 250, k = 1 to 4 gives 251 to 254 and each later k gives 2. Subtracting k from
        // the limit, rather than adding it to host, avoids overflow for a huge host number.
        const int number = host > kLastHost - k ? kWrappedHost : host + k;
        const QString candidate = prefix + QLatin1Char('.') + QString::number(number);
        // Known device addresses are ruled out first, so the callback runs only for the rest.
        if (deviceIps.contains(candidate, Qt::CaseSensitive))
            continue;
        if (!inUse(candidate))
            return candidate;
    }
    return QString();
}

} // namespace addressmatch

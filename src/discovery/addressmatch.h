// Choosing a device address that fits one of the PC's adapters: subnet test, adapter pick, free-address search.
//
// The adapter records are those of NetworkAdapterInfo::getAdapterList. Every function is pure
// apart from the inUse callback, and may run on any thread.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace addressmatch {

// The text up to, not including, its last "."; the whole text when it has none.
QString upToLastDot(const QString &address);

// The address with the leading zeros of each decimal part removed ("192.168.01.005" gives
// "192.168.1.5"), so that no part can be read as octal by the sensor. Other parts stay as typed.
QString canonicalAddress(const QString &address);

// True when address AND mask equals deviceIp AND mask at each of the four positions. Each text
// must have exactly four parts of decimal digits; parts above 255 are not refused.
bool isSameSubnet(const QString &address, const QString &mask, const QString &deviceIp);

// What copying an adapter's configuration proposes.
struct AdapterCopy
{
    QString address;
    QString prefix; // address up to its last "."
    QString mask;
    QString gateway;
};

// The adapter's last address, or, when it has several, the first of them in deviceIp's subnet.
AdapterCopy copyFromAdapter(const QJsonObject &adapter, const QString &deviceIp);

// The address for the IP editor after a copy: the last auto-matched address when it lies on
// the prefix (begins with the prefix and a "."), otherwise the prefix alone.
QString proposedAddress(const QString &autoMatched, const QString &prefix);

// Where an auto match starts from.
struct MatchBase
{
    QString base;
    QString name; // the adapter that holds the reply address; empty when none does
    QString gateway;
    QString mask;
};

// The adapter holding replyIp (base: its address in deviceIp's subnet, else its last address);
// when no adapter holds it, the last adapter's address with empty name, gateway and mask.
MatchBase findMatchBase(const QJsonArray &adapters, const QString &replyIp, const QString &deviceIp);

// Tries the ten host numbers after base's (255 and above wrap to 2) and returns the first that
// is neither a device's address nor inUse; empty when all ten are taken.
QString findFreeAddress(const QString &base, const QStringList &deviceIps,
                        const std::function<bool(const QString &)> &inUse);

} // namespace addressmatch

// The one process-wide service for the PC's own network adapters.
#pragma once

#include <QJsonArray>
#include <QMutex>
#include <QString>
#include <QStringList>

class NetworkAdapterInfo
{
public:
    // The single instance, created before main and never destroyed; safe from any thread.
    static NetworkAdapterInfo &instance();

    NetworkAdapterInfo(const NetworkAdapterInfo &) = delete;
    NetworkAdapterInfo &operator=(const NetworkAdapterInfo &) = delete;

    // The first IPv4 address of every physical adapter (virtual, wireless and Bluetooth
    // adapters left out); out is emptied first and stays empty when the query fails.
    // Any thread.
    void getAdapterIpList(QStringList &out);

    // Appends one record per adapter that is up and not loopback, always with the eight keys
    // "name", "ip", "mask", "iplist", "masklist", "gateway", "dns" and "mac" ("ip" and "mask"
    // describe the adapter's last IPv4 address). False, with adapters unchanged, when the
    // system listing fails. Any thread.
    bool getAdapterList(QJsonArray &adapters);

    // True when a host answers one ping at ip within about two seconds; an empty or malformed
    // address is not in use and is never pinged. Blocks; any thread.
    bool isIpInUse(const QString &ip);

    // The next address of the physical adapters to bind a connection to, taken off a
    // process-wide list that is refilled when empty or when refresh is true; empty when
    // the adapters have no address. Any thread.
    QString nextLocalIp(bool refresh);

    // The mask of an on-link prefix length 0 to 32 as an address text (24 gives 255.255.255.0).
    static QString maskText(int prefixLength);

private:
    NetworkAdapterInfo() = default;

    QMutex m_localIpMutex; // guards m_localIps
    QStringList m_localIps;
};

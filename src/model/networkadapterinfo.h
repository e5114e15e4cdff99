// The one process-wide service for the PC's own network adapters.
#pragma once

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

    // The next address of the physical adapters to bind a connection to, taken off a
    // process-wide list that is refilled when empty or when refresh is true; empty when
    // the adapters have no address. Any thread.
    QString nextLocalIp(bool refresh);

private:
    NetworkAdapterInfo() = default;

    QMutex m_localIpMutex; // guards m_localIps
    QStringList m_localIps;
};

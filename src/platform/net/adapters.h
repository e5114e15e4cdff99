// The PC's network adapters: names, descriptions, IPv4 addresses, gateways and DNS.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include <functional>

namespace platform {

struct AdapterInfo
{
    QString description;
    QString firstIpv4;
};

struct Ipv4Entry
{
    quint32 address = 0;
    int prefixLength = -1; // -1: unknown
};

struct AdapterFacts
{
    QString name;
    QString description;
    bool up = false;
    bool loopback = false;
    QVector<Ipv4Entry> ipv4;
    QVector<quint32> gateways;
    quint32 dns = 0;
    bool hasDns = false;
    QByteArray mac;
};

// Every interface that is not loopback and has an IPv4 address, in index order.
bool adaptersInfo(QVector<AdapterInfo> &out);
// Every interface, in index order. False only when enumeration fails.
bool adaptersAddresses(QVector<AdapterFacts> &out);

// Replaces the source of adaptersAddresses (and so of adaptersInfo); an empty function restores the real one.
using AdapterSource = std::function<bool(QVector<AdapterFacts> &)>;
void setAdapterSourceForTesting(AdapterSource source);

} // namespace platform

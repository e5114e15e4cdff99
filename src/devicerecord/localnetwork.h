// Tests of an address against the PC's own IPv4 addresses and subnets.
#pragma once

#include "platform/net/adapters.h"

#include <QString>
#include <QVector>

// The PC's adapters as the tests below read them, once for many tests. Any thread.
QVector<platform::AdapterFacts> localAdapters();

// True when ip, compared exactly, is one of the PC's IPv4 addresses (loopback excluded). Any thread.
bool isLocalIpAddress(const QString &ip);
bool isLocalIpAddress(const QString &ip, const QVector<platform::AdapterFacts> &adapters);

// True when deviceIp lies in a subnet of the PC interface that holds ipReq. With an empty
// netMask the test is textual: ipReq is local and begins with deviceIp up to its last dot.
// Malformed addresses or masks give false. Any thread.
bool isSameSubnetAsLocal(const QString &deviceIp, const QString &netMask, const QString &ipReq);
bool isSameSubnetAsLocal(const QString &deviceIp, const QString &netMask, const QString &ipReq,
                         const QVector<platform::AdapterFacts> &adapters);

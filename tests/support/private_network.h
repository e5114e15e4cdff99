// Guard for tests that bind the sensor's ports or broadcast: they must run in
// a private network namespace that holds nothing but loopback.
#pragma once

#include <QFile>
#include <QStringList>
#include <QtGlobal>

#include <gtest/gtest.h>

namespace kavrin::test {

// True when this process runs in Kavrin's private namespace and, at the time
// of the call, the namespace has no interface except loopback.
inline bool inPrivateNetwork()
{
    if (qEnvironmentVariable("KAVRIN_NETNS") != QLatin1String("1"))
        return false;
    // /proc/net/dev lists the interfaces of the caller's own namespace (sysfs may not).
    QFile dev(QStringLiteral("/proc/net/dev"));
    if (!dev.open(QIODevice::ReadOnly))
        return false;
    QStringList links;
    const QList<QByteArray> lines = dev.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const int colon = line.indexOf(':');
        if (colon > 0)
            links << QString::fromLatin1(line.left(colon).trimmed());
    }
    return links == QStringList{QStringLiteral("lo")};
}

} // namespace kavrin::test

// First statement of every test that opens a sensor port or broadcasts.
#define KAVRIN_REQUIRE_PRIVATE_NETWORK()                                                            \
    ASSERT_TRUE(::kavrin::test::inPrivateNetwork())                                                  \
        << "this test opens sensor ports and must run in a private network namespace "              \
           "(scripts/test or tests/support/netns-each); refusing to run on a real network"

// Adapter facts: the filters of adaptersInfo, and the real source inside a private namespace.
#include "platform/net/adapters.h"

#include "support/private_network.h"

#include <QHostAddress>
#include <QProcess>

namespace {

quint32 ip(const char *text)
{
    return QHostAddress(QString::fromLatin1(text)).toIPv4Address();
}

bool run(const QString &command)
{
    // QProcess::execute gives a negative value when sh cannot start or crashes, so those cases
    // count as failure too.
    return QProcess::execute(QStringLiteral("sh"), { QStringLiteral("-c"), command }) == 0;
}

} // namespace

TEST(Adapters, infoListsNonLoopbackAdaptersWithIpv4InOrder)
{
    platform::setAdapterSourceForTesting([](QVector<platform::AdapterFacts> &out) {
        platform::AdapterFacts lo;
        lo.name = lo.description = QStringLiteral("lo");
        lo.loopback = true;
        lo.ipv4 = { { ip("127.0.0.1"), 8 } };
        platform::AdapterFacts noIp;
        noIp.name = noIp.description = QStringLiteral("eth1");
        platform::AdapterFacts eth;
        eth.name = QStringLiteral("eth0");
        eth.description = QStringLiteral("eth0");
        eth.ipv4 = { { ip("192.168.1.10"), 24 }, { ip("10.0.0.2"), 8 } };
        // Only eth passes: lo is dropped as loopback although it has an address, noIp for having
        // none. Its first address in list order, not the lowest one, becomes firstIpv4.
        out = { lo, noIp, eth };
        return true;
    });
    QVector<platform::AdapterInfo> info;
    EXPECT_TRUE(platform::adaptersInfo(info));
    ASSERT_EQ(info.size(), 1);
    EXPECT_EQ(info.first().description, QStringLiteral("eth0"));
    EXPECT_EQ(info.first().firstIpv4, QStringLiteral("192.168.1.10"));

    platform::setAdapterSourceForTesting([](QVector<platform::AdapterFacts> &) { return false; });
    EXPECT_FALSE(platform::adaptersInfo(info));
    // An empty function removes the replacement, so later tests do not inherit the failing source.
    platform::setAdapterSourceForTesting({});
}

TEST(Adapters, readsAddressesGatewayAndKindFromTheSystem)
{
    KAVRIN_REQUIRE_PRIVATE_NETWORK();
    ASSERT_TRUE(
        run(QStringLiteral("ip link add v0 type veth peer name v1 && ip addr add 192.168.1.10/24 dev v0 "
                           "&& ip link set v1 up && ip link set v0 up && ip route add default via 192.168.1.1")));
    // Queries the system anew on each call, so the second call below sees the changed environment
    // variable. A missing v0 yields default facts with an empty name, which the ASSERT on the name
    // catches before first() is used on an empty list.
    const auto findV0 = [] {
        QVector<platform::AdapterFacts> all;
        EXPECT_TRUE(platform::adaptersAddresses(all));
        for (const platform::AdapterFacts &f : all) {
            if (f.name == QLatin1String("v0"))
                return f;
        }
        return platform::AdapterFacts {};
    };
    const platform::AdapterFacts v0 = findV0();
    ASSERT_EQ(v0.name, QStringLiteral("v0"));
    ASSERT_EQ(v0.ipv4.size(), 1);
    EXPECT_EQ(v0.ipv4.first().address, ip("192.168.1.10"));
    EXPECT_EQ(v0.ipv4.first().prefixLength, 24);
    EXPECT_EQ(v0.gateways, QVector<quint32> { ip("192.168.1.1") });
    EXPECT_EQ(v0.mac.size(), 6);
    EXPECT_TRUE(v0.description.contains(QStringLiteral("Virtual")));

    // Naming v0 in this comma-separated list changes its description from the text containing
    // "Virtual" to the plain adapter name.
    qputenv("KAVRIN_WIRED_ADAPTERS", "x0,v0");
    EXPECT_EQ(findV0().description, QStringLiteral("v0"));
    qunsetenv("KAVRIN_WIRED_ADAPTERS");
}

// Tests of an address against the PC's adapters: which texts name one of the PC's addresses, and subnets.
#include "devicerecord/localnetwork.h"

#include "platform/net/adapters.h"

#include <gtest/gtest.h>

#include <QHostAddress>

namespace {

QVector<platform::AdapterFacts> pcAdapters()
{
    platform::AdapterFacts wired;
    wired.name = QStringLiteral("eth0");
    wired.up = true;
    wired.ipv4 = { { QHostAddress(QStringLiteral("192.168.1.20")).toIPv4Address(), 24 },
                   { QHostAddress(QStringLiteral("10.0.0.5")).toIPv4Address(), 8 } };
    platform::AdapterFacts local;
    local.name = QStringLiteral("lo");
    local.ipv4 = { { QHostAddress(QStringLiteral("127.0.0.1")).toIPv4Address(), 8 }, { 0, 0 } };
    return { wired, local };
}

} // namespace

// A sensor's Ip_req names the PC only when it is one of the PC's addresses written as the system writes it.
TEST(LocalNetworkTest, anAddressIsThePcsOnlyInItsOwnWriting)
{
    const struct
    {
        const char *text;
        bool local;
    } cases[] = {
        { "192.168.1.20", true },
        { "10.0.0.5", true },
        { "192.168.1.21", false },
        { "192.168.001.20", false },
        { "192.168.1.020", false },
        { "192.168.1.20 ", false },
        { " 192.168.1.20", false },
        { "+192.168.1.20", false },
        { "192.168.1", false },
        { "192.168.1.20.1", false },
        { "192.168.1.", false },
        { "192..1.20", false },
        { "256.168.1.20", false },
        { "1920.168.1.20", false },
        { "127.0.0.1", false }, // loopback never counts
        { "0.0.0.0", false },
        { "", false },
        { "::ffff:192.168.1.20", false },
    };
    const QVector<platform::AdapterFacts> adapters = pcAdapters();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(isLocalIpAddress(QString::fromLatin1(c.text), adapters), c.local);
    }
}

TEST(LocalNetworkTest, aSensorIsReachableInTheSubnetOfTheAddressItAnswered)
{
    const struct
    {
        const char *deviceIp, *netMask, *ipReq;
        bool same;
    } cases[] = {
        { "192.168.1.77", "255.255.255.0", "192.168.1.20", true },
        { "192.168.2.77", "255.255.255.0", "192.168.1.20", false },
        { "10.200.3.4", "255.0.0.0", "10.0.0.5", true },
        // The subnet of any of the answering adapter's addresses counts.
        { "10.200.3.4", "255.0.0.0", "192.168.1.20", true },
        { "192.168.1.77", "255.255.255.0", "192.168.1.21", false }, // not the PC's address
        { "192.168.001.77", "255.255.255.0", "192.168.1.20", true }, // the sensor's own texts are read leniently
        { "192.168.1", "255.255.255.0", "192.168.1.20", false },
        { "192.168.1.77", "255.255.255", "192.168.1.20", false },
        // Without a mask: the first three numbers of the text.
        { "192.168.1.77", "", "192.168.1.20", true },
        { "192.168.2.77", "", "192.168.1.20", false },
    };
    const QVector<platform::AdapterFacts> adapters = pcAdapters();
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.deviceIp, c.netMask, c.ipReq).toStdString());
        EXPECT_EQ(isSameSubnetAsLocal(QString::fromLatin1(c.deviceIp), QString::fromLatin1(c.netMask),
                                      QString::fromLatin1(c.ipReq), adapters),
                  c.same);
    }
}

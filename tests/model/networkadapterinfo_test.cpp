// Adapter address list: which adapters count as sensor networks, failure handling, and the address rotation.
#include "model/networkadapterinfo.h"
#include "net/adapters.h"

#include <gtest/gtest.h>

#include <QHostAddress>

namespace {

platform::AdapterFacts adapter(const QString& description, const QStringList& addresses)
{
    platform::AdapterFacts facts;
    facts.name = description;
    facts.description = description;
    facts.up = true;
    for (const QString& address : addresses)
        facts.ipv4.append({QHostAddress(address).toIPv4Address(), 24});
    return facts;
}

class AdapterListTest : public ::testing::Test
{
protected:
    void use(QVector<platform::AdapterFacts> adapters)
    {
        platform::setAdapterSourceForTesting([adapters](QVector<platform::AdapterFacts>& out) {
            out = adapters;
            return true;
        });
    }
    void TearDown() override { platform::setAdapterSourceForTesting({}); }
};

TEST_F(AdapterListTest, keepsTheFirstAddressOfEachCabledAdapter)
{
    use({
        adapter("eth0", {"192.168.1.10", "192.168.1.11"}),
        adapter("VMware Network Adapter", {"10.0.0.1"}),
        adapter("veth0 Virtual", {"10.0.1.1"}),
        adapter("NGNClient", {"10.0.2.1"}),
        adapter("bnep0 Bluetooth", {"10.0.3.1"}),
        adapter("Intel wi-fi", {"10.0.4.1"}),
        adapter("wlan0 Wireless", {"10.0.5.1"}),
        adapter("virtual lower case", {"10.0.6.1"}), // the match is case-sensitive
        adapter("eth1", {}),
    });
    QStringList list{"stale"};
    NetworkAdapterInfo::instance().getAdapterIpList(list);
    EXPECT_EQ(list, (QStringList{"192.168.1.10", "10.0.6.1"}));
}

TEST_F(AdapterListTest, failedQueryLeavesTheListEmpty)
{
    platform::setAdapterSourceForTesting([](QVector<platform::AdapterFacts>&) { return false; });
    QStringList list{"stale"};
    NetworkAdapterInfo::instance().getAdapterIpList(list);
    EXPECT_TRUE(list.isEmpty());
}

TEST_F(AdapterListTest, nextLocalIpHandsOutEachAddressOnceUntilRefreshed)
{
    use({adapter("eth0", {"192.168.1.10"}), adapter("eth1", {"192.168.2.10"})});
    NetworkAdapterInfo& info = NetworkAdapterInfo::instance();
    EXPECT_EQ(info.nextLocalIp(true), "192.168.1.10");
    EXPECT_EQ(info.nextLocalIp(false), "192.168.2.10");
    // Empty again: refilled from the adapters.
    EXPECT_EQ(info.nextLocalIp(false), "192.168.1.10");
    use({});
    EXPECT_EQ(info.nextLocalIp(true), "");
}

} // namespace

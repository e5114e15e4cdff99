// The PC's adapters: which count as sensor networks, the address rotation, the per-adapter records
// and the address-in-use check.
#include "model/networkadapterinfo.h"

#include "support/fake_network.h"

#include <gtest/gtest.h>

#include <QJsonObject>

using kavrin::test::fakeAdapter;
using kavrin::test::ipv4;
using kavrin::test::ScopedAdapters;
using kavrin::test::ScopedFakePing;

namespace {

// Feeds made-up adapters and ping replies to the NetworkAdapterInfo singleton and checks the
// lists, records and answers it gives back. The scoped fakes are set up before the singleton is
// called, and a test can change them midway to make a query fail or the adapters vanish. The
// address list behind nextLocalIp lives in the singleton and outlasts a single call, so the order
// of calls matters there. The two listing methods treat failure differently: one empties the
// caller's list, the other leaves the caller's array as it was.
platform::AdapterFacts described(const QString &description, std::initializer_list<kavrin::test::FakeAddress> addresses)
{
    platform::AdapterFacts facts = fakeAdapter(description, addresses);
    // Set explicitly, so the text is in the description whatever fakeAdapter does with its first
    // argument, which shows up as "name" in the records tested further down.
    facts.description = description;
    return facts;
}

QJsonArray records()
{
    QJsonArray list;
    // EXPECT, not ASSERT: the ASSERT macros return void and do not compile in a function that
    // returns a value. After a failure the caller still gets an array, and reading a position
    // beyond its end gives an undefined value.
    EXPECT_TRUE(NetworkAdapterInfo::instance().getAdapterList(list));
    return list;
}

QJsonArray texts(const QStringList &list)
{
    return QJsonArray::fromStringList(list);
}

} // namespace

TEST(AdapterIpList, keepsTheFirstAddressOfEachCabledAdapter)
{
    // Ten adapters go in and three addresses come out, in adapter order. Six adapters drop out
    // because of their wording, and eth1 because it has no address. eth0 has two addresses but
    // gives only 192.168.1.10.
    ScopedAdapters adapters({
        described("eth0", { { "192.168.1.10", 24 }, { "192.168.1.11", 24 } }),
        described("VMware Network Adapter", { { "10.0.0.1", 24 } }),
        described("veth0 Virtual", { { "10.0.1.1", 24 } }),
        described("NGNClient", { { "10.0.2.1", 24 } }),
        described("bnep0 Bluetooth", { { "10.0.3.1", 24 } }),
        described("Intel wi-fi", { { "10.0.4.1", 24 } }),
        described("wlan0 Wireless", { { "10.0.5.1", 24 } }),
        described("virtual lower case", { { "10.0.6.1", 24 } }), // the match is case-sensitive
        described("Intel Wi-Fi 6", { { "10.0.7.1", 24 } }),
        described("eth1", {}),
    });
    // The old entry shows that the list is replaced, not appended to.
    QStringList list { "stale" };
    NetworkAdapterInfo::instance().getAdapterIpList(list);
    EXPECT_EQ(list, (QStringList { "192.168.1.10", "10.0.6.1", "10.0.7.1" }));
}

TEST(AdapterIpList, failedQueryLeavesTheListEmpty)
{
    ScopedAdapters adapters({});
    // A failed query is a different case from a successful one that finds no adapters, yet the
    // caller sees an empty list and no error value.
    adapters.fail();
    QStringList list { "stale" };
    NetworkAdapterInfo::instance().getAdapterIpList(list);
    EXPECT_TRUE(list.isEmpty());
}

TEST(AdapterIpList, nextLocalIpHandsOutEachAddressOnceUntilRefreshed)
{
    ScopedAdapters adapters(
        { fakeAdapter("eth0", { { "192.168.1.10", 24 } }), fakeAdapter("eth1", { { "192.168.2.10", 24 } }) });
    NetworkAdapterInfo &info = NetworkAdapterInfo::instance();
    // Passing true rebuilds the list first, so addresses left in the shared singleton by earlier
    // calls cannot affect the result. Passing false takes the next address still waiting.
    EXPECT_EQ(info.nextLocalIp(true), "192.168.1.10");
    EXPECT_EQ(info.nextLocalIp(false), "192.168.2.10");
    // Empty again: refilled from the adapters.
    EXPECT_EQ(info.nextLocalIp(false), "192.168.1.10");
    EXPECT_EQ(info.nextLocalIp(true), "192.168.1.10");
    adapters.set({});
    // With no adapters the refill brings nothing, and both forms return an empty string.
    EXPECT_EQ(info.nextLocalIp(true), "");
    EXPECT_EQ(info.nextLocalIp(false), "");
}

TEST(AdapterRecords, describeEveryAdapterThatIsUpWithTheEightKeys)
{
    platform::AdapterFacts wired = fakeAdapter("以太网", { { "192.168.1.10", 24 } });
    wired.gateways = { ipv4("192.168.1.1") };
    wired.hasDns = true;
    wired.dns = ipv4("192.168.1.53");
    // Lower-case hex goes in; the record shows upper-case pairs joined by hyphens.
    wired.mac = QByteArray::fromHex("0a1bc2d3e4f5");

    platform::AdapterFacts twoAddresses = fakeAdapter("eth1", { { "192.168.1.5", 24 }, { "10.0.0.5", 8 } });
    twoAddresses.gateways = { ipv4("10.0.0.1"), ipv4("10.0.0.254") }; // the last one stays

    platform::AdapterFacts down = fakeAdapter("eth2", { { "172.16.0.2", 16 } });
    // An adapter that is down gets no record even though it has an address, and the same holds for
    // the loopback one below.
    down.up = false;
    platform::AdapterFacts loopback = fakeAdapter("lo", { { "127.0.0.1", 8 } });
    loopback.loopback = true;
    platform::AdapterFacts noAddress = fakeAdapter("eth3", {});
    platform::AdapterFacts dnsNotIpv4 = fakeAdapter("eth4", { { "10.9.0.2", 16 } });
    dnsNotIpv4.hasDns = false;

    ScopedAdapters adapters({ wired, down, twoAddresses, loopback, noAddress, dnsNotIpv4 });
    // Position 0 is taken by this entry, so the records start at 1: wired, eth1, eth3, eth4.
    QJsonArray list { QStringLiteral("kept") };
    ASSERT_TRUE(NetworkAdapterInfo::instance().getAdapterList(list));
    ASSERT_EQ(list.size(), 5); // appended after what the array held

    // Whole objects are compared, so an extra or missing key fails the test as well as a wrong
    // value.
    EXPECT_EQ(list.at(1).toObject(),
              (QJsonObject { { "name", "以太网" },
                             { "ip", "192.168.1.10" },
                             { "mask", "255.255.255.0" },
                             { "iplist", texts({ "192.168.1.10" }) },
                             { "masklist", texts({ "255.255.255.0" }) },
                             { "gateway", "192.168.1.1" },
                             { "dns", "192.168.1.53" },
                             { "mac", "0A-1B-C2-D3-E4-F5" } }));
    EXPECT_EQ(list.at(2).toObject(),
              (QJsonObject { { "name", "eth1" },
                             { "ip", "10.0.0.5" },
                             { "mask", "255.0.0.0" },
                             { "iplist", texts({ "192.168.1.5", "10.0.0.5" }) },
                             { "masklist", texts({ "255.255.255.0", "255.0.0.0" }) },
                             { "gateway", "10.0.0.254" },
                             { "dns", "" },
                             { "mac", "" } }));
    // An adapter without addresses still gets a record, with empty strings and empty arrays, so
    // readers can count on the keys being there.
    EXPECT_EQ(list.at(3).toObject(),
              (QJsonObject { { "name", "eth3" },
                             { "ip", "" },
                             { "mask", "" },
                             { "iplist", QJsonArray() },
                             { "masklist", QJsonArray() },
                             { "gateway", "" },
                             { "dns", "" },
                             { "mac", "" } }));
    EXPECT_EQ(list.at(4).toObject().value("name"), "eth4");
}

TEST(AdapterRecords, masksFollowThePrefixLengthAndAnUnknownPrefixAddsNoMask)
{
    // Prefix 23 sets the top 23 bits, which gives 255.255.254.0. The ends 0 and 32 matter because
    // shifting a 32-bit value by 32 is undefined in C++.
    const struct
    {
        int prefix;
        const char *mask;
    } cases[] = { { 0, "0.0.0.0" },        { 1, "128.0.0.0" },        { 8, "255.0.0.0" },       { 23, "255.255.254.0" },
                  { 24, "255.255.255.0" }, { 30, "255.255.255.252" }, { 32, "255.255.255.255" } };
    for (const auto &c : cases)
        EXPECT_EQ(NetworkAdapterInfo::maskText(c.prefix), QString::fromLatin1(c.mask)) << c.prefix;

    // The prefix of -1 plays the unknown one. The second address joins "iplist" but adds nothing
    // to "masklist", so the lists have two entries and one, and positions in them need not match.
    ScopedAdapters adapters({ fakeAdapter("eth0", { { "192.168.1.10", 24 }, { "10.0.0.5", -1 } }) });
    const QJsonObject record = records().at(0).toObject();
    EXPECT_EQ(record.value("ip"), "10.0.0.5");
    EXPECT_EQ(record.value("mask"), "255.255.255.0"); // still the mask of the last address that had one
    EXPECT_EQ(record.value("iplist").toArray().size(), 2);
    EXPECT_EQ(record.value("masklist").toArray(), texts({ "255.255.255.0" }));
}

TEST(AdapterRecords, failedListingLeavesTheArrayUnchanged)
{
    ScopedAdapters adapters({});
    adapters.fail();
    QJsonArray list { QStringLiteral("kept") };
    EXPECT_FALSE(NetworkAdapterInfo::instance().getAdapterList(list));
    EXPECT_EQ(list, QJsonArray { QStringLiteral("kept") });

    // Setting a new adapter list also ends the failure. The call now succeeds with nothing to add,
    // so the array keeps its single entry.
    adapters.set({});
    EXPECT_TRUE(NetworkAdapterInfo::instance().getAdapterList(list));
    EXPECT_EQ(list.size(), 1);
}

TEST(IpInUse, isTrueOnlyWhenAHostAnswersWithinTheWaits)
{
    ScopedFakePing ping;
    ping->answer({ "192.168.1.20" });
    NetworkAdapterInfo &info = NetworkAdapterInfo::instance();
    EXPECT_TRUE(info.isIpInUse("192.168.1.20"));
    EXPECT_FALSE(info.isIpInUse("192.168.1.21"));
    // The address is still on the answering list, so this false result comes from the hang alone:
    // a ping that does not finish counts as no answer.
    ping->hang(true);
    EXPECT_FALSE(info.isIpInUse("192.168.1.20"));
    const QList<kavrin::test::FakePingProbe::Call> calls = ping->calls();
    // Each of the three checks above pinged once, including the one that hung.
    ASSERT_EQ(calls.size(), 3);
    for (const auto &call : calls) {
        EXPECT_EQ(call.outputWaitMs, 1000);
        EXPECT_EQ(call.finishWaitMs, 1000);
    }
    // An empty address is not in use and is never pinged.
    EXPECT_FALSE(info.isIpInUse(QString()));
    // The count has not moved, so the empty address was turned away before reaching the probe.
    EXPECT_EQ(ping->calls().size(), 3);
}

// Address matching: the subnet test, which adapter address is copied or matched, and the free-address search.
#include "discovery/addressmatch.h"

#include <gtest/gtest.h>

#include <QJsonObject>

using namespace addressmatch;

namespace {

QJsonObject adapter(const QString &name, const QStringList &ips, const QStringList &masks,
                    const QString &gateway = QString())
{
    return QJsonObject { { "name", name },
                         { "ip", ips.isEmpty() ? QString() : ips.last() },
                         { "mask", masks.isEmpty() ? QString() : masks.last() },
                         { "iplist", QJsonArray::fromStringList(ips) },
                         { "masklist", QJsonArray::fromStringList(masks) },
                         { "gateway", gateway },
                         { "dns", "" },
                         { "mac", "" } };
}

} // namespace

TEST(AddressMatch, sameSubnetComparesEachMaskedNumber)
{
    const struct
    {
        const char *address, *mask, *device;
        bool same;
    } cases[] = {
        { "192.168.1.5", "255.255.255.0", "192.168.1.88", true },
        { "192.168.1.5", "255.255.255.0", "192.168.2.88", false },
        { "10.0.0.5", "255.0.0.0", "10.200.3.4", true },
        { "192.168.1.5", "255.255.254.0", "192.168.0.9", true },
        { "192.168.1.5", "255.255.255.128", "192.168.1.200", false },
        { "192.168.1.5", "0.0.0.0", "8.8.8.8", true },
        { "192.168.1.300", "255.255.255.0", "192.168.1.4", true }, // numbers above 255 are not refused
        { "192.168.1", "255.255.255.0", "192.168.1.4", false },
        { "192.168.1.5.6", "255.255.255.0", "192.168.1.4", false },
        { "192.168..5", "255.255.255.0", "192.168.1.4", false },
        { "192.168.1.5", "255.255.255.0", "", false },
        { "192.168.1.5", "255.255.255.x", "192.168.1.4", false },
        { "192.168.1.+5", "255.255.255.0", "192.168.1.4", false },
        { "192.168.1. 5", "255.255.255.0", "192.168.1.4", false },
        { "192.168.1.5", "255.255.255.0", "-1.168.1.4", false },
    };
    for (const auto &c : cases)
        EXPECT_EQ(isSameSubnet(c.address, c.mask, c.device), c.same) << c.address << " " << c.mask << " " << c.device;
}

TEST(AddressMatch, copyTakesTheAddressInTheDeviceSubnetWhenAnAdapterHasSeveral)
{
    const QJsonObject twoSubnets
        = adapter("eth0", { "192.168.1.5", "10.0.0.5" }, { "255.255.255.0", "255.0.0.0" }, "10.0.0.1");
    AdapterCopy copy = copyFromAdapter(twoSubnets, "192.168.1.88");
    EXPECT_EQ(copy.address, "192.168.1.5");
    EXPECT_EQ(copy.prefix, "192.168.1");
    EXPECT_EQ(copy.mask, "255.255.255.0");
    EXPECT_EQ(copy.gateway, "10.0.0.1");

    copy = copyFromAdapter(twoSubnets, "172.16.0.9"); // no address in the device subnet: the last one
    EXPECT_EQ(copy.prefix, "10.0.0");
    EXPECT_EQ(copy.mask, "255.0.0.0");

    // An object without any fields has no last address to fall back on, so the texts stay empty.
    copy = copyFromAdapter(QJsonObject(), "192.168.1.88");
    EXPECT_EQ(copy.address, "");
    EXPECT_EQ(copy.prefix, "");
}

// The second argument is three numbers without a closing dot, so the comparison has to stop at a
// number's end and not merely at the same characters.
TEST(AddressMatch, proposedAddressKeepsTheAutoMatchOnlyOnTheSamePrefix)
{
    EXPECT_EQ(proposedAddress("192.168.1.7", "192.168.1"), "192.168.1.7");
    EXPECT_EQ(proposedAddress("192.168.1.7", "10.0.0"), "10.0.0");
    EXPECT_EQ(proposedAddress("192.168.10.7", "192.168.1"), "192.168.1"); // begins with the text, other subnet
    EXPECT_EQ(proposedAddress("", "192.168.1"), "192.168.1");
}

TEST(AddressMatch, baseIsTheAdapterHoldingTheReplyAddressElseTheLastAdapter)
{
    // The adapter that holds the reply address stands in the middle, so picking simply the first
    // or the last one fails the test.
    const QJsonArray adapters {
        adapter("eth0", { "172.16.0.2" }, { "255.255.0.0" }, "172.16.0.1"),
        adapter("eth1", { "192.168.1.5", "10.0.0.5" }, { "255.255.255.0", "255.0.0.0" }, "10.0.0.1"),
        adapter("eth2", { "192.168.3.2" }, { "255.255.255.0" }),
    };
    MatchBase match = findMatchBase(adapters, "10.0.0.5", "192.168.1.88");
    EXPECT_EQ(match.base, "192.168.1.5"); // its address in the device subnet
    EXPECT_EQ(match.name, "eth1");
    EXPECT_EQ(match.gateway, "10.0.0.1");
    EXPECT_EQ(match.mask, "255.255.255.0");

    match = findMatchBase(adapters, "10.0.0.5", "172.31.0.1");
    EXPECT_EQ(match.base, "10.0.0.5");
    EXPECT_EQ(match.mask, "255.0.0.0");

    // No adapter holds 192.168.9.9. Only the base is filled from the last adapter; the empty name,
    // gateway and mask tell this case from a real match.
    match = findMatchBase(adapters, "192.168.9.9", "192.168.1.88");
    EXPECT_EQ(match.base, "192.168.3.2");
    EXPECT_EQ(match.name, "");
    EXPECT_EQ(match.gateway, "");
    EXPECT_EQ(match.mask, "");

    EXPECT_EQ(findMatchBase(QJsonArray(), "10.0.0.5", "192.168.1.88").base, "");
}

TEST(AddressMatch, freeAddressSearchTriesTenHostsWrappingToTwo)
{
    QStringList tried;
    // The callback returns true when somebody answers at the address, which means it is taken. It
    // also records the order of the questions.
    const auto allTaken = [&tried](const QString &ip) {
        tried << ip;
        return true;
    };
    // Ten candidates bound the search, and an empty text reports that none was free. Hosts 251 to
    // 254 come first; the six candidates from 255 to 260 each become host 2, which is why it
    // repeats.
    EXPECT_EQ(findFreeAddress("192.168.1.250", {}, allTaken), "");
    EXPECT_EQ(tried,
              (QStringList { "192.168.1.251", "192.168.1.252", "192.168.1.253", "192.168.1.254", "192.168.1.2",
                             "192.168.1.2", "192.168.1.2", "192.168.1.2", "192.168.1.2", "192.168.1.2" }));

    // Device addresses are skipped without a ping; the first host nobody answers at is taken.
    tried.clear();
    const auto answersAt12 = [&tried](const QString &ip) {
        tried << ip;
        return ip == QLatin1String("192.168.1.12");
    };
    EXPECT_EQ(findFreeAddress("192.168.1.10", { "192.168.1.11", "192.168.1.13" }, answersAt12), "192.168.1.14");
    EXPECT_EQ(tried, (QStringList { "192.168.1.12", "192.168.1.14" }));

    tried.clear();
    EXPECT_EQ(findFreeAddress("10.1.2.x", {}, answersAt12), "10.1.2.1"); // a host that is no number counts as 0
}

// A part made only of zeros keeps one zero, so 000 becomes 0, while an empty last part stays empty
// and gains no number.
TEST(AddressMatch, canonicalAddressDropsLeadingZerosOfEachPart)
{
    const struct
    {
        const char *typed;
        const char *sent;
    } cases[] = {
        { "192.168.01.005", "192.168.1.5" }, { "010.0.00.1", "10.0.0.1" },           { "192.168.1.0", "192.168.1.0" },
        { "192.168.1.", "192.168.1." },      { "255.255.255.000", "255.255.255.0" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(canonicalAddress(QString::fromLatin1(c.typed)), QString::fromLatin1(c.sent)) << c.typed;
}

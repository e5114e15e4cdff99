// Discovered-device record: reading discovery replies and the one-sided identity test.
#include "devicerecord/equipmentinfo.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// Wraps the given content in the envelope of a discovery reply. Passing an undefined value as the
// second argument leaves Ip_req out entirely, which differs from inserting an empty or null value.
QJsonObject reply(const QJsonObject &content, const QJsonValue &ipReq = QStringLiteral("192.0.2.1"))
{
    QJsonObject c = content;
    c.insert(QStringLiteral("Method"), QStringLiteral("BroadcastInfo"));
    QJsonObject o { { QStringLiteral("Order"), QStringLiteral("DeviceSearch") }, { QStringLiteral("Content"), c } };
    if (!ipReq.isUndefined())
        o.insert(QStringLiteral("Ip_req"), ipReq);
    return o;
}

// Sets just the three fields that take part in comparing records and leaves the others at their
// defaults.
EquipmentInfo record(const QString &mac, const QString &serial, const QString &exSerial)
{
    EquipmentInfo info;
    info.setMac(mac);
    info.setSerialNumber(serial);
    info.setExSerialNumber(exSerial);
    return info;
}

} // namespace

TEST(EquipmentInfoTest, readsEveryFieldOfAFullReply)
{
    // The texts all differ and the three group numbers are 3, 2 and 1, so a key read into the
    // wrong field fails a check. The extra Ver key shows that unknown keys do no harm.
    const QJsonObject content { { "Firmware", "V2.1" },
                                { "Ip", "192.0.2.11" },
                                { "Mac", "00:11:22:33:44:55" },
                                { "ExSerialNumber", "EX-1" },
                                { "SerialNumber", "SN1" },
                                { "Id", "Line 3" },
                                { "Type", "Scanner" },
                                { "realType", "MXT-100" },
                                { "ModelDetail", "MXT-ABC-DEF" },
                                { "strGroupId", "G1" },
                                { "strGroupHostIp", "192.0.2.20" },
                                { "bGroupEn", true },
                                { "bGroupHost", true },
                                { "iGroupDeviceNum", 3 },
                                { "iGroupDeviceSn", 2 },
                                { "iGroupConnect", 1 },
                                { "Status", 0 },
                                { "Ver", "ignored" } };
    const EquipmentInfo info = EquipmentInfo::fromDiscoveryReply(reply(content));
    EXPECT_EQ(info.firmware(), "V2.1");
    EXPECT_EQ(info.ip(), "192.0.2.11");
    EXPECT_EQ(info.mac(), "00:11:22:33:44:55");
    EXPECT_EQ(info.exSerialNumber(), "EX-1");
    EXPECT_EQ(info.serialNumber(), "SN1");
    EXPECT_EQ(info.id(), "Line 3");
    EXPECT_EQ(info.type(), "Scanner");
    EXPECT_EQ(info.realType(), "MXT-100");
    EXPECT_EQ(info.modelDetail(), "MXT-ABC-DEF");
    EXPECT_EQ(info.groupId(), "G1");
    EXPECT_EQ(info.groupHostIp(), "192.0.2.20");
    EXPECT_TRUE(info.isGroupEn());
    EXPECT_TRUE(info.isGroupHost());
    EXPECT_EQ(info.groupDeviceNum(), 3);
    EXPECT_EQ(info.groupDeviceSn(), 2);
    EXPECT_EQ(info.groupConnect(), 1);
    EXPECT_EQ(info.ipReq(), "192.0.2.1");
    EXPECT_EQ(info.connectText(), QStringLiteral("连接"));
    EXPECT_EQ(info.age(), 0);
    // Status 0 is the case in which a device can be connected to, is not abnormal and has no
    // status text to show.
    EXPECT_TRUE(info.isConnectable());
    EXPECT_FALSE(info.isAbnormal());
    EXPECT_TRUE(info.statusText().isEmpty());
}

TEST(EquipmentInfoTest, missingOrMistypedKeysReadAsEmptyFalseOrZero)
{
    // QJsonValue does not convert between types: the number 17 reads as an empty text, the text
    // "true" as false and the text "4" as 0. 1e12 is a number but does not fit an int, so it also
    // becomes 0.
    const QJsonObject mistyped { { "Ip", 17 },           { "Mac", QJsonArray { 1 } }, { "Id", QJsonValue() },
                                 { "bGroupEn", "true" }, { "iGroupDeviceNum", "4" },  { "iGroupConnect", 1e12 } };
    // The empty object covers missing keys and the second one covers wrong types. Both must give
    // the same record, so a malformed reply cannot be told from an incomplete one by these fields.
    for (const QJsonObject &content : { QJsonObject(), mistyped }) {
        const EquipmentInfo info = EquipmentInfo::fromDiscoveryReply(reply(content, QJsonValue::Undefined));
        EXPECT_TRUE(info.ip().isEmpty());
        EXPECT_TRUE(info.mac().isEmpty());
        EXPECT_TRUE(info.id().isEmpty());
        EXPECT_TRUE(info.ipReq().isEmpty());
        EXPECT_FALSE(info.isGroupEn());
        EXPECT_FALSE(info.isGroupHost());
        // A reply without group keys gives 0, unlike a default record's -1.
        EXPECT_EQ(info.groupDeviceNum(), 0);
        EXPECT_EQ(info.groupDeviceSn(), 0);
        EXPECT_EQ(info.groupConnect(), 0);
    }
    // Content that is not an object at all.
    QJsonObject broken { { "Order", "DeviceSearch" }, { "Content", "text" }, { "Ip_req", 5 } };
    // A text in place of the content object reads as an empty object, so parsing goes on with
    // defaults instead of failing. The numeric Ip_req likewise gives an empty text.
    const EquipmentInfo info = EquipmentInfo::fromDiscoveryReply(broken);
    EXPECT_TRUE(info.ip().isEmpty());
    EXPECT_TRUE(info.ipReq().isEmpty());
}

TEST(EquipmentInfoTest, serialNumberIsTrimmedThenCutToTwelveCharacters)
{
    // The order matters in the first case: trimming leaves 16 letters and the cut keeps A to L.
    // Cutting first would spend two of the twelve places on blanks and end at J. Tabs and line
    // breaks are trimmed as well, and a text of blanks becomes empty.
    const struct
    {
        const char *raw;
        const char *expected;
    } cases[] = {
        { "  ABCDEFGHIJKLMNOP  ", "ABCDEFGHIJKL" },
        { "\tSN1 \n", "SN1" },
        { "ABCDEFGHIJKL", "ABCDEFGHIJKL" },
        { "   ", "" },
    };
    for (const auto &c : cases) {
        const EquipmentInfo info
            = EquipmentInfo::fromDiscoveryReply(reply({ { "SerialNumber", QString::fromLatin1(c.raw) } }));
        EXPECT_EQ(info.serialNumber(), QString::fromLatin1(c.expected)) << c.raw;
    }
}

// If the right record has an extended serial, that alone decides and MAC and serial are ignored.
// If it has none, MAC and serial must both match, whatever the left record's extended serial is.
TEST(EquipmentInfoTest, identityIsDecidedByTheRightHandRecord)
{
    // The third and fourth cases hold the same two records with the sides swapped and give
    // opposite results. The comparison is therefore not symmetric, and code that searches a list
    // must take care which record stands on the right.
    const struct
    {
        EquipmentInfo left;
        EquipmentInfo right;
        bool equal;
        const char *what;
    } cases[] = {
        { record("m1", "s1", "X"), record("m2", "s2", "X"), true, "same extended serial, other MAC" },
        { record("m1", "s1", "X"), record("m1", "s1", "Y"), false, "other extended serial, same MAC" },
        { record("m1", "s1", "X"), record("m1", "s1", ""), true, "right has no extended serial" },
        { record("m1", "s1", ""), record("m1", "s1", "X"), false, "left has no extended serial" },
        { record("", "", ""), record("", "", ""), true, "all empty" },
        { record("m1", "s1", ""), record("m1", "s2", ""), false, "serial differs" },
        { record("m1", "s1", ""), record("m2", "s1", ""), false, "MAC differs" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.left == c.right, c.equal) << c.what;

    // The address and name of a device may change between replies without making it a different
    // device.
    EquipmentInfo a = record("m1", "s1", "");
    EquipmentInfo b = a;
    b.setIp("192.0.2.99");
    b.setId("other name");
    EXPECT_TRUE(a == b) << "other fields take no part";
}

TEST(EquipmentInfoTest, defaultRecordCopiesKeepGroupNumbersAtMinusOne)
{
    const EquipmentInfo original;
    // Starting from a parsed reply puts 0 in the group numbers. Finding -1 afterwards then proves
    // that the assignment copied them, which a fresh default record could not show.
    EquipmentInfo assigned = EquipmentInfo::fromDiscoveryReply(reply({}));
    assigned = original;
    const EquipmentInfo copied(original);
    for (const EquipmentInfo &info : { assigned, copied }) {
        EXPECT_EQ(info.groupDeviceNum(), -1);
        EXPECT_EQ(info.groupDeviceSn(), -1);
        EXPECT_EQ(info.groupConnect(), -1);
    }
}

TEST(EquipmentInfoTest, travelsThroughQueuedSignalsUnderItsName)
{
    // Registration comes first because queued connections look argument types up by name, and an
    // unregistered name gives no valid id. The list type needs its own entry, since registering
    // the record does not cover a list of records.
    registerEquipmentInfoMetaTypes();
    // Looking the name up must lead to the same id as the C++ type itself, otherwise a signal
    // naming it would carry another type.
    EXPECT_EQ(QMetaType::type("EquipmentInfo"), qMetaTypeId<EquipmentInfo>());
    EXPECT_EQ(QMetaType::type("EquipmentInfoList"), qMetaTypeId<EquipmentInfoList>());
}

// The device-group record of an element in its lower-case JSON form.
#include "model/devicegroup.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

// Checks the JSON form of a device group by writing a filled sample record, passing it through
// text and comparing what is read back, and by reading input with missing and wrongly typed parts.
// The sample is built here and gives the group's device, post and status tool lists content.
// Reading fills the object it is called on and also returns a record, and the round trip compares
// both with the source. One test starts reading from the filled sample, so that values left over
// from before would show.
GroupInfoData sampleGroup()
{
    GroupInfoData group;
    group.valid = true;
    group.spe = ",";
    GroupDevice host;
    host.isHost = true;
    host.devID = "dev-1";
    host.devTools = { { "tool A", "{a}" }, { "tool B", "{b}" } };
    GroupDevice member;
    member.devID = "dev-2";
    group.devs = { host, member };
    GroupPostDevs post;
    post.type = 4;
    post.devs = { member };
    group.pstDevs = { post };
    // Inserted as B, then A, so the A, B order expected in the written array cannot come from the
    // order of insertion.
    for (const char *name : { "B", "A" }) {
        StatusToolGroup status;
        status.name = name;
        status.combin = 2;
        GroupToolItem item;
        item.name = QString(name) + "1";
        item.left = true;
        item.algText = QStringList { "x", "y" };
        item.used = true;
        item.meaIndex = "3";
        item.range0 = 0.5;
        item.range1 = 12.25;
        item.measureAttrs = { 1, 5 };
        item.useAttr = true;
        // The second item keeps its defaults, so the round trip covers an untouched entry beside a
        // filled one.
        status.groupTools = { item, GroupToolItem() };
        group.statusToolMap.insert(status.name, status);
    }
    return group;
}

TEST(GroupInfo, writesDefaultRecordAsFiveKeysAndReadsItBack)
{
    const QJsonObject object = GroupInfoData().toProtocol();
    EXPECT_EQ(object.keys(), (QStringList { "devs", "pstDevs", "spe", "statusToolMap", "valid" }));
    EXPECT_EQ(object.value("devs"), QJsonArray());
    EXPECT_EQ(object.value("pstDevs"), QJsonArray());
    EXPECT_EQ(object.value("statusToolMap"), QJsonArray());
    EXPECT_EQ(object.value("spe"), QString());
    EXPECT_EQ(object.value("valid"), false);
    EXPECT_EQ(GroupInfoData().fromProtocol(object), GroupInfoData());
}

TEST(GroupInfo, roundTripsThroughTextWithStatusToolsInNameOrder)
{
    const GroupInfoData group = sampleGroup();
    const QJsonObject object = group.toProtocol();
    // The map is written as an array, and each entry carries its key in its own name field.
    const QJsonArray statusTools = object.value("statusToolMap").toArray();
    ASSERT_EQ(statusTools.size(), 2);
    EXPECT_EQ(statusTools.at(0).toObject().value("name").toString(), "A");
    EXPECT_EQ(statusTools.at(1).toObject().value("name").toString(), "B");
    const QJsonObject item = statusTools.at(0).toObject().value("groupTools").toArray().at(0).toObject();
    // The index "3" must stay a string: a number in this place is read as empty, as the last test
    // shows.
    EXPECT_TRUE(item.value("meaIndex").isString());
    EXPECT_EQ(item.value("measure_attrs").toArray(), (QJsonArray { 1, 5 }));

    const QJsonObject reparsed = QJsonDocument::fromJson(QJsonDocument(object).toJson()).object();
    GroupInfoData read;
    const GroupInfoData copy = read.fromProtocol(reparsed);
    EXPECT_EQ(read, group);
    EXPECT_EQ(copy, group);
    EXPECT_DOUBLE_EQ(read.statusToolMap.value("A").groupTools.at(0).range1, 12.25);
}

TEST(GroupInfo, readingReplacesPreviousContentAndConvertsWrongTypes)
{
    GroupInfoData group = sampleGroup();
    // The text has no valid or spe key. Both were set in the sample, so they must fall back to
    // false and empty.
    group.fromProtocol(QJsonDocument::fromJson(R"({
        "devs": [7, {"devID": 9, "isHost": "yes", "devTools": [{"name": "n"}]}],
        "pstDevs": {},
        "statusToolMap": [
            {"name": "S", "combin": 1.5, "groupTools": [{"meaIndex": 3, "range0": "1", "algText": [2, "t"]}]},
            {"name": "S", "combin": 2}]
    })")
                           .object());
    ASSERT_EQ(group.devs.size(), 2);
    // The entry 7 is not an object but still takes its place as a default device, so the positions
    // of later entries do not shift.
    EXPECT_EQ(group.devs[0], GroupDevice());
    EXPECT_TRUE(group.devs[1].devID.isEmpty());
    EXPECT_FALSE(group.devs[1].isHost);
    EXPECT_EQ(group.devs[1].devTools, (QVector<QPair<QString, QString>> { { "n", "" } }));
    EXPECT_TRUE(group.pstDevs.isEmpty());
    EXPECT_FALSE(group.valid);
    EXPECT_TRUE(group.spe.isEmpty());
    // The second status tool of the same name replaces the first.
    ASSERT_EQ(group.statusToolMap.keys(), QStringList { "S" });
    EXPECT_EQ(group.statusToolMap.value("S").combin, 2);
    EXPECT_TRUE(group.statusToolMap.value("S").groupTools.isEmpty());

    // Reads the content of the first "S" entry on its own, because in the map the second entry has
    // replaced it.
    StatusToolGroup status;
    status.fromProtocol(QJsonDocument::fromJson(
                            R"({"combin": 1.5, "groupTools": [{"meaIndex": 3, "range0": "1", "algText": [2, "t"]}]})")
                            .object());
    // A fractional number is not truncated: 1.5 gives 0, not 1.
    EXPECT_EQ(status.combin, 0);
    ASSERT_EQ(status.groupTools.size(), 1);
    EXPECT_TRUE(status.groupTools[0].meaIndex.isEmpty());
    EXPECT_EQ(status.groupTools[0].range0, 0.0);
    // The number 2 becomes an empty string and keeps its position, so "t" stays second.
    EXPECT_EQ(status.groupTools[0].algText, (QStringList { "", "t" }));
}

} // namespace

// Custom logic, number sorting and image rename blocks of an element in JSON.
#include "model/ruleblocks.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

// Bad JSON is not reported here: it gives an empty object, which the readers treat as absent keys.
QJsonObject parse(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

// Logic and sorting blocks have a fixed size of four, so unused rules are written as well. Rename
// items form an open list, which is empty by default.
TEST(RuleBlocks, writeDefaultBlocksAsFourEmptyRulesAndNoRenameItems)
{
    const XStruct::CustomLogicRules logic {};
    const QJsonArray logicArray = XStruct::customLogicRulesToJson(logic);
    ASSERT_EQ(logicArray.size(), 4);
    for (const QJsonValue &rule : logicArray) {
        const QJsonObject o = rule.toObject();
        // keys() returns the names sorted, so the expected list must be alphabetical. It also
        // fails on any extra key.
        EXPECT_EQ(o.keys(),
                  (QStringList { "AssociateTools", "CustomLogicName", "Enable", "Index", "LogicalType", "Uuid" }));
        EXPECT_EQ(o.value("Enable"), false);
        // The default index is 0 in all four rules; it is not derived from the position.
        EXPECT_EQ(o.value("Index"), 0);
        EXPECT_EQ(o.value("AssociateTools"), QJsonArray());
    }
    const QJsonArray sortArray = XStruct::numberSortingRulesToJson(XStruct::NumberSortingRules {});
    ASSERT_EQ(sortArray.size(), 4);
    EXPECT_EQ(sortArray.at(3).toObject().keys(),
              (QStringList { "Enable", "Filter", "Index", "NumberSortingName", "OrderType", "SourceList",
                             "StandardOrder", "Uuid" }));
    EXPECT_EQ(XStruct::imageRenameItemsToJson({}), QJsonArray());
}

// Slots are filled by array position; "Index" is stored as read.
struct SlotCase
{
    const char *name;
    const char *json;
    // Expected "Index" of each slot after reading, for both kinds of rules.
    int slotIndex[4];
    bool changed;
};

// GoogleTest finds this overload through the namespace of SlotCase, so it must stay in the same
// one. Without it, a failure would print the bytes of the struct.
void PrintTo(const SlotCase &c, std::ostream *os)
{
    *os << c.name;
}

class RuleSlots : public ::testing::TestWithParam<SlotCase>
{
};

// One table drives both readers: the value under "CustomLogicalList" is passed on unchanged as
// "NumberSortingList", so arrays and wrong types alike reach the two. They must agree on slot
// filling and on the changed flag.
TEST_P(RuleSlots, fillByPosition)
{
    const SlotCase &c = GetParam();
    const QJsonObject element = parse(c.json);

    XStruct::CustomLogicRules logic {};
    logic[3].Enable = true; // replaced by a default rule when the key is present
    bool logicChanged = false;
    XStruct::readCustomLogicRules(element, logic, logicChanged);

    XStruct::NumberSortingRules sorting {};
    bool sortingChanged = false;
    QJsonObject sortingElement;
    sortingElement.insert("NumberSortingList", element.value("CustomLogicalList"));
    XStruct::readNumberSortingRules(sortingElement, sorting, sortingChanged);

    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(logic[slot].Index, c.slotIndex[slot]) << slot;
        EXPECT_EQ(sorting[slot].Index, c.slotIndex[slot]) << slot;
    }
    // Each case has the key, so slot 3 must be replaced even when the array holds a single entry.
    // This would also fail if a case's text did not parse, because the old rule would then stay
    // enabled.
    EXPECT_FALSE(logic[3].Enable);
    EXPECT_EQ(logicChanged, c.changed);
    EXPECT_EQ(sortingChanged, c.changed);
}

// The case names become part of the test names, which may hold only letters, digits and
// underscores and must be unique. In "wrongTypedEntriesGiveDefaults" the 7, the 2.5 and the text
// "4" each end as Index 0; as nothing differs from a default rule, no change is reported.
INSTANTIATE_TEST_SUITE_P(
    Cases, RuleSlots,
    ::testing::Values(
        SlotCase {
            "oneEntryLandsInSlotZeroWithItsIndex", R"({"CustomLogicalList": [{"Index": 3}]})", { 3, 0, 0, 0 }, true },
        SlotCase { "twoEntriesFillTheFirstTwoSlots",
                   R"({"CustomLogicalList": [{"Index": 1}, {"Index": 2}]})",
                   { 1, 2, 0, 0 },
                   true },
        SlotCase { "entriesPastTheFourthAreDropped",
                   R"({"CustomLogicalList": [{"Index": 1}, {"Index": 2}, {"Index": 3}, {"Index": 4},
                                        {"Index": 5}, {"Index": 6}]})",
                   { 1, 2, 3, 4 },
                   true },
        // The fifth entry is dropped but still counts as a change.
        SlotCase { "droppedEntryStillCountsAsChange",
                   R"({"CustomLogicalList": [{}, {}, {}, {}, {"Index": 9}]})",
                   { 0, 0, 0, 0 },
                   true },
        SlotCase { "wrongTypedEntriesGiveDefaults",
                   R"({"CustomLogicalList": [7, {"Index": 2.5}, {"Index": "4"}]})",
                   { 0, 0, 0, 0 },
                   false },
        SlotCase { "nonArrayGivesFourDefaults", R"({"CustomLogicalList": {"Index": 1}})", { 0, 0, 0, 0 }, false }),
    [](const ::testing::TestParamInfo<SlotCase> &info) { return std::string(info.param.name); });

// An absent key leaves the block as it was, while a key that is present but not an array resets
// the four rules, as in "nonArrayGivesFourDefaults". Each block therefore starts with something a
// reset would wipe out.
TEST(RuleBlocks, keepBlocksWhenTheirKeysAreAbsent)
{
    XStruct::CustomLogicRules logic {};
    logic[1].Uuid = "{kept}";
    XStruct::NumberSortingRules sorting {};
    sorting[2].Filter = 7;
    QVector<XStruct::ImageRenameItem> items(2);
    // Shared by the three reads, so it stays false only if none of them reports a change.
    bool changed = false;
    XStruct::readCustomLogicRules(QJsonObject(), logic, changed);
    XStruct::readNumberSortingRules(QJsonObject(), sorting, changed);
    XStruct::readImageRenameItems(QJsonObject(), items, changed);
    EXPECT_EQ(logic[1].Uuid, "{kept}");
    EXPECT_EQ(sorting[2].Filter, 7);
    EXPECT_EQ(items.size(), 2);
    EXPECT_FALSE(changed);
}

TEST(RuleBlocks, roundTripFullBlocks)
{
    XStruct::CustomLogicRules logic {};
    for (int slot = 0; slot < 4; ++slot) {
        logic[slot].Index = slot + 1;
        logic[slot].Uuid = QString("{logic-%1}").arg(slot);
        logic[slot].CustomLogicName = QString("逻辑%1").arg(slot);
        // Enables slots 0 and 2 only, so rules that swap places with a neighbour are noticed.
        logic[slot].Enable = slot % 2 == 0;
        logic[slot].LogicalType = 1;
        logic[slot].AssociateTools = { { "{t1}", 1 }, { "{t2}", 2 } };
    }
    XStruct::NumberSortingRules sorting {};
    XStruct::SortSource source;
    source.SourceKind = 4; // not carried: reads back as 1
    source.ToolUuid = "{tool}";
    source.ToolName = "tool";
    source.Uuid = "{src}";
    source.CustomNumber = "12";
    source.Type = 2;
    source.SourceToolName = "base";
    source.SubitemIndex = 3;
    source.CoordinateIndex = 1;
    sorting[2].Index = 3;
    sorting[2].NumberSortingName = "排序";
    sorting[2].Uuid = "{sort}";
    sorting[2].Enable = true;
    sorting[2].OrderType = 1;
    sorting[2].StandardOrder = "1,2,3";
    // The second source holds only defaults; it must still come back as an entry of its own.
    sorting[2].SourceList = { source, XStruct::SortSource() };
    sorting[2].Filter = 2;
    QVector<XStruct::ImageRenameItem> items;
    for (int i = 0; i < 10; ++i) {
        // The ten items differ in ToolUuid and FormatItemType, so their order is checked along
        // with their content.
        XStruct::ImageRenameItem item;
        item.ToolUuid = QString("{t%1}").arg(i);
        item.ToolName = "tool";
        item.uuid = "{u}";
        item.FormatItemType = i;
        item.FormatItemIndex = 51;
        item.FormatSubitemIndex = 2;
        item.FormatItemName = "name";
        item.CustomString = "text";
        item.CoordinateIndex = 1;
        items.append(item);
    }

    QJsonObject element;
    element.insert("CustomLogicalList", XStruct::customLogicRulesToJson(logic));
    element.insert("NumberSortingList", XStruct::numberSortingRulesToJson(sorting));
    element.insert("ImageRenameFormatList", XStruct::imageRenameItemsToJson(items));
    EXPECT_FALSE(element.value("NumberSortingList")
                     .toArray()
                     .at(2)
                     .toObject()
                     .value("SourceList")
                     .toArray()
                     .at(0)
                     .toObject()
                     .contains("SourceKind"));
    // Goes through real JSON text, so the values must survive being printed and parsed, including
    // the Chinese names.
    element = QJsonDocument::fromJson(QJsonDocument(element).toJson()).object();

    XStruct::CustomLogicRules logicRead {};
    XStruct::NumberSortingRules sortingRead {};
    QVector<XStruct::ImageRenameItem> itemsRead;
    bool changed = false;
    XStruct::readCustomLogicRules(element, logicRead, changed);
    XStruct::readNumberSortingRules(element, sortingRead, changed);
    XStruct::readImageRenameItems(element, itemsRead, changed);

    EXPECT_TRUE(changed);
    EXPECT_EQ(logicRead, logic);
    // Turns the expected record into what a read can deliver: SourceKind is not in the JSON, so
    // the 4 is replaced by the default 1. The list holds its own copy of source, so the changed
    // source has to be assigned to it again.
    source.SourceKind = 1;
    sorting[2].SourceList[0] = source;
    EXPECT_EQ(sortingRead, sorting);
    EXPECT_EQ(itemsRead, items);
}

} // namespace

// Output configurations written to their document text come back unchanged.
#include "outputmodel/formatviewdata.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace om = dravel::om;
using om::Json;

namespace {

// Every key of every object in the document, in the order the text lists them, must be ascending.
void expectSortedKeys(const Json &json)
{
    // Walks objects and arrays recursively and leaves other values alone. The comparison is
    // strict, so a repeated key fails as well as a descending one.
    if (json.is_object()) {
        std::string previous;
        for (auto it = json.begin(); it != json.end(); ++it) {
            EXPECT_LT(previous, it.key()) << json.dump();
            previous = it.key();
            expectSortedKeys(it.value());
        }
    } else if (json.is_array()) {
        // The order of list elements is data and not checked; the objects inside them are.
        for (const Json &element : json)
            expectSortedKeys(element);
    }
}

// Sets members to values that a lost or swapped key would show up in. The member missing is left
// alone because the binding does not carry it, and the uuid is the name in braces, such as "{a}".
om::ToolItem toolItem(const std::string &name)
{
    om::ToolItem item;
    item.name = name;
    item.left = true;
    item.outputAttrs = { { "中心X", true }, { "角度", false } };
    item.type = "ShapeFindCircle";
    item.uuid = "{" + name + "}";
    item.meaIndex = "00000000#a#00000000#b#";
    item.useAttr = true;
    item.range = { -1.5, 2.25 };
    item.mode = 3;
    item.isMultiCircle = true;
    item.targetNumHigh = 7;
    item.outputToolType = 4;
    item.sortingSourceNum = 2;
    return item;
}

// Fills nested records with values that are easy to lose in text: negative numbers, fractions,
// non-ASCII strings, empty lists and enums made from plain numbers. Members outside the binding
// stay at their defaults. A new bound member should get a value here, or the round trip proves
// nothing about it.
om::FormatViewData filledRecord()
{
    om::FormatViewData data;
    data.add = -4;
    data.test = 9;
    data.formatViewVersion = "2.0-β";
    data.ioItem.used = true;
    // The line break and the quotes need escaping in JSON text and must come back as they were.
    data.ioItem.data[2].outputTriggerString = "触发\n\"q\"";
    data.ioItem.data[1].outputCond = { { "S0", true } };
    data.enableOutput = true;
    data.stateItems = { { "S0", "OK", 1, 2 }, { "S1", "不良", 0, 0 } };
    om::StateViewData view;
    view.toolItems = { toolItem("工具1") };
    view.totalTools = { toolItem("a"), toolItem("b") };
    view.combinCondition = { { "任意满足", false }, { "同时满足", true } };
    view.devices = { { "00000000", { toolItem("c") } } };
    view.postBlobs
        = { { { "t1", "t2" }, om::PostBlobType(3), { 0.5, 9 }, { om::MeasureAttr(1), om::MeasureAttr(4) }, 1 } };
    // A default view follows the filled one, so values of the first must not leak into the second.
    data.stateViewDatas = { view, om::StateViewData() };
    data.delimiterCombo = { { ",", true }, { ";", false } };
    data.groupData.groupChecked = true;
    data.groupData.groupRes = { { { { { "192.0.2.1", "t" } } }, om::GroupResultType(2) } };
    // The second key has an empty list. The key itself has to survive, not just lists with
    // content.
    data.groupData.tools = { { "dev", { "x", "y" } }, { "空", {} } };
    om::DeviceMeasure measure;
    measure.index = { om::MeasureToolRef { "192.0.2.1", "u1" }, om::MeasureToolRef { "00000000", "u2" } };
    measure.name = "距离";
    data.deviceData.measures = { measure };
    // JSON object keys are strings, so this map with integer keys is written as an array of pairs,
    // here [7, [...]].
    data.outputFormatData.outputFormatmMap[7] = { { "S1", { om::FormatDataItem() } } };
    data.outputFormatData.stateSet = { "S0", "S1" };
    data.choseStateType = 4;
    om::FormatDataItem formatItem;
    formatItem.tool_ip = "192.0.2.9";
    formatItem.offline = true;
    formatItem.customString = "ÄÖ";
    data.outputFormatDataMzList_display = { formatItem };
    data.tmpMeasureData.source2.point2.toolBaseName = "圆";
    data.extensionToolData.statusTools = { om::StatusToolData() };
    data.extensionToolData.statusTools[0].outputSort = 5;
    data.customLogicData.listCustomLogicalData[3].assiociateToolList = { { "t", om::UseType::UsedInverted } };
    data.customLogicData.listNumberSortingData[1].sourceList = { om::NumberSortingSource() };
    data.customLogicData.listNumberSortingData[1].sourceList[0].itemTpye = XEnum::OutputItem::CustomNumber;
    // An emptied list must come back empty, whatever a default record holds there.
    data.imageRenameData.listImageRenameFormatData.clear();
    data.imageRenameData.imageRenameSeparator = 2;
    data.compensationViewData.visualTeachingData.x = 5;
    data.compensationViewData.endTeachingData.endTeachingEnable = true;
    // 0.1 has no exact binary form. The comparison holds because the library writes enough digits
    // to read back the same double.
    data.compensationViewData.compensationSourceDataItemList[1].value = 0.1;
    data.useProjectStatus = true;
    return data;
}

} // namespace

// Checks both directions: the record read back equals the original, and writing it again gives the
// same text.
TEST(OutputRoundTrip, defaultAndFilledRecordsComeBackMemberWiseEqualWithSortedKeys)
{
    const om::FormatViewData records[] = { om::FormatViewData(), filledRecord() };
    for (const om::FormatViewData &original : records) {
        const std::string text = om::formatViewDataToText(original);
        // rfind with position 0 can match at the start alone, so this tests a prefix without
        // searching the rest.
        EXPECT_EQ(text.rfind(R"({"add":)", 0), 0u);
        EXPECT_NE(text.find(R"("useProjectStatus":)"), std::string::npos);
        EXPECT_EQ(text.back(), '}');
        const Json parsed = Json::parse(text);
        // Number of bound top-level keys. It has to change together with the binding when a key is
        // added or removed.
        EXPECT_EQ(parsed.size(), 23u);
        EXPECT_FALSE(parsed.contains("compensationTransformData"));
        expectSortedKeys(parsed);

        const om::FormatViewData back = om::formatViewDataFromText(text);
        EXPECT_EQ(back, original);
        EXPECT_EQ(om::formatViewDataToText(back), text);
    }
}

// Some members exist in memory alone. Writing leaves them out, and reading leaves the target's own
// value in place.
TEST(OutputRoundTrip, unboundMembersNeitherWrittenNorRead)
{
    om::FormatViewData data = filledRecord();
    data.compensationTransformData.templatePos = { 1, 2, 3 };
    data.stateViewDatas[0].toolItems[0].missing = true;
    const Json json(data);
    EXPECT_FALSE(json["stateViewDatas"][0]["toolItems"][0].contains("missing"));

    om::FormatViewData target;
    // A value unlike the one in data: if it is still 9 after the read, the reader neither copied
    // nor cleared the member.
    target.compensationTransformData.templatePos = { 9 };
    json.get_to(target);
    EXPECT_EQ(target.compensationTransformData.templatePos, std::vector<double> { 9 });
    // The items are created by the read, so the flag has its default and not the true set in the
    // source record.
    EXPECT_FALSE(target.stateViewDatas[0].toolItems[0].missing);
}

// The two kinds of map differ in text: integer keys give an array of pairs, string keys an object.
// Empty ones therefore become "[]" and "{}", and the reader refuses one in place of the other.
TEST(OutputRoundTrip, emptyMapsAreWrittenAsEmptyArrayAndObject)
{
    om::FormatViewData data;
    // Cleared explicitly so that the test does not depend on what a default record holds.
    data.outputFormatData.outputFormatmMap.clear();
    const Json json(data);
    EXPECT_EQ(json["outputFormatData"]["outputFormatmMap"].dump(), "[]");
    EXPECT_EQ(json["groupData"]["tools"].dump(), "{}");
    const om::FormatViewData back = json.get<om::FormatViewData>();
    EXPECT_TRUE(back.outputFormatData.outputFormatmMap.empty());
    EXPECT_TRUE(back.groupData.tools.empty());
}

// The bytes 0xff and 0xfe never occur in UTF-8. The record accepts them, and the error comes when
// the text is written, so callers that save a record must be ready for this exception.
TEST(OutputRoundTrip, invalidUtf8IsRefusedWhenWritingTheText)
{
    om::FormatViewData data;
    data.stateItems = { { "S0", std::string("\xff\xfe"), 0, 0 } };
    EXPECT_THROW(om::formatViewDataToText(data), Json::type_error);
}

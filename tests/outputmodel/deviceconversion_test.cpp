// Conversions of the output records into the device records: every field, the fields not carried, list lengths.
#include "outputmodel/deviceconversion.h"

#include <gtest/gtest.h>

#include <string>

namespace om = dravel::om;

namespace {

om::CompensationSourceDataItem source(int n)
{
    const std::string tag = "源" + std::to_string(n);
    return { tag + "tool", tag + "名", tag + "src", tag + "ip", tag + "type", tag + "attr", n, true, n + 10, n + 0.5 };
}

XStruct::CompensationSource deviceSource(int n)
{
    const QString tag = QString::fromUtf8("源") + QString::number(n);
    XStruct::CompensationSource s;
    s.ToolUuid = tag + "tool";
    s.ToolName = tag + QString::fromUtf8("名");
    s.SourceUuid = tag + "src";
    s.ToolIp = tag + "ip";
    s.ToolType = tag + "type";
    s.AttrName = tag + "attr";
    s.ToolMode = n;
    s.ToolItemType = n + 10;
    s.Value = n + 0.5;
    return s;
}

} // namespace

TEST(DeviceConversion, compensationCarriesAtMostThreeExistingSourcesAndBothPoses)
{
    struct Case
    {
        int sources;
        int carried;
    };
    for (const Case c : { Case { 0, 0 }, Case { 2, 2 }, Case { 3, 3 }, Case { 5, 3 } }) {
        SCOPED_TRACE(c.sources);
        om::CompensationViewData view;
        view.compensationSourceDataItemList.clear();
        for (int i = 0; i < c.sources; ++i)
            view.compensationSourceDataItemList.push_back(source(i));
        view.visualTeachingData.x = 1;
        view.visualTeachingData.rz = 6;
        view.visualTeachingData.visualTeachingEnable = true;
        view.endTeachingData.y = -2;
        view.endTeachingData.rx = 0.25;
        view.devices = { { "00000000", { om::ToolItem() } } };

        const auto list = om::convertToCompensationDataList({ view, om::CompensationViewData() });
        ASSERT_EQ(list.size(), 2);
        XStruct::CompensationData expected;
        for (int i = 0; i < c.carried; ++i)
            expected.CompensationSourceList[i] = deviceSource(i); // offline never reaches the device
        expected.VisualTeachingData = { 1, 0, 0, 0, 0, 6, true };
        expected.EndTeachingData = { 0, -2, 0, 0.25, 0, 0, false };
        EXPECT_EQ(list[0], expected);
        EXPECT_EQ(list[1], XStruct::CompensationData());
    }
    EXPECT_TRUE(om::convertToCompensationDataList({}).isEmpty());
}

TEST(DeviceConversion, measuresLeaveTheKeyAndToolBaseNamesBehind)
{
    om::MeasureData measure;
    measure.measureName = "测量0";
    measure.measureUuid = "m";
    measure.meaIndex = "00000000#a#00000000#b#";
    measure.source1 = { 1, { "a", "工具A", "ip1", 1, 7, 2 }, { "a2", "工具A2", "ip2", 0, 8, 3 } };
    measure.source2 = { 0, { "b", "工具B", "ip3", 2, 9, 4 }, {} };
    measure.measureType = "MeasureTool";
    measure.imageUnitType = 2;
    measure.range = { -1.5, 3 };
    measure.isConfDone = true;
    measure.meaIp = "192.0.2.1";

    XStruct::MeasureData expected;
    expected.MeasureName = QString::fromUtf8("测量0");
    expected.MeasureUuid = "m";
    expected.Source1 = { 1, { "a", "ip1", 1, 7, 2 }, { "a2", "ip2", 0, 8, 3 } };
    expected.Source2 = { 0, { "b", "ip3", 2, 9, 4 }, { "", "", 0, -1, 0 } };
    expected.MeasureType = "MeasureTool";
    expected.ImageUnitTYpe = 2;
    expected.Range = { -1.5, 3 };
    expected.IsConfigDone = true;
    expected.MeaIp = "192.0.2.1";
    const auto list = om::convertToMeasureList({ measure });
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0], expected);
    EXPECT_TRUE(list[0].MeaIndex.isEmpty());
    EXPECT_TRUE(om::convertToMeasureList({}).isEmpty());
}

TEST(DeviceConversion, recordsCopiedFieldByField)
{
    const om::StatusToolData status { "状态1",      "s", "key", "base", "ip",       "基础", 5,
                                      "StatusTool", 1,   -1,    -1,     { 2, 7.9 }, true };
    XStruct::StatusToolData deviceStatus;
    deviceStatus = { QString::fromUtf8("状态1"),
                     "s",
                     "key",
                     "base",
                     "ip",
                     QString::fromUtf8("基础"),
                     5,
                     "StatusTool",
                     1,
                     -1,
                     -1,
                     { 2, 7.9 },
                     true };
    EXPECT_EQ(om::convertToStatusTool(status), deviceStatus);

    const om::FormatDataItem item {
        "t", "工具", "f", "ip", "ShapeFindCircle", "圆心X", 1, true, 4, 2, 3, 5, 6, "自定义"
    };
    XStruct::OutputFormatData deviceItem {
        "t", QString::fromUtf8("工具"),  "f", "ip", "ShapeFindCircle", QString::fromUtf8("圆心X"), 1, true, 4, 2, 3, 5,
        6,   QString::fromUtf8("自定义")
    };
    EXPECT_EQ(om::convertToOutputFormatItem(item), deviceItem);
    const auto states = om::convertToOutputFormatStateList({ { "OkOnly", { item, item } }, { "全部", {} } });
    ASSERT_EQ(states.size(), 2);
    EXPECT_EQ(states[0].OutputState, "OkOnly");
    EXPECT_EQ(states[0].OutputFormatDataMzList, (QVector<XStruct::OutputFormatData> { deviceItem, deviceItem }));
    EXPECT_EQ(states[1].OutputState, QString::fromUtf8("全部"));
    EXPECT_TRUE(states[1].OutputFormatDataMzList.isEmpty());

    const om::ImageRenameFormatData part { "t", "工具", "u", 51, 2, 3, "图像序号", "前缀", 1 };
    const XStruct::ImageRenameItem devicePart {
        "t", QString::fromUtf8("工具"), "u", 51, 2, 3, QString::fromUtf8("图像序号"), QString::fromUtf8("前缀"), 1
    };
    EXPECT_EQ(om::convertToImageRenameItem(part), devicePart);

    om::PostBlobData post;
    post.toolNames = { "圆1", "线" };
    post.type = static_cast<om::PostBlobType>(2);
    post.range = { 0.5, 9 };
    post.meaAttrs = { static_cast<om::MeasureAttr>(3), static_cast<om::MeasureAttr>(1) };
    post.okng = 1;
    const OutputStatePost devicePost { { QString::fromUtf8("圆1"), QString::fromUtf8("线") }, 2, 0.5, 9, 1, { 3, 1 } };
    EXPECT_EQ(om::convertToStatePost(post), devicePost);
}

TEST(DeviceConversion, customLogicsAndNumberSortingsSlotBySlot)
{
    EXPECT_EQ(om::convertToCustomLogicList({}), XStruct::CustomLogicRules());

    std::array<om::CustomLogicalData, 4> logics {};
    logics[2] = { "逻辑3",
                  2,
                  "{l}",
                  true,
                  static_cast<om::LogicalType>(1),
                  { { "a", om::UseType::Used }, { "b", om::UseType::UsedInverted } } };
    XStruct::CustomLogicRules rules;
    rules[2] = { 2, "{l}", QString::fromUtf8("逻辑3"), true, 1, { { "a", 1 }, { "b", 2 } } };
    EXPECT_EQ(om::convertToCustomLogicList(logics), rules);

    std::array<om::NumberSortingData, 4> sortings {};
    sortings[1].numberSortingName = "排序2";
    sortings[1].index = 1;
    sortings[1].uuid = "{n}";
    sortings[1].enable = true;
    sortings[1].orderType = static_cast<om::OrderType>(1);
    sortings[1].standardOrder = "1,2,3";
    sortings[1].filter = static_cast<om::SortingFilter>(1);
    sortings[1].sourceList = { { 4, "t", "工具", "u", "12", static_cast<XEnum::OutputItem>(5), "源工具", 2, 1 } };
    XStruct::NumberSortingRules expected;
    XStruct::SortSource deviceSource;
    deviceSource.SourceKind = 4;
    deviceSource.ToolUuid = "t";
    deviceSource.ToolName = QString::fromUtf8("工具");
    deviceSource.Uuid = "u";
    deviceSource.CustomNumber = "12";
    deviceSource.Type = 5;
    deviceSource.SourceToolName = QString::fromUtf8("源工具");
    deviceSource.SubitemIndex = 2;
    deviceSource.CoordinateIndex = 1;
    expected[1] = { 1, QString::fromUtf8("排序2"), "{n}", true, 1, "1,2,3", { deviceSource }, 1 };
    EXPECT_EQ(om::convertToNumberSortingList(sortings), expected);
}

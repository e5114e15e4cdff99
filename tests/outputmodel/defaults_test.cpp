// Default output records, measure index keys, combine-condition names and the repair after a read.
#include "outputmodel/formatviewdata.h"
#include "outputmodel/measureindex.h"
#include "outputmodel/repair.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>

#include <set>

namespace om = dravel::om;
using om::Json;

TEST(OutputDefaults, recordsStartWithTheirNonZeroValues)
{
    const om::FormatViewData data;
    EXPECT_EQ(data.formatViewVersion, "1.0.0");
    for (const om::IOLineData &line : data.ioItem.data) {
        EXPECT_TRUE(line.durationEnable);
        EXPECT_TRUE(line.delayDurationEnable);
        EXPECT_EQ(line.duration, 0);
    }
    EXPECT_EQ(Json(data.outputFormatData)["outputFormatmMap"].dump(),
              R"([[0,[]],[1,[{"formatDataItemList":[],"outputState":"All"}]],)"
              R"([2,[{"formatDataItemList":[],"outputState":"OkOnly"}]],)"
              R"([3,[{"formatDataItemList":[],"outputState":"NgOnly"}]],[4,[]]])");
    for (const om::MeasureSource *source : { &data.tmpMeasureData.source1, &data.tmpMeasureData.source2 }) {
        EXPECT_EQ(source->sourceType, -1);
        EXPECT_EQ(source->point1.toolBaseType, -1);
        EXPECT_EQ(source->point2.toolBaseType, -1);
    }
    EXPECT_EQ(data.tmpMeasureData.range, (om::ValueRange { 0, 0 }));
    EXPECT_EQ(om::ToolItem().targetNumHigh, 1);
    EXPECT_EQ(om::StatusToolData().outputType, 0);
    EXPECT_EQ(data.compensationViewData.compensationSourceDataItemList.size(), 3u);
    EXPECT_TRUE(data.compensationTransformData.compensationSourceDataItemList.empty());
    EXPECT_TRUE(data.compensationTransformData.templatePos.empty());

    struct Part
    {
        const char *toolUuid;
        const char *label;
        int type;
    };
    const Part parts[] = { { "SystemYearMonthDay", "系统时间(年月日)", 48 },
                           { "SystemHourMinuteSecond", "系统时间(时分秒)", 49 },
                           { "SystemMillisecond", "系统时间(毫秒)", 50 },
                           { "ImageNumber", "图像序号", 51 },
                           { "ProjectOKNG", "方案运行结果(OK&NG)", 59 } };
    const auto &names = data.imageRenameData.listImageRenameFormatData;
    ASSERT_EQ(names.size(), 5);
    const QRegularExpression bracedUuid("^\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$");
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(names[i].toolUuid, parts[i].toolUuid);
        EXPECT_EQ(names[i].toolName, parts[i].label);
        EXPECT_EQ(names[i].formatItemName, parts[i].label);
        EXPECT_EQ(names[i].formatItemType, parts[i].type);
        EXPECT_TRUE(bracedUuid.match(QString::fromStdString(names[i].uuid)).hasMatch()) << names[i].uuid;
    }
}

TEST(OutputDefaults, twoDefaultsDifferOnlyInTheFiveNamePartUuids)
{
    om::FormatViewData first;
    om::FormatViewData second;
    std::set<std::string> uuids;
    for (int i = 0; i < 5; ++i) {
        uuids.insert(first.imageRenameData.listImageRenameFormatData[i].uuid);
        uuids.insert(second.imageRenameData.listImageRenameFormatData[i].uuid);
    }
    EXPECT_EQ(uuids.size(), 10u);
    EXPECT_NE(first, second);
    for (int i = 0; i < 5; ++i)
        second.imageRenameData.listImageRenameFormatData[i].uuid
            = first.imageRenameData.listImageRenameFormatData[i].uuid;
    EXPECT_EQ(first, second);
}

TEST(OutputMeasureIndex, bothFormsPutTheLocalDeviceInBothPlaces)
{
    EXPECT_EQ(om::makeMeasureIndex("", ""), "00000000##00000000##");
    EXPECT_EQ(om::makeMeasureIndex("a", "b"), "00000000#a#00000000#b#");
    EXPECT_EQ(om::makeMeasureIndex("192.168.1.5", "a", "10.0.0.2", "b"), "00000000#a#00000000#b#");
    EXPECT_EQ(om::makeMeasureIndex("x#y", "z"), "00000000#x#y#00000000#z#");
    EXPECT_EQ(om::combineConditionNames(), (std::vector<std::string> { "任意满足", "同时满足" }));
}

TEST(OutputRepair, padsSourcesToThreeAndFitsStateViewsToStateItems)
{
    struct Case
    {
        size_t sources;
        size_t states;
        size_t views;
        size_t sourcesAfter;
        int addedViews;
        int droppedViews;
    };
    const Case cases[] = {
        { 0, 2, 2, 3, 0, 0 },
        { 2, 2, 0, 3, 2, 0 },
        { 3, 1, 3, 3, 0, 2 },
        { 5, 0, 0, 5, 0, 0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.sources << " sources, " << c.states << " states, " << c.views << " views");
        om::FormatViewData data;
        om::CompensationSourceDataItem kept;
        kept.toolName = "kept";
        data.compensationViewData.compensationSourceDataItemList.assign(c.sources, kept);
        data.stateItems.resize(c.states);
        om::StateViewData view;
        view.hasPost = true;
        data.stateViewDatas.assign(c.views, view);

        const om::RepairReport report = om::repairFormatViewData(data);
        const auto &sources = data.compensationViewData.compensationSourceDataItemList;
        ASSERT_EQ(sources.size(), c.sourcesAfter);
        for (size_t i = 0; i < sources.size(); ++i)
            EXPECT_EQ(sources[i].toolName, i < c.sources ? "kept" : "");
        ASSERT_EQ(data.stateViewDatas.size(), c.states);
        for (size_t i = 0; i < c.states; ++i)
            EXPECT_EQ(data.stateViewDatas[i].hasPost, i < c.views);
        EXPECT_EQ(report.addedViews, c.addedViews);
        EXPECT_EQ(report.droppedViews, c.droppedViews);
    }
}

// Output states built from the state views and for single measure and number-sorting runs.
#include "outputmodel/outputstates.h"

#include "support/collecting_destination.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace om = dravel::om;

namespace {

// Gives each test a fresh logger whose lines are collected in memory, so that warnings can be
// counted.
class OutputStates : public testing::Test
{
protected:
    void SetUp() override
    {
        // The logger is one shared instance. Destroying it first drops destinations and the level
        // left by earlier code.
        QsLogging::Logger::destroyInstance();
        QsLogging::Logger::instance().setLoggingLevel(QsLogging::InfoLevel);
        QsLogging::Logger::instance().addDestination(m_log);
    }
    void TearDown() override { QsLogging::Logger::destroyInstance(); }

    // The warning lines logged so far.
    QStringList warnings()
    {
        // Destroying the logger detaches m_log, so lines logged afterwards no longer reach it.
        // Call this after the last step whose warnings count.
        QsLogging::Logger::destroyInstance();
        return m_log->lines.filter(QStringLiteral("WARN"));
    }

    // Held by the fixture as well as by the logger, so the lines can still be read once the logger
    // is gone.
    std::shared_ptr<kavrin::test::CollectingDestination> m_log
        = std::make_shared<kavrin::test::CollectingDestination>();
};

// In the expected results below, left becomes the post's okng and the condition's exceptStatus,
// while used becomes the condition's enable.
om::ToolItem tool(const std::string &name, const std::string &type, const std::string &uuid, bool left = false,
                  bool used = true, bool measure = false)
{
    om::ToolItem item;
    item.name = name;
    item.type = type;
    item.uuid = uuid;
    item.left = left;
    item.used = used;
    item.measure = measure;
    item.useAttr = true;
    return item;
}

// Marks the entry at checkedIndex and no other: index 1 of ";" and "," checks the comma. With -1
// nothing is checked.
om::CheckedList checked(std::vector<std::string> texts, int checkedIndex)
{
    om::CheckedList list;
    for (size_t i = 0; i < texts.size(); ++i)
        list.push_back({ texts[i], static_cast<int>(i) == checkedIndex });
    return list;
}

// Expected condition of a tool. The type is a number here: 7 stands for ShapeFindCircle, 8 for
// ShapeFindLine, 10 for MeasureTool and 28 for a number sorting.
ToolAttrData condition(const char *name, const char *uuid, int type, int exceptStatus, int mode, bool enable)
{
    ToolAttrData data;
    data.toolName = QString::fromUtf8(name);
    data.toolUuid = uuid;
    data.type = type;
    data.exceptStatus = exceptStatus;
    data.mode = mode;
    data.enable = enable;
    return data;
}

// A post as the builders make it for one tool: type 1, a zero range and no measure attributes.
// Only the name and okng differ between tools.
OutputStatePost post(const char *name, int okng)
{
    return { { QString::fromUtf8(name) }, 1, 0, 0, okng, {} };
}

} // namespace

// Posts are rebuilt from the tool lists: total tools first, then tool items whose uuid has not
// been posted yet, with unused measures left out.
TEST_F(OutputStates, prepareStateViewPostsTotalToolsThenMissingToolItems)
{
    om::StateViewData view;
    view.totalTools = { tool("T", "ShapeFindCircle", "t", true), tool("M", "MeasureTool", "m", false, true, true),
                        tool("N", "MeasureTool", "n", true, false, true) };
    // "T again" has the uuid of T and adds no post although its name differs, because the uuid
    // decides.
    view.toolItems = { tool("T again", "ShapeFindCircle", "t"), tool("A", "ShapeFindLine", "a", true),
                       tool("B", "ShapeFindLine", "b", false, false),
                       tool("Unused measure", "MeasureTool", "u", true, false, true) };
    // Four old posts that must not survive. The result holds four as well, so the test compares
    // names and okng, not just the count.
    view.postBlobs.resize(4);
    const om::StateViewData before = view;

    const om::StateViewData prepared = om::prepareStateView(view);
    // The view passed in stays as it was; the posts exist in the returned copy alone.
    EXPECT_EQ(view, before);
    EXPECT_TRUE(prepared.hasPost);
    EXPECT_EQ(prepared.totalTools, view.totalTools);
    std::vector<std::pair<std::string, int>> posts;
    for (const om::PostBlobData &p : prepared.postBlobs) {
        // Ends the test on failure, because toolNames[0] is read below.
        ASSERT_EQ(p.toolNames.size(), 1u);
        EXPECT_EQ(static_cast<int>(p.type), 1);
        EXPECT_EQ(p.range, (om::ValueRange { 0, 0 }));
        EXPECT_TRUE(p.meaAttrs.empty());
        posts.emplace_back(p.toolNames[0], p.okng);
    }
    // An unused plain tool is still posted; an unused measure is not.
    EXPECT_EQ(posts, (std::vector<std::pair<std::string, int>> { { "T", 1 }, { "M", 0 }, { "A", 1 }, { "B", 0 } }));
}

// State items and views are paired by position. A state is stored under its item's name, so it
// replaces an existing entry of that name and leaves others alone.
TEST_F(OutputStates, convertToOutputStatesBuildsOneStatePerPairedView)
{
    om::FormatViewData data;
    // Switches outputEn off and nothing else: pstEnable is still expected to be true.
    data.enableOutput = false;
    data.delimiterCombo = checked({ ";", "," }, 1);
    // Two items share the name S1, so the second and third views compete for one entry and the
    // later one stays.
    data.stateItems = { { "S0", "OK", 1, 2 }, { "S1", "NG", 0, 0 }, { "S1", "第二", 0, 0 } };
    om::StateViewData first;
    first.combinCondition = checked({ "任意满足", "同时满足" }, 1);
    om::ToolItem circle = tool("圆", "ShapeFindCircle", "c", true);
    circle.mode = 2;
    // Two tools named 圆 with different uuids: both are posted, but conditions are stored by name,
    // so one remains. 坏 has an unregistered type; it keeps its post, gets no condition and causes
    // a warning.
    first.toolItems = { tool("圆", "ShapeFindLine", "old"), circle, tool("坏", "NoSuchTool", "x"),
                        tool("线", "ShapeFindLine", "l", false, false) };
    first.totalTools = { tool("圆", "ShapeFindCircle", "c", true) };
    om::StateViewData second;
    second.combinCondition = checked({ "任意满足", "同时满足" }, -1);
    om::StateViewData third;
    // The checked entry is at index 0 but has an unknown text. The expected combinType is -1, so
    // the text decides and not the position.
    third.combinCondition = checked({ "其他", "任意满足" }, 0);
    data.stateViewDatas = { first, second, third };

    om::OutputStateMap states;
    states.insert("kept", OutputStateData());
    states.insert("S0", OutputStateData());
    om::convertToOutputStates(data, states);

    // QMap sorts its keys, and capitals come before small letters. This check runs before
    // states["S0"] is used, since operator[] on a non-const map would insert a missing entry.
    EXPECT_EQ(states.keys(), (QStringList { "S0", "S1", "kept" }));
    const OutputStateData &s0 = states["S0"];
    EXPECT_EQ(s0.stateDefs, "OK");
    EXPECT_EQ(s0.spe, ",");
    EXPECT_TRUE(s0.pstEnable);
    EXPECT_FALSE(s0.outputEn);
    EXPECT_EQ(s0.combinType, 1);
    QMap<QString, ToolAttrData> expected;
    expected.insert(QString::fromUtf8("圆"), condition("圆", "c", 7, 1, 2, true)); // the later item wins
    expected.insert(QString::fromUtf8("线"), condition("线", "l", 8, 0, 0, false));
    EXPECT_EQ(s0.toolAttrs, expected);
    EXPECT_EQ(s0.postList, (QVector<OutputStatePost> { post("圆", 1), post("圆", 0), post("坏", 0), post("线", 0) }));
    // The third view is named by the later of the two S1 items and replaces the second.
    EXPECT_EQ(states["S1"].stateDefs, QString::fromUtf8("第二"));
    EXPECT_EQ(states["S1"].combinType, -1);
    EXPECT_EQ(states["kept"], OutputStateData());

    const QStringList warned = warnings();
    EXPECT_EQ(warned.filter(QString::fromUtf8("坏")).filter("NoSuchTool").size(), 1) << warned.join('\n').toStdString();
}

// Surplus items or views are ignored: two items with three views give S0 and S1, three items with
// one view give S0, and no views give no states.
TEST_F(OutputStates, convertToOutputStatesPairsUpToTheShorterList)
{
    struct Case
    {
        int items;
        int views;
        QStringList names;
    };
    for (const Case &c : { Case { 2, 3, { "S0", "S1" } }, Case { 3, 1, { "S0" } }, Case { 2, 0, {} } }) {
        SCOPED_TRACE(c.views);
        om::FormatViewData data;
        for (int i = 0; i < c.items; ++i)
            data.stateItems.push_back({ "S" + std::to_string(i), "OK", 0, 0 });
        // Default views have no checked condition, which is expected to give combinType -1.
        data.stateViewDatas.resize(static_cast<size_t>(c.views));
        om::OutputStateMap states;
        om::convertToOutputStates(data, states);
        EXPECT_EQ(states.keys(), c.names);
        for (const OutputStateData &state : states) {
            EXPECT_EQ(state.spe, ""); // no separator checked
            EXPECT_EQ(state.combinType, -1);
        }
    }
}

// The run state is put together from the tools the measure refers to, searched device by device,
// with the measure itself added last.
TEST_F(OutputStates, measureRunStateTakesTheSourceToolsOfEveryDeviceThenTheMeasure)
{
    om::FormatViewData data;
    om::MeasureData &measure = data.tmpMeasureData;
    measure.measureName = "测量0";
    measure.measureUuid = "m";
    measure.measureType = "MeasureTool";
    // Names the tools a and c that belong to the measure. Emptying it further down removes all
    // source tools from the result although the points stay set.
    measure.meaIndex = "00000000#a#00000000#c#";
    measure.source1.sourceType = 0;
    measure.source1.point1.toolBaseUuid = "a";
    measure.source1.point2.toolBaseUuid = "b"; // ignored: a source of type 0 has one point
    measure.source2.sourceType = 1;
    measure.source2.point1.toolBaseUuid = "c";
    measure.source2.point2.toolBaseUuid = "d";
    data.deviceData.devices = {
        { "00000000",
          { tool("A", "ShapeFindCircle", "a"), tool("B", "ShapeFindCircle", "b"), tool("C", "ShapeFindLine", "c"),
            tool("X", "ShapeFindLine", "x") } },
        { "192.0.2.7", { tool("D", "ShapeFindLine", "d"), tool("A", "ShapeFindCircle", "a") } },
    };
    // A and C from the first device, then D and A from the second. B falls out because source1 has
    // type 0, and X because no point refers to it.
    EXPECT_EQ(om::collectMeasureSourceTools(measure, data.deviceData.devices).size(), 4u);

    om::OutputStateMap states;
    states.insert("S0", OutputStateData());
    states.insert("S1", OutputStateData());
    om::buildMeasureRunState(data, states);
    // S0 is replaced and S1 stays, so the size does not change.
    ASSERT_EQ(states.size(), 2);
    const OutputStateData &s0 = states["S0"];
    EXPECT_EQ(s0.stName, "S0");
    EXPECT_EQ(s0.stateDefs, "S0");
    EXPECT_EQ(s0.spe, "-");
    EXPECT_TRUE(s0.pstEnable);
    EXPECT_TRUE(s0.outputEn);
    EXPECT_EQ(s0.combinType, 1);
    // The tool A exists on two devices and is posted twice. Conditions are keyed by name, so
    // toolAttrs holds it once.
    EXPECT_EQ(s0.postList,
              (QVector<OutputStatePost> { post("A", 1), post("C", 1), post("D", 1), post("A", 1), post("测量0", 1) }));
    EXPECT_EQ(s0.toolAttrs.keys(), (QStringList { "A", "C", "D", QString::fromUtf8("测量0") }));
    EXPECT_EQ(s0.toolAttrs[QString::fromUtf8("测量0")], condition("测量0", "m", 10, 1, 0, true));

    measure.meaIndex.clear();
    om::buildMeasureRunState(data, states);
    EXPECT_EQ(states["S0"].postList, (QVector<OutputStatePost> { post("测量0", 1) }));
    EXPECT_EQ(states["S0"].toolAttrs.keys(), (QStringList { QString::fromUtf8("测量0") }));
}

// The type given is the key of a measure operation, not a registered tool type. No condition can
// be formed from it, but the post needs just the name and remains.
TEST_F(OutputStates, aMeasureOfUnknownTypeKeepsItsPostButGetsNoCondition)
{
    om::FormatViewData data;
    data.tmpMeasureData.measureName = "测量1";
    data.tmpMeasureData.measureType = "ShapeFindCircleShapeFindCircle";
    om::OutputStateMap states;
    // The map starts empty here, so the builder also has to create S0 itself.
    om::buildMeasureRunState(data, states);
    EXPECT_EQ(states["S0"].postList.size(), 1);
    EXPECT_TRUE(states["S0"].toolAttrs.isEmpty());
    EXPECT_EQ(warnings().filter("ShapeFindCircleShapeFindCircle").size(), 1);
}

// Same layout as a measure run: S0 is overwritten with one post and one condition.
TEST_F(OutputStates, numberSortingRunStateHoldsTheSortingAlone)
{
    om::NumberSortingData sorting;
    sorting.numberSortingName = "排序1";
    sorting.uuid = "{n}";
    // The three sources must add neither posts nor conditions.
    sorting.sourceList.resize(3);
    om::OutputStateMap states;
    states.insert("S0", OutputStateData());
    om::buildNumberSortingRunState(sorting, states);
    ASSERT_EQ(states.size(), 1);
    EXPECT_EQ(states["S0"].postList, (QVector<OutputStatePost> { post("排序1", 1) }));
    QMap<QString, ToolAttrData> expected;
    expected.insert(QString::fromUtf8("排序1"), condition("排序1", "{n}", 28, 1, 0, true));
    EXPECT_EQ(states["S0"].toolAttrs, expected);
    EXPECT_EQ(states["S0"].combinType, 1);
}

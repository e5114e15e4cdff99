// The format page's working model: defaults, the build from a stored configuration, states, syncs and IO.
#include "outputmodel/formatview.h"
#include "outputmodel/optionlist.h"

#include "support/collecting_destination.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace om = dravel::om;

namespace {

om::ToolItem tool(const std::string &name, const std::string &uuid, int outputToolType = 0)
{
    om::ToolItem item;
    item.name = name;
    item.uuid = uuid;
    item.outputToolType = outputToolType;
    return item;
}

om::DeviceTools device(const std::string &address, std::vector<om::ToolItem> tools)
{
    om::DeviceTools entry;
    entry.devIP = address;
    entry.tools = std::move(tools);
    return entry;
}

std::vector<std::string> names(const std::vector<om::ToolItem> &tools)
{
    std::vector<std::string> result;
    for (const auto &item : tools)
        result.push_back(item.name);
    return result;
}

std::vector<std::string> texts(const om::CheckedList &list)
{
    std::vector<std::string> result;
    for (const auto &entry : list)
        result.push_back(entry.text);
    return result;
}

std::vector<std::string> stateIds(const om::FormatView &view)
{
    std::vector<std::string> result;
    for (const auto &item : view.data().stateItems)
        result.push_back(item.itemName);
    return result;
}

om::StateView stateTemplate(std::vector<om::ToolItem> tools)
{
    om::StateViewData data;
    data.toolItems = std::move(tools);
    om::StateView view;
    view.setViewData(data);
    return view;
}

// Every list indexed by state position has one entry per state.
void expectStateListsAgree(const om::FormatView &view)
{
    const size_t states = view.data().stateItems.size();
    EXPECT_EQ(view.data().stateViewDatas.size(), states);
    EXPECT_EQ(view.stateViews().size(), states);
    EXPECT_EQ(view.outputFormatView()->viewData().stateSet.size(), states);
}

om::FormatViewSources defaultSources()
{
    om::FormatViewSources sources;
    sources.okTemplate = stateTemplate({ tool("A", "a") });
    sources.ngTemplate = stateTemplate({ tool("A", "a") });
    return sources;
}

} // namespace

TEST(FormatViewDefaults, defaultRecordMakesTheLastLineCurrentWithOffAndHighLevel)
{
    const om::FormatView view = om::FormatView::makeDefault();
    const om::FormatViewData &data = view.data();
    EXPECT_EQ(texts(data.delimiterCombo), (std::vector<std::string> { ",", "-", ";", "&", "@", "_" }));
    EXPECT_EQ(om::firstCheckedName(data.delimiterCombo), ",");
    EXPECT_TRUE(data.enableOutput);
    EXPECT_EQ(data.ioItem.curIndex, 2);
    EXPECT_EQ(om::firstCheckedName(data.ioItem.outputIndex), "LINE_OUT2");
    EXPECT_EQ(om::checkedItems(data.ioItem.outputIndex).size(), 1u);
    for (const om::IOLineData &line : data.ioItem.data) {
        EXPECT_EQ(texts(line.outputCond), (std::vector<std::string> { "OFF", "通讯触发", "方案运行", "S0", "S1" }));
        EXPECT_EQ(om::firstCheckedName(line.outputCond), "OFF");
        EXPECT_EQ(om::firstCheckedName(line.validVolt), "高电平");
        EXPECT_FALSE(line.durationEnable);
        EXPECT_FALSE(line.delayDurationEnable);
        EXPECT_TRUE(line.outputTriggerString.empty());
    }
    EXPECT_TRUE(data.stateItems.empty());
    EXPECT_TRUE(view.stateViews().empty());
    EXPECT_TRUE(view.compensationValid());
}

TEST(FormatViewBuild, statesOkAndNgOnlyWhileNeverEditedAndEmptySeparatorsMeanNoRecord)
{
    struct Case
    {
        const char *name;
        bool separators;
        bool edited;
        std::vector<std::string> expectedDefs;
    };
    const std::vector<Case> cases {
        { "no record", false, false, { "OK", "NG" } },
        { "stored, never edited", true, false, { "OK", "NG" } },
        { "stored, edited", true, true, {} },
        // The empty separator list discards the stored record, its edited flag with it.
        { "empty separators, edited", false, true, { "OK", "NG" } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        om::FormatViewSources sources = defaultSources();
        sources.stored.edited = c.edited;
        sources.stored.enableOutput = false;
        if (c.separators)
            sources.stored.delimiterCombo = om::toCheckedList({ ";" });
        const om::FormatView view = om::buildFormatView(sources);

        std::vector<std::string> defs;
        for (const auto &item : view.data().stateItems)
            defs.push_back(item.defs);
        EXPECT_EQ(defs, c.expectedDefs);
        EXPECT_TRUE(view.data().edited);
        expectStateListsAgree(view);
        EXPECT_EQ(view.data().enableOutput, !c.separators);
        if (!c.expectedDefs.empty()) {
            EXPECT_EQ(stateIds(view), (std::vector<std::string> { "S0", "S1" }));
            EXPECT_EQ(view.getStateView(1)->stateName(), "NG");
            EXPECT_EQ(names(view.data().stateViewDatas[0].toolItems), (std::vector<std::string> { "A" }));
        }
    }
}

TEST(FormatViewBuild, templatesCompletedDuringTheBuildReachEveryStateAndItsViews)
{
    om::FormatViewSources sources = defaultSources();
    sources.completeTemplates = [](const om::FormatView &, om::StateView &ok, om::StateView &ng) {
        ok.setViewData(stateTemplate({ tool("A", "a"), tool("OkOnly", "k") }).viewData());
        ng.setViewData(stateTemplate({ tool("NgOnly", "n") }).viewData());
    };
    const om::FormatView view = om::buildFormatView(sources);

    EXPECT_EQ(names(view.data().stateViewDatas[0].toolItems), (std::vector<std::string> { "A", "OkOnly" }));
    // A tool the NG template no longer has leaves the NG state.
    EXPECT_EQ(names(view.data().stateViewDatas[1].toolItems), (std::vector<std::string> { "NgOnly" }));
    EXPECT_EQ(texts(view.data().stateViewDatas[0].leftMeasureItems), (std::vector<std::string> { "A", "OkOnly" }));
    EXPECT_EQ(names(view.getStateView(1)->viewData().toolItems), (std::vector<std::string> { "NgOnly" }));
    EXPECT_EQ(view.getStateView(0)->separator(), ",");
}

TEST(FormatViewStates, addRemoveRenameAndBounds)
{
    om::FormatView view = om::FormatView::makeDefault();
    const om::StateView blank;
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(view.addState(blank, "state" + std::to_string(i)));
    EXPECT_FALSE(view.addState(blank, "eleventh"));
    EXPECT_FALSE(view.addStateItem("eleventh"));
    EXPECT_EQ(view.data().stateItems.size(), 10u);
    expectStateListsAgree(view);

    // The first free id is taken again, not the next number.
    view.removeState(0);
    view.removeState(3);
    ASSERT_TRUE(view.addState(blank, "again"));
    EXPECT_EQ(view.data().stateItems.back().itemName, "S0");
    EXPECT_EQ(view.getStateView(8)->stateId(), "S0");
    expectStateListsAgree(view);

    struct Bound
    {
        int index;
        std::string defs;
    };
    for (const Bound &b : std::vector<Bound> { { -1, "" }, { 9, "" }, { 0, "state1" }, { 8, "again" } }) {
        SCOPED_TRACE(b.index);
        EXPECT_EQ(view.stateDefs(b.index), b.defs);
    }
    view.renameState(9, "never");
    view.renameState(-1, "never");
    view.renameState(0, "renamed");
    EXPECT_EQ(view.stateDefs(0), "renamed");
    EXPECT_EQ(view.getStateView(0)->stateName(), "renamed");
    view.removeState(42);
    view.removeState(-1);
    EXPECT_EQ(view.data().stateItems.size(), 9u);
    EXPECT_EQ(view.getStateView(42), nullptr);
}

TEST(FormatViewStates, onlyRemovingTheLastStateKeepsItAsLastRemoved)
{
    om::FormatView view = om::FormatView::makeDefault();
    ASSERT_TRUE(view.addState(stateTemplate({ tool("T", "t") }), "OK"));
    ASSERT_TRUE(view.addState(om::StateView(), "NG"));

    view.removeState(0);
    EXPECT_TRUE(view.lastRemovedState().itemName.empty());
    EXPECT_EQ(stateIds(view), (std::vector<std::string> { "S1" }));
    EXPECT_EQ(view.outputFormatView()->viewData().stateSet, (std::vector<std::string> { "S1" }));

    view.removeState(0);
    EXPECT_EQ(view.lastRemovedState().itemName, "S1");
    EXPECT_EQ(view.lastRemovedState().defs, "NG");
    EXPECT_EQ(view.lastRemovedState().stateView.stateName(), "NG");
    expectStateListsAgree(view);
}

TEST(FormatViewStates, copiesShareStateViewsButKeepTheirOwnRecord)
{
    om::FormatView saved = om::FormatView::makeDefault();
    ASSERT_TRUE(saved.addState(om::StateView(), "OK"));
    om::FormatView displayed;
    displayed = saved;
    displayed.renameState(0, "changed");
    EXPECT_EQ(saved.stateDefs(0), "OK");
    EXPECT_EQ(saved.getStateView(0)->stateName(), "changed");
}

TEST(FormatViewStates, toolRangeAndSeparatorReachEveryState)
{
    om::FormatView view = om::FormatView::makeDefault();
    om::StateView withTotal;
    om::StateViewData data;
    data.totalTools = { tool("M", "m") };
    withTotal.setViewData(data);
    ASSERT_TRUE(view.addState(withTotal, "OK"));
    ASSERT_TRUE(view.addState(withTotal, "NG"));

    view.setToolRange("M", 1, 7.5);
    view.setToolRange("M", 2, 9.0);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(view.data().stateViewDatas[static_cast<size_t>(i)].totalTools[0].range[1], 7.5);
        EXPECT_EQ(view.getStateView(i)->viewData().totalTools[0].range[1], 7.5);
    }

    // A name the list lacks checks nothing but still reaches the states; applying the list then empties it.
    view.setSeparator("|");
    EXPECT_TRUE(om::checkedItems(view.data().delimiterCombo).empty());
    EXPECT_EQ(view.getStateView(1)->separator(), "|");
    view.applySeparatorToStates();
    EXPECT_EQ(view.getStateView(1)->separator(), "");
}

TEST(FormatViewSync, deviceToolsAreMergedByUuidThenNameAndKeptByOutputType)
{
    om::FormatView view = om::FormatView::makeDefault();
    om::ToolItem renamed = tool("Old", "r");
    renamed.targetNumHigh = 1;
    view.data().deviceData.devices = { device("10.0.0.1",
                                              { renamed, tool("Gone", "g"), tool("GoneMeasure", "gm", 1),
                                                tool("NoUuid", ""), tool("NoUuidGone", "") }),
                                       device("10.0.0.9", { tool("Elsewhere", "e") }) };
    om::ToolItem current = tool("New", "r");
    current.targetNumHigh = 4;
    current.mode = 2;
    om::DeviceView devices;
    om::DeviceData currentData;
    currentData.devices = { device("10.0.0.1", { current, tool("NoUuid", "fresh"), tool("Added", "n") }),
                            device("10.0.0.2", { tool("Other", "o") }) };
    devices.setViewData(currentData);

    EXPECT_TRUE(view.syncDeviceView(devices).isEmpty());
    const auto &stored = view.data().deviceData.devices;
    ASSERT_EQ(stored.size(), 3u);
    // The renamed tool stays one entry under its new name; a gone tool of type 0 goes, others stay;
    // a tool without uuid is the current tool of its name, so that one is not appended again.
    EXPECT_EQ(names(stored[0].tools), (std::vector<std::string> { "New", "GoneMeasure", "NoUuid", "Added" }));
    EXPECT_EQ(stored[0].tools[0].targetNumHigh, 4);
    EXPECT_EQ(stored[0].tools[0].mode, 2);
    EXPECT_EQ(stored[0].tools[0].uuid, "r");
    EXPECT_EQ(names(stored[1].tools), (std::vector<std::string> { "Elsewhere" }));
    EXPECT_EQ(stored[2].devIP, "10.0.0.2");

    // A second load changes nothing more.
    view.syncDeviceView(devices);
    EXPECT_EQ(names(view.data().deviceData.devices[0].tools),
              (std::vector<std::string> { "New", "GoneMeasure", "NoUuid", "Added" }));
}

TEST(FormatViewSync, outputFormatDevicesAreFlaggedMissingUnlessAMeasureStillExists)
{
    om::FormatView view = om::FormatView::makeDefault();
    ASSERT_TRUE(view.addState(om::StateView(), "OK"));
    om::ToolItem measure = tool("测量0", "mu");
    measure.measure = true;
    om::MeasureData measureData;
    measureData.measureUuid = "mu";
    view.data().extensionToolData.measures = { measureData };
    view.data().outputFormatData.devices
        = { device("A", { tool("Kept", "k"), tool("Gone", "g"), measure }), device("B", { tool("OnB", "b") }) };
    view.data().outputFormatData.devices[0].missing = true;

    om::OutputFormatView current;
    om::OutputFormatData currentData;
    currentData.stateSet = { "S5" };
    currentData.devices = { device("A", { tool("Kept", "k"), tool("New", "n") }), device("C", { tool("OnC", "c") }) };
    current.setViewData(currentData);
    view.syncOutputFormatView(current);

    const auto &formats = view.data().outputFormatData;
    EXPECT_EQ(formats.stateSet, (std::vector<std::string> { "S5", "S0" }));
    ASSERT_EQ(formats.devices.size(), 3u);
    EXPECT_FALSE(formats.devices[0].missing);
    EXPECT_EQ(names(formats.devices[0].tools), (std::vector<std::string> { "Kept", "Gone", "测量0", "New" }));
    const std::vector<bool> expected { false, true, false, false };
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(formats.devices[0].tools[i].missing, expected[i]) << formats.devices[0].tools[i].name;
    EXPECT_TRUE(formats.devices[1].missing);
    EXPECT_TRUE(formats.devices[1].tools[0].missing);
    EXPECT_EQ(formats.devices[2].devIP, "C");
    EXPECT_FALSE(formats.devices[2].missing);
}

TEST(FormatViewSync, compensationSourceOfAGoneToolIsClearedAndInvalidates)
{
    om::FormatView view = om::FormatView::makeDefault();
    auto &sources = view.data().compensationViewData.compensationSourceDataItemList;
    sources[0].toolUuid = "here";
    sources[0].toolName = "X tool";
    sources[1].toolUuid = "gone";
    sources[1].toolName = "Y tool";
    sources[1].value = 3.5;
    sources[2].toolUuid = "here";

    om::CompensationView current;
    om::CompensationViewData currentData;
    currentData.devices = { device("A", { tool("T", "here") }) };
    current.setViewData(currentData);
    view.syncCompensationView(current);

    EXPECT_FALSE(view.compensationValid());
    EXPECT_EQ(sources[0].toolName, "X tool");
    EXPECT_TRUE(sources[1].toolUuid.empty());
    EXPECT_TRUE(sources[1].toolName.empty());
    EXPECT_EQ(sources[1].value, 0.0);
    EXPECT_EQ(sources[2].toolUuid, "here");

    // The next sync starts valid again.
    sources[1].toolUuid = "here";
    view.syncCompensationView(current);
    EXPECT_TRUE(view.compensationValid());
}

TEST(FormatViewSync, storedListsOfOtherLengthsAreRepairedByTheBuild)
{
    struct Case
    {
        const char *name;
        size_t states;
        size_t stateViewDatas;
        size_t sources;
        size_t expectedSources;
    };
    for (const Case &c : std::vector<Case> { { "views short, sources short", 3, 1, 1, 3 },
                                             { "views long, sources long", 1, 4, 5, 5 } }) {
        SCOPED_TRACE(c.name);
        om::FormatViewSources sources = defaultSources();
        sources.stored.delimiterCombo = om::toCheckedList({ "," });
        sources.stored.edited = true;
        for (size_t i = 0; i < c.states; ++i)
            sources.stored.stateItems.push_back(om::StateItem { "S" + std::to_string(i), "OK", 0, 0 });
        sources.stored.stateViewDatas.resize(c.stateViewDatas);
        sources.stored.compensationViewData.compensationSourceDataItemList.resize(c.sources);
        const om::FormatView view = om::buildFormatView(sources);

        EXPECT_EQ(view.data().stateViewDatas.size(), c.states);
        EXPECT_EQ(view.stateViews().size(), c.states);
        EXPECT_EQ(view.data().compensationViewData.compensationSourceDataItemList.size(), c.expectedSources);
    }
}

TEST(FormatViewSync, measurePointsTakeTheirToolsMissingFlagAndStateToolsAreCleared)
{
    om::FormatView view = om::FormatView::makeDefault();
    om::ToolItem gone = tool("Gone", "g");
    gone.missing = true;
    view.data().deviceData.devices = { device("A", { gone }) };
    om::MeasureData measure;
    measure.isConfDone = true;
    measure.source1.point1.toolBaseUuid = "g";
    measure.source1.point1.toolIp = "A";
    measure.source1.point2.toolBaseUuid = "g";
    measure.source1.point2.toolIp = "A"; // sourceType -1: this point is not read
    view.data().extensionToolData.measures = { measure };
    om::ExtensionToolView extension;
    om::ExtensionToolData extensionData;
    extensionData.isMeasure = true;
    extension.setViewData(extensionData);
    view.syncExtensionToolView(extension);
    EXPECT_TRUE(view.data().extensionToolData.measures[0].source1.point1.missing);
    EXPECT_FALSE(view.data().extensionToolData.measures[0].source1.point2.missing);

    ASSERT_TRUE(view.addState(om::StateView(), "OK"));
    om::ToolItem stateTool = tool("S", "s");
    stateTool.missing = true;
    stateTool.meaIndex = "A#s#B#t#";
    view.data().stateViewDatas[0].toolItems = { stateTool };
    view.markMissingTools({});
    EXPECT_FALSE(view.data().stateViewDatas[0].toolItems[0].missing);
    view.markMissingTools({ "B" });
    EXPECT_TRUE(view.data().stateViewDatas[0].toolItems[0].missing);
}

TEST(FormatViewSync, splitMeaIndexTakesFourNonEmptyParts)
{
    using Parts = std::array<std::string, 4>;
    EXPECT_EQ(om::splitMeaIndex("00000000#u1#00000000#u2#"), (Parts { "00000000", "u1", "00000000", "u2" }));
    EXPECT_EQ(om::splitMeaIndex("##a##b"), (Parts { "a", "b", "", "" }));
    EXPECT_EQ(om::splitMeaIndex(""), Parts {});
    EXPECT_EQ(om::splitMeaIndex("a#b#c#d#e#"), (Parts { "a", "b", "c", "d" }));
}

class FormatViewIo : public testing::Test
{
protected:
    void SetUp() override
    {
        QsLogging::Logger::destroyInstance();
        QsLogging::Logger::instance().setLoggingLevel(QsLogging::DebugLevel);
        QsLogging::Logger::instance().addDestination(m_log);
    }
    void TearDown() override { QsLogging::Logger::destroyInstance(); }

    int badLineMessages()
    {
        QsLogging::Logger::destroyInstance();
        const int count = m_log->lines.filter(QStringLiteral("inner error : curIndex -1 vs 3")).size();
        m_log->lines.clear();
        QsLogging::Logger::instance().setLoggingLevel(QsLogging::DebugLevel);
        QsLogging::Logger::instance().addDestination(m_log);
        return count;
    }

    std::shared_ptr<kavrin::test::CollectingDestination> m_log
        = std::make_shared<kavrin::test::CollectingDestination>();
};

TEST_F(FormatViewIo, badLineNameMakesTheSettersInertAndLogsForThreeOfThem)
{
    om::FormatView view = om::FormatView::makeDefault();
    view.setIoIndex("LINE_OUT0");
    view.setIoCondition("S1");
    view.setIoDuration(40);
    EXPECT_EQ(view.data().ioItem.curIndex, 0);
    EXPECT_EQ(om::firstCheckedName(view.data().ioItem.data[0].outputCond), "S1");
    EXPECT_EQ(view.data().ioItem.data[0].duration, 40);
    EXPECT_EQ(badLineMessages(), 0);

    const om::IOItem before = [&] {
        view.setIoIndex("LINE_OUT7");
        return view.data().ioItem;
    }();
    EXPECT_EQ(before.curIndex, -1);
    EXPECT_EQ(badLineMessages(), 1);

    view.setIoCondition("OFF");
    view.setIoTriggerString("T");
    EXPECT_EQ(badLineMessages(), 2);
    view.setIoLevel("低电平");
    view.setIoDuration(99);
    view.setIoDurationEnabled(true);
    view.setIoDelayEnabled(true);
    EXPECT_EQ(badLineMessages(), 0);
    EXPECT_EQ(nlohmann::json(view.data().ioItem), nlohmann::json(before));

    view.setIoIndex("LINE_OUT1");
    view.setIoLevel("低电平");
    EXPECT_EQ(om::firstCheckedName(view.data().ioItem.data[1].validVolt), "低电平");
}

TEST_F(FormatViewIo, stateConditionsReachAllThreeLinesWhateverTheCurrentLine)
{
    om::FormatView view = om::FormatView::makeDefault();
    for (const char *name : { "OK", "NG", "third" })
        ASSERT_TRUE(view.addState(om::StateView(), name));
    view.data().ioItem.data[1].outputCond = om::toCheckedList({ "OFF" });
    view.setIoIndex("nowhere");
    view.addStateConditions();
    view.addStateConditions();
    EXPECT_EQ(texts(view.data().ioItem.data[0].outputCond),
              (std::vector<std::string> { "OFF", "通讯触发", "方案运行", "S0", "S1", "S2" }));
    EXPECT_EQ(texts(view.data().ioItem.data[1].outputCond), (std::vector<std::string> { "OFF", "S0", "S1", "S2" }));
    EXPECT_EQ(texts(view.data().ioItem.data[2].outputCond),
              (std::vector<std::string> { "OFF", "通讯触发", "方案运行", "S0", "S1", "S2" }));
    EXPECT_FALSE(view.data().ioItem.data[0].outputCond.back().checked);
}

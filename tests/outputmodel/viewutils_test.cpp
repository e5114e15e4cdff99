// Option-list operations, state views with their expression text, the state id pool and the tool-item builders.
#include "outputmodel/measureindex.h"
#include "outputmodel/optionlist.h"
#include "outputmodel/stateview.h"
#include "outputmodel/toolitems.h"
#include "outputmodel/views.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace om = dravel::om;

namespace {

// "a*" is a checked entry named a.
om::CheckedList list(const std::vector<std::string> &entries)
{
    // The star is stripped from the name and becomes the check: "b*" gives b, checked. The empty
    // test comes first because back() on an empty string is undefined. A name that really ends in
    // a star can't be written this way.
    om::CheckedList result;
    for (const std::string &entry : entries) {
        const bool checked = !entry.empty() && entry.back() == '*';
        result.push_back({ checked ? entry.substr(0, entry.size() - 1) : entry, checked });
    }
    return result;
}

// Fields that are not passed keep their initial values, so two items built with the same arguments
// compare equal as a whole.
om::ToolItem tool(const std::string &name, bool left, bool used, om::CheckedList attrs = {})
{
    om::ToolItem item;
    item.name = name;
    item.left = left;
    item.used = used;
    item.outputAttrs = std::move(attrs);
    return item;
}

} // namespace

TEST(OptionList, operationsAtTheirEdges)
{
    // The lists before and after are written in the star notation and converted when the case
    // runs, so names, order and checks are compared together.
    struct Case
    {
        const char *what;
        std::vector<std::string> before;
        std::function<void(om::CheckedList &)> operation;
        std::vector<std::string> after;
    };
    // The last argument of the two setters says whether other checks are kept. On { "a*", "b" },
    // index 1 with false gives { "a", "b*" } and with true gives both checked. Bad input is
    // treated differently: an index outside the list changes nothing even with false, but an
    // unknown name with false still clears the other checks.
    const Case cases[] = {
        { "index -1 changes nothing",
          { "a*", "b" },
          [](auto &l) { om::setCheckedByIndex(l, -1, false); },
          { "a*", "b" } },
        { "index == size changes nothing",
          { "a*", "b" },
          [](auto &l) { om::setCheckedByIndex(l, 2, false); },
          { "a*", "b" } },
        { "index alone", { "a*", "b" }, [](auto &l) { om::setCheckedByIndex(l, 1, false); }, { "a", "b*" } },
        { "index keeping others", { "a*", "b" }, [](auto &l) { om::setCheckedByIndex(l, 1, true); }, { "a*", "b*" } },
        { "unknown name unchecks all",
          { "a*", "b*" },
          [](auto &l) { om::setCheckedByName(l, "z", false); },
          { "a", "b" } },
        { "unknown name keeping others",
          { "a*", "b" },
          [](auto &l) { om::setCheckedByName(l, "z", true); },
          { "a*", "b" } },
        { "repeated name checks both",
          { "a", "b*", "a" },
          [](auto &l) { om::setCheckedByName(l, "a", false); },
          { "a*", "b", "a*" } },
        { "names match by case", { "A", "a" }, [](auto &l) { om::setCheckedByName(l, "a", false); }, { "A", "a*" } },
        { "set names",
          { "a*", "b", "c" },
          [](auto &l) {
              // The given names become the whole selection: a loses its check because it isn't
              // named, z is ignored, and the list keeps its own order rather than that of the
              // argument.
              om::setCheckedNames(l, { "c", "z", "b" });
          },
          { "a", "b*", "c*" } },
        { "add if absent twice",
          { "a" },
          [](auto &l) {
              // The second call meets the entry made by the first, so this also covers a name that
              // was added and not there from the start.
              om::addNameIfAbsent(l, "b");
              om::addNameIfAbsent(l, "b");
              om::addNameIfAbsent(l, "a");
          },
          { "a", "b" } },
        { "append twice",
          { "a" },
          [](auto &l) {
              // Unlike the call above, this one doesn't look for the name first, so repeated names
              // can arise. That is why the operations by name have to define what they do with
              // duplicates.
              om::appendName(l, "b");
              om::appendName(l, "b");
          },
          { "a", "b", "b" } },
        { "remove first only", { "a*", "b", "a" }, [](auto &l) { om::removeName(l, "a"); }, { "b", "a" } },
        { "remove unknown", { "a" }, [](auto &l) { om::removeName(l, "z"); }, { "a" } },
    };
    // The list is built anew for each case, so no operation sees the effects of another.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        om::CheckedList l = list(c.before);
        c.operation(l);
        EXPECT_EQ(l, list(c.after));
    }
}

TEST(OptionList, lookupsAtTheirEdges)
{
    // Repeated names are kept, in order, and the new entries start unchecked.
    EXPECT_EQ(om::toCheckedList({ "x", "y", "x" }), list({ "x", "y", "x" }));
    EXPECT_EQ(om::indexOfName({}, "a"), -1);
    // With duplicates the lookup returns the first position.
    EXPECT_EQ(om::indexOfName(list({ "a", "b", "b" }), "b"), 1);
    // When nothing is checked the result is the length of the list, one past its last entry: 0 for
    // an empty list, 2 for two entries. It is not -1 as for an unknown name, so callers must
    // compare it with the size before indexing.
    EXPECT_EQ(om::firstCheckedIndex({}), 0);
    EXPECT_EQ(om::firstCheckedIndex(list({ "a", "b" })), 2);
    EXPECT_EQ(om::firstCheckedIndex(list({ "a", "b*", "c*" })), 1);
    // The name version of the lookup reports "nothing checked" as an empty text, so its caller
    // needs no bounds check.
    EXPECT_EQ(om::firstCheckedName(list({ "a", "b" })), "");
    EXPECT_EQ(om::firstCheckedName(list({ "a", "b*", "c*" })), "b");
    EXPECT_EQ(om::checkedItems(list({ "a*", "b", "c*" })), list({ "a*", "c*" }));
}

TEST(StateView, expressionTextFollowsUsedItemsAndTheirCheckedAttributes)
{
    struct Case
    {
        const char *what;
        bool hasPost;
        std::vector<om::ToolItem> totalTools;
        std::string expected;
    };
    // Traced for the first case: the id S0 comes first, then a count word before each used item. A
    // is a left item, so it adds its name joined with each checked attribute, Ax and Ay, and skips
    // z. B is not, so its bare name is added. The separator goes between all of these pieces.
    const Case cases[] = {
        { "worked example",
          false,
          { tool("A", true, true, list({ "x*", "z", "y*" })), tool("B", false, true) },
          "S0,个数,Ax,Ay,个数,B" },
        { "posted state is its id alone", true, { tool("B", false, true) }, "S0" },
        { "unused item adds nothing", false, { tool("A", false, false), tool("B", false, true) }, "S0,个数,B" },
        { "left item without checked attribute adds nothing",
          false,
          { tool("A", true, true, list({ "x", "y" })), tool("B", false, true) },
          "S0,个数,B" },
        { "no items", false, {}, "S0" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The id and the separator belong to the view and not to its data record. They are set
        // before the record here, which also shows that replacing the record doesn't reset them.
        om::StateView view;
        view.setStateId("S0");
        view.setSeparator(",");
        om::StateViewData data;
        data.hasPost = c.hasPost;
        data.totalTools = c.totalTools;
        view.setViewData(data);
        EXPECT_EQ(view.expressionText(), c.expected);
    }
}

TEST(StateView, editsMatchTheFirstEntryByNameAndIgnoreUnknownNames)
{
    om::StateView view;
    om::StateViewData data;
    // One condition starts checked so that selecting the other must also clear it.
    data.combinCondition = list({ "任意满足*", "同时满足" });
    // Names are repeated on purpose in both tool lists, with different settings in the two rows,
    // so that an edit reaching the wrong row or both rows shows up.
    data.toolItems = { tool("A", false, true, list({ "x" })), tool("B", false, true), tool("A", true, true) };
    data.totalTools = { tool("T", false, true, list({ "x*", "y", "z" })), tool("T", false, true) };
    data.postBlobs.resize(2);
    view.setViewData(data);

    view.selectCombineCondition("同时满足");
    view.setTotalToolAttrs("T", { "y", "z" });
    view.setTotalToolAttrs("nobody", { "x" });
    // Bound 1 is the upper end: the range becomes 0 to 7.5, with the lower end left as it was.
    view.setTotalToolRange("T", 1, 7.5);
    view.setTotalToolRange("T", 2, 9.0); // not a bound: ignored
    // The attributes are taken over from the item of the same name. The first A gets q in place of
    // its x, the second A stays without attributes, and the unknown item doesn't create a row.
    view.mergeOutputAttrs({ tool("A", false, true, list({ "q*" })), tool("nobody", false, true, list({ "r" })) });
    view.removeToolItem("B");
    view.removeToolItem("nobody");
    view.clearPostBlobs();
    view.addDeviceTool(tool("lost", false, true)); // no device yet: nothing to add to

    // This is a copy taken at this moment. Later edits of the view don't show in it, so it has to
    // be fetched again further down.
    om::StateViewData after = view.viewData();
    EXPECT_EQ(after.combinCondition, list({ "任意满足", "同时满足*" }));
    EXPECT_EQ(after.totalTools[0].outputAttrs, list({ "x", "y*", "z*" }));
    EXPECT_EQ(after.totalTools[0].range, (om::ValueRange { 0, 7.5 }));
    // The second T still equals a freshly built item, which proves that none of the edits above
    // touched it.
    EXPECT_EQ(after.totalTools[1], tool("T", false, true));
    // Asserted because the rows are indexed next. Removing B leaves the two items named A.
    ASSERT_EQ(after.toolItems.size(), 2u);
    EXPECT_EQ(after.toolItems[0].outputAttrs, list({ "q*" }));
    EXPECT_TRUE(after.toolItems[1].outputAttrs.empty());
    EXPECT_TRUE(after.postBlobs.empty());
    EXPECT_TRUE(after.devices.empty());

    view.setDevices({ { "00000000", { tool("A", false, true), tool("B", false, true), tool("A", true, true) } } });
    view.addDeviceTool(tool("C", false, true));
    // The argument differs from the stored item in its used flag, so the removal must go by name
    // and not by equality. The first A goes, the second stays, and C has been appended at the end,
    // giving B, A, C.
    view.removeDeviceTool(tool("A", false, false));
    view.removeTotalTool("T");
    after = view.viewData();
    ASSERT_EQ(after.devices.size(), 1u);
    std::vector<std::string> names;
    for (const om::ToolItem &item : after.devices[0].tools)
        names.push_back(item.name);
    EXPECT_EQ(names, (std::vector<std::string> { "B", "A", "C" }));
    EXPECT_EQ(after.totalTools.size(), 1u);

    // These free functions change the list they are given, here the local copy, and leave the view
    // alone. They are found without the namespace through the type of the list's items.
    setToolItemLeft(after.toolItems, 1, true);
    setToolItemUsed(after.toolItems, 0, false);
    setToolItemUsed(after.toolItems, 5, true); // past the rows: nothing
    EXPECT_TRUE(after.toolItems[1].left);
    EXPECT_FALSE(after.toolItems[0].used);
}

TEST(StateView, copiesShareTheModelButNotTheData)
{
    om::StateView view;
    view.setStateId("S3");
    // A copy starts with the id and data of its source, and from then on changes to one must not
    // reach the other. The checks below read both to prove it.
    om::StateView copy = view;
    copy.setStateId("S4");
    om::StateViewData data;
    data.totalTools = { tool("B", false, true) };
    copy.setViewData(data);
    EXPECT_EQ(view.expressionText(), "S3");
    // No separator was set on this view, so the pieces follow one another directly: S4, the count
    // word, B.
    EXPECT_EQ(copy.expressionText(), "S4个数B");
}

TEST(FormatModel, nextFreeStateIdTakesTheFirstGapInPoolOrder)
{
    const om::FormatModel model;
    // Just the ids matter to the search, so the other fields get the same filler values.
    auto items = [](std::vector<std::string> ids) {
        std::vector<om::StateItem> result;
        for (const std::string &id : ids)
            result.push_back({ id, "OK", 0, 0 });
        return result;
    };
    EXPECT_EQ(model.nextFreeStateId({}), "S0");
    // A freed id is used again before a higher one is given out: with S0 and S2 taken the answer
    // is S1, not S3.
    EXPECT_EQ(model.nextFreeStateId(items({ "S0", "S2" })), "S1");
    // The order of the states plays no part, and ids match by case: "s2" doesn't occupy S2.
    EXPECT_EQ(model.nextFreeStateId(items({ "S9", "S1", "S0", "s2" })), "S2");
    // The pool has ten ids, S0 to S9. With all of them taken the result is an empty text, so a
    // caller must check for it before adding a state.
    EXPECT_EQ(model.nextFreeStateId(items({ "S0", "S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8", "S9" })), "");
}

TEST(ViewClasses, startFromTheirRecordsDefaults)
{
    // A new view must hold what its bare record holds, so code that never sets data still sees the
    // usual number of rows. The three compensation sources are also the minimum that the stored
    // configuration reader restores.
    EXPECT_EQ(om::DeviceView().viewData(), om::DeviceData());
    EXPECT_EQ(om::CompensationView().viewData().compensationSourceDataItemList.size(), 3u);
    EXPECT_EQ(om::OutputFormatView().viewData().outputFormatmMap.size(), 5u);
    EXPECT_EQ(om::ImageRenameView().viewData().listImageRenameFormatData.size(), 5);
    EXPECT_FALSE(om::ExtensionToolView().viewData().isMeasure);
    EXPECT_EQ(om::CustomLogicView().viewData(), om::CustomLogicData());
    EXPECT_EQ(om::StateView().viewData(), om::StateViewData());
    EXPECT_EQ(om::DeviceView::measureLimit, 100);
}

TEST(ToolItemBuilders, fillEveryFieldByTheirSource)
{
    // The source fields get values that differ from one another, so a builder that mixes up two of
    // them fails the comparison.
    om::MeasureData measure;
    measure.measureName = "测量0";
    measure.measureUuid = "m-uuid";
    measure.meaIndex = "m-index";
    measure.measureType = "MeasureTool";
    measure.range = { 1.5, 9 };
    // The expected item starts from the initial values, and the comparison covers the whole item.
    // A field that isn't assigned here must therefore be left untouched by the builder as well.
    om::ToolItem expected;
    expected.name = "测量0";
    expected.left = true;
    expected.used = true;
    expected.type = "MeasureTool";
    expected.uuid = "m-uuid";
    expected.meaIndex = "m-index";
    expected.useAttr = true;
    expected.measure = true;
    expected.range = { 1.5, 9 };
    // For a measurement the high target is a plain 1 and does not follow the range, whose upper
    // end is 9. The status tool below derives it from its range instead.
    expected.targetNumHigh = 1;
    expected.outputToolType = 1;
    EXPECT_EQ(om::toolItemFromMeasure(measure, true), expected);
    EXPECT_FALSE(om::toolItemFromMeasure(measure, false).left);
    EXPECT_FALSE(om::toolItemFromMeasure(measure, true).missing);

    om::StatusToolData status;
    status.statusToolName = "状态";
    status.statusToolUuid = "s-uuid";
    status.meaIndex = "s-index";
    status.statusToolType = "StatusTool";
    status.range = { 2, 7.9 };
    // Reset first, or the left and measure flags of the measurement would remain and be expected
    // here, too.
    expected = {};
    expected.name = "状态";
    expected.used = true;
    expected.type = "StatusTool";
    expected.uuid = "s-uuid";
    expected.meaIndex = "s-index";
    expected.useAttr = true;
    expected.range = { 2, 7.9 };
    expected.isStatusTool = true;
    // Taken from the upper end of the range with its fraction cut off: 7.9 gives 7, not 8.
    expected.targetNumHigh = 7;
    expected.outputToolType = 2;
    EXPECT_EQ(om::toolItemFromStatusTool(status, false), expected);
    // Cutting goes toward zero, so -3.5 gives -3 and not -4. Values beyond the int range stop at
    // its ends, because converting such a double directly is undefined in C++.
    const std::pair<double, int> bounds[]
        = { { -3.5, -3 }, { 0.99, 0 }, { 1e300, 2147483647 }, { -1e300, -2147483648 } };
    for (const auto &[upper, high] : bounds) {
        status.range = { 0, upper };
        EXPECT_EQ(om::toolItemFromStatusTool(status, true).targetNumHigh, high) << upper;
    }

    om::CustomLogicalData logic;
    logic.customLogicName = "逻辑1";
    logic.uuid = "{c}";
    expected = {};
    expected.name = "逻辑1";
    expected.used = true;
    expected.type = "CustomLogicTool";
    expected.uuid = "{c}";
    // There is no index in the source record, so one is made from the uuid: eight zeros and the
    // uuid, each followed by #, written twice.
    expected.meaIndex = "00000000#{c}#00000000#{c}#";
    expected.useAttr = true;
    expected.outputToolType = 3;
    EXPECT_EQ(om::toolItemFromCustomLogic(logic), expected);

    om::NumberSortingData sorting;
    sorting.numberSortingName = "排序1";
    sorting.uuid = "{n}";
    // Only the number of sources goes into the item, so empty entries are enough.
    sorting.sourceList.resize(3);
    // The expected item is not reset this time: both kinds share the used and attribute flags, and
    // the fields that differ are overwritten one by one.
    expected.name = "排序1";
    expected.type = "NumberSortingTool";
    expected.uuid = "{n}";
    expected.meaIndex = "00000000#{n}#00000000#{n}#";
    expected.outputToolType = 4;
    expected.sortingSourceNum = 3;
    EXPECT_EQ(om::toolItemFromNumberSorting(sorting), expected);
}

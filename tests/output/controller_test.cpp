// The output controller: how it builds the format page's view from the stored record and the project, and how its
// confirm operations keep or drop the page's edits.
#include "output/mzoutputcontroller.h"

#include "outputformat/formatwidget.h"
#include "outputmodel/formatview.h"
#include "outputmodel/optionlist.h"

#include "widgets/modalexec.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace om = dravel::om;

namespace {

// Checks an output controller in two ways: as a builder that turns a stored record, an OK and an
// NG template and a device list into a format view, and as the keeper of a displayed and a saved
// view. Build tests call buildFormatView and inspect the returned view. Confirm tests call
// loadFormatView first, change the displayed view and then look at what a confirm or cancel leaves
// of it. The tool's left flag serves as a marker throughout, showing which template a state was
// made from. Dialogs are answered by a hook, so no test waits for a user.
om::ToolItem tool(const std::string &name, bool left, const std::string &meaIndex = std::string())
{
    om::ToolItem item;
    item.name = name;
    item.type = "FigureDetect";
    item.uuid = name + "-uuid";
    item.left = left;
    item.used = true;
    item.meaIndex = meaIndex;
    return item;
}

// The ok flag ends up as the left flag of Tool1, the one difference between the two templates, so
// a built state reveals its origin.
om::StateViewData stateTemplate(bool ok)
{
    om::StateViewData data;
    data.toolItems = { tool("Tool1", ok) };
    data.combinCondition = om::toCheckedList({ "任意满足", "同时满足" });
    return data;
}

// Keeps the order of the tools, so comparing the result checks their sequence as well as their
// presence.
std::vector<std::string> names(const om::StateViewData &state)
{
    std::vector<std::string> result;
    for (const om::ToolItem &item : state.toolItems)
        result.push_back(item.name);
    return result;
}

class ControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Takes the place of running a dialog: the text is recorded and 1 is returned as the
        // answer. The hook captures this fixture, so it has to be removed in TearDown before the
        // fixture is gone.
        ModalExec::setAnswerProviderForTesting([this](const ModalRequest &request) {
            messages << request.text;
            return 1;
        });
        devices.devices = { om::DeviceTools { "00000000", { tool("Tool1", true) }, false } };
    }
    void TearDown() override { ModalExec::setAnswerProviderForTesting({}); }

    // Passes the OK template before the NG one. The extension argument carries only the isMeasure
    // choice; measures and status tools come from the record in data.
    om::FormatView build(const om::FormatViewData &data, bool isMeasure = true)
    {
        om::ExtensionToolData extension;
        extension.isMeasure = isMeasure;
        return controller.buildFormatView(data, stateTemplate(true), stateTemplate(false), devices,
                                          om::OutputFormatData(), extension, om::CompensationViewData());
    }
    // Unlike build, this puts the view into the controller, which the confirm operations and the
    // page need.
    void load(const om::FormatViewData &data)
    {
        controller.loadFormatView(data, stateTemplate(true), stateTemplate(false), devices, om::OutputFormatData(),
                                  om::ExtensionToolData(), om::CompensationViewData());
    }

    // Must stay declared before the controller, which receives its address on construction and is
    // destroyed before it.
    QWidget wizard;
    om::MZOutputController controller { &wizard };
    om::DeviceData devices;
    QStringList messages;
};

// The default record holds no states yet: a test either adds its own or lets the build supply OK
// and NG.
om::FormatViewData configured()
{
    return om::FormatView::makeDefault().data();
}

} // namespace

TEST_F(ControllerTest, aRecordNeverConfiguredGetsTheDefaultWithOkAndNgOnce)
{
    om::FormatViewData never;
    // The odd version and state type are markers: neither may survive, which shows that the build
    // replaces these values with the defaults.
    never.formatViewVersion = "9.9.9";
    never.choseStateType = 3;
    const om::FormatView view = build(never);
    EXPECT_EQ(view.data().formatViewVersion, "1.0.0");
    EXPECT_EQ(view.data().choseStateType, 0);
    ASSERT_EQ(view.data().stateItems.size(), 2u);
    EXPECT_EQ(view.data().stateItems[0].defs, "OK");
    EXPECT_EQ(view.data().stateItems[1].defs, "NG");
    // The built view counts as edited, so the two states are supplied once and not again after
    // they have been removed.
    EXPECT_TRUE(view.data().edited);

    om::FormatViewData emptied = configured();
    // An edited record without states means that the list was emptied on purpose, and the build
    // leaves it empty.
    emptied.edited = true;
    EXPECT_TRUE(build(emptied).data().stateItems.empty());
}

TEST_F(ControllerTest, onlyAStateNamedExactlyNgTakesTheNgTemplate)
{
    om::FormatViewData data = configured();
    // Marks the record as edited so that the build takes the states below as they are.
    data.edited = true;
    // The second value is the left flag expected of Tool1. "ng" and "NG " expect true because the
    // comparison respects case and trailing blanks, and whatever is not exactly "NG" gets the OK
    // template.
    const std::vector<std::pair<std::string, bool>> cases {
        { "OK", true }, { "NG", false }, { "ng", true }, { "NG ", true }, { "Other", true }
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        // States and their view data are parallel lists, so each state needs its own entry at the
        // same index.
        data.stateItems.push_back(om::StateItem { "S" + std::to_string(i), cases[i].first, 0, 0 });
        data.stateViewDatas.push_back(om::StateViewData());
    }
    const om::FormatView view = build(data);
    ASSERT_EQ(view.data().stateViewDatas.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].first);
        const om::StateViewData &state = view.data().stateViewDatas[i];
        ASSERT_EQ(state.toolItems.size(), 1u);
        EXPECT_EQ(state.toolItems.front().left, cases[i].second);
    }
}

TEST_F(ControllerTest, templatesGainExtensionToolsEnabledLogicsAndOtherDevicesTools)
{
    om::FormatViewData data = configured();
    om::MeasureData measure;
    measure.measureName = "测量1";
    measure.measureType = "MeasureTool";
    data.extensionToolData.measures = { measure };
    om::StatusToolData status;
    status.statusToolName = "状态1";
    status.statusToolType = "StatusTool";
    data.extensionToolData.statusTools = { status };
    // The group switch outranks the entry's own: 逻辑1 is enabled below but must not appear, because
    // its group is off.
    data.customLogicData.isLogicSelect = false;
    data.customLogicData.listCustomLogicalData[0].enable = true;
    data.customLogicData.listCustomLogicalData[0].customLogicName = "逻辑1";
    // With this group on, each entry's own flag decides: 排序2 is enabled and appears, while 排序3
    // only has a name and stays out.
    data.customLogicData.isNumberSortingSelect = true;
    data.customLogicData.listNumberSortingData[1].enable = true;
    data.customLogicData.listNumberSortingData[1].numberSortingName = "排序2";
    data.customLogicData.listNumberSortingData[2].numberSortingName = "排序3";
    // One tool arrives with a measure index and one without, to tell keeping an index from filling
    // in a missing one.
    devices.devices.push_back(
        om::DeviceTools { "192.0.2.21", { tool("Far", true, "kept#"), tool("Near", true) }, false });

    struct Case
    {
        bool isMeasure;
        std::string extensionItem;
    };
    // The record holds a measure and a status tool in both rounds; isMeasure alone picks which of
    // them joins the templates.
    for (const Case &c : { Case { true, "测量1" }, Case { false, "状态1" } }) {
        SCOPED_TRACE(c.extensionItem);
        const om::FormatView view = build(data, c.isMeasure);
        ASSERT_EQ(view.data().stateViewDatas.size(), 2u);
        // The order is fixed: the template's tool, the extension tool, the enabled sorting, then
        // the other device's tools. Tool1 appears once although the first device lists it too.
        const std::vector<std::string> expected { "Tool1", c.extensionItem, "排序2", "Far", "Near" };
        for (size_t s = 0; s < 2; ++s) {
            const om::StateViewData &state = view.data().stateViewDatas[s];
            EXPECT_EQ(names(state), expected);
            for (const om::ToolItem &item : state.toolItems)
                EXPECT_EQ(item.left, s == 0) << item.name;
        }
        const std::vector<om::ToolItem> &tools = view.data().stateViewDatas[0].toolItems;
        // Index 3 is Far, whose given value stays untouched; index 4 is Near, which came without
        // one and must have received one.
        EXPECT_EQ(tools[3].meaIndex, "kept#");
        EXPECT_FALSE(tools[4].meaIndex.empty());
    }
}

TEST_F(ControllerTest, cancellingTheOutputFormatPageRestoresTheSavedRecordButTheToolPageDoesNot)
{
    load(configured());
    controller.displayFormatView().data().choseStateType = 2;
    // Cancelling the tool page leaves the unsaved 2 in the displayed view, so the next cancel has
    // something to undo.
    controller.confirmToolPage(false);
    EXPECT_EQ(controller.displayFormatView().data().choseStateType, 2);
    // Cancelling the output format page copies the saved record back, and the 2 returns to the
    // default 0.
    controller.confirmOutputFormatPage(false);
    EXPECT_EQ(controller.displayFormatView().data().choseStateType, 0);

    controller.displayFormatView().data().choseStateType = 1;
    // The commit makes the displayed view the saved one, so the 1 no longer depends on how a later
    // page is closed.
    controller.commitDisplayView();
    EXPECT_EQ(controller.savedFormatView().data().choseStateType, 1);
    controller.confirmExtensionToolPage(false);
    EXPECT_EQ(controller.displayFormatView().data().choseStateType, 1);
}

TEST_F(ControllerTest, confirmingTheCompensationWithoutSourcesShowsWhyAndKeepsThePage)
{
    load(configured());
    QSignalSpy visual(&controller, &om::MZOutputController::signalShowVisualIcon);
    // A refused confirm returns false and must not emit the signal either; the message tells the
    // user that the coordinate source is missing.
    EXPECT_FALSE(controller.confirmCompensationPage(true));
    EXPECT_EQ(messages, QStringList { "请配置坐标源!" });
    EXPECT_EQ(visual.count(), 0);
    // Emptied so that the last check sees only messages caused by the cancel, which passes without
    // asking for sources.
    messages.clear();
    EXPECT_TRUE(controller.confirmCompensationPage(false));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ControllerTest, closingTheTeachingPageSavesTheViewEitherWay)
{
    load(configured());
    QSignalSpy saves(&controller, &om::MZOutputController::signalSaveView);
    controller.confirmTeachingPage(true);
    controller.confirmTeachingPage(false);
    // One save for the confirm and one for the cancel.
    EXPECT_EQ(saves.count(), 2);
}

TEST_F(ControllerTest, aToolAddedOnThePagesExtensionListOutlivesTheSavesAndTheConfirm)
{
    load(configured());
    om::FormatWidget *page = controller.formatWidget();
    QAction *add = nullptr;
    for (QMenu *menu : page->findChildren<QMenu *>()) {
        // The menu is recognised by its single action with this text, so a second action in it or
        // a changed caption makes the search fail at the assertion below.
        if (menu->actions().size() == 1 && menu->actions().first()->text() == QStringLiteral("状态统计"))
            add = menu->actions().first();
    }
    ASSERT_NE(add, nullptr);
    // The click adds the tool to the displayed view only; load passed an empty extension list, so
    // the size of 1 comes from here.
    add->trigger();
    ASSERT_EQ(controller.displayFormatView().data().extensionToolData.statusTools.size(), 1u);

    // What the page's save asks of the controller on every sub-page it opens, then "确定" of the extension list.
    controller.storeDeviceData();
    controller.commitDisplayView();
    om::DeviceData &shownDevices = controller.displayFormatView().data().deviceData;
    ASSERT_FALSE(shownDevices.devices.empty());
    // Compares addresses, not contents: the page holds a pointer into the displayed device list,
    // and replacing that list during a save must not leave the page pointing at an old element.
    EXPECT_EQ(page->currentDevice(), &shownDevices.devices.front()) << "the page's device entry is the shown one";
    controller.confirmExtensionToolPage(true);
    const om::ExtensionToolData &kept = controller.displayFormatView().data().extensionToolData;
    ASSERT_EQ(kept.statusTools.size(), 1u);
    // The name is the menu's caption with the number 0 appended for the first tool of its kind.
    EXPECT_EQ(kept.statusTools.front().statusToolName, "状态统计0");
}

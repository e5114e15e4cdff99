// What the output step reads of the running project: the stored configuration, the tool items, the device lists of a
// lone sensor and of a group host, and how a refresh reloads or keeps the display by wizard edge.
#include "pagefixture.h"

#include "outputmodel/formatview.h"
#include "outputmodel/optionlist.h"

#include <QElapsedTimer>
#include <QJsonArray>

namespace om = dravel::om;
using namespace kavrin::test;

namespace {

// Gives a usable stored configuration whose `choseStateType` serves as a marker: finding the same
// number in the display later proves that it was loaded from this text.
std::string configuredText(int chosenState)
{
    om::FormatViewData data = om::FormatView::makeDefault().data();
    data.choseStateType = chosenState;
    return om::formatViewDataToText(data);
}

// Returns the first item of that name, or null. The pointer leads into `items`, so the vector must
// outlive it and must not be changed while it is used.
const om::ToolItem *find(const std::vector<om::ToolItem> &items, const std::string &name)
{
    for (const om::ToolItem &item : items) {
        if (item.name == name)
            return &item;
    }
    return nullptr;
}

} // namespace

TEST_F(OutputPageTest, theStoredConfigurationIsReadRepairedOrReplacedByTheDefault)
{
    makeBarePage();
    om::FormatViewData manyViews = om::FormatView::makeDefault().data();
    // The counts disagree on purpose: one state item, three state views and one compensation
    // source. Loading has to bring the views down to one, to match the items, and the sources up
    // to three.
    manyViews.stateItems = { om::StateItem { "S0", "OK", 0, 0 } };
    manyViews.stateViewDatas.resize(3);
    manyViews.compensationViewData.compensationSourceDataItemList.resize(1);
    struct Case
    {
        std::string text;
        bool configured;
    };
    // The first three texts are unusable (empty, an object without fields, cut-off JSON) and must
    // give the fallback, recognised by its empty `delimiterCombo`. The last two are usable and
    // must keep their delimiters, even where the counts need repair.
    for (const Case &c : { Case { "", false }, Case { "{}", false }, Case { "{\"add\":1,", false },
                           Case { configuredText(2), true }, Case { om::formatViewDataToText(manyViews), true } }) {
        SCOPED_TRACE(c.text.substr(0, 40));
        project().ViewData = QString::fromStdString(c.text);
        const om::FormatViewData data = page->loadProjectFormatViewData();
        EXPECT_EQ(data.delimiterCombo.empty(), !c.configured);
        EXPECT_EQ(data.stateViewDatas.size(), data.stateItems.size());
        EXPECT_EQ(data.compensationViewData.compensationSourceDataItemList.size(), 3u);
    }
    // The project still holds the last text of the loop. Equal counts could also be reached by
    // adding state items, so this checks that the single stored item is kept and the views were
    // adapted to it.
    EXPECT_EQ(page->loadProjectFormatViewData().stateItems.size(), 1u);
}

TEST_F(OutputPageTest, toolItemsFollowEachToolTypesRule)
{
    makeBarePage();
    XStruct::ToolData locate = projectTool("Locate", XEnum::ToolType::FigureLocate);
    locate.TargetNumLow = 1;
    locate.TargetNumHigh = 3;
    locate.FindMode = 2;
    XStruct::ToolData counter = projectTool("Counter", XEnum::ToolType::FigureCounter);
    counter.CounterConditionRight = 7;
    XStruct::ToolData blobs = projectTool("Blobs", XEnum::ToolType::BlobCounter);
    blobs.TargetNumHigh = 5;
    XStruct::ToolData unknown = projectTool("Unknown", XEnum::ToolType::FigureDetect);
    // The type is overwritten after construction with 99, a number that must match no tool rule,
    // so the tool has to be left out instead of being listed with default values.
    unknown.Type = 99;
    setProjectTools(project(),
                    { projectTool("Detect", XEnum::ToolType::FigureDetect), locate, counter, blobs,
                      projectTool("Off", XEnum::ToolType::FigureDetect, -1),
                      projectTool("Circle", XEnum::ToolType::CircleLocate),
                      projectTool("Measure", XEnum::ToolType::MeasureTool), unknown });

    const std::vector<om::ToolItem> items = page->getRealTimeToolItems(false);
    // Four of the eight tools remain. "Off" is dropped for its level of -1, "Circle" and "Measure"
    // for their types, and "Unknown" for its number.
    ASSERT_EQ(items.size(), 4u);
    struct Expect
    {
        const char *name;
        int targetNumHigh;
        bool multi;
    };
    // Each upper count has its own source: "Counter" takes 7 from `CounterConditionRight`, "Blobs"
    // its own 5, and "Detect", which sets none, the 3 of "Locate". A high count does not imply
    // `isMultiCircle`, as "Counter" shows.
    for (const Expect &e : { Expect { "Detect", 3, false }, Expect { "Locate", 3, true },
                             Expect { "Counter", 7, false }, Expect { "Blobs", 5, true } }) {
        SCOPED_TRACE(e.name);
        const om::ToolItem *item = find(items, e.name);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->targetNumHigh, e.targetNumHigh);
        EXPECT_EQ(item->isMultiCircle, e.multi);
        EXPECT_FALSE(item->left);
        // The index joins device and tool twice, with 00000000 for the local device. "Detect"
        // gives "00000000#Detect-uuid#00000000#Detect-uuid#", closing separator included.
        EXPECT_EQ(item->meaIndex, "00000000#" + item->uuid + "#00000000#" + item->uuid + "#");
    }
    const om::ToolItem *located = find(items, "Locate");
    EXPECT_EQ(located->type, "FigureLocate");
    EXPECT_EQ(located->range[0], 1.0);
    EXPECT_EQ(located->range[1], 3.0);
    EXPECT_EQ(located->mode, 2);
    // The count carried over from "Locate" reaches only `targetNumHigh`; the range of "Detect"
    // stays at 0. The two fields must not be derived from one another.
    EXPECT_EQ(find(items, "Detect")->range[1], 0.0);

    // Once the locate tool is gone its count no longer carries over.
    setProjectTools(project(), { projectTool("Detect", XEnum::ToolType::FigureDetect) });
    // With "Detect" alone its upper count is 1 and not the 3 seen before, so the carried count has
    // to start afresh on every call.
    EXPECT_EQ(page->getRealTimeToolItems(true).front().targetNumHigh, 1);
}

TEST_F(OutputPageTest, withoutWorkspaceOnlyTheLocalDeviceIsListed)
{
    makeBarePage();
    project().Type = static_cast<int>(XEnum::ProjectType::AutoLoc);
    setProjectTools(project(), { projectTool("Detect", XEnum::ToolType::FigureDetect) });
    const std::vector<om::ToolItem> items = page->getRealTimeToolItems(true);
    const om::DeviceData devices = page->getRealTimeDeviceOfDeviceData(items);
    ASSERT_EQ(devices.devices.size(), 1u);
    // The local device appears as 00000000 in the device list, but with an empty address in the
    // compensation data below. Code that matches devices across the two lists cannot compare these
    // addresses directly.
    EXPECT_EQ(devices.devices.front().devIP, "00000000");
    EXPECT_EQ(devices.devices.front().tools.size(), 1u);
    EXPECT_EQ(page->getRealTimeDeviceOfOutputFormatData(items).devices.size(), 1u);
    const om::ExtensionToolData extension = page->getRealTimeDeviceOfExtensionToolData(items);
    EXPECT_EQ(extension.devices.size(), 1u);
    EXPECT_FALSE(extension.isMeasure);
    const om::CompensationViewData compensation = page->getRealTimeDeviceOfCompensationViewData(items);
    ASSERT_EQ(compensation.devices.size(), 1u);
    EXPECT_EQ(compensation.devices.front().devIP, "");

    // The flag selects the OK or the NG view, and they differ in their preset rule: OK requires
    // the conditions together (同时满足), NG just one of them (任意满足).
    const om::StateViewData ok = page->getRealTimeStateViewData(true);
    const om::StateViewData ng = page->getRealTimeStateViewData(false);
    EXPECT_EQ(om::firstCheckedName(ok.combinCondition), "同时满足");
    EXPECT_EQ(om::firstCheckedName(ng.combinCondition), "任意满足");
    EXPECT_EQ(ok.outputItems.size(), 1u);
    // The list has a single entry, so a zero-based position could only be 0. The expected 1 shows
    // that `firstCheckedIndex` reports something other than that position.
    EXPECT_EQ(om::firstCheckedIndex(ok.outputItems), 1);
    EXPECT_FALSE(ng.toolItems.front().left);
}

TEST_F(OutputPageTest, aGroupHostListsEachMembersFirstDeviceAndItsMeasures)
{
    makeLinkedPage(true);
    // The last step lets the sensor stay silent, and the query then runs into its time limit. 300
    // ms keeps that wait short.
    page->setGroupQueryTimeoutForTesting(300);
    om::FormatViewData member = om::FormatView::makeDefault().data();
    member.deviceData.devices
        = { om::DeviceTools { "192.0.2.21", { om::ToolItem() }, false }, om::DeviceTools { "192.0.2.99", {}, false } };
    member.extensionToolData.isMeasure = true;
    om::MeasureData measure;
    measure.measureName = "测量1";
    member.extensionToolData.measures = { measure };
    const om::FormatViewData noDevices = om::FormatView::makeDefault().data();
    const auto text
        = [](const om::FormatViewData &data) { return QString::fromStdString(om::formatViewDataToText(data)); };
    responder->setGroupOutputConfigs(QJsonArray { QJsonObject { { "ip", "192.0.2.21" }, { "string", text(member) } },
                                                  QJsonObject { { "ip", "192.0.2.22" }, { "string", text(noDevices) } },
                                                  QJsonObject { { "ip", "00000000" }, { "string", text(member) } } });
    setProjectTools(project(), { projectTool("Detect", XEnum::ToolType::FigureDetect) });
    const std::vector<om::ToolItem> items = page->getRealTimeToolItems(true);

    const om::DeviceData devices = page->getRealTimeDeviceOfDeviceData(items);
    ASSERT_EQ(devices.devices.size(), 2u);
    EXPECT_EQ(devices.devices[1].devIP, "192.0.2.21");
    // The member's measure is appended behind its one tool as a further tool, marked by `measure`.
    // The output format list below leaves it out and has one tool for the same device.
    ASSERT_EQ(devices.devices[1].tools.size(), 2u);
    EXPECT_EQ(devices.devices[1].tools[1].name, "测量1");
    EXPECT_TRUE(devices.devices[1].tools[1].measure);
    const om::OutputFormatData formats = page->getRealTimeDeviceOfOutputFormatData(items);
    ASSERT_EQ(formats.devices.size(), 2u);
    EXPECT_EQ(formats.devices[1].tools.size(), 1u);
    EXPECT_EQ(page->getRealTimeDeviceOfCompensationViewData(items).devices.front().devIP, "127.0.0.1");
    const QList<QJsonObject> queries = sensor->receivedWithOrder("OutputConfig");
    // Four data calls have been made and two queries are expected. Called directly, these
    // functions can therefore ask the group again and wait for the answer; a refresh has to avoid
    // that, as the next test checks.
    ASSERT_EQ(queries.size(), 2);
    EXPECT_TRUE(queries.front().value("GroupFVD").toBool());

    // Without a reply the query must end at its time limit and return an empty result.
    responder->setSilent("OutputConfig");
    EXPECT_TRUE(page->queryGroupFormatViewData().empty());
}

TEST_F(OutputPageTest, aRefreshOfAGroupHostsViewAsksItsMembersOnce)
{
    makeLinkedPage(true);
    page->setGroupQueryTimeoutForTesting(300);
    om::FormatViewData member = om::FormatView::makeDefault().data();
    member.deviceData.devices = { om::DeviceTools { "192.0.2.21", { om::ToolItem() }, false } };
    responder->setGroupOutputConfigs(QJsonArray { QJsonObject {
        { "ip", "192.0.2.21" }, { "string", QString::fromStdString(om::formatViewDataToText(member)) } } });
    setProjectTools(project(), { projectTool("Detect", XEnum::ToolType::FigureDetect) });
    page->refreshView(0);
    // A refresh fills several device lists but may query the group just once, so they have to
    // share one answer.
    EXPECT_EQ(sensor->receivedWithOrder("OutputConfig").size(), 1);
    // A copy and not a reference, so the values checked here are those of the first refresh.
    const om::FormatViewData shown = page->controller().displayFormatView().data();
    ASSERT_EQ(shown.deviceData.devices.size(), 2u);
    EXPECT_EQ(shown.deviceData.devices[1].devIP, "192.0.2.21");

    // A later refresh asks again: the members may have changed.
    page->refreshView(1);
    // The record of received requests is not cleared in between, so 2 means one query for each of
    // the two refreshes.
    EXPECT_EQ(sensor->receivedWithOrder("OutputConfig").size(), 2);
}

TEST_F(OutputPageTest, aLoneSensorIsNotAskedForGroupMembers)
{
    makeLinkedPage(false);
    setProjectTools(project(), { projectTool("Detect", XEnum::ToolType::FigureDetect) });
    page->refreshView(0);
    QTest::qWait(100); // no query is sent within this time
    EXPECT_TRUE(sensor->receivedWithOrder("OutputConfig").isEmpty());
    EXPECT_EQ(page->controller().displayFormatView().data().deviceData.devices.size(), 1u);
}

TEST_F(OutputPageTest, aRefreshReloadsWheneverTheLastOrNewEdgeIsZero)
{
    makeBarePage();
    struct Case
    {
        std::vector<int> edges;
        std::vector<bool> reloads;
    };
    // The first refresh of a new page reloads even with edge 2, so its remembered edge counts as
    // zero. For 1, 2, 0, 1 only the step from 1 to 2 has zero on neither side, and it alone keeps
    // the display.
    for (const Case &c : { Case { { 2, 2 }, { true, false } }, Case { { 1, 2, 0, 1 }, { true, false, true, true } } }) {
        // A new page is needed for each case, because the page remembers the last edge. The model
        // and the wizard are kept.
        delete page;
        page = new MZOutputMidWare(config, nullptr, nullptr, wizard);
        for (size_t i = 0; i < c.edges.size(); ++i) {
            SCOPED_TRACE(i);
            // Stored and displayed state types are set to 1 and 3 before each refresh, so the
            // value found afterwards tells whether the display was reloaded or kept.
            project().ViewData = QString::fromStdString(configuredText(1));
            project().Calibration.HandEyeTransFormFilePath = QString::number(i);
            page->controller().displayFormatView().data().choseStateType = 3;
            page->refreshView(c.edges[i]);
            EXPECT_EQ(page->controller().displayFormatView().data().choseStateType, c.reloads[i] ? 1 : 3);
            // The calibration path changes with every step and must arrive even where the display
            // is kept: keeping the display does not mean skipping the refresh.
            EXPECT_EQ(page->calibrationConfig().HandEyeTransFormFilePath, QString::number(i));
        }
    }
}

TEST_F(OutputPageTest, aKeptDisplayStillTakesTheProjectsCurrentTools)
{
    makeBarePage();
    setProjectTools(project(), { projectTool("Detect", XEnum::ToolType::FigureDetect) });
    // Edge 1 on a new page loads the display, and the following refresh with edge 2 keeps it. The
    // tool added in between can therefore not arrive through a reload.
    page->refreshView(1);
    ASSERT_EQ(page->controller().displayFormatView().data().stateItems.size(), 2u);
    setProjectTools(
        project(),
        { projectTool("Detect", XEnum::ToolType::FigureDetect), projectTool("Added", XEnum::ToolType::FigureDetect) });
    page->refreshView(2);
    const om::FormatViewData &shown = page->controller().displayFormatView().data();
    ASSERT_EQ(shown.stateViewDatas.size(), 2u);
    // The new tool must show up in both state views, not just in the first, and it starts with
    // `left` false in the second.
    EXPECT_NE(find(shown.stateViewDatas[0].toolItems, "Added"), nullptr);
    EXPECT_NE(find(shown.stateViewDatas[1].toolItems, "Added"), nullptr);
    EXPECT_FALSE(find(shown.stateViewDatas[1].toolItems, "Added")->left);
}

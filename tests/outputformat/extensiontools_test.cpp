// Measurements and status tools of the output format page: naming, spreading into the states and the device,
// deleting, and both editors.
#include "formatpagefixture.h"

#include "outputmodel/toolitems.h"

#include "model/xenum_tools.h"

#include "widgets/editabledoublewidget.h"
#include "widgets/editablenumberwidget.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QLabel>
#include <QMap>
#include <QSignalSpy>
#include <QTabWidget>

using namespace formatpage;

namespace {

// Drives the measurement and status tool list of the output format page, its add menu and its two
// editors, and checks the records, the states, the device and the emitted signals. installKind()
// builds a view and chooses which kind the list shows, addFromMenu() adds a tool, and the buttons
// in columns 1 and 2 of a row edit and delete it. An editor works on a copy until it is confirmed.
// measures() and statusTools() refer into m_view, which installKind() replaces, so references
// taken from them must be fetched again afterwards.
class ExtensionToolTest : public FormatPageTest
{
protected:
    // The kind has to be set before installCycle(), because the install builds the list and its
    // add menu from it.
    void installKind(bool measures, std::vector<om::ToolItem> tools = {})
    {
        m_view = makeView(tools);
        m_view.data().extensionToolData.isMeasure = measures;
        installCycle();
    }

    // The add menu of the extension list: the page's menu holding the one add action of the shown kind.
    void addFromMenu()
    {
        for (QMenu *menu : m_page->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly)) {
            const auto actions = menu->actions();
            // One action alone does not identify the menu: a point menu with a single tool has one
            // action too. The text decides, in either kind.
            if (actions.size() == 1
                && (actions.first()->text() == QStringLiteral("测量")
                    || actions.first()->text() == QStringLiteral("状态统计"))) {
                actions.first()->trigger();
                return;
            }
        }
        // Marks the test as failed but does not stop it, so the caller's next checks still run.
        ADD_FAILURE() << "no extension add menu";
    }

    QTableWidget *extensionTable() const { return table("tableWidget_ExtensionTool"); }
    int currentTab() const { return child<QTabWidget>("tabWidgetOutStatus")->currentIndex(); }
    QPushButton *rowButton(int row, int column) const { return cellButton(extensionTable(), row, column); }

    std::vector<om::MeasureData> &measures() { return m_view.data().extensionToolData.measures; }
    std::vector<om::StatusToolData> &statusTools() { return m_view.data().extensionToolData.statusTools; }

    // Where a tool of this name sits: in each state view, state record and state device, and on the device.
    struct Spread
    {
        std::vector<int> stateLeft; // per state: -1 absent, else left
        int recordCount = 0;
        int stateDeviceCount = 0;
        int deviceCount = 0;
    };

    // Collects where a tool is present, by name in the states and by identifier on the page's
    // device. Taken once after adding and once after deleting, it shows whether both steps reach
    // the same places.
    Spread spreadOf(const std::string &name, const std::string &uuid) const
    {
        Spread spread;
        for (const auto &state : m_view.stateViews()) {
            // Stays -1 when no item matches, which tells an absent tool from one present with left
            // unset (0).
            int left = -1;
            for (const om::ToolItem &item : state->viewData().toolItems) {
                if (item.name == name)
                    left = item.left ? 1 : 0;
            }
            spread.stateLeft.push_back(left);
        }
        for (const om::StateViewData &data : m_view.data().stateViewDatas) {
            for (const om::ToolItem &item : data.toolItems)
                spread.recordCount += item.name == name;
            // A state record may have no device, and front() on an empty list is undefined.
            if (!data.devices.empty()) {
                for (const om::ToolItem &item : data.devices.front().tools)
                    spread.stateDeviceCount += item.name == name;
            }
        }
        // An entry counts only with left set, so a count of 1 proves both its presence and its
        // flag.
        for (const om::ToolItem &item : m_page->currentDevice()->tools)
            spread.deviceCount += item.uuid == uuid && item.left;
        return spread;
    }

    // The flags a new tool should get: 0 in an "NG" state and 1 in any other, so the definitions
    // "OK", "NG" would give {1, 0}.
    std::vector<int> expectedLeft() const
    {
        std::vector<int> left;
        for (size_t i = 0; i < m_view.stateViews().size(); ++i)
            left.push_back(m_view.stateDefs(static_cast<int>(i)) == "NG" ? 0 : 1);
        return left;
    }
};

// The identifier is derived from the name, so distinct names give distinct tools: "测量3" becomes
// "{m-测量3}".
om::MeasureData measureNamed(const std::string &name)
{
    om::MeasureData measure;
    measure.measureName = name;
    measure.measureUuid = "{m-" + name + "}";
    measure.measureType = "MeasureTool";
    return measure;
}

// The "s-" prefix keeps these identifiers apart from those of measurements.
om::StatusToolData statusToolNamed(const std::string &name)
{
    om::StatusToolData tool;
    tool.statusToolName = name;
    tool.statusToolUuid = "{s-" + name + "}";
    return tool;
}

TEST_F(ExtensionToolTest, NewToolsTakeTheLowestFreeNumberUpToOneHundredFifty)
{
    struct Case
    {
        const char *label;
        bool measures;
        std::vector<std::string> names;
        std::string expected; // empty: refused with the message
    };
    std::vector<std::string> allMeasures;
    std::vector<std::string> allStatusTools;
    // 149 names with a hole at 57: the list is one short of full, and the hole is the one number
    // left to give.
    std::vector<std::string> measuresBut57;
    for (int i = 0; i < 150; ++i) {
        allMeasures.push_back("测量" + std::to_string(i));
        allStatusTools.push_back("状态统计" + std::to_string(i));
        if (i != 57)
            measuresBut57.push_back("测量" + std::to_string(i));
    }
    // Numbers run from 0 to 149. With 0, 1 and 3 taken the next is 2, but a networked name holding
    // 2 pushes it to 4. A name reserves nothing when no digits follow the prefix directly, as in
    // "测量x7", or when the number is too large for an int, as in "测量99999999999".
    const std::vector<Case> cases {
        { "empty measure list", true, {}, "测量0" },
        { "a gap", true, { "测量0", "测量1", "测量3" }, "测量2" },
        { "networked names reserve their number", true, { "测量0", "测量1", "测量(组网)2", "测量3" }, "测量4" },
        { "names without a number reserve nothing", true, { "距离", "测量", "测量x7", "测量99999999999" }, "测量0" },
        { "a freed number is reused", true, measuresBut57, "测量57" },
        { "the 151st measurement", true, allMeasures, "" },
        { "empty status list", false, {}, "状态统计0" },
        { "status numbers in use", false, { "状态统计1", "状态统计0", "状态统计 +3rd" }, "状态统计2" },
        { "status names without a number", false, { "计数", "状态统计" }, "状态统计0" },
        { "the 151st status tool", false, allStatusTools, "" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // Messages pile up over the cases, so one case's refusal would fail the next without this.
        m_messages.clear();
        m_view = makeView({});
        m_view.data().extensionToolData.isMeasure = c.measures;
        // The names go into the record before installCycle(), so the page starts with them as
        // existing tools.
        for (const std::string &name : c.names) {
            if (c.measures)
                measures().push_back(measureNamed(name));
            else
                statusTools().push_back(statusToolNamed(name));
        }
        installCycle();
        addFromMenu();
        const size_t count = c.measures ? measures().size() : statusTools().size();
        // A refusal must leave the list as long as it was and give the message of the kind shown.
        if (c.expected.empty()) {
            EXPECT_EQ(count, c.names.size());
            EXPECT_EQ(m_messages,
                      QStringList { c.measures ? QStringLiteral("超出最大可添加测量的范围")
                                               : QStringLiteral("超出最大可添加状态统计的范围") });
            continue;
        }
        // Stops here if nothing was added, since back() below would read an empty list or an older
        // tool.
        ASSERT_EQ(count, c.names.size() + 1);
        const std::string name = c.measures ? measures().back().measureName : statusTools().back().statusToolName;
        EXPECT_EQ(name, c.expected);
        EXPECT_TRUE(m_messages.isEmpty());
        EXPECT_EQ(cellText(extensionTable(), extensionTable()->rowCount() - 1, 0), QString::fromStdString(name));
    }
}

TEST_F(ExtensionToolTest, ANewToolReachesEveryStateAndTheDeviceAndADeleteTakesItBack)
{
    for (const bool measure : { true, false }) {
        SCOPED_TRACE(measure ? "measurement" : "status tool");
        installKind(measure, { tool("C1", "ShapeFindCircle", "{c1}") });
        // With fewer states the comparison of flags would prove little about spreading.
        ASSERT_GE(m_view.stateViews().size(), 2U);
        addFromMenu();
        const std::string name = measure ? measures().back().measureName : statusTools().back().statusToolName;
        const std::string uuid = measure ? measures().back().measureUuid : statusTools().back().statusToolUuid;
        const std::string ip = measure ? measures().back().meaIp : statusTools().back().statusToolIp;
        EXPECT_EQ(ip, "192.0.2.11");

        // Taken before the delete and kept by value, so it describes the state just after adding.
        const Spread added = spreadOf(name, uuid);
        EXPECT_EQ(added.stateLeft, expectedLeft());
        // One entry per state record; a tool added twice to a state would make the sum too large.
        EXPECT_EQ(added.recordCount, static_cast<int>(m_view.stateViews().size()));
        EXPECT_EQ(added.deviceCount, 1);

        // A format item of the tool: the local delete of a row just added leaves it as it is.
        om::FormatDataItem item;
        item.toolUuid = uuid;
        item.tool_type = "Status";
        m_view.data().outputFormatDataMzList_display.push_back(item);
        // Created after the add, so it counts signals of the delete alone.
        QSignalSpy reinstall(m_page.get(), &om::FormatWidget::signalOutputFormatReinstall);
        // The row comes straight from the add menu, without a rebuild in between. Its delete is
        // handled locally and asks for no reinstall, unlike that of a rebuilt row.
        rowButton(0, 2)->click();
        EXPECT_EQ(extensionTable()->rowCount(), 0);
        EXPECT_TRUE(measure ? measures().empty() : statusTools().empty());
        const Spread removed = spreadOf(name, uuid);
        // The parentheses matter: they make one -1 per state, whereas braces would list two
        // elements.
        EXPECT_EQ(removed.stateLeft, std::vector<int>(m_view.stateViews().size(), -1));
        // None of the counts can be negative, so a sum of 0 means that each is 0.
        EXPECT_EQ(removed.recordCount + removed.stateDeviceCount + removed.deviceCount, 0);
        EXPECT_FALSE(m_view.data().outputFormatDataMzList_display.back().offline);
        EXPECT_EQ(reinstall.count(), 0);
    }
}

TEST_F(ExtensionToolTest, DeletingARebuiltMeasurementRowMarksItsFormatItemsOffline)
{
    installKind(true);
    addFromMenu();
    const std::string uuid = measures().back().measureUuid;
    // Both items point to the same measurement and differ in type alone, so the type must decide
    // which one goes offline.
    for (const char *type : { "MeasureDistance", "CustomString" }) {
        om::FormatDataItem item;
        item.toolUuid = uuid;
        item.tool_type = type;
        m_view.data().outputFormatDataMzList_display.push_back(item);
    }
    // Rebuilds the list from the record. The row then no longer counts as just added, and its
    // delete takes the path that marks format items and asks for a reinstall.
    Q_EMIT m_page->signalInstallExtensionTool(true);
    ASSERT_EQ(extensionTable()->rowCount(), 1);
    QSignalSpy reinstall(m_page.get(), &om::FormatWidget::signalOutputFormatReinstall);
    rowButton(0, 2)->click();
    const auto &list = m_view.data().outputFormatDataMzList_display;
    EXPECT_TRUE(list[0].offline);
    EXPECT_FALSE(list[1].offline) << "fixed kinds never go offline";
    // One request for the whole delete, not one per marked item.
    EXPECT_EQ(reinstall.count(), 1);
    EXPECT_TRUE(measures().empty());
}

TEST_F(ExtensionToolTest, MeasurementEditorPicksPointsTriesAndConfirms)
{
    // The counting tool is there to be left out of the point menu.
    installKind(true, { tool("L1", "ShapeFindLine", "{l1}"), tool("N1", "FigureCounter", "{n1}") });
    addFromMenu();
    const std::string uuid = measures().back().measureUuid;
    QSignalSpy visible(m_page.get(), &om::FormatWidget::signalBtnSetVisible);
    rowButton(0, 1)->click();
    EXPECT_EQ(currentTab(), om::FormatWidget::MeasureTab);
    ASSERT_EQ(visible.count(), 1);
    // The page's buttons are hidden while an editor is open; the return to the list shows them
    // again.
    EXPECT_FALSE(visible.at(0).at(0).toBool());

    // A new measurement: both sources points, the second points hidden, image units, 0 to 10000.
    auto *source1 = child<QComboBox>("cboxSource_1");
    EXPECT_EQ(source1->currentText(), QStringLiteral("点"));
    EXPECT_EQ(child<QLabel>("label_source_1_point_1")->text(), QStringLiteral("待设置点1"));
    EXPECT_TRUE(child<QLabel>("label_source_1_point_2")->isHidden());
    EXPECT_TRUE(child<QPushButton>("pushButton_add_source_2_point_2")->isHidden());
    EXPECT_EQ(child<QComboBox>("cbox_extension_unit")->currentIndex(), 0);
    EXPECT_EQ(child<EditableDoubleWidget>("widget_measure_range_high")->value(), 10000.0);

    // A line segment needs two points, so this choice has to bring up the second point, which a
    // plain point hides.
    source1->setCurrentIndex(1); // line segment
    EXPECT_FALSE(child<QLabel>("label_source_1_point_2")->isHidden());

    // The point menu offers only the line tool, with its three points in order.
    QMenu *pointMenu = nullptr;
    for (QMenu *menu : m_page->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly)) {
        // The emptiness check must come first, because first() needs at least one action.
        if (!menu->actions().isEmpty() && menu->actions().first()->text() == QStringLiteral("L1")) {
            pointMenu = menu;
            break;
        }
    }
    ASSERT_NE(pointMenu, nullptr);
    ASSERT_EQ(pointMenu->actions().size(), 1) << "the counting tool offers no point";
    QMenu *lineMenu = pointMenu->actions().first()->menu();
    ASSERT_NE(lineMenu, nullptr);
    QStringList points;
    for (QAction *action : lineMenu->actions())
        points << action->text();
    EXPECT_EQ(points, (QStringList { QStringLiteral("起点"), QStringLiteral("中点"), QStringLiteral("终点") }));
    // Position 2 is the end point. It is stored as attrType 3 below, one more than its position in
    // the menu.
    lineMenu->actions().at(2)->trigger();
    EXPECT_EQ(child<QLabel>("label_source_1_point_1")->text(), QStringLiteral("L1终点"));

    // Run once hands the edited copy over and leaves the list alone.
    QSignalSpy run(m_page.get(), &om::FormatWidget::signalMeasureRunOnce);
    child<QPushButton>("pushButton_measure_run_once")->click();
    EXPECT_EQ(run.count(), 1);
    // The trial copy carries the identifier of the edited measurement. The list entry still has
    // source type -1 and is not marked done, so a trial run cannot pass for a confirmation.
    const om::MeasureData &tried = m_view.data().tmpMeasureData;
    EXPECT_EQ(tried.measureUuid, uuid);
    EXPECT_EQ(tried.source1.sourceType, 1);
    EXPECT_EQ(tried.source1.point1.attrType, 3);
    EXPECT_EQ(tried.source1.point1.toolBaseType, 8);
    EXPECT_EQ(tried.source1.point1.toolBaseName, "L1");
    EXPECT_FALSE(measures().back().isConfDone);
    EXPECT_EQ(measures().back().source1.sourceType, -1);

    // Its output string shows in the measurement read-out.
    m_page->showRunResultString(QStringLiteral("S0_12.5"));
    // The read-out drops what stands before the underscore: "S0_12.5" shows as 12.5.
    EXPECT_EQ(child<QLabel>("label_measure_result")->text(), QStringLiteral("运行结果: 12.5"));

    // Confirming is the step that writes the edited copy into the list and marks it done.
    child<QPushButton>("pushButton_confirm_measure")->click();
    EXPECT_EQ(currentTab(), om::FormatWidget::ExtensionToolTab);
    EXPECT_TRUE(measures().back().isConfDone);
    EXPECT_EQ(measures().back().source1.point1.toolBaseUuid, "{l1}");
    EXPECT_EQ(measures().back().range, (om::ValueRange { 0.0, 10000.0 }));
    ASSERT_EQ(extensionTable()->rowCount(), 1) << "the list is rebuilt";

    // Reopened, it shows what was confirmed; a cancel after edits keeps it.
    rowButton(0, 1)->click();
    EXPECT_EQ(source1->currentIndex(), 1);
    EXPECT_EQ(child<QLabel>("label_source_1_point_1")->text(), QStringLiteral("L1终点"));
    // The second point was never chosen, so it comes back as a placeholder although the source is
    // stored as a line segment.
    EXPECT_EQ(child<QLabel>("label_source_1_point_2")->text(), QStringLiteral("待设置点2"));
    EXPECT_EQ(child<QLabel>("label_source_2_point_1")->text(), QStringLiteral("待设置点1"));
    // An edit that the cancel must drop: the stored source type stays 1, not 0.
    source1->setCurrentIndex(0);
    child<QPushButton>("pushButton_cancel_measure")->click();
    EXPECT_EQ(measures().back().source1.sourceType, 1);
    EXPECT_EQ(measures().back().source1.point1.toolBaseUuid, "{l1}");
    EXPECT_EQ(currentTab(), om::FormatWidget::ExtensionToolTab);
}

TEST_F(ExtensionToolTest, EditingAToolThatIsGoneStaysOnAWorkingList)
{
    for (const bool measure : { true, false }) {
        SCOPED_TRACE(measure ? "measurement" : "status tool");
        installKind(measure);
        // Two tools are added so that one remains after the erase below, and the rebuilt list can
        // be told from an empty one.
        addFromMenu();
        addFromMenu();
        // Erases the record without telling the page. Row 0 still stands in the table but its tool
        // no longer exists.
        if (measure)
            measures().erase(measures().begin());
        else
            statusTools().erase(statusTools().begin());
        QSignalSpy visible(m_page.get(), &om::FormatWidget::signalBtnSetVisible);
        rowButton(0, 1)->click();
        EXPECT_EQ(currentTab(), om::FormatWidget::ExtensionToolTab);
        ASSERT_FALSE(visible.isEmpty());
        // The last signal counts, as opening may first hide the buttons; they must end up visible.
        EXPECT_TRUE(visible.last().at(0).toBool());
        EXPECT_EQ(extensionTable()->rowCount(), 1) << "the list is rebuilt from the record";
        m_messages.clear();
        addFromMenu();
        // One tool survived the erase and one is added, which makes 2.
        EXPECT_EQ(measure ? measures().size() : statusTools().size(), 2U) << "the add button works again";
    }
}

// A screen reader asked for the list's buttons and the add button; the accessibility cache learns of their end through
// their destroyed(), which opening an editor (it rebuilds the list and takes the add button's click) leaves connected.
TEST_F(ExtensionToolTest, openingAnEditorLeavesNoAccessibleInterfaceBehindTheButtons)
{
    for (const bool measure : { true, false }) {
        SCOPED_TRACE(measure ? "measurement" : "status tool");
        // The first pass destroys the page at its end, so the second needs a new one.
        if (!m_page)
            m_page = std::make_unique<om::FormatWidget>(false);
        installKind(measure);
        addFromMenu();
        // Keeps identifiers and not interface pointers, because the interfaces are expected to be
        // gone when they are checked.
        QList<QAccessible::Id> asked;
        for (QObject *button : { static_cast<QObject *>(child<QPushButton>("pushButton_add_extensionTool")),
                                 static_cast<QObject *>(rowButton(0, 1)), static_cast<QObject *>(rowButton(0, 2)) })
            asked.append(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(button)));
        // Must come after the queries: the list is rebuilt with interfaces already registered for
        // its buttons.
        rowButton(0, 1)->click();
        ASSERT_EQ(currentTab(), measure ? om::FormatWidget::MeasureTab : om::FormatWidget::StatusToolTab);
        m_page.reset();
        // Objects given to deleteLater() go when their event is delivered, and no event loop runs
        // here. Without this call the buttons could still exist at the check below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // An identifier whose interface has been removed yields null. The printed position names
        // the culprit: 0 is the add button, 1 the edit button and 2 the delete button.
        for (const QAccessible::Id id : asked)
            EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr) << asked.indexOf(id);
    }
}

TEST_F(ExtensionToolTest, StatusToolEditorOffersChoicesByBaseKind)
{
    // Two locating tools with different ranges, so that the editor is seen to take the range of
    // the chosen one.
    om::ToolItem near = tool("F1", "FigureLocate", "{f1}");
    near.range = { 2.0, 40.0 };
    om::ToolItem far = tool("F2", "FigureLocate", "{f2}");
    far.range = { 5.0, 60.0 };
    om::ToolItem measure = tool("测量0", "MeasureTool", "{m0}");
    // Marks the entry as a tool made by the page, which must not serve as a base for a status
    // tool.
    measure.outputToolType = 1;
    installKind(false,
                { near, far, tool("G1", "GrayClassification", "{g1}"), tool("D1", "FigureDetect", "{d1}"),
                  tool("U1", "FutureTool", "{u1}"), measure });
    addFromMenu();
    rowButton(0, 1)->click();
    EXPECT_EQ(currentTab(), om::FormatWidget::StatusToolTab);

    auto *tools = child<QComboBox>("cboxStatusTools");
    auto *state = child<QComboBox>("cboxStatusToolState");
    auto *low = child<EditableNumberWidget>("widget_target_number_low");
    auto *high = child<EditableNumberWidget>("widget_target_number_high");
    EXPECT_EQ(items(tools), (QStringList { "F1", "F2", "G1", "D1", "U1" })) << "original tools only";

    struct Case
    {
        const char *tool;
        QStringList states;
        int low;
        int high;
        bool editable;
    };
    // A locating base dictates its own range and locks the fields; the other bases here open them
    // with 1 to 100. F1 comes last, so its 2 to 40 has to replace those defaults and lock the
    // fields again.
    const std::vector<Case> cases {
        { "F2", { QStringLiteral("无") }, 5, 60, false }, // the chosen tool's range, not the last one's
        { "G1", { QStringLiteral("仅OK"), QStringLiteral("仅NG"), QStringLiteral("全部") }, 1, 100, true },
        { "D1", {}, 1, 100, true },
        { "U1", {}, 1, 100, true },
        { "F1", { QStringLiteral("无") }, 2, 40, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tool);
        // Tools are found by name, so the cases do not depend on the order in the box.
        tools->setCurrentIndex(tools->findText(QString::fromLatin1(c.tool)));
        EXPECT_EQ(items(state), c.states);
        EXPECT_EQ(low->value(), c.low);
        EXPECT_EQ(high->value(), c.high);
        EXPECT_EQ(low->isEnabled(), c.editable);
    }

    auto *basis = child<QComboBox>("cboxOutputSortBasis");
    auto *order = child<QComboBox>("cboxOutputSortOrder");
    EXPECT_EQ(items(basis), (QStringList { QStringLiteral("坐标优先"), QStringLiteral("角度优先") }));
    basis->setCurrentIndex(1);
    EXPECT_EQ(items(order), (QStringList { QStringLiteral("从小到大"), QStringLiteral("从大到小") }));
    order->setCurrentIndex(1);
    // Angle has two orders and coordinates have four. Changing the basis refills the orders and
    // goes back to the first, even though position 1 exists in both lists.
    basis->setCurrentIndex(0);
    EXPECT_EQ(order->count(), 4);
    EXPECT_EQ(order->currentIndex(), 0);
    // Sets both boxes to position 1, which the confirm below must store as outputType and
    // outputSort.
    basis->setCurrentIndex(1);
    order->setCurrentIndex(1);

    // Confirmed with the FigureLocate base: its range and "无" as state 0.
    tools->setCurrentIndex(tools->findText("F2"));
    QSignalSpy install(m_page.get(), &om::FormatWidget::signalInstallExtensionTool);
    child<QPushButton>("pushButton_confirm_statusTool")->click();
    const om::StatusToolData &stored = statusTools().back();
    EXPECT_TRUE(stored.isConfDone);
    EXPECT_EQ(stored.toolBasedUuid, "{f2}");
    EXPECT_EQ(stored.toolBaseName, "F2");
    EXPECT_EQ(stored.toolBasedType, 5);
    EXPECT_EQ(stored.statusState, 0);
    EXPECT_EQ(stored.outputType, 1);
    EXPECT_EQ(stored.outputSort, 1);
    EXPECT_EQ(stored.range, (om::ValueRange { 5.0, 60.0 }));
    ASSERT_EQ(install.count(), 1);
    // False names the kind to install, status tools, as the isMeasure flag does.
    EXPECT_FALSE(install.at(0).at(0).toBool());
    EXPECT_EQ(currentTab(), om::FormatWidget::ExtensionToolTab);

    // The device entry takes the upper bound; the states keep theirs.
    for (const om::ToolItem &item : m_page->currentDevice()->tools) {
        if (item.uuid == stored.statusToolUuid) {
            EXPECT_EQ(item.targetNumHigh, 60);
        }
    }
    for (const auto &view : m_view.stateViews()) {
        for (const om::ToolItem &item : view->viewData().toolItems) {
            if (item.uuid == stored.statusToolUuid) {
                EXPECT_EQ(item.targetNumHigh, 0);
            }
        }
    }

    // Reopened it shows what was stored; an unknown base kind is stored as -1, one without choices as state -1.
    rowButton(0, 1)->click();
    EXPECT_EQ(tools->currentText(), QStringLiteral("F2"));
    EXPECT_EQ(order->currentIndex(), 1);
    // U1 offers no states, and an empty combo box has the current index -1, which is what gets
    // stored as the state.
    tools->setCurrentIndex(tools->findText("U1"));
    child<QPushButton>("pushButton_confirm_statusTool")->click();
    EXPECT_EQ(statusTools().back().toolBasedType, -1);
    EXPECT_EQ(statusTools().back().statusState, -1);
}

// The states a status tool offers for a base tool of every type: the locating tool has none of its own, the
// classifying and correcting tools filter by verdict, every other type offers no state.
TEST_F(ExtensionToolTest, StatusToolStatesFollowEveryBaseType)
{
    std::vector<om::ToolItem> everyType;
    // Takes the types from the enumeration itself, so a type added there is tested without a
    // change here.
    for (const int32_t value : XEnum::valueList<XEnum::ToolType>()) {
        const std::string name = XEnum::toQString(XEnum::ToolType(value)).toStdString();
        // The type's name serves as the tool's name too, so the text shown in the box can be
        // looked up in the table of expected states.
        everyType.push_back(tool(name, name, "{" + name + "}"));
    }
    installKind(false, everyType);
    addFromMenu();
    rowButton(0, 1)->click();
    auto *tools = child<QComboBox>("cboxStatusTools");
    auto *state = child<QComboBox>("cboxStatusToolState");
    // Makes sure that no type was filtered out, since the loop below runs over what the box holds.
    ASSERT_EQ(tools->count(), static_cast<int>(everyType.size()));
    const QStringList verdicts { QStringLiteral("仅OK"), QStringLiteral("仅NG"), QStringLiteral("全部") };
    const QMap<QString, QStringList> expected {
        { "FigureLocate", { QStringLiteral("无") } },
        { "GrayClassification", verdicts },
        { "BlobClassification", verdicts },
        { "CircleCorrect", verdicts },
        { "LineCorrect", verdicts },
        { "OffsetCompensation", verdicts },
    };
    for (int i = 0; i < tools->count(); ++i) {
        SCOPED_TRACE(tools->itemText(i).toStdString());
        tools->setCurrentIndex(i);
        // value() gives an empty list for a type not in the table, so such a type has to offer no
        // state at all.
        EXPECT_EQ(items(state), expected.value(tools->itemText(i)));
    }
}

TEST_F(ExtensionToolTest, StatusToolWithoutBaseToolsCannotBeConfirmedButCancels)
{
    installKind(false, { tool("测量0", "MeasureTool", "{m0}") });
    // Changed on the device after the install, so the editor must look at the device's tools when
    // it opens.
    m_page->currentDevice()->tools.front().outputToolType = 1;
    addFromMenu();
    rowButton(0, 1)->click();
    // With no base tool to choose there is nothing to store, so confirming is blocked and Cancel
    // is the way out.
    EXPECT_FALSE(child<QPushButton>("pushButton_confirm_statusTool")->isEnabled());
    child<QPushButton>("pushButton_cancel_statusTool")->click();
    EXPECT_EQ(currentTab(), om::FormatWidget::ExtensionToolTab);
    EXPECT_FALSE(statusTools().back().isConfDone);
    // Still the unset value: opening and cancelling wrote nothing to the record.
    EXPECT_EQ(statusTools().back().outputType, -1);
}

// The source menus are built again on every install (compensation) and every opening of the measurement editor
// (points): the tool submenus of the previous build go with it.
TEST_F(ExtensionToolTest, RebuiltSourceMenusKeepOneSubmenuPerTool)
{
    // The line tool has points for the measurement editor, and the position correction is a source
    // for compensation, so both menus have submenus to rebuild.
    installKind(true, { tool("L1", "ShapeFindLine", "{l1}"), tool("P1", "PositionCorrection", "{p1}") });
    // The search covers all descendants by default, so it also counts submenus that hang below
    // other menus.
    const auto menus = [this] { return m_page->findChildren<QMenu *>().size(); };
    const int installed = menus();
    for (int i = 0; i < 3; ++i)
        installCycle();
    EXPECT_EQ(menus(), installed);

    addFromMenu();
    rowButton(0, 1)->click();
    // A second starting count, because opening the editor builds the point menus on top of those
    // present after the install.
    const int editorOpen = menus();
    for (int i = 0; i < 3; ++i) {
        child<QPushButton>("pushButton_cancel_measure")->click();
        rowButton(0, 1)->click();
        // Without the editor really open again, an unchanged count would prove nothing.
        ASSERT_EQ(currentTab(), om::FormatWidget::MeasureTab);
    }
    EXPECT_EQ(menus(), editorOpen);
}

} // namespace

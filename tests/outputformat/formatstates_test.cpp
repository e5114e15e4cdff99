// The output states of the format page: rows and tabs, adding up to ten, naming, editing, deleting, the tools the
// custom editor announces, and the per-state format lists of the custom output mode.
#include "formatpagefixture.h"

#include "outputformat/customwidget.h"
#include "outputformat/statewidget.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTextBrowser>

using namespace formatpage;

namespace {

class FormatStates : public FormatPageTest
{
protected:
    QTableWidget *states() const { return table("tableWidget_format_list"); }
    QTabWidget *tabs() const { return child<QTabWidget>("tabWidgetOutStatus"); }
    QLineEdit *nameCell(int row) const { return qobject_cast<QLineEdit *>(states()->cellWidget(row, 1)); }
    void add() const { child<QPushButton>("pushButton_add_format")->click(); }
    void remove(int row) const { cellButton(states(), row, 3)->click(); }
    void edit(int row) const { cellButton(states(), row, 2)->click(); }

    QStringList ids() const
    {
        QStringList texts;
        for (int row = 0; row < states()->rowCount(); ++row)
            texts << cellText(states(), row, 0);
        return texts;
    }
    QStringList tabTitles() const
    {
        QStringList titles;
        for (int tab = 8; tab < tabs()->count(); ++tab)
            titles << tabs()->tabText(tab);
        return titles;
    }
};

} // namespace

TEST_F(FormatStates, newConfigurationHasOkAndNgAndPlusAddsUpToTenStates)
{
    install({ tool("T1", "FigureCounter", "u1") });
    EXPECT_EQ(ids(), (QStringList { "S0", "S1" }));
    EXPECT_EQ(nameCell(0)->text(), QStringLiteral("OK"));
    EXPECT_EQ(nameCell(1)->text(), QStringLiteral("NG"));
    EXPECT_EQ(cellText(states(), 0, 3), QStringLiteral("--"));
    EXPECT_EQ(cellText(states(), 1, 3), QStringLiteral("--"));
    EXPECT_EQ(tabTitles(), (QStringList { "S0", "S1" }));
    EXPECT_EQ(states()->height(), 3 * 32 + 2 * states()->frameWidth());

    QSignalSpy changes(m_page.get(), &om::FormatWidget::signalStateChange);
    add();
    EXPECT_EQ(ids(), (QStringList { "S0", "S1", "S2" }));
    EXPECT_TRUE(nameCell(2)->text().isEmpty());
    EXPECT_NE(cellButton(states(), 2, 3), nullptr);
    EXPECT_EQ(tabs()->tabText(10), QStringLiteral("S2"));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(items(child<QComboBox>("cboxOutputState")), (QStringList { "S0", "S1", "S2" }));
    for (const om::IOLineData &line : m_view.data().ioItem.data)
        EXPECT_EQ(om::indexOfName(line.outputCond, "S2"), static_cast<int>(line.outputCond.size()) - 1);

    for (int i = 0; i < 7; ++i)
        add();
    EXPECT_EQ(states()->rowCount(), 10);
    EXPECT_EQ(states()->height(), 5 * 32 + 2 * states()->frameWidth());
    EXPECT_TRUE(m_messages.isEmpty());
    add();
    EXPECT_EQ(m_messages, (QStringList { "状态数量已达上限!" }));
    EXPECT_EQ(states()->rowCount(), 10);
    EXPECT_EQ(tabs()->count(), 18);
    EXPECT_EQ(m_view.data().stateItems.size(), 10u);
}

TEST_F(FormatStates, newStateTakesTheFirstFreeIdAsLastRowAndCopiesTheLastState)
{
    install({ tool("T1", "FigureCounter", "u1"), tool("T2", "EdgeCounter", "u2") });
    for (int i = 0; i < 4; ++i)
        add();
    // The last state (S5) requires NG of T2 and no T1.
    auto last = m_view.getStateView(5);
    last->setToolLeft(1, false);
    last->setToolUsed(0, false);
    last->selectCombineCondition("OR");

    remove(3);
    EXPECT_EQ(ids(), (QStringList { "S0", "S1", "S2", "S4", "S5" }));
    EXPECT_EQ(tabTitles(), (QStringList { "S0", "S1", "S2", "S4", "S5" }));
    add();
    EXPECT_EQ(ids(), (QStringList { "S0", "S1", "S2", "S4", "S5", "S3" }));
    EXPECT_EQ(tabs()->tabText(13), QStringLiteral("S3"));
    EXPECT_EQ(m_view.stateDefs(5), "");

    const om::StateViewData copied = m_view.getStateView(5)->viewData();
    ASSERT_EQ(copied.toolItems.size(), 2u);
    EXPECT_FALSE(copied.toolItems[0].used);
    EXPECT_FALSE(copied.toolItems[1].left);
    EXPECT_EQ(om::firstCheckedName(copied.combinCondition), "OR");
    auto *editor = qobject_cast<om::StateWidget *>(tabs()->widget(13));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->findChild<QComboBox *>(QStringLiteral("cboxCombin"))->currentText(), QStringLiteral("OR"));

    // Rows after a deleted one still find their own state when clicked.
    remove(3);
    EXPECT_EQ(ids(), (QStringList { "S0", "S1", "S2", "S5", "S3" }));
    EXPECT_EQ(m_view.data().stateItems[3].itemName, "S5");
}

TEST_F(FormatStates, editingNeedsANameThenOpensTheStateTabWithTheStepsButtons)
{
    install({ tool("T1", "FigureCounter", "u1") });
    add();
    QSignalSpy reuse(m_page.get(), &om::FormatWidget::signalBtnReuseRequest);
    edit(2);
    EXPECT_EQ(m_messages, (QStringList { "请先定义您的状态名称!" }));
    EXPECT_EQ(reuse.count(), 0);
    EXPECT_EQ(tabs()->currentIndex(), 0);

    nameCell(2)->setText(QStringLiteral("<b>Grip</b>"));
    EXPECT_EQ(m_view.stateDefs(2), "<b>Grip</b>");
    // A tool added to the state since its tab was built shows when the state is opened.
    om::ToolItem logic = tool("logic", "CustomLogicTool", "c1");
    m_view.getStateView(2)->appendToolItem(logic);
    edit(2);
    EXPECT_EQ(tabs()->currentIndex(), 10);
    EXPECT_EQ(m_page->currentEditPage(), 8);
    EXPECT_EQ(m_page->currentStateTabIndex(), 2);
    EXPECT_EQ(tabs()->widget(10)->findChild<QTableWidget *>(QStringLiteral("toolsTable"))->rowCount(), 2);
    ASSERT_EQ(reuse.count(), 1);
    const auto body = reuse.first().at(0).value<BtnReuseBody>();
    EXPECT_EQ(body.previousText, QStringLiteral("取消"));
    EXPECT_EQ(body.nextText, QStringLiteral("确定"));
    EXPECT_TRUE(body.isReuse);
    EXPECT_EQ(body.reuseType, 0);
}

TEST_F(FormatStates, deletingAStateTakesItsIdOutOfTheIoLinesAndSwitchesTheirLinesOff)
{
    install({ tool("T1", "FigureCounter", "u1") });
    add();
    add();
    // Line 1 (shown) and line 2 switch on S2; line 0 on S3.
    om::IOItem &io = m_view.data().ioItem;
    om::setCheckedByName(io.data[0].outputCond, "S3", false);
    om::setCheckedByName(io.data[1].outputCond, "S2", false);
    om::setCheckedByName(io.data[2].outputCond, "S2", false);
    io.curIndex = 1;
    installCycle();
    auto *condition = child<QComboBox>("comboBox_io_condition");
    ASSERT_EQ(condition->currentText(), QStringLiteral("S2"));

    QSignalSpy values(m_page.get(), &om::FormatWidget::signalIOValueChanged);
    remove(2);
    EXPECT_EQ(items(condition), (QStringList { "OFF", "通讯触发", "方案运行", "S0", "S1", "S3" }));
    EXPECT_EQ(condition->currentText(), QStringLiteral("OFF"));
    for (const om::IOLineData &line : io.data)
        EXPECT_EQ(om::indexOfName(line.outputCond, "S2"), -1);
    EXPECT_EQ(om::firstCheckedName(io.data[0].outputCond), "S3");
    EXPECT_EQ(om::firstCheckedName(io.data[1].outputCond), "OFF");
    EXPECT_EQ(om::firstCheckedName(io.data[2].outputCond), "OFF");
    ASSERT_EQ(values.count(), 1);
    EXPECT_EQ(om::firstCheckedName(values.first().at(0).value<om::IOItem>().data[2].outputCond), "OFF");
    EXPECT_EQ(tabTitles(), (QStringList { "S0", "S1", "S3" }));

    // Deleting a state no line uses emits nothing about the lines.
    om::setCheckedByName(io.data[0].outputCond, "OFF", false);
    remove(2);
    EXPECT_EQ(values.count(), 1);
    EXPECT_EQ(ids(), (QStringList { "S0", "S1" }));
}

TEST_F(FormatStates, aCustomToolAnnouncedTwiceIsHeldOnceByEveryState)
{
    install({ tool("T1", "FigureCounter", "u1") });
    add();
    auto *custom = m_page->findChild<om::CustomWidget *>();
    ASSERT_NE(custom, nullptr);
    om::ToolItem logic = tool("logic1", "CustomLogicTool", "c1");
    logic.outputToolType = 3;
    Q_EMIT custom->signalAddToolIntoStateView(logic);
    logic.mode = 9;
    Q_EMIT custom->signalAddToolIntoStateView(logic);

    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const om::StateViewData shown = m_view.getStateView(i)->viewData();
        const om::StateViewData stored = m_view.data().stateViewDatas[static_cast<size_t>(i)];
        for (const auto *tools : { &shown.toolItems, &stored.toolItems }) {
            const auto count
                = std::count_if(tools->begin(), tools->end(), [](const om::ToolItem &t) { return t.name == "logic1"; });
            EXPECT_EQ(count, 1);
            EXPECT_EQ(tools->back().mode, 9);
            EXPECT_EQ(tools->back().left, m_view.stateDefs(i) != "NG");
        }
    }

    Q_EMIT custom->signalRemoveToolIntoStateView("logic1");
    for (int i = 0; i < 3; ++i) {
        for (const om::ToolItem &item : m_view.getStateView(i)->viewData().toolItems)
            EXPECT_NE(item.name, "logic1");
        for (const om::ToolItem &item : m_view.data().stateViewDatas[static_cast<size_t>(i)].toolItems)
            EXPECT_NE(item.name, "logic1");
    }
}

TEST_F(FormatStates, customModeKeepsAFormatListPerStateAndPreviewsIt)
{
    install({ tool("<b>T</b>", "FigureCounter", "u1") });
    auto *mode = child<QComboBox>("speCbx_toolsoutput_mode");
    auto *state = child<QComboBox>("cboxOutputState");
    auto *preview = child<QTextBrowser>("formatPreviewBrowser");
    // The custom-state widgets live on the output format tab; hidden means hidden there.
    EXPECT_TRUE(state->isHidden());
    mode->setCurrentIndex(4);
    EXPECT_FALSE(state->isHidden());
    EXPECT_FALSE(child<QPushButton>("btnAddState")->isHidden());
    EXPECT_EQ(m_view.data().choseStateType, 4);

    std::vector<om::FormatDataItem> &shown = m_view.data().outputFormatDataMzList_display;
    om::FormatDataItem item;
    item.toolName = " <b>T</b> ";
    item.attrName = "图案个数";
    item.seperatorIndex = 1;
    shown.push_back(item);
    item.toolName = "T2";
    item.attrName = "X";
    item.seperatorIndex = 9; // outside the five separators: the first
    shown.push_back(item);

    state->setCurrentText(QStringLiteral("S1"));
    auto *sync = child<QPushButton>("btnAddState");
    sync->click();
    const auto customLists = [this] { return m_view.outputFormatView()->viewData().outputFormatmMap.at(4); };
    ASSERT_EQ(customLists().size(), 1u);
    EXPECT_EQ(customLists()[0].outputState, "S1");
    EXPECT_EQ(customLists()[0].formatDataItemList.size(), 2u);
    EXPECT_EQ(preview->toPlainText(), QStringLiteral("S1,<b>T</b>图案个数_T2X"));
    EXPECT_TRUE(preview->toolTip().contains(QStringLiteral("&lt;b&gt;T&lt;/b&gt;")));

    shown.pop_back();
    sync->click();
    ASSERT_EQ(customLists().size(), 1u);
    EXPECT_EQ(customLists()[0].formatDataItemList.size(), 1u);

    // Another state without a list previews nothing; back on S1 its list shows again.
    state->setCurrentText(QStringLiteral("S0"));
    EXPECT_TRUE(preview->toPlainText().isEmpty());
    state->setCurrentText(QStringLiteral("S1"));
    EXPECT_EQ(preview->toPlainText(), QStringLiteral("S1,<b>T</b>图案个数"));

    mode->setCurrentIndex(1);
    EXPECT_TRUE(state->isHidden());
    EXPECT_TRUE(preview->isHidden());
    mode->setCurrentIndex(4);
    mode->setCurrentIndex(0);
    EXPECT_FALSE(state->isHidden());
}

TEST_F(FormatStates, aDeletedStatesFormatListWaitsForTheNextStateWithItsId)
{
    install();
    add();
    child<QComboBox>("speCbx_toolsoutput_mode")->setCurrentIndex(4);
    om::FormatDataItem item;
    item.toolName = "T";
    item.attrName = "A";
    m_view.data().outputFormatDataMzList_display.push_back(item);
    child<QComboBox>("cboxOutputState")->setCurrentText(QStringLiteral("S2"));
    child<QPushButton>("btnAddState")->click();

    remove(2);
    EXPECT_EQ(m_view.outputFormatView()->viewData().outputFormatmMap.at(4).size(), 1u);
    add();
    auto *state = child<QComboBox>("cboxOutputState");
    state->setCurrentText(QStringLiteral("S0"));
    state->setCurrentText(QStringLiteral("S2"));
    EXPECT_EQ(child<QTextBrowser>("formatPreviewBrowser")->toPlainText(), QStringLiteral("S2_TA"));
}

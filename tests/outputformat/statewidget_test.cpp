// The editor of one output state: its tool rows, their OK/NG and use switches, and the combination condition.
#include "outputformat/statewidget.h"

#include "outputmodel/optionlist.h"
#include "outputmodel/stateview.h"

#include "widgets/lrbutton.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <memory>
#include <string>
#include <vector>

namespace om = dravel::om;

namespace {

// Builds a state whose tools T0, T1 and so on are all OK and in use, so that a single click shows
// up as the one entry that differs. With hasPost the editor must lock itself.
std::shared_ptr<om::StateView> stateWith(int toolCount, bool hasPost = false)
{
    om::StateViewData data;
    for (int i = 0; i < toolCount; ++i) {
        om::ToolItem tool;
        tool.name = "T" + std::to_string(i);
        tool.left = true;
        tool.used = true;
        data.toolItems.push_back(tool);
    }
    data.combinCondition = om::toCheckedList({ "AND", "OR" });
    // The second entry is checked, so an editor that simply showed the first one would be noticed.
    data.combinCondition[1].checked = true;
    // Two default blobs act as a marker: they survive set-up and must be gone once the condition
    // is changed.
    data.postBlobs.resize(2);
    data.hasPost = hasPost;
    auto state = std::make_shared<om::StateView>();
    state->setViewData(data);
    state->setStateId("S0");
    return state;
}

// Each test opens an editor on a shared state, clicks the controls found by object name or cell,
// and reads the effect from the state and not from the widget. open() may be called repeatedly; it
// replaces the editor each time.
class StateEditor : public testing::Test
{
protected:
    void open(const std::shared_ptr<om::StateView> &state)
    {
        m_state = state;
        m_editor = std::make_unique<om::StateWidget>(false);
        m_editor->setStateView(*state);
        // Connected after the controls are filled; the condition test checks that this set-up
        // writes nothing back into the state.
        m_editor->connectView(state);
    }

    QTableWidget *table() const { return m_editor->findChild<QTableWidget *>(QStringLiteral("toolsTable")); }
    QComboBox *condition() const { return m_editor->findChild<QComboBox *>(QStringLiteral("cboxCombin")); }
    // Column 0 holds the tool's name, column 1 the OK/NG button and column 2 the use switch. The
    // cast gives null if a cell holds another kind of widget.
    LRButton *result(int row) const { return qobject_cast<LRButton *>(table()->cellWidget(row, 1)); }
    QRadioButton *used(int row) const { return qobject_cast<QRadioButton *>(table()->cellWidget(row, 2)); }
    // The OK/NG control is made of separate push buttons, so the half to click is picked by its
    // text.
    void clickPart(int row, const char *text) const
    {
        for (QPushButton *part : result(row)->findChildren<QPushButton *>()) {
            if (part->text() == QLatin1String(text))
                part->click();
        }
    }
    om::StateViewData data() const { return m_state->viewData(); }

    // Declared before the editor, so it is destroyed after it and the state outlives the widget
    // connected to it.
    std::shared_ptr<om::StateView> m_state;
    std::unique_ptr<om::StateWidget> m_editor;
};

} // namespace

TEST_F(StateEditor, tableHoldsOneRowPerToolAndGrowsToFifteenRows)
{
    struct Case
    {
        int tools;
        int height;
    };
    // A row is 32 pixels high: 3 rows give 96 and 15 give 480, where the height stops, so 20 rows
    // have 480 as well.
    for (const Case c : { Case { 0, 0 }, Case { 3, 96 }, Case { 15, 480 }, Case { 20, 480 } }) {
        SCOPED_TRACE(c.tools);
        open(stateWith(c.tools));
        ASSERT_EQ(table()->rowCount(), c.tools);
        EXPECT_EQ(table()->height(), c.height);
        EXPECT_EQ(table()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_EQ(condition()->currentText(), QStringLiteral("OR"));
    }
    // The editor of the last case, with 20 tools, is still open, so row 19 lies beyond the fifteen
    // that fit and must still be complete.
    EXPECT_EQ(table()->item(19, 0)->text(), QStringLiteral("T19"));
    EXPECT_EQ(result(19)->property("toolIndex").toInt(), 19);
    EXPECT_EQ(used(19)->property("toolIndex").toInt(), 19);
}

TEST_F(StateEditor, rowsShowResultUseAndMissingTools)
{
    auto state = stateWith(3);
    om::StateViewData data = state->viewData();
    data.toolItems[1].left = false;
    data.toolItems[1].used = false;
    data.toolItems[2].missing = true;
    // viewData() was copied into a local, so the changes reach the state only when they are set
    // again, and that before the editor reads it.
    state->setViewData(data);
    open(state);
    EXPECT_EQ(result(0)->status(), LRButton::Left);
    EXPECT_EQ(result(1)->status(), LRButton::Right);
    EXPECT_TRUE(used(0)->isChecked());
    EXPECT_FALSE(used(1)->isChecked());
    // Radio buttons under one parent exclude each other by default; with that on, using one tool
    // would switch off the others and a checked one could not be clicked off.
    EXPECT_FALSE(used(1)->autoExclusive());
    EXPECT_TRUE(result(1)->isEnabled());
    // Being missing disables both controls, while row 1, merely NG and not in use, can still be
    // changed.
    EXPECT_FALSE(result(2)->isEnabled());
    EXPECT_FALSE(used(2)->isEnabled());
}

TEST_F(StateEditor, clicksWriteOnlyTheirOwnEntry)
{
    open(stateWith(4));
    clickPart(2, "NG");
    std::vector<bool> left;
    // data() returns a copy, and the loop's reference to its member keeps that copy alive until
    // the loop ends.
    for (const om::ToolItem &tool : data().toolItems)
        left.push_back(tool.left);
    EXPECT_EQ(left, (std::vector<bool> { true, true, false, true }));
    clickPart(2, "OK");
    EXPECT_TRUE(data().toolItems[2].left);

    used(1)->click();
    EXPECT_FALSE(data().toolItems[1].used);
    EXPECT_TRUE(data().toolItems[0].used);
    EXPECT_TRUE(data().toolItems[2].used);
}

TEST_F(StateEditor, conditionChoiceChecksOnlyThatEntryAndEmptiesPostBlobs)
{
    open(stateWith(1));
    // Filling the choice at set-up wrote nothing back.
    EXPECT_EQ(data().postBlobs.size(), 2u);
    EXPECT_EQ(om::firstCheckedName(data().combinCondition), "OR");

    // Choosing "AND" must also clear the check on "OR", so exactly one entry stays checked.
    condition()->setCurrentText(QStringLiteral("AND"));
    EXPECT_EQ(om::checkedItems(data().combinCondition).size(), 1u);
    EXPECT_EQ(om::firstCheckedName(data().combinCondition), "AND");
    EXPECT_TRUE(data().postBlobs.empty());
}

TEST_F(StateEditor, aStateWithPostProcessingCannotBeEdited)
{
    open(stateWith(2, true));
    EXPECT_FALSE(table()->isEnabled());
    EXPECT_FALSE(condition()->isEnabled());
    EXPECT_FALSE(m_editor->findChild<QLabel *>(QStringLiteral("labelCombin"))->isEnabled());
    m_editor->show();
    // Disabling the table disables the widgets in its cells, and click() does nothing on a
    // disabled button, so both values stay as they were.
    clickPart(0, "NG");
    used(0)->click();
    EXPECT_TRUE(data().toolItems[0].left);
    EXPECT_TRUE(data().toolItems[0].used);
}

TEST_F(StateEditor, reloadFollowsTheViewsCurrentToolsAndConnectsOnce)
{
    open(stateWith(2));
    om::ToolItem added;
    added.name = "logic";
    added.left = true;
    m_state->appendToolItem(added);
    // open() has connected the editor once already. If each reload connected again, a click would
    // reach the entry four times, and four toggles would leave it unchanged.
    for (int i = 0; i < 3; ++i)
        m_editor->reloadTools(m_state);
    ASSERT_EQ(table()->rowCount(), 3);
    EXPECT_EQ(table()->item(2, 0)->text(), QStringLiteral("logic"));
    EXPECT_EQ(table()->height(), 96);

    // One click, one change: the view's entry is toggled by each click exactly once.
    used(2)->click();
    EXPECT_TRUE(data().toolItems[2].used);
    used(2)->click();
    EXPECT_FALSE(data().toolItems[2].used);
    clickPart(2, "NG");
    EXPECT_FALSE(data().toolItems[2].left);
    EXPECT_EQ(data().toolItems.size(), 3u);
}

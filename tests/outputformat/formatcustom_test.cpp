// The format page with its embedded custom and image rename editors: custom items reach every output state and the
// rename editor's menu, the rename rule and the number sorting test leave as the page's own signals.
#include "formatpagefixture.h"

#include "outputformat/customwidget.h"
#include "outputformat/imagerenamewidget.h"

#include <QRadioButton>
#include <QSignalSpy>

#include <algorithm>

using namespace formatpage;

namespace {

// Drives the embedded editors through their own widgets and then reads the result from three
// places: the state data, the views' records and the page's signals. The helpers search the page
// on each call, so they find the widgets that exist after a reinstall.
class FormatCustomTest : public FormatPageTest
{
protected:
    // The switch sits inside a wrapper widget in column 2, so it has to be searched for within the
    // cell; a row without a cell widget gives null.
    QRadioButton *logicRowSwitch(int row) const
    {
        QWidget *cell = table("tableWidget_custom_logic")->cellWidget(row, 2);
        return cell ? cell->findChild<QRadioButton *>() : nullptr;
    }

    // The empty check is needed because all_of is true for an empty range, which would let a page
    // without states pass.
    bool everyStateHolds(const std::string &uuid) const
    {
        const auto &states = m_view.data().stateViewDatas;
        return !states.empty() && std::all_of(states.begin(), states.end(), [&uuid](const om::StateViewData &state) {
            return std::any_of(state.toolItems.begin(), state.toolItems.end(),
                               [&uuid](const om::ToolItem &item) { return item.uuid == uuid; });
        });
    }

    // Searching direct children only leaves out menus nested deeper, such as submenus. Children
    // are listed in the order they were added, so the last one is the newest.
    QMenu *renameMenu() const
    {
        auto *editor = m_page->findChild<om::ImageRenameWidget *>();
        const auto menus = editor->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly);
        return menus.isEmpty() ? nullptr : menus.last();
    }
};

TEST_F(FormatCustomTest, EnabledCustomLogicBecomesAToolOfEveryState)
{
    install({ tool("A", "ShapeFindCircle", "a") });
    child<QRadioButton>("radButton_custom_logical")->click();
    logicRowSwitch(0)->click();
    EXPECT_TRUE(everyStateHolds("customlogic1"));
    EXPECT_TRUE(m_view.customLogicView()->record().listCustomLogicalData[0].enable);
    ASSERT_NE(renameMenu(), nullptr);
    QStringList titles;
    for (QAction *action : renameMenu()->actions())
        titles << action->text();
    EXPECT_TRUE(titles.contains("逻辑1")) << titles.join(',').toStdString();

    // A second click clears the switch, which has to take the item out of each state again.
    logicRowSwitch(0)->click();
    const auto &states = m_view.data().stateViewDatas;
    for (const om::StateViewData &state : states) {
        EXPECT_TRUE(std::none_of(state.toolItems.begin(), state.toolItems.end(),
                                 [](const om::ToolItem &item) { return item.uuid == "customlogic1"; }));
    }
}

TEST_F(FormatCustomTest, RenameRuleAndNumberSortingTestLeaveThroughThePage)
{
    // QSignalSpy stores arguments as QVariant, so the custom types are registered before a spy is
    // attached.
    qRegisterMetaType<om::ImageRenameFormatDataList>();
    qRegisterMetaType<om::NumberSortingData>();
    install({ tool("A", "ShapeFindCircle", "a") });
    QSignalSpy rename(m_page.get(), &om::FormatWidget::signalSetImageRename);
    child<QRadioButton>("radioButton_imageRenameEnable")->click();
    ASSERT_EQ(rename.count(), 1);
    EXPECT_TRUE(rename.at(0).at(0).toBool());
    EXPECT_EQ(rename.at(0).at(2).value<om::ImageRenameFormatDataList>().size(), 5);
    EXPECT_TRUE(m_view.imageRenameView()->record().isRenameSelect);

    QSignalSpy runs(m_page.get(), &om::FormatWidget::signalNumberSortingRunOnce);
    QSignalSpy editing(m_page.get(), &om::FormatWidget::signalOutConfigEditing);
    child<QRadioButton>("radButton_number_sorting")->click();
    QWidget *cell = table("tableWidget_number_sort")->cellWidget(0, 2);
    cell->findChild<QRadioButton *>()->click();
    EXPECT_TRUE(m_view.customLogicView()->record().listNumberSortingData[0].enable);
    // The button in column 1 opens the rule for editing, announced with true.
    cellButton(table("tableWidget_number_sort"), 0, 1)->click();
    ASSERT_EQ(editing.count(), 1);
    EXPECT_TRUE(editing.at(0).at(0).toBool());
    child<QPushButton>("pushButton_test_number_sort")->click();
    ASSERT_EQ(runs.count(), 1);
    EXPECT_EQ(runs.at(0).at(0).value<om::NumberSortingData>().uuid, "numberSorting1");

    // After the next install the old view's handlers are gone and the new one's are live.
    installCycle();
    rename.clear();
    child<QRadioButton>("radioButton_imageRenameEnable")->click();
    // Exactly one announcement checks both sides: a surviving old handler would make it two, an
    // unconnected new one zero.
    EXPECT_EQ(rename.count(), 1);
}

} // namespace

// The custom logic editor: completing a new record, the switches and the tool list they feed, the association
// detail page with its candidates, storing and restoring, and names shown literally.
#include "customeditorfixture.h"

#include <QButtonGroup>
#include <QLabel>
#include <QWidget>

using namespace customeditor;

namespace {

// Drives the custom logic editor through its widgets and checks the result in the records of
// m_data, the tool list of m_device, the call log m_log and the warnings in m_messages. A test
// fills these records, calls install() and clicks; openDetail() then leads to the association
// table, whose rows checkedUse() and clickUse() read and set. Records changed after install()
// still count at the next click, so tests enable logics late on purpose. Choices made on the
// detail page reach the record through OK, while Cancel drops them.
class CustomLogicTest : public CustomEditorTest
{
protected:
    QTableWidget *associations() const { return table("tableWidget_associate_tools"); }

    // Returns 0, 1 or 2 for the radio button checked in columns 2 to 4, and -1 when none is found
    // checked. The separate -1 keeps a row without a choice from passing as "not used".
    int checkedUse(int row) const
    {
        for (int use = 0; use < 3; ++use) {
            // The order is that of the columns and of the stored use: position 1 is saved as Used,
            // position 2 as UsedInverted.
            const char *names[] = { "radioNotUse", "radioNormalUse", "radioReverseUse" };
            if (QRadioButton *radio = cellRadio(associations(), row, 2 + use, names[use]); radio && radio->isChecked())
                return use;
        }
        return -1;
    }

    // Uses click() so that the page sees a user's choice with its clicked() signal. The row must
    // already be in the table.
    void clickUse(int row, int use)
    {
        const char *names[] = { "radioNotUse", "radioNormalUse", "radioReverseUse" };
        cellRadio(associations(), row, 2 + use, names[use])->click();
    }
};

TEST_F(CustomLogicTest, NewRecordIsCompletedAndBothTablesShowFourRows)
{
    install();
    // Positions count from 0 but indexes, names and identifiers from 1, so position 0 becomes
    // index 1 with "customlogic1".
    for (int i = 0; i < 4; ++i) {
        const om::CustomLogicalData &logic = m_data.listCustomLogicalData[i];
        EXPECT_EQ(logic.index, i + 1);
        EXPECT_EQ(logic.customLogicName, "逻辑" + std::to_string(i + 1));
        EXPECT_EQ(logic.uuid, "customlogic" + std::to_string(i + 1));
        const om::NumberSortingData &sorting = m_data.listNumberSortingData[i];
        EXPECT_EQ(sorting.index, i + 1);
        EXPECT_EQ(sorting.numberSortingName, "排名" + std::to_string(i + 1));
        EXPECT_EQ(sorting.uuid, "numberSorting" + std::to_string(i + 1));
    }
    EXPECT_EQ(columnTexts(table("tableWidget_custom_logic"), 0), QStringList({ "逻辑1", "逻辑2", "逻辑3", "逻辑4" }));
    EXPECT_EQ(columnTexts(table("tableWidget_number_sort"), 0), QStringList({ "排名1", "排名2", "排名3", "排名4" }));
    // isVisibleTo() tells whether the page would show once m_widget is shown, so no window has to
    // be open.
    EXPECT_TRUE(child<QWidget>("widget_main")->isVisibleTo(m_widget.get()));
    EXPECT_FALSE(child<QWidget>("widget_sub")->isVisibleTo(m_widget.get()));
    // Stored names and identifiers stay.
    m_data.listCustomLogicalData[0].customLogicName = "门";
    m_data.listCustomLogicalData[0].uuid = "u";
    // Installing again over completed records must fill gaps without overwriting what is there.
    install();
    EXPECT_EQ(m_data.listCustomLogicalData[0].customLogicName, "门");
    EXPECT_EQ(m_data.listCustomLogicalData[0].uuid, "u");
}

TEST_F(CustomLogicTest, MasterSwitchAddsEnabledLogicsAndRemovesAllFour)
{
    // A tool of another kind, which has to survive the switching off: it is the one left at the
    // end.
    m_device.tools = { tool("A", "ShapeFindCircle", "a") };
    install();
    m_data.listCustomLogicalData[0].enable = true;
    m_data.listCustomLogicalData[2].enable = true;

    auto *master = child<QRadioButton>("radButton_custom_logical");
    master->click();
    EXPECT_TRUE(m_data.isLogicSelect);
    EXPECT_TRUE(child<QWidget>("widget_custom_logical")->isVisibleTo(m_widget.get()));
    // Logics 2 and 4 are disabled and add nothing. The list is formatted and renamed once, after
    // the last add, not once per logic.
    EXPECT_EQ(m_log, QStringList({ "add 逻辑1 3", "add 逻辑3 3", "format", "rename" }));
    EXPECT_EQ(toolsOfKind(3), 2);
    // Switching on again replaces the items rather than doubling them.
    master->setChecked(false);
    master->click();
    EXPECT_EQ(toolsOfKind(3), 2);

    m_log.clear();
    master->click();
    EXPECT_FALSE(m_data.isLogicSelect);
    // All four names are removed although two were added, so removing an absent name must do no
    // harm.
    EXPECT_EQ(m_log,
              QStringList({ "remove 逻辑1", "remove 逻辑2", "remove 逻辑3", "remove 逻辑4", "format", "rename" }));
    EXPECT_EQ(toolsOfKind(3), 0);
    EXPECT_EQ(m_device.tools.size(), 1u);
}

TEST_F(CustomLogicTest, RowSwitchWritesThroughAndCanBeTurnedOffAgain)
{
    // With the master switch on from the start, a row switch changes the tool list as well as the
    // record's flag.
    m_data.isLogicSelect = true;
    install();
    QRadioButton *second = cellRadio(table("tableWidget_custom_logic"), 1, 2);
    second->click();
    EXPECT_TRUE(m_data.listCustomLogicalData[1].enable);
    EXPECT_EQ(m_log, QStringList({ "add 逻辑2 3", "format", "rename" }));
    ASSERT_EQ(m_device.tools.size(), 1u);
    EXPECT_EQ(m_device.tools.front().uuid, "customlogic2");

    m_log.clear();
    // A checked button of an exclusive group ignores a further click. The row switches therefore
    // have to be independent toggles, or a logic could not be turned off here.
    second->click();
    EXPECT_FALSE(second->isChecked());
    EXPECT_FALSE(m_data.listCustomLogicalData[1].enable);
    EXPECT_EQ(m_log, QStringList({ "remove 逻辑2", "format", "rename" }));
    EXPECT_TRUE(m_device.tools.empty());
}

TEST_F(CustomLogicTest, RowSwitchStopsAtAnIndexOutOfRange)
{
    install();
    // Four records allow indexes 1 to 4. The bad index sits in the first record while the second
    // row is clicked, so one bad record blocks the change even for a row whose own index is fine.
    m_data.listCustomLogicalData[0].index = 9;
    cellRadio(table("tableWidget_custom_logic"), 1, 2)->click();
    EXPECT_FALSE(m_data.listCustomLogicalData[1].enable);
    EXPECT_TRUE(m_log.isEmpty());
}

TEST_F(CustomLogicTest, DisabledLogicWarnsAndStaysOnTheMainPage)
{
    install();
    openDetail("tableWidget_custom_logic", 0);
    // The refusal comes before the page is switched: the log lacks the "prevNext" and "editing"
    // entries of a real opening.
    EXPECT_EQ(m_messages, QStringList({ "请先打开使能开关" }));
    EXPECT_TRUE(child<QWidget>("widget_main")->isVisibleTo(m_widget.get()));
    EXPECT_TRUE(m_log.isEmpty());
}

TEST_F(CustomLogicTest, CandidatesAreToolsEarlierEnabledLogicsAndNumberSortingChecks)
{
    m_device.tools = { tool("A", "ShapeFindCircle", "a"), tool("B", "FigureLocate", "b") };
    install();
    for (int i : { 0, 2, 3 })
        m_data.listCustomLogicalData[i].enable = true;
    // Logic 4 is in the device's list as well. It appears in neither opening below, so logic items
    // do not enter the candidates as ordinary tools.
    om::ToolItem logicItem = tool("逻辑4", "CustomLogicTool", "customlogic4");
    logicItem.outputToolType = 3;
    m_device.tools.push_back(logicItem);

    openDetail("tableWidget_custom_logic", 3);
    EXPECT_EQ(m_log, QStringList({ "prevNext 0", "editing 1" }));
    // Logic 2 is disabled and logic 4 is the one being edited, which leaves 1 and 3. Offering
    // earlier logics alone keeps associations free of cycles.
    EXPECT_EQ(columnTexts(associations(), 1), QStringList({ "A", "B", "逻辑1", "逻辑3" }));
    EXPECT_EQ(columnTexts(associations(), 0), QStringList({ "1", "2", "3", "4" }));
    EXPECT_EQ(child<QLabel>("label_logical_name")->text(), "逻辑4");
    child<QPushButton>("pushButton_custom_logical_cancel")->click();

    // Number sortings are offered only while their switch is on, each with one row per source check.
    m_data.isNumberSortingSelect = true;
    m_data.listNumberSortingData[0].enable = true;
    // Two sources give three rows: the run result and two check results. The second sorting has a
    // source but is not enabled, so it adds no row.
    m_data.listNumberSortingData[0].sourceList.resize(2);
    m_data.listNumberSortingData[1].sourceList.resize(1);
    openDetail("tableWidget_custom_logic", 2);
    EXPECT_EQ(columnTexts(associations(), 1),
              QStringList({ "A", "B", "逻辑1", "<排名1>运行结果", "<排名1>校验结果1", "<排名1>校验结果2" }));
    // The identifier travels as a property of the radio button. The check number is appended to
    // it, which keeps the three rows of one sorting apart.
    QStringList keys;
    for (int row = 0; row < associations()->rowCount(); ++row)
        keys << cellRadio(associations(), row, 2, "radioNotUse")->property("row_uuid").toString();
    EXPECT_EQ(keys,
              QStringList({ "a", "b", "customlogic1", "numberSorting1", "numberSorting1-1", "numberSorting1-2" }));
    for (int row = 0; row < associations()->rowCount(); ++row)
        EXPECT_EQ(checkedUse(row), 0) << row;
}

TEST_F(CustomLogicTest, AnIndexOutOfRangeLeavesTheCandidateTableEmpty)
{
    m_device.tools = { tool("A", "ShapeFindCircle", "a") };
    install();
    m_data.listCustomLogicalData[1].enable = true;
    // Index 5 is one past the end. It belongs to a record other than the opened one, yet even tool
    // A is not listed.
    m_data.listCustomLogicalData[3].index = 5;
    openDetail("tableWidget_custom_logic", 1);
    EXPECT_EQ(associations()->rowCount(), 0);
}

TEST_F(CustomLogicTest, AssociationsAreSavedOnOkAndRestoredOnOpening)
{
    m_device.tools
        = { tool("A", "ShapeFindCircle", "a"), tool("B", "ShapeFindCircle", "b"), tool("C", "ShapeFindCircle", "c") };
    install();
    m_data.listCustomLogicalData[0].enable = true;
    openDetail("tableWidget_custom_logic", 0);
    child<QPushButton>("pushButton_custom_logical_or")->click();
    // Row 1 is left alone: the stored list below must still hold "b" as NotUsed, because OK saves
    // an entry for each row and not just for the clicked ones.
    clickUse(0, 1);
    clickUse(2, 2);
    EXPECT_TRUE(m_data.listCustomLogicalData[0].assiociateToolList.isEmpty()) << "edits reach the record on OK only";
    m_log.clear();
    child<QPushButton>("pushButton_custom_logical_ok")->click();
    EXPECT_EQ(m_log, QStringList({ "prevNext 1", "editing 0" }));

    const om::CustomLogicalData &stored = m_data.listCustomLogicalData[0];
    EXPECT_EQ(static_cast<int>(stored.logicalType), 1);
    ASSERT_EQ(stored.assiociateToolList.size(), 3);
    const std::pair<std::string, om::UseType> expected[]
        = { { "a", om::UseType::Used }, { "b", om::UseType::NotUsed }, { "c", om::UseType::UsedInverted } };
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(stored.assiociateToolList[i].toolUuid, expected[i].first);
        EXPECT_EQ(stored.assiociateToolList[i].useType, expected[i].second);
    }

    openDetail("tableWidget_custom_logic", 0);
    EXPECT_TRUE(child<QPushButton>("pushButton_custom_logical_or")->isChecked());
    EXPECT_EQ(checkedUse(0), 1);
    EXPECT_EQ(checkedUse(1), 0);
    EXPECT_EQ(checkedUse(2), 2);
}

TEST_F(CustomLogicTest, ClearStoresNothingUntilOk)
{
    m_device.tools = { tool("A", "ShapeFindCircle", "a"), tool("B", "ShapeFindCircle", "b") };
    install();
    om::CustomLogicalData &logic = m_data.listCustomLogicalData[0];
    logic.enable = true;
    logic.assiociateToolList = { { "a", om::UseType::Used }, { "b", om::UseType::UsedInverted } };
    // A copy, since logic refers to the live record and would show a change on both sides of the
    // comparison.
    const auto before = logic.assiociateToolList;

    openDetail("tableWidget_custom_logic", 0);
    child<QPushButton>("pushButton_custom_logical_clear")->click();
    EXPECT_EQ(checkedUse(0), 0);
    EXPECT_EQ(checkedUse(1), 0);
    child<QPushButton>("pushButton_custom_logical_cancel")->click();
    EXPECT_EQ(logic.assiociateToolList, before);

    openDetail("tableWidget_custom_logic", 0);
    // The inverted use is back after the cancel, so Clear had changed the buttons and not the
    // record.
    EXPECT_EQ(checkedUse(1), 2);
    child<QPushButton>("pushButton_custom_logical_clear")->click();
    child<QPushButton>("pushButton_custom_logical_ok")->click();
    // Clear followed by OK keeps both entries and marks them NotUsed; the list is not emptied.
    ASSERT_EQ(logic.assiociateToolList.size(), 2);
    for (const om::AssociatedTool &associated : logic.assiociateToolList)
        EXPECT_EQ(associated.useType, om::UseType::NotUsed);
}

TEST_F(CustomLogicTest, AnUnknownUseTypeLeavesTheRowNotUsed)
{
    m_device.tools = { tool("A", "ShapeFindCircle", "a"), tool("B", "ShapeFindCircle", "b") };
    install();
    m_data.listCustomLogicalData[0].enable = true;
    // Value 7 matches none of the three choices and "gone" names no tool. "b" is third here but
    // second in the table, so its check proves that rows are matched by identifier and not by
    // position.
    m_data.listCustomLogicalData[0].assiociateToolList
        = { { "a", static_cast<om::UseType>(7) }, { "gone", om::UseType::Used }, { "b", om::UseType::Used } };
    openDetail("tableWidget_custom_logic", 0);
    EXPECT_EQ(checkedUse(0), 0);
    EXPECT_EQ(checkedUse(1), 1);
}

TEST_F(CustomLogicTest, EachOpeningReplacesTheRowsButtonGroups)
{
    m_device.tools = { tool("A", "ShapeFindCircle", "a"), tool("B", "ShapeFindCircle", "b") };
    install();
    m_data.listCustomLogicalData[0].enable = true;
    for (int i = 0; i < 100; ++i) {
        openDetail("tableWidget_custom_logic", 0);
        child<QPushButton>("pushButton_custom_logical_cancel")->click();
    }
    // Two rows need two groups; groups kept from earlier openings would add up to 200.
    EXPECT_EQ(m_widget->findChildren<QButtonGroup *>().size(), 2);
    // Each row's three choices exclude each other, not those of other rows.
    openDetail("tableWidget_custom_logic", 0);
    clickUse(0, 2);
    clickUse(1, 1);
    EXPECT_EQ(checkedUse(0), 2);
    EXPECT_EQ(checkedUse(1), 1);
}

TEST_F(CustomLogicTest, MarkupInToolNamesShowsLiterally)
{
    m_device.tools = { tool("<b>T</b>", "ShapeFindCircle", "a") };
    install();
    m_data.listCustomLogicalData[0].enable = true;
    openDetail("tableWidget_custom_logic", 0);
    const QTableWidgetItem *cell = associations()->item(0, 1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(), "<b>T</b>");
    // Qt renders tool tips that look like markup as rich text, so the name must be escaped there,
    // while the cell's text stays as it is.
    EXPECT_TRUE(cell->toolTip().contains("&lt;b&gt;T&lt;/b&gt;")) << cell->toolTip().toStdString();
}

} // namespace

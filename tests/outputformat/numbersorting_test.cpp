// The number sorting editor: switches and the tool list, sources from the menu, the source rows, the expected rank
// check, saving, the test run and the result read-out.
#include "customeditorfixture.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QValidator>

using namespace customeditor;

namespace {

// The tests work the sorting page as a user would: openFirstEntry puts an enabled entry on its
// detail page, addSource triggers menu actions, setRanks fills the rank line, and the OK, test or
// cancel button decides where the edits go. Stored results are read from m_data, effects on the
// tool list from m_log and refusals from m_messages. Edits stay in the page until OK, so the
// record must still be unchanged before it.
class NumberSortingTest : public CustomEditorTest
{
protected:
    void SetUp() override
    {
        CustomEditorTest::SetUp();
        // QSignalSpy keeps signal arguments as QVariants, so the type has to be registered before
        // a spy watches signalNumberSortingTest and value() takes the record back out.
        qRegisterMetaType<om::NumberSortingData>();
    }

    // Entry 1 enabled over a circle finder and a figure counter with two targets, its detail page open.
    void openFirstEntry()
    {
        // The two tools need menu paths of different depth: a circle value sits directly below its
        // tool, while a counter value needs the target, the item and the coordinate type.
        m_device.tools = { tool("圆", "ShapeFindCircle", "c"), tool("计数", "FigureCounter", "f", 2) };
        install();
        m_data.isNumberSortingSelect = true;
        // Must be set before the detail page is opened, because a disabled entry is refused with a
        // box and the main page stays.
        m_data.listNumberSortingData[0].enable = true;
        openDetail("tableWidget_number_sort", 0);
        // Drops whatever opening the page logged, so that a test can compare m_log as a whole with
        // what its own steps caused.
        m_log.clear();
    }

    // Refers to the live record, so a reference taken from it before OK shows what OK has stored.
    om::NumberSortingData &first() { return m_data.listNumberSortingData[0]; }
    QTableWidget *sources() const { return table("tableWidget_number_sorting_source"); }

    // Each string of the path is the label on one menu level. A label that is not found fails the
    // assertion, which leaves only this helper; the calling test runs on without the source.
    void addSource(const QStringList &path)
    {
        QAction *action = menuAction(sourceMenu(), path);
        ASSERT_NE(action, nullptr) << path.join('/').toStdString();
        action->trigger();
    }

    // setText() does not emit editingFinished, so the rank check that runs at the end of editing
    // needs the signal emitted by the test itself.
    void setRanks(const QString &text)
    {
        auto *ranks = child<QLineEdit>("lineEdit_standard_order");
        ranks->setText(text);
    }
};

TEST_F(NumberSortingTest, SwitchesFeedTheToolListWithTheSourceCount)
{
    install();
    m_data.listNumberSortingData[1].enable = true;
    // Default sources are enough here, since only their number reaches the tool-list item.
    m_data.listNumberSortingData[1].sourceList.resize(3);
    // Turning the whole feature on adds the entries already enabled: entry 2 appears and entry 1,
    // still off, does not.
    child<QRadioButton>("radButton_number_sorting")->click();
    EXPECT_EQ(m_log, QStringList({ "add 排名2 4", "format", "rename" }));
    ASSERT_EQ(m_device.tools.size(), 1u);
    EXPECT_EQ(m_device.tools.front().sortingSourceNum, 3);

    m_log.clear();
    // An entry's own switch also reports "logic", which the switch of the whole feature does not.
    cellRadio(table("tableWidget_number_sort"), 0, 2)->click();
    EXPECT_TRUE(m_data.listNumberSortingData[0].enable);
    EXPECT_EQ(m_log, QStringList({ "add 排名1 4", "format", "rename", "logic" }));

    m_log.clear();
    // A second click on the same radio button turns the entry off again, so it works as a toggle
    // and not as one choice of a group.
    cellRadio(table("tableWidget_number_sort"), 0, 2)->click();
    EXPECT_FALSE(m_data.listNumberSortingData[0].enable);
    EXPECT_EQ(m_log, QStringList({ "remove 排名1", "format", "rename", "logic" }));

    m_log.clear();
    child<QRadioButton>("radButton_number_sorting")->click();
    // All four names are removed whatever their state: 排名1 is already gone and 排名3 and 排名4 were
    // never added, so removal has to accept a name without an item.
    EXPECT_EQ(m_log,
              QStringList({ "remove 排名1", "remove 排名2", "remove 排名3", "remove 排名4", "format", "rename" }));
    EXPECT_TRUE(m_device.tools.empty());
}

TEST_F(NumberSortingTest, OpeningRefusesWithoutToolsOrWhenDisabled)
{
    install();
    m_data.listNumberSortingData[0].enable = true;
    // Entry 1 is enabled, so the empty tool list is the one reason for this refusal.
    openDetail("tableWidget_number_sort", 0);
    m_device.tools = { tool("圆", "ShapeFindCircle", "c") };
    // Now a tool exists but entry 2 is off, which gives the second box. The tool was added after
    // install(), so opening has to look at the list as it is at that moment.
    openDetail("tableWidget_number_sort", 1);
    EXPECT_EQ(m_messages, QStringList({ "未检测到工具，请先添加工具", "请先打开使能开关" }));
    EXPECT_TRUE(m_log.isEmpty());
    EXPECT_TRUE(child<QWidget>("widget_main")->isVisibleTo(m_widget.get()));
}

TEST_F(NumberSortingTest, MenuOffersValuesTargetsAndAFixedValueButNoCustomItems)
{
    m_device.tools = { tool("圆", "ShapeFindCircle", "c"), tool("计数", "FigureCounter", "f", 2) };
    om::ToolItem logic = tool("逻辑1", "CustomLogicTool", "customlogic1");
    // A custom logic result is in the tool list but must not be offered as a source: the exact
    // menu expected below has no 逻辑1.
    logic.outputToolType = 3;
    m_device.tools.push_back(logic);
    install();
    m_data.listNumberSortingData[0].enable = true;
    openDetail("tableWidget_number_sort", 0);

    EXPECT_EQ(menuTexts(sourceMenu()), QStringList({ "圆", "计数", "固定数值" }));
    EXPECT_EQ(menuTexts(menuAction(sourceMenu(), { "圆" })->menu()), QStringList({ "圆心X", "圆心Y", "直径" }))
        << "results and counts are not ranked";
    EXPECT_EQ(menuTexts(menuAction(sourceMenu(), { "计数" })->menu()), QStringList({ "图案1", "图案2" }));
    // A coordinate of a counter target has one more level, and the position in this list is the
    // coordinateIndex stored with the source.
    EXPECT_EQ(menuTexts(menuAction(sourceMenu(), { "计数", "图案2", "图案中心X" })->menu()),
              QStringList({ "图像坐标", "手眼坐标", "物理坐标" }));
}

TEST_F(NumberSortingTest, SourcesFromTheMenuAreRecordedAndShown)
{
    openFirstEntry();
    addSource({ "圆", "直径" });
    addSource({ "计数", "图案2", "图案中心Y", "物理坐标" });
    addSource({ "固定数值" });

    const auto &list = first().sourceList;
    EXPECT_TRUE(list.isEmpty()) << "sources reach the record on OK only";
    EXPECT_EQ(columnTexts(sources(), 0), QStringList({ "D1", "D2", "D3" }));
    EXPECT_EQ(sources()->item(0, 1)->text(), "<圆>直径");
    EXPECT_EQ(sources()->item(1, 1)->text(), "<计数(图案2)>图案中心Y物理坐标");
    // A fixed value has an editable field as its cell widget, where the rows of tool sources have
    // a plain text item.
    auto *fixed = qobject_cast<QLineEdit *>(sources()->cellWidget(2, 1));
    ASSERT_NE(fixed, nullptr);
    EXPECT_TRUE(fixed->text().isEmpty());
    fixed->setText("-1.5");
    // setText() alone does not end the editing, so the signal is sent by hand as leaving the field
    // would send it.
    Q_EMIT fixed->editingFinished();

    child<QPushButton>("pushButton_number_sorting_ok")->click();
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[0].toolUuid, "c");
    EXPECT_EQ(list[0].toolName, "圆");
    EXPECT_EQ(list[0].sourceToolName, "直径");
    EXPECT_EQ(list[0].itemTpye, XEnum::OutputItem::Diameter);
    EXPECT_EQ(list[1].toolUuid, "f");
    // The target becomes part of the stored name, while the indexes count from zero: 图案2 is
    // subItemIndex 1 and 物理坐标, third of the coordinate types, is coordinateIndex 2.
    EXPECT_EQ(list[1].toolName, "计数(图案2)");
    EXPECT_EQ(list[1].itemTpye, XEnum::OutputItem::CenterY);
    EXPECT_EQ(list[1].subItemIndex, 1);
    EXPECT_EQ(list[1].coordinateIndex, 2);
    // No real tool stands behind a fixed value, so it is stored with this constant id, an empty
    // sourceToolName and its number as text.
    EXPECT_EQ(list[2].toolUuid, "customnumber");
    EXPECT_EQ(list[2].toolName, "固定数值");
    EXPECT_EQ(list[2].itemTpye, XEnum::OutputItem::CustomNumber);
    EXPECT_EQ(list[2].customNumber, "-1.5");
    EXPECT_TRUE(list[2].sourceToolName.empty());
    for (const om::NumberSortingSource &source : list) {
        // The same value for all three sources, so index does not give a source's position; the
        // order of the list does.
        EXPECT_EQ(source.index, 1);
        EXPECT_TRUE(QString::fromStdString(source.uuid).startsWith('{'));
    }
    EXPECT_NE(list[0].uuid, list[1].uuid);
    // Confirming refreshes the entry's tool-list item with the new source count.
    ASSERT_EQ(toolsOfKind(4), 1);
    EXPECT_EQ(m_device.tools.back().sortingSourceNum, 3);

    // Reopening shows the stored sources again.
    openDetail("tableWidget_number_sort", 0);
    EXPECT_EQ(sources()->rowCount(), 3);
    EXPECT_EQ(qobject_cast<QLineEdit *>(sources()->cellWidget(2, 1))->text(), "-1.5");
}

TEST_F(NumberSortingTest, CoordinateTypesAreOfferedInTheInterfaceLanguageAndStoredAsBefore)
{
    CoordinateNamesTagger tagger;
    // Installed before the page opens, so that the menu labels pass through it. The label then
    // carries the "en:" mark, while the row text must keep the untranslated name.
    QCoreApplication::installTranslator(&tagger);
    openFirstEntry();
    QAction *shown = menuAction(sourceMenu(), { "计数", "图案2", "图案中心Y", "en:物理坐标" });
    // Removed ahead of the assertion, which returns from the test when it fails; the row text is
    // then made without the translator.
    QCoreApplication::removeTranslator(&tagger);
    ASSERT_NE(shown, nullptr);
    shown->trigger();
    EXPECT_EQ(sources()->item(0, 1)->text(), "<计数(图案2)>图案中心Y物理坐标");
}

TEST_F(NumberSortingTest, FixedValuesTakeOnlySignedDecimals)
{
    openFirstEntry();
    addSource({ "固定数值" });
    auto *fixed = qobject_cast<QLineEdit *>(sources()->cellWidget(0, 1));
    ASSERT_NE(fixed, nullptr);
    const QValidator *validator = fixed->validator();
    ASSERT_NE(validator, nullptr);
    // The empty text is acceptable, so a fixed value may be left blank. An exponent is refused
    // although it is a valid number elsewhere.
    const std::pair<QString, bool> cases[]
        = { { "-1.5", true }, { "+3", true },   { ".5", true },     { "", true },
            { "abc", false }, { "1e5", false }, { "1.2.3", false }, { "--1", false } };
    for (const auto &[text, accepted] : cases) {
        // validate() takes its text and position by non-const reference and may change them, so
        // each case gets its own copy.
        QString input = text;
        int position = 0;
        EXPECT_EQ(validator->validate(input, position) == QValidator::Acceptable, accepted) << text.toStdString();
    }
}

TEST_F(NumberSortingTest, DeletingARowRenumbersAndKeepsTheOthersInOrder)
{
    openFirstEntry();
    addSource({ "圆", "圆心X" });
    addSource({ "圆", "圆心Y" });
    addSource({ "圆", "直径" });
    // Removes the middle of three rows: the former D3 moves up and is numbered D2, and OK then
    // stores 圆心X and 直径 in that order.
    om::cellButton(sources(), 1, 2)->click();
    EXPECT_EQ(columnTexts(sources(), 0), QStringList({ "D1", "D2" }));
    EXPECT_EQ(columnTexts(sources(), 1), QStringList({ "<圆>圆心X", "<圆>直径" }));
    child<QPushButton>("pushButton_number_sorting_ok")->click();
    ASSERT_EQ(first().sourceList.size(), 2);
    EXPECT_EQ(first().sourceList[0].sourceToolName, "圆心X");
    EXPECT_EQ(first().sourceList[1].sourceToolName, "直径");
}

TEST_F(NumberSortingTest, RankListMustAlignWithTheSources)
{
    openFirstEntry();
    for (int i = 0; i < 3; ++i)
        addSource({ "圆", "圆心X" });
    // With three sources the list needs three comma-separated fields or none at all. One trailing
    // comma is ignored, but the empty field inside "1,,2,3" is not skipped. A "+" joins ranks
    // within a field, so "1+2,3,4" still counts as three.
    const std::pair<QString, bool> cases[]
        = { { "1,2,3", true },   { "1,2,3,", true },   { "", true },       { "1,2", false },
            { "1,,2,3", false }, { "1,2,3,4", false }, { "1+2,3,4", true } };
    for (const auto &[text, accepted] : cases) {
        m_messages.clear();
        setRanks(text);
        Q_EMIT child<QLineEdit>("lineEdit_standard_order")->editingFinished();
        EXPECT_EQ(m_messages.isEmpty(), accepted) << text.toStdString();
        if (!accepted) {
            EXPECT_EQ(m_messages, QStringList({ "请输入以逗号为间隔的排名组合，数量需要对齐" }));
        }
    }

    // A rank list that does not align stops OK and the test run.
    QSignalSpy tests(m_widget.get(), &om::CustomWidget::signalNumberSortingTest);
    setRanks("1,2");
    // Both buttons repeat the check on their own, since no editingFinished was emitted for this
    // text: two ranks face three sources, so no signal goes out and the page stays open.
    child<QPushButton>("pushButton_test_number_sort")->click();
    child<QPushButton>("pushButton_number_sorting_ok")->click();
    EXPECT_EQ(tests.count(), 0);
    EXPECT_TRUE(child<QWidget>("widget_number_sorting_detail")->isVisibleTo(m_widget.get()));
    EXPECT_TRUE(first().standardOrder.empty());
    // Only digits, "+" and "," can be typed.
    QString typed = "1;2";
    int position = 0;
    // Invalid and not merely Intermediate: a line edit rejects typed input that is Invalid but
    // lets Intermediate text stand.
    EXPECT_EQ(child<QLineEdit>("lineEdit_standard_order")->validator()->validate(typed, position), QValidator::Invalid);
}

TEST_F(NumberSortingTest, TestRunSendsTheEditedCopyAndOkStoresIt)
{
    openFirstEntry();
    addSource({ "圆", "圆心X" });
    addSource({ "圆", "直径" });
    setRanks("2,1");
    child<QComboBox>("comboBox_sort_order")->setCurrentIndex(1);
    child<QPushButton>("pushButton_filter_ng")->click();

    QSignalSpy tests(m_widget.get(), &om::CustomWidget::signalNumberSortingTest);
    child<QPushButton>("pushButton_test_number_sort")->click();
    ASSERT_EQ(tests.count(), 1);
    // The signal carries the page's working copy with every pending edit, although none of them is
    // in the record yet.
    const auto sent = tests.takeFirst().at(0).value<om::NumberSortingData>();
    EXPECT_EQ(sent.uuid, "numberSorting1");
    EXPECT_EQ(sent.standardOrder, "2,1");
    EXPECT_EQ(static_cast<int>(sent.orderType), 1);
    EXPECT_EQ(static_cast<int>(sent.filter), 1);
    EXPECT_EQ(sent.sourceList.size(), 2);
    EXPECT_TRUE(child<QWidget>("widget_number_sorting_detail")->isVisibleTo(m_widget.get()));
    EXPECT_TRUE(first().standardOrder.empty()) << "the test run leaves the record alone";

    child<QPushButton>("pushButton_number_sorting_ok")->click();
    // The log was last cleared in openFirstEntry, so this also shows that adding sources and the
    // test run touched nothing in the tool list. The order of the steps is compared too.
    EXPECT_EQ(m_log, QStringList({ "prevNext 1", "editing 0", "add 排名1 4", "format", "rename", "logic" }));
    EXPECT_EQ(first().standardOrder, "2,1");
    EXPECT_EQ(static_cast<int>(first().orderType), 1);
    EXPECT_EQ(static_cast<int>(first().filter), 1);

    openDetail("tableWidget_number_sort", 0);
    EXPECT_TRUE(child<QPushButton>("pushButton_filter_ng")->isChecked());
    EXPECT_EQ(child<QComboBox>("comboBox_sort_order")->currentIndex(), 1);
    EXPECT_EQ(child<QLineEdit>("lineEdit_standard_order")->text(), "2,1");
}

TEST_F(NumberSortingTest, CancelDropsTheEdits)
{
    openFirstEntry();
    addSource({ "圆", "圆心X" });
    setRanks("1");
    child<QPushButton>("pushButton_number_sorting_cancel")->click();
    EXPECT_TRUE(first().sourceList.isEmpty());
    EXPECT_TRUE(first().standardOrder.empty());
    EXPECT_TRUE(child<QWidget>("widget_main")->isVisibleTo(m_widget.get()));
    // Reopening loads the page from the record again, so rows left over from the cancelled edit
    // would show up here.
    openDetail("tableWidget_number_sort", 0);
    EXPECT_EQ(sources()->rowCount(), 0);
}

TEST_F(NumberSortingTest, EveryEntryCanBeTestRun)
{
    m_device.tools = { tool("圆", "ShapeFindCircle", "c") };
    install();
    QSignalSpy tests(m_widget.get(), &om::CustomWidget::signalNumberSortingTest);
    for (int entry = 0; entry < 4; ++entry) {
        m_data.listNumberSortingData[entry].enable = true;
        openDetail("tableWidget_number_sort", entry);
        // An entry without sources and ranks can be run too, because an empty rank list passes the
        // check.
        child<QPushButton>("pushButton_test_number_sort")->click();
        // Leaves the detail page before the next entry is opened from the main page's table.
        child<QPushButton>("pushButton_number_sorting_cancel")->click();
    }
    ASSERT_EQ(tests.count(), 4);
    // The record's index counts from one, so the entry in row 0 is sent with index 1.
    for (int entry = 0; entry < 4; ++entry)
        EXPECT_EQ(tests.at(entry).at(0).value<om::NumberSortingData>().index, entry + 1);
}

TEST_F(NumberSortingTest, ResultShowsFromTheFourthCharacterAsPlainText)
{
    openFirstEntry();
    auto *result = child<QLabel>("label_number_sort_result");
    EXPECT_EQ(result->textFormat(), Qt::PlainText);
    // The cases share one label, so their order matters. Three characters are cut, which turns
    // "12345" into "45" and leaves nothing of "abc" or "xy". Empty text does not touch the label:
    // the first "" finds it already empty, the last one leaves the "45" of the case before.
    const std::pair<QString, QString> cases[]
        = { { "S0_<i>x</i>", "<i>x</i>" }, { "abc", "" }, { "", "" }, { "xy", "" }, { "12345", "45" }, { "", "45" } };
    for (const auto &[text, shown] : cases) {
        m_widget->showNumberSortingResult(text);
        EXPECT_EQ(result->text(), shown) << text.toStdString();
    }
}

} // namespace

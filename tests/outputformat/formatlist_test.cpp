// The output format list of the format page: the insert menu, the rows it adds and their records, the row handlers,
// moves and deletion, and the rebuild that marks items whose tool has gone.
#include "formatpagefixture.h"

#include "model/xenum_tools.h"

#include <QLineEdit>
#include <QMap>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QValidator>

using namespace formatpage;

namespace {

// Composes the list through the insert menu as a user does and compares the table with the records
// behind it. Columns are tool, item, display type, separator, coordinate system and delete button.
// Rows and records start in the same order, but the boxes find their record by its uuid.
class FormatList : public FormatPageTest
{
protected:
    QTableWidget *rows() const { return table("tableWidget_output_format_list"); }
    std::vector<om::FormatDataItem> &records() { return m_view.data().outputFormatDataMzList_display; }
    // Gives null when the cell holds no combo box, which rowTexts() uses to tell the kinds of cell
    // apart.
    QComboBox *box(int row, int column) const { return qobject_cast<QComboBox *>(rows()->cellWidget(row, column)); }

    void choose(const QStringList &path)
    {
        QAction *action = menuAction(path);
        // The ASSERT ends only this helper; a missing path is reported and the test goes on
        // without the row.
        ASSERT_NE(action, nullptr) << path.join(" > ").toStdString();
        action->trigger();
    }

    // Column texts of a row: an item's text, a box's current text, a line edit's text, "button" for the delete cell.
    QStringList rowTexts(int row) const
    {
        QStringList texts;
        for (int column = 0; column < rows()->columnCount(); ++column) {
            // Plain items are tried first, then the cell widgets by type. A cell with none of
            // these gives an empty string, so the list has one entry per column.
            if (const QTableWidgetItem *item = rows()->item(row, column))
                texts << item->text();
            else if (const auto *combo = box(row, column))
                texts << combo->currentText();
            else if (const auto *edit = qobject_cast<QLineEdit *>(rows()->cellWidget(row, column)))
                texts << edit->text();
            else
                texts << (cellButton(rows(), row, column) ? QStringLiteral("button") : QString());
        }
        return texts;
    }

    std::vector<om::ToolItem> tools()
    {
        // Two sorting sources give the rank check submenu its entries; the tool "Empty" keeps the
        // default count and so offers none. The order of this list matters to the rebuild test,
        // which removes the width tool at index 1.
        om::ToolItem sorting = tool("Sort", "NumberSortingTool", "n1");
        sorting.sortingSourceNum = 2;
        return { tool("T", "FigureLocate", "f1", 3), tool("W", "WidthDetection", "w1"),
                 tool("C", "FigureCounter", "c1", 2), sorting, tool("Empty", "NumberSortingTool", "n2") };
    }
};

} // namespace

TEST_F(FormatList, menuPathsAddRowsAndRecords)
{
    install(tools());
    // One menu path with the record fields and row texts it must produce. The target number counts
    // from 1 in the menu and from 0 in subitem, so 图案2 is stored as 1.
    struct Case
    {
        QStringList path;
        std::string toolName;
        int toolMode;
        int type;
        int subitem;
        int coordinate;
        int showIndex;
        QStringList showEntries;
        QStringList row;
    };
    // The first decimal entry is stored as display type 3, so the stored value is the box position
    // plus 3. Items offering only 1和0 store 0.
    const QStringList decimals { "1位小数", "2位小数", "3位小数", "4位小数" };
    const std::vector<Case> cases {
        { { "T", "图案2", "坐标X", "手眼坐标" },
          "T(图案2)",
          0,
          4,
          1,
          1,
          3,
          decimals,
          { "T(图案2)", "坐标X", "1位小数", "  _", "手眼坐标", "button" } },
        { { "T", "图案3", "运行结果" },
          "T(图案3)",
          0,
          42,
          2,
          0,
          0,
          { "1和0" },
          { "T(图案3)", "运行结果", "1和0", "  _", "--", "button" } },
        { { "T", "目标个数(全部)" },
          "T",
          7,
          2,
          0,
          0,
          3,
          decimals,
          { "T", "目标个数(全部)", "1位小数", "  _", "--", "button" } },
        { { "W", "宽度" }, "W", 7, 77, 0, 0, 3, decimals, { "W", "宽度", "1位小数", "  _", "图像坐标", "button" } },
        { { "C", "运行结果" }, "C", 7, 0, 0, 0, 0, { "1和0" }, { "C", "运行结果", "1和0", "  _", "--", "button" } },
        { { "C", "图案个数" }, "C", 7, 1, 0, 0, 3, decimals, { "C", "图案个数", "1位小数", "  _", "--", "button" } },
        { { "C", "图案2", "图案中心X" },
          "C(图案2)",
          0,
          4,
          1,
          0,
          3,
          decimals,
          { "C(图案2)", "图案中心X", "1位小数", "  _", "--", "button" } },
        { { "Sort", "名次校验", "第1项校验结果" },
          "Sort(名次校验)",
          0,
          63,
          1,
          0,
          0,
          { "1和0" },
          { "Sort(名次校验)", "第1项校验结果", "1和0", "  _", "--", "button" } },
    };
    // Rows accumulate over the cases, so case i is checked against row i and the last record.
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case &c = cases[i];
        SCOPED_TRACE(c.path.join(" > ").toStdString());
        choose(c.path);
        ASSERT_EQ(records().size(), i + 1);
        const om::FormatDataItem &record = records().back();
        EXPECT_EQ(record.toolName, c.toolName);
        // A path of four ends in the coordinate system, so the item name is the third part: T,
        // 图案2, 坐标X, 手眼坐标 gives 坐标X. Shorter paths end in the item name itself.
        EXPECT_EQ(record.attrName, c.path.size() == 4 ? c.path[2].toStdString() : c.path.last().toStdString());
        EXPECT_EQ(record.toolMode, c.toolMode);
        EXPECT_EQ(record.tool_ip, "192.0.2.11");
        EXPECT_EQ(record.formatItemType, c.type);
        EXPECT_EQ(record.formatSubitemIndex, c.subitem);
        EXPECT_EQ(record.coordinateIndex, c.coordinate);
        EXPECT_EQ(record.formatItemShowTypeIndex, c.showIndex);
        EXPECT_EQ(record.seperatorIndex, 0);
        EXPECT_FALSE(record.offline);
        EXPECT_TRUE(record.customString.empty());
        EXPECT_EQ(record.formatUuid.front(), '{');
        EXPECT_EQ(rowTexts(static_cast<int>(i)), c.row);
        EXPECT_EQ(items(box(static_cast<int>(i), 2)), c.showEntries);
        // The box carries the record's uuid, the link by which a later edit finds its record.
        EXPECT_EQ(box(static_cast<int>(i), 2)->property("row_uuid").toString().toStdString(), record.formatUuid);
    }
    EXPECT_EQ(records()[0].toolUuid, "f1");
    EXPECT_EQ(records()[0].tool_type, "FigureLocate");
    // The width item offers no 手眼坐标, so a position in this box is not the stored coordinate value.
    EXPECT_EQ(items(box(3, 4)), (QStringList { "图像坐标", "物理坐标" }));
    // The tool T was given three targets, so a fourth must not be offered.
    EXPECT_EQ(menuAction({ "T", "图案4" }), nullptr);
    // Rank checks count from 0 in the menu as well, so the number in the text equals the stored
    // subitem, unlike the numbered targets.
    EXPECT_EQ(menuAction({ "Sort", "名次校验", "第0项校验结果" })->property("subitem_index").toInt(), 0);
    // A sorting without sources keeps its submenu, but the submenu is empty.
    EXPECT_NE(menuAction({ "Empty", "名次校验" }), nullptr);
    EXPECT_TRUE(menuAction({ "Empty", "名次校验" })->menu()->actions().isEmpty());
}

// Every tool type's own submenus in the insert menu: the first target's items, "item>" where an item offers its
// coordinate types, and the rank checks of a number sorting.
TEST_F(FormatList, eachToolTypeOffersItsTargetsAndRankChecks)
{
    // Name, type and uuid all come from the enumerator, so the tool's menu entry can be found by
    // its type. Walking the enum brings a newly added type into the test by itself.
    std::vector<om::ToolItem> everyType;
    for (const int32_t value : XEnum::valueList<XEnum::ToolType>()) {
        const std::string name = XEnum::toQString(XEnum::ToolType(value)).toStdString();
        everyType.push_back(tool(name, name, "u" + name));
    }
    install(everyType);
    const QString pose = QStringLiteral("[运行结果,坐标X>,坐标Y>,角度>]");
    // Types not listed here yield an empty string from value(), which means that they must have no
    // submenus.
    const QMap<QString, QString> expected {
        { "FigureLocate", "图案1" + pose },
        { "CircleCorrect", QStringLiteral("圆1[运行结果,坐标X>,坐标Y>]") },
        { "LineCorrect", QStringLiteral("直线1[运行结果,起点X>,起点Y>,终点X>,终点Y>,中点X>,中点Y>,角度>,角度偏移>]") },
        { "StatusTool", "目标1" + pose },
        { "OffsetCompensation", "目标1" + pose },
        { "GrayClassification", "结果1" + pose },
        { "BlobClassification", "结果1" + pose },
        { "ShapeFindBlob", QStringLiteral("斑点1[斑点中心X>,斑点中心Y>,斑点宽度>,斑点高度>,斑点面积>,斑点角度>]") },
        { "BlobCounter", QStringLiteral("斑点1[斑点中心X,斑点中心Y,斑点宽度,斑点高度,斑点面积]") },
        { "FigureCounter", QStringLiteral("图案1[图案中心X,图案中心Y,图案角度]") },
        { "NumberSortingTool", QStringLiteral("名次校验[]") },
    };
    for (const om::ToolItem &item : everyType) {
        const QString type = QString::fromStdString(item.type);
        SCOPED_TRACE(item.type);
        QAction *toolEntry = menuAction({ type });
        ASSERT_NE(toolEntry, nullptr);
        QStringList submenus;
        for (QAction *entry : toolEntry->menu()->actions()) {
            // Entries without a submenu belong to the tool as a whole and are not compared here.
            if (!entry->menu())
                continue;
            QStringList texts;
            for (QAction *inner : entry->menu()->actions())
                texts << inner->text() + (inner->menu() ? QStringLiteral(">") : QString());
            // Gives for example 名次校验[] for a sorting without sources. An additional target would
            // add another group and make the comparison fail.
            submenus << QStringLiteral("%1[%2]").arg(entry->text(), texts.join(','));
        }
        EXPECT_EQ(submenus.join(' '), expected.value(type));
    }
}

TEST_F(FormatList, fixedElementsAndCustomStrings)
{
    install(tools());
    choose({ "符号", "回车(\\r)" });
    choose({ "状态定义" });
    choose({ "自定义字符串" });
    // The row drops the bracketed escape that the menu shows, while the record's toolName keeps
    // the full text 回车(\r).
    EXPECT_EQ(rowTexts(0), (QStringList { "--", "回车", "--", "--", "--", "button" }));
    EXPECT_EQ(rowTexts(1), (QStringList { "--", "状态定义", "--", "--", "--", "button" }));
    EXPECT_EQ(rowTexts(2), (QStringList { "字符串", "", "--", "--", "--", "button" }));
    ASSERT_EQ(records().size(), 3u);
    EXPECT_EQ(records()[0].toolName, "回车(\\r)");
    EXPECT_EQ(records()[0].tool_type, "CarriageReturn");
    // A fixed element belongs to no tool, so its type name also serves as its uuid.
    EXPECT_EQ(records()[0].toolUuid, "CarriageReturn");
    EXPECT_EQ(records()[0].formatItemType, 0);
    EXPECT_EQ(records()[1].tool_type, "ProjectResultOutput");
    EXPECT_EQ(records()[2].tool_type, "CustomString");
    EXPECT_EQ(records()[2].formatItemType, 0);

    auto *text = qobject_cast<QLineEdit *>(rows()->cellWidget(2, 1));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->objectName(), QStringLiteral("customStringLineEdit"));
    // The tab is selected and the page shown before setFocus(), because a widget receives the
    // focus only once it is visible.
    m_page->findChild<QTabWidget *>(QStringLiteral("tabWidgetOutStatus"))->setCurrentIndex(2);
    m_page->show();
    text->setFocus();
    QTest::keyClicks(text, QStringLiteral("ab c"));
    // Only printable ASCII can be typed.
    QString typed = QStringLiteral("ab cé字");
    // validate() takes text and position by reference, so both have to be variables.
    int position = 0;
    // The text begins with the accepted "ab c", so the refusal comes from the characters after it.
    // Invalid, unlike Intermediate, makes the line edit reject the input.
    EXPECT_EQ(text->validator()->validate(typed, position), QValidator::Invalid);
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_EQ(records()[2].customString, "ab c");
}

TEST_F(FormatList, rowBoxesWriteTheirRecordByIdentity)
{
    install(tools());
    choose({ "W", "宽度" });
    choose({ "T", "图案1", "角度", "图像坐标" });
    // Records are found by identity: reordering the list under the rows does not misdirect an edit.
    std::swap(records()[0], records()[1]);
    // After the swap, row 0 (宽度) belongs to records()[1]. Position 2 in the decimal box is stored
    // as 3 + 2 = 5.
    box(0, 2)->setCurrentIndex(2);
    box(0, 3)->setCurrentIndex(4);
    // 物理坐标 is the second entry of this box but is stored as 2: the values are 0 for 图像坐标, 1 for
    // 手眼坐标 and 2 for 物理坐标, whichever of them a box offers.
    box(0, 4)->setCurrentText(QStringLiteral("物理坐标"));
    EXPECT_EQ(records()[1].formatItemShowTypeIndex, 5);
    EXPECT_EQ(records()[1].seperatorIndex, 4);
    EXPECT_EQ(records()[1].coordinateIndex, 2);
    box(1, 4)->setCurrentText(QStringLiteral("手眼坐标"));
    EXPECT_EQ(records()[0].coordinateIndex, 1);
    // The other record keeps its default display type, so the edits in row 0 did not reach it.
    EXPECT_EQ(records()[0].formatItemShowTypeIndex, 3);
}

TEST_F(FormatList, movesAndDeletionKeepRowsAndRecordsInStep)
{
    install(tools());
    for (const char *attr : { "宽度", "运行结果" })
        choose({ "W", attr });
    choose({ "符号", "换行(\\n)" });
    choose({ "自定义字符串" });
    // Item name and type together tell the four records apart: the two W rows differ by name, and
    // the fixed elements by type.
    const auto names = [this] {
        QStringList texts;
        for (const om::FormatDataItem &record : records())
            texts << QString::fromStdString(record.attrName + record.tool_type);
        return texts;
    };
    const QStringList start = names();
    auto *up = child<QPushButton>("btn_moveUp");
    auto *down = child<QPushButton>("btn_moveDown");

    // Moving without a selection, the first row up or the last row down must leave the order
    // unchanged.
    up->click(); // no selection
    rows()->setCurrentCell(0, 0);
    up->click();
    EXPECT_EQ(names(), start);
    rows()->setCurrentCell(3, 0);
    down->click();
    EXPECT_EQ(names(), start);
    EXPECT_EQ(rows()->rowCount(), 4);

    rows()->setCurrentCell(2, 0);
    up->click();
    EXPECT_EQ(names(), (QStringList { start[0], start[2], start[1], start[3] }));
    // The selection follows the moved row, which lets the next click on down take the same row
    // back without selecting it again.
    EXPECT_EQ(rows()->currentRow(), 1);
    EXPECT_EQ(rowTexts(1)[1], QStringLiteral("换行"));
    down->click();
    EXPECT_EQ(names(), start);
    EXPECT_EQ(rows()->currentRow(), 2);

    // Keeping the pointer shows later that deleting a row shifts the remaining widgets up instead
    // of creating them anew.
    QWidget *lastEdit = rows()->cellWidget(3, 1);
    cellButton(rows(), 1, 5)->click();
    EXPECT_EQ(names(), (QStringList { start[0], start[2], start[3] }));
    EXPECT_EQ(rows()->rowCount(), 3);
    EXPECT_EQ(rows()->cellWidget(2, 1), lastEdit);
    // This button was created for row 3 and now stands in row 2, so it must delete by its present
    // position. Row 2 goes before row 0 so that the first deletion does not shift the second.
    cellButton(rows(), 2, 5)->click();
    cellButton(rows(), 0, 5)->click();
    EXPECT_EQ(names(), (QStringList { start[2] }));
    EXPECT_EQ(rowTexts(0)[1], QStringLiteral("换行"));
}

TEST_F(FormatList, rebuildMarksItemsOfGoneToolsBothWaysAndAbsorbsBadStoredValues)
{
    install(tools());
    choose({ "W", "宽度" });
    EXPECT_EQ(menuAction({ "<i>", "x" }), nullptr);
    ASSERT_EQ(records().size(), 1u);
    // The bad records are copies of a valid one with single fields spoiled, and each gets its own
    // uuid because rows are tied to records by it.
    om::FormatDataItem unknown = records()[0];
    unknown.formatUuid = "{unknown}";
    unknown.formatItemType = 500; // from newer firmware
    unknown.formatItemShowTypeIndex = 9;
    unknown.seperatorIndex = 12;
    records().push_back(unknown);
    om::FormatDataItem lowShow = records()[0];
    lowShow.formatUuid = "{low}";
    // Display type 1 lies below the decimal range that starts at 3, and coordinate 5 lies beyond
    // the known values 0 to 2.
    lowShow.formatItemShowTypeIndex = 1;
    lowShow.coordinateIndex = 5;
    records().push_back(lowShow);
    om::FormatDataItem noUuid = records()[0];
    // A record without a uuid gets no row, so the four records give three rows.
    noUuid.formatUuid.clear();
    records().push_back(noUuid);

    // The width tool leaves the device: its items show "未定义" and keep their names.
    std::vector<om::ToolItem> &device = m_view.data().deviceData.devices.front().tools;
    // A copy is taken, since erase() moves the following tools into this place.
    const om::ToolItem width = device[1];
    device.erase(device.begin() + 1);
    installCycle();
    ASSERT_EQ(rows()->rowCount(), 3);
    EXPECT_EQ(rowTexts(0), (QStringList { "未定义", "未定义", "1位小数", "  _", "图像坐标", "button" }));
    // Only the display and the offline flag change; the names stay in the record and can be shown
    // again when the tool returns.
    EXPECT_TRUE(records()[0].offline);
    EXPECT_EQ(records()[0].toolName, "W");
    EXPECT_EQ(records()[0].attrName, "宽度");
    // An unknown item type is a number without a coordinate system; its show index 9 becomes 0, which the
    // decimal box does not offer, so it shows its first entry.
    EXPECT_EQ(rowTexts(1), (QStringList { "未定义", "未定义", "1位小数", "  _", "--", "button" }));
    EXPECT_EQ(records()[1].formatItemType, 500);
    // The display type is corrected in the record itself, while the separator 12 stays stored and
    // only its box falls back to the first entry.
    EXPECT_EQ(records()[1].formatItemShowTypeIndex, 0);
    EXPECT_EQ(records()[1].seperatorIndex, 12);
    EXPECT_EQ(rowTexts(2)[2], QStringLiteral("1位小数"));
    EXPECT_EQ(rowTexts(2)[4], QStringLiteral("图像坐标"));
    // Values that the boxes cannot show fall back in the display only; the record keeps 1 and 5.
    EXPECT_EQ(records()[2].formatItemShowTypeIndex, 1);
    EXPECT_EQ(records()[2].coordinateIndex, 5);

    // The tool comes back at the end of the list instead of at index 1, so its items must be
    // matched without relying on its position.
    device.push_back(width);
    installCycle();
    EXPECT_FALSE(records()[0].offline);
    EXPECT_EQ(rowTexts(0)[0], QStringLiteral("W"));
    EXPECT_EQ(rowTexts(0)[1], QStringLiteral("宽度"));
}

TEST_F(FormatList, namesShowLiterallyAndTargetCountsFollowTheStatusTool)
{
    install({ tool("<b>T</b>", "StatusTool", "s1"), tool("A&B", "FigureCounter", "a1") });
    // A single ampersand in a menu text marks a shortcut key, so the name appears there with the
    // character doubled.
    EXPECT_NE(menuAction({ "A&&B", "运行结果" }), nullptr);
    choose({ "<b>T</b>", "目标1", "坐标Y", "物理坐标" });
    ASSERT_EQ(rows()->rowCount(), 1);
    EXPECT_EQ(rowTexts(0)[0], QStringLiteral("<b>T</b>(目标1)"));
    // Qt tooltips interpret markup, so the name has to be escaped there, while the table cell
    // shows it as it is.
    EXPECT_TRUE(rows()->item(0, 0)->toolTip().contains(QStringLiteral("&lt;b&gt;")));

    EXPECT_EQ(menuAction({ "<b>T</b>", "目标2" }), nullptr);
    // The new target count goes into the device data first; the reinstall then builds the menu
    // from it. In the opposite order the menu would still offer one target.
    Q_EMIT m_page->signalUpdateToolData(QStringLiteral("s1"), 4);
    EXPECT_EQ(m_view.data().deviceData.devices.front().tools[0].targetNumHigh, 4);
    Q_EMIT m_page->signalOutputFormatReinstall();
    EXPECT_NE(menuAction({ "<b>T</b>", "目标4", "坐标X", "手眼坐标" }), nullptr);
    // The reinstall must rebuild the existing row, not append it a second time.
    EXPECT_EQ(rows()->rowCount(), 1);
}

// An output string composed from the menu is its rows, and in the custom mode a state's preview.
TEST_F(FormatList, aComposedOutputStringShowsAsRowsAndAsTheStatesPreview)
{
    install(tools());
    choose({ "T", "图案1", "坐标X", "图像坐标" });
    choose({ "W", "宽度" });
    choose({ "符号", "回车(\\r)" });
    ASSERT_EQ(rows()->rowCount(), 3);
    EXPECT_EQ(rowTexts(0).mid(0, 2), (QStringList { "T(图案1)", "坐标X" }));
    EXPECT_EQ(rowTexts(1).mid(0, 2), (QStringList { "W", "宽度" }));
    EXPECT_EQ(rowTexts(2).mid(0, 2), (QStringList { "--", "回车" }));
    // The separator stands in front of its item: index 1 puts the comma before W, while rows 0 and
    // 2 keep index 0, the underscore.
    box(1, 3)->setCurrentIndex(1);

    // Index 4 selects the custom mode, and the same number is the key under which the lists are
    // read back below.
    child<QComboBox>("speCbx_toolsoutput_mode")->setCurrentIndex(4);
    child<QComboBox>("cboxOutputState")->setCurrentText(QStringLiteral("S1"));
    // Adding the state takes over the list composed so far, so S1 receives all three items with
    // their separators.
    child<QPushButton>("btnAddState")->click();
    EXPECT_EQ(child<QTextBrowser>("formatPreviewBrowser")->toPlainText(),
              QStringLiteral("S1_T(图案1)坐标X,W宽度_回车(\\r)"));
    const auto lists = m_view.outputFormatView()->viewData().outputFormatmMap.at(4);
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].formatDataItemList.size(), 3u);
    EXPECT_EQ(lists[0].formatDataItemList[1].seperatorIndex, 1);
}

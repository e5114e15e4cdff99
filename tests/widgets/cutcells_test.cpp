// The grab check for table and tree cells that show their text cut, on one-cell views sized around their text.
#include "support/cutcells.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

namespace kavrin::test {
namespace {

// Both tests size their column from this text and expect it in full in the report, also when the
// cell shows it cut.
const QString LongText = QStringLiteral("<计数1(Pattern1)>Pattern center X Image coordinates");

// The room a cell's style leaves on both sides of its text.
int cellMargin(const QWidget *view)
{
    return 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
}

} // namespace

TEST(LookChecks, aTableCellThatCutsItsTextIsFound)
{
    // Whole and TextOnlyNoIndicator give the same column width. The second one marks the case
    // where a check box takes part of that width away.
    enum Room { Whole, ShortByTen, TextOnlyNoIndicator };
    const struct
    {
        const char *what;
        Room room;
        bool wraps;
        int lines; // the row's height in lines of the font
        bool checkable;
        Qt::TextElideMode elide;
        // Whether the check is expected to report the cell.
        bool cut;
    } cases[] = {
        { "one line with room", Whole, false, 1, false, Qt::ElideRight, false },
        { "one line elided", ShortByTen, false, 1, false, Qt::ElideRight, true },
        { "one line clipped without an ellipsis", ShortByTen, false, 1, false, Qt::ElideNone, true },
        { "wrapped onto two lines of a row for one", ShortByTen, true, 1, false, Qt::ElideRight, true },
        { "wrapped onto two lines of a row for three", ShortByTen, true, 3, false, Qt::ElideRight, false },
        { "a check box beside a text the cell has room for alone", TextOnlyNoIndicator, false, 1, true, Qt::ElideRight,
          true },
    };
    for (const auto &c : cases) {
        QTableWidget table(1, 1);
        auto *item = new QTableWidgetItem(LongText);
        if (c.checkable) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            // Setting a state is what makes the cell draw an indicator. The flag alone only lets
            // the user change it.
            item->setCheckState(Qt::Checked);
        }
        table.setItem(0, 0, item);
        table.horizontalHeader()->hide();
        table.verticalHeader()->hide();
        table.setWordWrap(c.wraps);
        table.setTextElideMode(c.elide);
        // The width at which the text just fits on one line, margins included.
        const int text = table.fontMetrics().horizontalAdvance(LongText) + cellMargin(&table);
        // If the text needs 300 pixels, the column gets 290 in the short case and 304 in the
        // others.
        table.setColumnWidth(0, c.room == ShortByTen ? text - 10 : text + 4);
        // With a line spacing of 15 a row for one line is 21 pixels high and a row for three is
        // 51. The text wrapped onto two lines needs 30, so it is cut in the first and whole in the
        // second.
        table.setRowHeight(0, table.fontMetrics().lineSpacing() * c.lines + 6);
        // The view is wider than its column, so a cut can come only from the cell and not from the
        // edge of the view.
        table.resize(table.columnWidth(0) + 40, 200);
        table.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
        const QStringList found = cutCells(&table);
        // This has to stop the test on a wrong count, because found.first() below needs an entry.
        ASSERT_EQ(found.size(), c.cut ? 1 : 0) << c.what << ": " << found.join('\n').toStdString();
        if (c.cut) {
            EXPECT_TRUE(found.first().contains(QStringLiteral("row 0 column 0 \"%1\"").arg(LongText)))
                << c.what << ": " << found.first().toStdString();
        }
    }
}

// A tree indents its children: a child's column has room for the text less the indentation.
TEST(LookChecks, anIndentedTreeCellThatCutsItsTextIsFound)
{
    // Declared before the tree, so it is destroyed after the view that uses it.
    QStandardItemModel model;
    auto *parent = new QStandardItem(QStringLiteral("P"));
    parent->appendRow(new QStandardItem(LongText));
    model.appendRow(parent);
    QTreeView tree;
    tree.setObjectName(QStringLiteral("sources"));
    tree.setModel(&model);
    tree.header()->hide();
    // A collapsed parent would leave the child without a visible cell to check.
    tree.expandAll();
    // A stretched last section would fill the view, and the column width set next would not hold.
    tree.header()->setStretchLastSection(false);
    // Enough for the text with 4 pixels to spare if the child were not indented, so the
    // indentation alone causes the cut.
    tree.setColumnWidth(0, tree.fontMetrics().horizontalAdvance(LongText) + cellMargin(&tree) + 4);
    tree.resize(tree.columnWidth(0) + 40, 200);
    tree.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
    const QStringList found = cutCells(&tree);
    // The parent's short "P" fits, so the child is the only entry. Its row 0 is counted within its
    // parent.
    ASSERT_EQ(found.size(), 1) << found.join('\n').toStdString();
    EXPECT_TRUE(found.first().startsWith(QStringLiteral("QTreeView sources row 0 column 0")))
        << found.first().toStdString();

    // With no indentation the same column holds the whole text, and the finding has to vanish.
    tree.setIndentation(0);
    tree.setRootIsDecorated(false);
    EXPECT_EQ(cutCells(&tree).join('\n').toStdString(), "");
}

} // namespace kavrin::test

// The decoded-code table: its nine headers, rows replaced by every list, and headers set again on a language change.
#include "results/codedatatablewidget.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>

namespace {

// Text and grade vary between records. The six 1D fields get the letters A to F, so that a mix-up
// among their columns shows in the row texts.
XStruct::CodeDataInfo code(const QString &text, const QString &grade)
{
    XStruct::CodeDataInfo info;
    info.StrCode = text;
    info.ICodeType = QStringLiteral("QR");
    info.StrCodeLevel = grade;
    info.Str1Decmin = QStringLiteral("A");
    info.Str1Dsc = QStringLiteral("B");
    info.Str1Drmin = QStringLiteral("C");
    info.Str1Dmod = QStringLiteral("D");
    info.Str1Ddecodability = QStringLiteral("E");
    info.Str1Ddefect = QStringLiteral("F");
    return info;
}

QStringList row(const CodeDataTableWidget &table, int r)
{
    QStringList texts;
    for (int c = 0; c < table.columnCount(); ++c)
        texts << (table.item(r, c) ? table.item(r, c)->text() : QStringLiteral("<none>"));
    return texts;
}

QStringList headers(const CodeDataTableWidget &table)
{
    QStringList texts;
    // Every column must have a header item, since its text is read without a null check.
    for (int c = 0; c < table.columnCount(); ++c)
        texts << table.horizontalHeaderItem(c)->text();
    return texts;
}

// The order is that of the row cells: text, type, grade, then the six 1D values. QString decodes
// these plain literals as UTF-8, so the file has to keep that encoding.
const QStringList expectedHeaders { "解码内容",
                                    "码类型",
                                    "评级",
                                    "边缘确认度\n1D-ecmin",
                                    "符号对比度\n1D-sc",
                                    "最小反射率\n1D-rmin",
                                    "模块均匀度\n1D-mod",
                                    "可译码性\n1D-decodability",
                                    "缺陷度\n1D-defect" };

} // namespace

TEST(CodeDataTable, everyListReplacesTheRowsWithCentredCellsInListOrder)
{
    CodeDataTableWidget table;
    EXPECT_EQ(headers(table), expectedHeaders);
    EXPECT_EQ(table.rowCount(), 0);
    EXPECT_EQ(table.editTriggers(), QAbstractItemView::NoEditTriggers);

    table.updateCodeData({ code("first", "A"), code("second", "C") });
    ASSERT_EQ(table.rowCount(), 2);
    // The first three cells are text, type and grade; the letters A to F after them follow the
    // header order.
    EXPECT_EQ(row(table, 0), (QStringList { "first", "QR", "A", "A", "B", "C", "D", "E", "F" }));
    EXPECT_EQ(row(table, 1).first(), "second");
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 9; ++c)
            EXPECT_EQ(table.item(r, c)->textAlignment(), int(Qt::AlignCenter)) << r << "," << c;
    }

    // A shorter list leaves exactly its rows; a record of empty texts a row of empty cells; none, no row.
    table.updateCodeData({ XStruct::CodeDataInfo() });
    ASSERT_EQ(table.rowCount(), 1);
    EXPECT_EQ(row(table, 0), QStringList(QVector<QString>(9).toList()));
    table.updateCodeData({});
    EXPECT_EQ(table.rowCount(), 0);
    // Emptying the table removes rows only; the columns must be there for the next list.
    EXPECT_EQ(table.columnCount(), 9);
}

TEST(CodeDataTable, aLanguageChangeSetsTheHeadersAgainAndKeepsTheRows)
{
    CodeDataTableWidget table;
    table.updateCodeData({ code("kept", "B") });
    // One header is spoiled first. Without this the check below would pass even if the event were
    // ignored.
    table.horizontalHeaderItem(2)->setText(QStringLiteral("stale"));
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack
    // and the headers can be read on the next line.
    QCoreApplication::sendEvent(&table, &change);
    EXPECT_EQ(headers(table), expectedHeaders);
    ASSERT_EQ(table.rowCount(), 1);
    EXPECT_EQ(row(table, 0).first(), "kept");
}

TEST(CodeDataTable, theDecodedTextIsShownWholeBesideEightGrades)
{
    CodeDataTableWidget table;
    table.resize(700, 200); // nine equal columns would be narrower than a 13-digit code
    // The table is shown so that its header is laid out at the size set above before the section
    // widths are read.
    table.show();
    const QHeaderView *header = table.horizontalHeader();
    const QString ean = QStringLiteral("5901234123457");
    table.updateCodeData({ code(ean, "A") });
    EXPECT_GE(header->sectionSize(0), table.fontMetrics().horizontalAdvance(ean) + 6); // with the cell's margins
    for (int c = 1; c < table.columnCount(); ++c)
        EXPECT_GT(header->sectionSize(c), 40) << c;

    // A very long text leaves room for the grades.
    table.updateCodeData({ code(QString(300, QLatin1Char('X')), "B") });
    // The text column is capped at 480 pixels however long the code is. Of a width of 700 that
    // leaves about 220 for eight columns, some 27 each, hence the lower bound of 20 below.
    EXPECT_LE(header->sectionSize(0), 480);
    EXPECT_GT(header->sectionSize(1), 20);
}

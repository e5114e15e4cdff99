// The grab check for table cells and header captions wrapped inside a word, on a one-column table.
#include "support/cellwords.h"

#include "widgets/wholewordsdelegate.h"

#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace kavrin::test {
namespace {

// A one-column table whose cell (and caption) text is laid out in room enough for firstLine and not for one more
// character.
struct OneCellTable
{
    QTableWidget table { 1, 1 };

    OneCellTable(const QString &text, const QString &firstLine, const QString &caption = QString())
    {
        table.setItem(0, 0, new QTableWidgetItem(text));
        table.setHorizontalHeaderLabels({ caption });
        table.horizontalHeader()->setDefaultAlignment(Qt::AlignCenter | Qt::Alignment(Qt::TextWordWrap));
        table.horizontalHeader()->setMinimumSectionSize(1);
        table.horizontalHeader()->setFixedHeight(120);
        table.verticalHeader()->hide();
        table.setWordWrap(true);
        table.setRowHeight(0, 120);
        const int margin = 2 * (table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1);
        QFont bold = table.horizontalHeader()->font();
        bold.setBold(true);
        const int room = caption.isEmpty() ? table.fontMetrics().horizontalAdvance(firstLine)
                                           : QFontMetrics(bold).horizontalAdvance(firstLine) + 2 * margin;
        table.setColumnWidth(0, room + margin + 2);
        table.resize(room + 80, 300);
        table.show();
    }
};

} // namespace

TEST(LookChecks, aTableCellWrappedInsideAWordIsFound)
{
    const struct
    {
        const char *text;
        const char *firstLine; // what the column leaves on the first line
        const char *broken; // the break found, or nothing
    } cases[] = {
        { "実行結果", "実行結", "実行結|果" },
        { "检测结果", "检测结", "检测结|果" },
        { "座標X", "座標", "座標|X" },
        { "Run result", "Run ", "" },
        { "エリア検出", "エリア", "" },
        { "パターンマッチ", "パターン", "パターン|マッチ" },
        { "パターン・マッチ", "パターン・", "" },
        { "画像座標系統計", "画像座標", "" },
    };
    for (const auto &c : cases) {
        OneCellTable fixture(QString::fromUtf8(c.text), QString::fromUtf8(c.firstLine));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fixture.table));
        const QStringList found = wordsBrokenInCells(&fixture.table);
        const QString expected = QString::fromUtf8(c.broken);
        EXPECT_EQ(found.size(), expected.isEmpty() ? 0 : 1) << c.text << ": " << found.join('\n').toStdString();
        if (!expected.isEmpty() && !found.isEmpty()) {
            EXPECT_TRUE(found.first().endsWith(expected)) << found.first().toStdString();
        }
    }
}

TEST(LookChecks, aCellThatKeepsItsWordsWholeAndAWrappedCaptionAreReadAsPainted)
{
    // Kept whole, the compound overflows its column on one line rather than breaking.
    OneCellTable kept(QStringLiteral("実行結果"), QStringLiteral("実行結"));
    kept.table.setItemDelegate(new WholeWordsDelegate(&kept.table));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&kept.table));
    EXPECT_EQ(wordsBrokenInCells(&kept.table).join('\n').toStdString(), "");

    OneCellTable caption(QStringLiteral("--"), QStringLiteral("データ項"), QStringLiteral("データ項目"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&caption.table));
    const QStringList found = wordsBrokenInCells(&caption.table);
    ASSERT_EQ(found.size(), 1) << found.join('\n').toStdString();
    EXPECT_TRUE(found.first().contains(QStringLiteral("caption 0"))) << found.first().toStdString();
    EXPECT_TRUE(found.first().endsWith(QStringLiteral("データ項|目"))) << found.first().toStdString();
}

} // namespace kavrin::test

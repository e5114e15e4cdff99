// Where a cell's text kept whole by word may break its lines, and that keeping it so draws nothing more.
#include "widgets/wholewordsdelegate.h"

#include <QFontMetrics>
#include <QLocale>
#include <QStringList>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace {

// The lines of the text laid out with word wrap at a width narrower than any word, so that it breaks at every place
// it may; the invisible marks taken out.
QStringList narrowestLines(const QString &text)
{
    QTextLayout layout(text, QFont());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(1);
        QString shown;
        for (const QChar c : text.mid(line.textStart(), line.textLength())) {
            if (c.category() != QChar::Other_Format)
                shown.append(c);
        }
        lines.append(shown.trimmed());
    }
    layout.endLayout();
    return lines;
}

} // namespace

TEST(WholeWordsDelegate, aWrappedTextBreaksOnlyBetweenWords)
{
    const struct
    {
        const char *text;
        QStringList lines;
    } cases[] = {
        { "実行結果", { "実行結果" } },
        { "检测结果", { "检测结果" } },
        { "定位1(图案1)", { "定位1", "(图案1)" } },
        { "ハンドアイ座標変換", { "ハンドアイ", "座標変換" } },
        { "区切り文字", { "区切り", "文字" } },
        { "教示位置のロボット座標", { "教示位置の", "ロボット", "座標" } },
        { "パターン・マッチ", { "パターン・", "マッチ" } },
        { "ROI幅", { "ROI幅" } },
        { "方案运行结果(OK&NG)", { "方案运", "行结果", "(OK&NG)" } },
        { "画像座標系統計", { "画像座", "標系統計" } },
        { "左侧螺丝有无检测1", { "左侧螺", "丝有无检测1" } },
        { "Locate1(Pattern1) Run result", { "Locate1", "(Pattern1)", "Run", "result" } },
        { "", { "" } },
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(narrowestLines(withWordsKeptWhole(text)), c.lines) << c.text;
    }
}

TEST(WholeWordsDelegate, theTextItShowsReadsAndMeasuresAsTheItemsOwn)
{
    const QFontMetrics metrics { QFont() };
    const WholeWordsDelegate delegate;
    for (const char *utf8 : { "実行結果", "定位1(图案1)", "データ項目", "Run result" }) {
        const QString text = QString::fromUtf8(utf8);
        const QString shown = delegate.displayText(text, QLocale());
        EXPECT_EQ(shown, withWordsKeptWhole(text)) << utf8;
        EXPECT_EQ(metrics.horizontalAdvance(shown), metrics.horizontalAdvance(text)) << utf8;
    }
    // Latin words keep their letters side by side, their kerning untouched.
    EXPECT_EQ(withWordsKeptWhole(QStringLiteral("Coordinate X")), QStringLiteral("Coordinate X"));
}

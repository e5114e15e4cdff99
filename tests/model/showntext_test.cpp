// Cutting a sensor's text for a read-out: where the cut lies, the mark, a split character pair, and the tip.
#include "model/showntext.h"

#include <gtest/gtest.h>

using XStruct::cutTextTip;
using XStruct::MaxTipTextLength;
using XStruct::shownText;

// Checks how shownText shortens a text to a bound and how cutTextTip supplies the longer text when
// a cut was made. Both take the same bound, so the tip is empty exactly where the compared text
// fits.
TEST(ShownTextTest, cutsOnlyWhatIsLongerThanTheBoundAndMarksTheCut)
{
    const QString pair = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character outside the basic plane
    const struct
    {
        const char *name;
        QString text;
        // Counted in UTF-16 units with the mark included: at 4, "abcde" keeps three characters
        // plus the mark. In "ab" + pair + "cd" the third unit is half of the pair, so it is
        // dropped too, leaving "ab" and the mark.
        int maxLength;
        QString shown;
    } cases[] = {
        { "empty", QString(), 4, QString() },
        { "shorter", QStringLiteral("abc"), 4, QStringLiteral("abc") },
        { "at the bound", QStringLiteral("abcd"), 4, QStringLiteral("abcd") },
        { "one over", QStringLiteral("abcde"), 4, QStringLiteral("abc…") },
        { "far over", QString(100000, QLatin1Char('x')), 4, QStringLiteral("xxx…") },
        { "line breaks count as characters", QStringLiteral("a\nb\nc\n"), 4, QStringLiteral("a\nb…") },
        { "a pair the cut would split", QStringLiteral("ab") + pair + QStringLiteral("cd"), 4, QStringLiteral("ab…") },
        { "a pair before the cut", QStringLiteral("a") + pair + QStringLiteral("cd"), 4,
          QStringLiteral("a") + pair + QStringLiteral("…") },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shownText(c.text, c.maxLength), c.shown);
        // At most, not equal: the split pair gives a result of three units for a bound of 4.
        EXPECT_LE(shownText(c.text, c.maxLength).size(), c.maxLength);
    }
}

TEST(ShownTextTest, theTipHoldsACutTextUpToItsOwnBound)
{
    EXPECT_TRUE(cutTextTip(QStringLiteral("abcd"), 4).isEmpty());
    EXPECT_EQ(cutTextTip(QStringLiteral("abcde"), 4), QStringLiteral("abcde"));
    const QString atTipBound(MaxTipTextLength, QLatin1Char('a'));
    EXPECT_EQ(cutTextTip(atTipBound, 4), atTipBound);
    // 5 << 20 is 5242880 characters. The tip is itself cut, with its mark counted within
    // MaxTipTextLength.
    const QString huge(5 << 20, QLatin1Char('a'));
    const QString tip = cutTextTip(huge, 4);
    EXPECT_EQ(tip.size(), MaxTipTextLength);
    EXPECT_TRUE(tip.endsWith(QChar(0x2026)));
}

// An item delegate whose wrapped cells break their lines only between words, never inside one.
#include "widgets/wholewordsdelegate.h"

namespace {

constexpr QChar wordJoiner(0x2060);
constexpr QChar zeroWidthSpace(0x200B);
// A compound of ideographs is rarely longer than five; a longer run keeps at least three on each line.
constexpr int fewestIdeographsOnALine = 3;

bool latinLetterOrNumber(QChar c)
{
    return c.unicode() < 0x250 && c.isLetterOrNumber();
}

// The katakana and their long vowel mark, the middle dot that parts katakana words excepted.
bool katakana(QChar c)
{
    const ushort code = c.unicode();
    return (code >= 0x30A1 && code <= 0x30FF && code != 0x30FB) || (code >= 0xFF66 && code <= 0xFF9F);
}

bool han(QChar c)
{
    return c.script() == QChar::Script_Han;
}

bool cjkLetter(QChar c)
{
    return c.isLetter() && (han(c) || katakana(c) || c.script() == QChar::Script_Hiragana);
}

// Whether before and after, side by side, belong to one word that the line breaking would part. Latin words it
// keeps whole already: a mark between their letters would only spoil their kerning.
bool oneWord(QChar before, QChar after)
{
    if (katakana(before) && katakana(after))
        return true;
    if ((latinLetterOrNumber(before) && cjkLetter(after)) || (cjkLetter(before) && latinLetterOrNumber(after)))
        return true;
    // Kana that end a word (okurigana, particles) stay on its line.
    return (han(before) || katakana(before)) && after.script() == QChar::Script_Hiragana;
}

bool openingBracket(QChar c)
{
    return c.category() == QChar::Punctuation_Open;
}

// Whether a line may break before text[at] inside a run of ideographs: only a run longer than a compound may, every
// third ideograph, where three of them at least stay on each side (a line never holds one or two of the run).
bool breakInsideIdeographs(const QString &text, int at)
{
    int before = 0;
    while (at - before - 1 >= 0 && han(text.at(at - before - 1)))
        ++before;
    int after = 0;
    while (at + after < text.size() && han(text.at(at + after)))
        ++after;
    return before % fewestIdeographsOnALine == 0 && before >= fewestIdeographsOnALine
        && after >= fewestIdeographsOnALine;
}

} // namespace

QString withWordsKeptWhole(const QString &text)
{
    QString kept;
    kept.reserve(text.size() * 2);
    for (int i = 0; i < text.size(); ++i) {
        if (i > 0) {
            const QChar before = text.at(i - 1);
            const bool ideographs = han(before) && han(text.at(i));
            if (ideographs ? !breakInsideIdeographs(text, i) : oneWord(before, text.at(i)))
                kept.append(wordJoiner);
            else if (openingBracket(text.at(i)) && !before.isSpace() && !openingBracket(before))
                kept.append(zeroWidthSpace);
        }
        kept.append(text.at(i));
    }
    return kept;
}

WholeWordsDelegate::WholeWordsDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{ }

QString WholeWordsDelegate::displayText(const QVariant &value, const QLocale &locale) const
{
    return withWordsKeptWhole(QStyledItemDelegate::displayText(value, locale));
}

// Numbered default names of new extension tools.
#include "outputmodel/extensionnaming.h"

#include "outputmodel/defaultnames.h"

#include <QRegularExpression>

#include <limits>
#include <set>

namespace dravel::om {

// Finds the number for a new tool's default name. The two public entry points each build a pattern
// that strips the fixed part of a name, then hand it to firstFreeNumber, which collects what
// reservedNumber reads from each name and counts up from 0. The digits are parsed by hand, so
// trailing text is tolerated: "12abc" gives 12.
std::optional<int> reservedNumber(const QString &name, const QRegularExpression &pattern, const QString &replacement)
{
    QString rest = name;
    rest.replace(pattern, replacement);
    int pos = 0;
    while (pos < rest.size() && rest.at(pos).isSpace())
        ++pos;
    bool negative = false;
    if (pos < rest.size() && (rest.at(pos) == QLatin1Char('+') || rest.at(pos) == QLatin1Char('-'))) {
        negative = rest.at(pos) == QLatin1Char('-');
        ++pos;
    }
    const int firstDigit = pos;
    long long value = 0;
    while (pos < rest.size() && rest.at(pos) >= QLatin1Char('0') && rest.at(pos) <= QLatin1Char('9')) {
        value = value * 10 + (rest.at(pos).unicode() - '0');
        // Stops before a long digit run can overflow value. The bound is one above the int
        // maximum, so 2147483648 still passes here and can become the int minimum once negated.
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1)
            return std::nullopt;
        ++pos;
    }
    if (pos == firstDigit)
        return std::nullopt;
    if (negative)
        value = -value;
    // Turns away 2147483648 without a minus sign, which the loop let through.
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        return std::nullopt;
    return static_cast<int>(value);
}

std::optional<int> firstFreeNumber(const QStringList &names, const QRegularExpression &pattern,
                                   const QString &replacement, int limit)
{
    // Duplicates collapse in the set, and negative numbers never match the scan. With 0, 1 and 3
    // reserved the result is 2.
    std::set<int> used;
    for (const QString &name : names) {
        if (const auto number = reservedNumber(name, pattern, replacement))
            used.insert(*number);
    }
    for (int n = 0; n < limit; ++n) {
        if (used.count(n) == 0)
            return n;
    }
    return std::nullopt;
}

std::optional<int> firstFreeMeasureNumber(const QStringList &names, int limit)
{
    // The digits are the second group, so replacing a match by it leaves just the number. Text
    // before the match stays: "A测量5" becomes "A5" and reserves nothing.
    static const QRegularExpression pattern(QStringLiteral("测量(\\(组网\\))?(\\d+)"));
    return firstFreeNumber(names, pattern, QStringLiteral("\\2"), limit);
}

std::optional<int> firstFreeStatusToolNumber(const QStringList &names, int limit)
{
    QStringList prefixes;
    // Escaped so that brackets or dots in a prefix match literally. Alternatives are tried in list
    // order, so where one prefix begins another, the earlier one wins.
    for (const QString &prefix : statusToolNamePrefixes())
        prefixes << QRegularExpression::escape(prefix);
    const QRegularExpression pattern(prefixes.join(QLatin1Char('|')));
    return firstFreeNumber(names, pattern, QString(), limit);
}

} // namespace dravel::om

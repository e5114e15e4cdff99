// Breaking a text into lines that fit a widget's width.
#include "widgets/textwrap.h"

#include <QFontMetrics>
#include <QStringList>
#include <QWidget>

// Lengthens a prefix of the remaining text one character at a time, cuts it off once it is wide
// enough, and goes on with what is left.
QString Utils::wrapTextToWidth(const QWidget *widget, const QString &text)
{
    if (!widget)
        return text;
    const QFontMetrics metrics = widget->fontMetrics();
    const int limit = widget->width() - 10;
    QStringList lines;
    QString rest = text;
    int i = 0;
    while (i <= rest.size()) {
        if (metrics.horizontalAdvance(rest.left(i)) >= limit) {
            lines.append(rest.left(i));
            rest = rest.mid(i);
            // Starting again at 1 takes at least one character off with each further cut, so the
            // loop ends even for a limit of zero or less.
            i = 1;
            continue;
        }
        ++i;
    }
    if (!rest.isEmpty())
        lines.append(rest);
    return lines.join(QLatin1Char('\n'));
}

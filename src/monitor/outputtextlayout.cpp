// The monitor picture's output line, wrapped and sized to the picture.
#include "monitor/outputtextlayout.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>

namespace {

constexpr QChar WordJoiner(0x2060);
constexpr QChar NoBreakSpace(0x00A0);

struct WrappedLine
{
    int start;
    int length;
};

// The lines of text wrapped at width; empty when breaking only between words leaves a word wider than width.
QVector<WrappedLine> wrap(const QString &text, const QFont &font, qreal width, QTextOption::WrapMode mode)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(mode);
    layout.setTextOption(option);
    QVector<WrappedLine> lines;
    bool overflows = false;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        overflows = overflows || line.naturalTextWidth() > width;
        lines.append({ line.textStart(), line.textLength() });
    }
    layout.endLayout();
    return overflows ? QVector<WrappedLine>() : lines;
}

// How many lines of the font stand between the picture's top and the bottom margin.
int linesThatFit(const QFontMetricsF &metrics, int pictureHeight, int margin)
{
    const qreal lastBaseline = pictureHeight - margin;
    if (lastBaseline - metrics.ascent() < 0)
        return 0;
    return 1 + int((lastBaseline - metrics.ascent()) / metrics.lineSpacing());
}

OutputTextLayout placed(const QStringList &texts, const QFont &font, const QSize &picture, int margin)
{
    const QFontMetricsF metrics(font);
    OutputTextLayout layout;
    layout.font = font;
    layout.margin = margin;
    const qreal lastBaseline = picture.height() - margin;
    for (int i = 0; i < texts.size(); ++i) {
        const qreal baseline = lastBaseline - (texts.size() - 1 - i) * metrics.lineSpacing();
        const QString shown = texts.at(i);
        layout.lines.append({ shown, QPointF(margin, baseline),
                              QRectF(margin, baseline - metrics.ascent(), metrics.horizontalAdvance(shown),
                                     metrics.ascent() + metrics.descent()) });
    }
    return layout;
}

} // namespace

OutputTextLayout layOutOutputText(const QString &line, const QFont &font, const QSize &picture)
{
    // An item's label stays with the start of its value: no break after the colon between them, half-width or the
    // full-width one of Japanese, nor after the space that follows it in English.
    QString text = line;
    static const QRegularExpression colon(QStringLiteral("([:\\x{FF1A}])( ?)"));
    text.replace(colon, QStringLiteral("\\1%1\\2").arg(WordJoiner));
    // The space after it, where the language puts one, stands fast too.
    text.replace(QString(WordJoiner) + QLatin1Char(' '), QString(WordJoiner) + NoBreakSpace);
    const auto lineText = [&text](int start, int length) {
        return text.mid(start, length).remove(WordJoiner).replace(NoBreakSpace, QLatin1Char(' ')).trimmed();
    };
    const int margin = std::min(OutputTextMargin, std::min(picture.width(), picture.height()) / 8);
    const qreal width = picture.width() - 2 * margin;
    if (text.isEmpty() || width <= 0)
        return { {}, font, margin, !text.isEmpty() };
    QFont type = font;
    for (int points = font.pointSize(); points >= SmallestOutputTextPointSize; --points) {
        type.setPointSize(points);
        const bool smallest = points == SmallestOutputTextPointSize;
        // Words are broken only when even the smallest type does not hold one on a line.
        QVector<WrappedLine> lines = wrap(text, type, width, QTextOption::WordWrap);
        if (lines.isEmpty() && smallest)
            lines = wrap(text, type, width, QTextOption::WrapAtWordBoundaryOrAnywhere);
        const int room = linesThatFit(QFontMetricsF(type), picture.height(), margin);
        if (!lines.isEmpty() && lines.size() <= room) {
            QStringList texts;
            for (const WrappedLine &wrapped : lines)
                texts.append(lineText(wrapped.start, wrapped.length));
            return placed(texts, type, picture, margin);
        }
        if (!smallest)
            continue;
        if (lines.isEmpty())
            break;
        // Even the smallest type does not hold it all: the lines that fit, the last one ending in "…".
        QStringList texts;
        for (int i = 0; i + 1 < room; ++i)
            texts.append(lineText(lines.at(i).start, lines.at(i).length));
        if (room > 0) {
            const QString rest = lineText(lines.at(room - 1).start, -1) + QChar(0x2026);
            texts.append(QFontMetricsF(type).elidedText(rest, Qt::ElideRight, width));
        }
        OutputTextLayout cut = placed(texts, type, picture, margin);
        cut.cut = true;
        return cut;
    }
    return { {}, font, margin, true };
}

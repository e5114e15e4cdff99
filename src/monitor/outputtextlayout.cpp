// The monitor picture's output line, wrapped and sized to the picture.
#include "monitor/outputtextlayout.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>

namespace {

struct WrappedLine
{
    int start;
    int length;
};

QVector<WrappedLine> wrap(const QString &text, const QFont &font, qreal width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QVector<WrappedLine> lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.append({ line.textStart(), line.textLength() });
    }
    layout.endLayout();
    return lines;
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

OutputTextLayout layOutOutputText(const QString &text, const QFont &font, const QSize &picture)
{
    const int margin = std::min(OutputTextMargin, std::min(picture.width(), picture.height()) / 8);
    const qreal width = picture.width() - 2 * margin;
    if (text.isEmpty() || width <= 0)
        return { {}, font, margin, !text.isEmpty() };
    QFont type = font;
    for (int points = font.pointSize(); points >= SmallestOutputTextPointSize; --points) {
        type.setPointSize(points);
        const QVector<WrappedLine> lines = wrap(text, type, width);
        const int room = linesThatFit(QFontMetricsF(type), picture.height(), margin);
        if (lines.size() <= room) {
            QStringList texts;
            for (const WrappedLine &line : lines)
                texts.append(text.mid(line.start, line.length).trimmed());
            return placed(texts, type, picture, margin);
        }
        if (points > SmallestOutputTextPointSize)
            continue;
        // Even the smallest type does not hold it all: the lines that fit, the last one ending in "…".
        QStringList texts;
        for (int i = 0; i + 1 < room; ++i)
            texts.append(text.mid(lines.at(i).start, lines.at(i).length).trimmed());
        if (room > 0) {
            const QString rest = text.mid(lines.at(room - 1).start).trimmed() + QChar(0x2026);
            texts.append(QFontMetricsF(type).elidedText(rest, Qt::ElideRight, width));
        }
        OutputTextLayout cut = placed(texts, type, picture, margin);
        cut.cut = true;
        return cut;
    }
    return { {}, font, margin, true };
}

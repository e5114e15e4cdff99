// The output line of a monitor picture laid out inside the picture: wrapped to its width, in smaller type when the
// picture is small, so that no line runs past the picture's edge.
#pragma once

#include <QFont>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QVector>

struct OutputTextLine
{
    QString text;
    QPointF baseline; // where the line's text starts, on its baseline
    QRectF box; // the line's box, in the picture's coordinates
};

struct OutputTextLayout
{
    QVector<OutputTextLine> lines;
    QFont font;
    int margin = 0; // the room kept between the text and the picture's left, right and bottom edges
    bool cut = false; // the text did not fit even in the smallest type: its last shown line ends in "…"
};

// The room kept between the text and the picture's left, right and bottom edges; a small picture keeps less, down to
// an eighth of its shorter side.
constexpr int OutputTextMargin = 20;
// The smallest type the line shrinks to before it is cut.
constexpr int SmallestOutputTextPointSize = 9;

// The text laid out in a picture of the given size, its last line's baseline a margin above the bottom:
// in font when it fits, else in the largest smaller type down to SmallestOutputTextPointSize that fits; in that
// smallest type the lines that do not fit are left out and the last shown one ends in "…".
OutputTextLayout layOutOutputText(const QString &text, const QFont &font, const QSize &picture);

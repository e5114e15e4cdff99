// Drawing pieces shared by the custom sliders: handle placement, handle images and value boxes.
#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

namespace SliderPainter {

// Left edge of a handle for position p on a widget of width w: pinned to the
// groove's ends near them, p itself in between.
int handleX(qint64 p, int w, int handleWidth);
double handleX(double p, double w, double handleWidth);

// Position of v on the groove; an empty range maps everything to the left end.
qint64 position(qint64 v, qint64 minimum, qint64 maximum, int w);
double position(double v, double minimum, double maximum, double w);

// Value under the pointer x of a widget of width w, truncated towards zero.
qint64 valueAt(int x, qint64 minimum, qint64 maximum, int w);

void drawHandle(QPainter &painter, const QRectF &rect, bool focused = false);
void drawRoundedBar(QPainter &painter, const QRectF &rect, const QColor &color, double radius);
void drawValueBox(QPainter &painter, double x, double y);
// Text in the slider's text colour with its top-left corner at (x, y).
void drawText(QPainter &painter, double x, double y, const QString &text, const QColor &color, int extraWidth = 0);

QColor textColor();
QColor activeTextColor();

constexpr int kValueBoxWidth = 32;
constexpr int kValueBoxHeight = 14;
constexpr int kValueBoxOffset = 6;
constexpr int kValueTextOffset = 5;

} // namespace SliderPainter

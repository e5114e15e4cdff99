// Drawing pieces shared by the custom sliders: handle placement, handle images and value boxes.
#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <QVector>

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

QColor textColor();
QColor activeTextColor();

// A text a slider paints: where, in which font and colour, and for a value the box drawn behind it.
struct SliderText
{
    QString text;
    QRectF rect;
    QFont font;
    QColor color;
    QRectF box; // empty for the end values and the title
};

// The fonts of the end values and value boxes, and of the title, as a painter on the slider uses them: what they leave
// open (the fallback families among them) comes from the slider's own font.
QFont valueFont(const QFont &widgetFont);
QFont titleFont(const QFont &widgetFont);

// An end value with its rectangle's left edge asked at x, its digits starting y below the top: moved inside a widget of
// width w where it would stick out.
SliderText endText(const QFont &font, const QString &text, double x, double y, double w, int extraWidth = 0);

// A value under a handle whose left edge is handleX, lowerEdge the handles' lower edge: a box as wide as the text needs
// (at least kValueBoxWidth), centred on the handle and moved inside a widget of width w, the digits centred in it.
SliderText valueText(const QFont &font, const QString &text, double handleX, double handleWidth, double lowerEdge,
                     double w);

// The title, centred over the groove.
SliderText titleText(const QFont &font, const QString &text, double w);

// Moves a value's box and text sideways by dx.
void shiftValueText(SliderText &value, double dx);

// Draws the box (if any) and the text.
void drawSliderText(QPainter &painter, const SliderText &text);

constexpr int kValueBoxWidth = 32;
constexpr int kValueBoxHeight = 14;
constexpr int kValueBoxOffset = 6;
constexpr int kValueTextOffset = 5;

} // namespace SliderPainter

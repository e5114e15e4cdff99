// Drawing pieces shared by the custom sliders: handle placement, handle images and value boxes.
#include "widgets/sliderpainter.h"

#include <QFontMetrics>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <cmath>
#include <utility>
#include <vector>

namespace SliderPainter {

// Keeps the handle 8 pixels clear of both edges. With w = 216 and a handle of 9, places up to 8
// become 8, places from 191 on become 199, and those between stay as they are.
int handleX(qint64 p, int w, int handleWidth)
{
    if (p <= 8)
        return 8;
    if (p >= w - 16 - handleWidth)
        return w - 8 - handleWidth;
    return int(p);
}

double handleX(double p, double w, double handleWidth)
{
    if (p <= 8)
        return 8;
    if (p >= w - 16 - handleWidth)
        return w - 8 - handleWidth;
    return p;
}

// Multiplying before dividing keeps the fraction: 30 in 0 to 100 at width 216 gives 30 * 200 / 100
// = 60, where 30 / 100 alone would be 0. The 64-bit type holds the product for wide ranges.
qint64 position(qint64 v, qint64 minimum, qint64 maximum, int w)
{
    if (maximum == minimum)
        return 0;
    return (v - minimum) * qint64(w - 16) / (maximum - minimum);
}

double position(double v, double minimum, double maximum, double w)
{
    if (maximum == minimum)
        return 0;
    return (v - minimum) * (w - 16) / (maximum - minimum);
}

// Spreads the range over the full width, while position() uses w - 16, so the two are not exact
// inverses. An x outside the widget gives a value outside the range, which the caller has to
// clamp.
qint64 valueAt(int x, qint64 minimum, qint64 maximum, int w)
{
    if (w <= 0)
        return minimum;
    return minimum + qint64(x) * (maximum - minimum) / w;
}

namespace {

// The handle's drawing at a size in device pixels, read and drawn once per size: a card's slider is painted on every
// result, and reading the drawing's file each time cost more than the rest of the slider.
QImage handleImageAt(QSize pixels)
{
    static std::vector<std::pair<QSize, QImage>> drawn;
    for (const auto &entry : drawn) {
        if (entry.first == pixels)
            return entry.second;
    }
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before the handle is drawn over
    // it.
    image.fill(Qt::transparent);
    QSvgRenderer handle(QStringLiteral(":/image/resources/image/sliderHandle.svg"));
    handle.setAspectRatioMode(Qt::IgnoreAspectRatio);
    QPainter painter(&image);
    handle.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    painter.end();
    constexpr size_t KeptSizes = 8;
    // The entry drawn first goes first, however recently it was used: a ninth size pushes out the
    // oldest of eight.
    if (drawn.size() >= KeptSizes)
        drawn.erase(drawn.begin());
    drawn.emplace_back(pixels, image);
    return image;
}

} // namespace

void drawHandle(QPainter &painter, const QRectF &rect, bool focused)
{
    if (focused) {
        const QPixmap focusImage(QStringLiteral(":/image/resources/image/double_slider_havdle_focus.png"));
        painter.drawPixmap(rect, focusImage, QRectF(focusImage.rect()));
        return;
    }
    const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // Rounded up so the image is not coarser than the screen: a 9 by 24 handle at ratio 1.5 is
    // drawn at 14 by 36.
    const QSize pixels(int(std::ceil(rect.width() * ratio)), int(std::ceil(rect.height() * ratio)));
    if (pixels.isEmpty())
        return;
    painter.drawImage(rect, handleImageAt(pixels));
}

void drawRoundedBar(QPainter &painter, const QRectF &rect, const QColor &color, double radius)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRoundedRect(rect, radius, radius, Qt::AbsoluteSize);
}

QFont valueFont(const QFont &widgetFont)
{
    // Family and size stay as given here; attributes not set, such as weight, come from the
    // widget's font.
    return QFont(QStringLiteral("Arial"), 10).resolve(widgetFont);
}

QFont titleFont(const QFont &widgetFont)
{
    return QFont(QStringLiteral("Arial"), 12).resolve(widgetFont);
}

SliderText endText(const QFont &font, const QString &text, double x, double y, double w, int extraWidth)
{
    const QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(text) + extraWidth;
    // The outer qMax lets the left edge win: a text 30 wide in a width of 20 starts at 0 and is
    // cut at its right.
    const double left = qMax(0.0, qMin(x, w - width));
    // Placed by the digits' top, whatever room the font keeps above them.
    const double top = y + metrics.capHeight() - metrics.ascent();
    // With y = 6, cap height 9 and ascent 12 the rectangle starts at 3, the baseline falls on 15
    // and the digits begin at 6.
    return SliderText { text, QRectF(left, top, width, metrics.height()), font, textColor(), QRectF() };
}

SliderText valueText(const QFont &font, const QString &text, double handleX, double handleWidth, double lowerEdge,
                     double w)
{
    constexpr double padding = 3;
    const QFontMetricsF metrics(font);
    const double textWidth = metrics.horizontalAdvance(text);
    // The box grows with long numbers, with 3 pixels of padding on either side, and does not
    // shrink below kValueBoxWidth.
    const double boxWidth = qMax(double(kValueBoxWidth), std::ceil(textWidth) + 2 * padding);
    // Centred on the handle, then pushed back inside: a box 39 wide for a handle of 9 at 100
    // starts at 85.
    const double boxLeft = qMax(0.0, qMin(handleX - (boxWidth - handleWidth) / 2, w - boxWidth));
    const QRectF box(boxLeft, lowerEdge + kValueBoxOffset, boxWidth, kValueBoxHeight);
    // The digits centred in the box, whatever room the font keeps above and below them.
    const double baseline = box.top() + (kValueBoxHeight + metrics.capHeight()) / 2;
    const QRectF rect(boxLeft + (boxWidth - textWidth) / 2, baseline - metrics.ascent(), textWidth, metrics.height());
    return SliderText { text, rect, font, textColor(), box };
}

SliderText titleText(const QFont &font, const QString &text, double w)
{
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(text);
    return SliderText { text, QRectF(int(w - 16) / 2 - width / 2, 0, width, metrics.height()), font, textColor(),
                        QRectF() };
}

void shiftValueText(SliderText &value, double dx)
{
    // Text and box must move by the same amount, or the digits leave their box.
    value.rect.translate(dx, 0);
    value.box.translate(dx, 0);
}

void drawSliderText(QPainter &painter, const SliderText &text)
{
    // End texts and titles carry an empty box and skip this. The box is painted before the text it
    // lies under, and the pen is set afterwards because drawRoundedBar() leaves the painter
    // without one.
    if (!text.box.isEmpty())
        drawRoundedBar(painter, text.box, QColor(QStringLiteral("#1E2936")), 2);
    painter.setFont(text.font);
    painter.setPen(text.color);
    painter.drawText(text.rect, Qt::AlignLeft | Qt::AlignTop, text.text);
}

QColor textColor()
{
    return QColor(QStringLiteral("#E3E3E3"));
}

QColor activeTextColor()
{
    return QColor(QStringLiteral("#4DA3FF"));
}

} // namespace SliderPainter

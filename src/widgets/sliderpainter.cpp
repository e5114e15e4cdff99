// Drawing pieces shared by the custom sliders: handle placement, handle images and value boxes.
#include "widgets/sliderpainter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace SliderPainter {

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

qint64 valueAt(int x, qint64 minimum, qint64 maximum, int w)
{
    if (w <= 0)
        return minimum;
    return minimum + qint64(x) * (maximum - minimum) / w;
}

void drawHandle(QPainter &painter, const QRectF &rect, bool focused)
{
    if (focused) {
        const QPixmap focusImage(QStringLiteral(":/image/resources/image/double_slider_havdle_focus.png"));
        painter.drawPixmap(rect, focusImage, QRectF(focusImage.rect()));
        return;
    }
    QSvgRenderer handleImage(QStringLiteral(":/image/resources/image/sliderHandle.svg"));
    handleImage.setAspectRatioMode(Qt::IgnoreAspectRatio);
    handleImage.render(&painter, rect);
}

void drawRoundedBar(QPainter &painter, const QRectF &rect, const QColor &color, double radius)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRoundedRect(rect, radius, radius, Qt::AbsoluteSize);
}

void drawValueBox(QPainter &painter, double x, double y)
{
    drawRoundedBar(painter, QRectF(x, y, kValueBoxWidth, kValueBoxHeight), QColor(QStringLiteral("#1E2936")), 2);
}

void drawText(QPainter &painter, double x, double y, const QString &text, const QColor &color, int extraWidth)
{
    const QFontMetrics metrics(painter.font());
    painter.setPen(color);
    painter.drawText(QRectF(x, y, metrics.horizontalAdvance(text) + extraWidth, metrics.height()),
                     Qt::AlignLeft | Qt::AlignTop, text);
}

QColor textColor()
{
    return QColor(QStringLiteral("#E3E3E3"));
}

QColor activeTextColor()
{
    return QColor(QStringLiteral("#006DB2"));
}

} // namespace SliderPainter

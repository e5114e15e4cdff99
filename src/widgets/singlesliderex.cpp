// Slider with one handle over a real range, dragged in hundredths.
#include "widgets/singlesliderex.h"

#include "ui_singlesliderex.h"
#include "widgets/kiteditorsresources.h"
#include "widgets/sliderpainter.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

using namespace SliderPainter;

SingleSliderEx::SingleSliderEx(QColor color, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::SingleSliderEx)
    , m_color(color)
{
    ui->setupUi(this);
    initKitEditorsResources();
}

SingleSliderEx::~SingleSliderEx()
{
    delete ui;
}

void SingleSliderEx::setRange(double minimum, double maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
    update();
}

// Stores the value unclamped and emits valueChanged on every call, an unchanged value included.
// This is the class's one signal, so a listener sees no difference between a step within a drag
// and its end.
void SingleSliderEx::setValue(double value)
{
    m_value = value;
    update();
    Q_EMIT valueChanged(value);
}

void SingleSliderEx::setLabel(const QString &label)
{
    m_label = label;
    update();
}

void SingleSliderEx::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const double w = width();
    const double h = height();
    const double y0 = (h - m_barHeight) / 2;
    // The place is computed in real numbers: width 216, range 0 to 100 and value 25.5 give 25.5 *
    // 200 / 100 = 51. A value outside the range is drawn at the nearer end while m_value keeps it.
    const double x = handleX(position(m_value, m_minimum, m_maximum, w), w, m_handleWidth);

    drawRoundedBar(painter, QRectF(8, y0, w - 16, m_barHeight), QColor(Qt::gray), m_radius);
    drawRoundedBar(painter, QRectF(8, y0, x, m_barHeight), m_color, m_radius);

    // Remembered for the hit test in mousePressEvent(), so the handle can be grabbed where it was
    // last painted.
    m_handleRect = QRectF(x, y0 - (m_handleHeight - m_barHeight) / 2, m_handleWidth, m_handleHeight);
    drawHandle(painter, m_handleRect);

    for (const SliderText &text : texts())
        drawSliderText(painter, text);
}

QVector<SliderText> SingleSliderEx::texts() const
{
    const double w = width();
    const QFont font = valueFont(this->font());
    const QFontMetrics metrics(font);
    // Two decimals fit the hundredths a drag produces. A finer value set from code is rounded in
    // the text only: 3.14159 reads 3.14.
    const QString minText = QString::number(m_minimum, 'f', 2);
    const QString maxText = QString::number(m_maximum, 'f', 2);
    QVector<SliderText> texts;
    texts.append(endText(font, minText, 8 - (metrics.horizontalAdvance(minText) - m_handleWidth) / 2, 6, w));
    texts.append(
        endText(font, maxText, w - 24 - (metrics.horizontalAdvance(maxText) + 1 - m_handleWidth) / 2, 6, w, 1));
    const double x = handleX(position(m_value, m_minimum, m_maximum, w), w, m_handleWidth);
    // Half the handle's height plus half the bar's, measured from the bar's top, reaches the
    // handle's lower edge, under which the value box hangs.
    const double lowerEdge = (height() - m_barHeight) / 2 + (m_handleHeight + m_barHeight) / 2;
    texts.append(valueText(font, QString::number(m_value, 'f', 2), x, m_handleWidth, lowerEdge, w));
    if (!m_label.isEmpty())
        texts.append(titleText(titleFont(this->font()), m_label, w));
    return texts;
}

void SingleSliderEx::mousePressEvent(QMouseEvent *event)
{
    m_grabbed = m_handleRect.contains(event->localPos());
    update();
}

void SingleSliderEx::mouseMoveEvent(QMouseEvent *event)
{
    // The width is a divisor below, so a widget without any is turned away here.
    if (!(event->buttons() & Qt::LeftButton) || width() <= 0)
        return;
    // Over a range of 0 to 1 in a width of 200, x = 61 gives 30.5 hundredths, which are rounded up
    // to 31 and stored as 0.31. The bound comes before the rounding because the pointer may leave
    // the widget during a drag.
    double hundredths = (m_minimum + (m_maximum - m_minimum) * event->localPos().x() / width()) * 100;
    hundredths = qBound(m_minimum * 100, hundredths, m_maximum * 100);
    // The small allowance keeps binary rounding noise from adding a hundredth.
    const double v = std::ceil(hundredths - 1e-7) / 100;
    if (m_grabbed) {
        m_value = v;
        Q_EMIT valueChanged(m_value);
    }
    update();
}

void SingleSliderEx::keyPressEvent(QKeyEvent *)
{
    update();
}

void SingleSliderEx::wheelEvent(QWheelEvent *event)
{
    // Left to the parent, so turning the wheel does not alter the value.
    event->ignore();
}

void SingleSliderEx::leaveEvent(QEvent *)
{
    update();
}

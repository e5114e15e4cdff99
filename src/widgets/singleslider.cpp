// Slider with one handle over an integer range, moving in whole steps; can show a measured value.
#include "widgets/singleslider.h"

#include "ui_singleslider.h"
#include "widgets/kiteditorsresources.h"
#include "widgets/sliderpainter.h"

#include <QMouseEvent>
#include <QPainter>

using namespace SliderPainter;

SingleSlider::SingleSlider(QColor color, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::SingleSlider)
    , m_color(color)
{
    ui->setupUi(this);
    initKitEditorsResources();
}

SingleSlider::~SingleSlider()
{
    delete ui;
}

// Equal ends are accepted: position() then answers 0 and the handle rests at the left.
void SingleSlider::setRange(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
    update();
}

void SingleSlider::setReversed(bool reversed)
{
    m_reversed = reversed;
    update();
}

void SingleSlider::setMeasuredValue(int value)
{
    m_measuredValue = value;
    m_measuredMode = true;
    update();
}

void SingleSlider::setEndTexts(const QString &low, const QString &high)
{
    m_lowText = low;
    m_highText = high;
    update();
}

void SingleSlider::setValueBoxShown(bool shown)
{
    m_valueBoxShown = shown;
    update();
}

// The value is stored as given, and valueChanged goes out even when it equals the old one, so a
// slot that feeds it back here must check for a difference first. The end of a change is not
// announced here; that comes from mouseReleaseEvent().
void SingleSlider::setValue(int value)
{
    m_value = value;
    update();
    Q_EMIT valueChanged(value);
}

void SingleSlider::setLabel(const QString &label)
{
    m_label = label;
    update();
}

// Gives the handle's left edge. In a widget 216 wide with range 0 to 100 and a handle of 9, value
// 50 lands at 100, value 0 is held at 8 and value 100 at 199.
int SingleSlider::handleXOf(int value) const
{
    return handleX(position(value, m_minimum, m_maximum, width()), width(), m_handleWidth);
}

void SingleSlider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const int w = width();
    const int h = height();
    const int y0 = (h - m_barHeight) / 2;
    const int x = handleXOf(m_value);

    drawRoundedBar(painter, QRect(8, y0, w - 16, m_barHeight), QColor(Qt::gray), m_radius);
    // The measured mode is tested first, so a reversed slider that has received a measurement
    // fills from the left as well.
    if (m_measuredMode) {
        const QColor barColor = m_measuredValue < m_value ? QColor(Qt::red) : QColor(QStringLiteral("#006DB2"));
        drawRoundedBar(painter, QRect(8, y0, handleXOf(m_measuredValue), m_barHeight), barColor, m_radius);
    } else if (m_reversed) {
        // The width works out so that the bar ends at w - 8, the right end of the grey track.
        drawRoundedBar(painter, QRect(x, y0, w - 16 - x + 8, m_barHeight), m_color, m_radius);
    } else {
        drawRoundedBar(painter, QRect(8, y0, x, m_barHeight), m_color, m_radius);
    }

    // Kept for mousePressEvent(), which tests against the handle as last painted; until the first
    // paint the rectangle is empty and nothing can be grabbed.
    m_handleRect = QRect(x, y0 - (m_handleHeight - m_barHeight) / 2, m_handleWidth, m_handleHeight);
    drawHandle(painter, m_handleRect);

    for (const SliderText &text : texts())
        drawSliderText(painter, text);
}

QVector<SliderText> SingleSlider::texts() const
{
    const int w = width();
    const QFont font = valueFont(this->font());
    const QFontMetrics metrics(font);
    const QString minText = m_lowText.isEmpty() ? QString::number(m_minimum) : m_lowText;
    const QString maxText = m_highText.isEmpty() ? QString::number(m_maximum) : m_highText;
    QVector<SliderText> texts;
    // Centres the text under the handle's leftmost place: a text 21 wide with a handle of 9 starts
    // at 2, and both have their middle at 12.5.
    texts.append(endText(font, minText, 8 - (metrics.horizontalAdvance(minText) - m_handleWidth) / 2, 6, w));
    texts.append(
        endText(font, maxText, w - 24 - (metrics.horizontalAdvance(maxText) - m_handleWidth + 1) / 2, 6, w, 1));
    if (m_valueBoxShown) {
        const int lowerEdge = (height() - m_barHeight) / 2 + (m_handleHeight + m_barHeight) / 2;
        texts.append(valueText(font, QString::number(m_value), handleXOf(m_value), m_handleWidth, lowerEdge, w));
    }
    if (!m_label.isEmpty())
        texts.append(titleText(titleFont(this->font()), m_label, w));
    return texts;
}

void SingleSlider::mousePressEvent(QMouseEvent *event)
{
    // A press beside the handle clears the flag, so the drag that follows changes nothing.
    m_grabbed = m_handleRect.contains(event->pos());
    update();
}

void SingleSlider::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    qint64 v = valueAt(event->pos().x(), m_minimum, m_maximum, width());
    const qint64 d = v - m_value;
    const qint64 distance = qAbs(d);
    if (distance < m_step)
        return;
    // Whole steps are counted from the current value, not from the minimum: at 20 with step 5, a
    // pointer at 33 gives 20 + 5 * 2 = 30.
    if (distance > m_step)
        v = m_value + (d > 0 ? 1 : -1) * m_step * (distance / m_step);
    // A drag outside the widget yields values beyond the range; clamping here also makes the cast
    // to int below fit.
    if (v >= m_maximum)
        v = m_maximum;
    else if (v <= m_minimum)
        v = m_minimum;
    if (m_grabbed) {
        m_value = int(v);
        Q_EMIT valueChanged(m_value);
    }
    update();
}

void SingleSlider::mouseReleaseEvent(QMouseEvent *)
{
    Q_EMIT signalValueFinished(m_value);
}

void SingleSlider::keyPressEvent(QKeyEvent *)
{
    update();
}

void SingleSlider::wheelEvent(QWheelEvent *event)
{
    // Ignoring the event passes it on to the parent, so the wheel over the slider can scroll the
    // page instead of changing the value.
    event->ignore();
}

void SingleSlider::leaveEvent(QEvent *)
{
    update();
}

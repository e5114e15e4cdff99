// Slider with a low and a high handle over an integer range.
#include "widgets/doubleslider.h"

#include "ui_doubleslider.h"
#include "widgets/kiteditorsresources.h"
#include "widgets/sliderpainter.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

using namespace SliderPainter;

// Keeps a low and a high integer over a range, shown as two handles on one bar and changed by
// dragging or by the arrow keys. The setters store state and schedule a repaint; painting works
// out the handle positions from the values and records the two handle rectangles. A later press
// hit-tests those recorded rectangles to choose the active handle, so it depends on the last
// paint. Drags and keys then go through one shared clamping routine, and a mouse release reports
// the pair.
DoubleSlider::DoubleSlider(QColor color, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DoubleSlider)
    , m_color(color)
{
    ui->setupUi(this);
    initKitEditorsResources();
}

DoubleSlider::~DoubleSlider()
{
    delete ui;
}

// Only the low value is pulled. With low at 10, a new minimum of 20 moves it to 20 and signals;
// with low at 30 nothing is emitted unless force is set, which resets it to 20.
void DoubleSlider::setMinimum(int minimum, bool force)
{
    m_minimum = minimum;
    if (force || m_lowValue < minimum) {
        m_lowValue = minimum;
        Q_EMIT minValueChanged(m_lowValue);
    }
    update();
}

void DoubleSlider::setMaximum(int maximum, bool force)
{
    m_maximum = maximum;
    if (force || m_highValue > maximum) {
        m_highValue = maximum;
        Q_EMIT maxValueChanged(m_highValue);
    }
    update();
}

void DoubleSlider::setRange(int minimum, int maximum, bool force)
{
    // Both bounds are stored before either signal goes out, so a slot that reads the range back
    // sees the new one complete.
    m_minimum = minimum;
    m_maximum = maximum;
    if (force || m_lowValue < minimum) {
        m_lowValue = minimum;
        Q_EMIT minValueChanged(m_lowValue);
    }
    if (force || m_highValue > maximum) {
        m_highValue = maximum;
        Q_EMIT maxValueChanged(m_highValue);
    }
    update();
}

void DoubleSlider::setReversed(bool reversed)
{
    m_reversed = reversed;
    update();
}

void DoubleSlider::setMinValue(int value)
{
    m_lowValue = value;
    update();
    // Emitted even when the value is unchanged, so a directly connected slot must not call this
    // setter back unconditionally, or the two would recurse.
    Q_EMIT minValueChanged(value);
}

void DoubleSlider::setMaxValue(int value)
{
    m_highValue = value;
    update();
    Q_EMIT maxValueChanged(value);
}

void DoubleSlider::setLabel(const QString &label)
{
    m_label = label;
    update();
}

int DoubleSlider::handleXOf(int value) const
{
    return handleX(position(value, m_minimum, m_maximum, width()), width(), m_handleWidth);
}

// The y of the handles' bottom edge, from which the value boxes are laid out. With height 60, bar
// 8 and handle 24 it is 26 + 16 = 42, matching the painted handle, which spans 18 to 42.
int DoubleSlider::lowerEdge() const
{
    return (height() - m_barHeight) / 2 + (m_handleHeight + m_barHeight) / 2;
}

QVector<SliderText> DoubleSlider::texts() const
{
    const int w = width();
    const QFont font = valueFont(this->font());
    const QFontMetrics metrics(font);
    const QString maxText = QString::number(m_maximum);
    QVector<SliderText> texts;
    texts.append(endText(font, QString::number(m_minimum), 8, 5, w));
    // Moves left by half of what the text is wider than a handle: 25 pixels of text over a 9 pixel
    // handle gives 8.
    texts.append(endText(font, maxText, w - 24 - (metrics.horizontalAdvance(maxText) - m_handleWidth) / 2, 5, w, 1));

    SliderText low = valueText(font, QString::number(m_lowValue), handleXOf(m_lowValue), m_handleWidth, lowerEdge(), w);
    SliderText high
        = valueText(font, QString::number(m_highValue), handleXOf(m_highValue), m_handleWidth, lowerEdge(), w);
    if (low.box.right() > high.box.left()) {
        // The boxes would overlap: side by side, the high one kept in place near the maximum, else the low one.
        const bool nearMaximum = qint64(m_maximum) - m_highValue < qint64(m_lowValue) - m_minimum;
        // In a range of 0 to 100, values 80 and 90 give 10 < 80, so the low box moves left; 10 and
        // 15 give 85 against 10, so the high box moves right. The 64-bit subtraction keeps extreme
        // ranges from overflowing.
        if (nearMaximum)
            shiftValueText(low, high.box.left() - low.box.width() - low.box.left());
        else
            shiftValueText(high, low.box.right() - high.box.left());
        // The pair stays inside the widget.
        const double dx = low.box.left() < 0 ? -low.box.left() : qMin(0.0, w - high.box.right());
        // Both boxes take the same offset, so they stay side by side: a low box starting at -6
        // moves the pair right by 6.
        shiftValueText(low, dx);
        shiftValueText(high, dx);
    } else {
        // The active colour is applied only while the boxes are apart.
        if (m_active == Handle::Low)
            low.color = activeTextColor();
        if (m_active == Handle::High)
            high.color = activeTextColor();
    }
    texts.append(low);
    texts.append(high);

    if (!m_label.isEmpty())
        texts.append(titleText(titleFont(this->font()), m_label, w));
    return texts;
}

void DoubleSlider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const int w = width();
    const int h = height();
    const int y0 = (h - m_barHeight) / 2;

    // The full bar goes first and the span between the handles over it; reversing swaps their
    // colours, so the outer parts carry the slider's own colour.
    drawRoundedBar(painter, QRect(8, y0, w - 16, m_barHeight), m_reversed ? m_color : QColor(Qt::gray), m_radius);

    const int lowX = handleXOf(m_lowValue);
    const int highX = handleXOf(m_highValue);
    drawRoundedBar(painter, QRect(lowX + 8, y0, highX - lowX, m_barHeight), m_reversed ? QColor(Qt::gray) : m_color,
                   m_radius);

    const int handleY = y0 - (m_handleHeight - m_barHeight) / 2;
    m_lowRect = QRect(lowX, handleY, m_handleWidth, m_handleHeight);
    m_highRect = QRect(highX, handleY, m_handleWidth, m_handleHeight);
    drawHandle(painter, m_lowRect, m_active == Handle::Low);
    drawHandle(painter, m_highRect, m_active == Handle::High);

    for (const SliderText &text : texts())
        drawSliderText(painter, text);
}

void DoubleSlider::mousePressEvent(QMouseEvent *event)
{
    if (m_lowRect.contains(event->pos()))
        m_active = Handle::Low;
    else if (m_highRect.contains(event->pos()))
        m_active = Handle::High;
    else
        m_active = Handle::None;
    if (m_lowValue == m_highValue && m_lowValue == m_minimum)
        m_active = Handle::High;
    else if (m_lowValue == m_highValue && m_lowValue == m_maximum)
        m_active = Handle::Low;
    // With handles at x 100 and 105 and a width of 9, the press point can't settle which one is
    // meant, so the choice waits for the first move, measured from the x kept here.
    if (m_highRect.x() - m_lowRect.x() < m_handleWidth) {
        // The handles cover each other: the drag direction decides which one moves.
        m_active = Handle::Undecided;
        m_pressX = event->pos().x();
    }
    update();
}

void DoubleSlider::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const int x = event->pos().x();
    const int v = int(valueAt(x, m_minimum, m_maximum, width()));
    // Equal values are separated by the value under the pointer: with both at 50, 60 picks the
    // high handle and 40 the low one. This runs on each move, so the active handle can change
    // within a drag while the values are equal.
    if (m_lowValue == m_highValue) {
        if (v > m_lowValue && v < m_maximum)
            m_active = Handle::High;
        else if (v < m_lowValue && v > m_minimum)
            m_active = Handle::Low;
    }
    if (m_active == Handle::Undecided)
        m_active = x > m_pressX ? Handle::High : Handle::Low;
    moveActiveHandle(v);
    update();
}

// Clamps to the range and to the other value, so handles may meet but not cross: with low 30 and
// high 50, asking low for 60 gives 50. Undecided and None change nothing and emit nothing.
void DoubleSlider::moveActiveHandle(int value)
{
    if (m_active == Handle::Low) {
        m_lowValue = qMax(m_minimum, qMin(value, m_highValue));
        Q_EMIT minValueChanged(m_lowValue);
    } else if (m_active == Handle::High) {
        m_highValue = qMin(m_maximum, qMax(value, m_lowValue));
        Q_EMIT maxValueChanged(m_highValue);
    }
}

void DoubleSlider::mouseReleaseEvent(QMouseEvent *)
{
    // Sent on each release, even if nothing moved; changes during the drag are reported by the two
    // value signals.
    Q_EMIT signalValueFinished(m_lowValue, m_highValue);
}

void DoubleSlider::keyPressEvent(QKeyEvent *event)
{
    // The active handle outlasts the mouse release, so the keys move the one last chosen, or the
    // low one before any press.
    if (m_active == Handle::Low || m_active == Handle::High) {
        const int current = m_active == Handle::Low ? m_lowValue : m_highValue;
        if (event->key() == Qt::Key_Left)
            moveActiveHandle(current - m_step);
        else if (event->key() == Qt::Key_Right)
            moveActiveHandle(current + m_step);
    }
    update();
}

void DoubleSlider::wheelEvent(QWheelEvent *event)
{
    // An ignored wheel event passes to the parent, so a surrounding scroll area can scroll and the
    // values stay put.
    event->ignore();
}

void DoubleSlider::leaveEvent(QEvent *)
{
    update();
}

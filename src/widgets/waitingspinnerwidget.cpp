// The busy spinner: a ring of rounded bars with a bright head and a fading tail, text in the middle.
#include "widgets/waitingspinnerwidget.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>

// Paints a ring of bars whose bright head moves on by one bar per timer tick. The widget stays
// hidden until start(), which shows it and runs the timer; a tick moves m_currentCounter in
// rotate() and asks for a repaint, and paintEvent() turns the counter into a distance from the
// head for every bar, coloured by lineColorAt(). Geometry setters pass through updateSize(), bar
// count and speed through updateTimer(), while the other setters just store a value that the next
// paint picks up.
WaitingSpinnerWidget::WaitingSpinnerWidget(QWidget *parent, bool centerOnParent, bool disableParentWhenSpinning)
    : QWidget(parent)
    , m_timer(new QTimer(this))
    , m_centerOnParent(centerOnParent)
    , m_disableParentWhenSpinning(disableParentWhenSpinning)
{
    connect(m_timer, &QTimer::timeout, this, &WaitingSpinnerWidget::rotate);
    updateSize();
    updateTimer();
    hide();
}

void WaitingSpinnerWidget::applyStandardConfiguration()
{
    setRoundness(70.0);
    setMinimumTrailOpacity(15.0);
    setTrailFadePercentage(70.0);
    setNumberOfLines(20);
    setLineLength(15);
    setLineWidth(5);
    setInnerRadius(30);
    setRevolutionsPerSecond(1);
    setColor(QColor(255, 255, 255, 255));
}

void WaitingSpinnerWidget::setColor(const QColor &color)
{
    m_color = color;
}

void WaitingSpinnerWidget::setRoundness(double roundness)
{
    // Held to 0..100 because drawRoundedRect() takes it as a percentage of half the bar's size
    // (Qt::RelativeSize).
    m_roundness = std::max(0.0, std::min(100.0, roundness));
}

void WaitingSpinnerWidget::setMinimumTrailOpacity(double minimumTrailOpacity)
{
    m_minimumTrailOpacity = minimumTrailOpacity;
}

void WaitingSpinnerWidget::setTrailFadePercentage(double trail)
{
    m_trailFadePercentage = trail;
}

void WaitingSpinnerWidget::setRevolutionsPerSecond(double revolutionsPerSecond)
{
    m_revolutionsPerSecond = revolutionsPerSecond;
    updateTimer();
}

void WaitingSpinnerWidget::setNumberOfLines(int lines)
{
    m_numberOfLines = lines;
    // The old counter may lie beyond the new count, so the head starts again at bar 0.
    m_currentCounter = 0;
    updateTimer();
}

void WaitingSpinnerWidget::setLineLength(int length)
{
    m_lineLength = length;
    updateSize();
}

void WaitingSpinnerWidget::setLineWidth(int width)
{
    m_lineWidth = width;
    updateSize();
}

void WaitingSpinnerWidget::setInnerRadius(int radius)
{
    m_innerRadius = radius;
    updateSize();
}

void WaitingSpinnerWidget::setText(const QString &text)
{
    m_text = text;
}

int WaitingSpinnerWidget::timerInterval() const
{
    return m_timer->interval();
}

bool WaitingSpinnerWidget::isTimerActive() const
{
    return m_timer->isActive();
}

QFont WaitingSpinnerWidget::captionFont() const
{
    // The caption stays inside the ring: a long word ("Checking", 「読み込み中」) gets a smaller font
    // instead of running across the spokes.
    constexpr int LargestPoints = 10;
    constexpr int SmallestPoints = 6;
    constexpr int Margin = 4;
    // Width of the hole less a margin on both sides: an inner radius of 30 leaves 2 * (30 - 4) =
    // 52 pixels.
    const int room = 2 * (m_innerRadius - Margin);
    QFont font;
    // A text too wide even at the smallest size ends the loop without a break and is drawn at 6
    // points.
    for (int points = LargestPoints; points >= SmallestPoints; --points) {
        font.setPointSize(points);
        if (QFontMetrics(font).horizontalAdvance(m_text) <= room)
            break;
    }
    return font;
}

void WaitingSpinnerWidget::updateSize()
{
    const int size = (m_innerRadius + m_lineLength) * 2;
    setFixedSize(size, size);
}

void WaitingSpinnerWidget::updateTimer()
{
    // One tick per bar: 20 bars at 1 turn a second give 20 ticks a second, an interval of 50 ms.
    const double perSecond = m_numberOfLines * m_revolutionsPerSecond;
    // A zero count or speed would divide by zero; the timer then keeps its former interval.
    if (perSecond > 0)
        m_timer->setInterval(int(1000 / perSecond));
}

void WaitingSpinnerWidget::centreOnParent()
{
    // Runs at start() and again at every paint, so the ring returns to the middle after the parent
    // was resized.
    if (parentWidget() && m_centerOnParent)
        move(parentWidget()->width() / 2 - width() / 2, parentWidget()->height() / 2 - height() / 2);
}

void WaitingSpinnerWidget::start()
{
    centreOnParent();
    m_isSpinning = true;
    show();
    if (parentWidget() && m_disableParentWhenSpinning)
        parentWidget()->setEnabled(false);
    // A start() while already spinning leaves the counter alone, so the head does not jump back.
    if (!m_timer->isActive()) {
        m_timer->start();
        m_currentCounter = 0;
    }
}

void WaitingSpinnerWidget::stop()
{
    m_isSpinning = false;
    hide();
    if (parentWidget() && m_disableParentWhenSpinning)
        parentWidget()->setEnabled(true);
    if (m_timer->isActive()) {
        m_timer->stop();
        m_currentCounter = 0;
    }
}

void WaitingSpinnerWidget::rotate()
{
    ++m_currentCounter;
    if (m_currentCounter >= m_numberOfLines)
        m_currentCounter = 0;
    update();
}

QColor WaitingSpinnerWidget::lineColorAt(int distance) const
{
    QColor color = m_color;
    if (distance == 0)
        return color;
    const double minAlpha = m_minimumTrailOpacity / 100.0;
    // Last distance that still fades: 20 bars and 70 % give ceil(19 * 0.7) = 14, so bars 15 to 19
    // behind the head share the minimum opacity.
    const int threshold = int(std::ceil((m_numberOfLines - 1) * m_trailFadePercentage / 100.0));
    if (distance > threshold) {
        color.setAlphaF(minAlpha);
        return color;
    }
    const double alpha = color.alphaF();
    // The extra 1 keeps the last fading bar a step above the minimum: from 1.0 to 0.15 with
    // threshold 14 the step is 0.85 / 15, about 0.057, and bar 14 gets about 0.21.
    const double step = (alpha - minAlpha) / (threshold + 1);
    const double opacity = std::max(0.0, std::min(1.0, alpha - distance * step));
    color.setAlphaF(opacity);
    return color;
}

void WaitingSpinnerWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    centreOnParent();
    QPainter painter(this);
    painter.fillRect(rect(), Qt::transparent);
    painter.setRenderHint(QPainter::Antialiasing, true);

    painter.setFont(captionFont());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignCenter, m_text);

    if (m_currentCounter >= m_numberOfLines)
        m_currentCounter = 0;
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < m_numberOfLines; ++i) {
        painter.save();
        // Origin to the ring's centre, turn, then out to the inner radius: every bar is then the
        // same local rectangle. save() and restore() keep the turns from adding up.
        painter.translate(m_innerRadius + m_lineLength, m_innerRadius + m_lineLength);
        painter.rotate(i * 360.0 / m_numberOfLines);
        painter.translate(m_innerRadius, 0);
        // Bars with a lower index trail the head, wrapping past 0: with the head at 2 and 20 bars,
        // bar 5 is at -3 + 20 = 17.
        int distance = m_currentCounter - i;
        if (distance < 0)
            distance += m_numberOfLines;
        painter.setBrush(lineColorAt(distance));
        painter.drawRoundedRect(QRect(0, -(m_lineWidth / 2), m_lineLength, m_lineWidth), m_roundness, m_roundness,
                                Qt::RelativeSize);
        painter.restore();
    }
}

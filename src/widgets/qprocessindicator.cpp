// A small animated busy sign: turning spokes, pulsing bars or turning dots.
#include "widgets/qprocessindicator.h"

#include <QPainter>
#include <QTimer>

#include <algorithm>

// Animates a busy sign for as long as its timer runs. Each timeout advances either the angle or
// the bar phase and asks for a repaint, and paintEvent() draws the chosen shape from that state,
// or nothing while the timer is stopped.
QProcessIndicator::QProcessIndicator(QWidget *parent)
    : QWidget(parent)
    , m_timer(new QTimer)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::NoFocus);
    connect(m_timer, &QTimer::timeout, this, &QProcessIndicator::onTimeout);
}

QProcessIndicator::~QProcessIndicator()
{
    m_timer->stop();
    // The timer was created without a parent, so it has to be deleted here.
    delete m_timer;
}

void QProcessIndicator::start()
{
    // A changed interval takes effect only with the next call, which also restarts a running
    // timer.
    m_timer->start(m_interval);
}

bool QProcessIndicator::isAnimating() const
{
    return m_timer->isActive();
}

void QProcessIndicator::onTimeout()
{
    if (m_type == Spokes || m_type == Dots) {
        // One step is the distance between two of the eight spokes or dots, so the brightest one
        // moves exactly to the next place.
        m_angle = (m_angle + 45) % 360;
    } else if (m_type == Bars) {
        ++m_phase;
        if (m_phase > 4)
            m_phase = 0;
    }
    update();
}

float QProcessIndicator::barFactor(int phase, int bar)
{
    // v runs from 1 to 9 and the factor rises to 1.0 at v = 5, then falls again. In phase 0 the
    // bars get 0.6, 0.7, 0.8, 0.9, 1.0; in phase 4 they get 1.0, 0.9, 0.8, 0.7, 0.6.
    const int v = phase + bar + 1;
    if (v < 6)
        return v * 0.1f + 0.5f;
    return (5 - v % 5) * 0.1f + 0.5f;
}

void QProcessIndicator::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    if (!m_timer->isActive())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const int side = std::min(width(), height());
    switch (m_type) {
    case Spokes:
        paintSpokes(painter, side);
        break;
    case Bars:
        paintBars(painter, side);
        break;
    case Dots:
        paintDots(painter, side);
        break;
    default:
        break;
    }
}

void QProcessIndicator::paintSpokes(QPainter &painter, int side)
{
    const int radius = int((side - 4) * 0.5f);
    // For side 32 the radius is 14, the length 14 - 5 = 9 and the thickness 3.
    const int length = radius - int(radius * 0.42f);
    const int thickness = side <= 32 ? int(length * 0.4f) : int(length * 0.32f);
    const int corner = thickness / 2;
    for (int i = 0; i < 8; ++i) {
        QColor color = m_color;
        // The tail fades from 1.0 at i = 0 to 0.125 at i = 7, each spoke 45 degrees behind the one
        // before.
        color.setAlphaF(1.0f - i * 0.125f);
        painter.setBrush(color);
        painter.save();
        painter.translate(rect().center());
        painter.rotate(m_angle - i * 45.0f);
        painter.drawRoundedRect(int(-thickness * 0.5), -radius, thickness, length, corner, corner, Qt::AbsoluteSize);
        painter.restore();
    }
}

void QProcessIndicator::paintBars(QPainter &painter, int side)
{
    const float barWidth = side * 0.15f;
    // Five bars and four gaps of equal width are centred: with width 200 and side 100 a bar is 15
    // wide, so left is (200 - 135) / 2 = 32.5.
    const double left = (width() - 5 * barWidth - 4 * barWidth) * 0.5;
    painter.setBrush(m_color);
    for (int i = 0; i < 5; ++i) {
        const float height = side * 0.9f * barFactor(m_phase, i);
        painter.save();
        painter.translate(left + 2 * barWidth * i, this->height() / 2);
        painter.drawRoundedRect(QRectF(0, int(-height * 0.5), int(barWidth), int(height)), barWidth * 0.5,
                                barWidth * 0.5, Qt::AbsoluteSize);
        painter.restore();
    }
}

void QProcessIndicator::paintDots(QPainter &painter, int side)
{
    const int radius = int((side - 4) * 0.5f);
    const int c = int(radius * 0.78f);
    const int b = (radius - c) / 2;
    for (int i = 0; i < 8; ++i) {
        QColor color = m_color;
        color.setAlphaF(1.0f - i * 0.125f);
        painter.setBrush(color);
        // The dots shrink as they fade, from b at i = 0 to 0.5625 * b at i = 7.
        const double r = (1.0f - i * 0.0625f) * b;
        painter.save();
        painter.translate(rect().center());
        painter.rotate(m_angle - i * 45.0f);
        painter.drawEllipse(QPointF(-b, -(c + b)), 2 * r, 2 * r);
        painter.restore();
    }
}

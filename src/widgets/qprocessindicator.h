// A small animated busy sign: turning spokes, pulsing bars or turning dots.
#pragma once

#include <QColor>
#include <QWidget>

class QTimer;

class QProcessIndicator : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int m_type MEMBER m_type)
    Q_PROPERTY(int m_interval MEMBER m_interval)
    Q_PROPERTY(QColor m_color MEMBER m_color)
public:
    enum Type { Spokes = 0, Bars = 1, Dots = 2 };

    explicit QProcessIndicator(QWidget *parent = nullptr);
    ~QProcessIndicator() override;

    // Starts the animation with the interval property (set the properties first).
    void start();

    bool isAnimating() const;
    int angle() const { return m_angle; }
    int phase() const { return m_phase; }

    // Height factor of bar i (0 … 4) at a wave phase (0 … 4).
    static float barFactor(int phase, int bar);

protected:
    void paintEvent(QPaintEvent *event) override;

private Q_SLOTS:
    void onTimeout();

private:
    void paintSpokes(QPainter &painter, int side);
    void paintBars(QPainter &painter, int side);
    void paintDots(QPainter &painter, int side);

    int m_type = Spokes;
    int m_interval = 60;
    QColor m_color = Qt::black;
    int m_angle = 0;
    int m_phase = 0;
    QTimer *m_timer;
};

// Slider with a low and a high handle over an integer range.
#pragma once

#include "widgets/sliderpainter.h"

#include <QColor>
#include <QRect>
#include <QWidget>

namespace Ui {
class DoubleSlider;
}

class DoubleSlider : public QWidget
{
    Q_OBJECT

public:
    explicit DoubleSlider(QColor color, QWidget *parent = nullptr);
    ~DoubleSlider() override;

    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    int minValue() const { return m_lowValue; }
    int maxValue() const { return m_highValue; }
    // The title drawn over the bar; empty when it has none.
    QString label() const { return m_label; }

    // Each pulls its value into the new bound when forced or when it lies outside.
    void setMinimum(int minimum, bool force = false);
    void setMaximum(int maximum, bool force = false);
    void setRange(int minimum, int maximum, bool force = false);
    void setSingleStep(int step) { m_step = step; }
    void setBarHeight(int height) { m_barHeight = height; }
    void setHandleHeight(int height) { m_handleHeight = height; }
    void setHandleWidth(int width) { m_handleWidth = width; }
    void setReversed(bool reversed);
    // What the next paint writes: the end values, the low and the high value in their boxes, and the title.
    QVector<SliderPainter::SliderText> texts() const;

public Q_SLOTS:
    // Stored as given: no clamping against the range or the other value.
    void setMinValue(int value);
    void setMaxValue(int value);
    void setLabel(const QString &label);

Q_SIGNALS:
    void minValueChanged(int value);
    void maxValueChanged(int value);
    void signalValueFinished(int min, int max);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    enum class Handle { Low, High, Undecided, None };

    int handleXOf(int value) const;
    int lowerEdge() const;
    void moveActiveHandle(int value);

    Ui::DoubleSlider *ui;
    int m_minimum = 0;
    int m_maximum = 100;
    int m_lowValue = 0;
    int m_highValue = 100;
    int m_step = 1;
    QColor m_color;
    int m_barHeight = 8;
    int m_radius = 5;
    int m_handleHeight = 24;
    int m_handleWidth = 9;
    QString m_label;
    bool m_reversed = false;
    Handle m_active = Handle::Low;
    QRect m_lowRect;
    QRect m_highRect;
    int m_pressX = 0;
};

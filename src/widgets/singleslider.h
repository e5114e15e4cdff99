// Slider with one handle over an integer range, moving in whole steps; can show a measured value.
#pragma once

#include "widgets/sliderpainter.h"

#include <QColor>
#include <QRect>
#include <QWidget>

namespace Ui {
class SingleSlider;
}

class SingleSlider : public QWidget
{
    Q_OBJECT

public:
    explicit SingleSlider(QColor color, QWidget *parent = nullptr);
    ~SingleSlider() override;

    int value() const { return m_value; }
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    // The title drawn over the bar; empty when it has none.
    QString label() const { return m_label; }

    // The value is not clamped into the new range.
    void setRange(int minimum, int maximum);
    void setSingleStep(int step) { m_step = qMax(1, step); }
    void setBarHeight(int height) { m_barHeight = height; }
    void setHandleHeight(int height) { m_handleHeight = height; }
    void setHandleWidth(int width) { m_handleWidth = width; }
    void setReversed(bool reversed);
    // Switches to the measured-value bar for the rest of the widget's life.
    void setMeasuredValue(int value);
    // Texts drawn at the two ends in place of the range numbers; empty texts bring the numbers back.
    void setEndTexts(const QString &low, const QString &high);
    // Whether the value is drawn in a box under the handle (the default).
    void setValueBoxShown(bool shown);
    // What the next paint writes: the end texts, the value in its box when shown, and the title.
    QVector<SliderPainter::SliderText> texts() const;

public Q_SLOTS:
    void setValue(int value);
    void setLabel(const QString &label);

Q_SIGNALS:
    void valueChanged(int value);
    void signalValueFinished(int value);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    int handleXOf(int value) const;

    Ui::SingleSlider *ui;
    int m_minimum = 0;
    int m_maximum = 100;
    int m_value = 0;
    int m_step = 1;
    QColor m_color;
    int m_barHeight = 8;
    int m_radius = 5;
    int m_handleHeight = 24;
    int m_handleWidth = 9;
    QString m_label;
    QString m_lowText;
    QString m_highText;
    bool m_valueBoxShown = true;
    bool m_reversed = false;
    int m_measuredValue = -1;
    bool m_measuredMode = false;
    bool m_grabbed = false;
    QRect m_handleRect;
};

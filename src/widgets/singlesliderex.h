// Slider with one handle over a real range, dragged in hundredths.
#pragma once

#include "widgets/sliderpainter.h"

#include <QColor>
#include <QRectF>
#include <QWidget>

namespace Ui {
class SingleSliderEx;
}

class SingleSliderEx : public QWidget
{
    Q_OBJECT

public:
    explicit SingleSliderEx(QColor color, QWidget *parent = nullptr);
    ~SingleSliderEx() override;

    double value() const { return m_value; }
    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }
    // The title drawn over the bar; empty when it has none.
    QString label() const { return m_label; }

    void setRange(double minimum, double maximum);
    // Kept as a whole number; dragging always works in hundredths.
    void setStep(double step) { m_step = int(step); }
    void setBarHeight(double height) { m_barHeight = height; }
    void setHandleHeight(double height) { m_handleHeight = height; }
    void setHandleWidth(double width) { m_handleWidth = width; }
    // What the next paint writes: the end values, the value in its box and the title.
    QVector<SliderPainter::SliderText> texts() const;

public Q_SLOTS:
    void setValue(double value);
    void setLabel(const QString &label);

Q_SIGNALS:
    void valueChanged(double value);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    Ui::SingleSliderEx *ui;
    double m_minimum = 0.0;
    double m_maximum = 100.0;
    double m_value = 0.0;
    int m_step = 1;
    QColor m_color;
    double m_barHeight = 8.0;
    double m_radius = 5.0;
    double m_handleHeight = 24.0;
    double m_handleWidth = 9.6;
    QString m_label;
    bool m_grabbed = false;
    QRectF m_handleRect;
};

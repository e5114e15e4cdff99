// Popup with the grey-level histogram of the tool region and the grey range a tool page selects.
#pragma once

#include <QPair>
#include <QPoint>
#include <QVector>
#include <QWidget>

#include <memory>

namespace QtCharts {
class QAreaSeries;
class QBarSeries;
class QBarSet;
class QChart;
class QChartView;
class QLineSeries;
class QValueAxis;
} // namespace QtCharts

namespace Ui {
class FormGrayHistogram;
}

// (grey value, count) pairs, one per grey value.
using GrayHistogramPoints = QVector<QPair<int, quint64>>;

class FormGrayHistogram : public QWidget
{
    Q_OBJECT

public:
    // Counts above this are shown at it.
    static constexpr quint64 MaxCount = 999999;

    explicit FormGrayHistogram(QWidget *parent = nullptr);
    ~FormGrayHistogram() override;

    // Moves the green (low) and yellow (high) range lines.
    void setGrayRange(int low, int high);
    void updateHistogram(const GrayHistogramPoints &points);

    int yMaximum() const { return m_yMax; }
    int low() const { return m_low; }
    int high() const { return m_high; }
    QtCharts::QBarSet *bars() const { return m_bars; }
    QtCharts::QValueAxis *yAxis() const { return m_axisY; }
    QtCharts::QLineSeries *lowLine() const { return m_lowLine; }
    QtCharts::QLineSeries *highLine() const { return m_highLine; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void placeRangeLines(int yMin, int yMax);

    std::unique_ptr<Ui::FormGrayHistogram> ui;
    QtCharts::QChartView *m_chartView = nullptr;
    QtCharts::QChart *m_chart = nullptr;
    QtCharts::QValueAxis *m_axisX = nullptr;
    QtCharts::QValueAxis *m_axisY = nullptr;
    QtCharts::QAreaSeries *m_background = nullptr;
    QtCharts::QLineSeries *m_topLine = nullptr;
    QtCharts::QLineSeries *m_bottomLine = nullptr;
    QtCharts::QLineSeries *m_lowLine = nullptr;
    QtCharts::QLineSeries *m_highLine = nullptr;
    QtCharts::QBarSet *m_bars = nullptr;
    QtCharts::QBarSeries *m_barSeries = nullptr;
    int m_xMin = 0;
    int m_xMax = 255;
    int m_yMin = 0;
    int m_yMax = 100;
    int m_low = 0;
    int m_high = 255;
    bool m_dragging = false;
    QPoint m_dragOffset;
    int m_dragLimitX = 0;
    int m_dragLimitY = 0;
    QWidget *m_parent;
};

// Grey histogram popup: 256 bars, two range lines, dragged by its title bar inside its parent.
#include "imageview/formgrayhistogram.h"

#include "imageview/roiitemsresources.h"
#include "ui_formgrayhistogram.h"

#include <QGraphicsLayout>
#include <QMouseEvent>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>

using namespace QtCharts;

namespace {

// Draws a bar for each grey value from 0 to 255 and two vertical lines for the selected range. The
// constructor gives the chart two pairs of axes: a hidden default pair for the background and the
// range lines, and a labelled pair for the bars. updateHistogram rescales the labelled vertical
// axis, so the lines keep their height whatever the counts are. The mouse handlers share the drag
// state taken at the press.
constexpr int MinYMaximum = 100;

} // namespace

FormGrayHistogram::FormGrayHistogram(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::FormGrayHistogram>())
    , m_parent(parent)
{
    initRoiItemResources();
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);

    ui->pushButton_close->setStyleSheet(
        QStringLiteral("QPushButton{background-image:url(%1);}QPushButton:hover{background-image:url(%2);}")
            .arg(QStringLiteral(":/image/resources/image/close1.svg"),
                 QStringLiteral(":/image/resources/image/close.svg")));
    connect(ui->pushButton_close, &QPushButton::clicked, this, &QWidget::hide);

    m_chart = new QChart();
    m_chart->setAutoFillBackground(true);
    m_chart->layout()->setContentsMargins(0, 0, 0, 0);
    m_chart->setMargins(QMargins(0, 0, 0, 0));
    m_chart->setBackgroundRoundness(0);
    m_chart->setBackgroundBrush(QColor(QStringLiteral("#1E2936")));
    m_chartView = new QChartView(m_chart, this);
    m_chartView->setRenderHint(QPainter::Antialiasing);
    ui->layout_chart->addWidget(m_chartView);

    // The area series does not own its two bounds: the popup does.
    m_topLine = new QLineSeries(this);
    m_topLine->append(0, 100);
    m_topLine->append(255, 100);
    m_bottomLine = new QLineSeries(this);
    m_bottomLine->append(0, 0);
    m_bottomLine->append(255, 0);
    m_lowLine = new QLineSeries();
    m_lowLine->append(0, 0);
    m_lowLine->append(0, 100);
    m_highLine = new QLineSeries();
    m_highLine->append(255, 0);
    m_highLine->append(255, 100);
    m_topLine->setPen(QPen(Qt::white, 1));
    m_bottomLine->setPen(QPen(Qt::white, 1));
    m_lowLine->setPen(QPen(Qt::green, 1));
    m_highLine->setPen(QPen(Qt::yellow, 1));
    m_background = new QAreaSeries(m_topLine, m_bottomLine);
    m_background->setBorderColor(Qt::gray);
    m_background->setBrush(QBrush(Qt::black, Qt::SolidPattern));
    m_background->setPen(QPen(Qt::black));

    m_chart->addSeries(m_background);
    m_chart->addSeries(m_lowLine);
    m_chart->addSeries(m_highLine);
    // Runs before the bar series is added, so these axes take their ranges from the background and
    // the lines alone: 0 to 255 and 0 to 100.
    m_chart->createDefaultAxes();
    m_chart->axes(Qt::Horizontal).first()->hide();
    m_chart->axes(Qt::Vertical).first()->hide();

    m_bars = new QBarSet(QStringLiteral("1"));
    // One zero per grey value makes the index in the set grey - m_xMin; updateHistogram replaces
    // by that index and appends nothing.
    for (int grey = m_xMin; grey <= m_xMax; ++grey)
        m_bars->append(0);
    m_bars->setBrush(QColor(QStringLiteral("#006DB2")));
    m_bars->setPen(QColor(QStringLiteral("#006DB2")));
    m_barSeries = new QBarSeries();
    m_barSeries->append(m_bars);
    m_chart->addSeries(m_barSeries);
    m_chart->setAnimationOptions(QChart::SeriesAnimations);
    m_chart->legend()->hide();

    m_axisX = new QValueAxis();
    m_axisX->setRange(m_xMin, m_xMax);
    m_axisX->setTickCount(6);
    m_axisX->setLabelFormat(QStringLiteral("%d"));
    m_axisX->setGridLineVisible(false);
    m_chart->addAxis(m_axisX, Qt::AlignBottom);
    m_barSeries->attachAxis(m_axisX);
    m_axisY = new QValueAxis();
    m_axisY->setRange(m_yMin, m_yMax);
    m_chart->addAxis(m_axisY, Qt::AlignLeft);
    m_axisY->setTickCount(6);
    m_axisY->setLabelFormat(QStringLiteral("%d"));
    m_axisY->setGridLineVisible(false);
    m_barSeries->attachAxis(m_axisY);
}

// Defined here because unique_ptr needs the complete Ui class to delete it, and the header just
// declares that class.
FormGrayHistogram::~FormGrayHistogram() = default;

void FormGrayHistogram::placeRangeLines(int yMin, int yMax)
{
    // m_yMax is never below 100, so the lines fill the hidden 0 to 100 axis from bottom to top.
    m_lowLine->replace(QList<QPointF> { QPointF(m_low, yMin), QPointF(m_low, yMax) });
    m_highLine->replace(QList<QPointF> { QPointF(m_high, yMin), QPointF(m_high, yMax) });
}

void FormGrayHistogram::setGrayRange(int low, int high)
{
    m_low = low;
    m_high = high;
    placeRangeLines(m_yMin, m_yMax);
    m_chart->update();
}

// Overwrites the bars named in points; a grey value left out keeps its height. An empty list
// zeroes the bars and takes the axis back to 0 to 100.
void FormGrayHistogram::updateHistogram(const GrayHistogramPoints &points)
{
    int newMax = MinYMaximum;
    if (points.isEmpty()) {
        for (int grey = m_xMin; grey <= m_xMax; ++grey)
            m_bars->replace(grey - m_xMin, 0);
    } else {
        for (const auto &point : points) {
            if (point.first < m_xMin || point.first > m_xMax)
                continue; // a grey value without a bar
            // Capped before the casts so that it fits an int: 5000000 becomes 999999. A largest
            // count of 40 leaves the axis at 100, one of 5000 raises it to 5000.
            const quint64 count = std::min(point.second, MaxCount);
            m_bars->replace(point.first - m_xMin, qreal(count));
            newMax = std::max(newMax, int(count));
        }
        placeRangeLines(m_yMin, m_yMax);
        m_chart->update();
    }
    m_yMax = newMax;
    m_axisY->setRange(m_yMin, m_yMax);
    update();
}

void FormGrayHistogram::mousePressEvent(QMouseEvent *event)
{
    const QWidget *title = ui->widget_title;
    // Compares with the title's size alone, which relies on the title lying in the popup's top
    // left corner.
    if (event->pos().x() < title->width() && event->pos().y() < title->height()) {
        m_dragging = true;
        m_dragOffset = event->globalPos() - frameGeometry().topLeft();
        if (m_parent) {
            m_dragLimitX = m_parent->width() - width();
            m_dragLimitY = m_parent->height() - height();
        }
    }
    QWidget::mousePressEvent(event);
}

void FormGrayHistogram::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging && m_parent) {
        // For a child widget the offset holds the parent's screen origin plus the press point, so
        // the result is in parent coordinates. Parent at (500,300), popup at (40,30), press at
        // (10,5): offset (510,305). A move to (16,5) gives (540,330) + (16,5) - (510,305) =
        // (46,30).
        const QPoint target = mapToGlobal(event->pos() - m_dragOffset);
        // A popup larger than its parent has a negative limit; raising it to 0 keeps the bounds of
        // clamp in order.
        move(std::clamp(target.x(), 0, std::max(m_dragLimitX, 0)),
             std::clamp(target.y(), 0, std::max(m_dragLimitY, 0)));
    }
    QWidget::mouseMoveEvent(event);
}

void FormGrayHistogram::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragging = false;
    QWidget::mouseReleaseEvent(event);
}

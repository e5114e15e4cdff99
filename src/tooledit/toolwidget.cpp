// Base of every tool parameter page: defaults, sliders, the tool icon, ROI outlines and the benchmark update.
#include "tooledit/toolwidget.h"

#include "comm/communimanager.h"
#include "core/logger.h"
#include "model/configdata.h"
#include "model/xenum.h"
#include "toolcards/toolresourcemanager.h"
#include "tooledit/tooleditsession.h"
#include "tooledit/toolpageofflinecycle.h"
#include "tooledit/toolpagetestrun.h"
#include "widgets/doubleslider.h"
#include "widgets/singleslider.h"

#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QColor sliderColor(0, 145, 228, 255);

template<typename E> QString key(E value)
{
    return XEnum::toQString(value);
}

// Deletes the old slider and puts a new one alone into the container. The old one says nothing more as it goes, but
// its destroyed() still reaches those who watch for it (the accessibility cache forgets it then).
template<typename Slider> void replaceSlider(Slider *&slider, QWidget *container)
{
    // The caller's pointer is passed by reference and reset here, so a call with no container
    // leaves it null instead of dangling.
    if (slider) {
        slider->blockSignals(true);
        delete slider;
        slider = nullptr;
    }
    if (!container)
        return;
    slider = new Slider(sliderColor, container);
    // A widget accepts no second layout, so the old one must go before the new QVBoxLayout
    // installs itself on the container. Deleting a layout does not delete the widgets it arranged.
    delete container->layout();
    auto *layout = new QVBoxLayout(container);
    layout->setMargin(0);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(slider);
    slider->setHandleHeight(12);
    slider->setHandleWidth(8);
    slider->setSingleStep(1);
    slider->setBarHeight(5);
}

} // namespace

// This form has no page context: the session starts on a null config, and config(), link() and
// imagePage() return null.
ToolWidget::ToolWidget(QWidget *parent)
    : QWidget(parent)
    , m_session(std::make_unique<ToolEditSession>(nullptr))
    , m_offlineCycle(std::make_unique<ToolPageOfflineCycle>(*this))
    , m_testRun(std::make_unique<ToolPageTestRun>(*this))
{ }

// The session is built from m_context.config because the config parameter has already been moved
// from. This relies on m_context being declared before m_session.
ToolWidget::ToolWidget(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link,
                       IToolImagePage *imagePage, QWidget *parent)
    : QWidget(parent)
    , m_context { std::move(config), std::move(link), imagePage }
    , m_session(std::make_unique<ToolEditSession>(m_context.config))
    , m_offlineCycle(std::make_unique<ToolPageOfflineCycle>(*this))
    , m_testRun(std::make_unique<ToolPageTestRun>(*this))
{ }

ToolWidget::~ToolWidget()
{
    // The timer goes before the session and the run helpers, which are members and are destroyed
    // after this body. Deleting null is harmless when no timer was created.
    delete live_test_timer;
}

void ToolWidget::slotRoiDataChanged()
{
    // Emits the signal itself rather than calling requestTrainOnce(), so a page that overrides
    // that method does not change what a ROI edit does.
    Q_EMIT signalRequestTrainOnce();
}

void ToolWidget::requestTrainOnce()
{
    Q_EMIT signalRequestTrainOnce();
}

void ToolWidget::createSingleSlider(SingleSlider *&slider, QWidget *&container)
{
    replaceSlider(slider, container);
}

void ToolWidget::createDoubleSlider(DoubleSlider *&slider, QWidget *&container)
{
    replaceSlider(slider, container);
}

void ToolWidget::setToolIcon(QLabel *label, int toolType)
{
    if (!label)
        return;
    // value() yields a default entry for a type that is not in the map and adds nothing to it.
    const ToolResourceInfo entry = ToolResourceManager::instance()->getToolResourceMap().value(toolType);
    const QPixmap icon(entry.icon);
    // A null icon clears the label. Otherwise the picture is forced to icon_size in both
    // directions, so one that is not square is stretched.
    label->setPixmap(icon.isNull() ? QPixmap()
                                   : icon.scaled(icon_size, icon_size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

PaintItem ToolWidget::roiToJson(const XStruct::RoiData &roi, const QPen &pen, bool flag)
{
    const auto &v = roi.shapeParams;
    QJsonObject shape;
    // The meaning of shapeParams depends on the shape: v[2] is a width for the rectangles but the
    // radius for a circle. A circle with 300, 200, 50 becomes CenterX 300, CenterY 200, Radius 50.
    switch (roi.shape) {
    case int(XEnum::RoiShape::RotatedRect):
        shape = { { key(XEnum::RoiKey::Shape), key(XEnum::RoiShape::RotatedRect) },
                  { key(XEnum::RoiKey::RoiLeftTopX), v[0] },
                  { key(XEnum::RoiKey::RoiLeftTopY), v[1] },
                  { key(XEnum::RoiKey::RoiWidth), v[2] },
                  { key(XEnum::RoiKey::RoiHeight), v[3] },
                  { key(XEnum::RoiKey::AngleDegree), v[4] } };
        break;
    case int(XEnum::RoiShape::Circle):
        shape = { { key(XEnum::RoiKey::Shape), key(XEnum::RoiShape::Circle) },
                  { key(XEnum::RoiKey::CenterX), v[0] },
                  { key(XEnum::RoiKey::CenterY), v[1] },
                  { key(XEnum::RoiKey::Radius), v[2] } };
        break;
    case int(XEnum::RoiShape::Rect):
        shape = { { key(XEnum::RoiKey::Shape), key(XEnum::RoiShape::Rect) },
                  { key(XEnum::RoiKey::RoiLeftTopX), v[0] },
                  { key(XEnum::RoiKey::RoiLeftTopY), v[1] },
                  { key(XEnum::RoiKey::RoiWidth), v[2] },
                  { key(XEnum::RoiKey::RoiHeight), v[3] } };
        break;
    // The shape object stays empty here, yet the caller still gets an item with the pen and
    // visibility set.
    default:
        QLOG_DEBUG() << "Unsupported roi shape yet, shape:" << roi.shape;
        break;
    }
    PaintItem item;
    item.pen = pen;
    item.shape = shape;
    item.visible = flag;
    return item;
}

bool ToolWidget::updateBenchmark(const QJsonObject &result)
{
    const QString patternKey = key(XEnum::ToolResultKey::PatternInfo);
    const QString benchmarkKey = key(XEnum::ToolResultKey::Benchmark);
    if (!result.contains(patternKey))
        return false;
    const QJsonObject pattern = result.value(patternKey).toObject();
    if (!pattern.contains(benchmarkKey))
        return false;
    const QJsonObject benchmark = pattern.value(benchmarkKey).toObject();
    const QString xKey = key(XEnum::RoiKey::CenterX);
    const QString yKey = key(XEnum::RoiKey::CenterY);
    const QString degreeKey = key(XEnum::RoiKey::AngleDegree);
    const QString radKey = key(XEnum::RoiKey::AngleRad);
    // All keys are checked before anything is written, which keeps the record unchanged on every
    // false return. The angle may come in either unit.
    if (!benchmark.contains(xKey) || !benchmark.contains(yKey)
        || (!benchmark.contains(degreeKey) && !benchmark.contains(radKey)))
        return false;

    const double x = benchmark.value(xKey).toDouble();
    const double y = benchmark.value(yKey).toDouble();
    // Degrees win when both units are present. Radians are converted, so 1.5708 is stored as about
    // 90.
    const double angle = benchmark.contains(degreeKey) ? benchmark.value(degreeKey).toDouble()
                                                       : benchmark.value(radKey).toDouble() * 180 / 3.141592653589793;
    XStruct::ToolData &tool = current_tool_data;
    // One value off by more than ESP0 rewrites all three. With the default 0.001, a move from 100
    // to 100.0005 alone keeps the old record, so small jitter does not alter it.
    if (std::fabs(tool.BenchmarkX - x) > ESP0 || std::fabs(tool.BenchmarkY - y) > ESP0
        || std::fabs(tool.BenchmarkAngle - angle) > ESP0) {
        QLOG_DEBUG() << "std::fabs(benchmark - current_tool_data.benchmark) > ESP0";
        tool.BenchmarkX = x;
        tool.BenchmarkY = y;
        tool.BenchmarkAngle = angle;
    }
    QLOG_DEBUG() << "current_tool_data.benchmarkX:" << tool.BenchmarkX;
    QLOG_DEBUG() << "current_tool_data.benchmarkY:" << tool.BenchmarkY;
    QLOG_DEBUG() << "current_tool_data.benchmarkAngle:" << tool.BenchmarkAngle;
    // True means the result carried a benchmark, not that the record changed.
    return true;
}

void ToolWidget::stopLiveTestTimer()
{
    // The timer is only stopped, not deleted, so it can be started again.
    if (live_test_timer && live_test_timer->isActive())
        live_test_timer->stop();
}

void ToolWidget::setTraits(const ToolTraits &traits)
{
    m_traits = traits;
    // tool_level is a copy: a later change to it does not reach traits().
    tool_level = traits.level;
}

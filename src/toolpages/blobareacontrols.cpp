// The main-page controls the two blob area pages share.
#include "toolpages/blobareacontrols.h"

#include "core/logger.h"
#include "model/xenum.h"
#include "tooledit/toolimagepage.h"
#include "tooledit/toolwidget.h"
#include "toolpages/blobextractioneditor.h"
#include "widgets/doubleslider.h"
#include "widgets/editablenumberwidget.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>

#include <algorithm>
#include <limits>

namespace {

// The relative range runs from 0 to 200, and a new tool gets 80 to 120, evenly around 100. The two
// page numbers are indexes into stackedWidget_area_range, so they must match the order of its
// pages in the form.
constexpr int RelativeMax = 200;
constexpr int RelativeKeyStep = 20;
constexpr int NewRelativeLow = 80;
constexpr int NewRelativeHigh = 120;
constexpr int NewTimeoutMs = 2000;
constexpr int RelativePage = 0;
constexpr int AbsolutePage = 1;

} // namespace

// The page must have run setupUi before this: the widgets are looked up once by object name and
// then used without a null check, so a rename in a form has to be repeated here. The page is the
// QObject parent and owns this object.
BlobAreaControls::BlobAreaControls(ToolWidget *page)
    : QObject(page)
    , m_page(page)
{
    m_absLow = find<EditableNumberWidget>("widget_abs_area_low");
    m_absHigh = find<EditableNumberWidget>("widget_abs_area_high");
    m_timeout = find<EditableNumberWidget>("widget_algorithm_timeout_edit");
    m_shape = find<QComboBox>("comboBox_area_shape");
    m_useMain = find<QPushButton>("pushButton_use_main_image");
    m_useNone = find<QPushButton>("pushButton_use_none");
    m_ok = find<QPushButton>("pushButton_filter_ok");
    m_ng = find<QPushButton>("pushButton_filter_ng");
    m_rangeStack = find<QStackedWidget>("stackedWidget_area_range");

    QWidget *container = find<QWidget>("widget_area_range_edit");
    // createDoubleSlider fills m_areaSlider, which is null until then, so the slider settings and
    // connections have to follow it.
    m_page->createDoubleSlider(m_areaSlider, container);
    m_areaSlider->setSingleStep(RelativeKeyStep);
    m_areaSlider->setRange(0, RelativeMax);
    m_timeout->setMinimum(m_page->timeout_min_ms);
    m_timeout->setMaximum(m_page->timeout_max_ms);
    m_absLow->setMinimum(0);
    m_absHigh->setMinimum(0);
    fillShapeItems();

    connect(m_areaSlider, &DoubleSlider::signalValueFinished, m_page, &ToolWidget::restartLiveTest);
    connect(m_timeout, &EditableNumberWidget::signalValueFinished, m_page, &ToolWidget::restartLiveTest);
    connect(m_ok, &QPushButton::clicked, m_page, &ToolWidget::restartLiveTest);
    connect(m_ng, &QPushButton::clicked, m_page, &ToolWidget::restartLiveTest);
    connect(m_absLow, &EditableNumberWidget::signalValueFinished, this, [this] { absoluteFinished(true); });
    connect(m_absHigh, &EditableNumberWidget::signalValueFinished, this, [this] { absoluteFinished(false); });
    // The combo index itself is sent as the ROI type, 0 for the rectangle and 1 for the circle.
    // The type switch goes out before the training request, so directly connected receivers handle
    // the new shape first.
    connect(m_shape, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) {
        Q_EMIT m_page->signalSwitchDefaultRoiType(index);
        Q_EMIT m_page->signalRequestTrainOnce();
    });
    // A click on the checked button runs again, the training request included.
    connect(m_useMain, &QPushButton::clicked, this, [this](bool checked) {
        if (checked)
            setUseMainImage(true);
    });
    connect(m_useNone, &QPushButton::clicked, this, [this](bool checked) {
        if (checked)
            setUseMainImage(false);
    });
}

// findChild searches the whole widget tree below the page and gives null when no child has both
// the name and the type T.
template<typename T> T *BlobAreaControls::find(const char *name) const
{
    return m_page->findChild<T *>(QLatin1String(name));
}

void BlobAreaControls::fillShapeItems()
{
    // Clearing and refilling the combo changes its index. Unblocked, a mere language change would
    // switch the default ROI type and request a training.
    const QSignalBlocker block(m_shape);
    // An empty combo reports index -1, which becomes 0, so the first fill selects the rectangle; a
    // later fill keeps the user's shape.
    const int index = std::max(0, m_shape->currentIndex());
    m_shape->clear();
    m_shape->addItem(tr("矩形"), 0);
    m_shape->addItem(tr("圆形"), 1);
    m_shape->setCurrentIndex(index);
}

qint64 BlobAreaControls::pictureArea() const
{
    const QSize picture = m_page->imagePage() ? m_page->imagePage()->imageSize() : QSize();
    // The product is formed in 64 bits and capped at the largest int, because the callers cast it
    // to int. A 4000 x 3000 picture gives 12000000, while 50000 x 50000 would give 2500000000 and
    // is cut to 2147483647.
    return std::min<qint64>(qint64(picture.width()) * picture.height(), std::numeric_limits<int>::max());
}

// Shows a record without changing the page's current_tool_data. The buttons are set with
// setChecked, which doesn't emit clicked, so neither a live test nor setUseMainImage with its
// training request starts from them.
void BlobAreaControls::load(const XStruct::ToolData &record, bool okChecked)
{
    {
        // Keeps the slider from reporting the loaded handles as a finished edit, which would
        // restart the live test.
        const QSignalBlocker block(m_areaSlider);
        m_areaSlider->setMinValue(record.AreaLow);
        m_areaSlider->setMaxValue(record.AreaHigh);
        m_areaSlider->update();
    }
    (okChecked ? m_ok : m_ng)->setChecked(true);
    m_timeout->setValue(record.Timeout);
    const bool useMain = record.UseMainImage;
    (useMain ? m_useMain : m_useNone)->setChecked(true);
    m_rangeStack->setCurrentIndex(useMain ? RelativePage : AbsolutePage);
    m_absLow->setMaximum(int(pictureArea()));
    m_absHigh->setMaximum(int(pictureArea()));
    m_absLow->setValue(record.AbsAreaLow);
    m_absHigh->setValue(record.AbsAreaHigh);
}

// The area reference and the absolute range are stored in the page's record at once. The relative
// range and time-out go only into a copy for display; they reach a saved record when writeBack
// reads the widgets.
void BlobAreaControls::resetForNewTool()
{
    // This is a reference into the page, whereas shown below is a separate copy.
    XStruct::ToolData &record = m_page->current_tool_data;
    record.UseMainImage = true;
    record.AbsAreaLow = 0;
    record.AbsAreaHigh = int(pictureArea());
    XStruct::ToolData shown = record;
    shown.AreaLow = NewRelativeLow;
    shown.AreaHigh = NewRelativeHigh;
    shown.Timeout = NewTimeoutMs;
    load(shown, true);
}

void BlobAreaControls::writeBack(XStruct::ToolData &record, const BlobExtractionEditor &editor,
                                 const XStruct::RoiDataList &rois) const
{
    record.Timeout = m_timeout->value();
    record.AreaLow = m_areaSlider->minValue();
    record.AreaHigh = m_areaSlider->maxValue();
    record.AbsAreaLow = m_absLow->value();
    record.AbsAreaHigh = m_absHigh->value();
    record.GrayLow = editor.greyLow();
    record.GrayHigh = editor.greyHigh();
    record.ReverseFlag = editor.reverseChecked();
    // The values below have no widget read here, so they come from the page's record. UseMainImage
    // is current there because setUseMainImage stores each click.
    const XStruct::ToolData &page = m_page->current_tool_data;
    record.AreaCount = page.AreaCount;
    record.OperationType = page.OperationType;
    record.OperationSize = page.OperationSize;
    record.UseMainImage = page.UseMainImage;
    record.PatternPath = page.PatternPath;
    record.PatternMd5 = page.PatternMd5;
    record.RoiDataList = rois;
}

bool BlobAreaControls::ngChecked() const
{
    return m_ng->isChecked();
}

bool BlobAreaControls::okChecked() const
{
    return m_ok->isChecked();
}

void BlobAreaControls::selectShape(const XStruct::RoiDataList &rois, bool rectOnly)
{
    // Loading or restoring ROIs is no user choice: the change would replace them by default ones.
    const QSignalBlocker block(m_shape);
    // Search and exclude areas don't count. With several tool ROIs the last one decides, and with
    // none the combo keeps its index.
    for (const XStruct::RoiData &roi : rois) {
        if (roi.isSearchArea || roi.isExclude)
            continue;
        if (!rectOnly)
            m_shape->setCurrentIndex(roi.shape == int(XEnum::RoiShape::Circle) ? 1 : 0);
        else if (roi.shape == int(XEnum::RoiShape::Rect))
            m_shape->setCurrentIndex(0);
        else
            QLOG_WARN() << "roiData.shape != static_cast<int>(AlgRoiType::Rect)";
    }
}

// Disabling a container also disables the widgets inside it. Unlike in the constructor, a name
// that isn't found is skipped.
void BlobAreaControls::setEditEnabled(bool enabled)
{
    for (const char *name : { "widget_blob_area_edit_enter", "comboBox_area_shape", "widget_filter",
                              "widget_algorithm_timeout", "pushButton_use_main_image", "pushButton_use_none" }) {
        if (QWidget *widget = find<QWidget>(name))
            widget->setEnabled(enabled);
    }
}

// Strict comparison on both sides: with 80 to 120, an area of 80 or 120 is out and 80.5 is in.
bool BlobAreaControls::relativeInRange(double area) const
{
    return m_areaSlider->minValue() < area && area < m_areaSlider->maxValue();
}

bool BlobAreaControls::absoluteInRange(double area) const
{
    return m_absLow->value() < area && area < m_absHigh->value();
}

// The choice is stored before the signal goes out, so a directly connected receiver that reads the
// page's record finds the new value.
void BlobAreaControls::setUseMainImage(bool useMain)
{
    m_rangeStack->setCurrentIndex(useMain ? RelativePage : AbsolutePage);
    m_page->current_tool_data.UseMainImage = useMain;
    Q_EMIT m_page->signalRequestTrainOnce();
}

// For example, 500 and 300 become 500 and 500 when the low end was edited, or 300 and 300 when the
// high end was.
void BlobAreaControls::absoluteFinished(bool lowEdited)
{
    // The low end never stays above the high one: the other end follows the edited one.
    if (m_absHigh->value() < m_absLow->value()) {
        if (lowEdited)
            m_absHigh->setValue(m_absLow->value());
        else
            m_absLow->setValue(m_absHigh->value());
    }
    // Runs after the correction, so the test is restarted with an ordered pair, and also when
    // nothing had to be moved.
    m_page->restartLiveTest();
}

QString areaJudgementStyle(bool inRange)
{
    return QStringLiteral("QLabel{color:%1;}").arg(inRange ? QStringLiteral("#00ff00") : QStringLiteral("#ff0000"));
}

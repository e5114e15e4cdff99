// The steps the blob count and blob locate pages share.
#include "toolpages/blobtargetpage.h"

#include "core/logger.h"
#include "model/xenum.h"
#include "tooledit/toolimagepage.h"
#include "toolpages/blobextractioneditor.h"
#include "toolpages/pagesliders.h"
#include "widgets/doubleslider.h"
#include "widgets/editablenumberwidget.h"
#include "widgets/singleslider.h"

#include <QComboBox>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

// The area slider runs from 0 to this value; it is not the scale of the area limits on the
// BlobHasOrNot page.
constexpr int AreaMax = 200;
// Starting range of a new tool, applied by resetCommon and not at construction.
constexpr int NewAreaLow = 80;
constexpr int NewAreaHigh = 120;
constexpr int TargetMin = 1;
constexpr int NewTargetHigh = 10;
constexpr int NewTimeoutMs = 2000;
constexpr int DistanceMin = 1;
constexpr int DistanceMax = 15;

} // namespace

// Creates the editor and both sliders, then wires the form's widgets. m_editor, m_area and
// m_distance are null before this, and the loading, reset and write-back steps use them unchecked,
// so a page must call it before any of those.
void BlobTargetPage::setUpBlobWidgets(const Widgets &widgets, const BlobEditorVariant &variant)
{
    // Copies the struct of pointers, not the widgets, so the form must outlive their use here.
    m_widgets = widgets;
    m_editor = new BlobExtractionEditor(this, variant);
    m_area = makeRangeSlider(widgets.areaPlaceholder, 0, AreaMax, widgets.areaStep);
    connect(m_area, &DoubleSlider::signalValueFinished, this, &ToolWidget::restartLiveTest);
    setUpPageSlider(this, m_distance, widgets.distancePlaceholder, DistanceMin, DistanceMax, DistanceMin);
    for (EditableNumberWidget *target : { widgets.targetLow, widgets.targetHigh }) {
        // The lower limit is shared, while the upper one comes from the page through
        // targetMaximum.
        target->setMinimum(TargetMin);
        target->setMaximum(widgets.targetMaximum);
    }
    widgets.timeout->setMinimum(timeout_min_ms);
    widgets.timeout->setMaximum(timeout_max_ms);
    // One handler serves both ends; the flag tells it which one was edited and so which one may be
    // corrected.
    connect(widgets.targetLow, &EditableNumberWidget::signalValueFinished, this, [this] { targetFinished(true); });
    connect(widgets.targetHigh, &EditableNumberWidget::signalValueFinished, this, [this] { targetFinished(false); });
    connect(widgets.timeout, &EditableNumberWidget::signalValueFinished, this, &ToolWidget::restartLiveTest);
    connect(widgets.merge, &QRadioButton::toggled, this, &ToolWidget::restartLiveTest);
    widgets.shapeSelector->addItem(tr("矩形"), 0);
    widgets.shapeSelector->addItem(tr("圆形"), 1);
    widgets.shapeSelector->setCurrentIndex(0);
    // Connected after the items and the index are set, so construction sends nothing. On a user's
    // choice the ROI type is switched first and training is requested after it. Changes made by
    // code go through setShapeSelectorIndex and reach neither signal.
    connect(widgets.shapeSelector, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) {
        Q_EMIT signalSwitchDefaultRoiType(index);
        Q_EMIT signalRequestTrainOnce();
    });
    createLiveTestTimer();
}

DoubleSlider *BlobTargetPage::makeRangeSlider(QWidget *placeholder, int minimum, int maximum, int step)
{
    // Starts null and is dereferenced right after createDoubleSlider, which therefore has to fill
    // it.
    DoubleSlider *slider = nullptr;
    createDoubleSlider(slider, placeholder);
    slider->setSingleStep(step);
    slider->setRange(minimum, maximum, true);
    return slider;
}

void BlobTargetPage::setRange(DoubleSlider *slider, int low, int high)
{
    // The high end goes first. Moving from 10–50 up to 80–120, the new low of 80 then meets a high
    // of 120 and not the old 50.
    slider->setMaxValue(high);
    slider->setMinValue(low);
}

// Keeps the target range ordered but lets both ends be equal, unlike the area guard of
// BlobHasOrNot. With a high of 10, entering a low of 12 sets the low to 10; with a low of 5,
// entering a high of 3 sets the high to 5.
void BlobTargetPage::targetFinished(bool lowEdited)
{
    EditableNumberWidget *low = m_widgets.targetLow;
    EditableNumberWidget *high = m_widgets.targetHigh;
    // A crossed end moves to the other one.
    if (low->value() > high->value()) {
        EditableNumberWidget *edited = lowEdited ? low : high;
        // The correction is silent, so the one restartLiveTest below covers both the edit and its
        // correction.
        const QSignalBlocker block(edited);
        edited->setValue(lowEdited ? high->value() : low->value());
    }
    restartLiveTest();
}

// Fills the widgets from the record but does not store it: current_tool_data is left to the
// caller, and m_editor->loadRecord() receives no record.
void BlobTargetPage::loadCommon(const XStruct::ToolData &record)
{
    setRange(m_area, record.AreaLow, record.AreaHigh);
    m_widgets.targetLow->setValue(record.TargetNumLow);
    m_widgets.targetHigh->setValue(record.TargetNumHigh);
    m_widgets.timeout->setValue(record.Timeout);
    // The record's own tool ROI sets the selector: the view may still show the previous tool's ROIs.
    for (const XStruct::RoiData &roi : record.RoiDataList) {
        // Search areas and exclusions never set the selector. Of several remaining ROIs, the last
        // one that sets it wins.
        if (roi.isSearchArea || roi.isExclude)
            continue;
        // With the flag false, a circle only logs the warning and the selector keeps its index.
        if (m_widgets.circleRuleOnLoad)
            setShapeSelectorIndex(roi.shape == int(XEnum::RoiShape::Circle) ? 1 : 0);
        else if (roi.shape == int(XEnum::RoiShape::RotatedRect))
            setShapeSelectorIndex(0);
        else
            QLOG_WARN() << "roiData.shape != static_cast<int>(AlgRoiType::RotatedRect)";
    }
    m_editor->loadRecord();
    {
        // The merge button's toggled signal requests a re-test, which a load must not do.
        const QSignalBlocker block(m_widgets.merge);
        m_widgets.merge->setChecked(record.MergeBlobFlag);
    }
    m_distance->setValue(record.BlobDistance);
}

// Gives a new tool an area of 80–120, targets of 1–10 and no merging. The shape selector is not
// set in this method.
void BlobTargetPage::resetCommon()
{
    m_editor->resetForNewTool();
    setRange(m_area, NewAreaLow, NewAreaHigh);
    m_widgets.targetLow->setValue(TargetMin);
    m_widgets.targetHigh->setValue(NewTargetHigh);
    m_widgets.timeout->setValue(NewTimeoutMs);
    {
        const QSignalBlocker block(m_widgets.merge);
        m_widgets.merge->setChecked(false);
    }
    m_distance->setValue(DistanceMin);
}

// Takes visible values from the widgets and the editor, and the extraction's results from
// current_tool_data. Whatever else a page stores is up to its own writeBack, which the base leaves
// pure virtual.
void BlobTargetPage::writeCommon(XStruct::ToolData &record, const XStruct::RoiDataList &rois) const
{
    record.Timeout = m_widgets.timeout->value();
    record.AreaLow = m_area->minValue();
    record.AreaHigh = m_area->maxValue();
    record.TargetNumLow = m_widgets.targetLow->value();
    record.TargetNumHigh = m_widgets.targetHigh->value();
    record.GrayLow = m_editor->greyLow();
    record.GrayHigh = m_editor->greyHigh();
    record.ReverseFlag = m_editor->reverseChecked();
    record.MergeBlobFlag = m_widgets.merge->isChecked();
    record.BlobDistance = m_distance->value();
    m_editor->writeHsv(record.HLow, record.HHigh, record.SLow, record.SHigh, record.VLow, record.VHigh);
    record.UseVThreshold = m_editor->useValueChecked();
    record.RoiDataList = rois;
    // The extraction's own results come from the page's record, where the editor put them.
    record.AreaCount = current_tool_data.AreaCount;
    record.HReverse = current_tool_data.HReverse;
    record.PickCount = current_tool_data.PickCount;
    record.PatternPath = current_tool_data.PatternPath;
    record.PatternMd5 = current_tool_data.PatternMd5;
}

// The silent way to follow a ROI. Without the blocker, a load that changes the shape would send
// signalSwitchDefaultRoiType and signalRequestTrainOnce as if the user had chosen it.
void BlobTargetPage::setShapeSelectorIndex(int index)
{
    const QSignalBlocker block(m_widgets.shapeSelector);
    m_widgets.shapeSelector->setCurrentIndex(index);
}

void BlobTargetPage::updateToolData(const XStruct::ToolData &record)
{
    QLOG_DEBUG() << "updateToolData";
    // Replaces only the page's copy; no widget is refreshed. A later writeCommon takes the
    // extraction results from this record but the limits and targets still from the widgets.
    current_tool_data = record;
}

void BlobTargetPage::setEditEnabled(bool enabled)
{
    edit_enabled = enabled;
    m_widgets.editorEntry->setEnabled(enabled);
    m_editor->setEditEnabled(enabled);
    m_widgets.shapeSelector->setEnabled(enabled);
    // Blocks the mouse and the focus without greying the button out; code can still set it.
    m_widgets.merge->setAttribute(Qt::WA_TransparentForMouseEvents, !enabled);
    m_widgets.merge->setFocusPolicy(enabled ? Qt::StrongFocus : Qt::NoFocus);
}

void BlobTargetPage::initUiState()
{
    // metaObject() is virtual, so the log names the concrete page and not this base.
    QLOG_DEBUG() << metaObject()->className() << "::initUiState";
    enterExtractionEditor(is_new_tool ? 1 : 0);
}

void BlobTargetPage::enterExtractionEditor(int open)
{
    QLOG_DEBUG() << metaObject()->className() << "::enterExtractionEditor" << open;
    // Any number other than 1 closes the editor.
    m_editor->setOpen(open == 1);
}

bool BlobTargetPage::renderBlobPointsOnce()
{
    QLOG_DEBUG() << metaObject()->className() << "::renderBlobPointsOnce()";
    return m_editor->renderPreview();
}

void BlobTargetPage::updateRoiShapeSelector(const XStruct::RoiDataList &list)
{
    // An empty list falls back to readRoiList(). Circles always select 1 here, whatever
    // circleRuleOnLoad says, since that flag applies only to loadCommon.
    for (const XStruct::RoiData &roi : list.isEmpty() ? readRoiList() : list) {
        if (!roi.isSearchArea && !roi.isExclude)
            setShapeSelectorIndex(roi.shape == int(XEnum::RoiShape::Circle) ? 1 : 0);
    }
}

// Acts at once, without restartLiveTest: with the editor open only the preview is redrawn,
// otherwise only a training run is requested.
void BlobTargetPage::slotRoiDataChanged()
{
    if (m_editor->isOpen())
        m_editor->renderPreview();
    else
        Q_EMIT signalRequestTrainOnce();
}

void BlobTargetPage::slotColorPicked(QRgb color, bool add)
{
    m_editor->colorPicked(color, add);
}

bool BlobTargetPage::getDefaultToolRoi(XStruct::RoiData &out, int roiType)
{
    QLOG_DEBUG() << metaObject()->className() << "::getDefaultToolRoi";
    // The ROI is named after tool_type, so the page must have set that before a default ROI is
    // asked for. Without an image page the size passed on is an invalid QSize.
    out = defaultBlobRoi(imagePage() ? imagePage()->imageSize() : QSize(), roiType,
                         XEnum::toQString(XEnum::ToolType(tool_type)), default_circle_radius, default_roi_angle);
    return true;
}

// The blob extraction editor the blob pages share: picks, ranges, reverse, morphology, grow/shrink and the preview.
#include "toolpages/blobextractioneditor.h"

#include "core/logger.h"
#include "model/configdata.h"
#include "model/xenum.h"
#include "platform/ztblob/blob_count.h"
#include "platform/ztblob/blob_exist.h"
#include "tooledit/toolimagepage.h"
#include "tooledit/toolpageofflinecycle.h"
#include "tooledit/toolwidget.h"
#include "toolpages/circleroi.h"
#include "toolpages/edgeroi.h"
#include "toolpages/figurepagesresources.h"
#include "toolpages/findblobpreview.h"
#include "widgets/doubleslider.h"
#include "widgets/drvmessagebox.h"
#include "widgets/singleslider.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTimer>

#include <opencv2/core/mat.hpp>

#include <algorithm>

namespace {

constexpr int HueMax = 180;
constexpr int SatValMax = 255;
constexpr int GreyMax = 255;
constexpr int RangeKeyStep = 20;
// With a start of 3, an end of 15 and a step of 2 the slider's own stops are all odd. Values from
// elsewhere, such as a stored record, may not be, so they go through oddMorphSize.
constexpr int MorphSizeMin = 3;
constexpr int MorphSizeMax = 15;
constexpr int MorphSizeStep = 2;
constexpr int WarningIcon = 1;

// The values do three jobs: index into the variant's morphButtons, button id in m_morphGroup, and
// the type handed to the library and kept in the record. Renumbering them would change which
// button a stored tool shows.
enum MorphType { MorphNone = 0, MorphFilter = 1, MorphFill = 2 };

// Builds the parameter type of one grey library from the editor's shared grey parameters.
// Assigning through the base reference copies the GreyRangeParams part alone; whatever Params adds
// keeps its default-constructed value and has to be set by the caller, as blobAreaParams does.
template<typename Params> Params greyCopy(const zt_tools::blob_core::GreyRangeParams &grey)
{
    Params params;
    static_cast<zt_tools::blob_core::GreyRangeParams &>(params) = grey;
    return params;
}

} // namespace

int pickedGrey(QRgb rgb)
{
    // The weights add up to 32 and the shift divides by 32, so the result stays within 0 to 255
    // and white gives 255. The fraction is cut off: pure red gives 2805 >> 5 = 87, pure green 4080
    // >> 5 = 127.
    return (11 * qRed(rgb) + 16 * qGreen(rgb) + 5 * qBlue(rgb)) >> 5;
}

int oddMorphSize(int size)
{
    // Clamping comes before the rounding up. The upper limit is itself odd, so the added 1 cannot
    // pass it: 0 gives 3, 4 gives 5, 14 gives 15 and 40 gives 15.
    const int clamped = std::clamp(size, MorphSizeMin, MorphSizeMax);
    return clamped % 2 ? clamped : clamped + 1;
}

// The page is the QObject parent and so deletes the editor. Its form must already be set up,
// because the controls are looked up by object name here, once. The sliders have to exist before
// connectControls, which wires just those it finds.
BlobExtractionEditor::BlobExtractionEditor(ToolWidget *page, BlobEditorVariant variant)
    : QObject(page)
    , m_page(page)
    , m_variant(std::move(variant))
{
    initFigurePagesResources();
    m_stack = find<QStackedWidget>("stackedWidget");
    m_mainPage = find<QWidget>("page_main");
    m_editPage = find<QWidget>("page_blob_area_edit");
    m_caption = find<QLabel>("label_blob_area_edit_enter_2");
    m_pickAdd = find<QPushButton>("pushButton_pick_color_add");
    m_pickDelete = find<QPushButton>("pushButton_pick_color_delete");
    m_reverse = find<QRadioButton>("radioButton_reverse_flag");
    m_useValue = find<QRadioButton>("radioButton_use_v_threshold");
    m_morphGroup = new QButtonGroup(this);
    for (int type : { MorphNone, MorphFilter, MorphFill })
        m_morphGroup->addButton(find<QPushButton>(m_variant.morphButtons[type]), type);
    m_morphGroup->setExclusive(true);
    makeSliders();
    connectControls();
    showModeRows();
}

// Searches the page's whole widget tree. A missing name or a widget of another class gives null,
// which is how the rest of the class learns that a form lacks a control.
template<typename T> T *BlobExtractionEditor::find(const char *name) const
{
    return m_page->findChild<T *>(QLatin1String(name));
}

void BlobExtractionEditor::makeSliders()
{
    // A form without the placeholder leaves the slider pointer null. That null is the later test
    // for the row: hasColourRows, greyLow and setGreySliderValues all rely on it.
    const auto makeRange = [this](DoubleSlider *&slider, const char *placeholder, int maximum) {
        QWidget *container = find<QWidget>(placeholder);
        if (!container)
            return;
        m_page->createDoubleSlider(slider, container);
        slider->setSingleStep(RangeKeyStep);
        slider->setRange(0, maximum, true);
        slider->setMaxValue(0);
        slider->setMinValue(0);
    };
    // A colour-only page gets no grey slider even if its form has the placeholder, so greyLow and
    // greyHigh then answer from the record.
    if (m_variant.grey != BlobEditorVariant::GreyLibrary::None)
        makeRange(m_greySlider, m_variant.greyPlaceholder, GreyMax);
    makeRange(m_hueSlider, "widget_threshold_edit_h", HueMax);
    makeRange(m_satSlider, "widget_threshold_edit_s", SatValMax);
    makeRange(m_valSlider, "widget_threshold_edit_v", SatValMax);
    if (QWidget *container = find<QWidget>(m_variant.sizePlaceholder)) {
        m_page->createSingleSlider(m_sizeSlider, container);
        m_sizeSlider->setSingleStep(MorphSizeStep);
        m_sizeSlider->setRange(MorphSizeMin, MorphSizeMax);
        m_sizeSlider->setValue(MorphSizeMin);
    }
}

void BlobExtractionEditor::connectControls()
{
    // A click while the view is already in add mode turns picking on or off; a click in delete
    // mode switches to add and keeps picking on. From active delete picking, the first click
    // therefore gives active add picking and the second one stops it.
    connect(m_pickAdd, &QPushButton::clicked, this, [this] {
        IToolRoiView *view = m_page->imageView();
        if (view && view->isColorPickAdd())
            toggleColorPick();
        else
            setColorPick(true, true);
    });
    // The mirror of the add button: in delete mode the click toggles, in add mode it changes over
    // to deleting with picking on.
    connect(m_pickDelete, &QPushButton::clicked, this, [this] {
        IToolRoiView *view = m_page->imageView();
        if (view && view->isColorPickAdd())
            setColorPick(true, false);
        else
            toggleColorPick();
    });
    connect(find<QPushButton>(m_variant.resetButton), &QPushButton::clicked, this, &BlobExtractionEditor::reset);
    connect(find<QPushButton>("pushButton_blob_area_edit_confirm"), &QPushButton::clicked, this,
            &BlobExtractionEditor::confirm);
    connect(find<QPushButton>("pushButton_blob_area_edit_cancel"), &QPushButton::clicked, this,
            &BlobExtractionEditor::cancel);
    // The toggled signal also fires when code changes the button, so loadRecord and cancel block
    // it and call applyReverseState themselves. Picking is ended first, because with reverse on
    // both pick buttons are disabled and could no longer stop it.
    connect(m_reverse, &QRadioButton::toggled, this, [this](bool on) {
        setColorPick(false, true);
        if (colourMode()) {
            m_colour.SetReverse(on);
        } else {
            if (m_greySlider)
                m_greySlider->setReversed(on);
            m_grey.SetReverse(on);
        }
        applyReverseState(on);
        renderPreview();
    });
    if (m_useValue) {
        connect(m_useValue, &QRadioButton::toggled, this, [this](bool on) {
            m_colour.SetUseValue(on);
            applyUseValueState(on);
            renderPreview();
        });
    }
    // The group's buttonClicked comes from user clicks and not from setChecked, so
    // checkMorphButton can change the buttons without blocking signals or starting a render.
    connect(m_morphGroup, qOverload<QAbstractButton *>(&QButtonGroup::buttonClicked), this,
            &BlobExtractionEditor::morphTypeClicked);
    if (m_sizeSlider)
        connect(m_sizeSlider, &SingleSlider::valueChanged, this, &BlobExtractionEditor::morphSizeChanged);
    connect(find<QPushButton>(m_variant.countButtons[0]), &QPushButton::clicked, this, [this] { countStep(1); });
    connect(find<QPushButton>(m_variant.countButtons[1]), &QPushButton::clicked, this, [this] { countStep(-1); });
    connect(find<QPushButton>(m_variant.countButtons[2]), &QPushButton::clicked, this, [this] { countStep(0); });

    // Binds a slider to the colour setter passed as a member function pointer. The edit goes into
    // m_colour and not into the record, which is why cancel can still go back to the record's
    // ranges. A null slider is skipped.
    const auto onFinished = [this](DoubleSlider *slider, auto set) {
        if (!slider)
            return;
        connect(slider, &DoubleSlider::signalValueFinished, this, [this, set](int low, int high) {
            (m_colour.*set)(low, high);
            renderPreview();
        });
    };
    onFinished(m_hueSlider, &zt_tools::color_render::TrainParams::SetHValue);
    onFinished(m_satSlider, &zt_tools::color_render::TrainParams::SetSValue);
    onFinished(m_valSlider, &zt_tools::color_render::TrainParams::SetVValue);
    // Once the lower hue end reaches or passes the upper one, the slider's reversed display is
    // switched off. For example, moving the lower end to 90 while the upper one is at 90 clears
    // it.
    const auto hueMoved = [this] {
        if (m_hueSlider->minValue() >= m_hueSlider->maxValue())
            m_hueSlider->setReversed(false);
    };
    if (m_hueSlider) {
        connect(m_hueSlider, &DoubleSlider::minValueChanged, this, hueMoved);
        connect(m_hueSlider, &DoubleSlider::maxValueChanged, this, hueMoved);
    }

    if (!m_greySlider)
        return;
    // The two wirings differ in cost. A finished edit renders straight away, while the change
    // signals arrive during the movement and lead to greyRangeMoved, which restarts the live test
    // instead of rendering on each one.
    if (m_variant.greySliderRendersAtOnce) {
        connect(m_greySlider, &DoubleSlider::signalValueFinished, this, [this](int low, int high) {
            m_grey.SetBinaryThresholdRange(low, high);
            renderPreview();
        });
    } else {
        connect(m_greySlider, &DoubleSlider::minValueChanged, this, &BlobExtractionEditor::greyRangeMoved);
        connect(m_greySlider, &DoubleSlider::maxValueChanged, this, &BlobExtractionEditor::greyRangeMoved);
    }
}

// The variant decides first, and the device is asked for the remaining grey libraries only;
// without a config the answer is grey. Nothing is cached, so after a change of device showModeRows
// or loadRecord must run again to bring the widgets in line with the parameters now in use.
bool BlobExtractionEditor::colourMode() const
{
    if (m_variant.grey == BlobEditorVariant::GreyLibrary::None)
        return true;
    if (m_variant.grey == BlobEditorVariant::GreyLibrary::FindBlobArea)
        return false;
    // One rule for the widgets, the parameters and the preview: only a three-channel device is a colour one.
    return m_page->config() && m_page->config()->deviceInfo().channels == 3;
}

bool BlobExtractionEditor::isOpen() const
{
    return m_stack && m_stack->currentWidget() == m_editPage;
}

void BlobExtractionEditor::showModeRows()
{
    const bool colour = colourMode();
    if (QWidget *grey = find<QWidget>("widget_gray_threshold"))
        grey->setVisible(!colour);
    if (QWidget *hsv = find<QWidget>("widget_color_threshold"))
        hsv->setVisible(colour);
    if (QWidget *useValue = find<QWidget>("widget_use_v_threshold"))
        useValue->setVisible(colour);
    if (m_caption)
        m_caption->setText(colour ? tr("颜色抽取") : tr("灰度抽取"));
}

// Fills the widgets from the record and then the parameters from the widgets. The order matters:
// loadParamsFromRecord reads ranges and check states back from the controls, so running it earlier
// would take over the previous tool's values.
void BlobExtractionEditor::loadRecord()
{
    const XStruct::ToolData &record = m_page->current_tool_data;
    showModeRows();
    if (m_greySlider) {
        m_greySlider->setRange(0, GreyMax, true);
        m_greySlider->setReversed(false);
        setGreySliderValues(record.GrayLow, record.GrayHigh);
    }
    if (hasColourRows()) {
        m_hueSlider->setReversed(record.HReverse);
        setHsvSliders({ record.HLow, record.HHigh, record.SLow, record.SHigh, record.VLow, record.VHigh });
        // A toggled signal here would render a preview from half-loaded values. With it blocked,
        // the handler's other effect, enabling or disabling the sliders, is applied by hand
        // further down.
        const QSignalBlocker blockUse(m_useValue);
        m_useValue->setChecked(record.UseVThreshold);
    }
    {
        const QSignalBlocker blockReverse(m_reverse);
        m_reverse->setChecked(record.ReverseFlag);
    }
    applyUseValueState(record.UseVThreshold);
    applyReverseState(record.ReverseFlag);
    showRecordMorph(record);
    // The preview of the main page's live re-test extracts with the loaded tool's values.
    loadParamsFromRecord();
}

// Clears the record first and lets loadRecord carry the zeros to the widgets and parameters, so
// the three cannot differ. A colour-only page keeps the record's grey range. The edit page is
// shown directly on the stack, without the signals, ROI snapshot and preview that setOpen brings.
void BlobExtractionEditor::resetForNewTool()
{
    XStruct::ToolData &record = m_page->current_tool_data;
    if (m_variant.grey != BlobEditorVariant::GreyLibrary::None) {
        record.GrayLow = 0;
        record.GrayHigh = 0;
    }
    record.HLow = record.HHigh = record.SLow = record.SHigh = record.VLow = record.VHigh = 0;
    record.HReverse = false;
    record.AreaCount = 0;
    record.ReverseFlag = false;
    record.OperationType = MorphNone;
    record.OperationSize = MorphSizeMin;
    record.PickCount = 0;
    record.UseVThreshold = false;
    if (m_variant.morphWidgetsShowMorphFields) {
        record.MorphType = MorphNone;
        record.MorphSize = MorphSizeMin;
    }
    loadRecord();
    if (m_stack)
        m_stack->setCurrentWidget(m_editPage);
}

// Signals are blocked, so neither greyRangeMoved nor the render of a finished edit follows.
// Callers bring m_grey and, where it is used, the histogram up to date themselves.
void BlobExtractionEditor::setGreySliderValues(int low, int high)
{
    if (!m_greySlider)
        return;
    const QSignalBlocker block(m_greySlider);
    m_greySlider->setMaxValue(high);
    m_greySlider->setMinValue(low);
    m_greySlider->update();
}

// Does nothing unless the form has all the colour rows. The sliders change silently, so m_colour
// must be set separately by the caller; in colorPicked it is the source of these values.
void BlobExtractionEditor::setHsvSliders(const zt_tools::color_render::threshold_hsv &range)
{
    if (!hasColourRows())
        return;
    const auto set = [](DoubleSlider *slider, int low, int high) {
        const QSignalBlocker block(slider);
        slider->setMaxValue(high);
        slider->setMinValue(low);
    };
    set(m_hueSlider, range.h_min, range.h_max);
    set(m_satSlider, range.s_min, range.s_max);
    set(m_valSlider, range.v_min, range.v_max);
}

void BlobExtractionEditor::showRecordMorph(const XStruct::ToolData &record)
{
    const bool morphFields = m_variant.morphWidgetsShowMorphFields;
    if (m_sizeSlider) {
        const QSignalBlocker block(m_sizeSlider);
        m_sizeSlider->setValue(morphFields ? record.MorphSize : record.OperationSize);
    }
    checkMorphButton(morphFields ? record.MorphType : record.OperationType);
}

int BlobExtractionEditor::checkedMorphType() const
{
    return m_morphGroup->checkedButton() ? m_morphGroup->checkedId() : -1;
}

void BlobExtractionEditor::checkMorphButton(int type)
{
    // A stored type the buttons do not offer checks none of them.
    m_morphGroup->setExclusive(false);
    for (QAbstractButton *button : m_morphGroup->buttons())
        button->setChecked(m_morphGroup->id(button) == type);
    m_morphGroup->setExclusive(true);
}

void BlobExtractionEditor::applyReverseState(bool reverse)
{
    // Picks describe the extracted colours; with the outside taken they would mean the opposite.
    m_pickAdd->setEnabled(!reverse);
    m_pickDelete->setEnabled(!reverse);
}

// With the flag on, the value slider is the one HSV range left to edit. The hue and saturation
// sliders are disabled but keep their numbers, so clearing the flag brings the same ranges back
// into use.
void BlobExtractionEditor::applyUseValueState(bool useValue)
{
    if (!hasColourRows())
        return;
    m_hueSlider->setEnabled(!useValue);
    m_satSlider->setEnabled(!useValue);
}

// The idle state is used as (false, true): picking off, add mode preset. The next click on the add
// button then finds add mode and merely toggles picking on. Without a view the call has no effect.
void BlobExtractionEditor::setColorPick(bool enabled, bool add)
{
    if (IToolRoiView *view = m_page->imageView()) {
        view->setColorPickEnabled(enabled);
        view->setColorPickAdd(add);
    }
}

void BlobExtractionEditor::toggleColorPick()
{
    if (IToolRoiView *view = m_page->imageView())
        view->setColorPickEnabled(!view->isColorPickEnabled());
}

void BlobExtractionEditor::morphTypeClicked(QAbstractButton *button)
{
    const int id = m_morphGroup->id(button);
    setMorph(id == MorphNone ? MorphNone : id == MorphFilter ? MorphFilter : MorphFill, -1);
}

// The size is made odd for the parameters alone; the slider keeps what the user set. A value of 6
// is applied as 7.
void BlobExtractionEditor::morphSizeChanged(int size)
{
    setMorph(-1, oddMorphSize(size));
}

// Changes one half of the morphology setting. With type 2 and size 5 held, setMorph(-1, 9) sets
// type 2 and size 9, while setMorph(0, -1) sets type 0 and leaves size 5.
void BlobExtractionEditor::setMorph(int type, int size)
{
    // The library takes both at once: the one not changed is read back first.
    int oldType = 0;
    int oldSize = MorphSizeMin;
    if (colourMode()) {
        m_colour.GetMorphFilter(oldType, oldSize);
        m_colour.SetMorphFilter(type < 0 ? oldType : type, size < 0 ? oldSize : size);
    } else {
        m_grey.GetMorphFilter(oldType, oldSize);
        m_grey.SetMorphFilter(type < 0 ? oldType : type, size < 0 ? oldSize : size);
    }
    renderPreview();
}

// The sign of step selects the action: positive adds a dilation, negative an erosion, zero resets
// the count. The count lives in the parameter object of the current mode and reaches the record's
// AreaCount in confirm.
void BlobExtractionEditor::countStep(int step)
{
    if (colourMode()) {
        if (step > 0)
            m_colour.AddDilate();
        else if (step < 0)
            m_colour.AddErode();
        else
            m_colour.ResetCount();
    } else {
        if (step > 0)
            m_grey.AddDilate();
        else if (step < 0)
            m_grey.AddErode();
        else
            m_grey.ResetCount();
    }
    renderPreview();
}

// Runs for a change at either end, so both ends are read again. No preview is rendered here;
// m_grey is set before the live test is restarted, so a preview that follows uses the new range.
void BlobExtractionEditor::greyRangeMoved()
{
    const int low = m_greySlider->minValue();
    const int high = m_greySlider->maxValue();
    if (IToolImagePage *imagePage = m_page->imagePage())
        imagePage->setGrayHistogramRange(low, high);
    m_grey.SetBinaryThresholdRange(low, high);
    m_page->restartLiveTest();
}

// Run on opening as well as on closing, so both pages start with old results cleared, the ROIs
// shown and editable, and colour picking off.
void BlobExtractionEditor::resetView()
{
    if (IToolImagePage *imagePage = m_page->imagePage()) {
        if (IToolRoiView *view = imagePage->imageView()) {
            view->clearResult(true);
            view->showRoi(true, true, true);
            view->setRoiEditable(true, true, true);
        }
    }
    setColorPick(false, true);
}

// Starts from a new parameter object, so picks and steps of an earlier session do not carry over.
// Ranges and flags come from the widgets, while step count and pick count come from the record.
// The widgets must therefore already show the record's values, which loadRecord and cancel see to.
void BlobExtractionEditor::loadParamsFromRecord()
{
    const XStruct::ToolData &record = m_page->current_tool_data;
    if (colourMode()) {
        m_colour = zt_tools::color_render::TrainParams();
        m_hueSlider->setReversed(record.HReverse);
        m_colour.SetH_Reverse(record.HReverse);
        m_colour.SetHValue(m_hueSlider->minValue(), m_hueSlider->maxValue());
        m_colour.SetSValue(m_satSlider->minValue(), m_satSlider->maxValue());
        m_colour.SetVValue(m_valSlider->minValue(), m_valSlider->maxValue());
        m_colour.SetReverse(m_reverse->isChecked());
        m_colour.SetCount(record.AreaCount);
        m_colour.SetMorphFilter(record.OperationType, oddMorphSize(record.OperationSize));
        m_colour.SetPointsCount(record.PickCount);
        m_colour.SetUseValue(m_useValue->isChecked());
    } else {
        m_grey = zt_tools::blob_core::GreyRangeParams();
        m_grey.SetBinaryThresholdRange(greyLow(), greyHigh());
        m_grey.SetReverse(m_reverse->isChecked());
        m_grey.SetCount(record.AreaCount);
        // With this flag the buttons and the size slider show MorphType and MorphSize, not the
        // operation fields, so the morphology is taken from those widgets here.
        if (m_variant.morphWidgetsShowMorphFields)
            m_grey.SetMorphFilter(checkedMorphType(), m_sizeSlider ? m_sizeSlider->value() : MorphSizeMin);
        else
            m_grey.SetMorphFilter(record.OperationType, oddMorphSize(record.OperationSize));
    }
}

// Both directions share the view reset, the button visibility and the editing flag. Opening takes
// the undo snapshot before the first preview; closing asks for a training run, so confirm and
// cancel must have the record in its final state before they call this.
void BlobExtractionEditor::setOpen(bool open)
{
    if (m_variant.hidesDeviceResults && m_page->config())
        m_page->config()->m_showResultWhileEditing = !open;
    resetView();
    if (open) {
        Q_EMIT m_page->signalOfflineShowTemplateImage();
        if (m_variant.stopsLiveTestOnOpen)
            m_page->stopLiveTestTimer();
        m_stack->setCurrentWidget(m_editPage);
        // The ranges need no snapshot, because edits to them stay in m_grey or m_colour until
        // confirm. The ROIs are edited on the view, and picks write HReverse and PickCount into
        // the record at once, so these three are saved for cancel.
        m_savedRois = m_page->readRoiList();
        m_savedHReverse = m_page->current_tool_data.HReverse;
        m_savedPickCount = m_page->current_tool_data.PickCount;
        loadParamsFromRecord();
        renderPreview();
    } else {
        m_stack->setCurrentWidget(m_mainPage);
        Q_EMIT m_page->signalRequestTrainOnce();
    }
    // The second argument turns false in one case only: the editor is open and the variant hides
    // the test buttons. Opening with hidesTestButtons false sends (false, true), and closing sends
    // (true, true).
    Q_EMIT m_page->signalButtonsVisible(!open, !(open && m_variant.hidesTestButtons));
    if (m_page->config())
        m_page->config()->setIsToolParamEditing(open);
    Q_EMIT m_page->signalOfflineImageEnable(!open);
}

// A pick goes to the library, which answers with the range that results, and the sliders follow
// that answer with signals blocked. The one render at the end thus covers the whole pick. Picks
// arriving while the editor is closed are ignored.
void BlobExtractionEditor::colorPicked(QRgb rgb, bool add)
{
    if (!isOpen())
        return;
    if (colourMode()) {
        // The channels are passed in the order red, green, blue, not in OpenCV's customary blue,
        // green, red. Swapping them would turn a picked red into a blue.
        const cv::Vec3b colour(uchar(qRed(rgb)), uchar(qGreen(rgb)), uchar(qBlue(rgb)));
        if (add)
            m_colour.AddPoint(colour);
        else
            m_colour.DeletePoint(colour);
        zt_tools::color_render::threshold_hsv range;
        m_colour.GetHSVRange(range);
        setHsvSliders(range);
        bool hReverse = false;
        m_colour.GetH_reverse(hReverse);
        m_page->current_tool_data.HReverse = hReverse;
        m_hueSlider->setReversed(hReverse);
        m_colour.GetPointsCount(m_page->current_tool_data.PickCount);
        QLOG_DEBUG() << m_page->metaObject()->className() << "::slotColorPicked:" << add << "hsvRange:" << range.h_min
                     << range.h_max << range.s_min << range.s_max << range.v_min << range.v_max
                     << "hReverse:" << hReverse;
    } else {
        const int grey = pickedGrey(rgb);
        if (add)
            m_grey.AddPoint(grey);
        else
            m_grey.DeletePoint(grey);
        int low = 0;
        int high = 0;
        m_grey.GetBinaryThresholdRange(low, high);
        setGreySliderValues(low, high);
        QLOG_DEBUG() << m_page->metaObject()->className() << "::slotColorPicked:" << grey << ", " << add
                     << "m_trainParams.GetBinaryThresholdRange(grayLow, grayHigh):" << low << ", grayHigh:" << high;
        // setGreySliderValues blocked the signals that would have led to greyRangeMoved, so the
        // histogram markers are moved here. Pages whose slider renders at once do not use the
        // histogram range.
        IToolImagePage *imagePage = m_page->imagePage();
        if (imagePage && !m_variant.greySliderRendersAtOnce)
            imagePage->setGrayHistogramRange(low, high);
    }
    renderPreview();
}

// Chooses the render for the page and mode and passes its result on; renderPreview keeps that
// result for the check in confirm. A custom preview takes precedence over everything else, even
// when there is no view.
bool BlobExtractionEditor::renderOnView()
{
    if (m_variant.customPreview)
        return m_variant.customPreview();
    IToolRoiView *view = m_page->imageView();
    if (!view)
        return false;
    if (colourMode()) {
        // The view renders only what it is handed: the page's object is not changed by the render.
        zt_tools::color_render::TrainParams params = m_colour;
        return view->renderCurrentTemplBlobPoints(params, m_variant.colourRepaintsFromEditor && isOpen());
    }
    if (m_variant.grey == BlobEditorVariant::GreyLibrary::FindBlob) {
        auto params = greyCopy<zt_tools::find_blob::TrainParams>(m_grey);
        return renderFindBlobPreview(*m_page, params, findBlobPreviewPen());
    }
    if (m_variant.grey == BlobEditorVariant::GreyLibrary::BlobCount) {
        auto params = greyCopy<zt_tools::blob_count::TrainParams>(m_grey);
        return view->renderBlobCountPoints(params);
    }
    if (m_variant.grey == BlobEditorVariant::GreyLibrary::FindBlobArea) {
        zt_tools::find_blob_area::TrainParams params = blobAreaParams();
        return view->renderCurrentTemplBlobPoints(params, isOpen());
    }
    // BlobExist is the one library left at this point: None has already returned through the
    // colour branch, and the other three have branches of their own.
    auto params = greyCopy<zt_tools::blob_exist::TrainParams>(m_grey);
    return view->renderCurrentTemplBlobPoints(params, isOpen());
}

// A request that is turned away returns false but leaves m_previewOk alone, so
// lastPreviewExtracted and confirm go on using the last preview that really ran. m_renderIdle also
// stops a render from starting another one inside itself.
bool BlobExtractionEditor::renderPreview()
{
    if (m_variant.templateShownGate && !m_templateShown)
        return false;
    if (!m_renderIdle) {
        // Several edits handled in one pass end with the last one shown.
        m_previewPending = m_variant.previewOncePerEventPass;
        return false;
    }
    if (m_variant.templateShownGate && m_page->offlineCycle().isActive())
        return false; // the offline pictures are shown; their run owns the overlay
    m_renderIdle = false;
    if (IToolImagePage *imagePage = m_page->imagePage()) {
        if (IToolRoiView *view = imagePage->imageView())
            view->clearResult(false);
    }
    m_previewOk = renderOnView();
    if (!m_variant.previewOncePerEventPass) {
        m_renderIdle = true;
        return m_previewOk;
    }
    // A zero timer fires when control is back in the event loop and the waiting events are
    // handled. Until then m_renderIdle stays false. Having the editor as context drops the call if
    // the editor is destroyed first.
    QTimer::singleShot(0, this, [this] {
        m_renderIdle = true;
        if (m_previewPending) {
            // The flag is cleared before the repeat, which passes all the gates again and starts a
            // timer of its own. Left set, it would make each timer cause another render.
            m_previewPending = false;
            renderPreview();
        }
    });
    return m_previewOk;
}

void BlobExtractionEditor::setTemplateImageShown(bool shown)
{
    // The flag is stored before the render, as renderPreview would otherwise still be held back by
    // its gate. When the template goes away, the empty matrix replaces the blob points so that
    // they do not lie over another picture.
    m_templateShown = shown;
    if (shown) {
        renderPreview();
        return;
    }
    if (IToolRoiView *view = m_page->imageView()) {
        view->clearTemplPaintItems();
        view->setTemplBlobPoints(cv::Mat(), true);
    }
}

void BlobExtractionEditor::setEditEnabled(bool enabled)
{
    if (QWidget *group = find<QWidget>("widget_blob_area_edit"))
        group->setEnabled(enabled);
}

// Without a grey slider the record's own value is returned, so a page that writes it back on
// commit leaves the stored range unchanged.
int BlobExtractionEditor::greyLow() const
{
    return m_greySlider ? m_greySlider->minValue() : m_page->current_tool_data.GrayLow;
}

int BlobExtractionEditor::greyHigh() const
{
    return m_greySlider ? m_greySlider->maxValue() : m_page->current_tool_data.GrayHigh;
}

zt_tools::find_blob_area::TrainParams BlobExtractionEditor::blobAreaParams() const
{
    auto params = greyCopy<zt_tools::find_blob_area::TrainParams>(m_grey);
    params.SetUseMainControlImage(m_page->current_tool_data.UseMainImage);
    return params;
}

// Without colour rows the arguments are left untouched. A caller passing the record's fields keeps
// their values; one passing local variables has to initialise them first.
void BlobExtractionEditor::writeHsv(int &hLow, int &hHigh, int &sLow, int &sHigh, int &vLow, int &vHigh) const
{
    if (!hasColourRows())
        return;
    hLow = m_hueSlider->minValue();
    hHigh = m_hueSlider->maxValue();
    sLow = m_satSlider->minValue();
    sHigh = m_satSlider->maxValue();
    vLow = m_valSlider->minValue();
    vHigh = m_valSlider->maxValue();
}

bool BlobExtractionEditor::reverseChecked() const
{
    return m_reverse->isChecked();
}

bool BlobExtractionEditor::useValueChecked() const
{
    return m_useValue && m_useValue->isChecked();
}

// A refused confirm changes nothing: the editor stays open and the record keeps its old values.
// Otherwise the parameters, not the widgets, are the source, so the odd morphology size and the
// library's own range are what gets stored.
void BlobExtractionEditor::confirm()
{
    if (m_variant.refuseEmptyConfirm && !m_previewOk) {
        DrvMessageBox::showMessage(m_page, tr("训练失败，请重新设置参数！"), WarningIcon, 0);
        return;
    }
    XStruct::ToolData &record = m_page->current_tool_data;
    if (colourMode()) {
        m_colour.GetCount(record.AreaCount);
        m_colour.GetMorphFilter(record.OperationType, record.OperationSize);
        m_colour.GetReverse(record.ReverseFlag);
        zt_tools::color_render::threshold_hsv range;
        m_colour.GetHSVRange(range);
        record.HLow = range.h_min;
        record.HHigh = range.h_max;
        record.SLow = range.s_min;
        record.SHigh = range.s_max;
        record.VLow = range.v_min;
        record.VHigh = range.v_max;
    } else {
        m_grey.GetCount(record.AreaCount);
        m_grey.GetMorphFilter(record.OperationType, record.OperationSize);
        m_grey.GetReverse(record.ReverseFlag);
        m_grey.GetBinaryThresholdRange(record.GrayLow, record.GrayHigh);
    }
    // Closing comes last because setOpen requests the training run, which has to find the new
    // values in the record.
    setOpen(false);
}

// Search areas and excluded areas do not count. If several tool ROIs remain, the last one the rule
// accepts decides the index: with the circle rule, a rectangle followed by a circle selects 1.
void BlobExtractionEditor::setSelectorFromRois(const XStruct::RoiDataList &rois)
{
    auto *selector = find<QComboBox>(m_variant.shapeSelector);
    if (!selector)
        return;
    // The ROIs just given back stay: the selector's change would replace them by defaults.
    const QSignalBlocker block(selector);
    for (const XStruct::RoiData &roi : rois) {
        if (roi.isSearchArea || roi.isExclude)
            continue;
        if (m_variant.selectorCircleRule) {
            selector->setCurrentIndex(roi.shape == int(XEnum::RoiShape::Circle) ? 1 : 0);
        } else if (roi.shape == int(XEnum::RoiShape::Rect)) {
            selector->setCurrentIndex(0);
        } else {
            QLOG_WARN() << "roiData.shape != static_cast<int>(AlgRoiType::Rect)";
        }
    }
}

// Brings ROIs, selector, record, widgets and parameters back together before the editor closes, so
// that the training run setOpen requests works on the state from before the edit. The widgets
// change with signals blocked, hence the explicit calls for the enabled states.
void BlobExtractionEditor::cancel()
{
    if (IToolImagePage *imagePage = m_page->imagePage()) {
        if (IToolRoiView *view = imagePage->imageView())
            view->setRoiDataList(m_savedRois);
    }
    setSelectorFromRois(m_savedRois);
    XStruct::ToolData &record = m_page->current_tool_data;
    // Picks wrote the hue wrap and the pick count at once; the cancelled ones are undone.
    record.HReverse = m_savedHReverse;
    record.PickCount = m_savedPickCount;
    const int size = oddMorphSize(record.OperationSize);
    // Both kinds of slider are set whatever the mode; each helper returns at once where the form
    // lacks its row. The parameters below are restored for the current mode only.
    setGreySliderValues(record.GrayLow, record.GrayHigh);
    setHsvSliders({ record.HLow, record.HHigh, record.SLow, record.SHigh, record.VLow, record.VHigh });
    if (colourMode()) {
        m_colour.SetHValue(record.HLow, record.HHigh);
        m_colour.SetSValue(record.SLow, record.SHigh);
        m_colour.SetVValue(record.VLow, record.VHigh);
        m_colour.SetCount(record.AreaCount);
        m_colour.SetMorphFilter(record.OperationType, size);
        m_colour.SetReverse(record.ReverseFlag);
        m_colour.SetUseValue(record.UseVThreshold);
        m_colour.SetH_Reverse(record.HReverse);
        m_colour.SetPointsCount(record.PickCount);
    } else {
        m_grey.SetBinaryThresholdRange(record.GrayLow, record.GrayHigh);
        m_grey.SetCount(record.AreaCount);
        m_grey.SetMorphFilter(record.OperationType, size);
        m_grey.SetReverse(record.ReverseFlag);
    }
    if (hasColourRows()) {
        m_hueSlider->setReversed(record.HReverse);
        const QSignalBlocker blockUse(m_useValue);
        m_useValue->setChecked(record.UseVThreshold);
    }
    {
        const QSignalBlocker blockReverse(m_reverse);
        m_reverse->setChecked(record.ReverseFlag);
    }
    applyUseValueState(record.UseVThreshold);
    applyReverseState(record.ReverseFlag);
    showRecordMorph(record);
    setOpen(false);
}

// Works on the parameters and sliders and leaves the record's ranges alone, so a cancel after a
// reset still brings them back. The pick count is cleared in the record at once, but cancel
// restores it from the snapshot.
void BlobExtractionEditor::reset()
{
    if (colourMode()) {
        m_colour.Reset();
        m_page->current_tool_data.PickCount = 0;
        m_hueSlider->setReversed(false);
        setHsvSliders({});
    } else {
        m_grey.Reset();
        // The library decides what a reset range is.
        int low = 0;
        int high = 0;
        m_grey.GetBinaryThresholdRange(low, high);
        setGreySliderValues(low, high);
    }
    renderPreview();
}

XStruct::RoiData defaultBlobRoi(QSize picture, int roiType, const QString &algType, int radius, double angle)
{
    // The radius matters for the circle only and the angle for the rectangle only. The rectangle
    // helper is not given algType, so the tag is set afterwards for both shapes.
    XStruct::RoiData roi = roiType == int(XEnum::RoiShape::Circle)
        ? centredCircleRoi(picture, algType, radius)
        : centredEdgeRoi(picture, angle, XEnum::ToolType::None);
    roi.algType = algType;
    return roi;
}

// The blob presence tool's parameter page: construction, loading, write-back and confirm, and its test runs.
#include "toolpages/blobhasornot.h"

#include "core/logger.h"
#include "model/configdata.h"
#include "model/xenum.h"
#include "tooledit/algorithmtestresult.h"
#include "tooledit/toolimagepage.h"
#include "toolpages/blobextractioneditor.h"
#include "toolpages/foldgroups.h"
#include "toolpages/pagesliders.h"
#include "toolpages/toolpagestyle.h"
#include "ui_blobhasornot.h"
#include "widgets/doubleslider.h"
#include "widgets/editablenumberwidget.h"
#include "widgets/foldpushbutton.h"
#include "widgets/singleslider.h"

#include <QEvent>
#include <QSignalBlocker>

namespace {

// Bounds of all four area editors, the single-blob pair as well as the total pair.
constexpr int AreaMin = 9;
constexpr int AreaMax = 10000000;
// Only writeBack uses this: it goes into spareSearchMax whatever the widgets hold.
constexpr int GreyRangeMax = 255;
constexpr int BlobDistanceMin = 1;
constexpr int BlobDistanceMax = 15;
constexpr int NewToolTimeoutMs = 2000;

} // namespace

// Builds the form first, since everything below reaches its widgets through ui, then the
// extraction editor and the distance slider, and last the connections. No record is loaded here:
// updateWindows fills the widgets and initUiState then chooses between the main page and the
// extraction editor.
BlobHasOrNot::BlobHasOrNot(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link,
                           IToolImagePage *imagePage, QWidget *parent)
    : ToolWidget(std::move(config), std::move(link), imagePage, parent)
    , ui(new Ui::BlobHasOrNot)
{
    ui->setupUi(this);
    tool_type = int(XEnum::ToolType::BlobHasOrNot);
    setTraits(ToolTraits().offlineWithoutRoi().testOnOpen());
    tool_name = XEnum::toQString(XEnum::ToolType::BlobHasOrNot);
    ui->comboBox_roi_type->addItem(tr("矩形"), 0);
    ui->comboBox_roi_type->addItem(tr("圆形"), 1);
    // Has to exist before the connections below can fire, because the reverse button's handler and
    // the editor's entry button both go through m_editor.
    m_editor = new BlobExtractionEditor(this, BlobEditorVariant());
    // m_distanceSlider is null until this call, and updateWindows, resetParamWidgets and writeBack
    // use it without a check.
    setUpPageSlider(this, m_distanceSlider, ui->widget_blob_distance_adjust, BlobDistanceMin, BlobDistanceMax,
                    current_tool_data.BlobDistance);
    ui->widget_gray_threshold5->hide();
    ui->widget_gray_reverse->hide();
    ui->widget_total_area->hide();
    ui->widget_algorithm_timeout->setMinimum(timeout_min_ms);
    ui->widget_algorithm_timeout->setMaximum(timeout_max_ms);
    for (EditableNumberWidget *area :
         { ui->widget_area_range1, ui->widget_area_range2, ui->widget_all_area_range1, ui->widget_all_area_range2 }) {
        // The limits go in before the connect, so a value they adjust cannot request a re-test
        // through it.
        area->setMinimum(AreaMin);
        area->setMaximum(AreaMax);
        connect(area, &EditableNumberWidget::signalValueChanged, this, &ToolWidget::restartLiveTest);
    }
    // The slot number is also the index into m_areaValues, so this count, that array and the two
    // arrays in updateWindows must keep the same order.
    for (int slot = 0; slot < 4; ++slot)
        connectAreaGuard(slot);
    setToolIcon(ui->label_title_icon_blob_has_or_not, tool_type);
    createLiveTestTimer();

    connectFoldGroup(ui->foldpushButton_area_setting, ui->widget_area_setting);
    connectFoldGroup(ui->foldpushButton_param_setting, ui->widget_param_setting);
    connectFoldGroup(ui->foldpushButton_output_setting, ui->widget_output_setting);
    connectFoldGroup(ui->foldpushButton_blob_area_edit, ui->widget_blob_area_edit);
    connect(ui->pushButton_blob_area_edit_enter, &QPushButton::clicked, this, [this] { enterExtractionEditor(1); });
    // Connected after the items are added: the first addItem moves the index of an empty combo box
    // from -1 to 0, which would otherwise send signalSwitchDefaultRoiType during construction. The
    // index itself is sent as the ROI type, so 0 must stay the rectangle and 1 the circle.
    connect(ui->comboBox_roi_type, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int index) { Q_EMIT signalSwitchDefaultRoiType(index); });
    connect(ui->widget_algorithm_timeout, &EditableNumberWidget::signalValueFinished, this,
            &ToolWidget::restartLiveTest);
    // The filter buttons use clicked, which setChecked does not emit, so loading and resetting can
    // set them without a blocker. The merge and reverse buttons use toggled, which setChecked does
    // emit on a change, and therefore need one.
    connect(ui->pushButton_filter_ok, &QPushButton::clicked, this, &ToolWidget::restartLiveTest);
    connect(ui->pushButton_filter_ng, &QPushButton::clicked, this, &ToolWidget::restartLiveTest);
    connect(ui->radioButton_merge_blob, &QRadioButton::toggled, this, &ToolWidget::restartLiveTest);
    // The grey slider can be null, hence the check. The re-test is requested either way.
    connect(ui->radioButton_reverse_value, &QRadioButton::toggled, this, [this](bool on) {
        if (DoubleSlider *grey = m_editor->greySlider())
            grey->setReversed(on);
        restartLiveTest();
    });
    styleToolPageScrollArea(ui->scrollArea_main);
    styleToolPageScrollArea(ui->scrollArea_blob_area_edit);
    setTitleLabel(ui->label_title_text, ui->label_title_text->text());
    ui->stackedWidget->setCurrentWidget(ui->page_main);
}

BlobHasOrNot::~BlobHasOrNot()
{
    // Frees only the struct of widget pointers. The widgets are children of the page and go with
    // it.
    delete ui;
}

// Wires one area editor to its partner. Slots below 2 take the single-blob pair and the others the
// total pair, and an even slot edits the low end: slot 3 gives 3 >= 2 and an odd number, so it
// guards the total high.
void BlobHasOrNot::connectAreaGuard(int slot)
{
    EditableNumberWidget *low = slot < 2 ? ui->widget_area_range1 : ui->widget_all_area_range1;
    EditableNumberWidget *high = slot < 2 ? ui->widget_area_range2 : ui->widget_all_area_range2;
    EditableNumberWidget *edited = slot % 2 == 0 ? low : high;
    connect(edited, &EditableNumberWidget::signalValueFinished, this, [this, low, high, edited, slot] {
        // A low at or above its high (or a high at or below its low) goes back to the value it had.
        const bool crossed = low->value() >= high->value();
        if (crossed) {
            // The restored value is set silently, so putting it back does not raise the editor's
            // own signals again.
            const QSignalBlocker block(edited);
            edited->setValue(m_areaValues[slot]);
        } else {
            // Only the edited slot is updated, and only with an accepted value, so there is a
            // valid number to return to after the next crossing.
            m_areaValues[slot] = edited->value();
        }
    });
}

// Loads a record into the page. It must run before initUiState, which reads is_new_tool, and
// before writeBack, which takes several fields from current_tool_data.
void BlobHasOrNot::updateWindows(const XStruct::ToolData &record, const QString &templateUuid, const QString &toolUuid,
                                 bool isNewTool)
{
    QLOG_DEBUG() << "BlobHasOrNot::updateWindows";
    is_new_tool = isNewTool;
    // Stays false until the last value is in. The area editors, the distance slider and the
    // timeout are filled without signal blockers during that span.
    widgets_ready = false;
    if (IToolRoiView *view = imageView())
        view->clearTemplPaintItems();
    // Copied before m_editor->loadRecord(), which is not handed the record.
    current_tool_data = record;
    template_uuid = templateUuid;
    tool_uuid = toolUuid;
    // Same order as the slots of connectAreaGuard: single low, single high, total low, total high.
    const int areas[4] = { record.AreaLow, record.AreaHigh, record.AllAreaLow, record.AllAreaHigh };
    EditableNumberWidget *editors[4]
        = { ui->widget_area_range1, ui->widget_area_range2, ui->widget_all_area_range1, ui->widget_all_area_range2 };
    for (int i = 0; i < 4; ++i) {
        editors[i]->setValue(areas[i]);
        // Reads the value back from the editor, so the guard later restores what the widget really
        // held, even if that differs from the record.
        m_areaValues[i] = editors[i]->value();
    }
    {
        const QSignalBlocker block(ui->radioButton_reverse_value);
        // Any non-zero polarity checks the button, but writeBack stores only 0 or 1: a loaded 2 is
        // written back as 1.
        ui->radioButton_reverse_value->setChecked(record.Polarity != 0);
    }
    if (record.FilterResult == 0)
        ui->pushButton_filter_ng->setChecked(true);
    else
        ui->pushButton_filter_ok->setChecked(true);
    m_editor->loadRecord();
    {
        const QSignalBlocker block(ui->radioButton_merge_blob);
        ui->radioButton_merge_blob->setChecked(record.MergeBlobFlag);
    }
    m_distanceSlider->setValue(record.BlobDistance);
    tool_name = record.Name;
    setTitleLabel(ui->label_title_text, tool_name);
    ui->widget_algorithm_timeout->setValue(record.Timeout);
    widgets_ready = true;
    Q_EMIT signalButtonsVisible(true, true);
}

// Sets the starting values of a new tool. The area editors and the reverse button are not set in
// this method.
void BlobHasOrNot::resetParamWidgets()
{
    QLOG_DEBUG() << "BlobHasOrNot::resetParamWidgets";
    m_editor->resetForNewTool();
    ui->widget_algorithm_timeout->setValue(NewToolTimeoutMs);
    ui->pushButton_filter_ok->setChecked(true);
    {
        const QSignalBlocker block(ui->radioButton_merge_blob);
        ui->radioButton_merge_blob->setChecked(false);
    }
    m_distanceSlider->setValue(BlobDistanceMin);
}

// A new tool starts in the extraction editor and an existing one on the main page.
void BlobHasOrNot::initUiState()
{
    QLOG_DEBUG() << "BlobHasOrNot::initUiState";
    enterExtractionEditor(is_new_tool ? 1 : 0);
}

void BlobHasOrNot::enterExtractionEditor(int open)
{
    QLOG_DEBUG() << "BlobHasOrNot::enterExtractionEditor" << open;
    // Only exactly 1 opens the editor; any other number closes it.
    m_editor->setOpen(open == 1);
}

bool BlobHasOrNot::renderBlobPointsOnce()
{
    return m_editor->renderPreview();
}

void BlobHasOrNot::setTemplateImageShown(bool shown)
{
    QLOG_DEBUG() << "BlobHasOrNot::setTemplateImageShown" << shown;
    m_editor->setTemplateImageShown(shown);
}

void BlobHasOrNot::slotColorPicked(QRgb color, bool add)
{
    m_editor->colorPicked(color, add);
}

// Collects the record from three sources: the page's widgets, the extraction editor and, for
// results that have no widget here, current_tool_data. Fields not assigned below, such as Name,
// keep what the caller's record already holds.
void BlobHasOrNot::writeBack(XStruct::ToolData &record, const XStruct::RoiDataList &rois)
{
    record.AreaLow = ui->widget_area_range1->value();
    record.AreaHigh = ui->widget_area_range2->value();
    record.AllAreaLow = ui->widget_all_area_range1->value();
    record.AllAreaHigh = ui->widget_all_area_range2->value();
    record.GrayLow = m_editor->greyLow();
    record.GrayHigh = m_editor->greyHigh();
    record.Polarity = ui->radioButton_reverse_value->isChecked() ? 1 : 0;
    // Mirrors the load: 0 stands for NG, and anything else was shown as OK and is written as 1.
    record.FilterResult = ui->pushButton_filter_ng->isChecked() ? 0 : 1;
    record.spareSearchMax = GreyRangeMax;
    record.RoiDataList = rois;
    record.Timeout = ui->widget_algorithm_timeout->value();
    m_editor->writeHsv(record.HLow, record.HHigh, record.SLow, record.SHigh, record.VLow, record.VHigh);
    // The extraction's own results come from the page's record, where the editor's confirm put them.
    record.HReverse = current_tool_data.HReverse;
    record.PickCount = current_tool_data.PickCount;
    record.AreaCount = current_tool_data.AreaCount;
    record.OperationType = current_tool_data.OperationType;
    record.OperationSize = current_tool_data.OperationSize;
    record.ReverseFlag = m_editor->reverseChecked();
    record.UseVThreshold = m_editor->useValueChecked();
    record.MergeBlobFlag = ui->radioButton_merge_blob->isChecked();
    record.BlobDistance = m_distanceSlider->value();
}

void BlobHasOrNot::offlineCycleStarting(bool starting)
{
    m_editor->setTemplateImageShown(!starting);
}

// The preview is redrawn in both states, but a training run is requested only while the extraction
// editor is closed. Changes made inside the editor therefore show in the preview alone.
void BlobHasOrNot::liveRetest()
{
    m_editor->renderPreview();
    if (!m_editor->isOpen())
        Q_EMIT signalRequestTrainOnce();
}

// The score is ignored; the call only marks the end of the offline single test.
void BlobHasOrNot::showJudgeResult(int score)
{
    Q_UNUSED(score)
    onOfflineOnceTestFinished();
}

void BlobHasOrNot::updateResultInfo(const XStruct::AlgorithmTestResult &result)
{
    ui->lb_algorCost->setText(algorithmTimeText(result.AlgorCost));
}

void BlobHasOrNot::setEditEnabled(bool enabled)
{
    edit_enabled = enabled;
    ui->widget_blob_area_edit_enter->setEnabled(enabled);
    m_editor->setEditEnabled(enabled);
    ui->comboBox_roi_type->setEnabled(enabled);
    // The merge button is not disabled but made deaf to the mouse and unable to take focus, so it
    // keeps its normal look while the user cannot switch it. setChecked from code still works.
    ui->radioButton_merge_blob->setAttribute(Qt::WA_TransparentForMouseEvents, !enabled);
    ui->radioButton_merge_blob->setFocusPolicy(enabled ? Qt::StrongFocus : Qt::NoFocus);
}

void BlobHasOrNot::setRunControlsEnabled(bool enabled)
{
    // setEditEnabled sets the same selector, so the later of the two calls decides whether it can
    // be used.
    ui->comboBox_roi_type->setEnabled(enabled);
    if (enabled)
        restartLiveTest();
}

void BlobHasOrNot::updateRoiShapeSelector(const XStruct::RoiDataList &list)
{
    const XStruct::RoiDataList rois = list.isEmpty() ? readRoiList() : list;
    // Following the ROIs must not look like a user's choice: without the blocker a changed index
    // would send signalSwitchDefaultRoiType.
    const QSignalBlocker block(ui->comboBox_roi_type);
    for (const XStruct::RoiData &roi : rois) {
        // Search areas and exclusions do not count. The loop runs on after a match, so the last
        // tool ROI decides: a rectangle followed by a circle selects 1. With no tool ROI the
        // selector stays as it is.
        if (!roi.isSearchArea && !roi.isExclude)
            ui->comboBox_roi_type->setCurrentIndex(roi.shape == int(XEnum::RoiShape::Circle) ? 1 : 0);
    }
}

void BlobHasOrNot::slotRoiDataChanged()
{
    restartLiveTest();
}

bool BlobHasOrNot::getDefaultToolRoi(XStruct::RoiData &out, int roiType)
{
    QLOG_DEBUG() << "BlobHasOrNot::getDefaultToolRoi";
    // Without an image page an invalid QSize is passed on, and the method still reports success.
    out = defaultBlobRoi(imagePage() ? imagePage()->imageSize() : QSize(), roiType,
                         XEnum::toQString(XEnum::ToolType::BlobHasOrNot), default_circle_radius, default_roi_angle);
    return true;
}

void BlobHasOrNot::changeEvent(QEvent *event)
{
    ToolWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // Puts the form's own texts back, so whatever the code had set must be applied again after
        // it: fold titles, selector items, mode rows and the title, which would otherwise lose the
        // tool's name.
        ui->retranslateUi(this);
        for (FoldPushButton *header : { ui->foldpushButton_area_setting, ui->foldpushButton_param_setting,
                                        ui->foldpushButton_output_setting, ui->foldpushButton_blob_area_edit })
            applyFoldTitle(header);
        ui->comboBox_roi_type->setItemText(0, tr("矩形"));
        ui->comboBox_roi_type->setItemText(1, tr("圆形"));
        m_editor->showModeRows();
        setTitleLabel(ui->label_title_text, tool_name);
    }
}

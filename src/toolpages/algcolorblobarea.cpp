// The colour blob area tool's parameter page: construction, loading, write-back and confirm, and its test runs.
#include "toolpages/algcolorblobarea.h"

#include "core/logger.h"
#include "model/configdata.h"
#include "model/xenum.h"
#include "tooledit/algorithmtestresult.h"
#include "tooledit/toolimagepage.h"
#include "toolpages/blobextractioneditor.h"
#include "toolpages/foldgroups.h"
#include "toolpages/toolpagestyle.h"
#include "ui_algcolorblobarea.h"
#include "widgets/doubleslider.h"
#include "widgets/editablenumberwidget.h"
#include "widgets/foldpushbutton.h"

#include <QEvent>
#include <QSignalBlocker>

#include <limits>

namespace {

// The relative range slider runs from 0 to this value. A new tool starts at 80 to 120, which
// resetParamWidgets() sets.
constexpr int RelativeAreaMax = 200;
constexpr int RelativeAreaLow = 80;
constexpr int RelativeAreaHigh = 120;
constexpr int RangeKeyStep = 20;
constexpr int NewToolTimeoutMs = 2000;
// Page indexes of stackedWidget_area_range. The relative page belongs to UseMainImage being true,
// the absolute page to false.
constexpr int RelativePage = 0;
constexpr int AbsolutePage = 1;

// Sets how the shared blob editor behaves on this page. No grey library is chosen, as the tool
// stores its thresholds as hue, saturation and value ranges.
BlobEditorVariant colourAreaVariant()
{
    BlobEditorVariant variant;
    variant.grey = BlobEditorVariant::GreyLibrary::None;
    variant.templateShownGate = false;
    variant.colourRepaintsFromEditor = false;
    variant.hidesDeviceResults = false;
    variant.stopsLiveTestOnOpen = false;
    variant.selectorCircleRule = false;
    // This text equals the name of the shape combo box in the form, so a rename there has to be
    // carried over here.
    variant.shapeSelector = "comboBox_area_shape";
    return variant;
}

// Both limits are exclusive. With 80 and 120, a score of 81 or 119 is green, while 80 and 120
// themselves are red.
QString judgeColour(int low, int score, int high)
{
    return low < score && score < high ? QStringLiteral("#00ff00") : QStringLiteral("#ff0000");
}

} // namespace

// The widgets get their ranges, items and start values before the signals are connected. Moving a
// connect up would let this initial filling request training or switch the ROI type.
AlgColorBlobArea::AlgColorBlobArea(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link,
                                   IToolImagePage *imagePage, QWidget *parent)
    : ToolWidget(std::move(config), std::move(link), imagePage, parent)
    , ui(new Ui::AlgColorBlobArea)
{
    QLOG_DEBUG() << "AlgColorBlobArea::AlgColorBlobArea:START()~~~~~~~";
    ui->setupUi(this);
    tool_type = int(XEnum::ToolType::ColorShapeAreaBlob);
    setTraits(ToolTraits().atLevel(2).offlineWithoutRoi().testOnOpen());
    tool_name = XEnum::toQString(XEnum::ToolType::ColorShapeAreaBlob);
    QWidget *relativeContainer = ui->widget_area_range_edit;
    createDoubleSlider(m_relativeArea, relativeContainer);
    m_relativeArea->setSingleStep(RangeKeyStep);
    m_relativeArea->setRange(0, RelativeAreaMax, true);
    m_editor = new BlobExtractionEditor(this, colourAreaVariant());
    ui->widget_algorithm_timeout_edit->setMinimum(timeout_min_ms);
    ui->widget_algorithm_timeout_edit->setMaximum(timeout_max_ms);
    // Index 0 is the rectangle and index 1 the circle. updateRoiShapeSelector(), retranslateForm()
    // and the ROI type signal rely on this order.
    ui->comboBox_area_shape->addItem(tr("矩形"), 0);
    ui->comboBox_area_shape->addItem(tr("圆形"), 1);
    ui->comboBox_area_shape->setCurrentIndex(0);
    for (EditableNumberWidget *limit : { ui->widget_abs_area_low, ui->widget_abs_area_high }) {
        limit->setMinimum(0);
        // The limit comes from the picture at construction time; updateWindows() sets it again for
        // the picture shown when a tool is loaded.
        limit->setMaximum(pixelCount());
    }
    ui->pushButton_use_main_image->setChecked(true);
    ui->stackedWidget->setCurrentWidget(ui->page_blob_area_edit);
    setToolIcon(ui->label_title_icon_color_blob_area, tool_type);
    createLiveTestTimer();

    connectFoldGroup(ui->foldpushButton_area_setting, ui->widget_area_setting);
    connectFoldGroup(ui->foldpushButton_param_setting, ui->widget_param_setting);
    connectFoldGroup(ui->foldpushButton_output_setting, ui->widget_output_setting);
    connectFoldGroup(ui->foldpushButton_blob_area_edit, ui->widget_blob_area_edit);
    connect(m_relativeArea, &DoubleSlider::signalValueFinished, this, &ToolWidget::restartLiveTest);
    connect(ui->widget_algorithm_timeout_edit, &EditableNumberWidget::signalValueFinished, this,
            &ToolWidget::restartLiveTest);
    connect(ui->pushButton_filter_ok, &QPushButton::clicked, this, &ToolWidget::restartLiveTest);
    connect(ui->pushButton_filter_ng, &QPushButton::clicked, this, &ToolWidget::restartLiveTest);
    connect(ui->widget_abs_area_low, &EditableNumberWidget::signalValueFinished, this,
            [this] { absLimitFinished(true); });
    connect(ui->widget_abs_area_high, &EditableNumberWidget::signalValueFinished, this,
            [this] { absLimitFinished(false); });
    // The combo index is passed on as the ROI type. The ROI switch is announced before training is
    // requested, so with direct connections the training sees the new shape. Code that merely
    // mirrors a loaded shape blocks these signals.
    connect(ui->comboBox_area_shape, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) {
        Q_EMIT signalSwitchDefaultRoiType(index);
        Q_EMIT signalRequestTrainOnce();
    });
    // clicked is not emitted by setChecked(), so loading or resetting a tool does not pass through
    // here and sets the page of the stack itself.
    connect(ui->pushButton_use_main_image, &QPushButton::clicked, this, [this](bool checked) {
        if (checked)
            setUseMainImage(true);
    });
    connect(ui->pushButton_use_none, &QPushButton::clicked, this, [this](bool checked) {
        if (checked)
            setUseMainImage(false);
    });
    connect(ui->pushButton_blob_area_edit_enter, &QPushButton::clicked, this, [this] { enterExtractionEditor(1); });
    styleToolPageScrollArea(ui->scrollArea_main);
    styleToolPageScrollArea(ui->scrollArea_blob_area_edit);
    setTitleLabel(ui->label_title_text, ui->label_title_text->text());
}

AlgColorBlobArea::~AlgColorBlobArea()
{
    delete ui;
}

// Gives the largest area the picture can hold, used as the upper limit of the absolute range.
// Without an image page it is 0.
int AlgColorBlobArea::pixelCount() const
{
    if (!imagePage())
        return 0;
    const QSize size = imagePage()->imageSize();
    // The product is formed in 64 bits and a negative side, as in an invalid QSize, counts as 0. A
    // picture of 50000 by 50000 has 2,500,000,000 pixels and is cut to 2,147,483,647 below.
    const qint64 count = qint64(qMax(0, size.width())) * qMax(0, size.height());
    return int(qMin<qint64>(count, std::numeric_limits<int>::max()));
}

void AlgColorBlobArea::setUseMainImage(bool use)
{
    ui->stackedWidget_area_range->setCurrentIndex(use ? RelativePage : AbsolutePage);
    // writeWidgets() does not read this choice from the buttons, so it has to be kept in
    // current_tool_data, from where writeBack() copies it. It is stored before training is
    // requested.
    current_tool_data.UseMainImage = use;
    Q_EMIT signalRequestTrainOnce();
}

// Keeps low at or below high by moving the other limit. With high at 300, entering 500 as low
// raises high to 500; with low at 500, entering 300 as high lowers low to 300. The live test
// restarts whether or not a limit was moved.
void AlgColorBlobArea::absLimitFinished(bool lowEdited)
{
    // The limit not edited follows, so the pair never crosses.
    if (ui->widget_abs_area_high->value() < ui->widget_abs_area_low->value()) {
        if (lowEdited)
            ui->widget_abs_area_high->setValue(ui->widget_abs_area_low->value());
        else
            ui->widget_abs_area_low->setValue(ui->widget_abs_area_high->value());
    }
    restartLiveTest();
}

// Loads a tool into the page. The record and both uuids are taken over before the widgets are
// filled, so the edit session and the editor find the new tool's data in place.
void AlgColorBlobArea::updateWindows(const XStruct::ToolData &record, const QString &templateUuid,
                                     const QString &toolUuid, bool isNewTool)
{
    QLOG_DEBUG() << "AlgColorBlobArea::updateWindows";
    is_new_tool = isNewTool;
    if (config())
        config()->setViewToolType(tool_type);
    // Stays false while the controls are filled, so their change signals cannot restart the live
    // test with a half-loaded tool.
    widgets_ready = false;
    current_tool_data = record;
    template_uuid = templateUuid;
    tool_uuid = toolUuid;
    tool_name = record.Name;
    setTitleLabel(ui->label_title_text, tool_name);
    m_relativeArea->setMaxValue(record.AreaHigh);
    m_relativeArea->setMinValue(record.AreaLow);
    // Any nonzero value shows as OK. writeWidgets() stores just 0 or 1, so another nonzero value
    // becomes 1 once it is written back.
    if (record.FilterResult != 0)
        ui->pushButton_filter_ok->setChecked(true);
    else
        ui->pushButton_filter_ng->setChecked(true);
    ui->widget_algorithm_timeout_edit->setValue(record.Timeout);
    // The record's own tool ROI, not the view's (which still shows the previous tool), set without a ROI switch.
    for (const XStruct::RoiData &roi : record.RoiDataList) {
        // Search areas and excluded areas do not decide the tool's shape, so they are passed over.
        if (roi.isSearchArea || roi.isExclude)
            continue;
        if (roi.shape == int(XEnum::RoiShape::Rect)) {
            const QSignalBlocker block(ui->comboBox_area_shape);
            ui->comboBox_area_shape->setCurrentIndex(0);
        } else {
            QLOG_WARN() << "roiData.shape != static_cast<int>(AlgRoiType::Rect)";
        }
    }
    m_editor->loadRecord();
    widgets_ready = true;
    // Checking the buttons from code does not run setUseMainImage(), so the matching page is
    // chosen by hand below and no training is requested by these lines.
    ui->pushButton_use_main_image->setChecked(record.UseMainImage);
    ui->pushButton_use_none->setChecked(!record.UseMainImage);
    ui->stackedWidget_area_range->setCurrentIndex(record.UseMainImage ? RelativePage : AbsolutePage);
    // The maximum is refreshed before the stored limits are set, so they are entered under the
    // limit of the current picture and not of the previous one.
    for (EditableNumberWidget *limit : { ui->widget_abs_area_low, ui->widget_abs_area_high })
        limit->setMaximum(pixelCount());
    ui->widget_abs_area_low->setValue(record.AbsAreaLow);
    ui->widget_abs_area_high->setValue(record.AbsAreaHigh);
}

void AlgColorBlobArea::resetParamWidgets()
{
    QLOG_DEBUG() << "AlgColorBlobArea::resetParamWidgets";
    m_editor->resetForNewTool();
    m_relativeArea->setMaxValue(RelativeAreaHigh);
    m_relativeArea->setMinValue(RelativeAreaLow);
    // The absolute range of a new tool spans the whole picture: 640 by 480 gives 0 to 307200.
    const int pixels = pixelCount();
    ui->widget_abs_area_low->setValue(0);
    ui->widget_abs_area_high->setValue(pixels);
    ui->widget_algorithm_timeout_edit->setValue(NewToolTimeoutMs);
    // These three fields are set next to their widgets, so current_tool_data agrees with the page
    // before anything is written back. UseMainImage in particular is taken from here by
    // writeBack(), not from a button.
    current_tool_data.UseMainImage = true;
    current_tool_data.AbsAreaLow = 0;
    current_tool_data.AbsAreaHigh = pixels;
    ui->pushButton_use_main_image->setChecked(true);
    ui->stackedWidget_area_range->setCurrentIndex(RelativePage);
}

void AlgColorBlobArea::initUiState()
{
    QLOG_DEBUG() << "AlgColorBlobArea::initUiState";
    // A new tool opens in the extraction editor, an existing one on the main page. is_new_tool is
    // set by updateWindows(), which therefore has to run first.
    enterExtractionEditor(is_new_tool ? 1 : 0);
}

void AlgColorBlobArea::enterExtractionEditor(int open)
{
    // Exactly 1 opens the editor; any other value closes it.
    m_editor->setOpen(open == 1);
}

bool AlgColorBlobArea::renderBlobPointsOnce()
{
    QLOG_DEBUG() << "AlgColorBlobArea::renderBlobPointsOnce()";
    return m_editor->renderPreview();
}

void AlgColorBlobArea::slotColorPicked(QRgb color, bool add)
{
    m_editor->colorPicked(color, add);
}

// Copies what the controls hold into the record. It is const and leaves the rest of the record
// alone, including the fields writeBack() adds from current_tool_data.
void AlgColorBlobArea::writeWidgets(XStruct::ToolData &record, const XStruct::RoiDataList &rois) const
{
    record.Timeout = ui->widget_algorithm_timeout_edit->value();
    record.AreaLow = m_relativeArea->minValue();
    record.AreaHigh = m_relativeArea->maxValue();
    record.FilterResult = ui->pushButton_filter_ng->isChecked() ? 0 : 1;
    record.AbsAreaLow = ui->widget_abs_area_low->value();
    record.AbsAreaHigh = ui->widget_abs_area_high->value();
    record.ReverseFlag = m_editor->reverseChecked();
    // The editor fills all six limits through references, in pairs of low and high for hue,
    // saturation and value.
    m_editor->writeHsv(record.HLow, record.HHigh, record.SLow, record.SHigh, record.VLow, record.VHigh);
    record.UseVThreshold = m_editor->useValueChecked();
    record.RoiDataList = rois;
}

// Completes a record in two steps: the values of the controls, then the fields kept in
// current_tool_data. A new field of the second kind must be added to the list below, or records
// other than current_tool_data keep their old value for it.
void AlgColorBlobArea::writeBack(XStruct::ToolData &record, const XStruct::RoiDataList &rois)
{
    writeWidgets(record, rois);
    // When the caller passes current_tool_data itself, the remaining fields are already in place
    // and copying them would be self-assignment.
    if (&record == &current_tool_data)
        return;
    record.PatternPath = current_tool_data.PatternPath;
    record.PatternMd5 = current_tool_data.PatternMd5;
    record.AreaCount = current_tool_data.AreaCount;
    record.OperationType = current_tool_data.OperationType;
    record.OperationSize = current_tool_data.OperationSize;
    record.UseMainImage = current_tool_data.UseMainImage;
    record.HReverse = current_tool_data.HReverse;
    record.PickCount = current_tool_data.PickCount;
}

// Judges one score against both ranges. A score of 100 is green for a relative range of 80 to 120
// and at the same time red for an absolute range of 200 to 900.
void AlgColorBlobArea::showJudgeResult(int score)
{
    const QString absColour = judgeColour(ui->widget_abs_area_low->value(), score, ui->widget_abs_area_high->value());
    ui->label_abs_area->setStyleSheet(QStringLiteral("QLabel{color:%1;}").arg(absColour));
    ui->label_abs_area->setText(tr("面积%1").arg(score));
    const QString relativeColour = judgeColour(m_relativeArea->minValue(), score, m_relativeArea->maxValue());
    ui->label_relativeArea->setStyleSheet(QStringLiteral("QLabel{color:%1;}").arg(relativeColour));
    ui->label_relativeArea->setText(QString::number(score));
    // Comes last, so both labels show this result before the offline cycle is told that the run
    // has ended.
    onOfflineOnceTestFinished();
}

void AlgColorBlobArea::updateResultInfo(const XStruct::AlgorithmTestResult &result)
{
    ui->lb_algorCost->setText(algorithmTimeText(result.AlgorCost));
}

void AlgColorBlobArea::setEditEnabled(bool enabled)
{
    edit_enabled = enabled;
    for (QWidget *control : std::initializer_list<QWidget *> { ui->widget_blob_area_edit_enter, ui->comboBox_area_shape,
                                                               ui->widget_filter, ui->widget_algorithm_timeout,
                                                               ui->pushButton_use_main_image, ui->pushButton_use_none })
        control->setEnabled(enabled);
    m_editor->setEditEnabled(enabled);
}

// Makes the combo box follow the tool ROI. An empty list means that the ROIs are read from the
// view instead.
void AlgColorBlobArea::updateRoiShapeSelector(const XStruct::RoiDataList &list)
{
    const XStruct::RoiDataList rois = list.isEmpty() ? readRoiList() : list;
    // Here the box follows the ROI. Without the blocker a changed index would announce a ROI type
    // switch and request training in return.
    const QSignalBlocker block(ui->comboBox_area_shape);
    for (const XStruct::RoiData &roi : rois) {
        // Every shape other than a circle selects the rectangle. With several tool ROIs the last
        // one in the list decides.
        if (!roi.isSearchArea && !roi.isExclude)
            ui->comboBox_area_shape->setCurrentIndex(roi.shape == int(XEnum::RoiShape::Circle) ? 1 : 0);
    }
}

void AlgColorBlobArea::slotRoiDataChanged()
{
    // While the editor is open a moved ROI just redraws the preview; training is requested when
    // the editor is closed.
    if (m_editor->isOpen())
        m_editor->renderPreview();
    else
        Q_EMIT signalRequestTrainOnce();
}

bool AlgColorBlobArea::getDefaultToolRoi(XStruct::RoiData &out, int roiType)
{
    QLOG_DEBUG() << "AlgColorBlobArea::getDefaultToolRoi";
    // Without an image page an invalid size is passed on, and the method still reports that it has
    // filled the ROI.
    out = defaultBlobRoi(imagePage() ? imagePage()->imageSize() : QSize(), roiType,
                         XEnum::toQString(XEnum::ToolType::ColorShapeAreaBlob), default_circle_radius,
                         default_roi_angle);
    return true;
}

void AlgColorBlobArea::retranslateForm()
{
    ui->retranslateUi(this);
    // The fold headers get their titles again after the form's texts were reset by
    // retranslateUi().
    for (FoldPushButton *header : { ui->foldpushButton_area_setting, ui->foldpushButton_param_setting,
                                    ui->foldpushButton_output_setting, ui->foldpushButton_blob_area_edit })
        applyFoldTitle(header);
    // The shape names were added in code and not in the form, so retranslateUi() does not cover
    // them. Changing the item text keeps the current index and emits no index change.
    ui->comboBox_area_shape->setItemText(0, tr("矩形"));
    ui->comboBox_area_shape->setItemText(1, tr("圆形"));
    m_editor->showModeRows();
    // retranslateUi() may put the form's own title back, so the name of the loaded tool is
    // restored last.
    setTitleLabel(ui->label_title_text, tool_name);
}

void AlgColorBlobArea::changeEvent(QEvent *event)
{
    ToolWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateForm();
}

// The blob count tool's parameter page: construction, loading, write-back and its test runs.
#include "toolpages/shapecountblob.h"
#include "toolpages/pageruns.h"

#include "core/logger.h"
#include "model/xenum.h"
#include "tooledit/algorithmtestresult.h"
#include "toolpages/blobextractioneditor.h"
#include "ui_shapecountblob.h"
#include "widgets/editablenumberwidget.h"

#include <QEvent>
#include <QSignalBlocker>

namespace {

// BoundaryMode: 0 ignores the blobs on the ROI's border, 2 keeps them.
constexpr int BoundaryIgnore = 0;
constexpr int BoundaryKeep = 2;
// Handed to the page's traits through atLevel in the constructor.
constexpr int CountLevel = 2;
// Replaces the target maximum that formWidgets supplies, so it must be set before setUpBlobWidgets
// takes the widgets.
constexpr int TargetMax = 100;
constexpr int AreaKeyStep = 20;

// The options by which the shared blob editor is fitted to this page. The widgets are given as
// strings, which the compiler does not check against the form, so a widget renamed there must be
// renamed here too.
BlobEditorVariant countVariant()
{
    BlobEditorVariant variant;
    variant.grey = BlobEditorVariant::GreyLibrary::BlobCount;
    variant.templateShownGate = false;
    variant.colourRepaintsFromEditor = false;
    variant.stopsLiveTestOnOpen = false;
    variant.greySliderRendersAtOnce = true;
    variant.selectorCircleRule = false;
    variant.shapeSelector = "comboBox_area_shape";
    variant.greyPlaceholder = "widget_grey_threshold_edit";
    return variant;
}

} // namespace

// setupUi comes first, because everything after it uses the form's widgets. The shared blob set-up
// takes the widgets with this page's own limits filled in.
ShapeCountBlob::ShapeCountBlob(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link,
                               IToolImagePage *imagePage, QWidget *parent)
    : BlobTargetPage(std::move(config), std::move(link), imagePage, parent)
    , ui(new Ui::ShapeCountBlob)
{
    QLOG_DEBUG() << "ShapeCountBlob::ShapeCountBlob:START()~~~~~~~";
    ui->setupUi(this);
    tool_type = int(XEnum::ToolType::BlobCounter);
    setTraits(ToolTraits().atLevel(CountLevel).offlineWithoutRoi().testOnOpen());
    tool_name = XEnum::toQString(XEnum::ToolType::BlobCounter);
    Widgets widgets = formWidgets(ui);
    widgets.targetMaximum = TargetMax;
    widgets.circleRuleOnLoad = false;
    widgets.areaStep = AreaKeyStep;
    setUpBlobWidgets(widgets, countVariant());
    // The page offers the border choice through radioButton_ignoreEdge instead, and writeBack
    // reads it from there.
    ui->widget_boundary_mode->hide();
    setToolIcon(ui->label_title_icon_shape_count_blob, tool_type);

    connect(ui->radioButton_ignoreEdge, &QRadioButton::toggled, this, &ToolWidget::restartLiveTest);
    // Going from OK to NG toggles both buttons, one on and one off. Reacting only to the one
    // turned on gives one restart per change instead of two.
    for (QPushButton *judge : { ui->pushButton_filter_ok, ui->pushButton_filter_ng }) {
        connect(judge, &QPushButton::toggled, this, [this](bool on) {
            if (on)
                restartLiveTest();
        });
    }
    setUpFormFrame(ui);
}

// The form object is no QObject and has no parent, so it is deleted by hand. This stands here
// because the header only declares its class.
ShapeCountBlob::~ShapeCountBlob()
{
    delete ui;
}

void ShapeCountBlob::updateWindows(const XStruct::ToolData &record, const QString &templateUuid,
                                   const QString &toolUuid, bool isNewTool)
{
    QLOG_DEBUG() << "ShapeCountBlob::updateWindows";
    beginLoadingTool(*this, record, templateUuid, toolUuid, isNewTool);
    tool_name = record.Name;
    setTitleLabel(ui->label_title_text, tool_name);
    {
        // The button's toggled signal restarts the live test, and filling in a record is no user
        // change.
        const QSignalBlocker block(ui->radioButton_ignoreEdge);
        // Only 0 checks the button; a stored 1 or 2 shows it unchecked.
        ui->radioButton_ignoreEdge->setChecked(record.BoundaryMode == BoundaryIgnore);
    }
    // Only 0 means NG: any other stored judgement loads as OK rather than keeping the previous tool's.
    if (record.FilterResult == 0)
        ui->pushButton_filter_ng->setChecked(true);
    else
        ui->pushButton_filter_ok->setChecked(true);
    loadCommon(record);
    // Set last, when every control holds the record's values.
    widgets_ready = true;
}

void ShapeCountBlob::resetParamWidgets()
{
    QLOG_DEBUG() << "ShapeCountBlob::resetParamWidgets";
    resetCommon();
    // Set in the held record as well as on the button, so both say that border blobs are kept.
    current_tool_data.BoundaryMode = BoundaryKeep;
    {
        const QSignalBlocker block(ui->radioButton_ignoreEdge);
        ui->radioButton_ignoreEdge->setChecked(false);
    }
    ui->pushButton_filter_ok->setChecked(true);
}

void ShapeCountBlob::writeBack(XStruct::ToolData &record, const XStruct::RoiDataList &rois)
{
    writeCommon(record, rois);
    record.BoundaryMode = ui->radioButton_ignoreEdge->isChecked() ? BoundaryIgnore : BoundaryKeep;
    // NG is stored as 0, OK as 1 and neither button as 2; updateWindows shows a stored 2 as OK
    // again.
    record.FilterResult = ui->pushButton_filter_ng->isChecked() ? 0 : ui->pushButton_filter_ok->isChecked() ? 1 : 2;
    // The operation type and size come from the held tool data, not from a control of this page.
    record.OperationType = current_tool_data.OperationType;
    record.OperationSize = current_tool_data.OperationSize;
}

void ShapeCountBlob::showJudgeResult(int score)
{
    // The score is not shown; its arrival serves as the sign that the single offline test has
    // ended.
    Q_UNUSED(score)
    onOfflineOnceTestFinished();
}

void ShapeCountBlob::updateResultInfo(const XStruct::AlgorithmTestResult &result)
{
    ui->lb_algorCost->setText(algorithmTimeText(result.AlgorCost));
}

void ShapeCountBlob::changeEvent(QEvent *event)
{
    ToolWidget::changeEvent(event);
    // Other change events pass through here too, and only a new language needs the texts set
    // again.
    if (event->type() == QEvent::LanguageChange) {
        retranslateFrame(ui);
    }
}

// The circle locate tool's parameter page: construction, the widgets and their timer rules, loading and confirm.
#include "toolpages/circlelocate.h"

#include "core/logger.h"
#include "model/configdata.h"
#include "model/drawroiparam.h"
#include "model/xenum.h"
#include "tooledit/toolimagepage.h"
#include "toolpages/circleroi.h"
#include "toolpages/pagesliders.h"
#include "toolpages/toolpagestyle.h"
#include "ui_circlelocate.h"
#include "widgets/editablenumberwidget.h"
#include "widgets/foldpushbutton.h"
#include "widgets/singleslider.h"

#include <QEvent>

// Builds the circle locate page, loads a tool record into its widgets, and writes the widgets back
// into records on confirm. Most edits restart the live test at once, while the target count and
// timeout do so only during a continuous run. The find mode and the two circle switch requests
// live in members beside the widgets, and writeParams gathers both kinds of state. The widgets
// must exist before initWindow sets their limits, and connectWidgets comes last so that its
// handlers do not see the starting values.
CircleLocate::CircleLocate(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link,
                           IToolImagePage *imagePage, QWidget *parent)
    : ToolWidget(std::move(config), std::move(link), imagePage, parent)
    , ui(new Ui::CircleLocate)
{
    QLOG_DEBUG() << "CircleLocate::CircleLocate:START()~~~~~~~";
    ui->setupUi(this);
    ui->stackedWidget->setCurrentIndex(0);
    initWindow();
    createLiveTestTimer();
    connectWidgets();
    styleToolPageScrollArea(ui->scrollArea);
}

CircleLocate::~CircleLocate()
{
    delete ui;
}

void CircleLocate::initWindow()
{
    QLOG_DEBUG() << "CircleLocate::initWindow";
    tool_type = int(XEnum::ToolType::CircleLocate);
    setTraits(ToolTraits().atLevel(0).offlineWithoutRoi().withoutAlgorithmTime());
    tool_name = XEnum::toQString(XEnum::ToolType::CircleLocate);
    setTitleLabel(ui->label_title_text, ui->label_title_text->text());
    retitleFolds();
    ui->stackedWidget_param_setting->setCurrentIndex(0);
    ui->widget_algorithm_timeout->setMinimum(timeout_min_ms);
    ui->widget_algorithm_timeout->setMaximum(timeout_max_ms);
    ui->scrollArea->setVisible(true);
    m_findMode = 0;
    ui->radioButton_find_circle->setChecked(true);
    // With the choice hidden, the find mode comes from the loaded record.
    ui->widget_mode_type->hide();
    ui->widget_circle_edge_threshold->setMinimum(1);
    ui->widget_circle_edge_threshold->setMaximum(255);
    // Both slider pointers are null until these calls, and updateWindows and writeParams use them
    // unchecked, so this must run before either.
    setUpPageSlider(this, m_scoreSlider, ui->widget_score_threshold_edit, 0, 100, 50);
    setUpPageSlider(this, m_overlapSlider, ui->widget_overlap_ratio_edit, -50, 50, 0);
    for (EditableNumberWidget *count : { ui->widget_target_num_range_low, ui->widget_target_num_range_high }) {
        count->setMinimum(1);
        count->setMaximum(50);
        count->setValue(0);
    }
    m_largerCircle = false;
    m_smallerCircle = false;
    setToolIcon(ui->label_title_icon_circle_locate, tool_type);
}

void CircleLocate::retitleFolds()
{
    ui->foldpushButton_search_area->setTitle(tr("搜索区域"));
    ui->foldpushButton_param_setting->setTitle(tr("参数设置"));
    ui->foldpushButton_threshold_setting->setTitle(tr("阈值设置"));
}

void CircleLocate::toggleFold(FoldPushButton *fold, QWidget *group)
{
    // The fold state flips first and the group's visibility is taken from the new state, so the
    // two cannot drift apart.
    fold->setFolded(!fold->isFolded());
    group->setVisible(!fold->isFolded());
}

void CircleLocate::restartLiveTestInCycle()
{
    // Outside a continuous run, or without a config, nothing is restarted; the edited value stays
    // in its widget until writeParams reads it.
    if (config() && config()->getRunningState() == int(XEnum::RunState::Cycle))
        restartLiveTest();
}

void CircleLocate::connectWidgets()
{
    connect(ui->foldpushButton_search_area, &QPushButton::clicked, this,
            [this] { toggleFold(ui->foldpushButton_search_area, ui->widget_search_area); });
    connect(ui->foldpushButton_param_setting, &QPushButton::clicked, this,
            [this] { toggleFold(ui->foldpushButton_param_setting, ui->widget_param_setting); });
    connect(ui->foldpushButton_threshold_setting, &QPushButton::clicked, this,
            [this] { toggleFold(ui->foldpushButton_threshold_setting, ui->widget_threshold_setting); });
    connect(ui->pushButton_all_range, &QPushButton::clicked, this, [this] {
        if (IToolRoiView *view = imageView())
            view->deleteSearchRoi();
    });
    connect(ui->pushButton_specified_range, &QPushButton::clicked, this, [this] {
        IToolRoiView *view = imageView();
        if (!view)
            return;
        XStruct::DrawRoiParam draw;
        draw.drawMode = 0;
        draw.algType = XEnum::toQString(XEnum::ToolType::CircleLocate);
        draw.shape = quint16(XEnum::RoiShape::Rect);
        draw.isSearchArea = true;
        draw.isExclude = false;
        // The draw request goes first, then the range buttons are refreshed from the ROI list, and
        // only then is the test restarted.
        view->prepareDrawRoi(draw);
        syncWithRoiList();
        restartLiveTest();
    });
    // The clicked signal does not fire on setChecked, so loading a record cannot overwrite
    // m_findMode through these two handlers.
    connect(ui->radioButton_find_circle, &QRadioButton::clicked, this, [this] {
        m_findMode = 0;
        restartLiveTest();
    });
    connect(ui->radioButton_find_ring, &QRadioButton::clicked, this, [this] {
        m_findMode = 1;
        restartLiveTest();
    });
    // Unlike clicked, this signal also fires when code changes the index, so loading a record with
    // another polarity reaches restartLiveTest too.
    connect(ui->comboBox_circle_polarity, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ToolWidget::restartLiveTest);
    connect(ui->widget_circle_edge_threshold, &EditableNumberWidget::signalValueFinished, this,
            &ToolWidget::restartLiveTest);
    connect(ui->pushButton_increase, &QPushButton::clicked, this, [this] {
        // The request is set before the restart so that a write made for that test carries it as
        // IncreaseCircle. It stays set until initUiState or the next updateWindows clears it.
        m_largerCircle = true;
        restartLiveTest();
    });
    connect(ui->pushButton_decrease, &QPushButton::clicked, this, [this] {
        m_smallerCircle = true;
        restartLiveTest();
    });
    connect(ui->widget_target_num_range_low, &EditableNumberWidget::signalValueFinished, this, [this](int low) {
        // Keeps low <= high by pulling back the end being edited: entering 8 while high is 5 puts
        // low at 5. Equal ends are allowed.
        if (low > ui->widget_target_num_range_high->value())
            ui->widget_target_num_range_low->setValue(ui->widget_target_num_range_high->value());
        restartLiveTestInCycle();
    });
    connect(ui->widget_target_num_range_high, &EditableNumberWidget::signalValueFinished, this, [this](int high) {
        // The mirror case: entering 2 while low is 4 puts high at 4, and low is left alone.
        if (high < ui->widget_target_num_range_low->value())
            ui->widget_target_num_range_high->setValue(ui->widget_target_num_range_low->value());
        restartLiveTestInCycle();
    });
    connect(ui->widget_algorithm_timeout, &EditableNumberWidget::signalValueFinished, this,
            &CircleLocate::restartLiveTestInCycle);
}

void CircleLocate::updateWindows(const XStruct::ToolData &record, const QString &templateUuid, const QString &toolUuid,
                                 bool isNewTool)
{
    QLOG_DEBUG() << "CircleLocate::updateWindows";
    beginLoadingTool(*this, record, templateUuid, toolUuid, isNewTool);
    // The ring button is hidden and disabled, so its state is set, not clicked.
    m_findMode = record.FindMode;
    // Any non-zero mode is shown as ring, but m_findMode keeps the record's own number, so
    // writeParams stores it unchanged.
    if (m_findMode != 0)
        ui->radioButton_find_ring->setChecked(true);
    else
        ui->radioButton_find_circle->setChecked(true);
    ui->radioButton_find_ring->setEnabled(false);
    tool_name = record.Name;
    setTitleLabel(ui->label_title_text, tool_name);
    ui->widget_algorithm_timeout->setValue(record.Timeout);
    ui->widget_circle_edge_threshold->setValue(record.EdgeThreshold);
    ui->widget_target_num_range_low->setValue(record.TargetNumLow);
    ui->widget_target_num_range_high->setValue(record.TargetNumHigh);
    ui->comboBox_circle_polarity->setCurrentIndex(record.Polarity);
    m_scoreSlider->setValue(record.ScoreThreshold);
    m_overlapSlider->setValue(record.OverlapRatio);
    // A switch request made for the previously loaded tool must not be written into this one.
    m_largerCircle = false;
    m_smallerCircle = false;
    // Set last, once every widget holds the value of the new record.
    widgets_ready = true;
}

// Shared by confirm and writeBack. It leaves the pattern path and checksum alone because no widget
// holds them; both callers copy those from current_tool_data.
void CircleLocate::writeParams(XStruct::ToolData &record, const XStruct::RoiDataList &rois) const
{
    record.FindMode = m_findMode;
    record.Polarity = ui->comboBox_circle_polarity->currentIndex();
    record.EdgeThreshold = ui->widget_circle_edge_threshold->value();
    record.TargetNumLow = ui->widget_target_num_range_low->value();
    record.TargetNumHigh = ui->widget_target_num_range_high->value();
    record.OverlapRatio = m_overlapSlider->value();
    record.ScoreThreshold = m_scoreSlider->value();
    record.IncreaseCircle = m_largerCircle;
    record.DecreaseCircle = m_smallerCircle;
    record.Timeout = ui->widget_algorithm_timeout->value();
    record.RoiDataList = rois;
}

void CircleLocate::confirm()
{
    QLOG_DEBUG() << "CircleLocate::confirm";
    const XStruct::RoiDataList rois = readRoiList();
    // Without any ROI nothing is written, and the records keep their former parameters.
    if (rois.isEmpty())
        return;
    // The list is captured by reference, so the callback has to run before confirm returns.
    writeRunRecords([this, &rois](XStruct::ToolData &record) {
        record.PatternPath = current_tool_data.PatternPath;
        record.PatternMd5 = current_tool_data.PatternMd5;
        writeParams(record, rois);
    });
}

void CircleLocate::syncWithRoiList()
{
    bool searchArea = false;
    for (const XStruct::RoiData &roi : readRoiList())
        searchArea = searchArea || roi.isSearchArea;
    IToolRoiView *view = imageView();
    // A search area that covers the full image counts as no specified range, and so does a missing
    // view. Exactly one of the two buttons is then enabled, the one that would change the current
    // state.
    const bool specified = searchArea && view && view->searchRoiNotFullImage();
    ui->pushButton_all_range->setEnabled(specified);
    ui->pushButton_specified_range->setEnabled(!specified);
}

void CircleLocate::setEditEnabled(bool enabled)
{
    edit_enabled = enabled;
    ui->widget_search_area->setEnabled(enabled);
    ui->widget_mode_type->setEnabled(enabled);
    ui->widget_circle_edge_threshold->setEnabled(enabled);
    // The range buttons depend on the ROI list, so they are worked out again whenever editing is
    // switched on.
    if (enabled)
        syncWithRoiList();
}

void CircleLocate::initUiState()
{
    m_largerCircle = false;
    m_smallerCircle = false;
}

// The circle is used for every roiType. A 1280 x 960 picture gives the centre 640, 480. Without an
// image page the size is -1 x -1, and integer halving puts the centre at 0, 0.
bool CircleLocate::getDefaultToolRoi(XStruct::RoiData &out, int roiType)
{
    Q_UNUSED(roiType)
    out = centredCircleRoi(imagePage() ? imagePage()->imageSize() : QSize(),
                           XEnum::toQString(XEnum::ToolType::CircleLocate), default_circle_radius);
    return true;
}

void CircleLocate::changeEvent(QEvent *event)
{
    ToolWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // This puts back the texts of the form, so the fold titles and the loaded tool's name have
        // to be set again after it.
        ui->retranslateUi(this);
        retitleFolds();
        setTitleLabel(ui->label_title_text, tool_name);
    }
}

// The circle presence tool's parameter page: construction, loading, write-back and confirm, its views and test runs.
#include "toolpages/circlehasornot.h"

#include "core/logger.h"
#include "model/configdata.h"
#include "model/drawroiparam.h"
#include "model/xenum.h"
#include "tooledit/toolimagepage.h"
#include "toolpages/circleroi.h"
#include "toolpages/pageruns.h"
#include "toolpages/pagesliders.h"
#include "toolpages/toolpagestyle.h"
#include "ui_circlehasornot.h"
#include "widgets/doubleslider.h"
#include "widgets/editablenumberwidget.h"
#include "widgets/singleslider.h"

#include <QButtonGroup>
#include <QEvent>
#include <QSignalBlocker>

namespace {

// Unscoped so that it compares directly with the combo's integer index. The near-reference
// strategy has to remain the first entry of the combo, because the index itself is stored in the
// record.
enum DetectStrategy { NearReference = 0 };

QString circleOrder()
{
    return XEnum::toQString(XEnum::OrderKey::AlgorTemplateCircleFormat);
}

} // namespace

// Builds the form and wires its controls to the live test. No tool is loaded yet: the sensitivity
// slider is left to updateWindows, and the strategy handler stays inactive until widgets_ready is
// set there.
CircleHasOrNot::CircleHasOrNot(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link,
                               IToolImagePage *imagePage, QWidget *parent)
    : ToolWidget(std::move(config), std::move(link), imagePage, parent)
    , ui(new Ui::CircleHasOrNot)
    , m_sensitivityLevelGroup(new QButtonGroup(this))
{
    ui->setupUi(this);
    tool_type = int(XEnum::ToolType::CircleHasOrNot);
    setTraits(ToolTraits());
    tool_name = XEnum::toQString(XEnum::ToolType::CircleHasOrNot);
    ui->widget_algorithm_timeout->setMinimum(timeout_min_ms);
    ui->widget_algorithm_timeout->setMaximum(timeout_max_ms);
    showView(ui->scrollArea);
    setCandidateSelecting(false);
    Q_EMIT signalButtonsVisible(true, true);
    ui->pushButton_addExclude->setEnabled(true);
    ui->pushButton_deleteExclude->setEnabled(false);
    m_diameter = new ThresholdRange(this, ui->widget_diameter_threshold, ui->widget_diameter_threshold_min,
                                    ui->widget_diameter_threshold_max, 0, 200);
    // Loaded before changed is connected, so this first load cannot reach restartLiveTest while
    // the live test timer has yet to be created further down.
    m_diameter->load(current_tool_data.RadiusThresholdLow, current_tool_data.RadiusThresholdHigh);
    connect(m_diameter, &ThresholdRange::changed, this, &ToolWidget::restartLiveTest);
    ui->widget_recognize_set->hide();
    ui->widget_filter_tool->hide();
    // These ids are the stored values: writeBack saves checkedId() as WidthEdgeSensitivityLevel
    // and updateWindows maps it back to a button. Renumbering them would change the meaning of
    // saved tools.
    m_sensitivityLevelGroup->addButton(ui->pb_low, 0);
    m_sensitivityLevelGroup->addButton(ui->pb_mid, 1);
    m_sensitivityLevelGroup->addButton(ui->pb_high, 2);
    m_sensitivityLevelGroup->setExclusive(true);
    ui->pb_mid->setChecked(true);
    // idClicked reports clicks, not setChecked, so neither the default selection above nor a
    // loaded level applies a preset.
    connect(m_sensitivityLevelGroup, &QButtonGroup::idClicked, this, &CircleHasOrNot::applyLevelPreset);
    setToolIcon(ui->label_title_icon_circle_has_or_not, tool_type);
    createLiveTestTimer();

    connect(ui->widget_algorithm_timeout, &EditableNumberWidget::signalValueFinished, this,
            &ToolWidget::restartLiveTest);
    connect(ui->pushButton_excludeEdit, &QPushButton::clicked, this, &CircleHasOrNot::openExcludeView);
    connect(ui->comboBox_filter_polarity, &QComboBox::currentTextChanged, this, &ToolWidget::restartLiveTest);
    connect(ui->pushButton_filter_ok, &QPushButton::clicked, this, &ToolWidget::restartLiveTest);
    connect(ui->pushButton_filter_ng, &QPushButton::clicked, this, &ToolWidget::restartLiveTest);
    connect(ui->comboBox_detect_strategy, &QComboBox::currentTextChanged, this, [this] {
        // Ignores changes that arrive before a tool has been loaded or the timer exists. The
        // button rule runs before the restart so that the step buttons already match the new
        // strategy.
        if (!widgets_ready || !live_test_timer)
            return;
        applyCircleButtonRule();
        restartLiveTest();
    });
    connect(ui->pushButton_edge_normal, &QPushButton::clicked, this, &ToolWidget::restartLiveTest);
    connect(ui->pushButton_edge_precise, &QPushButton::clicked, this, &ToolWidget::restartLiveTest);
    connect(ui->pushButton_addExclude, &QPushButton::clicked, this, &CircleHasOrNot::addExclude);
    connect(ui->pushButton_deleteExclude, &QPushButton::clicked, this, &CircleHasOrNot::deleteExclude);
    connect(ui->pushButton_excludeConfirm, &QPushButton::clicked, this, &CircleHasOrNot::closeExcludeView);
    connect(ui->pushButton_circleSettings, &QPushButton::clicked, this, &CircleHasOrNot::openReferenceView);
    connect(ui->pb_circleSettingConfirm, &QPushButton::clicked, this, &CircleHasOrNot::closeReferenceView);
    connect(ui->pushButton_small_circle, &QPushButton::clicked, this, &CircleHasOrNot::stepSmaller);
    connect(ui->pushButton_large_circle, &QPushButton::clicked, this, &CircleHasOrNot::stepLarger);
    styleToolPageScrollArea(ui->scrollArea);
    styleToolPageScrollArea(ui->scrollArea_excludeSetting);
    styleToolPageScrollArea(ui->scrollArea_circleSetting);
    setTitleLabel(ui->label_title_text, ui->label_title_text->text());
}

CircleHasOrNot::~CircleHasOrNot()
{
    // Frees only the structure of widget pointers. The widgets themselves are children of the page
    // and are destroyed by Qt's parent ownership.
    delete ui;
}

// Shows a stored tool in the form. The order matters: the circle list is reset and the slider set
// up first, the plain fields follow, then widgets_ready is set, and only after that do the combos
// take their indexes.
void CircleHasOrNot::updateWindows(const XStruct::ToolData &record, const QString &templateUuid,
                                   const QString &toolUuid, bool isNewTool)
{
    QLOG_DEBUG() << "CircleHasOrNot::updateWindows";
    beginLoadingTool(*this, record, templateUuid, toolUuid, isNewTool);
    // Another tool's circles must not give this one its reference radius.
    m_circleList = QJsonArray();
    m_curCircleIndex = 0;
    // Has to come before setValue, and it is the step writeBack depends on when it tests the
    // slider pointer.
    setUpPageSlider(this, m_sensitivitySlider, ui->widget_edge_sensitivity, 0, 100, 0);
    m_sensitivitySlider->setValue(record.CircleEdgeSensitivity);
    m_diameter->load(record.RadiusThresholdLow, record.RadiusThresholdHigh);
    // 0 selects NG and any other value selects OK. writeBack stores OK as 1, so a loaded 2 would
    // be saved as 1.
    if (record.FilterResult == 0)
        ui->pushButton_filter_ng->setChecked(true);
    else
        ui->pushButton_filter_ok->setChecked(true);
    tool_name = record.Name;
    setTitleLabel(ui->label_title_text, tool_name);
    ui->widget_algorithm_timeout->setValue(record.Timeout);
    applyCircleButtonRule();
    widgets_ready = true;
    // Ready before the combos: a loaded index that differs from the shown one re-tests the tool.
    ui->comboBox_detect_strategy->setCurrentIndex(record.DetectStrategy);
    // Repeated because the earlier call read the combo before it took the record's index. The step
    // buttons then match the loaded strategy even if the combo's handler did not run or returned
    // early.
    applyCircleButtonRule();
    ui->comboBox_filter_polarity->setCurrentIndex(record.Polarity);
    // setChecked does not emit clicked, so restoring the edge type starts no test, unlike the
    // combos, which react to a changed text.
    ui->pushButton_edge_precise->setChecked(record.CircleEdgeType == 1);
    ui->pushButton_edge_normal->setChecked(record.CircleEdgeType == 0);
    {
        // Keeps the group silent while the stored level is shown, so that restoring it is not
        // taken for a choice by the user. 0 selects low, 1 mid and anything else high; a loaded 5
        // would therefore be written back as 2.
        const QSignalBlocker block(m_sensitivityLevelGroup);
        if (record.WidthEdgeSensitivityLevel == 0)
            ui->pb_low->setChecked(true);
        else if (record.WidthEdgeSensitivityLevel == 1)
            ui->pb_mid->setChecked(true);
        else
            ui->pb_high->setChecked(true);
    }
    // isHidden() reflects what showView last set on the area itself. isVisible() would also be
    // false while a parent is not yet shown, and would report the main view as closed during
    // loading.
    Q_EMIT signalButtonsVisible(!ui->scrollArea->isHidden(), true);
}

void CircleHasOrNot::syncWithRoiList()
{
    readRoiList();
}

// Copies the form into the record, together with the ROIs the caller passes in. Fields not
// assigned here keep what the record already held.
void CircleHasOrNot::writeBack(XStruct::ToolData &record, const XStruct::RoiDataList &rois)
{
    record.Polarity = ui->comboBox_filter_polarity->currentIndex();
    // Without a slider the four radius fields keep their incoming values. The slider's limits go
    // into the range fields and its two handles into the threshold fields, so both pairs are saved
    // together.
    if (DoubleSlider *slider = m_diameter->slider()) {
        record.RadiusRangeLow = slider->minimum();
        record.RadiusRangeHigh = slider->maximum();
        record.RadiusThresholdLow = slider->minValue();
        record.RadiusThresholdHigh = slider->maxValue();
    }
    // The pointer may still be null before the first updateWindows; the record then keeps its
    // stored sensitivity.
    if (m_sensitivitySlider)
        record.CircleEdgeSensitivity = m_sensitivitySlider->value();
    record.DetectStrategy = ui->comboBox_detect_strategy->currentIndex();
    record.CircleEdgeType = ui->pushButton_edge_precise->isChecked() ? 1 : 0;
    record.TargetRadius = referenceRadius();
    record.Timeout = ui->widget_algorithm_timeout->value();
    record.FilterResult = ui->pushButton_filter_ng->isChecked() ? 0 : 1;
    // checkedId() would be -1 with nothing checked. The exclusive group starts with mid checked,
    // so a button with id 0, 1 or 2 is always selected.
    record.WidthEdgeSensitivityLevel = m_sensitivityLevelGroup->checkedId();
    record.RoiDataList = rois;
}

TestOrder CircleHasOrNot::testOrder(TestKind kind) const
{
    TestOrder how = familyTestOrder(kind, circleOrder(), circleOrder());
    // Only the offline run replaces the family's choice of records; the other kinds use
    // familyTestOrder's answer as it is.
    if (kind == TestKind::Offline)
        how.records = TestRecords::Project;
    return how;
}

QJsonObject CircleHasOrNot::sendExtra(TestKind kind) const
{
    if (kind == TestKind::Offline)
        return {};
    // Cycle passes 1 and every remaining kind 0. Offline has already returned an empty object
    // above.
    return testMethodsExtra(kind == TestKind::Cycle ? 1 : 0);
}

void CircleHasOrNot::setEditEnabled(bool enabled)
{
    edit_enabled = enabled;
    setRunControlsEnabled(enabled);
}

void CircleHasOrNot::setRunControlsEnabled(bool enabled)
{
    for (QWidget *control : std::initializer_list<QWidget *> {
             ui->pushButton_excludeEdit, ui->comboBox_detect_strategy, ui->comboBox_filter_polarity,
             ui->pushButton_small_circle, ui->pushButton_large_circle, ui->pushButton_edge_normal,
             ui->pushButton_edge_precise, ui->pushButton_circleSettings })
        control->setEnabled(enabled);
    // The loop has just enabled both step buttons whatever the strategy, so the rule must run
    // after it to switch them off again where needed. It must not run when disabling: with the
    // near-reference strategy it would turn the two buttons back on.
    if (enabled)
        applyCircleButtonRule();
}

void CircleHasOrNot::applyCircleButtonRule()
{
    // A combo without a selection has index -1, which also disables both step buttons.
    const bool nearReference = ui->comboBox_detect_strategy->currentIndex() == NearReference;
    ui->pushButton_small_circle->setEnabled(nearReference);
    ui->pushButton_large_circle->setEnabled(nearReference);
}

bool CircleHasOrNot::getDefaultToolRoi(XStruct::RoiData &out, int roiType)
{
    Q_UNUSED(roiType)
    QLOG_DEBUG() << "CircleHasOrNot::getDefaultToolRoi";
    // The same centred circle is offered for every roiType. Without an image page the helper gets
    // a default-constructed size, and the function still returns true.
    out = centredCircleRoi(imagePage() ? imagePage()->imageSize() : QSize(),
                           XEnum::toQString(XEnum::ToolType::CircleHasOrNot), default_circle_radius);
    return true;
}

// Keeps the tool to one exclude circle: add is available only while the list has none, delete only
// while it has one. The answer comes from current_tool_data, not from the view, so that list must
// be up to date when this is called.
void CircleHasOrNot::updateExcludeButtons()
{
    bool hasExclude = false;
    for (const XStruct::RoiData &roi : qAsConst(current_tool_data.RoiDataList))
        hasExclude = hasExclude || roi.isExclude;
    ui->pushButton_addExclude->setEnabled(!hasExclude);
    ui->pushButton_deleteExclude->setEnabled(hasExclude);
}

// --- Views ---------------------------------------------------------------------------------------------------------

void CircleHasOrNot::showView(QWidget *area)
{
    // Passing one of the three areas shows it and hides the other two. The buttons are not touched
    // here, so callers emit signalButtonsVisible themselves.
    for (QWidget *view : std::initializer_list<QWidget *> { ui->scrollArea, ui->scrollArea_excludeSetting,
                                                            ui->scrollArea_circleSetting })
        view->setVisible(view == area);
}

void CircleHasOrNot::setCandidateSelecting(bool on)
{
    // The flag is set before the repaint so that drawing already sees the new state. It lives in
    // the shared configuration, not in this page, so each view change here sets it explicitly.
    if (config())
        config()->m_targetSelecting = on;
    if (IToolRoiView *view = imageView())
        view->repaintResult();
}

void CircleHasOrNot::openExcludeView()
{
    showView(ui->scrollArea_excludeSetting);
    setCandidateSelecting(false);
    // The false first argument matches what updateWindows derives from the hidden main area, so
    // loading a tool while this view is open keeps the same button state.
    Q_EMIT signalButtonsVisible(false, true);
}

void CircleHasOrNot::addExclude()
{
    if (IToolRoiView *view = imageView()) {
        // The two flags mark the new circle as an exclusion and not as a search area; isExclude is
        // also what updateExcludeButtons looks for in the list.
        XStruct::DrawRoiParam draw;
        draw.drawMode = 1;
        draw.algType = XEnum::toQString(XEnum::ToolType::CircleHasOrNot);
        draw.shape = quint16(XEnum::RoiShape::Circle);
        draw.isExclude = true;
        draw.isSearchArea = false;
        view->prepareDrawRoi(draw);
    }
    syncWithRoiList();
    // Set directly instead of through updateExcludeButtons, so the switch does not depend on
    // current_tool_data already holding the new circle. Disabling add prevents a second exclusion.
    ui->pushButton_addExclude->setEnabled(false);
    ui->pushButton_deleteExclude->setEnabled(true);
}

void CircleHasOrNot::deleteExclude()
{
    if (IToolRoiView *view = imageView())
        view->deleteExcludeRoi();
    ui->pushButton_addExclude->setEnabled(true);
    ui->pushButton_deleteExclude->setEnabled(false);
}

void CircleHasOrNot::closeExcludeView()
{
    showView(ui->scrollArea);
    setCandidateSelecting(false);
    Q_EMIT signalButtonsVisible(true, true);
}

void CircleHasOrNot::changeEvent(QEvent *event)
{
    ToolWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // Writes the form's own texts back into its widgets, so the title has to be set to the
        // tool's name after it. In the reverse order the form's text would replace the name.
        ui->retranslateUi(this);
        setTitleLabel(ui->label_title_text, tool_name);
    }
}

// The circle find tool's parameter page: construction, the widgets and their timer rules, loading, confirm, the
// high-level panel, the two circles and the position correction the tool follows.
#include "toolpages/shapefindcircle.h"

#include "core/logger.h"
#include "imageview/roigraphicsview.h"
#include "model/configdata.h"
#include "model/xenum.h"
#include "tooledit/toolimagepage.h"
#include "toolpages/pagesliders.h"
#include "toolpages/toolpagestyle.h"
#include "ui_shapefindcircle.h"
#include "widgets/editabledoublewidget.h"
#include "widgets/editablenumberwidget.h"
#include "widgets/foldpushbutton.h"
#include "widgets/singleslider.h"

#include <QComboBox>
#include <QEvent>
#include <QRadioButton>
#include <QScrollArea>

#include <algorithm>
#include <utility>

namespace {

const int calibrationItem = 2;
const int radiusDefaultHigh = 9999; // a new record's CircleRadiusHigh
const int loadedRadiusLow = 70;
const int loadedRadiusHigh = 100;

} // namespace

ShapeFindCircle::ShapeFindCircle(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link,
                                 IToolImagePage *imagePage, QWidget *parent)
    : ToolWidget(std::move(config), std::move(link), imagePage, parent)
    , ui(new Ui::ShapeFindCircle)
{
    ui->setupUi(this);
    QLOG_DEBUG() << "ShapeFindCircle::ShapeFindCircle:START()~~~~~~~";
    m_radii = { ui->widget_cicle_min_roi_radius_range, ui->widget_cicle_max_roi_radius_range };
    m_panel = std::make_unique<EdgeParamsPanel>(
        this,
        EdgeParamsPanel::Widgets { ui->scrollArea, ui->scrollArea_hignLevel_para_circle,
                                   ui->scrollArea_hignLevel_para_ring, ui->widget_transition_width,
                                   ui->widget_circle_edge_threshold, ui->widget_radius_error });
    initWindow();
    createLiveTestTimer();
    connectWidgets();
    for (QScrollArea *area :
         { ui->scrollArea, ui->scrollArea_hignLevel_para_circle, ui->scrollArea_hignLevel_para_ring })
        styleToolPageScrollArea(area);
}

ShapeFindCircle::~ShapeFindCircle()
{
    delete ui;
}

void ShapeFindCircle::initWindow()
{
    tool_type = int(XEnum::ToolType::ShapeFindCircle);
    tool_level = 1;
    tool_name = XEnum::toQString(XEnum::ToolType::ShapeFindCircle);
    setTitleLabel(ui->label_title_text, ui->label_title_text->text());
    retitleFolds();
    ui->stackedWidget->setCurrentIndex(0);
    ui->stackedWidget_output_setting->setCurrentIndex(0);
    setUpScoreSlider();
    ui->widget_cicle_max_roi_radius_range->hide();
    ui->widget_cicle_min_roi_radius_range->hide();
    m_findMode = 0;
    ui->radioButton_circle_mode->setEnabled(false);
    applyCalibrationRule();
    ui->widget_cicle_circularity->setValue(0);
    ui->widget_cicle_circularity->setMinimum(0);
    ui->widget_cicle_circularity->setMaximum(100);
    ui->widget_algorithm_timeout->setMinimum(timeout_min_ms);
    ui->widget_algorithm_timeout->setMaximum(timeout_max_ms);
    const QSize picture = imagePage() ? imagePage()->imageSize() : QSize();
    m_radii.setRanges(picture);
    m_radii.inner->setValue(0);
    m_radii.outer->setValue(0);
    const int diameter = std::min(picture.width(), picture.height());
    for (EditableDoubleWidget *editor : { ui->widget_cicle_min_diameter, ui->widget_cicle_max_diameter }) {
        editor->setMinimum(0);
        editor->setMaximum(diameter);
    }
    ui->widget_cicle_min_diameter->setValue(0);
    ui->widget_cicle_max_diameter->setValue(diameter);
    for (EditableNumberWidget *count : { ui->widget_target_num_range_low, ui->widget_target_num_range_high }) {
        count->setMinimum(1);
        count->setMaximum(50);
        count->setValue(0);
    }
    ui->widget_diameter->setVisible(ui->comboBox_diameter_validation_mode->currentIndex() != 0);
    ui->widget_circularity->setVisible(false);
    ui->foldpushButton_search_area->hide();
    ui->widget_search_area->hide();
    ui->scrollArea->setVisible(true);
    ui->scrollArea_hignLevel_para_circle->hide();
    ui->scrollArea_hignLevel_para_ring->hide();
    setToolIcon(ui->label_title_icon_shape_find_circle, tool_type);
}

void ShapeFindCircle::retitleFolds()
{
    ui->foldpushButton_search_area->setTitle(tr("搜索区域"));
    ui->foldpushButton_circle_feature->setTitle(tr("参数设置"));
    ui->foldpushButton_arg_setting->setTitle(tr("阈值过滤"));
    ui->foldpushButton_output_setting->setTitle(tr("结果判断"));
}

void ShapeFindCircle::toggleFold(FoldPushButton *fold, QWidget *group)
{
    const bool folded = fold->isFolded();
    fold->setFolded(!folded);
    group->setVisible(folded);
}

void ShapeFindCircle::setUpScoreSlider()
{
    if (!m_scoreSlider) {
        QWidget *placeholder = ui->widget_circle_score;
        createSingleSlider(m_scoreSlider, placeholder);
        connect(m_scoreSlider, &SingleSlider::valueChanged, this, [this] { restartLiveTestInCycle(this); });
    }
    setUpPageSlider(this, m_scoreSlider, ui->widget_circle_score, 0, 100, 0);
    m_scoreSlider->setReversed(true);
}

void ShapeFindCircle::switchFindMode(bool ring)
{
    ui->stackedWidget->setCurrentIndex(ring ? 1 : 0);
    ui->stackedWidget_output_setting->setCurrentIndex(ring ? 1 : 0);
    m_findMode = ring ? 1 : 0;
}

void ShapeFindCircle::applyCalibrationRule()
{
    QComboBox *combo = ui->comboBox_diameter_validation_mode;
    const bool calibrated = config() && !config()->currentProjectConfig().Calibration.Features.isEmpty();
    if (!calibrated)
        combo->removeItem(calibrationItem);
    else if (combo->count() == calibrationItem)
        combo->addItem(tr("校准"));
}

int ShapeFindCircle::diameterMode() const
{
    const int index = ui->comboBox_diameter_validation_mode->currentIndex();
    return index >= 0 ? index : m_loadedDiameterMode;
}

void ShapeFindCircle::swapDiameters()
{
    const double low = ui->widget_cicle_min_diameter->value();
    ui->widget_cicle_min_diameter->setValue(ui->widget_cicle_max_diameter->value());
    ui->widget_cicle_max_diameter->setValue(low);
}

void ShapeFindCircle::connectWidgets()
{
    const std::pair<FoldPushButton *, QWidget *> folds[] = {
        { ui->foldpushButton_search_area, ui->widget_search_area },
        { ui->foldpushButton_arg_setting, ui->widget_arg_setting },
        { ui->foldpushButton_circle_feature, ui->widget_circle_feature },
        { ui->foldpushButton_output_setting, ui->widget_output_setting },
    };
    for (const auto &fold : folds) {
        connect(fold.first, &QPushButton::clicked, this, [this, fold] { toggleFold(fold.first, fold.second); });
    }
    connect(ui->widget_algorithm_timeout, &EditableNumberWidget::signalValueFinished, this,
            &ToolWidget::restartLiveTest);
    for (QComboBox *combo : { ui->comboBox_circle_polarity, ui->comboBox_edge_detection })
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ToolWidget::restartLiveTest);
    connect(ui->radioButton_circle_mode, &QRadioButton::toggled, this, [this](bool checked) {
        switchFindMode(checked);
        restartLiveTest();
    });
    connect(ui->comboBox_diameter_validation_mode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) {
                ui->widget_diameter->setVisible(index != 0);
                restartLiveTest();
            });
    connect(ui->radioButton_circularity, &QRadioButton::toggled, this, [this](bool checked) {
        ui->widget_circularity->setVisible(checked);
        restartLiveTest();
    });
    connect(ui->widget_cicle_circularity, &EditableDoubleWidget::signalValueFinished, this,
            &ToolWidget::restartLiveTest);
    connect(ui->widget_cicle_min_diameter, &EditableDoubleWidget::signalValueFinished, this, [this] {
        if (ui->widget_cicle_min_diameter->value() > ui->widget_cicle_max_diameter->value())
            swapDiameters();
        restartLiveTest();
    });
    connect(ui->widget_cicle_max_diameter, &EditableDoubleWidget::signalValueFinished, this, [this] {
        if (ui->widget_cicle_max_diameter->value() < ui->widget_cicle_min_diameter->value())
            swapDiameters();
        restartLiveTest();
    });
    connect(ui->widget_target_num_range_low, &EditableNumberWidget::signalValueFinished, this, [this] {
        if (ui->widget_target_num_range_high->value() < ui->widget_target_num_range_low->value())
            ui->widget_target_num_range_low->setValue(ui->widget_target_num_range_high->value());
        restartLiveTestInCycle(this);
    });
    connect(ui->widget_target_num_range_high, &EditableNumberWidget::signalValueFinished, this, [this] {
        if (ui->widget_target_num_range_high->value() < ui->widget_target_num_range_low->value())
            ui->widget_target_num_range_high->setValue(ui->widget_target_num_range_low->value());
        restartLiveTestInCycle(this);
    });
}

void ShapeFindCircle::updateWindows(const XStruct::ToolData &record, const QString &templateUuid,
                                    const QString &toolUuid, bool isNewTool)
{
    QLOG_DEBUG() << "ShapeFindCircle::updateWindows";
    is_new_tool = isNewTool;
    widgets_ready = false;
    current_tool_data = record;
    template_uuid = templateUuid;
    tool_uuid = toolUuid;
    setUpScoreSlider();
    m_scoreSlider->setValue(record.ScoreThreshold);
    m_findMode = record.FindMode;
    ui->radioButton_circle_mode->setChecked(record.FindMode != 0);
    switchFindMode(record.FindMode != 0);
    m_findMode = record.FindMode;
    applyCalibrationRule();
    tool_name = record.Name;
    setTitleLabel(ui->label_title_text, tool_name);

    // The picture may have changed size since the page was made.
    const QSize picture = imagePage() ? imagePage()->imageSize() : QSize();
    m_radii.setRanges(picture);
    const int diameter = std::min(picture.width(), picture.height());
    ui->widget_cicle_min_diameter->setMaximum(diameter);
    ui->widget_cicle_max_diameter->setMaximum(diameter);

    ui->widget_algorithm_timeout->setValue(record.Timeout);
    m_radii.inner->setValue(record.CircleRadiusLow);
    m_radii.outer->setValue(record.CircleRadiusHigh);
    ui->widget_target_num_range_low->setValue(record.TargetNumLow);
    ui->widget_target_num_range_high->setValue(record.TargetNumHigh);
    ui->comboBox_circle_polarity->setCurrentIndex(record.Polarity);
    ui->comboBox_edge_detection->setCurrentIndex(record.EdgeDetection);
    m_loadedDiameterMode = record.DiameterValidateMode;
    ui->comboBox_diameter_validation_mode->setCurrentIndex(record.DiameterValidateMode);
    ui->widget_cicle_circularity->setValue(record.CircularityThreshold);
    ui->radioButton_circularity->setChecked(record.CircularityValidateMode);
    ui->widget_circularity->setVisible(record.CircularityValidateMode);
    ui->widget_diameter->setVisible(ui->comboBox_diameter_validation_mode->currentIndex() != 0);
    ui->widget_cicle_max_diameter->setValue(record.CircleDiameterHigh);
    ui->widget_cicle_min_diameter->setValue(record.CircleDiameterLow);
    ui->label_circle_score->setText(QStringLiteral("0"));
    ui->label_circle_score->setStyleSheet(labelColorStyle(QStringLiteral("#ffffff")));
    if (record.CircleRadiusHigh == radiusDefaultHigh) {
        m_radii.inner->setValue(loadedRadiusLow);
        m_radii.outer->setValue(loadedRadiusHigh);
    }
    widgets_ready = true;
    m_panel->load(record);
}

void ShapeFindCircle::on_pushButton_highLevel_para_circle_clicked()
{
    m_panel->open();
}

void ShapeFindCircle::on_pushButton_cancel_highLevel_param_clicked()
{
    m_panel->cancel();
}

void ShapeFindCircle::on_pushButton_confirm_highLevel_param_clicked()
{
    m_panel->accept();
}

XStruct::RoiDataList ShapeFindCircle::readCircles()
{
    const XStruct::RoiDataList rois = readRoiList();
    takeToolCircleCentre(rois, m_toolCentre);
    // The radii written are those of the circles in the same record, untouched default circles included.
    m_radii.takeAll(rois);
    return rois;
}

void ShapeFindCircle::writeSearch(XStruct::ToolData &record, const XStruct::RoiDataList &rois) const
{
    record.FindMode = m_findMode;
    record.Polarity = ui->comboBox_circle_polarity->currentIndex();
    record.EdgeDetection = ui->comboBox_edge_detection->currentIndex();
    m_panel->write(record);
    record.CircleRadiusLow = m_radii.innerRadius();
    record.CircleRadiusHigh = m_radii.outerRadius();
    record.CenterX = m_toolCentre.x();
    record.CenterY = m_toolCentre.y();
    record.Timeout = ui->widget_algorithm_timeout->value();
    record.RoiDataList = rois;
}

void ShapeFindCircle::writeJudgement(XStruct::ToolData &record) const
{
    record.ScoreThreshold = m_scoreSlider->value();
    record.DiameterValidateMode = diameterMode();
    record.CircleDiameterLow = ui->widget_cicle_min_diameter->value();
    record.CircleDiameterHigh = ui->widget_cicle_max_diameter->value();
    record.CircularityValidateMode = ui->radioButton_circularity->isChecked();
    record.CircularityThreshold = ui->widget_cicle_circularity->value();
    record.TargetNumLow = ui->widget_target_num_range_low->value();
    record.TargetNumHigh = ui->widget_target_num_range_high->value();
}

void ShapeFindCircle::confirm()
{
    QLOG_DEBUG() << "ShapeFindCircle::confirm";
    const XStruct::RoiDataList rois = readCircles();
    QLOG_DEBUG() << "confirm: center:" << m_toolCentre.x() << m_toolCentre.y();
    if (rois.isEmpty())
        return;
    for (XStruct::ToolData *record : runToolRecords()) {
        record->PatternPath = current_tool_data.PatternPath;
        record->PatternMd5 = current_tool_data.PatternMd5;
        writeSearch(*record, rois);
        writeJudgement(*record);
    }
}

void ShapeFindCircle::setEditEnabled(bool enabled)
{
    edit_enabled = enabled;
    ui->pushButton_none_range->setEnabled(enabled);
    ui->pushButton_specified_range->setEnabled(enabled);
    if (enabled)
        syncWithRoiList();
}

void ShapeFindCircle::syncWithRoiList()
{
    bool search = false;
    for (const XStruct::RoiData &roi : readRoiList())
        search = search || roi.isSearchArea;
    RoiGraphicsView *view = roiGraphicsView();
    const bool hasSearch = search && view && view->searchRoiNotFullImage();
    ui->pushButton_none_range->setEnabled(hasSearch || m_followsPositionCorrection);
    ui->pushButton_specified_range->setEnabled(!(hasSearch || m_followsPositionCorrection));
    const bool targetRow = hasSearch && !m_followsPositionCorrection;
    for (QWidget *widget : { static_cast<QWidget *>(ui->label_target_num_range_1),
                             static_cast<QWidget *>(ui->widget_target_num_range_low),
                             static_cast<QWidget *>(ui->label_target_num_range_2),
                             static_cast<QWidget *>(ui->widget_target_num_range_high) })
        widget->setVisible(targetRow);
}

void ShapeFindCircle::syncPositionCorrection(const XStruct::ToolData &record)
{
    m_followsPositionCorrection = followPositionCorrection(*this, record);
}

bool ShapeFindCircle::getDefaultToolRoi(XStruct::RoiData &out, int roiType)
{
    Q_UNUSED(roiType)
    out = defaultToolCircle(imagePage() ? imagePage()->imageSize() : QSize(),
                            XEnum::toQString(XEnum::ToolType::ShapeFindCircle), default_circle_radius);
    return true;
}

bool ShapeFindCircle::getDefaultExcludeRoi(XStruct::RoiData &out)
{
    out = defaultExcludeCircle(imagePage() ? imagePage()->imageSize() : QSize(),
                               XEnum::toQString(XEnum::ToolType::ShapeFindCircle), default_exclude_radius);
    return true;
}

void ShapeFindCircle::setRoiInfo(XStruct::RoiData roi)
{
    QLOG_DEBUG() << "ShapeFindCircle::setRoiInfo";
    m_radii.take(roi);
}

void ShapeFindCircle::changeEvent(QEvent *event)
{
    ToolWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        retitleFolds();
        setTitleLabel(ui->label_title_text, tool_name);
    }
}

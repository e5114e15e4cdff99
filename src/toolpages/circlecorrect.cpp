// The circle correction tool's parameter page: construction, the widgets and their timer rules, the diameter mode
// with its remembered ranges, loading, confirm, the high-level panel and the two circles.
#include "toolpages/circlecorrect.h"

#include "core/logger.h"
#include "model/configdata.h"
#include "model/xenum.h"
#include "tooledit/toolimagepage.h"
#include "toolpages/pagesliders.h"
#include "toolpages/toolpagestyle.h"
#include "ui_circlecorrect.h"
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

const int calibratedMode = 1;
const int radiusDefaultHigh = 9999; // a new record's CircleRadiusHigh
const int loadedRadiusLow = 70;
const int loadedRadiusHigh = 100;

} // namespace

CircleCorrect::CircleCorrect(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link,
                             IToolImagePage *imagePage, QWidget *parent)
    : ToolWidget(std::move(config), std::move(link), imagePage, parent)
    , ui(new Ui::CircleCorrect)
{
    ui->setupUi(this);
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

CircleCorrect::~CircleCorrect()
{
    delete ui;
}

void CircleCorrect::initWindow()
{
    tool_type = int(XEnum::ToolType::CircleCorrect);
    tool_level = 2;
    tool_name = XEnum::toQString(XEnum::ToolType::CircleCorrect);
    setTitleLabel(ui->label_title_text, ui->label_title_text->text());
    retitleFolds();
    const QSize picture = imagePage() ? imagePage()->imageSize() : QSize();
    if (imagePage() && imagePage()->imageView())
        m_pixelRange.high = picture.width();
    ui->stackedWidget->setCurrentIndex(0);
    ui->stackedWidget_output_setting->setCurrentIndex(0);
    setUpScoreSlider();
    ui->widget_cicle_max_roi_radius_range->hide();
    ui->widget_cicle_min_roi_radius_range->hide();
    m_findMode = 0;
    ui->radioButton_circle_mode->setEnabled(false);
    applyHandEyeRule();
    ui->widget_algorithm_timeout->setMinimum(timeout_min_ms);
    ui->widget_algorithm_timeout->setMaximum(timeout_max_ms);
    m_radii.setRanges(picture);
    m_radii.inner->setValue(0);
    m_radii.outer->setValue(0);
    const int diameter = std::min(picture.width(), picture.height());
    for (EditableDoubleWidget *editor : { ui->widget_cicle_min_diameter_range, ui->widget_cicle_max_diameter_range }) {
        editor->setMinimum(0);
        editor->setMaximum(diameter);
    }
    ui->widget_cicle_min_diameter_range->setValue(0);
    ui->widget_cicle_max_diameter_range->setValue(diameter);
    ui->scrollArea->setVisible(true);
    ui->scrollArea_hignLevel_para_circle->hide();
    ui->scrollArea_hignLevel_para_ring->hide();
    setToolIcon(ui->label_title_icon_circle_correct, tool_type);
}

void CircleCorrect::retitleFolds()
{
    ui->foldpushButton_circle_feature->setTitle(tr("参数设置"));
    ui->foldpushButton_arg_setting->setTitle(tr("阈值过滤"));
    ui->foldpushButton_output_setting->setTitle(tr("结果判断"));
}

void CircleCorrect::toggleFold(FoldPushButton *fold, QWidget *group)
{
    fold->setFolded(!fold->isFolded());
    group->setVisible(!fold->isFolded());
}

void CircleCorrect::setUpScoreSlider()
{
    if (!m_scoreSlider) {
        QWidget *placeholder = ui->widget_circle_score;
        createSingleSlider(m_scoreSlider, placeholder);
        connect(m_scoreSlider, &SingleSlider::valueChanged, this, [this] { restartLiveTestInCycle(this); });
    }
    setUpPageSlider(this, m_scoreSlider, ui->widget_circle_score, 0, 100, 0);
    m_scoreSlider->setReversed(true);
}

void CircleCorrect::switchFindMode(bool ring)
{
    ui->stackedWidget->setCurrentIndex(ring ? 1 : 0);
    ui->stackedWidget_output_setting->setCurrentIndex(ring ? 1 : 0);
    m_findMode = ring ? 1 : 0;
}

void CircleCorrect::applyHandEyeRule()
{
    m_useHandEyeTrans = config() && !config()->currentProjectConfig().Calibration.Features.isEmpty();
    QComboBox *combo = ui->comboBox_diameter_validate_mode;
    if (!m_useHandEyeTrans)
        combo->removeItem(calibratedMode);
    else if (combo->count() == 1)
        combo->addItem(tr("校准"));
}

CircleCorrect::DiameterRange &CircleCorrect::rangeOf(int mode)
{
    return mode == 0 ? m_pixelRange : m_calibratedRange;
}

void CircleCorrect::showDiameterRange(int mode)
{
    if (mode != 0 && mode != calibratedMode)
        return;
    const DiameterRange range = rangeOf(mode);
    ui->widget_cicle_min_diameter_range->setValue(range.low);
    ui->widget_cicle_max_diameter_range->setValue(range.high);
}

void CircleCorrect::diameterEdited()
{
    EditableDoubleWidget *low = ui->widget_cicle_min_diameter_range;
    EditableDoubleWidget *high = ui->widget_cicle_max_diameter_range;
    if (low->value() > high->value()) {
        const double value = low->value();
        low->setValue(high->value());
        high->setValue(value);
    }
    rangeOf(ui->comboBox_diameter_validate_mode->currentIndex()) = { low->value(), high->value() };
}

int CircleCorrect::diameterMode() const
{
    const int index = ui->comboBox_diameter_validate_mode->currentIndex();
    return index >= 0 ? index : m_loadedDiameterMode;
}

void CircleCorrect::connectWidgets()
{
    const std::pair<FoldPushButton *, QWidget *> folds[] = {
        { ui->foldpushButton_circle_feature, ui->widget_circle_feature },
        { ui->foldpushButton_arg_setting, ui->widget_arg_setting },
        { ui->foldpushButton_output_setting, ui->widget_output_setting },
    };
    for (const auto &fold : folds) {
        connect(fold.first, &QPushButton::clicked, this, [this, fold] { toggleFold(fold.first, fold.second); });
    }
    connect(ui->widget_algorithm_timeout, &EditableNumberWidget::signalValueFinished, this,
            [this] { restartLiveTestInCycle(this); });
    connect(ui->radioButton_circle_mode, &QRadioButton::toggled, this, [this](bool checked) {
        switchFindMode(checked);
        restartLiveTest();
    });
    connect(ui->comboBox_diameter_validate_mode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) {
                showDiameterRange(index);
                restartLiveTest();
            });
    for (QComboBox *combo : { ui->comboBox_circle_polarity, ui->comboBox_edge_detection })
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ToolWidget::restartLiveTest);
    for (EditableDoubleWidget *editor : { ui->widget_cicle_min_diameter_range, ui->widget_cicle_max_diameter_range }) {
        connect(editor, &EditableDoubleWidget::signalValueFinished, this, [this] {
            diameterEdited();
            restartLiveTest();
        });
    }
}

void CircleCorrect::updateWindows(const XStruct::ToolData &record, const QString &templateUuid, const QString &toolUuid,
                                  bool isNewTool)
{
    QLOG_DEBUG() << "CircleCorrect::updateWindows";
    is_new_tool = isNewTool;
    widgets_ready = false;
    current_tool_data = record;
    template_uuid = templateUuid;
    tool_uuid = toolUuid;
    setUpScoreSlider();
    m_scoreSlider->setValue(record.ScoreThreshold);
    ui->radioButton_circle_mode->setChecked(record.FindMode != 0);
    switchFindMode(record.FindMode != 0);
    m_findMode = record.FindMode;
    applyHandEyeRule();
    tool_name = record.Name;
    setTitleLabel(ui->label_title_text, tool_name);

    // The picture may have changed size since the page was made.
    const QSize picture = imagePage() ? imagePage()->imageSize() : QSize();
    m_radii.setRanges(picture);
    const int diameter = std::min(picture.width(), picture.height());
    ui->widget_cicle_min_diameter_range->setMaximum(diameter);
    ui->widget_cicle_max_diameter_range->setMaximum(diameter);

    ui->widget_algorithm_timeout->setValue(record.Timeout);
    m_radii.inner->setValue(record.CircleRadiusLow);
    m_radii.outer->setValue(record.CircleRadiusHigh);
    ui->comboBox_circle_polarity->setCurrentIndex(record.Polarity);
    ui->comboBox_edge_detection->setCurrentIndex(record.EdgeDetection);
    // The stored judgement comes back as stored: its range becomes the remembered one of its mode.
    m_loadedDiameterMode = record.DiameterValidateMode;
    rangeOf(record.DiameterValidateMode) = { record.CircleDiameterLow, record.CircleDiameterHigh };
    ui->comboBox_diameter_validate_mode->setCurrentIndex(record.DiameterValidateMode);
    ui->widget_cicle_max_diameter_range->setValue(record.CircleDiameterHigh);
    ui->widget_cicle_min_diameter_range->setValue(record.CircleDiameterLow);
    ui->label_circle_score->setText(QStringLiteral("0"));
    ui->label_circle_score->setStyleSheet(labelColorStyle(QStringLiteral("#ffffff")));
    if (record.CircleRadiusHigh == radiusDefaultHigh) {
        m_radii.inner->setValue(loadedRadiusLow);
        m_radii.outer->setValue(loadedRadiusHigh);
    }
    widgets_ready = true;
    m_panel->load(record);
}

void CircleCorrect::on_pushButton_highLevel_para_circle_clicked()
{
    m_panel->open();
}

void CircleCorrect::on_pushButton_cancel_highLevel_param_clicked()
{
    m_panel->cancel();
}

void CircleCorrect::on_pushButton_confirm_highLevel_param_clicked()
{
    m_panel->accept();
}

XStruct::RoiDataList CircleCorrect::readCircles()
{
    const XStruct::RoiDataList rois = readRoiList();
    takeToolCircleCentre(rois, m_toolCentre);
    // The radii written are those of the circles in the same record, untouched default circles included.
    m_radii.takeAll(rois);
    return rois;
}

void CircleCorrect::writeSearch(XStruct::ToolData &record, const XStruct::RoiDataList &rois) const
{
    record.CenterX = m_toolCentre.x();
    record.CenterY = m_toolCentre.y();
    record.FindMode = m_findMode;
    record.Polarity = ui->comboBox_circle_polarity->currentIndex();
    record.CircleRadiusLow = m_radii.innerRadius();
    record.CircleRadiusHigh = m_radii.outerRadius();
    m_panel->write(record);
    record.Timeout = ui->widget_algorithm_timeout->value();
    record.RoiDataList = rois;
}

void CircleCorrect::writeJudgement(XStruct::ToolData &record) const
{
    record.EdgeDetection = ui->comboBox_edge_detection->currentIndex();
    record.DiameterValidateMode = diameterMode();
    record.CircleDiameterLow = ui->widget_cicle_min_diameter_range->value();
    record.CircleDiameterHigh = ui->widget_cicle_max_diameter_range->value();
    record.ScoreThreshold = m_scoreSlider->value();
}

void CircleCorrect::confirm()
{
    QLOG_DEBUG() << "CircleCorrect::confirm";
    const XStruct::RoiDataList rois = readCircles();
    if (rois.isEmpty())
        return;
    for (XStruct::ToolData *record : runToolRecords()) {
        record->PatternPath = current_tool_data.PatternPath;
        record->PatternMd5 = current_tool_data.PatternMd5;
        writeSearch(*record, rois);
        writeJudgement(*record);
    }
}

void CircleCorrect::setEditEnabled(bool enabled)
{
    edit_enabled = enabled;
    if (enabled)
        syncWithRoiList();
}

void CircleCorrect::syncPositionCorrection(const XStruct::ToolData &record)
{
    m_positionCorrection = followPositionCorrection(*this, record);
}

bool CircleCorrect::getDefaultToolRoi(XStruct::RoiData &out, int roiType)
{
    Q_UNUSED(roiType)
    out = defaultToolCircle(imagePage() ? imagePage()->imageSize() : QSize(),
                            XEnum::toQString(XEnum::ToolType::CircleCorrect), default_circle_radius);
    return true;
}

bool CircleCorrect::getDefaultExcludeRoi(XStruct::RoiData &out)
{
    out = defaultExcludeCircle(imagePage() ? imagePage()->imageSize() : QSize(),
                               XEnum::toQString(XEnum::ToolType::CircleCorrect), default_exclude_radius);
    return true;
}

void CircleCorrect::setRoiInfo(XStruct::RoiData roi)
{
    m_radii.take(roi);
}

void CircleCorrect::changeEvent(QEvent *event)
{
    ToolWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        retitleFolds();
        setTitleLabel(ui->label_title_text, tool_name);
    }
}

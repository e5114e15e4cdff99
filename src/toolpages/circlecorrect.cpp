// The circle correction tool's parameter page: its diameter mode with a remembered range per mode, loading it, and
// the found circle's read-outs with the score judged against the threshold.
#include "toolpages/circlecorrect.h"

#include "core/logger.h"
#include "model/xenum.h"
#include "tooledit/toolimagepage.h"
#include "ui_circlecorrect.h"
#include "widgets/editabledoublewidget.h"
#include "widgets/editablenumberwidget.h"
#include "widgets/foldpushbutton.h"
#include "widgets/singleslider.h"

#include <QComboBox>
#include <QScrollArea>

namespace {

// Builds the circle correction page on top of CircleEdgePage: the constructor hands the generated
// widgets to the base as a Form, and the base does the shared set-up and loading. What is kept
// here is a diameter range for each diameter mode. Choosing a mode fills the two editors from its
// range, and finishing an edit writes them back to the range of the chosen mode. updateWindows()
// stores the loaded range before it selects the mode, because the selection itself refills the
// editors.
const int calibratedMode = 1;

} // namespace

CircleCorrect::CircleCorrect(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link,
                             IToolImagePage *imagePage, QWidget *parent)
    : CircleEdgePage(std::move(config), std::move(link), imagePage, parent)
    , ui(new Ui::CircleCorrect)
{
    ui->setupUi(this);
    // Set before setForm(), which picks the title icon by tool_type.
    tool_type = int(XEnum::ToolType::CircleCorrect);
    setTraits(ToolTraits().atLevel(2).offlineWithoutRoi().withoutAlgorithmTime());
    tool_name = XEnum::toQString(XEnum::ToolType::CircleCorrect);
    // Without a view the pixel range keeps its 1024.
    if (imagePage && imagePage->imageView())
        m_pixelRange.high = imagePage->imageSize().width();
    Form form;
    form.title = ui->label_title_text;
    form.titleIcon = ui->label_title_icon_circle_correct;
    form.score = ui->label_circle_score;
    form.scorePlaceholder = ui->widget_circle_score;
    form.paramStack = ui->stackedWidget;
    form.outputStack = ui->stackedWidget_output_setting;
    form.ringMode = ui->radioButton_circle_mode;
    form.polarity = ui->comboBox_circle_polarity;
    form.edgeDetection = ui->comboBox_edge_detection;
    form.diameterMode = ui->comboBox_diameter_validate_mode;
    // The index of the calibration entry in the mode combo; the base adds or removes the entry at
    // this place.
    form.calibrationItem = calibratedMode;
    form.minDiameter = ui->widget_cicle_min_diameter_range;
    form.maxDiameter = ui->widget_cicle_max_diameter_range;
    form.timeout = ui->widget_algorithm_timeout;
    form.radii = { ui->widget_cicle_min_roi_radius_range, ui->widget_cicle_max_roi_radius_range };
    form.panel = { ui->scrollArea,
                   ui->scrollArea_hignLevel_para_circle,
                   ui->scrollArea_hignLevel_para_ring,
                   ui->widget_transition_width,
                   ui->widget_circle_edge_threshold,
                   ui->widget_radius_error };
    form.scrollAreas = { ui->scrollArea, ui->scrollArea_hignLevel_para_circle, ui->scrollArea_hignLevel_para_ring };
    form.folds = { { ui->foldpushButton_circle_feature, ui->widget_circle_feature },
                   { ui->foldpushButton_arg_setting, ui->widget_arg_setting },
                   { ui->foldpushButton_output_setting, ui->widget_output_setting } };
    // Needs setupUi() done and the form complete, since the base copies it and sets up the widgets
    // it points to.
    setForm(form);
    // Read after setForm(), which has just applied the calibration rule to the combo: two entries
    // give true, one gives false.
    m_useHandEyeTrans = ui->comboBox_diameter_validate_mode->count() > calibratedMode;
    retitleFolds();
    // Connected last, so the values set during construction run none of these handlers.
    connectWidgets();
}

CircleCorrect::~CircleCorrect()
{
    delete ui;
}

// The fold buttons get their titles from code, so they are set here both at construction and after
// each retranslation.
void CircleCorrect::retitleFolds()
{
    ui->foldpushButton_circle_feature->setTitle(tr("参数设置"));
    ui->foldpushButton_arg_setting->setTitle(tr("阈值过滤"));
    ui->foldpushButton_output_setting->setTitle(tr("结果判断"));
}

void CircleCorrect::retranslateForm()
{
    ui->retranslateUi(this);
    retitleFolds();
}

CircleCorrect::DiameterRange &CircleCorrect::rangeOf(int mode)
{
    // Any index but 0 gives the calibrated range, also the -1 of a combo with nothing selected.
    return mode == 0 ? m_pixelRange : m_calibratedRange;
}

void CircleCorrect::showDiameterRange(int mode)
{
    // An index that is neither mode, such as -1, leaves the editors as they are.
    if (mode != 0 && mode != calibratedMode)
        return;
    // Copied, so both editors are filled from the same pair whatever happens to the remembered
    // range meanwhile.
    const DiameterRange range = rangeOf(mode);
    ui->widget_cicle_min_diameter_range->setValue(range.low);
    ui->widget_cicle_max_diameter_range->setValue(range.high);
}

// Keeps the pair in order by swapping instead of refusing the edit: a low of 300 typed against a
// high of 200 becomes 200 to 300. The ordered pair is then remembered for the selected mode.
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

void CircleCorrect::connectWidgets()
{
    connect(ui->widget_algorithm_timeout, &EditableNumberWidget::signalValueFinished, this,
            [this] { restartLiveTestInCycle(this); });
    // The editors are refilled before the test restarts, so the test runs with the new mode's
    // range and not with the one left behind.
    connect(ui->comboBox_diameter_validate_mode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) {
                showDiameterRange(index);
                restartLiveTest();
            });
    for (EditableDoubleWidget *editor : { ui->widget_cicle_min_diameter_range, ui->widget_cicle_max_diameter_range }) {
        connect(editor, &EditableDoubleWidget::signalValueFinished, this, [this] {
            // The pair is put in order and remembered first; the restarted test must not see a low
            // above the high.
            diameterEdited();
            restartLiveTest();
        });
    }
}

void CircleCorrect::updateWindows(const XStruct::ToolData &record, const QString &templateUuid, const QString &toolUuid,
                                  bool isNewTool)
{
    QLOG_DEBUG() << "CircleCorrect::updateWindows";
    beginLoad(record, templateUuid, toolUuid, isNewTool);
    // beginLoad() has applied the calibration rule again, so the number of entries may differ from
    // that at construction.
    m_useHandEyeTrans = ui->comboBox_diameter_validate_mode->count() > calibratedMode;
    // The stored judgement comes back as stored: its range becomes the remembered one of its mode.
    rangeOf(record.DiameterValidateMode) = { record.CircleDiameterLow, record.CircleDiameterHigh };
    // A changed index emits currentIndexChanged, and showDiameterRange() then fills the editors
    // from the range stored just above. An unchanged index emits nothing, which is why both
    // editors are also set directly below. If the record asks for mode 1 and the combo has only
    // one entry, the index becomes -1 and diameterMode() falls back to the loaded mode.
    ui->comboBox_diameter_validate_mode->setCurrentIndex(record.DiameterValidateMode);
    ui->widget_cicle_max_diameter_range->setValue(record.CircleDiameterHigh);
    ui->widget_cicle_min_diameter_range->setValue(record.CircleDiameterLow);
    // Comes last, as it marks the widgets ready again.
    endLoad(record);
}

void CircleCorrect::setEditEnabled(bool enabled)
{
    edit_enabled = enabled;
    // syncWithRoiList() is an empty override in this class, so enabling changes nothing but the
    // flag.
    if (enabled)
        syncWithRoiList();
}

bool CircleCorrect::readResult(const QJsonObject &result, FoundCircle &out) const
{
    return readCorrectionCircle(result, out);
}

void CircleCorrect::showJudgeResult(int score)
{
    // The threshold itself passes: with 60 set, a score of 60 is shown as OK and 59 as NG. Without
    // a slider each score passes.
    const bool ok = !m_scoreSlider || score >= m_scoreSlider->value();
    ui->label_circle_score->setStyleSheet(labelColorStyle(QLatin1String(ok ? circleOkColor : circleNgColor)));
    ui->label_circle_score->setText(QString::number(score));
    onOfflineOnceTestFinished();
}

FoundCircleLabels CircleCorrect::resultLabels() const
{
    FoundCircleLabels labels;
    labels.score = ui->label_circle_score;
    labels.scoreText = ui->find_circle_result_score;
    labels.centreX = ui->find_circle_result_pointX;
    labels.centreY = ui->find_circle_result_pointY;
    labels.diameterMin = ui->label_cicle_min_diameter_range;
    labels.diameterMax = ui->label_cicle_max_diameter_range;
    labels.amplitudeMin = ui->label_circle_edge_amplitude_min;
    labels.amplitudeMax = ui->label_circle_edge_amplitude_max;
    labels.radiusErrorMin = ui->label_radius_error_min;
    labels.radiusErrorMax = ui->label_radius_error_max;
    return labels;
}

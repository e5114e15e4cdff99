// The circle find tool's parameter page: its own widgets (search area, circularity, target count, algorithm time),
// their timer rules, loading them and the read-outs of every centre found.
#include "toolpages/shapefindcircle.h"

#include "core/logger.h"
#include "model/xenum.h"
#include "tooledit/algorithmtestresult.h"
#include "tooledit/toolimagepage.h"
#include "ui_shapefindcircle.h"
#include "widgets/editabledoublewidget.h"
#include "widgets/editablenumberwidget.h"
#include "widgets/foldpushbutton.h"

#include <QComboBox>
#include <QRadioButton>
#include <QScrollArea>

// Builds the circle find page on the shared circle page: the constructor gathers the form's
// widgets into one Form, hands it to the base with setForm and then adds the rules for the page's
// own widgets. A stored record flows into those widgets in updateWindows, and user edits restart
// the live test through the slots made in connectWidgets. The judgement hooks carry the edited
// values back into a record. The ROI list decides in syncWithRoiList which range button is usable
// and whether the target count row shows. Results are read into a FoundCircle and shown through
// the label set from resultLabels.
ShapeFindCircle::ShapeFindCircle(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link,
                                 IToolImagePage *imagePage, QWidget *parent)
    : CircleEdgePage(std::move(config), std::move(link), imagePage, parent)
    , ui(new Ui::ShapeFindCircle)
{
    // setupUi creates the widgets behind the ui pointers, so it must run before the Form below
    // copies any of them.
    ui->setupUi(this);
    QLOG_DEBUG() << "ShapeFindCircle::ShapeFindCircle:START()~~~~~~~";
    tool_type = int(XEnum::ToolType::ShapeFindCircle);
    setTraits(ToolTraits().offlineWithoutRoi());
    tool_name = XEnum::toQString(XEnum::ToolType::ShapeFindCircle);
    Form form;
    form.title = ui->label_title_text;
    form.titleIcon = ui->label_title_icon_shape_find_circle;
    form.score = ui->label_circle_score;
    form.scorePlaceholder = ui->widget_circle_score;
    form.paramStack = ui->stackedWidget;
    form.outputStack = ui->stackedWidget_output_setting;
    form.ringMode = ui->radioButton_circle_mode;
    form.polarity = ui->comboBox_circle_polarity;
    form.edgeDetection = ui->comboBox_edge_detection;
    form.diameterMode = ui->comboBox_diameter_validation_mode;
    form.calibrationItem = 2;
    form.minDiameter = ui->widget_cicle_min_diameter;
    form.maxDiameter = ui->widget_cicle_max_diameter;
    form.timeout = ui->widget_algorithm_timeout;
    form.radii = { ui->widget_cicle_min_roi_radius_range, ui->widget_cicle_max_roi_radius_range };
    form.panel = { ui->scrollArea,
                   ui->scrollArea_hignLevel_para_circle,
                   ui->scrollArea_hignLevel_para_ring,
                   ui->widget_transition_width,
                   ui->widget_circle_edge_threshold,
                   ui->widget_radius_error };
    form.scrollAreas = { ui->scrollArea, ui->scrollArea_hignLevel_para_circle, ui->scrollArea_hignLevel_para_ring };
    // Each pair is a fold button followed by the content widget that belongs to it.
    form.folds = { { ui->foldpushButton_search_area, ui->widget_search_area },
                   { ui->foldpushButton_arg_setting, ui->widget_arg_setting },
                   { ui->foldpushButton_circle_feature, ui->widget_circle_feature },
                   { ui->foldpushButton_output_setting, ui->widget_output_setting } };
    setForm(form);
    retitleFolds();
    ui->widget_cicle_circularity->setValue(0);
    ui->widget_cicle_circularity->setMinimum(0);
    ui->widget_cicle_circularity->setMaximum(100);
    for (EditableNumberWidget *count : { ui->widget_target_num_range_low, ui->widget_target_num_range_high }) {
        count->setMinimum(1);
        count->setMaximum(50);
        count->setValue(0);
    }
    // The slot that keeps this row in step with the mode box is not connected yet, so the starting
    // state is set by hand.
    ui->widget_diameter->setVisible(ui->comboBox_diameter_validation_mode->currentIndex() != 0);
    ui->widget_circularity->setVisible(false);
    // The search area section stays in the form's fold list, but both its button and its content
    // start hidden.
    ui->foldpushButton_search_area->hide();
    ui->widget_search_area->hide();
    // Connected last, so nothing the constructor sets above can run these slots and restart a live
    // test.
    connectWidgets();
}

ShapeFindCircle::~ShapeFindCircle()
{
    // The Ui object is a plain struct outside Qt's parent tree, so the page has to delete it; the
    // widgets it points to belong to the page as child widgets.
    delete ui;
}

// These titles are set in code and not by retranslateUi, so they must be looked up again after a
// language change. Both the constructor and retranslateForm call this.
void ShapeFindCircle::retitleFolds()
{
    ui->foldpushButton_search_area->setTitle(tr("搜索区域"));
    ui->foldpushButton_circle_feature->setTitle(tr("参数设置"));
    ui->foldpushButton_arg_setting->setTitle(tr("阈值过滤"));
    ui->foldpushButton_output_setting->setTitle(tr("结果判断"));
}

void ShapeFindCircle::retranslateForm()
{
    // retranslateUi rewrites the texts stored in the form, so the titles set in code have to
    // follow it.
    ui->retranslateUi(this);
    retitleFolds();
}

// Exchanges the two diameter limits. The finish slots call it only when the limits are out of
// order: typing 80 as the minimum while the maximum is 50 leaves 50 to 80, so neither number is
// lost.
void ShapeFindCircle::swapDiameters()
{
    // The old minimum must be saved before the next line overwrites it.
    const double low = ui->widget_cicle_min_diameter->value();
    ui->widget_cicle_min_diameter->setValue(ui->widget_cicle_max_diameter->value());
    ui->widget_cicle_max_diameter->setValue(low);
}

void ShapeFindCircle::connectWidgets()
{
    connect(ui->widget_algorithm_timeout, &EditableNumberWidget::signalValueFinished, this,
            &ToolWidget::restartLiveTest);
    // currentIndexChanged also fires when code changes the index, so loading a record with another
    // mode passes through this slot too. Index 0 hides the diameter row, the others show it.
    connect(ui->comboBox_diameter_validation_mode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) {
                ui->widget_diameter->setVisible(index != 0);
                restartLiveTest();
            });
    // toggled reports setChecked as well as clicks, so a load that flips the switch also runs this
    // slot.
    connect(ui->radioButton_circularity, &QRadioButton::toggled, this, [this](bool checked) {
        ui->widget_circularity->setVisible(checked);
        restartLiveTest();
    });
    connect(ui->widget_cicle_circularity, &EditableDoubleWidget::signalValueFinished, this,
            &ToolWidget::restartLiveTest);
    // The check runs when an edit is finished, not on each keystroke, so a half-typed number does
    // not trigger a swap. Equal limits stay as they are.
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
    // Unlike the diameters, the count limits are not swapped: the one just edited is pulled back
    // to the other. With a high limit of 5, entering 8 as the low limit gives 5 to 5.
    connect(ui->widget_target_num_range_low, &EditableNumberWidget::signalValueFinished, this, [this] {
        if (ui->widget_target_num_range_high->value() < ui->widget_target_num_range_low->value())
            ui->widget_target_num_range_low->setValue(ui->widget_target_num_range_high->value());
        restartLiveTestInCycle(this);
    });
    // The mirror case: with a low limit of 5, entering 3 as the high limit gives 5 to 5 again.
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
    // The page's own fields are filled between beginLoad and endLoad; keep new fields inside this
    // pair.
    beginLoad(record, templateUuid, toolUuid, isNewTool);
    ui->widget_target_num_range_low->setValue(record.TargetNumLow);
    ui->widget_target_num_range_high->setValue(record.TargetNumHigh);
    ui->comboBox_diameter_validation_mode->setCurrentIndex(record.DiameterValidateMode);
    ui->widget_cicle_circularity->setValue(record.CircularityThreshold);
    ui->radioButton_circularity->setChecked(record.CircularityValidateMode);
    // toggled stays silent when the switch already has the loaded state, so the row's visibility
    // is set here as well.
    ui->widget_circularity->setVisible(record.CircularityValidateMode);
    // Set by hand for the same reason: an unchanged index emits no signal. The box is asked and
    // not the record, so the row matches what the box really shows.
    ui->widget_diameter->setVisible(ui->comboBox_diameter_validation_mode->currentIndex() != 0);
    ui->widget_cicle_max_diameter->setValue(record.CircleDiameterHigh);
    ui->widget_cicle_min_diameter->setValue(record.CircleDiameterLow);
    endLoad(record);
}

// Adds the circularity switch and threshold, then goes through writeDisplayExtras so the target
// count range is written by the same code in both hooks. The threshold is stored even while the
// switch is off.
void ShapeFindCircle::writeOwnJudgement(XStruct::ToolData &record) const
{
    record.CircularityValidateMode = ui->radioButton_circularity->isChecked();
    record.CircularityThreshold = ui->widget_cicle_circularity->value();
    writeDisplayExtras(record);
}

void ShapeFindCircle::writeDisplayExtras(XStruct::ToolData &record) const
{
    record.TargetNumLow = ui->widget_target_num_range_low->value();
    record.TargetNumHigh = ui->widget_target_num_range_high->value();
}

void ShapeFindCircle::setEditEnabled(bool enabled)
{
    edit_enabled = enabled;
    ui->pushButton_none_range->setEnabled(enabled);
    ui->pushButton_specified_range->setEnabled(enabled);
    // Turning editing on enables both range buttons for a moment; this call then leaves just the
    // one that fits the current ROI list.
    if (enabled)
        syncWithRoiList();
}

// Derives the range buttons and the target count row from the ROI list, the view and the position
// correction flag. It keeps no state of its own, so it can be called again after any of them
// changes.
void ShapeFindCircle::syncWithRoiList()
{
    bool search = false;
    for (const XStruct::RoiData &roi : readRoiList())
        search = search || roi.isSearchArea;
    IToolRoiView *view = imageView();
    // All three must hold: a search area in the list, a view to ask, and the view reporting that
    // the area is not the full image. Without a view the && chain stops before the pointer is
    // used.
    const bool hasSearch = search && view && view->searchRoiNotFullImage();
    // The two buttons get opposite states, so one of them is enabled at a time. With a search area
    // or with position correction only "none" can be pressed, otherwise only "specified".
    ui->pushButton_none_range->setEnabled(hasSearch || m_followsPositionCorrection);
    ui->pushButton_specified_range->setEnabled(!(hasSearch || m_followsPositionCorrection));
    // Position correction hides the count row even when a search area exists, though the buttons
    // treat both cases alike.
    const bool targetRow = hasSearch && !m_followsPositionCorrection;
    // The braced list needs one common element type; labels and number editors differ, hence the
    // casts to QWidget.
    for (QWidget *widget : { static_cast<QWidget *>(ui->label_target_num_range_1),
                             static_cast<QWidget *>(ui->widget_target_num_range_low),
                             static_cast<QWidget *>(ui->label_target_num_range_2),
                             static_cast<QWidget *>(ui->widget_target_num_range_high) })
        widget->setVisible(targetRow);
}

bool ShapeFindCircle::readResult(const QJsonObject &result, FoundCircle &out) const
{
    return readFoundCircles(result, out);
}

// Names the label for each read-out. updateToolResult fills an equal set by hand, so a label
// changed here has to be changed there too.
FoundCircleLabels ShapeFindCircle::resultLabels() const
{
    FoundCircleLabels labels;
    labels.score = ui->label_circle_score;
    labels.scoreText = ui->find_circle_result_score;
    labels.centreX = ui->find_circle_result_pointX;
    labels.centreY = ui->find_circle_result_pointY;
    labels.diameterMin = ui->label_cicle_min_diameter;
    labels.diameterMax = ui->label_cicle_max_diameter;
    labels.amplitudeMin = ui->label_circle_edge_amplitude_min;
    labels.amplitudeMax = ui->label_circle_edge_amplitude_max;
    labels.radiusErrorMin = ui->label_radius_error_min;
    labels.radiusErrorMax = ui->label_radius_error_max;
    labels.circularity = ui->label_circularity;
    labels.listCentres = true;
    return labels;
}

void ShapeFindCircle::updateResultInfo(const XStruct::AlgorithmTestResult &result)
{
    ui->lb_algorCost->setText(algorithmTimeText(result.AlgorCost));
}

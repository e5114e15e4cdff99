// The line find tool's parameter page: its form on the shared line page steps, the edge pair layout and the switches.
#include "toolpages/shapefindline.h"

#include "core/logger.h"
#include "model/xenum.h"
#include "ui_shapefindline.h"
#include "widgets/editabledoublewidget.h"
#include "widgets/editablenumberwidget.h"

#include <limits>

namespace {

// Puts the line find tool's form on the shared line page and supplies the fields that page does
// not know: calipers, fit mode, edge pair limits and the two automatic switches. The constructor
// extends the shared form, sets the limits and connects the slots. After that loadPageFields,
// resetPageFields and writePageFields move the values between record and widgets, and have to be
// kept in step when a field is added. loadFindMode and applyPairLayout choose between the single
// edge and the edge pair layout. The two coupling methods lock the editors that an automatic
// switch takes over.
const QString OkColour = QStringLiteral("#00ff00");

} // namespace

ShapeFindLine::ShapeFindLine(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link,
                             IToolImagePage *imagePage, QWidget *parent)
    : LineToolPage(std::move(config), std::move(link), imagePage, parent)
    , ui(new Ui::ShapeFindLine)
{
    QLOG_DEBUG() << "ShapeFindLine::ShapeFindLine:START()~~~~~~~";
    // sharedForm below reads the widget pointers, so setupUi has to come before it.
    ui->setupUi(this);
    tool_type = int(XEnum::ToolType::ShapeFindLine);
    setTraits(ToolTraits().offlineWithoutRoi().testOnOpen().trainOnOpen().withoutAlgorithmTime());
    tool_name = XEnum::toQString(XEnum::ToolType::ShapeFindLine);

    // Starts from the widgets this page has in common with the other line pages; the lines below
    // add those found here.
    Form form = sharedForm(ui);
    form.folds << qMakePair(ui->foldpushButton_line_param_edit, ui->widget_line_param_edit);
    form.caliperWidth = ui->widget_caliper_width_edit;
    form.caliperNum = ui->widget_caliper_num_edit;
    form.fitMode = ui->comboBox_fit_mode;
    form.adaptive = ui->radioButton_adaptive_param;
    form.adaptiveLine = ui->radioButton_adaptive_line_param;
    form.pairScore = ui->label_line_pair_score;
    form.pairAngle = ui->label_line_pair_angle;
    form.suggestMin = ui->label_edge_pair_distance_suggest_min;
    form.suggestMax = ui->label_edge_pair_distance_suggest_max;
    setForm(form);

    ui->comboBox_edge_transition->setCurrentIndex(0);
    ui->comboBox_edge_selection_mode->setCurrentIndex(0);
    ui->comboBox_fit_mode->setCurrentIndex(0);
    // The pair read-outs start hidden, in keeping with the single edge layout chosen further down.
    ui->label_line_pair_score->hide();
    ui->label_line_pair_angle->hide();
    ui->radioButton_adaptive_param->setEnabled(false);
    ui->radioButton_adaptive_line_param->setEnabled(false);
    setColour(ui->label_edge_pair_information, OkColour);
    // Distances only have a lower bound, 0; the largest double stands for no upper limit.
    for (EditableDoubleWidget *distance : { ui->widget_edge_pair_distance_min, ui->widget_edge_pair_distance_max }) {
        distance->setMinimum(0.0);
        distance->setMaximum(std::numeric_limits<double>::max());
    }
    // The angle between the edges of a pair is limited to 0 to 90 degrees.
    for (EditableDoubleWidget *angle : { ui->widget_edge_pair_angle_min, ui->widget_edge_pair_angle_max }) {
        angle->setMinimum(0.0);
        angle->setMaximum(90.0);
    }
    // The pair switch's slot is not connected yet and would not run without a click, so the
    // starting layout is applied directly.
    applyPairLayout(false);

    // clicked fires for the user's click but not for setChecked. Loading a record therefore does
    // not pass through here, and loadFindMode has to apply the layout itself.
    connect(ui->radioButton_pair_enable, &QRadioButton::clicked, this, [this](bool checked) {
        restartLiveTest();
        applyPairLayout(checked);
    });
    // The same holds for both automatic switches: code that sets them must call the matching
    // coupling, as loadPageFields does.
    connect(ui->radioButton_adaptive_param, &QRadioButton::clicked, this, [this](bool checked) {
        QLOG_DEBUG() << "checked is:" << checked;
        applyEdgeCoupling();
        restartLiveTest();
    });
    connect(ui->radioButton_adaptive_line_param, &QRadioButton::clicked, this, [this](bool checked) {
        QLOG_DEBUG() << "checked is:" << checked;
        applyLineCoupling();
        restartLiveTest();
    });
    // currentIndexChanged, unlike clicked, also reports changes made by code, so loading other
    // indexes reaches restartLiveTest too.
    for (QComboBox *combo : { ui->comboBox_edge_pair_transition_first, ui->comboBox_edge_pair_transition_second,
                              ui->comboBox_edge_pair_selection_mode })
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ToolWidget::restartLiveTest);
    for (EditableDoubleWidget *edit : { ui->widget_edge_pair_distance_min, ui->widget_edge_pair_distance_max,
                                        ui->widget_edge_pair_angle_min, ui->widget_edge_pair_angle_max })
        connect(edit, &EditableDoubleWidget::signalValueFinished, this, &ToolWidget::restartLiveTest);
}

ShapeFindLine::~ShapeFindLine()
{
    delete ui;
}

bool ShapeFindLine::pairMode() const
{
    return ui->radioButton_pair_enable->isChecked();
}

// Shows either the pair widgets or the single edge widget, never both. The switch itself is not
// touched.
void ShapeFindLine::applyPairLayout(bool pair)
{
    ui->widget_edge_pair->setVisible(pair);
    ui->widget_edge_pair_angle_setting->setVisible(pair);
    ui->widget_edge->setVisible(!pair);
}

// While the edge parameters are automatic, smoothness, edge threshold and caliper width cannot be
// edited. Their values stay in the editors and are still written to the record, so they are there
// again when the switch goes off.
void ShapeFindLine::applyEdgeCoupling()
{
    const bool automatic = ui->radioButton_adaptive_param->isChecked();
    QLOG_DEBUG() << "isChecked..." << automatic;
    for (QWidget *edit : { ui->widget_smoothness_edit, ui->widget_edge_threshold_edit, ui->widget_caliper_width_edit })
        edit->setEnabled(!automatic);
}

// The counterpart for the line parameters: it locks the caliper count and the limited error. The
// two switches share no editor, so the couplings can run in either order.
void ShapeFindLine::applyLineCoupling()
{
    const bool automatic = ui->radioButton_adaptive_line_param->isChecked();
    QLOG_DEBUG() << "isChecked..." << automatic;
    for (QWidget *edit : { ui->widget_caliper_num_edit, ui->widget_limited_error_edit })
        edit->setEnabled(!automatic);
}

void ShapeFindLine::loadFindMode(int findMode)
{
    // Another mode leaves the switch off and the layout as it was.
    ui->radioButton_pair_enable->setChecked(findMode == 1);
    if (findMode == 0 || findMode == 1)
        applyPairLayout(findMode == 1);
}

// Fills the editors from the record. Each coupling reads its switch, so it has to come after the
// setChecked before it; the other way round the locks would follow the previous tool.
void ShapeFindLine::loadPageFields(const XStruct::ToolData &record)
{
    ui->widget_caliper_width_edit->setValue(record.CaliperWidth);
    ui->widget_caliper_num_edit->setValue(record.CaliperNum);
    ui->comboBox_fit_mode->setCurrentIndex(record.FitMode);
    ui->radioButton_adaptive_param->setChecked(record.AdaptParamEnable);
    applyEdgeCoupling();
    ui->radioButton_adaptive_line_param->setChecked(record.AdaptLineParamEnable);
    applyLineCoupling();
    // The record holds plain box indexes, here and for the fit mode. Reordering the entries of one
    // of these boxes would change what stored records mean.
    ui->comboBox_edge_pair_transition_first->setCurrentIndex(record.PolarityEdgePairFirst);
    ui->comboBox_edge_pair_transition_second->setCurrentIndex(record.PolarityEdgePairSecond);
    ui->comboBox_edge_pair_selection_mode->setCurrentIndex(record.EdgePairSelectMode);
    ui->widget_edge_pair_distance_min->setValue(record.EdgePairDistanceRangeMin);
    ui->widget_edge_pair_distance_max->setValue(record.EdgePairDistanceRangeMax);
    ui->widget_edge_pair_angle_min->setValue(record.EdgePairAngleMin);
    ui->widget_edge_pair_angle_max->setValue(record.EdgePairAngleMax);
}

// Puts starting values into the editors without needing a stored record. The numbers are written
// out here, while the two switches take theirs from a default-made ToolData.
void ShapeFindLine::resetPageFields()
{
    const XStruct::ToolData fresh;
    ui->widget_caliper_width_edit->setValue(10);
    ui->widget_caliper_num_edit->setValue(10);
    ui->comboBox_fit_mode->setCurrentIndex(0);
    ui->widget_edge_pair_distance_min->setValue(0.0);
    // A finite start value, far below the limit set in the constructor; 90 for the angle is the
    // limit itself.
    ui->widget_edge_pair_distance_max->setValue(10000.0);
    ui->widget_edge_pair_angle_min->setValue(0.0);
    ui->widget_edge_pair_angle_max->setValue(90.0);
    // Unchecked without the couplings, as a new tool's record has them.
    ui->radioButton_adaptive_param->setChecked(fresh.AdaptParamEnable);
    ui->radioButton_adaptive_line_param->setChecked(fresh.AdaptLineParamEnable);
}

// The reverse of loadPageFields, plus RunMode, which is worked out here. Editors locked by an
// automatic switch are written like the others.
void ShapeFindLine::writePageFields(XStruct::ToolData &record, bool subPageRun)
{
    record.CaliperWidth = ui->widget_caliper_width_edit->value();
    record.CaliperNum = ui->widget_caliper_num_edit->value();
    record.FitMode = ui->comboBox_fit_mode->currentIndex();
    // The && binds tighter than the ?:, so RunMode is 1 only for a sub-page run with the
    // high-level page open. A sub-page run with that page closed gives 0, and so does a run of
    // another kind.
    record.RunMode = subPageRun && highLevelPageOpen() ? 1 : 0;
    record.AdaptParamEnable = ui->radioButton_adaptive_param->isChecked();
    record.AdaptLineParamEnable = ui->radioButton_adaptive_line_param->isChecked();
    record.PolarityEdgePairFirst = ui->comboBox_edge_pair_transition_first->currentIndex();
    record.PolarityEdgePairSecond = ui->comboBox_edge_pair_transition_second->currentIndex();
    record.EdgePairSelectMode = ui->comboBox_edge_pair_selection_mode->currentIndex();
    record.EdgePairDistanceRangeMin = ui->widget_edge_pair_distance_min->value();
    record.EdgePairDistanceRangeMax = ui->widget_edge_pair_distance_max->value();
    record.EdgePairAngleMin = ui->widget_edge_pair_angle_min->value();
    record.EdgePairAngleMax = ui->widget_edge_pair_angle_max->value();
}

void ShapeFindLine::retranslateForm()
{
    ui->retranslateUi(this);
}

// The position correction tool's parameter page: the form, the on/off switch and the fixed reference point page.
#include "toolpages/positioncorrection.h"

#include "model/xenum.h"
#include "toolpages/fixedbenchmarkeditor.h"
#include "ui_positioncorrection.h"
#include "widgets/editabledoublewidget.h"

// Supplies the steps that differ from the base page, while the base class drives loading,
// resetting, writing and confirming through overridden hooks. The constructor registers this
// page's widgets with the shared form and gives the two offset edits to a FixedBenchmarkEditor.
// Those edits hold the offsets between loadPageFields and writePageFields, with no second copy
// kept here. The on/off switch travels separately, as the level returned by confirmLevel.
PositionCorrection::PositionCorrection(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link,
                                       IToolImagePage *imagePage, QWidget *parent)
    : FigureToolPage(std::move(config), std::move(link), imagePage, parent)
    , ui(new Ui::PositionCorrection)
{
    // Creates the widgets behind every ui pointer used below, so it has to run first.
    ui->setupUi(this);
    tool_type = int(XEnum::ToolType::PositionCorrection);
    // Level 0: the sensor runs the tool in every test, switched on or not.
    setTraits(ToolTraits().atLevel(0).offlineWithoutRoi().withoutAlgorithmTime());
    tool_name = ui->label_title_text->text();
    ui->rd_position_correction_switch->setCheckable(true);

    // Starts from the widgets collected by sharedForm and adds this page's own. The form is a
    // local value until setForm hands it over, so later additions must go before that call.
    Form form = sharedForm(ui);
    form.titleIcon = ui->label_title_icon_position_correction;
    form.titleHeaders << ui->foldpushButton_fixed_benchmark;
    form.modeButtons << ui->pushButton_highAccuracy;
    form.scrollAreas << ui->scrollArea_fixed_benchmark;
    form.editRows << ui->widget_fixed_benchmark_enter;
    form.runParamsOnRecord = true;
    setForm(form);

    connect(ui->pushButton_fixed_benchmark_enter, &QPushButton::clicked, this,
            [this] { showSubPage(PageFixedBenchmark); });
    m_fixedBenchmark = new FixedBenchmarkEditor(
        this,
        { ui->widget_offset_x_edit, ui->widget_offset_y_edit, ui->pushButton_fixed_benchmark_restore,
          ui->pushButton_cancel_fixed_benchmark, ui->pushButton_confirm_fixed_benchmark });
}

PositionCorrection::~PositionCorrection()
{
    delete ui;
}

// On gives 0 and off gives -1; loadPageFields is the inverse and shows any level other than 0 as
// off.
int PositionCorrection::confirmLevel() const
{
    return ui->rd_position_correction_switch->isChecked() ? 0 : -1;
}

// Refreshes only the ranges; unlike loadPageFields, it does not call loadOffsets.
void PositionCorrection::benchmarkUpdated()
{
    m_fixedBenchmark->setRanges();
}

void PositionCorrection::loadPageFields(const XStruct::ToolData &record)
{
    ui->rd_position_correction_switch->setChecked(record.Level == 0);
    // The ranges go first, so the offsets are loaded into editors already set up for this record.
    m_fixedBenchmark->setRanges();
    m_fixedBenchmark->loadOffsets();
}

void PositionCorrection::resetPageFields()
{
    ui->rd_position_correction_switch->setChecked(true);
    ui->widget_offset_x_edit->setValue(0);
    ui->widget_offset_y_edit->setValue(0);
}

void PositionCorrection::writePageFields(XStruct::ToolData &record)
{
    record.OffsetX = ui->widget_offset_x_edit->value();
    record.OffsetY = ui->widget_offset_y_edit->value();
}

// Returns false for an index this page does not handle, leaving the stack untouched.
// PageFixedBenchmark is also the page's position in stackedWidget, so the constant and the form's
// page order must agree.
bool PositionCorrection::showOwnSubPage(int index)
{
    if (index != PageFixedBenchmark)
        return false;
    ui->stackedWidget->setCurrentIndex(PageFixedBenchmark);
    m_fixedBenchmark->enter();
    return true;
}

void PositionCorrection::retranslateForm()
{
    ui->retranslateUi(this);
}

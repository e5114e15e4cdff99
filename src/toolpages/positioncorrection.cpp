// The position correction tool's parameter page: the form, the on/off switch and the fixed reference point page.
#include "toolpages/positioncorrection.h"

#include "model/xenum.h"
#include "tooledit/toolimagepage.h"
#include "ui_positioncorrection.h"
#include "widgets/editabledoublewidget.h"

PositionCorrection::PositionCorrection(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link,
                                       IToolImagePage *imagePage, QWidget *parent)
    : FigureToolPage(std::move(config), std::move(link), imagePage, parent)
    , ui(new Ui::PositionCorrection)
    , m_fixedBenchmarkPen(QColor(255, 0, 0), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin)
{
    ui->setupUi(this);
    tool_type = int(XEnum::ToolType::PositionCorrection);
    tool_level = 0; // the sensor runs the tool in every test, switched on or not
    tool_name = ui->label_title_text->text();
    ui->rd_position_correction_switch->setCheckable(true);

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
    connect(ui->widget_offset_x_edit, &EditableDoubleWidget::signalValueFinished, this,
            &PositionCorrection::paintFixedBenchmark);
    connect(ui->widget_offset_y_edit, &EditableDoubleWidget::signalValueFinished, this,
            &PositionCorrection::paintFixedBenchmark);
    connect(ui->pushButton_fixed_benchmark_restore, &QPushButton::clicked, this, [this] {
        ui->widget_offset_x_edit->setValue(0);
        ui->widget_offset_y_edit->setValue(0);
        paintFixedBenchmark();
    });
    connect(ui->pushButton_confirm_fixed_benchmark, &QPushButton::clicked, this, [this] {
        current_tool_data.OffsetX = ui->widget_offset_x_edit->value();
        current_tool_data.OffsetY = ui->widget_offset_y_edit->value();
        showSubPage(PageMain);
    });
    connect(ui->pushButton_cancel_fixed_benchmark, &QPushButton::clicked, this, [this] {
        ui->widget_offset_x_edit->setValue(current_tool_data.OffsetX);
        ui->widget_offset_y_edit->setValue(current_tool_data.OffsetY);
        showSubPage(PageMain);
    });
}

PositionCorrection::~PositionCorrection()
{
    delete ui;
}

int PositionCorrection::confirmLevel() const
{
    return ui->rd_position_correction_switch->isChecked() ? 0 : -1;
}

void PositionCorrection::setOffsetRanges()
{
    const QSize size = imagePage() ? imagePage()->imageSize() : QSize();
    ui->widget_offset_x_edit->setMinimum(-current_tool_data.BenchmarkX);
    ui->widget_offset_x_edit->setMaximum(size.width() - current_tool_data.BenchmarkX);
    ui->widget_offset_y_edit->setMinimum(-current_tool_data.BenchmarkY);
    ui->widget_offset_y_edit->setMaximum(size.height() - current_tool_data.BenchmarkY);
}

void PositionCorrection::loadPageFields(const XStruct::ToolData &record)
{
    ui->rd_position_correction_switch->setChecked(record.Level == 0);
    setOffsetRanges();
    ui->widget_offset_x_edit->setValue(record.OffsetX);
    ui->widget_offset_y_edit->setValue(record.OffsetY);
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

bool PositionCorrection::showOwnSubPage(int index)
{
    if (index != PageFixedBenchmark)
        return false;
    ui->stackedWidget->setCurrentIndex(PageFixedBenchmark);
    if (IToolRoiView *view = imagePage() ? imagePage()->imageView() : nullptr) {
        view->showRoi(false, false, false);
        view->setRoiEditable(false, false, false);
    }
    ui->widget_offset_x_edit->setValue(current_tool_data.OffsetX);
    ui->widget_offset_y_edit->setValue(current_tool_data.OffsetY);
    drawToolRoiAndBenchmark();
    paintFixedBenchmark();
    return true;
}

void PositionCorrection::paintFixedBenchmark()
{
    drawBenchmarkCross(toolItemName("fix-benchmark"), m_fixedBenchmarkPen,
                       current_tool_data.BenchmarkX + ui->widget_offset_x_edit->value(),
                       current_tool_data.BenchmarkY + ui->widget_offset_y_edit->value(),
                       current_tool_data.BenchmarkAngle);
}

void PositionCorrection::retranslateForm()
{
    ui->retranslateUi(this);
}

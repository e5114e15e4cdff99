// The edge count tool's parameter page: its count range on top of the shared edge page steps.
#include "toolpages/edgecounter.h"

#include "model/xenum.h"
#include "toolpages/toolpagestyle.h"
#include "ui_edgecounter.h"
#include "widgets/editablenumberwidget.h"

EdgeCounter::EdgeCounter(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link,
                         IToolImagePage *imagePage, QWidget *parent)
    : EdgeToolPage(std::move(config), std::move(link), imagePage, parent)
    , ui(new Ui::EdgeCounter)
{
    ui->setupUi(this);
    tool_type = int(XEnum::ToolType::EdgeCounter);
    setTraits(ToolTraits().atLevel(2));
    tool_name = ui->label_title_text->text();
    setToolIcon(ui->label_title_icon_edge_counter, tool_type);
    setForm({ ui->label_title_text, ui->widget_sensitivity, ui->comboBox_filter_polarity, ui->pushButton_filter_ok,
              ui->pushButton_filter_ng, ui->widget_algorithm_timeout, ui->lb_algorCost });
    for (EditableNumberWidget *range : { ui->widget_countRange1, ui->widget_countRange2 }) {
        range->setMinimum(0);
        range->setMaximum(100);
        connect(range, &EditableNumberWidget::signalValueChanged, this, &ToolWidget::restartLiveTest);
    }
    connect(ui->widget_countRange1, &EditableNumberWidget::signalValueFinished, this,
            [this] { orderCountRange(true); });
    connect(ui->widget_countRange2, &EditableNumberWidget::signalValueFinished, this,
            [this] { orderCountRange(false); });
    styleToolPageScrollArea(ui->scrollArea);
}

EdgeCounter::~EdgeCounter()
{
    delete ui;
}

void EdgeCounter::loadPageFields(const XStruct::ToolData &record)
{
    ui->widget_countRange1->setMinimum(0);
    ui->widget_countRange1->setMaximum(100);
    ui->widget_countRange1->setValue(record.CounterConditionLeft);
    ui->widget_countRange2->setMinimum(0);
    ui->widget_countRange2->setMaximum(100);
    ui->widget_countRange2->setValue(record.CounterConditionRight);
}

void EdgeCounter::writePageFields(XStruct::ToolData &record)
{
    record.CounterConditionLeft = ui->widget_countRange1->value();
    record.CounterConditionRight = ui->widget_countRange2->value();
}

void EdgeCounter::orderCountRange(bool lowEdited)
{
    const int low = ui->widget_countRange1->value();
    const int high = ui->widget_countRange2->value();
    if (low <= high)
        return;
    if (lowEdited)
        ui->widget_countRange2->setValue(low);
    else
        ui->widget_countRange1->setValue(high);
}

void EdgeCounter::retranslateForm()
{
    ui->retranslateUi(this);
}

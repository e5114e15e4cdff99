// The edge presence tool's parameter page: its edge strategy on top of the shared edge page steps.
#include "toolpages/edgehasornot.h"

#include "core/logger.h"
#include "model/xenum.h"
#include "toolpages/toolpagestyle.h"
#include "ui_edgehasornot.h"

EdgeHasOrNot::EdgeHasOrNot(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link,
                           IToolImagePage *imagePage, QWidget *parent)
    : EdgeToolPage(std::move(config), std::move(link), imagePage, parent)
    , ui(new Ui::EdgeHasOrNot)
{
    ui->setupUi(this);
    tool_type = int(XEnum::ToolType::EdgeHasOrNot);
    setTraits(ToolTraits());
    tool_name = ui->label_title_text->text();
    setToolIcon(ui->label_title_icon_edge_has_or_not, tool_type);
    setForm({ ui->label_title_text, ui->widget_sensitivity, ui->comboBox_filter_polarity, ui->pushButton_filter_ok,
              ui->pushButton_filter_ng, ui->widget_algorithm_timeout, ui->lb_algorCost });
    connect(ui->edgeRecogStrategyComboBox, &QComboBox::currentTextChanged, this, &ToolWidget::restartLiveTest);
    styleToolPageScrollArea(ui->scrollArea);
}

EdgeHasOrNot::~EdgeHasOrNot()
{
    delete ui;
}

void EdgeHasOrNot::loadPageFields(const XStruct::ToolData &record)
{
    ui->edgeRecogStrategyComboBox->setCurrentIndex(record.edgeStrategy);
}

void EdgeHasOrNot::writePageFields(XStruct::ToolData &record)
{
    record.edgeStrategy = ui->edgeRecogStrategyComboBox->currentIndex();
    QLOG_INFO() << "edgeStrategy:" << record.edgeStrategy;
}

int EdgeHasOrNot::filterResult() const
{
    return ui->pushButton_filter_ng->isChecked() ? 0 : 1;
}

void EdgeHasOrNot::retranslateForm()
{
    ui->retranslateUi(this);
}

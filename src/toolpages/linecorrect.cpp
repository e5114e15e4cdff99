// The line correction tool's parameter page: its form on the shared line page steps.
#include "toolpages/linecorrect.h"

#include "core/logger.h"
#include "model/xenum.h"
#include "ui_linecorrect.h"

// Puts the line correction form on the shared line page, which does the loading, writing and
// result display. The pair switch is disabled for the user and follows the loaded record; while it
// is on, results are not shown.
LineCorrect::LineCorrect(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link,
                         IToolImagePage *imagePage, QWidget *parent)
    : LineToolPage(std::move(config), std::move(link), imagePage, parent)
    , ui(new Ui::LineCorrect)
{
    ui->setupUi(this);
    tool_type = int(XEnum::ToolType::LineCorrect);
    setTraits(ToolTraits().atLevel(2).offlineWithoutRoi().withoutAlgorithmTime());
    tool_name = XEnum::toQString(XEnum::ToolType::LineCorrect);
    // tool_type must be set by now, because setForm() picks the title icon by it.
    setForm(sharedForm(ui));
    ui->radioButton_pair_enable->setChecked(false);
    ui->radioButton_pair_enable->setEnabled(false);
    ui->comboBox_edge_transition->setCurrentIndex(0);
    ui->comboBox_edge_selection_mode->setCurrentIndex(0);
    connect(ui->radioButton_pair_enable, &QRadioButton::clicked, this, &ToolWidget::restartLiveTest);
}

LineCorrect::~LineCorrect()
{
    delete ui;
}

bool LineCorrect::showsResults() const
{
    return !ui->radioButton_pair_enable->isChecked();
}

void LineCorrect::loadFindMode(int findMode)
{
    // A disabled button still accepts setChecked. Only 1 switches it on, and writeRecord() later
    // turns the switch back into 1 or 0.
    ui->radioButton_pair_enable->setChecked(findMode == 1);
}

void LineCorrect::retranslateForm()
{
    ui->retranslateUi(this);
}

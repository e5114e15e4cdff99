// The figure counter tool's parameter page: its count range and judgement on the shared pattern steps.
#include "toolpages/algfigurecounter.h"

#include "model/xenum.h"
#include "ui_algfigurecounter.h"
#include "widgets/editablenumberwidget.h"

namespace {

// Both ends of the range share the limits 0 to 100. A reset sets 1 to 10, so with the bounds
// included a count of 1 or 10 passes and 0 or 11 fails.
const int countMinimum = 0;
const int countMaximum = 100;
const int defaultCountLow = 1;
const int defaultCountHigh = 10;
const int countEditWidth = 80;

} // namespace

AlgFigureCounter::AlgFigureCounter(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link,
                                   IToolImagePage *imagePage, QWidget *parent)
    : FigureToolPage(std::move(config), std::move(link), imagePage, parent)
    , ui(new Ui::AlgFigureCounter)
{
    ui->setupUi(this);
    tool_type = int(XEnum::ToolType::FigureCounter);
    setTraits(ToolTraits().atLevel(2).offlineWithoutRoi());
    tool_name = XEnum::toQString(XEnum::ToolType::FigureCounter);
    // judgingForm returns a Form by value, so the flags changed below take effect only because
    // setForm is called after them.
    Form form = judgingForm(ui);
    // The counter leaves the view's ROIs and the editing flag as they are around its run parameters.
    form.searchAreaOnly = false;
    form.runParamsEditing = false;
    setForm(form);
    // Value changes only restart the live test timer. The ordering below waits for the finished
    // signal: run on an unfinished 1 on the way to 15, it would pull a low end of 5 down to 1.
    for (EditableNumberWidget *range : { ui->widget_countRange1, ui->widget_countRange2 }) {
        range->setMinimum(countMinimum);
        range->setMaximum(countMaximum);
        connect(range, &EditableNumberWidget::signalValueChanged, this, &FigureToolPage::restartLiveTestTimer);
    }
    connect(ui->widget_countRange1, &EditableNumberWidget::signalValueFinished, this,
            [this] { orderCountRange(true); });
    connect(ui->widget_countRange2, &EditableNumberWidget::signalValueFinished, this,
            [this] { orderCountRange(false); });
}

AlgFigureCounter::~AlgFigureCounter()
{
    // This frees only the struct of widget pointers; the widgets are children of the page and go
    // with its QWidget base.
    delete ui;
}

void AlgFigureCounter::loadPageFields(const XStruct::ToolData &record)
{
    ui->widget_countRange1->setValue(record.CounterConditionLeft);
    ui->widget_countRange2->setValue(record.CounterConditionRight);
    ui->widget_countRange1->setFixedWidth(countEditWidth);
    ui->widget_countRange2->setFixedWidth(countEditWidth);
}

void AlgFigureCounter::writePageFields(XStruct::ToolData &record)
{
    record.CounterConditionLeft = ui->widget_countRange1->value();
    record.CounterConditionRight = ui->widget_countRange2->value();
}

void AlgFigureCounter::resetPageFields()
{
    ui->widget_countRange1->setValue(defaultCountLow);
    ui->widget_countRange2->setValue(defaultCountHigh);
}

// The end just edited keeps its value and the other one moves to it. With 12 and 10, an edit of
// the first end gives 12 to 12, an edit of the second gives 10 to 10. A range of one count is
// valid, since showJudgeResult includes both bounds.
void AlgFigureCounter::orderCountRange(bool firstEdited)
{
    const int first = ui->widget_countRange1->value();
    const int second = ui->widget_countRange2->value();
    if (first < second)
        return;
    if (firstEdited)
        ui->widget_countRange2->setValue(first);
    else
        ui->widget_countRange1->setValue(second);
}

void AlgFigureCounter::showJudgeResult(int score)
{
    // The offline run ends on each judgement, in a cycle or not; only the coloured score depends
    // on inCycle.
    onOfflineOnceTestFinished();
    if (inCycle())
        showScore(score, ui->widget_countRange1->value() <= score && score <= ui->widget_countRange2->value());
}

void AlgFigureCounter::updateToolResult(QJsonObject result)
{
    // The count isn't read from the result here: it arrives as the score in showJudgeResult.
    takeBenchmark(result);
}

void AlgFigureCounter::retranslateForm()
{
    ui->retranslateUi(this);
}

// The figure presence tool's parameter page: its score judgement on the shared figure steps.
#include "toolpages/algfigurehasornot.h"

#include "model/xenum.h"
#include "ui_algfigurehasornot.h"
#include "widgets/singleslider.h"

AlgFigureHasOrNot::AlgFigureHasOrNot(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link,
                                     IToolImagePage *imagePage, QWidget *parent)
    : FigurePatternPage(std::move(config), std::move(link), imagePage, parent)
    , ui(new Ui::AlgFigureHasOrNot)
{
    ui->setupUi(this);
    tool_type = int(XEnum::ToolType::FigureHasOrNot);
    tool_name = XEnum::toQString(XEnum::ToolType::FigureHasOrNot);
    setUpPage();
}

AlgFigureHasOrNot::~AlgFigureHasOrNot()
{
    delete ui;
}

void AlgFigureHasOrNot::showJudgeResult(int score)
{
    if (cycleRunning())
        showScore(score, score >= similaritySlider()->value());
}

void AlgFigureHasOrNot::updateToolResult(QJsonObject result)
{
    onOfflineOnceTestFinished();
    FigurePatternPage::updateToolResult(std::move(result));
}

void AlgFigureHasOrNot::retranslateForm()
{
    ui->retranslateUi(this);
}

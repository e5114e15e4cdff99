// The figure presence tool's parameter page: its form on the shared pattern steps, judged by the similarity.
#include "toolpages/algfigurehasornot.h"

#include "model/xenum.h"
#include "ui_algfigurehasornot.h"

AlgFigureHasOrNot::AlgFigureHasOrNot(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link,
                                     IToolImagePage *imagePage, QWidget *parent)
    : FigureToolPage(std::move(config), std::move(link), imagePage, parent)
    , ui(new Ui::AlgFigureHasOrNot)
{
    ui->setupUi(this);
    tool_type = int(XEnum::ToolType::FigureHasOrNot);
    setTraits(ToolTraits().atLevel(2).offlineWithoutRoi());
    tool_name = XEnum::toQString(XEnum::ToolType::FigureHasOrNot);
    setForm(judgingForm(ui));
}

AlgFigureHasOrNot::~AlgFigureHasOrNot()
{
    delete ui;
}

void AlgFigureHasOrNot::retranslateForm()
{
    ui->retranslateUi(this);
}

// The pattern classification tool's parameter page: the form handed to the shared pattern page steps.
#include "toolpages/figuredetect.h"

#include "model/xenum.h"
#include "ui_figuredetect.h"

// Builds the generated form, passes its shared widgets to the base class through setForm, and owns
// the form until the destructor deletes it.
FigureDetect::FigureDetect(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link,
                           IToolImagePage *imagePage, QWidget *parent)
    : FigureToolPage(std::move(config), std::move(link), imagePage, parent)
    , ui(new Ui::FigureDetect)
{
    // Must come first: the title text and the widget pointers read below do not exist until
    // setupUi has created them.
    ui->setupUi(this);
    tool_type = int(XEnum::ToolType::FigureDetect);
    setTraits(ToolTraits().offlineWithoutRoi().withoutAlgorithmTime());
    tool_name = ui->label_title_text->text();

    Form form = sharedForm(ui);
    form.titleIcon = ui->label_title_icon_figure_detect;
    setForm(form);
}

FigureDetect::~FigureDetect()
{
    delete ui;
}

void FigureDetect::retranslateForm()
{
    ui->retranslateUi(this);
}

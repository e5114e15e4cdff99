// The pattern classification tool's parameter page: the form handed to the shared pattern page steps.
#include "toolpages/figuredetect.h"

#include "model/xenum.h"
#include "toolpages/figurepagesresources.h"
#include "ui_figuredetect.h"

FigureDetect::FigureDetect(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link,
                           IToolImagePage *imagePage, QWidget *parent)
    : FigureToolPage(std::move(config), std::move(link), imagePage, parent)
    , ui(new Ui::FigureDetect)
{
    initFigurePagesResources();
    ui->setupUi(this);
    tool_type = int(XEnum::ToolType::FigureDetect);
    tool_level = 1;
    tool_name = ui->label_title_text->text();

    Form form;
    form.title = ui->label_title_text;
    form.titleIcon = ui->label_title_icon_figure_detect;
    form.stack = ui->stackedWidget;
    form.folds = { { ui->foldpushButton_template_setting, ui->widget_template_setting },
                   { ui->foldpushButton_search_setting, ui->widget_search_setting },
                   { ui->foldpushButton_run_setting, ui->widget_run_setting } };
    form.titleHeaders = { ui->foldpushButton_run_params };
    form.modeButtons = { ui->pushButton_highSpeed, ui->pushButton_standard };
    form.templateEditEnter = ui->pushButton_template_edit_enter;
    form.templateEditHost = ui->widget_template_edit;
    form.followAngleSliderHost = ui->widget_follow_angle_slider;
    form.followLow = ui->widget_follow_angle_low;
    form.followHigh = ui->widget_follow_angle_high;
    form.customEnable = ui->radioButton_custom_params_enable;
    form.customEdit = ui->pushButton_custom_params_edit;
    form.similarityHost = ui->widget_similarity_edit;
    form.score = ui->label_score;
    form.timeout = ui->widget_algorithm_timeout_edit;
    form.ignorePolarityLabel = ui->label_ignore_polarity;
    form.ignorePolarity = ui->radioButton_ignore_polarity;
    form.vague = ui->comboBox_vague_math;
    form.sensitivityHost = ui->widget_sensitivity_edit;
    form.cancelRunParams = ui->pushButton_cancel_run_params;
    form.confirmRunParams = ui->pushButton_confirm_run_params;
    form.scrollAreas = { ui->scrollArea_template_setting, ui->scrollArea_template_edit, ui->scrollArea_run_params };
    form.editRows = { ui->widget_mode_type, ui->widget_template_edit_enter };
    setForm(form);
    ui->foldpushButton_template_setting->setFolded(true);
}

FigureDetect::~FigureDetect()
{
    delete ui;
}

void FigureDetect::retranslateForm()
{
    ui->retranslateUi(this);
}

// The home page's statistics read-outs of the project and its current template.
#include "home/mainpagestatistics.h"

#include "home/statisticstext.h"
#include "ui_mainpage.h"
#include "widgets/steadytext.h"

MainPageStatistics::MainPageStatistics(Ui::MainPage &ui)
    : ui(ui)
{ }

void MainPageStatistics::clear()
{
    for (QString &text : m_texts)
        text = QStringLiteral("--");
    show();
}

void MainPageStatistics::show()
{
    QLabel *labels[6] = { ui.label_total_count_project,         ui.label_total_ng_count_project,
                          ui.label_total_ng_ratio_project,      ui.label_run_total_count_template,
                          ui.label_run_total_ng_count_template, ui.label_run_total_ng_ratio_template };
    for (int i = 0; i < 6; ++i)
        setSteadyText(labels[i], m_texts[i]);
}

void MainPageStatistics::setProject(const ProjectRes &result)
{
    m_texts[0] = QString::number(result.totalCount);
    m_texts[1] = QString::number(result.ngCount);
    m_texts[2] = home::projectNgRateText(result.ngCount, result.totalCount);
}

void MainPageStatistics::setTemplate(const TemplateRes &result)
{
    m_texts[3] = QString::number(result.totalCount);
    m_texts[4] = QString::number(result.ngCount);
    m_texts[5] = home::templateNgRateText(result.ngCount, result.totalCount);
}

void MainPageStatistics::refreshStarts()
{
    if (!m_keepOnRefresh)
        forgetLast();
}

void MainPageStatistics::refreshed()
{
    if (!m_keepOnRefresh)
        clear();
    m_keepOnRefresh = false;
}

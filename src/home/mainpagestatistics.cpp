// The home page's statistics read-outs of the project and its current template.
#include "home/mainpagestatistics.h"

#include "home/panelgradient.h"
#include "home/statisticstext.h"
#include "ui_mainpage.h"
#include "widgets/opaquestrip.h"
#include "widgets/steadytext.h"

// Keeps the six read-out texts and draws them on the form's labels. setProject() and setTemplate()
// change the texts alone, so show() must follow for them to appear, whereas clear() draws at once.
// The last results are held apart from the texts, and one flag lets both survive a single page
// refresh.
MainPageStatistics::MainPageStatistics(Ui::MainPage &ui)
    : ui(ui)
{
    // Each read-out changes with every result: painted opaque in its panel's look, it repaints nothing below it.
    for (QLabel *label :
         { ui.label_total_count_project, ui.label_total_ng_count_project, ui.label_total_ng_ratio_project }) {
        // Copied into a local so that the lambda can capture the pointer by value; the lambda may
        // run after the constructor has returned.
        QWidget *panel = ui.widget_scheme;
        makeOpaqueStrip(label, [label, panel] { return home::brushBelow(label, panel, home::SchemePanel); });
    }
    for (QLabel *label : { ui.label_run_total_count_template, ui.label_run_total_ng_count_template,
                           ui.label_run_total_ng_ratio_template }) {
        QWidget *panel = ui.widget_runningModel;
        makeOpaqueStrip(label, [label, panel] { return home::brushBelow(label, panel, home::RunningModelPanel); });
    }
}

void MainPageStatistics::clear()
{
    for (QString &text : m_texts)
        text = QStringLiteral("--");
    show();
}

void MainPageStatistics::show()
{
    // The order must match m_texts and reserves: 0 to 2 for the project, 3 to 5 for the template.
    QLabel *labels[6] = { ui.label_total_count_project,         ui.label_total_ng_count_project,
                          ui.label_total_ng_ratio_project,      ui.label_run_total_count_template,
                          ui.label_run_total_ng_count_template, ui.label_run_total_ng_ratio_template };
    // Room for counts of up to seven digits and for the widest rate each label's format gives.
    static const QString reserves[6]
        = { QStringLiteral("0000000"), QStringLiteral("0000000"), QStringLiteral("100.00%"),
            QStringLiteral("0000000"), QStringLiteral("0000000"), QStringLiteral("100%") };
    for (int i = 0; i < 6; ++i)
        setSteadyText(labels[i], m_texts[i], reserves[i]);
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

// Reads the flag without resetting it, because refreshed() still has to see it at the end of the
// same refresh.
void MainPageStatistics::refreshStarts()
{
    if (!m_keepOnRefresh)
        forgetLast();
}

// After keepOnNextRefresh(), the first refresh keeps texts and results and resets the flag here; a
// second one forgets the results and shows "--".
void MainPageStatistics::refreshed()
{
    if (!m_keepOnRefresh)
        clear();
    m_keepOnRefresh = false;
}

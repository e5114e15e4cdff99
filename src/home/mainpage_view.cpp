// The home page's project view and statistics: the current project, its counts and NG rates, clearing them.
#include "core/logger.h"
#include "home/blockingrequest.h"
#include "home/mainpage.h"
#include "home/mainpagerequests.h"
#include "home/mainpagestatistics.h"
#include "model/configdata.h"
#include "ui_mainpage.h"
#include "workspace/deviceworkspace.h"
#include "workspace/imagepage.h"

#include <QListWidget>

// Rebuilds the home page for the current project, feeds arriving results into the read-outs and
// asks the sensor to zero its counts. A refresh brackets the rebuilding of the project view
// between refreshStarts() and refreshed(), which drop the old figures unless they are to be kept
// once. Results are stored first, then filtered to the current project or template and drawn. Both
// paths can switch an idle page to its running look, through m_running and the sensor's reported
// cycle.
void MainPage::refreshPage()
{
    const ProjectConfig &project = m_config->currentProjectConfig();
    const bool hasProject = MainPageRequests::namesProject(project.Uuid);
    ui->widget_project_ctrl->setVisible(!hasProject);
    ui->scrollArea->setVisible(hasProject);
    Q_EMIT signalHasScheme(hasProject);

    // Selecting the first card redraws the kept statistics, which may switch the display to running;
    // the run display below is decided on the state the refresh started from.
    const bool wasRunning = m_running;
    m_statistics->refreshStarts();
    refreshProjectView();

    const bool triggered = project.Trigger.Type == 1 || project.Trigger.Type == 2;
    if (!wasRunning && triggered && m_requests->sensorRunsCycle()) {
        showRunningState();
        if (m_equipment)
            m_equipment->setResultShowStatus(true);
    } else {
        showStoppedState();
    }

    // Comes last because it resets the keep-once flag that refreshStarts() has read; the rebuild
    // in between may have drawn figures that this call then blanks or leaves.
    m_statistics->refreshed();
}

void MainPage::updateStatistics(const QVector<ProjectRes> &results)
{
    m_config->setIsRunning(true);
    if (!m_running && m_requests->sensorRunsCycle()) {
        showRunningState();
        if (m_equipment)
            m_equipment->setResultShowStatus(true);
    }
    // Stored before the filter below, so last() also returns results that are not drawn now.
    m_statistics->setLast(results);
    const QString currentUuid = m_config->getCurrentProjectUuid();
    const QString templateId = m_config->currentProjectConfig().CurrentTemplateId;
    for (const ProjectRes &projectRes : results) {
        QLOG_TRACE() << "projectRes.uuid" << projectRes.uuid << "config->getCurrentProjectUuid()" << currentUuid;
        // A result is drawn when its project uuid matches, when the project model is NewProject,
        // or when one of its templates is the current one.
        bool used = projectRes.uuid == currentUuid || m_config->getProjectModel() == XEnum::ProjectModel::NewProject;
        for (const TemplateRes &templateRes : projectRes.templateResList)
            used = used || templateRes.uuid == templateId;
        if (!used)
            continue;
        for (const TemplateRes &templateRes : projectRes.templateResList) {
            if (templateRes.uuid != templateId)
                continue;
            m_statistics->setTemplate(templateRes);
            QLOG_TRACE() << "templRes.measureResultList.size()" << templateRes.measureResultList.size();
            showTemplateResult(templateRes);
        }
        // Reached even when the loop found no current template: the project's three texts then
        // change while the template's three keep their earlier values.
        m_statistics->setProject(projectRes);
        m_statistics->show();
    }
}

void MainPage::on_pushButton_dataClear_clicked()
{
    requestStatisticsClear(m_requests->messageParent());
}

void MainPage::requestStatisticsClear(QWidget *view)
{
    if (!home::askQuestion(view, tr("请确认是否将所有统计数据清零?")))
        return;
    if (!m_requests->checkProject(view))
        return;
    home::RequestSteps steps;
    steps.send = [this] { m_requests->send(XEnum::OrderKey::StatisticsClear, m_requests->projectContent()); };
    // Tied to the reply, so a failed request leaves the figures on screen. Blanking the texts does
    // not empty the stored results, hence the second call.
    steps.onReply = [this](const QJsonObject &) {
        m_statistics->clear();
        m_statistics->forgetLast();
    };
    steps.onFailure = [view](const QString &text) { home::showWarning(view, text); };
    m_requests->wait(XEnum::OrderKey::StatisticsClear, m_requestTimeoutMs, tr("统计数据清零请求超时"), steps);
}

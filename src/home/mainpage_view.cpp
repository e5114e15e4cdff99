// The home page's project view and statistics: the current project, its counts and NG rates, clearing them.
#include "core/logger.h"
#include "home/blockingrequest.h"
#include "home/mainpage.h"
#include "home/statisticstext.h"
#include "model/configdata.h"
#include "ui_mainpage.h"
#include "workspace/deviceworkspace.h"
#include "workspace/imagepage.h"

#include <QListWidget>

namespace {

constexpr int MainRunModel = 3;
constexpr int CycleState = 2;

bool isInvalidProject(const QString &uuid)
{
    return uuid.isEmpty() || uuid == XEnum::toQString(XEnum::RequestParamKey::Default);
}

} // namespace

void MainPage::refreshPage()
{
    const ProjectConfig &project = m_config->currentProjectConfig();
    const bool hasProject = !isInvalidProject(project.Uuid);
    ui->widget_project_ctrl->setVisible(!hasProject);
    ui->scrollArea->setVisible(hasProject);
    Q_EMIT signalHasScheme(hasProject);

    // Selecting the first card redraws the kept statistics, which may switch the display to running;
    // the run display below is decided on the state the refresh started from.
    const bool wasRunning = m_running;
    refreshProjectView();

    const bool triggered = project.Trigger.Type == 1 || project.Trigger.Type == 2;
    if (!wasRunning && triggered && m_config->getRunningModel() == MainRunModel
        && m_config->getRunningState() == CycleState) {
        showRunningState();
        if (m_equipment)
            m_equipment->setResultShowStatus(true);
    } else {
        showStoppedState();
    }

    if (m_resetStatisticsOnRefresh) {
        for (QString &text : m_statisticsTexts)
            text = QStringLiteral("--");
        showStatisticsTexts();
    }
    m_resetStatisticsOnRefresh = true;
}

void MainPage::updateStatistics(const QVector<ProjectRes> &results)
{
    m_config->setIsRunning(true);
    if (!m_running && m_config->getRunningModel() == MainRunModel && m_config->getRunningState() == CycleState) {
        showRunningState();
        if (m_equipment)
            m_equipment->setResultShowStatus(true);
    }
    m_lastStatistics = results;
    const QString currentUuid = m_config->getCurrentProjectUuid();
    const QString templateId = m_config->currentProjectConfig().CurrentTemplateId;
    for (const ProjectRes &projectRes : results) {
        QLOG_DEBUG() << "projectRes.uuid" << projectRes.uuid << "config->getCurrentProjectUuid()" << currentUuid;
        bool used = projectRes.uuid == currentUuid || m_config->getProjectModel() == XEnum::ProjectModel::NewProject;
        for (const TemplateRes &templateRes : projectRes.templateResList)
            used = used || templateRes.uuid == templateId;
        if (!used)
            continue;
        for (const TemplateRes &templateRes : projectRes.templateResList) {
            if (templateRes.uuid != templateId)
                continue;
            m_statisticsTexts[3] = QString::number(templateRes.totalCount);
            m_statisticsTexts[4] = QString::number(templateRes.ngCount);
            m_statisticsTexts[5] = home::templateNgRateText(templateRes.ngCount, templateRes.totalCount);
            QLOG_DEBUG() << "templRes.measureResultList.size()" << templateRes.measureResultList.size();
            showTemplateResult(templateRes);
        }
        m_statisticsTexts[0] = QString::number(projectRes.totalCount);
        m_statisticsTexts[1] = QString::number(projectRes.ngCount);
        m_statisticsTexts[2] = home::projectNgRateText(projectRes.ngCount, projectRes.totalCount);
        showStatisticsTexts();
    }
}

void MainPage::on_pushButton_dataClear_clicked()
{
    requestStatisticsClear(messageParent());
}

void MainPage::requestStatisticsClear(QWidget *view)
{
    if (!home::askQuestion(view, tr("请确认是否将所有统计数据清零?")))
        return;
    if (!checkProject(view))
        return;
    home::RequestSteps steps;
    steps.owner = this;
    steps.send = [this] { sendRequest(XEnum::OrderKey::StatisticsClear, projectContent()); };
    steps.onReply = [this](const QJsonObject &) {
        for (QString &text : m_statisticsTexts)
            text = QStringLiteral("--");
        showStatisticsTexts();
        m_lastStatistics.clear();
    };
    steps.onFailure = [view](const QString &text) { home::showWarning(view, text); };
    home::blockingRequest(m_hub, XEnum::toQString(XEnum::RequestParamKey::ProjectUuid), m_requestTimeoutMs,
                          tr("统计数据清零请求超时"), steps);
}

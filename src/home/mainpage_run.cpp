// The home page's run control: run once, start and stop, the run monitor's requests, editing entry.
#include "comm/communimanager.h"
#include "core/logger.h"
#include "core/utils_json.h"
#include "home/blockingrequest.h"
#include "home/mainpage.h"
#include "home/schemerunmanager.h"
#include "home/schemerunner.h"
#include "model/configdata.h"
#include "model/projectconfig.h"
#include "toolcards/toolshowitems.h"
#include "ui_mainpage.h"
#include "widgets/drvmessagebox.h"
#include "workspace/deviceworkspace.h"
#include "workspace/imagepage.h"
#include "workspace/roiview.h"

#include <QJsonDocument>
#include <QListWidget>

namespace {

constexpr int MainRunModel = 3;
constexpr int CycleState = 2;

QString projectUuidKey()
{
    return XEnum::toQString(XEnum::RequestParamKey::ProjectUuid);
}

bool isInvalidProject(const QString &uuid)
{
    return uuid.isEmpty() || uuid == XEnum::toQString(XEnum::RequestParamKey::Default);
}

} // namespace

SchemeRunTask MainPage::runTask() const
{
    SchemeRunTask task;
    task.communiManager = m_hub;
    task.configData = m_config;
    task.parent = m_equipment.data();
    task.timeoutMs = m_requestTimeoutMs;
    task.offlineImages = m_offlineImages;
    return task;
}

QWidget *MainPage::messageParent() const
{
    return m_equipment ? static_cast<QWidget *>(m_equipment.data()) : const_cast<MainPage *>(this);
}

bool MainPage::checkProject(QWidget *parent)
{
    if (!isInvalidProject(m_config->getCurrentProjectUuid()))
        return true;
    home::showWarning(parent, tr("当前方案ID参数错误"));
    return false;
}

bool MainPage::warnIfThresholdsUnsaved(QWidget *parent)
{
    if (m_thresholdsSaved)
        return false;
    home::showWarning(parent, tr("阈值没有保存，请先保存阈值。"));
    return true;
}

bool MainPage::hasTools()
{
    if (ui->listWidget_tool_items->count() > 0)
        return true;
    DrvMessageBox::showMessage(messageParent(), tr("请先添加工具!"), home::WarningIcon, home::OkButton, tr("警告"));
    return false;
}

bool MainPage::sensorRunsCycle() const
{
    return m_config->getRunningModel() == MainRunModel && m_config->getRunningState() == CycleState;
}

QJsonObject MainPage::projectContent() const
{
    return QJsonObject { { projectUuidKey(), m_config->getCurrentProjectUuid() } };
}

void MainPage::sendRequest(XEnum::OrderKey order, const QJsonObject &content)
{
    if (m_hub)
        m_hub->slotControlToCommuniManager(m_config->makeRequestEnvelope(content, XEnum::toQString(order)));
}

void MainPage::showSpinner(const QString &text, bool show)
{
    if (m_equipment)
        m_equipment->showWaitingSpin(text, show);
}

void MainPage::showMask(QWidget *view, const QString &text, bool show)
{
    if (view)
        QMetaObject::invokeMethod(view, "showMaskBoard", Qt::DirectConnection, Q_ARG(QString, text), Q_ARG(bool, show));
}

void MainPage::setCardSlidersEnabled(bool enabled)
{
    for (ToolShowItems *card : toolCards())
        card->setSlidersEnabled(enabled);
    // Giving the controls back must not open the unselected cards' thresholds outside an adjustment.
    if (enabled)
        setThresholdWidgetsEnabled(!m_thresholdsSaved);
}

void MainPage::on_pushButton_run_once_clicked()
{
    if (warnIfThresholdsUnsaved(messageParent()))
        return;
    if (m_running)
        return;
    if (IImagePage *page = m_imagePage.page())
        page->clearResultDisplay(true);
    if (m_offlineMode) {
        if (!hasTools())
            return;
        m_imagePage.invoke("updateNgKeep");
        QLOG_INFO() << "Start offline scheme run once";
    }
    m_runManager->runOnce(runTask());
}

void MainPage::on_pushButton_run_or_stop_clicked()
{
    if (warnIfThresholdsUnsaved(messageParent()))
        return;
    QJsonObject logged = m_config->projectConfigToJson(m_config->currentProjectConfig());
    Utils::removeJsonPath(logged, { "TemplateList", "ElementList", "ToolDataList", "TraincvMat", "cvMat" });
    QLOG_DEBUG() << "run current project" << QJsonDocument(logged).toJson(QJsonDocument::Compact);
    if (!checkProject(messageParent()))
        return;

    if (m_running) {
        m_runManager->stopRun(runTask());
        if (m_offlineMode) {
            Q_EMIT signalSetOfflineModeExitBtnEnabled(true);
            ui->pushButton_adjustThreshold->setEnabled(true);
            setCardSlidersEnabled(true);
            m_offlineCycleRunning = false;
            QLOG_INFO() << "Stop offline scheme run cycle";
        }
    } else {
        m_imagePage.invoke("startAutoContinuousSave");
        if (m_offlineMode) {
            if (!hasTools())
                return;
            if (m_offlineImages.isEmpty()) {
                home::showWarning(messageParent(), tr("请先导入离线图像!"));
                return;
            }
            m_imagePage.invoke("clearNgKeep");
            Q_EMIT signalSetOfflineModeExitBtnEnabled(false);
            ui->pushButton_adjustThreshold->setEnabled(false);
            setCardSlidersEnabled(false);
            m_offlineCycleRunning = true;
            QLOG_INFO() << "Start offline scheme run cycle";
        } else {
            QLOG_INFO() << "Start scheme run cycle";
        }
        m_runManager->runCycle(runTask());
    }
    if (IImagePage *page = m_imagePage.page())
        page->clearResultDisplay(true);
}

void MainPage::onCycleRunReported()
{
    showRunningState();
    if (m_equipment)
        m_equipment->setResultShowStatus(true);
}

void MainPage::onStopReported()
{
    // An offline cycle that ended by itself (a time-out, a refusal) gives its controls back as a stop does.
    if (m_offlineCycleRunning) {
        Q_EMIT signalSetOfflineModeExitBtnEnabled(true);
        ui->pushButton_adjustThreshold->setEnabled(true);
        setCardSlidersEnabled(true);
        m_offlineCycleRunning = false;
    }
    showStoppedState();
}

void MainPage::showRunningState()
{
    m_running = true;
    m_config->setIsRunning(true);
    m_imagePage.invoke("startAutoContinuousSave");
    setRunButtonLook(true);
    ui->pushButton_run_once->setEnabled(false);
    ui->offlineTestHistorypushButton->setEnabled(false);
    m_imagePage.invoke("setThumbnailWidgetEnable", Q_ARG(bool, false));
    m_config->setIsCycleRunning(true);
}

void MainPage::showStoppedState()
{
    setRunButtonLook(false);
    ui->pushButton_run_once->setEnabled(!m_locked);
    m_running = false;
    m_config->setIsRunning(false);
    ui->offlineTestHistorypushButton->setEnabled(true);
    m_imagePage.invoke("setThumbnailWidgetEnable", Q_ARG(bool, true));
    m_config->setIsCycleRunning(false);
}

void MainPage::syncRunningState()
{
    if (m_running || !sensorRunsCycle())
        return;
    showRunningState();
    if (m_equipment)
        m_equipment->setResultShowStatus(true);
}

void MainPage::stopSchemeRun()
{
    m_runManager->stopRun(runTask());
}

void MainPage::requestRunOnce(QWidget *view)
{
    if (warnIfThresholdsUnsaved(view))
        return;
    if (m_running)
        return;
    home::RequestSteps steps;
    steps.owner = this;
    steps.send = [this, view] {
        if (m_equipment) {
            m_equipment->setResultShowStatus(true);
            showMask(view, tr("启动中"), true);
        }
        sendRequest(XEnum::OrderKey::MainRunOnce, projectContent());
    };
    steps.onReply = [this](const QJsonObject &) {
        if (m_equipment)
            m_equipment->setLightValue(false);
    };
    steps.onFailure = [view](const QString &text) { home::showWarning(view, text); };
    steps.onFinally = [this, view] { showMask(view, QString(), false); };
    home::blockingRequest(m_hub, projectUuidKey(), m_longRequestTimeoutMs, home::runRequestTimeoutText(), steps);
}

void MainPage::requestRunCycle(QWidget *view)
{
    if (m_running)
        return;
    if (warnIfThresholdsUnsaved(view) || !checkProject(view))
        return;
    home::RequestSteps steps;
    steps.owner = this;
    steps.send = [this, view] {
        showMask(view, tr("启动中"), true);
        QLOG_INFO() << "continus running is start....";
        sendRequest(XEnum::OrderKey::MainRunCycle, projectContent());
    };
    steps.onReply = [this](const QJsonObject &) {
        showRunningState();
        if (m_equipment)
            m_equipment->setResultShowStatus(true);
    };
    steps.onFailure = [view](const QString &text) { home::showWarning(view, text); };
    steps.onFinally = [this, view] { showMask(view, QString(), false); };
    home::blockingRequest(m_hub, projectUuidKey(), m_longRequestTimeoutMs, home::runRequestTimeoutText(), steps);
}

void MainPage::requestStopRun(QWidget *view)
{
    if (!m_running)
        return;
    home::RequestSteps steps;
    steps.owner = this;
    steps.send = [this, view] {
        showMask(view, tr("停止中"), true);
        sendRequest(XEnum::OrderKey::StopRun, projectContent());
        if (IImagePage *page = m_imagePage.page()) {
            if (IRoiView *roiView = page->imageView())
                roiView->setResultShowStatus(false);
        }
    };
    steps.onReply = [this](const QJsonObject &) { showStoppedState(); };
    steps.onFailure = [view](const QString &text) { home::showWarning(view, text); };
    steps.onFinally = [this, view] { showMask(view, QString(), false); };
    home::blockingRequest(m_hub, projectUuidKey(), m_requestTimeoutMs, home::stopRequestTimeoutText(), steps);
}

void MainPage::on_pushButton_edit_project_clicked()
{
    enterEditing(tr("是否停止运行当前方案？"), tr("停止中"), [this] {
        if (m_equipment)
            m_equipment->enterSettingWizard();
    });
}

void MainPage::on_pushButton_edit_current_template_clicked()
{
    enterEditing(tr("正在运行中，是否确认停止运行？"), tr("请求中"), [this] {
        if (m_equipment)
            m_equipment->enterTemplateStep();
    });
}

void MainPage::enterEditing(const QString &question, const QString &stopSpinnerText, const std::function<void()> &enter)
{
    if (!(m_running && sensorRunsCycle())) {
        // No edit request goes out for a project the sensor does not have.
        if (checkProject(messageParent()))
            requestEdit(enter, true);
        return;
    }
    if (!home::askQuestion(messageParent(), question))
        return;
    if (!checkProject(messageParent()))
        return;
    bool stopped = false;
    home::RequestSteps steps;
    steps.owner = this;
    steps.send = [this, &stopSpinnerText] {
        showSpinner(stopSpinnerText, true);
        sendRequest(XEnum::OrderKey::StopRun, projectContent());
    };
    steps.onReply = [this, &stopped](const QJsonObject &) {
        showStoppedState();
        stopped = true;
    };
    steps.onFailure = [this](const QString &text) { home::showWarning(messageParent(), text); };
    steps.onFinally = [this, &stopSpinnerText] { showSpinner(stopSpinnerText, false); };
    home::blockingRequest(m_hub, projectUuidKey(), m_longRequestTimeoutMs, home::stopRequestTimeoutText(), steps);
    // The edit request follows the stop's reply, after its spinner is gone.
    if (stopped)
        requestEdit(enter, true);
}

void MainPage::requestEdit(const std::function<void()> &enter, bool spinner)
{
    home::RequestSteps steps;
    steps.owner = this;
    steps.send = [this, spinner] {
        if (spinner)
            showSpinner(tr("请求中"), true);
        sendRequest(XEnum::OrderKey::EditProject, projectContent());
    };
    steps.onReply = [this, enter](const QJsonObject &) {
        m_config->setProjectModel(XEnum::ProjectModel::EditProject);
        m_config->setBackupProjectConfig(m_config->currentProjectConfig());
        m_config->setEditSourcePage(1);
        m_config->setTemporaryFilePaths(m_config->currentProjectConfig());
        enter();
    };
    steps.onFailure = [this](const QString &text) { home::showWarning(messageParent(), text); };
    steps.onFinally = [this, spinner] {
        if (spinner)
            showSpinner(QString(), false);
    };
    home::blockingRequest(m_hub, projectUuidKey(), m_requestTimeoutMs, tr("请求编辑当前方案超时"), steps);
}

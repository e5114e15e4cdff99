// The home page's run control: run once, start and stop, the run monitor's requests, editing entry.
#include "comm/communimanager.h"
#include "core/logger.h"
#include "core/utils_json.h"
#include "home/blockingrequest.h"
#include "home/mainpage.h"
#include "home/mainpagelook.h"
#include "home/mainpageoffline.h"
#include "home/mainpagerequests.h"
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

// Starts and stops runs and leads from a running sensor into editing. The page's own buttons go
// through the run manager, whose reports set the page state, while requests coming from another
// view are sent directly and wait for the sensor's reply. Both ways end in showRunningState or
// showStoppedState, which keep m_running, the shared configuration and the widgets in step. Starts
// are refused while thresholds are unsaved. Entering the editor first stops a cycle that is really
// running, then asks the sensor for permission.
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
    DrvMessageBox::showMessage(m_requests->messageParent(), tr("请先添加工具!"), home::WarningIcon, home::OkButton,
                               tr("警告"));
    return false;
}

// Re-enabling the sliders also touches the threshold controls, so their state is set again
// afterwards. With saved thresholds the call passes false and every card's control is closed;
// during an adjustment only the selected card's stays open.
void MainPage::setCardSlidersEnabled(bool enabled)
{
    for (ToolShowItems *card : toolCards())
        card->setSlidersEnabled(enabled);
    // Giving the controls back must not open the unselected cards' thresholds outside an adjustment.
    if (enabled)
        setThresholdWidgetsEnabled(!m_thresholdsSaved);
}

void MainPage::holdOfflineCycleControls(bool running)
{
    Q_EMIT signalSetOfflineModeExitBtnEnabled(!running);
    ui->pushButton_adjustThreshold->setEnabled(!running);
    setCardSlidersEnabled(!running);
    m_offline->setCycleRunning(running);
}

void MainPage::on_pushButton_run_once_clicked()
{
    if (warnIfThresholdsUnsaved(m_requests->messageParent()))
        return;
    // m_running covers a cycle run only, so a single run cannot be started on top of a cycle.
    if (m_running)
        return;
    if (IImagePage *page = m_imagePage.page())
        page->clearResultDisplay(true);
    // A tool is demanded only in offline mode; with a live sensor the request goes out without
    // this check.
    if (m_offline->isOfflineMode()) {
        if (!hasTools())
            return;
        m_imagePage.invoke("updateNgKeep");
        QLOG_INFO() << "Start offline scheme run once";
    }
    m_runManager->runOnce(m_requests->runTask(m_requestTimeoutMs, m_offline->images()));
}

void MainPage::on_pushButton_run_or_stop_clicked()
{
    if (warnIfThresholdsUnsaved(m_requests->messageParent()))
        return;
    // The JSON is a separate object made for the log, so stripping the training matrices keeps the
    // log line small and leaves the project itself untouched.
    QJsonObject logged = m_config->projectConfigToJson(m_config->currentProjectConfig());
    Utils::removeJsonPath(logged, { "TemplateList", "ElementList", "ToolDataList", "TraincvMat", "cvMat" });
    QLOG_DEBUG() << "run current project" << QJsonDocument(logged).toJson(QJsonDocument::Compact);
    if (!m_requests->checkProject(m_requests->messageParent()))
        return;

    // One button serves both directions, chosen by m_running. The flag is not changed here: it
    // flips when showRunningState or showStoppedState runs, so until then the page still counts as
    // being in its former state.
    if (m_running) {
        m_runManager->stopRun(m_requests->runTask(m_requestTimeoutMs, m_offline->images()));
        if (m_offline->isOfflineMode()) {
            holdOfflineCycleControls(false);
            QLOG_INFO() << "Stop offline scheme run cycle";
        }
    } else {
        m_imagePage.invoke("startAutoContinuousSave");
        if (m_offline->isOfflineMode()) {
            if (!hasTools())
                return;
            if (m_offline->images().isEmpty()) {
                home::showWarning(m_requests->messageParent(), tr("请先导入离线图像!"));
                return;
            }
            m_imagePage.invoke("clearNgKeep");
            // The controls are held before the cycle is handed to the run manager, so the user
            // cannot leave offline mode or move a slider once it has begun. The stop branch and
            // onStopReported release them.
            holdOfflineCycleControls(true);
            QLOG_INFO() << "Start offline scheme run cycle";
        } else {
            QLOG_INFO() << "Start scheme run cycle";
        }
        m_runManager->runCycle(m_requests->runTask(m_requestTimeoutMs, m_offline->images()));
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
    if (m_offline->isCycleRunning())
        holdOfflineCycleControls(false);
    showStoppedState();
}

// The page flag and the two configuration flags are raised together and lowered together in
// showStoppedState; a change to one method needs its counterpart in the other. Run-once, the
// offline history button and the thumbnails are disabled for the length of the cycle.
void MainPage::showRunningState()
{
    m_running = true;
    m_config->setIsRunning(true);
    m_imagePage.invoke("startAutoContinuousSave");
    m_look->showRunButton(true);
    ui->pushButton_run_once->setEnabled(false);
    ui->offlineTestHistorypushButton->setEnabled(false);
    m_imagePage.invoke("setThumbnailWidgetEnable", Q_ARG(bool, false));
    m_config->setIsCycleRunning(true);
}

void MainPage::showStoppedState()
{
    m_look->showRunButton(false);
    // A stop must not unlock the page: while it is locked, run-once stays disabled even though
    // nothing runs.
    ui->pushButton_run_once->setEnabled(!m_locked);
    m_running = false;
    m_config->setIsRunning(false);
    ui->offlineTestHistorypushButton->setEnabled(true);
    m_imagePage.invoke("setThumbnailWidgetEnable", Q_ARG(bool, true));
    m_config->setIsCycleRunning(false);
}

void MainPage::syncRunningState()
{
    // The sensor is queried only if the page believes it is stopped, because the left operand ends
    // the test early. This adopts a cycle that is already running on the sensor; the opposite
    // case, a page that shows running, is left as it is.
    if (m_running || !m_requests->sensorRunsCycle())
        return;
    showRunningState();
    if (m_equipment)
        m_equipment->setResultShowStatus(true);
}

void MainPage::stopSchemeRun()
{
    m_runManager->stopRun(m_requests->runTask(m_requestTimeoutMs, m_offline->images()));
}

// A single run leaves m_running and the buttons unchanged, since it ends by itself and needs no
// stop. The mask put over the view on sending is removed in onFinally rather than in the reply
// handler, so that a failure does not depend on the reply to clear it.
void MainPage::requestRunOnce(QWidget *view)
{
    if (warnIfThresholdsUnsaved(view))
        return;
    if (m_running)
        return;
    home::RequestSteps steps;
    steps.send = [this, view] {
        if (m_equipment) {
            m_equipment->setResultShowStatus(true);
            MainPageRequests::showMask(view, tr("启动中"), true);
        }
        m_requests->send(XEnum::OrderKey::MainRunOnce, m_requests->projectContent());
    };
    steps.onReply = [this](const QJsonObject &) {
        if (m_equipment)
            m_equipment->setLightValue(false);
    };
    steps.onFailure = [view](const QString &text) { home::showWarning(view, text); };
    steps.onFinally = [view] { MainPageRequests::showMask(view, QString(), false); };
    m_requests->wait(XEnum::OrderKey::MainRunOnce, m_longRequestTimeoutMs, home::runRequestTimeoutText(), steps);
}

// The page switches to running in the reply handler, not on sending. A refused or timed-out
// request therefore leaves the buttons in the stopped state and only shows the warning.
void MainPage::requestRunCycle(QWidget *view)
{
    if (m_running)
        return;
    if (warnIfThresholdsUnsaved(view) || !m_requests->checkProject(view))
        return;
    home::RequestSteps steps;
    steps.send = [this, view] {
        MainPageRequests::showMask(view, tr("启动中"), true);
        QLOG_INFO() << "continus running is start....";
        m_requests->send(XEnum::OrderKey::MainRunCycle, m_requests->projectContent());
    };
    steps.onReply = [this](const QJsonObject &) {
        showRunningState();
        if (m_equipment)
            m_equipment->setResultShowStatus(true);
    };
    steps.onFailure = [view](const QString &text) { home::showWarning(view, text); };
    steps.onFinally = [view] { MainPageRequests::showMask(view, QString(), false); };
    m_requests->wait(XEnum::OrderKey::MainRunCycle, m_longRequestTimeoutMs, home::runRequestTimeoutText(), steps);
}

void MainPage::requestStopRun(QWidget *view)
{
    if (!m_running)
        return;
    home::RequestSteps steps;
    steps.send = [this, view] {
        MainPageRequests::showMask(view, tr("停止中"), true);
        m_requests->send(XEnum::OrderKey::StopRun, m_requests->projectContent());
        // Result drawing on the image view is switched off as soon as the stop is sent, without
        // waiting for the reply. The page and its view are both looked up here, as either may be
        // absent.
        if (IImagePage *page = m_imagePage.page()) {
            if (IRoiView *roiView = page->imageView())
                roiView->setResultShowStatus(false);
        }
    };
    steps.onReply = [this](const QJsonObject &) { showStoppedState(); };
    steps.onFailure = [view](const QString &text) { home::showWarning(view, text); };
    steps.onFinally = [view] { MainPageRequests::showMask(view, QString(), false); };
    m_requests->wait(XEnum::OrderKey::StopRun, m_requestTimeoutMs, home::stopRequestTimeoutText(), steps);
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
    // The stop is needed only if the page and the sensor both report a running cycle. If m_running
    // is false the sensor is not asked at all; if it is true but the sensor is idle, editing is
    // requested directly, with no question and no stop.
    if (!(m_running && m_requests->sensorRunsCycle())) {
        // No edit request goes out for a project the sensor does not have.
        if (m_requests->checkProject(m_requests->messageParent()))
            requestEdit(enter, true);
        return;
    }
    if (!home::askQuestion(m_requests->messageParent(), question))
        return;
    if (!m_requests->checkProject(m_requests->messageParent()))
        return;
    // The callback writes to this local by reference, which relies on stopRun waiting for the
    // reply before it returns. It stays false if the stop is not confirmed, and then no edit
    // request follows.
    bool stopped = false;
    m_requests->stopRun(
        m_longRequestTimeoutMs,
        [this, &stopped] {
            showStoppedState();
            stopped = true;
        },
        stopSpinnerText);
    // The edit request follows the stop's reply, after its spinner is gone.
    if (stopped)
        requestEdit(enter, true);
}

void MainPage::requestEdit(const std::function<void()> &enter, bool spinner)
{
    home::RequestSteps steps;
    steps.send = [this, spinner] {
        if (spinner)
            m_requests->showSpinner(tr("请求中"), true);
        m_requests->send(XEnum::OrderKey::EditProject, m_requests->projectContent());
    };
    // The configuration is prepared before enter() opens anything: the project model is switched
    // to editing and the backup is taken while the project is still unedited. Taken later, the
    // backup could already contain edits. On failure none of this happens and the page stays as it
    // was.
    steps.onReply = [this, enter](const QJsonObject &) {
        m_config->setProjectModel(XEnum::ProjectModel::EditProject);
        m_config->setBackupProjectConfig(m_config->currentProjectConfig());
        m_config->setEditSourcePage(1);
        m_config->setTemporaryFilePaths(m_config->currentProjectConfig());
        enter();
    };
    steps.onFailure = [this](const QString &text) { home::showWarning(m_requests->messageParent(), text); };
    // Uses the same flag as the send step, so a caller that asked for no spinner, such as the tool
    // card edit, does not take down one it did not put up.
    steps.onFinally = [this, spinner] {
        if (spinner)
            m_requests->showSpinner(QString(), false);
    };
    m_requests->wait(XEnum::OrderKey::EditProject, m_requestTimeoutMs, tr("请求编辑当前方案超时"), steps);
}

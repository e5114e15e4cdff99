// Workspace: the ends of project editing (save, exit edit, save-as), its run requests and the offline test mode.
#include "workspace/equipment.h"

#include "comm/communimanager.h"
#include "comm/networkaccess.h"
#include "core/logger.h"
#include "model/configdata.h"
#include "widgets/drvmessagebox.h"
#include "widgets/filedialogcolumns.h"
#include "widgets/modalexec.h"
#include "workspace/homepage.h"
#include "workspace/imagepage.h"
#include "workspace/menubar.h"
#include "workspace/projectexporter.h"
#include "workspace/projectmanager.h"
#include "workspace/restorecopy.h"
#include "workspace/roiview.h"
#include "workspace/settingwizard.h"
#include "workspace/workspacelayout.h"
#include "workspace/workspacepages.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QStackedWidget>
#include <QUuid>

namespace {

// Ends a project edit in one of three ways: save through the wizard, roll back to the backup
// project, or export a copy and then roll back. Each way first stops a running cycle and gives up
// if that fails. A rollback on the sensor is a request whose reply handler, exitEditMode or
// finishSaveAs, puts the backup in as the current project and leaves the edit view. The offline
// test mode is switched here too, with its flag and signal ahead of the request to the sensor.
const QString &projectUuidKey()
{
    static const QString key = XEnum::toQString(XEnum::RequestParamKey::ProjectUuid);
    return key;
}

// A backup with this uuid is put back locally, without a restore request to the sensor.
const QString &defaultUuid()
{
    static const QString uuid = XEnum::toQString(XEnum::RequestParamKey::Default);
    return uuid;
}

// Codes for DrvMessageBox: the first four choose the icon, the last two the buttons.
constexpr int WarningIcon = 1;
constexpr int QuestionIcon = 2;
constexpr int ErrorIcon = 4;
constexpr int SuccessIcon = 6;
constexpr int OkButton = 0;
constexpr int OkCancelButtons = 1;

} // namespace

// The wizard's check comes first, so a refused step leaves the view and the run untouched. Failing
// to stop the run also ends the save, but by then the drawing on the image has been cleared.
void Equipment::slotSaveCurrentProjectConfig()
{
    // The save is the wizard's: one not made yet is made for it.
    ISettingWizard *wizard = settingWizard();
    if (wizard && !wizard->checkNext())
        return;
    if (m_imagePage)
        m_imagePage->hideItemInfo();
    if (IRoiView *view = imageView()) {
        view->clearScene();
        view->cancelDrawRoi();
    }
    if (m_imagePage)
        m_imagePage->setShowItemInfo(false);
    if (m_config->getRunningState() == int(XEnum::RunState::Cycle) && !m_runRequests.stopBeforeEditEnd())
        return;
    if (!wizard)
        return;
    // The order matters: the test run is stopped and the tool edit finished before the project is
    // saved.
    wizard->stopOfflineTestRun();
    wizard->finishToolEdit();
    wizard->saveProjectConfig();
}

// With should_request false the question is skipped and the edit is left at once. An answer other
// than 2 keeps the edit open.
void Equipment::slotRestoreCurrentProjectConfig(bool should_request)
{
    if (should_request && DrvMessageBox::showQuestion(this, tr("是否退出编辑"), QuestionIcon, OkCancelButtons) != 2)
        return;
    if (m_imagePage) {
        m_imagePage->hideItemInfo();
        if (IRoiView *view = imageView())
            view->cancelDrawRoi();
        m_imagePage->setShowItemInfo(false);
    }
    if (m_config->getRunningState() == int(XEnum::RunState::Cycle) && !m_runRequests.stopBeforeEditEnd())
        return;
    // Uses the member and not settingWizard(): leaving an edit must not create a wizard just to
    // reset it.
    if (m_settingWizard) {
        m_settingWizard->stopOfflineTestRun();
        m_settingWizard->resetOutputPage();
    }

    // Nothing on the sensor needs restoring in this case, so the steps of exitEditMode are done
    // here directly, without waiting for a reply.
    if (m_config->getBackupProjectConfig().Uuid == defaultUuid()) {
        m_config->setCurrentProjectConfig(m_config->getBackupProjectConfig());
        m_config->setProjectModel(XEnum::ProjectModel::Default);
        if (m_imagePage)
            m_imagePage->showLoadOfflineImageButton(true);
        if (m_settingWizard)
            m_settingWizard->finishToolEdit();
        resetImageView();
        backToMainPage();
        return;
    }

    // The message is built once, before the request, and captured by value, so what is sent does
    // not depend on later changes to the configuration.
    const QJsonObject restore = m_config->projectConfigToJson(trimmedRestoreCopy(m_config->getBackupProjectConfig()));
    NetworkAccess::instance()->syncRequest(
        m_hub, { projectUuidKey(), { XEnum::toQString(XEnum::OrderKey::RestoreCurrentProject) } },
        m_timing.requestTimeoutMs,
        [this, restore] { m_runRequests.queue(restore, XEnum::OrderKey::RestoreCurrentProject); },
        [this](const QJsonObject &) { exitEditMode(); },
        [this] { DrvMessageBox::showMessage(this, tr("退出编辑请求超时"), WarningIcon, OkButton); },
        [this] {
            m_config->setProjectModel(XEnum::ProjectModel::Default);
            if (m_imagePage)
                m_imagePage->showLoadOfflineImageButton(true);
        });
    setHasTemplateImage(true);
}

// The current project is replaced before the lists and the main page are refreshed, so they can
// show the restored one. The spin is hidden at the end for callers that raised it.
void Equipment::exitEditMode()
{
    const ProjectConfig restore = m_config->getBackupProjectConfig();
    m_config->setCurrentProjectConfig(restore);
    leaveRolledBackEditing(restore.Uuid);
    m_config->setProjectModel(XEnum::ProjectModel::Default);
    if (m_imagePage)
        m_imagePage->showLoadOfflineImageButton(true);
    backToMainPage();
    showWaitingSpin(QString(), false);
}

// Shared by both rollback replies. The lists are left alone for the default uuid; the tool edit
// and the image view are ended in either case.
void Equipment::leaveRolledBackEditing(const QString &restoredUuid)
{
    if (restoredUuid != defaultUuid()) {
        refreshProjectList();
        refreshMainPage();
    }
    if (m_settingWizard)
        m_settingWizard->finishToolEdit();
    resetImageView();
}

void Equipment::slotProjectConfigSaveAs()
{
    // The run is stopped while the file dialog is open, and its result is not looked at here; a
    // cycle still running is stopped again before the export.
    stopRequest(false);
    QFileDialog fileDialog(this, tr("保存文件"), QDir::homePath(), tr("方案 (*.projs)"));
    fileDialog.setAcceptMode(QFileDialog::AcceptSave);
    filedialogs::useOwnDialog(fileDialog);
    QString path;
    if (ModalExec::exec(&fileDialog) == QDialog::Accepted && !fileDialog.selectedFiles().isEmpty())
        path = fileDialog.selectedFiles().first();
    // Comes before the path is tested, so capture is restarted after a cancelled dialog as well.
    requestImageCapture();
    if (path.isEmpty()) {
        QLOG_ERROR() << "export_file_path.isEmpty()";
        return;
    }
    // The exported project is collected from the wizard's steps: one not made yet is made for it.
    ISettingWizard *wizard = settingWizard();
    if (wizard && !wizard->checkNext()) {
        QLOG_ERROR() << "m_pSettingPageSettingManage->checkNext()";
        return;
    }
    // The capture restarted above may count as a cycle, hence the second stop. Here a time-out
    // (-1) ends the save-as.
    if (m_config->getRunningState() == int(XEnum::RunState::Cycle) && stopRequest(false) != 0) {
        QLOG_ERROR() << "0 == stopRequest()";
        return;
    }
    if (wizard) {
        wizard->stopOfflineTestRun();
        wizard->saveOutputSettings();
        wizard->collectPageSettings();
    }

    // Taken after the wizard has collected its pages, so the export holds their settings. It is a
    // copy: the new uuid, name and time go into the file and leave the working project unchanged.
    ProjectConfig target = m_config->currentProjectConfig();
    target.Uuid = QUuid::createUuid().toString();
    target.Name = m_config->getNewProjectName();
    target.Time = quint32(QDateTime::currentSecsSinceEpoch());

    // The export is judged by its own result, however long it took.
    IProjectExporter::Result exported;
    // The text shown when no exporter could be made or when it returned without reporting; a
    // reported result replaces it whole.
    exported.text = tr("未知异常");
    std::unique_ptr<IProjectExporter> exporter
        = m_factory ? m_factory->createProjectExporter({ m_config, m_hub, this, imageSize() }) : nullptr;
    showWaitingSpin(tr("导出中"), true);
    if (exporter) {
        const IProjectExporter::Result result = exporter->exportOne(target, path);
        if (result.reported)
            exported = result;
    }
    showWaitingSpin(QString(), false);

    // A failed export returns before the restore request, so the edit stays open and can be
    // exported again.
    if (!exported.success) {
        DrvMessageBox::showMessage(this, exported.text, ErrorIcon, OkButton);
        return;
    }
    DrvMessageBox::showMessage(this, exported.text, SuccessIcon, OkButton);
    // The working changes now live in the file, so the sensor gets the backup back. finishSaveAs
    // runs on the reply; a time-out just shows its box.
    const QJsonObject restore = m_config->projectConfigToJson(m_config->getBackupProjectConfig());
    NetworkAccess::instance()->syncRequest(
        m_hub, { projectUuidKey(), { XEnum::toQString(XEnum::OrderKey::RestoreCurrentProject) } },
        m_timing.requestTimeoutMs,
        [this, restore] { m_runRequests.queue(restore, XEnum::OrderKey::RestoreCurrentProject); },
        [this](const QJsonObject &) { finishSaveAs(); },
        [this] { DrvMessageBox::showMessage(this, tr("另存为请求超时"), WarningIcon, OkButton); }, [] {});
}

// Unlike exitEditMode it resets the page stack, the menu bar and the image page itself instead of
// going through backToMainPage.
void Equipment::finishSaveAs()
{
    if (IRoiView *view = imageView())
        view->cancelDrawRoi();
    if (m_imagePage) {
        m_imagePage->setShowItemInfo(false);
        m_imagePage->hideItemInfo();
    }
    if (IRoiView *view = imageView())
        view->clearScene();
    // A copy, because its uuid is still needed after the current project has been replaced.
    const ProjectConfig restore = m_config->getBackupProjectConfig();
    m_config->setCurrentProjectConfig(restore);
    m_config->setProjectModel(XEnum::ProjectModel::Default);
    leaveRolledBackEditing(restore.Uuid);
    m_layout->pageStack()->setCurrentIndex(0);
    m_menuBar->showMenuBar(false);
    if (m_imagePage)
        m_imagePage->exitToolEditMode();
    m_config->setEditSourcePage(0);
    // Does nothing without a wizard; the -1 returned then is ignored.
    setLightValue(false);
}

// The flag is set before the signal, so receivers asking isOfflineTestMode() already get the new
// mode. slotExitOfflineTestMode keeps the same order.
void Equipment::slotEnterOfflineTestMode()
{
    m_isOfflineTestMode = true;
    Q_EMIT signalEnterOfflineTestMode();
    requestOfflineMode();
}

void Equipment::slotExitOfflineTestMode()
{
    m_isOfflineTestMode = false;
    Q_EMIT signalExitOfflineTestMode();
    requestOnlineMode();
}

// Sends the mode request alone; flag and signal belong to the slot above. The second text names
// the request in case of a time-out.
void Equipment::requestOfflineMode()
{
    m_runRequests.switchRunMode(QStringLiteral("OfflineMode"), "slotEnterOfflineTestMode timeout");
}

void Equipment::requestOnlineMode()
{
    m_runRequests.switchRunMode(QStringLiteral("OnlineMode"), "slotExitOfflineTestMode timeout");
}

// Stops the runs but stays in offline test mode: the flag is not cleared. Both the wizard and the
// home page are told, as far as they exist, since no record is kept here of which one started the
// run.
void Equipment::stopOfflineTest()
{
    if (!m_isOfflineTestMode)
        return;
    QLOG_DEBUG() << "Stop offline test";
    if (m_settingWizard)
        m_settingWizard->stopOfflineTestRun();
    if (m_homePage)
        m_homePage->stopCycleRun();
}

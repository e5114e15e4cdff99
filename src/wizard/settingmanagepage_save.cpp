// The setting wizard's save: the steps' settings into the working project, the project to the sensor, and the
// completion of an edited or new project.
#include "wizard/settingmanagepage.h"

#include "comm/communimanager.h"
#include "comm/networkaccess.h"
#include "core/logger.h"
#include "core/utils_json.h"
#include "model/configdata.h"
#include "model/secretredaction.h"
#include "model/xenum.h"
#include "outputmodel/unreadrecords.h"
#include "tooledit/toolsettingpage.h"
#include "tooledit/wizardimagepage.h"
#include "widgets/drvmessagebox.h"
#include "wizard/wizardsteps.h"
#include "workspace/deviceworkspace.h"
#include "workspace/replycheck.h"

namespace {

// Saves the wizard's settings and sees the save through. saveProjectConfig stores the output page,
// gathers the steps' settings into the working project, sends a copy without pictures and waits
// for the sensor's answer. Once that is accepted, the project index is updated,
// finishEditedProject or finishNewProject brings the workspace up to date, and sendLineLevels
// sends the output line levels. These later steps, with requests of their own, run inside the
// reply handler of the first request, so the waits are nested. The wizard may be gone after a wait
// or a message box, which is why a QPointer to it is tested before the work goes on.
constexpr int QuestionIcon = 2;
constexpr int OkCancelButtons = 1;

QString key(XEnum::RequestParamKey value)
{
    return XEnum::toQString(value);
}

// The hand-eye fields belong to the output step; everything else of the record to the camera step.
void takeHandEyeFields(XStruct::CalibrationConfig &into, const XStruct::CalibrationConfig &from)
{
    // Just these five fields are overwritten; whatever lens correction the target record holds
    // stays as it was.
    into.HandEyeTransFormEnable = from.HandEyeTransFormEnable;
    into.HandEyeTransFormFilePath = from.HandEyeTransFormFilePath;
    into.HandEyeTransFormFileMD5 = from.HandEyeTransFormFileMD5;
    into.HandEyeTransFormFileRaw = from.HandEyeTransFormFileRaw;
    into.HandEyeTransformMode = from.HandEyeTransformMode;
}

// The save's waits end on the answer to their own order, and at once when the link fails.
NetworkAccess::Awaited awaitedAnswer(XEnum::OrderKey order)
{
    NetworkAccess::Awaited awaited { key(XEnum::RequestParamKey::ProjectUuid), { XEnum::toQString(order) } };
    // With this set, a lost link reaches the reply handler as a reply of its own kind, so handlers
    // have to test NetworkAccess::isLinkLoss before they read the reply as the sensor's answer.
    awaited.linkLossEnds = true;
    return awaited;
}

} // namespace

QString SettingManagePage::linkLostSavingText()
{
    return tr("保存时与传感器的连接已断开，无法确定方案是否已保存，请在连接恢复后再次保存");
}

// Runs in the send step of the save, just before the copy is made, so the copy holds what the
// pages show at that moment. It changes the working project in place, and those changes stay even
// when the sensor refuses the save.
void SettingManagePage::collectPageSettings()
{
    ProjectConfig &project = m_config->currentProjectConfig();
    const bool onCameraStep = currentStep() == CameraStep;
    project.Camera = m_cameraStep->getCameraConfig();
    project.Trigger = m_cameraStep->getTriggerConfig();
    project.CommuniInput = m_cameraStep->getCommuniInputConfig();
    // A lens correction run on the camera step reaches the project only from the camera page while it is shown.
    XStruct::CalibrationConfig calibration = onCameraStep ? m_cameraStep->getCalibrationConfig() : project.Calibration;
    // Has to follow the choice of the base record, because it overwrites part of it. Saved from
    // the output step, for example, the lens fields come from the project and the hand-eye fields
    // from the output page.
    takeHandEyeFields(calibration, m_outputStep->calibrationConfig());
    project.Calibration = calibration;

    const QMap<QString, int> &conditions = m_toolPage->toolMap();
    for (XStruct::TemplateData &templ : project.TemplateList) {
        // The map is keyed by template Uuid. A template without an entry keeps the condition it
        // has, and one without elements is passed over because first() needs a non-empty list.
        if (conditions.contains(templ.Uuid) && !templ.ElementList.isEmpty())
            templ.ElementList.first().ResultCondition = conditions.value(templ.Uuid);
    }
    m_outputStep->collectIoSettings(project.HardWare);
    // The first template becomes the current one on every save; with no templates the old id
    // stays.
    if (!project.TemplateList.isEmpty())
        project.CurrentTemplateId = project.TemplateList.first().Uuid;
}

// Works on a copy by value, so the working project keeps its pictures for the pages that still
// show them. Only the first element of each template is stripped: its source picture and the
// pattern picture of each of its tools.
ProjectConfig SettingManagePage::withoutPictures(const ProjectConfig &project)
{
    ProjectConfig copy = project;
    for (XStruct::TemplateData &templ : copy.TemplateList) {
        if (templ.ElementList.isEmpty())
            continue;
        XStruct::ElementData &element = templ.ElementList.first();
        element.SrcRawData.clear();
        for (XStruct::ToolData &tool : element.ToolDataList)
            tool.PatternRawData.clear();
    }
    return copy;
}

void SettingManagePage::saveProjectConfig()
{
    // A record the program could not read whole would go back as the default it was given instead.
    if (m_config->getProjectModel() == XEnum::ProjectModel::EditProject) {
        // Checked before the output page stores anything, so that a refusal here leaves the
        // working project untouched.
        const QStringList unread = dravel::om::unreadRecords(*m_config);
        if (!unread.isEmpty()) {
            showWarning(tr("方案中以下记录未能完整读取，保存会以默认内容覆盖传感器上的记录，因此未保存：\n%1")
                            .arg(unread.join(QLatin1Char('\n'))));
            return;
        }
    }
    // When saving from an earlier step, the output page is refreshed before its settings are
    // stored. On the output step itself the refresh is left out and the page is stored as it
    // stands.
    if (currentStep() != OutputStep)
        m_outputStep->page()->refreshView(2);
    m_outputStep->page()->saveSettings();
    m_outputStep->resetOutputPage();

    const XEnum::ProjectModel model = m_config->getProjectModel();
    // With no edit or new project open there is nothing to send. The output page has been stored
    // and reset by then all the same.
    if (model == XEnum::ProjectModel::Default)
        return;
    const bool newProject = model == XEnum::ProjectModel::NewProject;
    const QString timeoutText = newProject ? tr("新建方案保存配置超时") : tr("更新方案保存配置超时");

    QString error;
    // Zero means the project passed. Any other result ends the save before the spinner is shown or
    // a serial number is used up.
    if (m_config->checkProjectConfig(m_config->currentProjectConfig(), error) != 0) {
        showWarning(tr("系统参数发生错误，请重启软件后重试，错误原因：%1").arg(error));
        return;
    }

    const QPointer<SettingManagePage> self(this);
    // Shared copies keep the configuration and the hub alive through the wait, even if the wizard
    // that holds m_config and m_hub is destroyed meanwhile.
    const std::shared_ptr<ConfigData> config = m_config;
    const std::shared_ptr<CommuniManager> hub = m_hub;
    // The callbacks below capture these locals by reference, so syncRequest must have run the last
    // of them before it returns. The reply handler records the outcome here and the closing
    // callback acts on it.
    QString refusal;
    bool accepted = false;
    // A link that closes while the answer is on its way leaves the save's outcome unknown: the wait ends then, and
    // the user is told so at once.
    bool linkLost = false;
    // Handed back when the save does not go through, so that the next try takes the same number.
    const int serialNumber = config->curSerialNumber();
    NetworkAccess::instance()->syncRequest(
        hub, awaitedAnswer(XEnum::OrderKey::UpdateProject), m_requestTimeoutMs,
        [&] {
            if (m_workspace)
                m_workspace->showWaitingSpin(tr("请等待"), true);
            collectPageSettings();
            // The serial number is filled into the copy, not into the working project. If the
            // project has -1 and the current number is 7, the copy goes out with 7 and the current
            // number becomes -1. After a refusal the closing callback puts 7 back, and as the
            // project still has -1, the next try takes 7 again.
            ProjectConfig copy = withoutPictures(config->currentProjectConfig());
            if (copy.SerialNumber == -1)
                copy.SerialNumber = config->curSerialNumber();
            config->setCurSerialNumber(-1);
            const QString order = XEnum::toQString(XEnum::OrderKey::UpdateProject);
            const QJsonObject content = config->projectConfigToJson(copy);
            hub->slotControlToCommuniManager(config->makeRequestEnvelope(content, order));
            // A second envelope is built for the log, so cutting the training picture out of it
            // cannot alter the message that was sent.
            QJsonObject logged = config->makeRequestEnvelope(content, order);
            Utils::removeJsonPath(logged,
                                  { QStringLiteral("Content"), QStringLiteral("TemplateList"),
                                    QStringLiteral("ElementList"), QStringLiteral("ToolDataList"),
                                    QStringLiteral("TraincvMat"), QStringLiteral("cvMat") });
            QLOG_DEBUG() << "update project:" << redactedJsonText(logged);
        },
        [&](const QJsonObject &reply) {
            // A refused save takes the time-out branch below, with the sensor's text.
            linkLost = NetworkAccess::isLinkLoss(reply);
            // Returning here leaves refusal empty, and the closing callback then shows the
            // link-loss text instead of a sensor text.
            if (linkLost)
                return;
            refusal = sensorRefusalText(reply);
            if (!self || !refusal.isEmpty())
                return;
            // Set before the completion steps, so the save counts as done from here on. If the
            // restore request or a line level fails later, the project model is still reset to
            // Default and the serial number is not handed back.
            accepted = true;
            // Must come before finishNewProject, which counts the index entries to find out
            // whether the new project is the only one.
            config->updateProjectIndexFromConfig(config->currentProjectConfig());
            if (newProject)
                finishNewProject();
            else
                finishEditedProject();
            // Completing a new project can open a message box and wait for a second answer, and
            // the wizard may have been destroyed during either.
            if (!self)
                return;
            // Shown again because restoreNewProject hides the spinner when its own request ends,
            // while the line levels are still to be sent.
            if (m_workspace)
                m_workspace->showWaitingSpin(tr("请等待"), true);
            sendLineLevels();
        },
        [&] { showWarning(timeoutText); },
        [&] {
            // After a plain time-out both tests fail, so the user sees just the time-out text. A
            // lost link and a refusal exclude each other, since the reply handler returns before
            // it reads a refusal from a link loss.
            if (linkLost)
                showWarning(linkLostSavingText());
            else if (!refusal.isEmpty())
                showWarning(refusal);
            // Refused or unanswered: the edit, the working project and the wizard stay, and the save can be tried
            // again.
            if (accepted)
                config->setProjectModel(XEnum::ProjectModel::Default);
            else if (config->curSerialNumber() == -1)
                config->setCurSerialNumber(serialNumber);
            if (!self)
                return;
            if (accepted)
                m_imagePage->showLoadOfflineImageButton(true);
            // Ends the spinner for the whole save, including the one sendLineLevels shows again
            // after each line.
            if (m_workspace)
                m_workspace->showWaitingSpin(tr("请等待"), false);
        });
}

void SettingManagePage::finishEditedProject()
{
    // The stored project is updated first, so that the list and main page refreshed below work
    // from the saved settings.
    m_config->updateProjectConfig(m_config->currentProjectConfig());
    if (!m_workspace)
        return;
    m_workspace->refreshProjectList();
    m_workspace->refreshMainPage();
    m_workspace->backToMainPage();
    m_workspace->resetImageView();
    m_workspace->setResultShowStatus(true);
}

void SettingManagePage::finishNewProject()
{
    m_config->updateProjectConfig(m_config->currentProjectConfig());
    if (m_workspace) {
        m_workspace->showMainPage();
        m_workspace->setResultShowStatus(true);
    }
    // The new project is already in the index, so a size of 1 means there is no other project.
    // With two or more the question is skipped and the restore request follows directly.
    if (m_config->getProjectIndexList().size() == 1) {
        const QPointer<SettingManagePage> self(this);
        // A non-zero result of the box counts as declined.
        const bool declined = DrvMessageBox::showMessage(
            nullptr, tr("当前没有活动的方案，是否将此新的方案设置为活动方案？"), QuestionIcon, OkCancelButtons);
        if (!self)
            return;
        if (declined) {
            if (!m_workspace)
                return;
            // Declining sets the current project to the Default key and returns before
            // restoreNewProject, so no restore request goes to the sensor.
            m_config->setCurrentProjectUuid(key(XEnum::RequestParamKey::Default));
            m_workspace->refreshProjectList();
            return;
        }
    }
    QString error;
    const ProjectConfig &backup = m_config->getBackupProjectConfig();
    // A backup with the Default key holds no project to check. For another one a failed check
    // stops the restore, but not the save, which the sensor has already accepted.
    if (backup.Uuid != key(XEnum::RequestParamKey::Default) && m_config->checkProjectConfig(backup, error) != 0) {
        showWarning(tr("系统参数发生错误，请重启软件后重试，错误原因：%1").arg(error));
        return;
    }
    restoreNewProject();
}

void SettingManagePage::restoreNewProject()
{
    const QPointer<SettingManagePage> self(this);
    const std::shared_ptr<ConfigData> config = m_config;
    const std::shared_ptr<CommuniManager> hub = m_hub;
    QString refusal;
    NetworkAccess::instance()->syncRequest(
        hub, awaitedAnswer(XEnum::OrderKey::RestoreCurrentProject), m_requestTimeoutMs,
        [&] {
            if (m_workspace)
                m_workspace->showWaitingSpin(tr("请等待"), true);
            const ProjectConfig copy = withoutPictures(config->currentProjectConfig());
            hub->slotControlToCommuniManager(config->makeRequestEnvelope(
                config->projectConfigToJson(copy), XEnum::toQString(XEnum::OrderKey::RestoreCurrentProject)));
        },
        [&](const QJsonObject &reply) {
            // Both failures share one text here, and a non-empty text keeps the views from being
            // refreshed. After a time-out it stays empty, so the closing callback adds no second
            // warning.
            refusal = NetworkAccess::isLinkLoss(reply) ? linkLostSavingText() : sensorRefusalText(reply);
            if (!self || !refusal.isEmpty())
                return;
            if (m_workspace) {
                m_workspace->refreshProjectList();
                m_workspace->refreshMainPage();
                m_workspace->resetImageView();
            }
            m_imagePage->hideItemInfo();
            if (IToolRoiView *view = m_imagePage->imageView())
                view->clearScene();
        },
        [&] { showWarning(tr("新建方案保存配置超时")); },
        [&] {
            if (!refusal.isEmpty())
                showWarning(refusal);
            if (self && m_workspace)
                m_workspace->showWaitingSpin(tr("请等待"), false);
        });
}

void SettingManagePage::sendLineLevels()
{
    const QPointer<SettingManagePage> self(this);
    const std::shared_ptr<ConfigData> config = m_config;
    const std::shared_ptr<CommuniManager> hub = m_hub;
    for (int line = 0; line < 3; ++line) {
        // Fetched anew for each line, because the wait in the previous round may have let the
        // working project change.
        const ProjectConfig &project = config->currentProjectConfig();
        // The line that drives the light source keeps its level.
        if (project.Camera.GpioOutEnable && project.Camera.TriggerSource == line)
            continue;
        const QJsonObject content { { key(XEnum::RequestParamKey::ProjectUuid), config->getCurrentProjectUuid() },
                                    { XEnum::toQString(XEnum::ContentKey::Index), line },
                                    { XEnum::toQString(XEnum::ContentKey::Value),
                                      project.HardWare.OutLine[line].ActiveLevelType } };
        // One request per line, each waited for before the next. A time-out or lost link is only
        // logged and the loop goes on, so three silent lines can take three full time-outs.
        NetworkAccess::instance()->syncRequest(
            hub, awaitedAnswer(XEnum::OrderKey::OutlineActiveLevelChanged), m_requestTimeoutMs,
            [&] {
                hub->slotControlToCommuniManager(
                    config->makeRequestEnvelope(content, XEnum::toQString(XEnum::OrderKey::OutlineActiveLevelChanged)));
            },
            [](const QJsonObject &reply) {
                if (NetworkAccess::isLinkLoss(reply)) {
                    QLOG_DEBUG() << "outline reset error: the link was lost";
                }
            },
            [] { QLOG_DEBUG() << "outline reset error"; },
            [&] {
                if (self && m_workspace)
                    m_workspace->showWaitingSpin(QString(), true);
            });
        if (!self)
            return;
    }
}

// The project operations of the management page: new, copy, delete, switch, edit and switch settings.
#include "projects/projectmanagepage.h"

#include "core/logger.h"
#include "model/configdata.h"
#include "model/projecttitle.h"
#include "projects/formprojectswitchsetting.h"
#include "projects/newprojectdialog.h"
#include "projects/schemeitems.h"
#include "widgets/modalexec.h"
#include "widgets/qprogress.h"
#include "workspace/deviceworkspace.h"

#include "ui_projectmanagepage.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QUuid>

namespace {

constexpr int WarningIcon = 1;
constexpr int QuestionIcon = 2;
constexpr int OkButton = 0;
constexpr int OkCancelButtons = 1;
constexpr int YesNoButtons = 3;
const QSize ProgressSize(400, 200);

QString key(XEnum::RequestParamKey k)
{
    return XEnum::toQString(k);
}

// Builds the request content that names a single project and nothing else.
QJsonObject uuidContent(const QString &uuid)
{
    return QJsonObject { { key(XEnum::RequestParamKey::ProjectUuid), uuid } };
}

} // namespace

// Creates a project on the sensor, then prepares the local configuration and opens the setting
// wizard. The limit, the storage and the running cycle are dealt with before the name is asked
// for, and the local configuration changes only after the sensor has agreed.
void ProjectManagePage::newProject()
{
    QLOG_DEBUG() << "new project";
    if (!m_equipment)
        return;
    if (m_config->getProjectIndexList().size() >= m_config->getMaxProjectNumber()) {
        showMessage(tr("最多支持添加%1个方案").arg(m_config->getMaxProjectNumber()), WarningIcon, OkButton);
        return;
    }
    if (checkStorageInfo() != 0)
        return;
    if (!stopBeforeChange(tr("正在运行中，是否确认停止运行？"), tr("新建方案请求超时")))
        return;

    // The choices are copied out of the dialog, which is destroyed before the request starts its
    // wait.
    QString name;
    int type = 0;
    {
        NewProjectDialog dialog(m_config, NewProjectDialog::NewMode, this);
        ModalExec::exec(&dialog);
        name = dialog.projectName();
        type = dialog.projectType();
    }
    // No name means no project; nothing has been sent for it yet.
    if (name.isEmpty())
        return;

    // The id is made here and sent to the sensor, so both sides know the project by the same uuid
    // from the start.
    const QString uuid = QUuid::createUuid().toString();
    const Outcome created = request(XEnum::OrderKey::NewProject, uuidContent(uuid), m_requestTimeoutMs, tr("请等待"),
                                    tr("新建方案请求超时"));
    // pageGone is tested ahead of ok, because the failure branch already uses members.
    if (created.pageGone)
        return;
    if (!created.ok) {
        showWaitingSpin(QString(), false);
        showMessage(created.failure, WarningIcon, OkButton);
        return;
    }

    m_config->setCurrentProjectUuid(uuid);
    m_config->setProjectModel(XEnum::ProjectModel::NewProject);
    // The backup has to be taken before the reset on the next line, or it would hold the blank
    // configuration instead of the previous one.
    m_config->setBackupProjectConfig(m_config->currentProjectConfig());
    m_config->resetCurrentProjectConfig();
    // The reply may carry a whole configuration under the uuid key. It then serves as the base of
    // the new project; without it the reset configuration is used.
    const QJsonValue base = created.content.value(key(XEnum::RequestParamKey::ProjectUuid));
    if (base.isObject()) {
        ProjectConfig project;
        m_config->parseProjectConfig(base.toObject(), project);
        m_config->setCurrentProjectConfig(project);
        // Stated again after the base is in place, so that the new id holds whatever uuid the base
        // brought along.
        m_config->setCurrentProjectUuid(uuid);
    }
    // A reference to the live configuration, so the lines below change it directly. Templates,
    // calibration, switch and trigger data start empty; what is not set here, such as the camera
    // settings, stays as the base or the reset left it.
    ProjectConfig &project = m_config->currentProjectConfig();
    project.TemplateList.clear();
    project.Calibration = XStruct::CalibrationConfig();
    project.ProjectSwitch = ProjectSwitchData();
    project.Trigger = TriggerData();
    project.Uuid = uuid;
    project.Name = name;
    // Whole seconds fit in 32 bits; milliseconds since the epoch would not.
    project.Time = quint32(QDateTime::currentSecsSinceEpoch());
    project.Type = type;
    project.SerialNumber = m_config->curSerialNumber();
    // ProjectMigration converts only versions below "2.0", so a project made here is left as it is
    // by that conversion.
    project.ProjectVersion = QStringLiteral("2.0");
    project.IsShowCodeData = false;

    m_config->setEditSourcePage(2);
    m_equipment->refreshWizard();
    m_equipment->enterSettingWizard();
    showWaitingSpin(QString(), false);
    if (isVisible())
        close();
}

// Copies a project under a new id and name. The sensor does the copying; the local list gets the
// new entry only when the sensor reports success.
void ProjectManagePage::slotCopyItem(QWidget *widget)
{
    if (m_config->getProjectIndexList().size() >= m_config->getMaxProjectNumber()) {
        showMessage(tr("最多支持添加%1个方案").arg(m_config->getMaxProjectNumber()), WarningIcon, OkButton);
        return;
    }
    // A reload during the nested wait of the storage request may delete the row.
    QPointer<SchemeItems> row = qobject_cast<SchemeItems *>(widget);
    // The cast gives null for a null widget as well as for one of another class, so both end here.
    if (!row) {
        QLOG_WARN() << "toolItem is null";
        return;
    }
    // Nothing goes to the sensor for a copy that cannot run.
    if (row->projectIndex().Uuid.isEmpty())
        return;
    if (checkStorageInfo() != 0)
        return;
    if (!row) {
        QLOG_WARN() << "toolItem is null";
        return;
    }
    // Taken by value: the dialog and the request below may outlast the row.
    const ProjectIndex source = row->projectIndex();
    if (source.Uuid.isEmpty())
        return;
    if (!isValidUuid(source.Uuid)) {
        showMessage(tr("当前方案ID参数错误"), WarningIcon, OkButton);
        return;
    }

    QString name;
    {
        NewProjectDialog dialog(m_config, NewProjectDialog::CopyMode, this);
        // The dialog opens with a proposal: "A" is offered as "A-copy".
        dialog.setProjectName(tr("%1-copy").arg(source.Name));
        ModalExec::exec(&dialog);
        name = dialog.projectName();
    }
    if (name.isEmpty())
        return;

    // Starts from the source's entry so that the fields not set below carry over. The switch type
    // and keyword are cleared, so the copy does not take over the keyword that belongs to the
    // source.
    ProjectIndex copy = source;
    copy.Uuid = QUuid::createUuid().toString();
    copy.Name = name;
    copy.Time = quint32(QDateTime::currentSecsSinceEpoch());
    copy.ProjectSwitch.Type = 0;
    copy.ProjectSwitch.Keyword.clear();
    copy.SerialNumber = m_config->curSerialNumber();
    // The serial number is used up here, before the check and the request, so it is back at -1
    // whether or not the copy succeeds.
    m_config->setCurSerialNumber(-1);

    QString error;
    // A non-zero return means that the entry is not valid, with the reason in error; nothing is
    // sent then.
    if (m_config->checkProjectIndex(copy, error) != 0) {
        showMessage(tr("系统参数发生错误，请重启软件后重试，错误原因：%1").arg(error), WarningIcon, OkButton);
        return;
    }
    QJsonObject content = m_config->projectIndexToJson(copy);
    // The content describes the new project in full, and this one extra key tells which project to
    // copy from.
    content.insert(XEnum::toQString(XEnum::ProjectKey::CopyUuid), source.Uuid);
    const Outcome copied
        = request(XEnum::OrderKey::CopyProject, content, m_requestTimeoutMs, tr("拷贝中"), tr("拷贝超时"));
    if (copied.pageGone)
        return;
    if (copied.ok)
        m_config->updateProjectIndex(copy, true);
    showWaitingSpin(QString(), false);
    if (!copied.ok)
        showMessage(copied.failure, WarningIcon, OkButton);
}

// Settles all questions and checks every uuid before the first deletion, so a refusal or an
// invalid entry leaves the whole selection in place.
void ProjectManagePage::deleteSelected()
{
    const QList<ProjectIndex> projects = selectedProjects();
    if (projects.isEmpty())
        return;
    bool autoSwitch = false;
    const QString current = m_config->getCurrentProjectUuid();
    for (const ProjectIndex &project : projects) {
        if (!current.isEmpty() && project.Uuid == current) {
            if (isCycleRunning()) {
                showMessage(tr("方案[%1]正在运行中，不可删除").arg(projectTitle(project)), WarningIcon, OkButton);
                return;
            }
            // Another project can become current only if one remains. With five projects and two
            // selected, three remain and the switch is announced; with all five selected this
            // question is passed over.
            if (m_config->getProjectIndexList().size() > projects.size()) {
                if (showMessage(tr("删除当前方案[%1]，将会自动分配另一个方案为当前方案，确定是否继续删除？")
                                    .arg(projectTitle(project)),
                                QuestionIcon, OkCancelButtons)
                    != 0)
                    return;
                // Also records that the user has already agreed, so the general question below is
                // not asked as well.
                autoSwitch = true;
            }
        }
        if (!isValidUuid(project.Uuid)) {
            showMessage(tr("方案[%1]参数错误").arg(projectTitle(project)), WarningIcon, OkButton);
            return;
        }
    }
    if (!autoSwitch) {
        const QString question = ui->pb_batch->isChecked()
            ? tr("是否删除选中的%1个方案").arg(projects.size())
            : tr("是否删除方案[%1]？").arg(projectTitle(projects.first()));
        if (showMessage(question, QuestionIcon, OkCancelButtons) != 0)
            return;
    }
    // The deletion waits in nested loops and may outlive the page, so the button is touched only
    // if the page still exists.
    const QPointer<ProjectManagePage> alive(this);
    slotDeleteItem(projects, autoSwitch);
    if (alive)
        ui->pb_batch->setChecked(false);
}

// Deletes the projects one by one, on the sensor first and then in the local list and the rows. A
// failed project keeps its entry and row, and the loop goes on with the next.
void ProjectManagePage::slotDeleteItem(QList<ProjectIndex> pIndexList, bool autoSwitch)
{
    // On the heap: deleting the page during a wait deletes its children, this one too.
    const QPointer<QProgress> progress = new QProgress(pIndexList.size(), ProgressSize, this);
    progress->show();
    QStringList failed;
    bool wasCurrent = false;
    for (int i = 0; i < pIndexList.size(); ++i) {
        const ProjectIndex &project = pIndexList.at(i);
        if (!isValidUuid(project.Uuid)) {
            QLOG_WARN() << "invalid uuid:" << project.Uuid;
            delete progress.data();
            return;
        }
        if (project.Uuid == m_config->getCurrentProjectUuid())
            wasCurrent = true;
        progress->setProgress(i + 1);
        progress->setTitle(tr("正在删除方案:%1").arg(projectTitle(project)));
        // The texts for the waiting display and the timeout are empty, since the progress window
        // already names the project and a failure is reported by title at the end.
        const Outcome deleted = request(XEnum::OrderKey::DeleteProject, uuidContent(project.Uuid), m_requestTimeoutMs,
                                        QString(), QString());
        if (deleted.pageGone)
            return;
        if (deleted.ok) {
            m_config->removeProjectIndex(project.Uuid);
            removeProjectItem(project.Uuid);
        } else {
            failed.append(projectTitle(project));
        }
    }
    delete progress.data();
    if (!failed.isEmpty())
        showMessage(tr("%1个方案删除失败:\n%2").arg(failed.size()).arg(failed.join(QLatin1Char('\n'))), WarningIcon,
                    OkButton);

    // Read after the loop, so it holds what is left once the deleted entries have been removed.
    const QVector<ProjectIndex> &remaining = m_config->getProjectIndexList();
    if (autoSwitch && !remaining.isEmpty()) {
        slotActiveItem(remaining.first().Uuid);
    } else if (wasCurrent) {
        // Both the working configuration and the backup go back to the loaded one, so neither
        // keeps the data of the project that was current.
        m_config->setCurrentProjectConfig(m_config->loadedProjectConfig());
        m_config->setBackupProjectConfig(m_config->loadedProjectConfig());
        if (m_equipment)
            m_equipment->refreshMainPage();
    }
}

// Makes another project current on the sensor, takes over the configuration it sends back and
// resets the output lines to match. The uuid is taken by value, so a caller may pass one from the
// project list even though that list can change during the waits.
void ProjectManagePage::slotActiveItem(QString uuid)
{
    if (!m_equipment)
        return;
    if (!isValidUuid(uuid)) {
        QLOG_WARN() << "invalid uuid:" << uuid;
        showMessage(tr("当前方案ID参数错误"), WarningIcon, OkButton);
        return;
    }
    // The running cycle must be stopped, with the user's consent, before the sensor is asked to
    // switch.
    if (!stopBeforeChange(tr("是否停止运行当前方案？"), tr("停止任务请求超时")))
        return;

    const Outcome switched = request(XEnum::OrderKey::SwitchProject, uuidContent(uuid), m_requestTimeoutMs,
                                     tr("请等待"), tr("切换方案超时"));
    if (switched.pageGone)
        return;
    if (!switched.ok) {
        showWaitingSpin(QString(), false);
        showMessage(switched.failure, WarningIcon, OkButton);
        return;
    }
    const QJsonValue config = switched.content.value(XEnum::toQString(XEnum::DeviceConfigKey::CurrentProjectConfig));
    if (!config.isObject()) {
        showWaitingSpin(QString(), false);
        QLOG_WARN() << "no project config data!" << switched.content;
        return;
    }
    ProjectConfig project;
    m_config->parseProjectConfig(config.toObject(), project);
    // The new configuration must be in place before the refreshes that follow, so that they do not
    // work from the old project.
    m_config->setCurrentProjectConfig(project);
    updateData();
    QLOG_DEBUG() << "switched to project" << project.Uuid;
    m_equipment->refreshMainPage();
    m_equipment->resetImageView();

    // The output lines start from the new project's idle levels; the light trigger's line is left alone.
    for (int line = 0; line < 3; ++line) {
        // Fetched anew for each line, because the request at the end of the previous round waited
        // in a nested loop and the configuration may have been replaced in it.
        const ProjectConfig &working = m_config->currentProjectConfig();
        if (working.Camera.GpioOutEnable && working.Camera.TriggerSource == line)
            continue;
        QJsonObject content = uuidContent(m_config->getCurrentProjectUuid());
        content.insert(XEnum::toQString(XEnum::ContentKey::Index), line);
        content.insert(XEnum::toQString(XEnum::ContentKey::Value),
                       working.HardWare.OutLine[size_t(line)].ActiveLevelType);
        const Outcome reset = request(XEnum::OrderKey::OutlineActiveLevelChanged, content, m_requestTimeoutMs,
                                      QString(), tr("重置输出超时"));
        if (reset.pageGone)
            return;
        showWaitingSpin(QString(), false);
        // A line that cannot be reset is reported, but the switch stands and the remaining lines
        // still get their turn.
        if (!reset.ok)
            showMessage(reset.failure, WarningIcon, OkButton);
    }

    // Only consent closes the page and starts the run; any other answer leaves the page open with
    // the new project current.
    if (showMessage(tr("方案切换成功，是否立即运行？"), QuestionIcon, OkCancelButtons) == 0) {
        if (m_equipment)
            m_equipment->backToMainPageAndRun();
        close();
    }
}

// Asks the sensor to open a project for editing and then enters the setting wizard. Nothing local
// changes until the sensor has accepted the request.
void ProjectManagePage::slotEditItem(QWidget *widget)
{
    auto *row = qobject_cast<SchemeItems *>(widget);
    if (!row) {
        QLOG_WARN() << "toolItem is null";
        return;
    }
    // Copied out of the row, which is not used again after this and may go during the waits below.
    const QString uuid = row->projectIndex().Uuid;
    if (uuid.isEmpty())
        return;
    if (!isValidUuid(uuid)) {
        showMessage(tr("当前方案ID参数错误"), WarningIcon, OkButton);
        return;
    }
    // The question comes only for a project that is not current; for the current one the
    // comparison fails and no box is shown.
    if (uuid != m_config->getCurrentProjectUuid()
        && showMessage(tr("编辑完方案后，会将此方案切换为当前运行方案，是否要继续？"), QuestionIcon, YesNoButtons) != 0)
        return;
    if (!stopBeforeChange(tr("是否停止运行当前方案？"), tr("停止任务请求超时")))
        return;

    const Outcome edited = request(XEnum::OrderKey::EditProject, uuidContent(uuid), m_requestTimeoutMs, tr("请等待"),
                                   tr("请求编辑当前方案超时"));
    if (edited.pageGone)
        return;
    if (!edited.ok) {
        showWaitingSpin(QString(), false);
        showMessage(edited.failure, WarningIcon, OkButton);
        return;
    }
    m_config->setProjectModel(XEnum::ProjectModel::EditProject);
    // Taken before the reply is loaded, so the backup holds the configuration from before the
    // edit, even when another project becomes current.
    m_config->setBackupProjectConfig(m_config->currentProjectConfig());
    m_config->setEditSourcePage(2);
    const QJsonValue reply = edited.content.value(XEnum::toQString(XEnum::ContentKey::ConcreteReply));
    if (reply.isObject()) {
        // The sensor has made the project current and sent its configuration.
        if (uuid != m_config->getCurrentProjectUuid())
            m_config->loadData(reply.toObject());
        m_config->setTemporaryFilePaths(m_config->currentProjectConfig());
    } else {
        QLOG_WARN() << "invalid reply:" << edited.content;
    }
    if (m_equipment)
        m_equipment->enterSettingWizard();
    showWaitingSpin(QString(), false);
    close();
}

// Lets the user edit a project's switch settings and sends them to the sensor. It works on a copy
// of the row's entry, and the stored one is updated only after the sensor has confirmed.
void ProjectManagePage::slotSwitchSettingItem(QWidget *widget)
{
    auto *row = qobject_cast<SchemeItems *>(widget);
    if (!row) {
        QLOG_WARN() << "toolItem is null";
        return;
    }
    ProjectIndex project = row->projectIndex();
    if (!isValidUuid(project.Uuid)) {
        showMessage(tr("当前方案ID参数错误"), WarningIcon, OkButton);
        return;
    }
    if (!stopBeforeChange(tr("是否停止运行当前方案？"), tr("停止任务请求超时")))
        return;

    {
        // The form has no parent to be centred on, so its position is set by hand. Its data is
        // read before it is destroyed at the end of the block.
        FormProjectSwitchSetting form(m_config, project, nullptr);
        placeSwitchForm(&form);
        ModalExec::exec(&form);
        project.ProjectSwitch = form.switchData();
    }

    // Only the id and the switch settings are sent, not the project's whole entry.
    QJsonObject content { { XEnum::toQString(XEnum::ProjectKey::Uuid), project.Uuid },
                          { XEnum::toQString(XEnum::ProjectKey::ProjectSwitch),
                            m_config->projectSwitchToJson(project.ProjectSwitch) } };
    QLOG_DEBUG() << "UpdateSwitchConfig:" << content;
    const Outcome updated = request(XEnum::OrderKey::UpdateSwitchConfig, content, m_requestTimeoutMs, tr("请等待"),
                                    tr("更新方案参数超时"));
    if (updated.pageGone)
        return;
    if (updated.ok) {
        m_config->updateProjectIndex(project, true);
        // For the current project the settings are held twice, in the list entry and in the
        // working configuration, and the two must stay equal.
        if (project.Uuid == m_config->getCurrentProjectUuid())
            m_config->currentProjectConfig().ProjectSwitch = project.ProjectSwitch;
    }
    // The project mode returns to its default on success and on failure alike.
    m_config->setProjectModel(XEnum::ProjectModel::Default);
    showWaitingSpin(QString(), false);
    if (!updated.ok)
        showMessage(updated.failure, WarningIcon, OkButton);
}

// Centres the form over the workspace, or on the primary screen when there is no workspace or the
// form would reach below the usable area.
void ProjectManagePage::placeSwitchForm(QWidget *form) const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    QRect frame(QPoint(0, 0), form->size());
    bool placed = false;
    if (m_equipment) {
        const QPoint centre = m_equipment->mapToGlobal(m_equipment->rect().center());
        frame.moveCenter(centre);
        // With a usable area ending at 1039, a form 600 high centred at 800 would end at 1100 and
        // is moved to the screen's centre. Without a known screen the workspace's centre is taken
        // untested.
        placed = available.isNull() || frame.bottom() <= available.bottom();
    }
    if (!placed)
        frame.moveCenter(available.center());
    form->move(frame.topLeft());
}

// Workspace: routing of the hub's messages and the actions for the request handler's reports.
#include "workspace/equipment.h"

#include "comm/cameraimage.h"
#include "comm/communimanager.h"
#include "comm/imagedataanalysis.h"
#include "comm/networkaccess.h"
#include "core/logger.h"
#include "model/configdata.h"
#include "model/textlimits.h"
#include "outputmodel/unreadrecords.h"
#include "widgets/drvmessagebox.h"
#include "workspace/configurationwatch.h"
#include "workspace/homepage.h"
#include "workspace/imagepage.h"
#include "workspace/menubar.h"
#include "workspace/monitorpage.h"
#include "workspace/projectmanager.h"
#include "workspace/replycheck.h"
#include "workspace/requesthandler.h"
#include "workspace/roiview.h"
#include "workspace/settingwizard.h"
#include "workspace/workspacehost.h"

#include <QDialog>
#include <QPointer>
#include <QRegion>
#include <QTimer>

namespace {

QString name(XEnum::MessageKey key)
{
    return XEnum::toQString(key);
}

// Each damaged entry as its fourth and fifth text and, when there is one, its sixth, joined by "/".
QString damagedEntriesText(const QVector<XStruct::DamagedConfigEntry> &entries)
{
    // For example, the texts a, b, c, P, T and an empty sixth give "P/T"; with X as the sixth they
    // give "P/T/X". Entries are separated by a blank.
    QStringList items;
    for (const XStruct::DamagedConfigEntry &entry : entries) {
        // Six texts are required because index 5 is read below, even if that text is empty. A
        // shorter entry is logged and left out, and the others are still listed.
        if (entry.size() < 6) {
            QLOG_WARN() << "damaged entry without six texts:" << entry.size();
            continue;
        }
        QString item = entry.at(3) + QLatin1Char('/') + entry.at(4);
        if (!entry.at(5).isEmpty())
            item += QLatin1Char('/') + entry.at(5);
        items.append(item);
    }
    return items.join(QLatin1Char(' '));
}

// The sensor's run mode and state go into the model, its current project and, as "RunningState", to the parser.
void applyModeState(ConfigData &config, ImageDataAnalysis *parser, int runningMode, int runningState)
{
    config.setRunningModel(runningMode);
    config.setRunningState(runningState);
    // The parser gets a boolean where the model keeps the number: state 0 is sent as true and any
    // other state as false.
    if (parser) {
        parser->pushData(QJsonObject {
            { XEnum::toQString(XEnum::ProjectKey::Devices),
              QJsonObject { { XEnum::toQString(XEnum::DeviceInfoKey::RunningState), runningState == 0 } } } });
    }
    // The current project holds its own copy of both values, so it is written along with the model
    // to keep the two in agreement.
    config.currentProjectConfig().Devices.RunningModel = runningMode;
    config.currentProjectConfig().Devices.RunningState = runningState;
}

} // namespace

void Equipment::slotRcvDataFromArm(QJsonObject vObj, QByteArray cameraImage)
{
    // From here on the picture is the parser's to bound, or is let go.
    if (m_hub)
        m_hub->pictureTaken(vObj);
    // Messages posted before the teardown disconnected the hub could start nested waits in the destructor.
    if (m_closing)
        return;
    // The outer Order chooses the route. Transmit carries sensor content, either an answer for the
    // request handler or data for the parser, and Response reports on the connection. Messages
    // with another order end here without effect unless the configuration watch took them.
    const QJsonValue orderValue = vObj.value(name(XEnum::MessageKey::Order));
    if (!orderValue.isString()) {
        QLOG_WARN() << "hub message without a text Order dropped";
        return;
    }
    const QString order = orderValue.toString();
    // The watch sees a message before any routing, and returning true means that it has dealt with
    // it, so nothing below runs.
    if (m_configurationWatch->watch(vObj))
        return;
    if (order == XEnum::toQString(XEnum::OrderKey::Transmit)) {
        const QJsonValue contentValue = vObj.value(name(XEnum::MessageKey::Content));
        if (!contentValue.isObject()) {
            QLOG_WARN() << "Transmit message without a Content object dropped";
            return;
        }
        const QJsonObject content = contentValue.toObject();
        const QString orderKey = XEnum::toQString(XEnum::ContentKey::Order);
        // The presence of Order inside Content separates the two kinds of sensor message: with it
        // the message is an answer to be handled, without it the message goes to the parser
        // together with its picture.
        if (content.contains(orderKey)) {
            if (!content.value(orderKey).isString()) {
                QLOG_WARN() << "sensor message whose Order is not a text dropped";
                return;
            }
            const QString contentOrder = content.value(orderKey).toString();
            // No page lays out a text longer than a user could have typed; the answer is dropped as the link drops
            // one it cannot read.
            const QString overlong = XStruct::overlongRecordText(content);
            if (!overlong.isEmpty()) {
                QLOG_WARN() << contentOrder << "message dropped, a text above" << XStruct::MaxRecordTextLength
                            << "characters:" << overlong;
                return;
            }
            // Applies to the first Get answer after m_resumingEdit was set. Normal handling of Get
            // would refresh the pages and return to the main page, taking the user out of the open
            // edit, so the answer goes to resumeEditAfterReconnect() instead.
            if (m_resumingEdit && contentOrder == XEnum::toQString(XEnum::OrderKey::Get)) {
                // Cleared before the model is checked, so the flag serves one answer only. If no
                // project is being edited any more, this Get falls through to normal handling.
                m_resumingEdit = false;
                const XEnum::ProjectModel model = m_config->getProjectModel();
                if (model == XEnum::ProjectModel::NewProject || model == XEnum::ProjectModel::EditProject) {
                    resumeEditAfterReconnect(
                        content.value(XEnum::toQString(XEnum::ContentKey::ConcreteReply)).toObject());
                    return;
                }
            }
            // Handlers read a picture from the envelope's "CameraImage" text.
            vObj = comm::withCameraImageText(vObj, cameraImage);
            // The signal goes out before the request handler acts, so directly connected listeners
            // see the answer first. Both get the envelope with the picture text already added.
            Q_EMIT signalRcvDataFromArm(vObj);
            if (m_requestHandler)
                m_requestHandler->handleRequest(content.value(orderKey).toString(), vObj);
        } else if (m_parser) {
            m_parser->pushData(vObj, cameraImage);
        }
        return;
    }
    if (order == XEnum::toQString(XEnum::OrderKey::Response)) {
        const QJsonObject info = vObj.value(name(XEnum::MessageKey::CommuniInfo)).toObject();
        const QJsonValue connectInfo = info.value(XEnum::toQString(XEnum::CommuniInfoKey::ConnectInfo));
        // Only the integer 1 counts; JSON numbers hold no type, so 1.5 or true do not.
        if (!connectInfo.isDouble() || connectInfo.toDouble() != 1.0)
            return;
        const QJsonValue messageInfo = vObj.value(name(XEnum::MessageKey::MessageInfo));
        // Without a MessageInfo object nothing is known about the outcome, so the connection state
        // stays unchanged and no reply is signalled.
        if (!messageInfo.isObject())
            return;
        const QJsonValue code = messageInfo.toObject().value(XEnum::toQString(XEnum::MessageInfoKey::Msgcode));
        // Only a numeric 0 means connected. A missing code, another number or the text "0" all
        // give state 0, not connected.
        m_connectionState = (code.isDouble() && code.toDouble() == 0.0) ? 1 : 0;
        Q_EMIT signalReplyForConnection(m_connectionState);
    }
}

// Turns the request handler's reports into actions on the pages. The pointers in the result, such
// as damagedEntries, statistics or runResult, may be null and are tested before use; what values
// holds depends on the order.
void Equipment::onRequestResult(XEnum::OrderKey order, XStruct::ResultBack result)
{
    switch (order) {
    case XEnum::OrderKey::Get:
        if (m_imagePage) {
            m_imagePage->slotChangeRunStatus(0);
            setProjectContentEnabled(true);
        }
        // Project list, wizard, home page and device title take the new parameters before
        // showMainPage() switches the view, so the main page appears already up to date.
        showMaskBoard(false);
        refreshProjectList();
        refreshWizard();
        refreshMainPage();
        if (m_menuBar)
            m_menuBar->refreshDeviceTitle();
        showMainPage();
        // The mode is requested again after the parameters arrive, following the mode the
        // workspace itself holds.
        if (m_isOfflineTestMode)
            requestOfflineMode();
        else
            requestOnlineMode();
        // The spin is hidden before tellUnreadRecords(), whose message box waits for the user and
        // would otherwise do so with the spin still showing.
        showWaitingSpin(QString(), false);
        tellUnreadRecords();
        break;
    case XEnum::OrderKey::GetOneMore:
        // A return of 0 from the box leads to the retry; any other answer leaves the parameters
        // unrequested.
        if (!DrvMessageBox::showMessage(this, tr("请求初始化参数超时，是否重试？"), 2, 1))
            requestEquipmentParameters();
        break;
    case XEnum::OrderKey::GetExceptNote:
        if (result.damagedEntries) {
            DrvMessageBox::showMessage(
                this, tr("检测到以下配置已被损坏，请重新配置:%1").arg(damagedEntriesText(*result.damagedEntries)), 1,
                0);
        }
        break;
    case XEnum::OrderKey::AutoParam:
        if (m_settingWizard)
            m_settingWizard->onAutoParamState(result.values.first);
        break;
    case XEnum::OrderKey::SwitchProject:
        handleSwitchProject(result.project);
        break;
    case XEnum::OrderKey::ModeState:
        // For this order the first value is the run mode and the second the run state.
        applyModeState(*m_config, m_parser.get(), result.values.first, result.values.second);
        break;
    case XEnum::OrderKey::StatisticsUpdate:
        if (result.statistics)
            handleStatistics(*result.statistics);
        break;
    case XEnum::OrderKey::SimpleStatisticsResultUpdate:
        if (m_imagePage)
            m_imagePage->clearResultLabelsForNextResult();
        if (m_homePage)
            m_homePage->syncRunningState();
        // The time cost is set after the labels were cleared, so that it belongs to the result now
        // arriving.
        if (m_imagePage && result.runResult)
            m_imagePage->setTimeCost(result.runResult->cost);
        break;
    case XEnum::OrderKey::AlgorithmTestResultUpdate:
        if (m_imagePage)
            m_imagePage->clearResultLabels();
        if (m_settingWizard && result.toolTestResult)
            m_settingWizard->showToolTestResult(*result.toolTestResult);
        break;
    default:
        break;
    }
}

// Gathers the notice about the current project's records and the one about the project list into a
// single box, separated by an empty line. If both lists are empty, no box appears.
void Equipment::tellUnreadRecords()
{
    QStringList told;
    const QStringList unread = dravel::om::unreadRecords(*m_config);
    if (!unread.isEmpty())
        told << tr("方案“%1”中以下记录超出可读取的上限，未被读取，此方案的修改不能保存：\n%2")
                    .arg(m_config->currentProjectConfig().Name, unread.join(QLatin1Char('\n')));
    const QStringList projectList = m_config->unreadProjectList();
    if (!projectList.isEmpty())
        told << tr("传感器的方案列表超出可读取的上限，未被读取，方案管理中不显示传感器上的方案：\n%1")
                    .arg(projectList.join(QLatin1Char('\n')));
    if (!told.isEmpty())
        DrvMessageBox::showMessage(this, told.join(QStringLiteral("\n\n")), 1, 0);
}

// Reads device information, authority and the project list from the reply, and never replaces the
// current project, so the unsaved edit survives. It repeats the parts of the Get case that unlock
// the workspace but leaves out the refreshes and the return to the main page.
void Equipment::resumeEditAfterReconnect(const QJsonObject &reply)
{
    DeviceInfo info = m_config->deviceInfo();
    // The reply is parsed into a copy, which is stored only when parsing reports success;
    // otherwise the known device information stays.
    if (m_config->parseDeviceInfo(info, reply))
        m_config->setDeviceInfo(info);
    AuthorityInfo authority = m_config->authorityInfo();
    m_config->parseAuthorityInfo(authority, reply);
    m_config->setAuthorityInfo(authority);
    m_config->readProjectIndexList(reply);
    if (m_imagePage)
        m_imagePage->slotChangeRunStatus(0);
    setProjectContentEnabled(true);
    showMaskBoard(false);
    showWaitingSpin(QString(), false);
    if (m_settingWizard)
        m_settingWizard->resumeEditAfterLinkLoss();
    showToast(
        ToastLevels::Success, [] { return tr("与传感器的连接已恢复，未保存的编辑仍在"); }, 3000);
    // A project in the NewProject model is left out: edit mode is requested again only for one
    // opened for editing.
    if (m_config->getProjectModel() == XEnum::ProjectModel::EditProject) {
        // From the event loop: the sensor's answer is awaited in a wait of its own.
        QTimer::singleShot(0, this, &Equipment::reenterEditMode);
    }
}

void Equipment::reenterEditMode()
{
    // Checked again because this runs from a timer: the workspace may have begun closing, or the
    // edit may have ended, since the call was scheduled.
    if (m_closing || m_config->getProjectModel() != XEnum::ProjectModel::EditProject)
        return;
    // The wait below processes events, so the workspace can be destroyed before it returns. After
    // the wait this pointer must be tested before any member is touched.
    const QPointer<Equipment> self(this);
    const QString uuid = m_config->getCurrentProjectUuid();
    QString refusal;
    // A result of 0 means that an answer came, which may still be a refusal, and then its text is
    // in refusal. Any other result is told to the user as a timeout. Capturing refusal by
    // reference relies on the wait ending before this method does.
    const int answered = NetworkAccess::instance()->syncRequest(
        m_hub,
        { XEnum::toQString(XEnum::RequestParamKey::ProjectUuid), { XEnum::toQString(XEnum::OrderKey::EditProject) } },
        m_timing.requestTimeoutMs,
        [this, uuid] {
            m_runRequests.queue(QJsonObject { { XEnum::toQString(XEnum::RequestParamKey::ProjectUuid), uuid } },
                                XEnum::OrderKey::EditProject);
        },
        [&refusal](const QJsonObject &reply) { refusal = sensorRefusalText(reply); }, [] {}, [] {});
    if (!self)
        return;
    // The wizard stays open either way, so that 保存 or 另存为 can still store the work.
    if (answered != 0)
        DrvMessageBox::showMessage(this, tr("重新进入编辑模式超时，请保存或另存为您的方案"), 1, 0);
    else if (!refusal.isEmpty())
        DrvMessageBox::showMessage(this, tr("传感器拒绝重新进入编辑模式：%1").arg(refusal), 1, 0);
}

void Equipment::handleSwitchProject(const ProjectConfig *project)
{
    QLOG_DEBUG() << "newProjectUuid" << (project ? project->Uuid : QString());
    // A null project leaves the configuration unchanged, but the pages are still refreshed and the
    // old result is still cleared.
    if (project && m_config)
        m_config->setCurrentProjectConfig(*project);
    refreshMainPage();
    // A hidden dialog has an empty visible region and needs no refresh, since showProjectManager()
    // updates the data when it opens. For a visible one the refresh is delayed through the timer,
    // which each further switch restarts.
    if (m_projectManager && !m_projectManager->dialog()->visibleRegion().isEmpty())
        m_projectListTimer->start(m_timing.projectListRefreshMs);
    if (IRoiView *view = imageView())
        view->setResultShowStatus(false);
    // The old project's badge and area go with its result.
    if (m_imagePage)
        m_imagePage->clearResultLabels();
}

void Equipment::handleStatistics(const QVector<ProjectRes> &statistics)
{
    // The reverse of handleSwitchProject(), which turns result display off: the first statistics
    // after a switch turn it on again.
    if (IRoiView *view = imageView())
        view->setResultShowStatus(true);
    if (m_imagePage)
        m_imagePage->clearResultLabelsForNextResult();
    if (m_homePage)
        m_homePage->updateStatistics(statistics);
    if (m_monitorPage && m_monitorPageWidget)
        m_monitorPage->updateStatistics(statistics);
    // The rest concerns only a project being created; for others the time cost does not come from
    // these statistics.
    if (m_config->getProjectModel() != XEnum::ProjectModel::NewProject || !m_imagePage)
        return;
    const QString defaultUuid = XEnum::toQString(XEnum::RequestParamKey::Default);
    for (const ProjectRes &project : statistics) {
        // Results of a project being created are looked up under the Default key, not under a uuid
        // of its own. Entries for other projects are passed over.
        if (project.uuid != defaultUuid)
            continue;
        for (const TemplateRes &templateRes : project.templateResList) {
            // Called once per tool in list order: two templates with two tools each make four
            // calls, and the last tool's cost is handed over last.
            for (const ToolRes &tool : templateRes.toolResList)
                m_imagePage->setTimeCost(tool.cost);
        }
    }
}

void Equipment::slotImagePreview(bool isPreview)
{
    if (isPreview)
        showToast(
            ToastLevels::Success, [] { return tr("预览已开启，系统会根据网络带宽为你配置对应的预览帧率"); }, 3000);
    else
        showToast(
            ToastLevels::Info, [] { return tr("预览已关闭"); }, 3000);
    // Stored and announced before the order is even queued, so both the toast and the model
    // reflect the request, not an answer from the sensor.
    m_config->setImagePreview(isPreview);
    m_runRequests.queue(
        QJsonObject { { XEnum::toQString(XEnum::DeviceConfigKey::ImagePreviewInfo),
                        QJsonObject { { XEnum::toQString(XEnum::ImagePreviewKey::IsPreview), isPreview } } } },
        XEnum::OrderKey::ImagePreviewInfo);
}

void Equipment::slotLock(bool lock)
{
    if (IWorkspaceHost *window = workspaceHostOf(this))
        window->lockUI(lock);
    // Recorded for a wizard that does not exist yet, which would otherwise miss a lock set before
    // it was made.
    m_late.setLocked(lock);
    if (m_settingWizard)
        m_settingWizard->widget()->setEnabled(!lock);
    if (m_menuBar)
        m_menuBar->setEnabled(!lock);
    if (m_homePage)
        m_homePage->setLocked(lock);
    // The whole record is read, changed in one field and written back, so the other authority
    // settings keep their values.
    AuthorityInfo authority = m_config->authorityInfo();
    authority.IsLocked = lock;
    m_config->setAuthorityInfo(authority);
    // Must follow setAuthorityInfo(): the JSON is built from the configuration, and built earlier
    // it would carry the previous lock state.
    m_runRequests.queue(
        QJsonObject { { XEnum::toQString(XEnum::DeviceConfigKey::AuthorityInfo), m_config->authorityInfoToJson() } },
        XEnum::OrderKey::AuthorityInfo);
}

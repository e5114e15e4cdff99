// Workspace of one connected sensor: its link, model, pages, message routing and the ends of editing.
#pragma once

#include "model/deviceinfo.h"
#include "model/offlineimageinfo.h"
#include "model/roidata.h"
#include "model/tooldata.h"
#include "widgets/messageworkspace.h"
#include "widgets/toastlevel.h"
#include "workspace/deviceworkspace.h"
#include "workspace/latepageinputs.h"
#include "workspace/resultback.h"
#include "workspace/runrequests.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QSize>
#include <QVector>
#include <QWidget>

#include <functional>
#include <memory>

class BusyMask;
class CommuniManager;
class ConfigData;
class ConfigurationWatch;
class HeartBeatWorker;
class ICommunicationSettings;
class IHomePage;
class IImagePage;
class IMonitorPage;
class IProjectManager;
class IRequestHandler;
class IRoiView;
class ISaveImageSettings;
class ISensorSettings;
class ISettingWizard;
class IWorkspaceHost;
class LatestResultRelay;
class ImageDataAnalysis;
class MenuBar;
class QThread;
class QTimer;
class WorkspaceLayout;
class WorkspacePageFactory;
struct ProjectConfig;

namespace Ui {
class Equipment;
}

// Belongs to the GUI thread. The hub, the heartbeat watcher and the parser's worker run in threads of their
// own and reach the workspace only through queued connections.
class Equipment final : public DeviceWorkspace, public MessageWorkspace
{
    Q_OBJECT
public:
    // parent: the main window (an IWorkspaceHost); the pages come from the installed WorkspacePageFactory.
    Equipment(QString ip, int model, DeviceInfo info, bool isGroupHost, QWidget *parent = nullptr);
    ~Equipment() override;

    // --- Link and model ------------------------------------------------------------------------------
    // Starts the TCP link from the next local address; the answer comes as signalReplyForConnection.
    void connectDevice(QString ip, bool refresh);
    int connectionState() const { return m_connectionState; }
    // Asks the sensor for its whole configuration.
    void requestEquipmentParameters();
    bool isConnected() const override { return m_isConnected; }
    QString deviceIp() const override { return m_ip; }
    int deviceModel() const override { return m_model; }
    bool isGroupHost() const override { return m_isGroupHost; }
    // The device image size; 1280 x 800 when the record has none.
    QSize imageSize() const override;
    std::shared_ptr<ConfigData> config() const override { return m_config; }
    std::shared_ptr<CommuniManager> hub() const { return m_hub; }

    void showWaitingSpin(const QString &text, bool show) override;
    void showToast(ToastLevel level, const ToastText &text, int timeoutMs) override;
    void showToastWithClose(ToastLevel level, const ToastText &text) override;
    void showMaskBoard(bool show);

    // --- Routing of the request handler's reports ----------------------------------------------------
    void onRequestResult(XEnum::OrderKey order, XStruct::ResultBack result);

    // --- Pages ----------------------------------------------------------------------------------------------
    void showMainPage() override;
    void backToMainPage() override;
    void backToMainPageAndRun() override;
    void enterSettingWizard() override;
    void enterTemplateStep() override;
    void editTool(const XStruct::ToolData &tool) override;
    void editToolData(XStruct::ToolData tool) override;
    void addTool(int toolType) override;
    void resetImageView() override;

    int showCommunicationSettings();
    void showImageSaveSettings();
    void showProjectManager();
    int showSensorSettings();
    void syncSensorTime();
    // Binds a run-monitor page (not owned; skipped once deleted); null changes nothing.
    void bindMonitorPage(IMonitorPage *page) override;

    // -1 while connected and a project is created or edited, else 0.
    int isEditingProject() const;
    bool isEditMode() const override { return m_isEditMode; }
    bool hasTemplateImage() const override { return m_hasTemplateImage; }
    bool isOfflineTestMode() const override { return m_isOfflineTestMode; }
    // The offline pictures last given by the image page (signalOfflineImageChanged).
    QVector<OfflineImageInfo> offlineImages() const override { return m_late.offlineImages(); }
    QImage currentTemplateImage() const override;

    // Forwarding operations; each does nothing when its target page does not exist.
    void setHasTemplateImage(bool ready) override;
    void setResultShowStatus(bool show) override;
    void clearOutputString() override;
    // The wizard's light switch (sent as 1 or 0); -1 without wizard.
    int setLightValue(bool on) override;
    void forwardRoiToWizard(XStruct::RoiData roi) override;
    void collectWizardSettings() override;
    void refreshWizard() override;
    void refreshMainPage() override;
    void setRunStopped() override;
    void updateCodePass(const QString &toolUuid, const CodePassCondition &codePass) override;
    void refreshProjectList() override;
    void importProjects() override;
    void newProject() override;
    void finishTitleEdit() override;
    void setMenuBarEnabled(bool enabled) override;

    // --- Ends of editing and run requests ------------------------------------------------------------
    // StopRun for the current project: 0 answered, -1 timed out. quiet shows neither mask nor box.
    int stopRequest(bool quiet) override { return m_runRequests.stop(quiet); }
    // Restarts the continuous image capture: 0 or -1.
    int requestImageCapture() override { return m_runRequests.imageCapture(); }
    // Reply handler of the exit-edit restore; also called by the main window.
    void exitEditMode();
    void requestOfflineMode();
    void requestOnlineMode();
    // Stops a running offline test before the main window closes the workspaces.
    void stopOfflineTest();

    // The pages, for the features that drive them; null when not made.
    IImagePage *imagePage() const override { return m_imagePage; }
    IHomePage *homePage() const { return m_homePage; }
    // The wizard and the project management dialog are made when first asked for, with what the workspace gave
    // them meanwhile (offline test mode and pictures, lock, template flag, the last output string, a refresh).
    ISettingWizard *settingWizard();
    IProjectManager *projectManager();
    MenuBar *menuBar() const { return m_menuBar; }
    IRequestHandler *requestHandler() const { return m_requestHandler.get(); }
    ImageDataAnalysis *parser() const { return m_parser.get(); }
    // 0 the home page, 1 the setting wizard.
    int currentPageIndex() const;

Q_SIGNALS:
    // The answer to the link request: 1 accepted, 0 refused or impossible.
    void signalReplyForConnection(int state);
    // The first configuration did not come: code 0 no answer within the time-out, comm::status::messageTooLarge
    // or messageNotJson when the link had to drop it (detail: the reader's reason). Emitted once; the link is
    // closed by then.
    void signalConfigurationUnread(int code, QString detail);
    // A sensor-started request or report, emitted before it is handled.
    void signalRcvDataFromArm(QJsonObject vObj);
    void signalHideImagePreviewBtn(bool hide);

public Q_SLOTS:
    // Every message of the hub, queued into the GUI thread.
    // cameraImage: the raw picture of a sensor message; the workspace's hub hands it beside the envelope.
    void slotRcvDataFromArm(QJsonObject vObj, QByteArray cameraImage = QByteArray());
    void slotConnectStateFromHeartBeatWorker();
    void slotDisConnectStateFromHeartBeatWorker();
    void slotShowWaittingSpin(QString text, bool show) override;
    void slotBtnUnableWarning() override;
    void slotSaveCurrentProjectConfig() override;
    void slotRestoreCurrentProjectConfig(bool should_request);
    void slotProjectConfigSaveAs();
    void slotEnterOfflineTestMode() override;
    void slotExitOfflineTestMode() override;
    // The image page's switches and relays (connected by the image page, see IImagePage::setEquipment).
    void slotImagePreview(bool isPreview) override;
    void slotLock(bool lock) override;
    void slotUpdateImageSaving() override;
    void slotClearImagesOutOfDate() override;
    void slotCurrentRunImageID(QString imageId) override;
    // A bound monitor page's run requests.
    void slotMonitorRunOnce() override;
    void slotMonitorRunCycle() override;
    void slotMonitorStopRun() override;
    void slotMonitorStatisticsClear() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void createLink();
    void createHeartbeat();
    void createModel();
    void createPages();
    void connectPages();
    void setProjectContentEnabled(bool enabled);
    void reconnectStep();
    void giveUpConfiguration(int code, const QString &detail);
    // One box naming the working project's records that were too long to read, if there are any.
    void tellUnreadRecords();
    // The configuration after a reconnect during an edit: only the device information, the authority and the
    // project index list are taken; an edited project is put back into the sensor's edit mode.
    void resumeEditAfterReconnect(const QJsonObject &reply);
    void reenterEditMode();
    void handleStatistics(const QVector<ProjectRes> &statistics);
    void handleSwitchProject(const ProjectConfig *project);
    void enterWizardAtStep(int step);
    void finishSaveAs();
    // After the sensor took the restore copy back: refreshes the lists, ends the tool edit and the edit view.
    void leaveRolledBackEditing(const QString &restoredUuid);
    IRoiView *imageView() const;

    Ui::Equipment *ui = nullptr;
    const QString m_ip;
    const int m_model;
    DeviceInfo device_info_;
    const bool m_isGroupHost;
    const Timing m_timing;

    std::shared_ptr<ConfigData> m_config;
    std::shared_ptr<CommuniManager> m_hub;
    QThread *m_hubThread = nullptr;
    std::shared_ptr<HeartBeatWorker> m_heartbeat;
    QThread *m_heartbeatThread = nullptr;
    std::shared_ptr<IRequestHandler> m_requestHandler;
    std::shared_ptr<ImageDataAnalysis> m_parser;
    LatestResultRelay *m_resultRelay = nullptr; // child; lets only the newest result wait for the pages
    std::shared_ptr<WorkspacePageFactory> m_factory;
    RunRequests m_runRequests;

    int m_connectionState = -1;
    bool m_isConnected = false;
    bool m_reconnecting = false;
    bool m_isOfflineTestMode = false;
    bool m_hasTemplateImage = true;
    bool m_isEditMode = false;
    bool m_closing = false; // set by the teardown: messages still queued then are not handled
    QTimer *m_reconnectTimer = nullptr;
    ConfigurationWatch *m_configurationWatch = nullptr; // child
    bool m_resumingEdit = false; // the next configuration comes after a reconnect during an edit
    QTimer *m_projectListTimer = nullptr;
    BusyMask *m_maskBoard = nullptr;

    // Pages: the image page has no parent and is deleted at teardown; the others are children of the workspace.
    std::unique_ptr<WorkspaceLayout> m_layout;
    IImagePage *m_imagePage = nullptr;
    IHomePage *m_homePage = nullptr;
    ISettingWizard *m_settingWizard = nullptr; // null until first asked for (settingWizard())
    MenuBar *m_menuBar = nullptr;
    IProjectManager *m_projectManager = nullptr; // null until first asked for (projectManager())
    LatePageInputs m_late;
    ISaveImageSettings *m_saveImageSettings = nullptr;
    ICommunicationSettings *m_communicationSettings = nullptr;
    ISensorSettings *m_sensorSettings = nullptr;
    IMonitorPage *m_monitorPage = nullptr;
    QPointer<QWidget> m_monitorPageWidget; // guards m_monitorPage
};

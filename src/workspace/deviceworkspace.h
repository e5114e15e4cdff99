// What the features' pages and dialogs need of their device workspace: its link facts, its messages, the moves
// between its pages and the forwarding between them, and the run requests of editing.
#pragma once

#include "model/codepasscondition.h"
#include "model/offlineimageinfo.h"
#include "model/roidata.h"
#include "model/tooldata.h"
#include "widgets/toastlevel.h"
#include "widgets/toasttext.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QVector>
#include <QWidget>

#include <memory>

class ConfigData;
class IImagePage;
class IMonitorPage;

// Abstract: the one implementation is the workspace of the program. It is a widget so that a page can guard it
// (QPointer), parent its boxes on it and connect to its signals and slots. GUI thread only.
class DeviceWorkspace : public QWidget
{
    Q_OBJECT
public:
    // Waits and delays of every workspace constructed afterwards; tests shorten them.
    struct Timing
    {
        int firstReconnectMs = 500;
        int reconnectPeriodMs = 3000;
        int requestTimeoutMs = 180000;
        int stopTimeoutMs = 180000;
        int heartbeatCheckMs = 2000;
        int teardownDelayMs = 200;
        int previewButtonDelayMs = 100;
        int projectListRefreshMs = 200;
        // The first configuration ("Get") is answered within this or given up (the request time-out).
        int configurationTimeoutMs = 180000;
    };
    static void setTiming(const Timing &timing);
    static Timing timing();

    using QWidget::QWidget;

    // --- The sensor and its model --------------------------------------------------------------------
    virtual QString deviceIp() const = 0;
    // XEnum::DeviceModel of the sensor.
    virtual int deviceModel() const = 0;
    virtual bool isGroupHost() const = 0;
    // The device image size; 1280 x 800 when the record has none.
    virtual QSize imageSize() const = 0;
    virtual std::shared_ptr<ConfigData> config() const = 0;

    // --- Messages --------------------------------------------------------------------------------------
    virtual void showWaitingSpin(const QString &text, bool show) = 0;
    virtual void showToast(ToastLevel level, const ToastText &text, int timeoutMs) = 0;
    virtual void showToastWithClose(ToastLevel level, const ToastText &text) = 0;

    // --- Pages ------------------------------------------------------------------------------------------
    virtual void showMainPage() = 0;
    virtual void backToMainPage() = 0;
    virtual void backToMainPageAndRun() = 0;
    virtual void enterSettingWizard() = 0;
    virtual void enterTemplateStep() = 0;
    virtual void editTool(const XStruct::ToolData &tool) = 0;
    virtual void editToolData(XStruct::ToolData tool) = 0;
    virtual void addTool(int toolType) = 0;
    virtual void resetImageView() = 0;
    // Binds a run-monitor page (not owned; skipped once deleted); null changes nothing.
    virtual void bindMonitorPage(IMonitorPage *page) = 0;
    // The image page, null when not made.
    virtual IImagePage *imagePage() const = 0;

    virtual bool isEditMode() const = 0;
    virtual bool hasTemplateImage() const = 0;
    virtual bool isOfflineTestMode() const = 0;
    // The offline pictures last given by the image page (signalOfflineImageChanged).
    virtual QVector<OfflineImageInfo> offlineImages() const = 0;
    virtual QImage currentTemplateImage() const = 0;

    // --- Forwarding; each does nothing when its target page does not exist ------------------------------
    virtual void setHasTemplateImage(bool ready) = 0;
    virtual void setResultShowStatus(bool show) = 0;
    virtual void clearOutputString() = 0;
    // The wizard's light switch (sent as 1 or 0); -1 without wizard.
    virtual int setLightValue(bool on) = 0;
    virtual void forwardRoiToWizard(XStruct::RoiData roi) = 0;
    virtual void collectWizardSettings() = 0;
    virtual void refreshWizard() = 0;
    virtual void refreshMainPage() = 0;
    virtual void setRunStopped() = 0;
    virtual void updateCodePass(const QString &toolUuid, const CodePassCondition &codePass) = 0;
    virtual void refreshProjectList() = 0;
    virtual void importProjects() = 0;
    virtual void newProject() = 0;
    virtual void finishTitleEdit() = 0;
    virtual void setMenuBarEnabled(bool enabled) = 0;

    // --- Run requests of editing ---------------------------------------------------------------------------
    // StopRun for the current project: 0 answered, -1 timed out. quiet shows neither mask nor box.
    virtual int stopRequest(bool quiet) = 0;
    // Restarts the continuous image capture: 0 or -1.
    virtual int requestImageCapture() = 0;

Q_SIGNALS:
    void signalDisconnectVGR();
    void signalEnterOfflineTestMode();
    void signalExitOfflineTestMode();
    void signalOfflineImageChanged(QVector<OfflineImageInfo> images);

public Q_SLOTS:
    virtual void slotShowWaittingSpin(QString text, bool show) = 0;
    virtual void slotBtnUnableWarning() = 0;
    virtual void slotSaveCurrentProjectConfig() = 0;
    virtual void slotEnterOfflineTestMode() = 0;
    virtual void slotExitOfflineTestMode() = 0;
    // The image page's switches and relays (connected by the image page, see IImagePage::setEquipment).
    virtual void slotImagePreview(bool isPreview) = 0;
    virtual void slotLock(bool lock) = 0;
    virtual void slotUpdateImageSaving() = 0;
    virtual void slotClearImagesOutOfDate() = 0;
    virtual void slotCurrentRunImageID(QString imageId) = 0;
    // A bound monitor page's run requests.
    virtual void slotMonitorRunOnce() = 0;
    virtual void slotMonitorRunCycle() = 0;
    virtual void slotMonitorStopRun() = 0;
    virtual void slotMonitorStatisticsClear() = 0;
};

// Base of every tool parameter page: the edited record, the shared defaults, and the test-run machinery.
#pragma once

#include "imageview/paintitem.h"
#include "model/offlineimageinfo.h"
#include "model/projectconfig.h"
#include "model/roidata.h"
#include "model/tooldata.h"

#include <QJsonObject>
#include <QMutex>
#include <QPen>
#include <QPixmap>
#include <QString>
#include <QVector>
#include <QWidget>

#include <opencv2/core/mat.hpp>

#include <memory>

class CommuniManager;
class ConfigData;
class IToolEditWorkspace;
class IToolImagePage;
class DoubleSlider;
class QLabel;
class IToolRoiView;
class QTimer;
class SingleSlider;

namespace XStruct {
struct AlgorithmTestResult;
}

// The tool edit host creates one page per tool type and drives it only through the virtual
// operations below. Pages and the host read and write the public members directly.
//
// Everything runs in the GUI thread. The offline cycle is event driven: one image is sent, its
// result (onOfflineOnceTestFinished) schedules the next from the event loop; nothing waits in a
// loop of its own, so a page or host deleted meanwhile is never touched again (timers have the
// page as context).
class ToolWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ToolWidget(QWidget *parent = nullptr);
    // The page context every page creator gets: the device model, the link and the image page (not owned).
    ToolWidget(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link, IToolImagePage *imagePage,
               QWidget *parent = nullptr);
    ~ToolWidget() override;

    // --- The edited tool ---------------------------------------------------------------------------
    XStruct::ToolData current_tool_data;
    // current_tool_data as it was when a sub-editor began; pages restore it on cancel.
    XStruct::ToolData saved_tool_data;
    QString template_uuid;
    QString tool_uuid;
    // Set once updateWindows has filled the widgets; parameter handlers start tests only then.
    bool widgets_ready = false;
    bool edit_enabled = false;
    int tool_type = 0; // XEnum::ToolType; set by each page constructor
    int tool_level = 0; // set by each page constructor
    QString tool_name;

    // --- Shared defaults ---------------------------------------------------------------------------
    int live_test_delay_ms = 500;
    int timeout_min_ms = 1;
    int timeout_max_ms = 3600000;
    int request_timeout_ms = 180000;
    double ESP0 = 0.001;
    QTimer *live_test_timer = nullptr; // owned when set
    // Kept for the pages' layout; the algorithm time is always shown in full.
    int time_text_width = 5;
    int icon_size = 24;

    // --- Run state ---------------------------------------------------------------------------------
    bool is_new_tool = false;
    bool once_test_running = false;
    bool offline_stop = false;
    // No offline single run is outstanding; a page clears it only when it actually sends.
    bool offline_ready = true;
    int offline_image_index = 0;
    bool current_image_only = false;
    // This page's offline mode and images, written by its own host (never shared between hosts).
    bool offline_test_mode = false;
    // Pause before a cycle tries again an image that its page did not send.
    int offline_retry_ms = 500;

    // --- Default ROI geometry ----------------------------------------------------------------------
    int search_margin_left = 50;
    int search_margin_top = 50;
    int search_shrink_width = 100;
    int search_shrink_height = 100;
    int default_circle_radius = 200;
    double default_roi_angle = 0.0;
    int default_exclude_radius = 100;

    // --- Virtual operations, in the host's slot order ------------------------------------------------
    virtual void updateWindows(const XStruct::ToolData &record, const QString &templateUuid, const QString &toolUuid,
                               bool isNewTool)
        = 0;
    virtual void syncWithRoiList() = 0;
    virtual void onceTestHandler() = 0;
    virtual void updateOnceTestHandler() = 0;
    virtual void displayOnceTestHandler() { }
    // In offline test mode pages call offlineCycleTestRun from here.
    virtual void cycleTestHandler() = 0;
    virtual void confirm() = 0;
    virtual void updateToolData(const XStruct::ToolData &record) = 0;
    virtual void updateToolResult(QJsonObject result) { Q_UNUSED(result) }
    virtual void setEditEnabled(bool enabled) = 0;
    virtual void initUiState() = 0;
    virtual void showJudgeResult(int score) = 0;
    virtual void setEdgeWidth(double width) { Q_UNUSED(width) }
    virtual void updateExcludeButtons() { }
    virtual void syncPositionCorrection(const XStruct::ToolData &record) { Q_UNUSED(record) }
    virtual void updateRoiShapeSelector(const XStruct::RoiDataList &list) { Q_UNUSED(list) }
    virtual void setRunControlsEnabled(bool enabled) { Q_UNUSED(enabled) }
    virtual void slotRoiDataChanged();
    virtual void slotColorPicked(QRgb color, bool add)
    {
        Q_UNUSED(color)
        Q_UNUSED(add)
    }
    virtual void resetParamWidgets() { }
    virtual void requestTrainOnce();
    virtual const XStruct::ToolData &getCurrentToolData() { return current_tool_data; }
    virtual bool getDefaultToolRoi(XStruct::RoiData &out, int roiType)
    {
        Q_UNUSED(out)
        Q_UNUSED(roiType)
        return false;
    }
    virtual bool getDefaultSearchRoi(XStruct::RoiData &out)
    {
        Q_UNUSED(out)
        return false;
    }
    virtual bool getDefaultExcludeRoi(XStruct::RoiData &out)
    {
        Q_UNUSED(out)
        return false;
    }
    virtual void setRoiInfo(XStruct::RoiData roi) { Q_UNUSED(roi) }
    virtual void createSingleSlider(SingleSlider *&slider, QWidget *&container);
    virtual void createDoubleSlider(DoubleSlider *&slider, QWidget *&container);
    virtual void setAreaEditMode(bool on) { Q_UNUSED(on) }
    virtual bool isTrainRequired() { return true; }
    virtual bool flagRoisOnLoad() { return false; }
    virtual void updateResultInfo(const XStruct::AlgorithmTestResult &result) { Q_UNUSED(result) }
    // One offline run on one image. Contract: clear offline_ready just before sending, and only
    // when a request is really sent.
    virtual void offlineOnceTestRequest(const OfflineImageInfo &image) { Q_UNUSED(image) }

    // --- Helpers of the base -------------------------------------------------------------------------
    void setToolIcon(QLabel *label, int toolType);
    // The drawing item of a ROI's outline: pen, the shape object in ROI keys and flag as visibility.
    static PaintItem roiToJson(const XStruct::RoiData &roi, const QPen &pen, bool flag);
    // Takes a figure result's benchmark into current_tool_data; false (record unchanged) when the
    // result has none.
    bool updateBenchmark(const QJsonObject &result);
    void stopLiveTestTimer();
    // The algorithm time as a page's lb_algorCost shows it: the whole decimal text.
    static QString algorithmTimeText(int milliseconds);

    // --- Test-run support ----------------------------------------------------------------------------
    // The project reduced to the record as the only tool of this page's template, raw payloads emptied.
    ProjectConfig getTemporaryProject(const XStruct::ToolData &tool, const ProjectConfig &project);
    // The test project of the first position-correction tool and its uuid; empty and uuid untouched
    // when the project has none.
    QJsonObject getPositionCorrectConfig(const std::shared_ptr<ConfigData> &config, ProjectConfig project,
                                         QString &posCorrectToolUuid);
    // In offline test mode adds "OfflineImageData" (raw pixels, YUYV when color) to content.
    void constructOfflineCommandJson(QJsonObject &content, const QPixmap &image, bool color) const;
    void startCycleTest();
    // Starts the offline cycle and returns; results drive it from then on.
    void offlineCycleTestRun();
    void onOfflineOnceTestFinished();
    // Ends the offline cycle: nothing more is sent.
    void stopOfflineCycleTest();
    void setOnceTestRunning(bool running) { once_test_running = running; }
    bool isOfflineCycleActive() const { return m_offlineCycleActive; }
    // The one way an offline run starts, for the cycle and the host's single run: calls
    // offlineOnceTestRequest and handles a page that sent nothing. True when a request went out.
    bool runOfflineOnce(const OfflineImageInfo &image);
    // Uploads the mask as the tool's correction mask and records it in current_tool_data; true only
    // when the sensor accepted it with an MD5.
    bool uploadCorrMask(const std::shared_ptr<ConfigData> &config, const std::shared_ptr<CommuniManager> &link,
                        const cv::Mat &mask);
    void setOfflineImages(const QVector<OfflineImageInfo> &images);

    // --- Shared page steps (pages built with the page context) -----------------------------------
    std::shared_ptr<ConfigData> config() const { return m_config; }
    std::shared_ptr<CommuniManager> link() const { return m_link; }
    IToolImagePage *imagePage() const { return m_imagePage; }
    // The device workspace for toasts and the main page's OK tips (not owned); null until the host hands it over.
    IToolEditWorkspace *workspace() const { return m_workspace; }
    void setWorkspace(IToolEditWorkspace *workspace) { m_workspace = workspace; }
    // The image page's view; null without an image page or a view. Every caller checks.
    IToolRoiView *imageView() const;
    // True when the working project holds the page's template with an element to store its tools in.
    bool templateInProject() const;
    // The ROIs now in the image view; empty without a view.
    XStruct::RoiDataList readRoiList() const;
    // Type and Level of this page, Time := now in whole UTC seconds.
    void stampRecord(XStruct::ToolData &record) const;
    // Sets the working project's CurrentTemplateId to the page's template and returns the records with
    // the page's tool uuid in the first element of that template (templates without elements hold none).
    QVector<XStruct::ToolData *> runToolRecords();
    // Replaces the record of the same uuid in the page template's first element, or appends it there.
    void storeToolRecord(const XStruct::ToolData &record);
    // ToolUuid and TestContent (the working project reduced to record), plus extra keys, under order.
    QJsonObject testContent(const XStruct::ToolData &record, const QJsonObject &extra = {});
    void sendTest(const XStruct::ToolData &record, const QString &order, const QJsonObject &extra = {});
    // One offline run: PosCorrectConfig/PosCorrectToolUuid when asked, OfflineImageData, then
    // offline_ready := false and the send under "AlgorOfflineOnceTestRun".
    void sendOfflineTest(const XStruct::ToolData &record, const OfflineImageInfo &image, bool withPosCorrect,
                         const QJsonObject &extra = {});
    // True when updateOnceTestHandler would send: the page's template in the working project holds a
    // record with the page's tool uuid, and the view holds a ROI.
    bool canRepeatTest();
    // Creates live_test_timer (single shot, live_test_delay_ms) calling liveTestTimeout.
    void createLiveTestTimer();
    // Restarts the live re-test only while widgets_ready; connect parameter changes here.
    void restartLiveTest();
    // The live re-test at time-out: no ROI, nothing; Cycle, cycle test; offline mode with a cycle
    // running, update only; else ask the host for a repeat when one would be sent.
    virtual void liveTestTimeout();
    // The title label shows the name as plain text.
    static void setTitleLabel(QLabel *label, const QString &name);
    QVector<OfflineImageInfo> offlineImages() const { return m_offlineImages; }

Q_SIGNALS:
    void signalTestAlgorithmParameterChanged();
    void signalToast(QString msg);
    void signalButtonsVisible(bool visible, bool testVisible = true);
    void signalSwitchDefaultRoiType(int roiType);
    void signalRequestTrainOnce();
    void signalCurrentRunImageID(QString imageID);
    void signalOfflineOnceTestRunFinished();
    void signalWaittingSpinner(QString msg, bool show);
    void signalOfflineImageEnable(bool able);
    void signalOfflineShowTemplateImage();

private:
    // Sends the image at offline_image_index while the cycle runs and no run is outstanding.
    void continueOfflineCycle();

    std::shared_ptr<ConfigData> m_config;
    std::shared_ptr<CommuniManager> m_link;
    IToolImagePage *m_imagePage = nullptr;
    IToolEditWorkspace *m_workspace = nullptr;
    QMutex data_mutex; // held for the whole of getTemporaryProject
    QVector<OfflineImageInfo> m_offlineImages;
    bool m_offlineCycleActive = false;
};

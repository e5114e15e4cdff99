// Base of every tool parameter page: the edited record, the shared defaults, and the test-run machinery.
#pragma once

#include "imageview/paintitem.h"
#include "model/offlineimageinfo.h"
#include "model/projectconfig.h"
#include "model/roidata.h"
#include "model/tooldata.h"
#include "tooledit/toolpagecontext.h"
#include "tooledit/toolpagelabels.h"
#include "tooledit/tooltestrun.h"
#include "tooledit/tooltraits.h"
#include "widgets/toasttext.h"

#include <QJsonObject>
#include <QMutex>
#include <QPen>
#include <QPixmap>
#include <QString>
#include <QVector>
#include <QWidget>

#include <opencv2/core/mat.hpp>

#include <functional>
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
class ToolEditSession;
class ToolPageOfflineCycle;
class ToolPageTestRun;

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
    // This page's offline mode, written by its own host (never shared between hosts).
    bool offline_test_mode = false;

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
    // The runs are the base's, on the page's testOrder and writeBack (a page overrides one only where
    // its run really differs).
    virtual void onceTestHandler();
    virtual void updateOnceTestHandler();
    virtual void displayOnceTestHandler();
    // In offline test mode the offline cycle, unless the page has no offline test.
    virtual void cycleTestHandler();
    // The page's widgets and the view's ROIs into every record the runs use (writeBack); nothing without a ROI.
    virtual void confirm();
    // Replaces current_tool_data by the record.
    virtual void updateToolData(const XStruct::ToolData &record) { current_tool_data = record; }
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
    virtual void offlineOnceTestRequest(const OfflineImageInfo &image);

    // --- The page's part of the test runs ------------------------------------------------------------
    // How a run of this kind is sent. By default: single and repeat "AlgorTemplateSourceOnce", cycle
    // "AlgorTemplateSourceCycle", offline "AlgorOfflineOnceTestRun" on the edited record, no display run.
    virtual TestOrder testOrder(TestKind kind) const;
    // Keys a run sends besides ToolUuid and TestContent; none by default.
    virtual QJsonObject sendExtra(TestKind kind) const;
    // The page's widgets and the view's ROIs into a record; by default only the ROIs.
    virtual void writeBack(XStruct::ToolData &record, const XStruct::RoiDataList &rois);
    // The write-back of one run; a page whose records differ by run kind overrides this one.
    virtual void writeTestRecord(XStruct::ToolData &record, const XStruct::RoiDataList &rois, TestKind kind);
    // Called at the start of every run that is sent, before any record is written.
    virtual void beginTest(TestKind kind) { Q_UNUSED(kind) }
    // The ROIs a run writes into its records; the view's ROIs by default.
    virtual XStruct::RoiDataList runRois(TestKind kind) const;
    // Called on each record just before it is sent. An edited record is already stored by then, so what this sets
    // goes with the request only.
    virtual void setRequestFlags(XStruct::ToolData &record, TestKind kind)
    {
        Q_UNUSED(record)
        Q_UNUSED(kind)
    }
    // Called once a run has passed its guards and sent its records (sent: how many; none when the working project
    // holds no record of the tool).
    virtual void testSent(TestKind kind, int sent)
    {
        Q_UNUSED(kind)
        Q_UNUSED(sent)
    }
    // Called with true just before a continuous test starts in offline test mode, with false once it has started.
    virtual void offlineCycleStarting(bool starting) { Q_UNUSED(starting) }

    // --- What the page is, and what the host drives on some pages only ------------------------------
    const ToolTraits &traits() const { return m_traits; }
    // Each page constructor calls this once; the traits' level becomes tool_level.
    void setTraits(const ToolTraits &traits);
    // 0 test on the picture shown, 2 online run paused.
    virtual void setOnceTestMode(int mode) { Q_UNUSED(mode) }
    // The result content of the last run of a paused online test.
    virtual void setLastResultContent(const QJsonObject &content) { Q_UNUSED(content) }
    virtual void setOnlineTestMode(bool on) { Q_UNUSED(on) }
    virtual void setCurrentImage(const cv::Mat &image) { Q_UNUSED(image) }
    virtual void restoreTemplateImage() { }
    // The view finished detecting the character lines.
    virtual void updateOcrItemInteraction() { }
    virtual void setRunningPaused(bool paused) { Q_UNUSED(paused) }
    // The template picture was (true) or an offline picture was not (false) shown while editing.
    virtual void setTemplateImageShown(bool shown) { Q_UNUSED(shown) }

    // --- Helpers of the base -------------------------------------------------------------------------
    void setToolIcon(QLabel *label, int toolType);
    // The drawing item of a ROI's outline: pen, the shape object in ROI keys and flag as visibility.
    static PaintItem roiToJson(const XStruct::RoiData &roi, const QPen &pen, bool flag);
    // Takes a figure result's benchmark into current_tool_data; false (record unchanged) when the
    // result has none.
    bool updateBenchmark(const QJsonObject &result);
    void stopLiveTestTimer();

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
    // The offline cycle's steps (the work is the page's offline cycle's).
    void offlineCycleTestRun();
    void onOfflineOnceTestFinished();
    void stopOfflineCycleTest();
    void setOnceTestRunning(bool running) { once_test_running = running; }
    // Uploads the mask as the tool's correction mask and records it in current_tool_data; true only
    // when the sensor accepted it with an MD5.
    bool uploadCorrMask(const std::shared_ptr<ConfigData> &config, const std::shared_ptr<CommuniManager> &link,
                        const cv::Mat &mask);
    // This page's offline images (the offline cycle's).
    void setOfflineImages(const QVector<OfflineImageInfo> &images);
    QVector<OfflineImageInfo> offlineImages() const;
    // The page's offline cycle: its pictures, its single runs and whether it runs.
    ToolPageOfflineCycle &offlineCycle() const { return *m_offlineCycle; }

    // --- Shared page steps (pages built with the page context) -----------------------------------
    std::shared_ptr<ConfigData> config() const { return m_context.config; }
    std::shared_ptr<CommuniManager> link() const { return m_context.link; }
    IToolImagePage *imagePage() const { return m_context.imagePage; }
    // The device workspace for toasts and the main page's OK tips (not owned); null until the host hands it over.
    IToolEditWorkspace *workspace() const { return m_context.workspace; }
    void setWorkspace(IToolEditWorkspace *workspace) { m_context.workspace = workspace; }
    // The image page's view; null without an image page or a view. Every caller checks.
    IToolRoiView *imageView() const;
    // True when the working project holds the page's template with an element to store its tools in.
    bool templateInProject() const;
    // The ROIs now in the image view; empty without a view.
    XStruct::RoiDataList readRoiList() const;
    // Type and Level of this page, Time := now in whole UTC seconds.
    void stampRecord(XStruct::ToolData &record) const;
    // Makes the page's template the working project's current one.
    void makeTemplateCurrent();
    // Makes the page's template current and writes into each record with the page's tool uuid in the first element
    // of that template (templates without elements hold none); returns them as written.
    QVector<XStruct::ToolData> writeRunRecords(const std::function<void(XStruct::ToolData &record)> &write);
    // Makes the page's template current and replaces the record of the same uuid in its first element, or appends
    // it there.
    void storeToolRecord(const XStruct::ToolData &record);
    // --- The edit session: the one place the edited tool's value lives -------------------------------
    // The page's session as its host began it for the tool it opens (or as the page began it for its own
    // template_uuid and tool_uuid, when loaded without a host).
    ToolEditSession &editSession() { return *m_session; }
    // The host gives each of its pages a session on its own working project; null is ignored.
    void setEditSession(std::unique_ptr<ToolEditSession> session);
    // A sub-editor (template, erase or run parameter editing) keeps current_tool_data as it was when it began and
    // gets it back on its cancel.
    void keepSubEditStart(const XStruct::ToolData &record);
    const XStruct::ToolData &subEditStart();
    // ------------------------------------------------------------------------------------------------
    // ToolUuid and TestContent (the working project reduced to record), plus extra keys, under order (the page's
    // test run's).
    void sendTest(const XStruct::ToolData &record, const QString &order, const QJsonObject &extra = {});
    // The records of the page's tool in the working project, stamped when asked and written back with the view's
    // ROIs, as written; none, and the project untouched, when the view holds no ROI.
    QVector<XStruct::ToolData> prepareRunRecords(bool stamp, const RecordWriteBack &write);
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
    // The live re-test's last case, with no cycle running: by default asks the host for a repeat when one would be
    // sent.
    virtual void liveRetest();

Q_SIGNALS:
    void signalTestAlgorithmParameterChanged();
    void signalToast(ToastText msg);
    void signalButtonsVisible(bool visible, bool testVisible = true);
    void signalSwitchDefaultRoiType(int roiType);
    void signalRequestTrainOnce();
    void signalCurrentRunImageID(QString imageID);
    void signalOfflineOnceTestRunFinished();
    void signalWaittingSpinner(QString msg, bool show);
    void signalOfflineImageEnable(bool able);
    void signalOfflineShowTemplateImage();

private:
    // The session for the page's template_uuid and tool_uuid, begun anew when they are not the ones it was begun
    // for (a page loaded without its host).
    ToolEditSession &pageSession();

    ToolPageContext m_context;
    QMutex data_mutex; // held for the whole of getTemporaryProject
    ToolTraits m_traits;
    std::unique_ptr<ToolEditSession> m_session;
    std::unique_ptr<ToolPageOfflineCycle> m_offlineCycle;
    std::unique_ptr<ToolPageTestRun> m_testRun;
};

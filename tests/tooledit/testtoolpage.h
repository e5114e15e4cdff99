// A small tool page that follows the test request contract, and a recording image page and view.
#pragma once

#include "comm/communimanager.h"
#include "model/configdata.h"
#include "tooledit/imagepagesignals.h"
#include "tooledit/toolimagepage.h"
#include "tooledit/toolwidget.h"

#include <QStringList>

#include <memory>

namespace kavrin::test {

// Sends its tests through its own ConfigData and hub, as every page does.
class TestToolPage : public ToolWidget
{
public:
    TestToolPage(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link,
                 IToolImagePage *imagePage = nullptr);

    void updateWindows(const XStruct::ToolData &record, const QString &templateUuid, const QString &toolUuid,
                       bool isNewTool) override;
    void syncWithRoiList() override { }
    // Sends the same order as updateOnceTestHandler, so a received request does not tell which of
    // the two handlers ran.
    void onceTestHandler() override { sendTest(QStringLiteral("AlgorTemplateSourceOnce")); }
    void updateOnceTestHandler() override { sendTest(QStringLiteral("AlgorTemplateSourceOnce")); }
    void cycleTestHandler() override;
    // Writes the record, with the view's ROIs, into the working project.
    void confirm() override;
    void updateToolData(const XStruct::ToolData &record) override
    {
        // Replaces the record alone; tool_name, the uuids and is_new_tool keep what updateWindows
        // gave them.
        current_tool_data = record;
        calls << "updateToolData";
    }
    // Kept as a flag and not added to calls, so a test reads edit_enabled and cannot see how often
    // it was set.
    void setEditEnabled(bool enabled) override { edit_enabled = enabled; }
    void initUiState() override { }
    // The number is written in its short form: a width of 2.0 gives setEdgeWidth(2) and 1.5 gives
    // setEdgeWidth(1.5).
    void setEdgeWidth(double width) override { calls << QStringLiteral("setEdgeWidth(%1)").arg(width); }
    void updateToolResult(QJsonObject result) override
    {
        // A result without a ToolUuid string is still recorded, as updateToolResult() with nothing
        // between the brackets.
        calls << QStringLiteral("updateToolResult(%1)").arg(result.value("ToolUuid").toString());
    }
    // Records that a result arrived but nothing of its content.
    void updateResultInfo(const XStruct::AlgorithmTestResult &) override { calls << "updateResultInfo"; }
    void setRunControlsEnabled(bool enabled) override { runControlsEnabled = enabled; }
    bool isTrainRequired() override { return trainRequired; }
    // A search area and a rectangular tool ROI of the image page's size.
    bool getDefaultSearchRoi(XStruct::RoiData &out) override;
    bool getDefaultToolRoi(XStruct::RoiData &out, int roiType) override;
    // As most pages do, a result first ends the offline single run.
    void showJudgeResult(int score) override;
    void offlineOnceTestRequest(const OfflineImageInfo &image) override;

    // When false the page has nothing to send (no ROI yet) and leaves offline_ready set.
    bool canSend = true;
    int offlineRequests = 0; // calls of offlineOnceTestRequest, sent or not
    QList<int> scores;
    QStringList calls; // result and record calls, in order
    // Starts true, so a test about something other than training has to clear it or mark the tool
    // as trained.
    bool trainRequired = true;
    bool runControlsEnabled = true;

private:
    // extra holds the keys that belong to one order; the tool uuid and the test content are added
    // to a copy of it.
    void sendTest(const QString &order, const QJsonObject &extra = QJsonObject());

    // Shared ownership keeps the model and the hub alive for as long as the page may still send.
    std::shared_ptr<ConfigData> m_config;
    std::shared_ptr<CommuniManager> m_link;
    IToolImagePage *m_imagePage;
};

// Records every call of the view as text; the ROI list and mask it holds are plain values.
class RecordingRoiView : public QObject, public IToolRoiView
{
    Q_OBJECT
public:
    // Overwrites whatever the caller's list held, and leaves no entry in calls, so reading the
    // ROIs does not disturb a comparison of the log.
    void getRoiDataList(XStruct::RoiDataList &list) override { list = rois; }
    void setRoiDataList(const XStruct::RoiDataList &list) override
    {
        // Replaces the whole list; an empty list removes all ROIs.
        rois = list;
        calls << "setRoiDataList";
    }
    void updateRoiFromToolData(const XStruct::ToolData &tool) override
    {
        rois = tool.RoiDataList;
        // The count goes into the text: a record with a search area and one tool ROI gives
        // updateRoiFromToolData(2).
        calls << QStringLiteral("updateRoiFromToolData(%1)").arg(tool.RoiDataList.size());
    }
    void showRoi(bool search, bool tool, bool exclude) override
    {
        // Flags appear as 1 or 0, so showRoi(true, false, true) is recorded as showRoi(1,0,1).
        // Tests that compare the text must use digits.
        calls << QStringLiteral("showRoi(%1,%2,%3)").arg(search).arg(tool).arg(exclude);
    }
    void showAllRoi(bool show) override { calls << QStringLiteral("showAllRoi(%1)").arg(show); }
    void setRoiEditable(bool search, bool tool, bool exclude) override
    {
        calls << QStringLiteral("setRoiEditable(%1,%2,%3)").arg(search).arg(tool).arg(exclude);
    }
    void setRoiEditStatus(int status) override { calls << QStringLiteral("setRoiEditStatus(%1)").arg(status); }
    void setEraseToolRadius(int radius) override { calls << QStringLiteral("setEraseToolRadius(%1)").arg(radius); }
    void clearEdgeEraseInfoList() override { calls << "clearEdgeEraseInfoList"; }
    // Copying a cv::Mat shares its pixels, so the clone keeps a caller from painting into the
    // stored mask.
    cv::Mat getMatchPointMask() override { return mask.clone(); }
    void setMatchPointMask(const cv::Mat &m) override
    {
        // Cloned for the same reason in the other direction: the caller may reuse its buffer
        // afterwards. An empty mask clears the stored one and is recorded as
        // setMatchPointMask(empty).
        mask = m.clone();
        calls << QStringLiteral("setMatchPointMask(%1)").arg(m.empty() ? "empty" : "mask");
    }
    void updateMatchPointMask() override { calls << "updateMatchPointMask"; }
    void renderTemplateMatchPoints() override { calls << "renderTemplateMatchPoints"; }
    void clearResult(bool repaint) override { calls << QStringLiteral("clearResult(%1)").arg(repaint); }
    void setResultShowStatus(bool show) override { calls << QStringLiteral("setResultShowStatus(%1)").arg(show); }
    // Gives back what a test has put into lastResult; clearResult is recorded but does not empty
    // it.
    QJsonObject resultContent() const override { return lastResult; }
    void setCurUuid(const QString &uuid) override { curUuid = uuid; }
    void setSceneFlag(bool flag) override { calls << QStringLiteral("setSceneFlag(%1)").arg(flag); }
    void cancelDrawRoi() override { calls << "cancelDrawRoi"; }
    void clearScene() override
    {
        // Drops the ROIs as well as recording the call, so checkRoiInfo of the owning page turns
        // false. The mask, curUuid and lastResult stay.
        rois.clear();
        calls << "clearScene";
    }
    // Just the width is recorded; a null image shows up as setImage(0).
    void setImage(const QImage &image) override { calls << QStringLiteral("setImage(%1)").arg(image.width()); }
    void setRawImageData(const QByteArray &raw) override
    {
        calls << QStringLiteral("setRawImageData(%1)").arg(raw.size());
    }
    void showTemplateImage() override { calls << "showTemplateImage"; }
    void setOcrResult(const QJsonObject &, bool keep) override
    {
        // The result object is ignored and the keep flag alone is recorded.
        calls << QStringLiteral("setOcrResult(%1)").arg(keep);
    }
    void setOnlineTesting(int testing) override { calls << QStringLiteral("setOnlineTesting(%1)").arg(testing); }
    // Points to a member, so the view keeps ownership and the pointer is valid for the view's
    // lifetime only.
    ImagePageSignals *signalSource() override { return &relay; }

    ImagePageSignals relay;
    XStruct::RoiDataList rois;
    cv::Mat mask;
    QStringList calls;
    QString curUuid;
    QJsonObject lastResult;
};

// Stands in for the image page and owns its view, so both end together. Each keeps its own calls
// list, which means the order between a page call and a view call cannot be read from them.
// QObject has to stay the first base, as moc requires.
class RecordingImagePage : public QObject, public IToolImagePage
{
    Q_OBJECT
public:
    // Pass false to test callers against an image page that has no view.
    explicit RecordingImagePage(bool withView = true)
        : m_withView(withView)
    { }
    // Without a view this is null although the member view still exists, so callers have to check
    // the pointer.
    IToolRoiView *imageView() override { return m_withView ? &view : nullptr; }
    QSize imageSize() const override { return QSize(320, 240); }
    // Needs both a view and at least one ROI; clearing view.rois is enough to make a confirm see
    // nothing to run.
    bool checkRoiInfo() override { return m_withView && !view.rois.isEmpty(); }
    void setThumbnailWidgetEnable(bool enable) override { calls << QStringLiteral("thumbnails(%1)").arg(enable); }
    void showTemplateImage() override { calls << "showTemplateImage"; }
    void clearImageSelection() override { calls << "clearImageSelection"; }
    void hideGrayHistogram() override { calls << "hideGrayHistogram"; }
    void setShowItemInfo(bool show) override { calls << QStringLiteral("setShowItemInfo(%1)").arg(show); }
    void updateItemInfo(bool show, const XStruct::RoiData &, const QRectF &) override
    {
        calls << QStringLiteral("updateItemInfo(%1)").arg(show);
    }
    void updateOkNgResult(bool ok) override { calls << QStringLiteral("okNg(%1)").arg(ok); }
    void setTimeCost(const ToolCost &cost) override
    {
        // Total first, then algorithm, then capture; a text that swaps them does not match.
        calls << QStringLiteral("timeCost(%1,%2,%3)").arg(cost.totalCost).arg(cost.algorCost).arg(cost.captureCost);
    }
    // A default value, which stands for no picture chosen.
    OfflineImageInfo selectedTemplateImage() const override { return OfflineImageInfo(); }
    // The three flags are not recorded; the text is the same for any combination.
    void setOcrInteraction(bool, bool, bool) override { calls << "ocrInteractionOff"; }
    void setMultiClsInteraction(bool, bool, bool) override { calls << "multiClsInteractionOff"; }
    ImagePageSignals *signalSource() override { return &relay; }

    // Separate from view.relay: a signal emitted on one does not reach listeners connected to the
    // other, so a test must pick the source its receiver listens to.
    ImagePageSignals relay;
    RecordingRoiView view;
    QStringList calls;

private:
    bool m_withView;
};

} // namespace kavrin::test

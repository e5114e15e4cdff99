// A small tool page that follows the test request contract, and a recording image page and view.
#pragma once

#include "comm/communimanager.h"
#include "model/configdata.h"
#include "tooledit/toolimagepage.h"
#include "tooledit/toolwidget.h"

#include <QStringList>

#include <memory>

namespace kavrin::test {

// Sends its tests through its own ConfigData and hub, as every page does.
class TestToolPage : public ToolWidget
{
public:
    TestToolPage(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link);

    void updateWindows(const XStruct::ToolData &record, const QString &templateUuid, const QString &toolUuid,
                       bool isNewTool) override;
    void syncWithRoiList() override { }
    void onceTestHandler() override { sendTest(QStringLiteral("AlgorTemplateSourceOnce")); }
    void updateOnceTestHandler() override { sendTest(QStringLiteral("AlgorTemplateSourceOnce")); }
    void cycleTestHandler() override;
    void confirm() override { }
    void updateToolData(const XStruct::ToolData &record) override { current_tool_data = record; }
    void setEditEnabled(bool enabled) override { edit_enabled = enabled; }
    void initUiState() override { }
    // As most pages do, a result first ends the offline single run.
    void showJudgeResult(int score) override;
    void offlineOnceTestRequest(const OfflineImageInfo &image) override;

    // When false the page has nothing to send (no ROI yet) and leaves offline_ready set.
    bool canSend = true;
    int offlineRequests = 0; // calls of offlineOnceTestRequest, sent or not
    QList<int> scores;

private:
    void sendTest(const QString &order, const QJsonObject &extra = QJsonObject());

    std::shared_ptr<ConfigData> m_config;
    std::shared_ptr<CommuniManager> m_link;
};

// Records every call of the view as text; the ROI list and mask it holds are plain values.
class RecordingRoiView : public IToolRoiView
{
public:
    void getRoiDataList(XStruct::RoiDataList &list) override { list = rois; }
    void setRoiDataList(const XStruct::RoiDataList &list) override
    {
        rois = list;
        calls << "setRoiDataList";
    }
    void showRoi(bool search, bool tool, bool exclude) override
    {
        calls << QStringLiteral("showRoi(%1,%2,%3)").arg(search).arg(tool).arg(exclude);
    }
    void setRoiEditable(bool search, bool tool, bool exclude) override
    {
        calls << QStringLiteral("setRoiEditable(%1,%2,%3)").arg(search).arg(tool).arg(exclude);
    }
    void setRoiEditStatus(int status) override { calls << QStringLiteral("setRoiEditStatus(%1)").arg(status); }
    void setEraseToolRadius(int radius) override { calls << QStringLiteral("setEraseToolRadius(%1)").arg(radius); }
    void clearEdgeEraseInfoList() override { calls << "clearEdgeEraseInfoList"; }
    cv::Mat getMatchPointMask() override { return mask.clone(); }
    void setMatchPointMask(const cv::Mat &m) override
    {
        mask = m.clone();
        calls << QStringLiteral("setMatchPointMask(%1)").arg(m.empty() ? "empty" : "mask");
    }
    void updateMatchPointMask() override { calls << "updateMatchPointMask"; }
    void renderTemplateMatchPoints() override { calls << "renderTemplateMatchPoints"; }
    void clearResult(bool repaint) override { calls << QStringLiteral("clearResult(%1)").arg(repaint); }

    XStruct::RoiDataList rois;
    cv::Mat mask;
    QStringList calls;
};

class RecordingImagePage : public IToolImagePage
{
public:
    explicit RecordingImagePage(bool withView = true)
        : m_withView(withView)
    { }
    IToolRoiView *imageView() override { return m_withView ? &view : nullptr; }
    QSize imageSize() const override { return QSize(320, 240); }
    bool checkRoiInfo() override { return m_withView && !view.rois.isEmpty(); }

    RecordingRoiView view;

private:
    bool m_withView;
};

} // namespace kavrin::test

// The tool pages' view interface over a real RoiGraphicsView.
#pragma once

#include "tooledit/imagepagesignals.h"
#include "tooledit/toolimagepage.h"

class RoiGraphicsView;

// The view's calls, each forwarded to the RoiGraphicsView member of the same meaning.
class RoiGraphicsViewAdapter : public IToolRoiView
{
public:
    RoiGraphicsViewAdapter(RoiGraphicsView *view, ImagePageSignals *relay);

    void getRoiDataList(XStruct::RoiDataList &list) override;
    void setRoiDataList(const XStruct::RoiDataList &list) override;
    void updateRoiFromToolData(const XStruct::ToolData &tool) override;
    void showRoi(bool showSearch, bool showTool, bool showExclude) override;
    void showAllRoi(bool show) override;
    void setRoiEditable(bool search, bool tool, bool exclude) override;
    void setRoiEditStatus(int status) override;
    void setEraseToolRadius(int radius) override;
    void clearEdgeEraseInfoList() override;
    cv::Mat getMatchPointMask() override;
    void setMatchPointMask(const cv::Mat &mask) override;
    void updateMatchPointMask() override;
    void renderTemplateMatchPoints() override;
    void clearResult(bool repaint) override;
    void setResultShowStatus(bool show) override;
    QJsonObject resultContent() const override;
    void setCurUuid(const QString &uuid) override;
    void setSceneFlag(bool flag) override;
    void cancelDrawRoi() override;
    void clearScene() override;
    void setImage(const QImage &image) override;
    void setRawImageData(const QByteArray &raw) override;
    void showTemplateImage() override;
    void setOcrResult(const QJsonObject &result, bool keep) override;
    void setOnlineTesting(int testing) override;
    ImagePageSignals *signalSource() override { return m_relay; }

private:
    RoiGraphicsView *m_view; // not owned; it outlives the adapter
    ImagePageSignals *m_relay;
};

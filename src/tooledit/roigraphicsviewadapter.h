// The tool pages' view interface over a real RoiGraphicsView.
#pragma once

#include "tooledit/imagepagesignals.h"
#include "tooledit/toolimagepage.h"

// Declares the object through which tool pages work on a real view without depending on its class.
// The forward declarations are enough because the adapter holds only pointers, so code including
// this header does not pull in the view's headers. Calls on ROIs, masks, results and pictures go
// to m_view, and the role calls mostly go to the part of the view that holds the matching state.
// Signals are read from the relay returned by signalSource.
class ColorPicker;
class OcrSamples;
class RoiGraphicsView;
class TemplatePreviews;

// The view's calls, each forwarded to the RoiGraphicsView member of the same meaning; the roles' calls to the
// view's part that holds them.
class RoiGraphicsViewAdapter : public IToolRoiView
{
public:
    // Both pointers must be valid, since the constructor connects them and registers the view as
    // the relay's view widget. Neither is deleted by the adapter.
    RoiGraphicsViewAdapter(RoiGraphicsView *view, ImagePageSignals *relay);

    void getRoiDataList(XStruct::RoiDataList &list) override;
    void setRoiDataList(const XStruct::RoiDataList &list) override;
    void updateRoiFromToolData(const XStruct::ToolData &tool) override;
    void setRoiInformation(const XStruct::RoiData &roi) override;
    void prepareDrawRoi(const XStruct::DrawRoiParam &param) override;
    void deleteSearchRoi() override;
    void deleteExcludeRoi() override;
    bool searchRoiNotFullImage() const override;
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
    // Returns the same relay on each call, so connections made to it stay good for the adapter's
    // life. The caller does not own it.
    ImagePageSignals *signalSource() override { return m_relay; }

    // IToolColorPicking
    void setColorPickEnabled(bool enable) override;
    bool isColorPickEnabled() const override;
    void setColorPickAdd(bool add) override;
    bool isColorPickAdd() const override;

    // IToolOcrSamples
    void setSampleInfo(const QJsonObject &info) override;
    bool ocrResultMode() const override;
    // This call and the next replace what records held before; they do not add to it.
    void getOcrRoiDataList(XStruct::RoiDataList &records) const override;
    void getMultiClsRoiDataList(XStruct::RoiDataList &records) const override;

    // IToolPreviews
    void getTemplateImageMat(cv::Mat &mat) override;
    // The exception in this group: it is forwarded to m_view and not to m_previews.
    void setPaintItem(const QString &name, const PaintItem &item, bool repaint) override;
    void setMaskPoints(const QString &name, const QPen &pen, const cv::Mat &mask) override;
    bool renderBlobCountPoints(dravel::zt_tools::blob_count::TrainParams &params) override;
    // The type of params picks the overload. In the first two the flag forces a repaint, but in
    // the find_blob_area one it keeps the edit items, so true means something different there.
    bool renderCurrentTemplBlobPoints(dravel::zt_tools::blob_exist::TrainParams &params, bool forceRepaint) override;
    bool renderCurrentTemplBlobPoints(dravel::zt_tools::color_render::TrainParams &params, bool forceRepaint) override;
    bool renderCurrentTemplBlobPoints(dravel::zt_tools::find_blob_area::TrainParams &params,
                                      bool keepEditItems) override;
    int setTemplBlobPoints(const cv::Mat &mask, bool repaint) override;
    void clearTemplPaintItems() override;

    // IToolResultTargets
    void repaintResult() override;
    void setCircleSelectIndex(int index) override;
    void setWidthTargetIndex(int first, int second) override;

private:
    RoiGraphicsView *m_view; // not owned; it and its parts outlive the adapter
    // This pointer and the next two refer to parts inside the view and are set once in the
    // constructor. They become invalid together with the view.
    ColorPicker *m_colorPicker;
    OcrSamples *m_ocrSamples;
    TemplatePreviews *m_previews;
    // Not owned; it is handed out by signalSource and must outlive the adapter's use.
    ImagePageSignals *m_relay;
};

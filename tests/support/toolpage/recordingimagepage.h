// The tool pages' image page and view for tests: recording stand-ins, or a real view behind the recording page.
#pragma once

#include "imageview/roigraphicsview.h"
#include "tooledit/imagepagesignals.h"
#include "tooledit/roigraphicsviewadapter.h"
#include "tooledit/toolimagepage.h"

#include <QImage>
#include <QObject>
#include <QStringList>

#include <memory>

class ConfigData;

namespace kavrin::test {

// Records every call of the view as text; the ROI list and mask it holds are plain values.
class RecordingRoiView : public QObject, public IToolRoiView
{
    Q_OBJECT
public:
    void getRoiDataList(XStruct::RoiDataList &list) override { list = rois; }
    void setRoiDataList(const XStruct::RoiDataList &list) override
    {
        rois = list;
        calls << "setRoiDataList";
    }
    void updateRoiFromToolData(const XStruct::ToolData &tool) override
    {
        rois = tool.RoiDataList;
        calls << QStringLiteral("updateRoiFromToolData(%1)").arg(tool.RoiDataList.size());
    }
    void showRoi(bool search, bool tool, bool exclude) override
    {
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
    cv::Mat getMatchPointMask() override { return mask.clone(); }
    void setMatchPointMask(const cv::Mat &m) override
    {
        mask = m.clone();
        calls << QStringLiteral("setMatchPointMask(%1)").arg(m.empty() ? "empty" : "mask");
    }
    void updateMatchPointMask() override { calls << "updateMatchPointMask"; }
    void renderTemplateMatchPoints() override { calls << "renderTemplateMatchPoints"; }
    void clearResult(bool repaint) override { calls << QStringLiteral("clearResult(%1)").arg(repaint); }
    void setResultShowStatus(bool show) override { calls << QStringLiteral("setResultShowStatus(%1)").arg(show); }
    QJsonObject resultContent() const override { return lastResult; }
    void setCurUuid(const QString &uuid) override { curUuid = uuid; }
    void setSceneFlag(bool flag) override { calls << QStringLiteral("setSceneFlag(%1)").arg(flag); }
    void cancelDrawRoi() override { calls << "cancelDrawRoi"; }
    void clearScene() override
    {
        rois.clear();
        calls << "clearScene";
    }
    void setImage(const QImage &image) override { calls << QStringLiteral("setImage(%1)").arg(image.width()); }
    void setRawImageData(const QByteArray &raw) override
    {
        calls << QStringLiteral("setRawImageData(%1)").arg(raw.size());
    }
    void showTemplateImage() override { calls << "showTemplateImage"; }
    void setOcrResult(const QJsonObject &, bool keep) override
    {
        calls << QStringLiteral("setOcrResult(%1)").arg(keep);
    }
    void setOnlineTesting(int testing) override { calls << QStringLiteral("setOnlineTesting(%1)").arg(testing); }
    ImagePageSignals *signalSource() override { return &relay; }

    ImagePageSignals relay;
    XStruct::RoiDataList rois;
    cv::Mat mask;
    QStringList calls;
    QString curUuid;
    QJsonObject lastResult;
};

// The image page as the tool pages and hosts see it. By default its view is the RecordingRoiView above; after
// useRealView() it is a real RoiGraphicsView (showing the template picture at the picture size), reached through
// imageView() and roiGraphicsView(), so pages see real ROI lists and overlays. Every call of the page is recorded.
class RecordingImagePage : public QObject, public IToolImagePage
{
    Q_OBJECT
public:
    explicit RecordingImagePage(bool withView = true)
        : m_withView(withView)
    { }
    ~RecordingImagePage() override;

    // The device picture size the page reports (imageSize); 320 x 240 at start. Set it before useRealView().
    void setPictureSize(QSize size) { m_pictureSize = size; }
    // The template picture: shown by a real view and offered as the selected template tile. A grey picture of the
    // picture size when none is set.
    void setTemplatePicture(const QImage &picture);
    QImage templatePicture() const;
    // Replaces the recording view by a real RoiGraphicsView over config (its size is the picture size).
    void useRealView(std::shared_ptr<ConfigData> config);
    RoiGraphicsView *realView() const { return m_realView.get(); }
    // The ROIs now in the view, and replacing them, in either kind of view.
    XStruct::RoiDataList rois();
    void setRois(const XStruct::RoiDataList &list);

    IToolRoiView *imageView() override;
    RoiGraphicsView *roiGraphicsView() override { return m_realView.get(); }
    QSize imageSize() const override { return m_pictureSize; }
    bool checkRoiInfo() override { return imageView() && !rois().isEmpty(); }
    void setThumbnailWidgetEnable(bool enable) override { calls << QStringLiteral("thumbnails(%1)").arg(enable); }
    void showTemplateImage() override { calls << "showTemplateImage"; }
    void clearImageSelection() override { calls << "clearImageSelection"; }
    void hideGrayHistogram() override { calls << "hideGrayHistogram"; }
    void setShowCodeData(bool show) override { calls << QStringLiteral("showCodeData(%1)").arg(show); }
    void setGrayHistogramRange(int low, int high) override
    {
        calls << QStringLiteral("grayHistogramRange(%1,%2)").arg(low).arg(high);
    }
    void setColorPickingActive(bool active) override { calls << QStringLiteral("colorPicking(%1)").arg(active); }
    void showRefRgbLabel(int r, int g, int b) override
    {
        calls << QStringLiteral("refRgb(%1,%2,%3)").arg(r).arg(g).arg(b);
    }
    void setShowItemInfo(bool show) override { calls << QStringLiteral("setShowItemInfo(%1)").arg(show); }
    void updateItemInfo(bool show, const XStruct::RoiData &, const QRectF &) override
    {
        calls << QStringLiteral("updateItemInfo(%1)").arg(show);
    }
    void updateOkNgResult(bool ok) override { calls << QStringLiteral("okNg(%1)").arg(ok); }
    void setTimeCost(const ToolCost &cost) override
    {
        calls << QStringLiteral("timeCost(%1,%2,%3)").arg(cost.totalCost).arg(cost.algorCost).arg(cost.captureCost);
    }
    OfflineImageInfo selectedTemplateImage() const override;
    void setOcrInteraction(bool roi, bool ocr, bool movable) override
    {
        calls << "ocrInteractionOff";
        ocrInteraction = QStringLiteral("%1,%2,%3").arg(roi).arg(ocr).arg(movable);
    }
    void setOcrLines(int lines) override { calls << QStringLiteral("ocrLines(%1)").arg(lines); }
    void setOcrFontSize(int pointSize) override { calls << QStringLiteral("ocrFontSize(%1)").arg(pointSize); }
    void setOcrOnceTestMode(int mode) override { calls << QStringLiteral("ocrOnceTestMode(%1)").arg(mode); }
    void setMultiClsInteraction(bool roi, bool multiCls, bool movable) override
    {
        calls << "multiClsInteractionOff";
        multiClsInteraction = QStringLiteral("%1,%2,%3").arg(roi).arg(multiCls).arg(movable);
    }
    ImagePageSignals *signalSource() override { return &relay; }

    ImagePageSignals relay;
    RecordingRoiView view;
    // The last multi-class and OCR interactions asked for: "roi,multiCls,movable" and "roi,ocr,movable" as 0/1.
    QString multiClsInteraction;
    QString ocrInteraction;
    QStringList calls;

private:
    bool m_withView;
    QSize m_pictureSize { 320, 240 };
    QImage m_templatePicture;
    std::unique_ptr<RoiGraphicsView> m_realView;
    std::unique_ptr<RoiGraphicsViewAdapter> m_realAdapter;
};

} // namespace kavrin::test

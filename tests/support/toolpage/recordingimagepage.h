// The tool pages' image page and view for tests: recording stand-ins, or a real view behind the recording page.
#pragma once

#include "imageview/roigraphicsview.h"
#include "tooledit/imagepagesignals.h"
#include "tooledit/roigraphicsviewadapter.h"
#include "tooledit/toolimagepage.h"
#include "tooledit/wizardimagepage.h"

#include <QImage>
#include <QObject>
#include <QPair>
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

    // The ROI drawing: a record replaces the one of its kind (search area, exclude or tool), as in the scene.
    void setRoiInformation(const XStruct::RoiData &roi) override;
    void prepareDrawRoi(const XStruct::DrawRoiParam &param) override;
    void deleteSearchRoi() override;
    void deleteExcludeRoi() override;
    bool searchRoiNotFullImage() const override { return searchNotFullImage; }

    // IToolColorPicking
    void setColorPickEnabled(bool enable) override;
    bool isColorPickEnabled() const override { return colorPickEnabled; }
    void setColorPickAdd(bool add) override;
    bool isColorPickAdd() const override { return colorPickAdd; }

    // IToolOcrSamples
    void setSampleInfo(const QJsonObject &info) override;
    bool ocrResultMode() const override { return ocrMode; }
    void getOcrRoiDataList(XStruct::RoiDataList &records) const override { records = ocrBoxes; }
    void getMultiClsRoiDataList(XStruct::RoiDataList &records) const override { records = multiClsBoxes; }

    // IToolPreviews: nothing is trained; a render answers renderAnswer.
    void getTemplateImageMat(cv::Mat &mat) override { mat = templateImage.clone(); }
    void setPaintItem(const QString &name, const PaintItem &item, bool repaint) override;
    void setMaskPoints(const QString &name, const QPen &pen, const cv::Mat &mask) override;
    bool renderBlobCountPoints(dravel::zt_tools::blob_count::TrainParams &params) override;
    bool renderCurrentTemplBlobPoints(dravel::zt_tools::blob_exist::TrainParams &params, bool forceRepaint) override;
    bool renderCurrentTemplBlobPoints(dravel::zt_tools::color_render::TrainParams &params, bool forceRepaint) override;
    bool renderCurrentTemplBlobPoints(dravel::zt_tools::find_blob_area::TrainParams &params,
                                      bool keepEditItems) override;
    int setTemplBlobPoints(const cv::Mat &mask, bool repaint) override;
    void clearTemplPaintItems() override;

    // IToolResultTargets
    void repaintResult() override { calls << "repaintResult"; }
    void setCircleSelectIndex(int index) override;
    void setWidthTargetIndex(int first, int second) override;

    ImagePageSignals relay;
    XStruct::RoiDataList rois;
    cv::Mat mask;
    QStringList calls;
    QString curUuid;
    QJsonObject lastResult;
    // What the role calls answer and keep.
    bool searchNotFullImage = false;
    bool colorPickEnabled = false;
    bool colorPickAdd = false;
    bool ocrMode = true;
    QJsonObject sampleInfo;
    XStruct::RoiDataList ocrBoxes;
    XStruct::RoiDataList multiClsBoxes;
    cv::Mat templateImage;
    bool renderAnswer = false;
    PaintItemMap paintItems;
    int circleSelectIndex = -1;
    QPair<int, int> widthTargets { -1, -1 };
};

// The image page as the tool pages and hosts, the template step and the wizard's steps see it. By default its view is
// the RecordingRoiView above; after useRealView() it is a real RoiGraphicsView (showing the template picture at the
// picture size) behind the view adapter, reached through imageView(), so pages see real ROI lists and overlays; tests
// reach the real view itself through realView(). Every call of the page is recorded.
class RecordingImagePage : public QObject, public IWizardImagePage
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

    // ITemplateImagePage
    QString currentImageData() const override { return QString(); }
    bool hasImageView() const override { return m_withView; }
    void setResultShowStatus(bool show) override { calls << QStringLiteral("resultShowStatus(%1)").arg(show); }
    void templateImageConfigured(const QPixmap &pixmap) override
    {
        calls << QStringLiteral("templateImageConfigured(%1)").arg(pixmap.width());
    }
    void templateImageDeleted() override { calls << "templateImageDeleted"; }

    // The wizard's own calls
    QImage currentImage() const override { return shownPicture; }
    void clearViewImage() override { calls << "clearViewImage"; }
    void hideItemInfo() override { calls << "hideItemInfo"; }
    void showLoadOfflineImageButton(bool show) override
    {
        calls << QStringLiteral("showLoadOfflineImageButton(%1)").arg(show);
    }
    void setImageRename(bool enable, int separator, const dravel::om::ImageRenameFormatDataList &parts) override
    {
        calls << QStringLiteral("imageRename(%1,%2,%3)").arg(enable).arg(separator).arg(parts.size());
    }
    std::shared_ptr<LockedImage> calibImageStore() const override { return calibStore; }

    ImagePageSignals relay;
    RecordingRoiView view;
    // What currentImage() answers, and the lens correction's picture store (none unless set).
    QImage shownPicture;
    std::shared_ptr<LockedImage> calibStore;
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

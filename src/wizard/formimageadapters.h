// The image page (FormImage) and its view as the tool step, the tool edit host and the template step drive them.
#pragma once

#include "tooledit/imagepagesignals.h"
#include "tooledit/templatestepworkspace.h"
#include "tooledit/toolimagepage.h"

#include <QPointer>

#include <memory>

class FormImage;
class RoiGraphicsView;

// The view's calls, each forwarded to the RoiGraphicsView member of the same meaning.
class FormImageRoiView : public IToolRoiView
{
public:
    FormImageRoiView(RoiGraphicsView *view, ImagePageSignals *relay);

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
    RoiGraphicsView *m_view; // owned by the image page, which outlives the wizard's hosts
    ImagePageSignals *m_relay;
};

// The page's calls for the tool hosts and the template step. A null page (a workspace without image page) gives an
// adapter without view: imageView() is null, hasImageView() false and every other call does nothing.
class FormImagePageAdapter : public IToolImagePage, public ITemplateImagePage
{
public:
    explicit FormImagePageAdapter(FormImage *page);
    ~FormImagePageAdapter() override;

    FormImage *formImage() const { return m_page; }

    // Both interfaces
    QSize imageSize() const override;
    void showTemplateImage() override;
    ImagePageSignals *signalSource() override { return &m_relay; }

    // IToolImagePage
    IToolRoiView *imageView() override;
    RoiGraphicsView *roiGraphicsView() override;
    bool checkRoiInfo() override;
    void setThumbnailWidgetEnable(bool enable) override;
    void clearImageSelection() override;
    void hideGrayHistogram() override;
    void setShowItemInfo(bool show) override;
    void updateItemInfo(bool show, const XStruct::RoiData &roi, const QRectF &rect) override;
    void updateOkNgResult(bool ok) override;
    void setTimeCost(const ToolCost &cost) override;
    OfflineImageInfo selectedTemplateImage() const override;
    void setOcrInteraction(bool roiSelectable, bool ocrSelectable, bool ocrMovable) override;
    void setMultiClsInteraction(bool roiSelectable, bool multiClsSelectable, bool multiClsMovable) override;

    // ITemplateImagePage
    QString currentImageData() const override;
    bool hasImageView() const override;
    void setResultShowStatus(bool show) override;
    void templateImageConfigured(const QPixmap &pixmap) override;
    void templateImageDeleted() override;

private:
    QPointer<FormImage> m_page;
    ImagePageSignals m_relay;
    std::unique_ptr<FormImageRoiView> m_view;
};

// The image page (FormImage) and its view as the tool step, the tool edit host and the template step drive them.
#pragma once

#include "tooledit/imagepagesignals.h"
#include "tooledit/roigraphicsviewadapter.h"
#include "tooledit/templatestepworkspace.h"
#include "tooledit/toolimagepage.h"

#include <QPointer>

#include <memory>

class FormImage;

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
    bool checkRoiInfo() override;
    void setThumbnailWidgetEnable(bool enable) override;
    void clearImageSelection() override;
    void hideGrayHistogram() override;
    void setGrayHistogramRange(int low, int high) override;
    void setColorPickingActive(bool active) override;
    void showRefRgbLabel(int r, int g, int b) override;
    void setShowCodeData(bool show) override;
    void setShowItemInfo(bool show) override;
    void updateItemInfo(bool show, const XStruct::RoiData &roi, const QRectF &rect) override;
    void updateOkNgResult(bool ok) override;
    void setTimeCost(const ToolCost &cost) override;
    OfflineImageInfo selectedTemplateImage() const override;
    void setOcrInteraction(bool roiSelectable, bool ocrSelectable, bool ocrMovable) override;
    void setMultiClsInteraction(bool roiSelectable, bool multiClsSelectable, bool multiClsMovable) override;
    void setOcrLines(int lines) override;
    void setOcrFontSize(int pointSize) override;
    void setOcrOnceTestMode(int mode) override;

    // ITemplateImagePage
    QString currentImageData() const override;
    bool hasImageView() const override;
    void setResultShowStatus(bool show) override;
    void templateImageConfigured(const QPixmap &pixmap) override;
    void templateImageDeleted() override;

private:
    QPointer<FormImage> m_page;
    ImagePageSignals m_relay;
    std::unique_ptr<RoiGraphicsViewAdapter> m_view;
};

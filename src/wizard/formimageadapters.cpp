// The image page and its view as the tool step, the tool edit host and the template step drive them.
#include "wizard/formimageadapters.h"

#include "imageview/roigraphicsview.h"
#include "results/formimage.h"

FormImageRoiView::FormImageRoiView(RoiGraphicsView *view, ImagePageSignals *relay)
    : m_view(view)
    , m_relay(relay)
{
    QObject::connect(view, &RoiGraphicsView::signalRoiDataChanged, relay, &ImagePageSignals::signalRoiDataChanged);
    QObject::connect(view, &RoiGraphicsView::signalColorPicked, relay, &ImagePageSignals::signalColorPicked);
    QObject::connect(view, &RoiGraphicsView::signalDetectFinished, relay, &ImagePageSignals::signalDetectFinished);
    QObject::connect(relay, &ImagePageSignals::signalUpdateSample, view, &RoiGraphicsView::signalUpdateSample);
    relay->setViewWidget(view);
}

void FormImageRoiView::getRoiDataList(XStruct::RoiDataList &list)
{
    m_view->getRoiDataList(list);
}

void FormImageRoiView::setRoiDataList(const XStruct::RoiDataList &list)
{
    m_view->setRoiDataList(list);
}

void FormImageRoiView::updateRoiFromToolData(const XStruct::ToolData &tool)
{
    m_view->updateRoiFromToolData(tool);
}

void FormImageRoiView::showRoi(bool showSearch, bool showTool, bool showExclude)
{
    m_view->showRoi(showSearch, showTool, showExclude);
}

void FormImageRoiView::showAllRoi(bool show)
{
    m_view->showAllRoi(show);
}

void FormImageRoiView::setRoiEditable(bool search, bool tool, bool exclude)
{
    m_view->setRoiEditable(search, tool, exclude);
}

void FormImageRoiView::setRoiEditStatus(int status)
{
    m_view->setRoiEditStatus(status);
}

void FormImageRoiView::setEraseToolRadius(int radius)
{
    m_view->setEraseToolRadius(radius);
}

void FormImageRoiView::clearEdgeEraseInfoList()
{
    m_view->clearEdgeEraseInfoList();
}

cv::Mat FormImageRoiView::getMatchPointMask()
{
    return m_view->getMatchPointMask();
}

void FormImageRoiView::setMatchPointMask(const cv::Mat &mask)
{
    m_view->setMatchPointMask(mask);
}

void FormImageRoiView::updateMatchPointMask()
{
    m_view->updateMatchPointMask();
}

void FormImageRoiView::renderTemplateMatchPoints()
{
    m_view->renderTemplateMatchPoints();
}

void FormImageRoiView::clearResult(bool repaint)
{
    m_view->clearResult(repaint);
}

void FormImageRoiView::setResultShowStatus(bool show)
{
    m_view->setResultShowStatus(show);
}

QJsonObject FormImageRoiView::resultContent() const
{
    return m_view->resultContent();
}

void FormImageRoiView::setCurUuid(const QString &uuid)
{
    m_view->setCurUuid(uuid);
}

void FormImageRoiView::setSceneFlag(bool flag)
{
    m_view->setSceneFlag(flag);
}

void FormImageRoiView::cancelDrawRoi()
{
    m_view->cancelDrawRoi();
}

void FormImageRoiView::clearScene()
{
    m_view->clearScene();
}

void FormImageRoiView::setImage(const QImage &image)
{
    m_view->setImage(image);
}

void FormImageRoiView::setRawImageData(const QByteArray &raw)
{
    m_view->setRawImageData(raw);
}

void FormImageRoiView::showTemplateImage()
{
    m_view->showTemplateImage();
}

void FormImageRoiView::setOcrResult(const QJsonObject &result, bool keep)
{
    m_view->setOcrResult(result, keep);
}

void FormImageRoiView::setOnlineTesting(int testing)
{
    m_view->setOnlineTesting(testing != 0);
}

FormImagePageAdapter::FormImagePageAdapter(FormImage *page)
    : m_page(page)
{
    if (!page)
        return;
    QObject::connect(page, &FormImage::signalOfflineImageSelectedInEditMode, &m_relay,
                     &ImagePageSignals::signalOfflineImageSelectedInEditMode);
    QObject::connect(page, &FormImage::signalTemplateimageSelectedInEditMode, &m_relay,
                     &ImagePageSignals::signalTemplateimageSelectedInEditMode);
    QObject::connect(page, &FormImage::signalSwitchTemplateImageRequest, &m_relay,
                     &ImagePageSignals::signalSwitchTemplateImageRequest);
    if (RoiGraphicsView *view = page->view())
        m_view = std::make_unique<FormImageRoiView>(view, &m_relay);
}

FormImagePageAdapter::~FormImagePageAdapter() = default;

QSize FormImagePageAdapter::imageSize() const
{
    return m_page ? m_page->imageSize() : QSize();
}

void FormImagePageAdapter::showTemplateImage()
{
    if (m_page)
        m_page->showTemplateImage();
}

IToolRoiView *FormImagePageAdapter::imageView()
{
    return m_page ? m_view.get() : nullptr;
}

RoiGraphicsView *FormImagePageAdapter::roiGraphicsView()
{
    return m_page ? m_page->view() : nullptr;
}

bool FormImagePageAdapter::checkRoiInfo()
{
    return m_page && m_page->checkRoiInfo();
}

void FormImagePageAdapter::setThumbnailWidgetEnable(bool enable)
{
    if (m_page)
        m_page->setThumbnailWidgetEnable(enable);
}

void FormImagePageAdapter::clearImageSelection()
{
    if (m_page)
        m_page->clearImageSelection();
}

void FormImagePageAdapter::hideGrayHistogram()
{
    if (m_page)
        m_page->hideGrayHistogram();
}

void FormImagePageAdapter::setShowItemInfo(bool show)
{
    if (m_page)
        m_page->setShowItemInfo(show);
}

void FormImagePageAdapter::updateItemInfo(bool show, const XStruct::RoiData &roi, const QRectF &rect)
{
    if (m_page)
        m_page->updateItemInfo(show, roi, rect);
}

void FormImagePageAdapter::updateOkNgResult(bool ok)
{
    if (m_page)
        m_page->updateOkNgResult(ok);
}

void FormImagePageAdapter::setTimeCost(const ToolCost &cost)
{
    if (m_page)
        m_page->setTimeCost(cost);
}

OfflineImageInfo FormImagePageAdapter::selectedTemplateImage() const
{
    return m_page ? m_page->selectedTemplateImage() : OfflineImageInfo();
}

void FormImagePageAdapter::setOcrInteraction(bool roiSelectable, bool ocrSelectable, bool ocrMovable)
{
    if (!m_page)
        return;
    m_page->slotIsSelectableOcr(roiSelectable, ocrSelectable);
    m_page->slotIsMovableOcr(ocrMovable);
}

void FormImagePageAdapter::setMultiClsInteraction(bool roiSelectable, bool multiClsSelectable, bool multiClsMovable)
{
    if (!m_page)
        return;
    m_page->slotIsSelectableMultiCls(roiSelectable, multiClsSelectable);
    m_page->slotIsMovableMultiCls(multiClsMovable);
}

QString FormImagePageAdapter::currentImageData() const
{
    return m_page ? m_page->currentImageData() : QString();
}

bool FormImagePageAdapter::hasImageView() const
{
    return m_page && m_view;
}

void FormImagePageAdapter::setResultShowStatus(bool show)
{
    if (m_page && m_view)
        m_view->setResultShowStatus(show);
}

void FormImagePageAdapter::templateImageConfigured(const QPixmap &pixmap)
{
    if (m_page)
        m_page->slotTemplateImageConfigured(pixmap);
}

void FormImagePageAdapter::templateImageDeleted()
{
    if (m_page)
        m_page->slotTemplateImageDeleted();
}

// The image page and its view as the tool step, the tool edit host and the template step drive them.
#include "wizard/formimageadapters.h"

#include "results/formimage.h"

// Lets the tool hosts and the template step drive a FormImage through their interfaces. Calls go
// straight to the page, and five page signals are passed on through one relay object, so listeners
// connect to the relay and need not know the page. The page is not owned: the guarded pointer
// turns null when the page is deleted, and from then on calls do nothing or return an empty value.
// The view adapter is built once, in the constructor, and stays even after the page is gone.
FormImagePageAdapter::FormImagePageAdapter(FormImage *page)
    : m_page(page)
{
    if (!page)
        return;
    // Signals are connected to signals, so the relay re-emits them with their arguments. Qt drops
    // these connections when either the page or the relay is destroyed.
    QObject::connect(page, &FormImage::signalOfflineImageSelectedInEditMode, &m_relay,
                     &ImagePageSignals::signalOfflineImageSelectedInEditMode);
    QObject::connect(page, &FormImage::signalTemplateimageSelectedInEditMode, &m_relay,
                     &ImagePageSignals::signalTemplateimageSelectedInEditMode);
    QObject::connect(page, &FormImage::signalSwitchTemplateImageRequest, &m_relay,
                     &ImagePageSignals::signalSwitchTemplateImageRequest);
    QObject::connect(page, &FormImage::signalGetResult, &m_relay, &ImagePageSignals::signalGetResult);
    QObject::connect(page, &FormImage::signalMultiClsCountChanged, &m_relay,
                     &ImagePageSignals::signalMultiClsCountChanged);
    // A page without a view at this moment leaves m_view null for good, since nothing sets it
    // later.
    if (RoiGraphicsView *view = page->view())
        m_view = std::make_unique<RoiGraphicsViewAdapter>(view, &m_relay);
}

// Members are destroyed in reverse order of declaration, so the view adapter goes before the relay
// it was given a pointer to. Keep m_relay declared ahead of m_view.
FormImagePageAdapter::~FormImagePageAdapter() = default;

QSize FormImagePageAdapter::imageSize() const
{
    // Without a page this is a default QSize, which is invalid (-1 by -1) and not 0 by 0, so
    // callers should test isValid() or isEmpty().
    return m_page ? m_page->imageSize() : QSize();
}

void FormImagePageAdapter::showTemplateImage()
{
    if (m_page)
        m_page->showTemplateImage();
}

IToolRoiView *FormImagePageAdapter::imageView()
{
    // The page is tested and not just m_view, because the adapter object outlives the page and
    // would otherwise be handed out for a view that belonged to a deleted page.
    return m_page ? m_view.get() : nullptr;
}

bool FormImagePageAdapter::checkRoiInfo()
{
    // A missing page counts as a failed check, not as a passed one.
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

void FormImagePageAdapter::setGrayHistogramRange(int low, int high)
{
    if (m_page)
        m_page->setGrayHistogramRange(low, high);
}

void FormImagePageAdapter::setColorPickingActive(bool active)
{
    if (m_page)
        m_page->setColorPickingActive(active);
}

void FormImagePageAdapter::showRefRgbLabel(int r, int g, int b)
{
    if (m_page)
        m_page->showRefRgbLabel(r, g, b);
}

void FormImagePageAdapter::setShowCodeData(bool show)
{
    if (m_page)
        m_page->slotIsShowCodeData(show);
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

// One call sets three switches, which the page takes in two parts: what can be selected, then what
// can be moved. setMultiClsInteraction() works the same way.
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

void FormImagePageAdapter::setOcrLines(int lines)
{
    if (m_page)
        m_page->slotOcrLinesChanged(lines);
}

void FormImagePageAdapter::setOcrFontSize(int pointSize)
{
    if (m_page)
        m_page->slotFontSizeChanged(pointSize);
}

void FormImagePageAdapter::setOcrOnceTestMode(int mode)
{
    if (m_page)
        m_page->slotOnceTestModelChanged(mode);
}

QString FormImagePageAdapter::currentImageData() const
{
    return m_page ? m_page->currentImageData() : QString();
}

bool FormImagePageAdapter::hasImageView() const
{
    // Both parts are needed: the page may have been deleted since, or may have had no view when
    // the adapter was built.
    return m_page && m_view;
}

void FormImagePageAdapter::setResultShowStatus(bool show)
{
    // Goes to the view adapter instead of the page, hence the second test: a page without a view
    // is possible.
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

// The wizard's image page over the program's image page (FormImage) and its view, as the wizard's steps, the tool
// edit host and the template step drive them.
#include "app/formimagepageadapter.h"

#include "core/lockedimage.h"
#include "imageview/roigraphicsview.h"
#include "results/formimage.h"
#include "tooledit/imagepagesignals.h"
#include "tooledit/roigraphicsviewadapter.h"
#include "tooledit/wizardimagepage.h"

#include <QPointer>

namespace {

// A null page (a workspace without image page) gives an adapter without view: imageView() is null,
// hasImageView() false and every other call does nothing.
class FormImagePageAdapter : public IWizardImagePage
{
public:
    // The page is not owned and may be deleted before the adapter.
    explicit FormImagePageAdapter(FormImage *page);
    ~FormImagePageAdapter() override;

    FormImage *formImage() const { return m_page; }

    // Both interfaces
    QSize imageSize() const override;
    void showTemplateImage() override;
    // The relay belongs to the adapter, so listeners can connect even when there is no page; they
    // then simply receive nothing.
    ImagePageSignals *signalSource() override { return &m_relay; }

    // IToolImagePage
    IToolRoiView *imageView() override;
    // Answers false without a page, so a missing page counts as a failed check.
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

    // The wizard's own calls
    QImage currentImage() const override;
    void clearViewImage() override;
    void hideItemInfo() override;
    void showLoadOfflineImageButton(bool show) override;
    void setImageRename(bool enable, int separator, const dravel::om::ImageRenameFormatDataList &parts) override;
    std::shared_ptr<LockedImage> calibImageStore() const override;

private:
    // The view of a page that is still there; null otherwise.
    RoiGraphicsView *liveView() const { return m_page ? m_page->view() : nullptr; }

    // Turns null by itself when the page is deleted elsewhere. The methods below test it on each
    // call for that reason, and a plain pointer would dangle.
    QPointer<FormImage> m_page;
    // Must stay declared before m_view: members are destroyed in reverse order, so the view
    // adapter, which was given a pointer to the relay, goes first.
    ImagePageSignals m_relay;
    // Set in the constructor at most once. It stays null when there is no page or the page has no
    // view at that time.
    std::unique_ptr<RoiGraphicsViewAdapter> m_view;
};

// Ties the page's signals to the relay, then wraps its view. Whoever uses the adapter listens to
// the relay and needs no knowledge of FormImage.
FormImagePageAdapter::FormImagePageAdapter(FormImage *page)
    : m_page(page)
{
    if (!page)
        return;
    // Signals are connected straight to signals of the same name, so the relay repeats them with
    // their arguments. Qt drops these connections when the page or the relay is destroyed.
    QObject::connect(page, &FormImage::signalOfflineImageSelectedInEditMode, &m_relay,
                     &ImagePageSignals::signalOfflineImageSelectedInEditMode);
    QObject::connect(page, &FormImage::signalTemplateimageSelectedInEditMode, &m_relay,
                     &ImagePageSignals::signalTemplateimageSelectedInEditMode);
    QObject::connect(page, &FormImage::signalSwitchTemplateImageRequest, &m_relay,
                     &ImagePageSignals::signalSwitchTemplateImageRequest);
    QObject::connect(page, &FormImage::signalGetResult, &m_relay, &ImagePageSignals::signalGetResult);
    QObject::connect(page, &FormImage::signalMultiClsCountChanged, &m_relay,
                     &ImagePageSignals::signalMultiClsCountChanged);
    // The view adapter gets the same relay, so page and view report through one signal source.
    if (RoiGraphicsView *view = page->view())
        m_view = std::make_unique<RoiGraphicsViewAdapter>(view, &m_relay);
}

FormImagePageAdapter::~FormImagePageAdapter() = default;

QSize FormImagePageAdapter::imageSize() const
{
    // A default QSize is -1 by -1, so isValid() is false for a missing page, which sets it apart
    // from a real size.
    return m_page ? m_page->imageSize() : QSize();
}

void FormImagePageAdapter::showTemplateImage()
{
    if (m_page)
        m_page->showTemplateImage();
}

IToolRoiView *FormImagePageAdapter::imageView()
{
    // The view adapter belongs to this object and can outlive the page, so the page is tested
    // before the pointer is handed out. Callers should ask again and not keep the pointer.
    return m_page ? m_view.get() : nullptr;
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
    // Without a page the caller gets a default-constructed record, the same type as for a real
    // selection.
    return m_page ? m_page->selectedTemplateImage() : OfflineImageInfo();
}

void FormImagePageAdapter::setOcrInteraction(bool roiSelectable, bool ocrSelectable, bool ocrMovable)
{
    // The interface has one call where the page has two slots: the first takes both selection
    // flags, the second the movable flag. One test covers both, so they are applied together or
    // not at all.
    if (!m_page)
        return;
    m_page->slotIsSelectableOcr(roiSelectable, ocrSelectable);
    m_page->slotIsMovableOcr(ocrMovable);
}

void FormImagePageAdapter::setMultiClsInteraction(bool roiSelectable, bool multiClsSelectable, bool multiClsMovable)
{
    // Same split as in setOcrInteraction(): selection flags first, then the movable flag.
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
    // Uses the same two conditions as imageView(), so true here means that imageView() returns a
    // view at that moment.
    return m_page && m_view;
}

void FormImagePageAdapter::setResultShowStatus(bool show)
{
    // This call goes to the view adapter and not to the page, so both have to exist: m_view may be
    // null for a page without view, and may still be set after the page is gone.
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

QImage FormImagePageAdapter::currentImage() const
{
    // A missing page gives a null QImage, which callers can detect with isNull().
    return m_page ? m_page->currentImage() : QImage();
}

void FormImagePageAdapter::clearViewImage()
{
    // Asks the page for its view on each call and works on the view itself, bypassing m_view.
    // Nothing happens when the page is gone or has no view.
    if (RoiGraphicsView *view = liveView())
        view->clearImage();
}

void FormImagePageAdapter::hideItemInfo()
{
    if (m_page)
        m_page->hideItemInfo();
}

void FormImagePageAdapter::showLoadOfflineImageButton(bool show)
{
    if (m_page)
        m_page->showLoadOfflineImageButton(show);
}

void FormImagePageAdapter::setImageRename(bool enable, int separator,
                                          const dravel::om::ImageRenameFormatDataList &parts)
{
    // Goes to the view directly, as clearViewImage() does; the settings are dropped when there is
    // no live view, and are not stored for a later one.
    if (RoiGraphicsView *view = liveView())
        view->setImageRename(enable, separator, parts);
}

std::shared_ptr<LockedImage> FormImagePageAdapter::calibImageStore() const
{
    // The caller receives a shared pointer and so keeps the store alive for as long as it holds
    // it, even past the page. It must expect null.
    return m_page ? m_page->calibImageStore() : nullptr;
}

} // namespace

std::unique_ptr<IWizardImagePage> makeWizardImagePage(FormImage *page)
{
    // An adapter is made for a null page too, so callers can use the result without testing it and
    // ask hasImageView() where it matters. The caller owns the adapter, not the page.
    return std::make_unique<FormImagePageAdapter>(page);
}

FormImage *formImageBehind(IToolImagePage *page)
{
    // The adapter class is visible in this source alone, so the way back to the page has to be
    // here. The cast gives null for a null pointer and for other implementations of the interface.
    auto *adapter = dynamic_cast<FormImagePageAdapter *>(page);
    return adapter ? adapter->formImage() : nullptr;
}

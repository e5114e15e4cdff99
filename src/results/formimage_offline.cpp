// The image and result page: offline test images and the template tile, forwarded to the offline part.
#include "results/formimage.h"

#include "results/imagepageoffline.h"
#include "results/thumbnailwidget.h"
#include "ui_formimage.h"

// The offline part wires the strip itself; only the load button is connected here, because its
// slot belongs to the page.
void FormImage::connectStrip()
{
    m_offline->connectStrip();
    connect(ui->loadOfflineImagePushButton, &QPushButton::clicked, this, &FormImage::slotOpenOfflineImages);
}

bool FormImage::isOfflineTestMode() const
{
    return m_offline->isTestMode();
}

QString FormImage::currentImageId() const
{
    return m_offline->currentImageId();
}

// The manager stays owned by the offline part: the pointer is never null, must not be deleted by
// the caller and is valid no longer than this page.
OfflineTestResultManager *FormImage::offlineResults() const
{
    return &m_offline->testResults();
}

// Comes straight from the form, so the widget belongs to the page's widget tree and not to the
// offline part.
ThumbnailWidget *FormImage::thumbnailWidget() const
{
    return ui->thumbnailWidget;
}

ImageWidget *FormImage::templateTile() const
{
    return m_offline->templateTile();
}

QVector<OfflineImageInfo> FormImage::offlineImages() const
{
    return m_offline->images();
}

void FormImage::showLoadOfflineImageButton(bool show)
{
    m_offline->showLoadButton(show);
}

// Drives the same switch as showLoadOfflineImageButton(), so whichever of the two is called last
// decides whether the button shows.
void FormImage::slotHasScheme(bool hasOrNot)
{
    m_offline->showLoadButton(hasOrNot);
}

void FormImage::slotOpenOfflineImages()
{
    m_offline->openImages();
}

void FormImage::slotEnterOfflineTestMode()
{
    m_offline->enterTestMode();
}

void FormImage::slotExitOfflineTestMode()
{
    m_offline->exitTestMode();
}

void FormImage::setThumbnailWidgetEnable(bool enable)
{
    m_offline->setStripEnabled(enable);
}

void FormImage::slotCurrentRunImageID(QString imageID)
{
    m_offline->setCurrentRunImageId(imageID);
}

void FormImage::clearImageSelection()
{
    m_offline->clearSelection();
}

OfflineImageInfo FormImage::selectedOfflineImage() const
{
    return m_offline->selectedImage();
}

OfflineImageInfo FormImage::selectedTemplateImage() const
{
    return m_offline->selectedTemplateImage();
}

void FormImage::showTemplateImage()
{
    m_offline->showTemplateImage();
}

void FormImage::slotTemplateImageConfigured(QPixmap pixmap)
{
    m_offline->setTemplatePicture(pixmap);
}

// Deletion takes the same path as configuration, with a null pixmap standing for "no template", so
// setTemplatePicture() has to accept one.
void FormImage::slotTemplateImageDeleted()
{
    m_offline->setTemplatePicture(QPixmap());
}

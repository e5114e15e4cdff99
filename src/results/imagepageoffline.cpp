// The image page's offline test images: loading them, offline mode and the picture strip.
#include "results/imagepageoffline.h"

#include "core/importlimits.h"
#include "core/logger.h"
#include "imageview/roigraphicsview.h"
#include "model/configdata.h"
#include "model/projectconfig.h"
#include "model/tooltyperecord.h"
#include "results/formimage.h"
#include "results/imagepageresults.h"
#include "results/imagewidget.h"
#include "results/offlineimageloader.h"
#include "results/thumbnailwidget.h"
#include "ui_formimage.h"
#include "widgets/drvmessagebox.h"
#include "widgets/filechooser.h"
#include "workspace/deviceworkspace.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>

#include <algorithm>

namespace {

// Compared with the current project's Type in showLoadButton, which offers no offline images for
// such a project.
constexpr int UnitedProjectType = 2;

// The area tools that measure either on the main image or on their own.
bool isAreaBlobTool(int toolType)
{
    return ToolTypes::record(toolType).rowRange == ToolTypes::RowRange::AreaOrAbsolute;
}

// A function rather than a constant, so the text is translated at each call and follows a change
// of language.
QString templateSelectedText()
{
    return FormImage::tr("选中图像:主控图");
}

} // namespace

// The current image id starts as the template's, so the page counts as showing the template until
// a picture is selected. The workspace is a reference to the page's QPointer and may still be null
// here.
ImagePageOffline::ImagePageOffline(FormImage &page, Ui::FormImage &ui, RoiGraphicsView &view, ConfigData &config,
                                   const QPointer<DeviceWorkspace> &workspace, ImagePageResults &results)
    : m_page(page)
    , ui(ui)
    , m_view(view)
    , m_config(config)
    , m_workspace(workspace)
    , m_results(results)
    , m_currentImageId(FormImage::TemplateImageId)
{ }

// Must run before the methods that use the tile without a null test, such as retranslate,
// setStripEnabled and clearSelection.
void ImagePageOffline::createTemplateTile()
{
    m_templateTile = new ImageWidget(ui.templateImageWidget, FormImage::tr("主控图"), false);
    auto *layout = new QHBoxLayout(ui.templateImageWidget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_templateTile);
    QObject::connect(m_templateTile, &ImageWidget::signalSelected, &m_page,
                     [this](SelectType) { selectTemplateTile(); });
}

void ImagePageOffline::connectStrip()
{
    QObject::connect(&m_page, &FormImage::signalEnterOfflineTestMode, &m_view,
                     &RoiGraphicsView::slotEnterOfflineTestMode);
    QObject::connect(&m_page, &FormImage::signalExitOfflineTestMode, &m_view,
                     &RoiGraphicsView::slotExitOfflineTestMode);
    ThumbnailWidget *strip = ui.thumbnailWidget;
    // Opened pictures go to the strip first. The strip then reports its whole list through
    // signalImageChanged, and imagesChanged, the one place that assigns m_images, takes it over.
    QObject::connect(&m_page, &FormImage::signalOfflineImageOpened, strip, &ThumbnailWidget::slotAddImages);
    QObject::connect(strip, &ThumbnailWidget::signalImageChanged, &m_page,
                     [this](QVector<OfflineImageInfo> images, bool isManual) { imagesChanged(images, isManual); });
    QObject::connect(&m_page, &FormImage::signalCurrentRunImageID, strip, &ThumbnailWidget::slotCurrentRunImageID);
    QObject::connect(strip, &ThumbnailWidget::signalSwitchTemplateImageRequest, &m_page,
                     [this](const QPixmap &pixmap) { switchTemplateImage(pixmap); });
}

void ImagePageOffline::retranslate()
{
    m_templateTile->setLabel(FormImage::tr("主控图"));
    if (m_currentImageId == FormImage::TemplateImageId)
        ui.selectedOfflineImageNameLabel->setText(templateSelectedText());
    else
        ui.selectedOfflineImageNameLabel->setText(
            FormImage::tr("选中图像:%1").arg(QFileInfo(m_currentImageId).fileName()));
}

void ImagePageOffline::showLoadButton(bool show)
{
    // The caller's wish counts only for a project of another type in the default project model;
    // otherwise the button stays hidden whatever show says.
    const bool visible = show && m_config.currentProjectConfig().Type != UnitedProjectType
        && m_config.getProjectModel() == XEnum::ProjectModel::Default;
    ui.loadOfflineImagePushButton->setVisible(visible);
    QLOG_DEBUG() << "isShow" << XEnum::toQString(m_config.getProjectModel());
}

void ImagePageOffline::openImages()
{
    const QStringList paths = FileChooser::getOpenFileNames(&m_page, FormImage::tr("打开图像"),
                                                            QStringLiteral("Images(*.png *.jpg *.bmp)"));
    if (paths.isEmpty())
        return;
    Q_EMIT m_page.signalShowWattingSpin(FormImage::tr("正在导入图像..."), true);
    // The ids already in the strip go to the loader, so a picture chosen a second time can be told
    // from a new one.
    QStringList knownIds;
    for (const OfflineImageInfo &image : m_images)
        knownIds << image.imageId;
    const QSize imageSize = m_page.imageSize();
    const OfflineImageLoad loaded = loadOfflineImages(paths, knownIds, imageSize);
    // Ends the waiting display before the outcome is examined, so the failure path closes it too.
    Q_EMIT m_page.signalShowWattingSpin(QString(), false);
    // When the load is not ok, nothing is added and the mode stays as it is: the return comes
    // before the pictures are announced. A failure that is neither Damaged nor TooLarge is
    // reported as a wrong resolution.
    if (!loaded.ok) {
        const QString failed = QDir::toNativeSeparators(loaded.failedPath);
        QString text;
        if (loaded.failure == OfflineImageLoad::Damaged)
            text = FormImage::tr("图像文件无法读取或不完整: %1").arg(failed);
        else if (loaded.failure == OfflineImageLoad::TooLarge)
            text = ImportLimits::refusal(ImportLimits::OfflinePictureBytes, failed);
        else
            text = FormImage::tr("导入图像分辨率必须为%1×%2").arg(imageSize.width()).arg(imageSize.height());
        DrvMessageBox::showMessage(&m_page, text, 1, 0, FormImage::tr("警告"), true);
        return;
    }
    QVector<OfflineImageInfo> images;
    for (const OfflineImageFile &file : loaded.files)
        images.append(OfflineImageInfo { file.path, QPixmap::fromImage(file.image), false });
    // The strip receives the pictures before enterTestMode clears the selection, so the mode
    // starts with the new pictures listed and none chosen.
    Q_EMIT m_page.signalOfflineImageOpened(images);
    enterTestMode();
}

// Also reached when test mode is already on, since openImages calls it after each successful load.
void ImagePageOffline::enterTestMode()
{
    ui.offlineImageWidget->show();
    ui.offlineModeTipLabel->show();
    // Set before the signal, so a slot that asks isTestMode() already gets the new mode.
    // exitTestMode keeps the same order.
    m_testMode = true;
    Q_EMIT m_page.signalEnterOfflineTestMode();
    m_results.hideBadge();
    m_view.clearImage();
    clearSelection();
    m_results.ngKeep().reset();
    ui.selectedOfflineImageNameLabel->clear();
}

// The strip's list, the stored test results and the current image id are left alone.
void ImagePageOffline::exitTestMode()
{
    ui.offlineImageWidget->hide();
    ui.offlineModeTipLabel->hide();
    ui.selectedOfflineImageNameLabel->clear();
    m_testMode = false;
    m_results.hideBadge();
    m_view.clearImage();
    Q_EMIT m_page.signalExitOfflineTestMode();
    m_results.ngKeep().reset();
}

void ImagePageOffline::setStripEnabled(bool enable)
{
    QLOG_DEBUG() << "setThumbnailWidgetEnable:" << enable;
    ui.thumbnailWidget->setEnable(enable);
    ui.loadOfflineImagePushButton->setEnabled(enable);
    // Lets the mouse pass through the tile, which blocks selecting it without giving it a disabled
    // look.
    m_templateTile->setAttribute(Qt::WA_TransparentForMouseEvents, !enable);
}

void ImagePageOffline::setCurrentRunImageId(const QString &imageId)
{
    // Stored before the strip is told, so a slot that reads currentImageId() sees the new id.
    m_currentImageId = imageId;
    Q_EMIT m_page.signalCurrentRunImageID(imageId);
}

void ImagePageOffline::clearSelection()
{
    // The current id is emptied only if a strip picture was selected; with just the template tile
    // selected it stays the template's id.
    if (ui.thumbnailWidget->hasSelection()) {
        ui.thumbnailWidget->clearSelection();
        m_currentImageId.clear();
    }
    if (m_templateTile->isSelected())
        m_templateTile->setSelected(false);
}

// With nothing selected the result is a default entry, so callers have to check it before use.
OfflineImageInfo ImagePageOffline::selectedImage() const
{
    for (const OfflineImageInfo &image : m_images) {
        if (image.isSelected)
            return image;
    }
    return OfflineImageInfo();
}

OfflineImageInfo ImagePageOffline::selectedTemplateImage() const
{
    OfflineImageInfo entry;
    // A selected tile without a picture counts as no selection.
    if (!m_templateTile->isSelected() || m_templateTile->pixmap().isNull())
        return entry;
    entry.imageId = FormImage::TemplateImageId;
    entry.pixmap = m_templateTile->pixmap();
    entry.isSelected = true;
    return entry;
}

void ImagePageOffline::imagesChanged(const QVector<OfflineImageInfo> &images, bool isManual)
{
    // Compares the old list with the new one before it is replaced. Going from a, b, c to a, c
    // drops the result of b, so loading b again later does not bring back its old verdict.
    for (const OfflineImageInfo &old : qAsConst(m_images)) {
        const bool kept = std::any_of(images.begin(), images.end(),
                                      [&old](const OfflineImageInfo &image) { return image.imageId == old.imageId; });
        if (!kept) {
            m_testResults.removeTestResult(old.imageId);
            QLOG_DEBUG() << "Remove image:" << old.imageId;
        }
    }
    // Replaced before the signal, so a listener that calls images() gets the new list.
    m_images = images;
    Q_EMIT m_page.signalOfflineImageChanged(images);
    applySelection(isManual);
}

void ImagePageOffline::applySelection(bool isManual)
{
    m_view.clearResult(true);
    const auto selected = std::find_if(m_images.cbegin(), m_images.cend(),
                                       [](const OfflineImageInfo &image) { return image.isSelected; });
    if (selected == m_images.cend()) {
        m_view.clearImage();
        ui.selectedOfflineImageNameLabel->clear();
    } else {
        // takeParsedResult stores resultType 1 for OK and 0 for NG. While NG keep holds, a run
        // that selects a picture stored with 1 leaves the view's picture alone; a user's selection
        // replaces it in either case.
        const OfflineTestResult stored = m_testResults.getTestResult(selected->imageId);
        m_view.show();
        if (isManual) {
            QLOG_DEBUG() << "Manual select image id:" << selected->imageId;
            m_view.setImage(selected->pixmap.toImage());
        } else if (!m_results.ngKeep().isKeeping() || stored.resultType == 0) {
            // A run's selection does not replace a kept NG picture by a picture without NG result.
            m_view.setImage(selected->pixmap.toImage());
        }
        // The id and the name follow the selection even when the picture in the view was not
        // replaced.
        m_currentImageId = selected->imageId;
        ui.selectedOfflineImageNameLabel->setText(
            FormImage::tr("选中图像:%1").arg(QFileInfo(selected->imageId).fileName()));
        // The tile and the strip exclude each other: the tile is released here, and
        // showTemplateImage clears the strip.
        m_templateTile->setSelected(false);
        // The counterpart in selectTemplateTile passes true: regions belong to the template and
        // are not edited or shown over an offline picture.
        if (isAreaBlobTool(m_config.viewToolType()))
            m_view.setRoiEditable(false, false, false);
        else
            m_view.showAllRoi(false);
    }
    // Only a user's choice of an offline picture is announced, with one signal or the other
    // depending on the page's mode. A selection made by a run sends neither.
    if (isManual && !m_currentImageId.isEmpty() && m_currentImageId != FormImage::TemplateImageId) {
        if (!m_page.isToolEditMode()) {
            QLOG_DEBUG() << "Offline image manually selected in main page";
            Q_EMIT m_page.signalOfflineImageSelectedInMainPage();
        } else {
            QLOG_DEBUG() << "Offline image manually selected in edit mode";
            Q_EMIT m_page.signalOfflineImageSelectedInEditMode();
        }
    }
}

void ImagePageOffline::selectTemplateTile()
{
    // Set first because showStoredOfflineResult looks the result up by the page's current image
    // id, and showTemplateImage can return without setting it.
    m_currentImageId = FormImage::TemplateImageId;
    m_view.clearResult(true);
    showTemplateImage();
    if (isAreaBlobTool(m_config.viewToolType()))
        m_view.setRoiEditable(true, true, true);
    else
        m_view.showAllRoi(true);
    // Has to follow showTemplateImage, since it passes on the picture the view holds at that
    // moment.
    m_results.showStoredOfflineResult(m_view.currentPixmap());
    ui.selectedOfflineImageNameLabel->setText(templateSelectedText());
    if (m_page.isToolEditMode())
        Q_EMIT m_page.signalTemplateimageSelectedInEditMode();
}

// Looks for the template whose Uuid is the project's current one and shows its first element. If
// there is no such template, no element or no decodable data, only the strip's selection is
// cleared; the view and the tile stay unchanged.
void ImagePageOffline::showTemplateImage()
{
    ui.thumbnailWidget->clearSelection();
    const ProjectConfig &project = m_config.currentProjectConfig();
    for (const XStruct::TemplateData &templ : project.TemplateList) {
        if (templ.Uuid != project.CurrentTemplateId)
            continue;
        if (templ.ElementList.isEmpty())
            return;
        const QByteArray raw = QByteArray::fromBase64(templ.ElementList.first().SrcRawData.toLatin1());
        if (raw.isEmpty())
            return;
        m_view.setRawImageData(raw);
        m_templateTile->setSelected(true);
        ui.selectedOfflineImageNameLabel->setText(templateSelectedText());
        m_currentImageId = FormImage::TemplateImageId;
        return;
    }
}

void ImagePageOffline::setTemplatePicture(const QPixmap &pixmap)
{
    m_templateTile->setImage(pixmap, QString());
}

void ImagePageOffline::switchTemplateImage(const QPixmap &pixmap)
{
    Q_EMIT m_page.signalSwitchTemplateImageRequest(pixmap);
    m_config.setProjectModel(XEnum::ProjectModel::EditProject);
    // Without a workspace the request and the change to EditProject have still gone out, but
    // nothing is shown or saved.
    if (!m_workspace)
        return;
    // In edit mode the new template is shown at once with its regions; otherwise the page is asked
    // to save the project.
    if (m_workspace->isEditMode()) {
        showTemplateImage();
        m_results.showStoredOfflineResult(m_view.currentPixmap());
        m_view.showAllRoi(true);
    } else {
        Q_EMIT m_page.signalSaveProjectConfig();
    }
}

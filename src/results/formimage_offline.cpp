// The image and result page: offline test images, offline test mode, the template tile and its replacement.
#include "results/formimage.h"

#include "core/importlimits.h"
#include "core/logger.h"
#include "imageview/roigraphicsview.h"
#include "model/configdata.h"
#include "model/projectconfig.h"
#include "results/ngkeepprocessor.h"
#include "results/offlineimageloader.h"
#include "results/offlinetestresultmanager.h"
#include "results/thumbnailwidget.h"
#include "ui_formimage.h"
#include "widgets/drvmessagebox.h"
#include "widgets/filechooser.h"
#include "workspace/deviceworkspace.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr int BlobGrayArea = 21;
constexpr int ColorShapeAreaBlob = 29;
constexpr int UnitedProjectType = 2;

bool isAreaBlobTool(int toolType)
{
    return toolType == BlobGrayArea || toolType == ColorShapeAreaBlob;
}

} // namespace

void FormImage::connectStrip()
{
    ThumbnailWidget *strip = ui->thumbnailWidget;
    connect(this, &FormImage::signalEnterOfflineTestMode, m_view.get(), &RoiGraphicsView::slotEnterOfflineTestMode);
    connect(this, &FormImage::signalExitOfflineTestMode, m_view.get(), &RoiGraphicsView::slotExitOfflineTestMode);
    connect(ui->loadOfflineImagePushButton, &QPushButton::clicked, this, &FormImage::slotOpenOfflineImages);
    connect(this, &FormImage::signalOfflineImageOpened, strip, &ThumbnailWidget::slotAddImages);
    connect(strip, &ThumbnailWidget::signalImageChanged, this, &FormImage::slotOfflineImagesChanged);
    connect(this, &FormImage::signalCurrentRunImageID, strip, &ThumbnailWidget::slotCurrentRunImageID);
    connect(strip, &ThumbnailWidget::signalSwitchTemplateImageRequest, this, &FormImage::switchTemplateImage);
}

void FormImage::showLoadOfflineImageButton(bool show)
{
    const bool visible = show && m_config->currentProjectConfig().Type != UnitedProjectType
        && m_config->getProjectModel() == XEnum::ProjectModel::Default;
    ui->loadOfflineImagePushButton->setVisible(visible);
    QLOG_DEBUG() << "isShow" << XEnum::toQString(m_config->getProjectModel());
}

void FormImage::slotHasScheme(bool hasOrNot)
{
    showLoadOfflineImageButton(hasOrNot);
}

void FormImage::slotOpenOfflineImages()
{
    const QStringList paths
        = FileChooser::getOpenFileNames(this, tr("打开图像"), QStringLiteral("Images(*.png *.jpg *.bmp)"));
    if (paths.isEmpty())
        return;
    Q_EMIT signalShowWattingSpin(tr("正在导入图像..."), true);
    QStringList knownIds;
    for (const OfflineImageInfo &image : m_offlineImages)
        knownIds << image.imageId;
    const OfflineImageLoad loaded = loadOfflineImages(paths, knownIds, m_imageSize);
    Q_EMIT signalShowWattingSpin(QString(), false);
    if (!loaded.ok) {
        const QString failed = QDir::toNativeSeparators(loaded.failedPath);
        QString text;
        if (loaded.failure == OfflineImageLoad::Damaged)
            text = tr("图像文件无法读取或不完整: %1").arg(failed);
        else if (loaded.failure == OfflineImageLoad::TooLarge)
            text = ImportLimits::refusal(ImportLimits::OfflinePictureBytes, failed);
        else
            text = tr("导入图像分辨率必须为%1×%2").arg(m_imageSize.width()).arg(m_imageSize.height());
        DrvMessageBox::showMessage(this, text, 1, 0, tr("警告"), true);
        return;
    }
    QVector<OfflineImageInfo> images;
    for (const OfflineImageFile &file : loaded.files)
        images.append(OfflineImageInfo { file.path, QPixmap::fromImage(file.image), false });
    Q_EMIT signalOfflineImageOpened(images);
    enterOfflineTestMode();
}

void FormImage::slotEnterOfflineTestMode()
{
    enterOfflineTestMode();
}

void FormImage::enterOfflineTestMode()
{
    ui->offlineImageWidget->show();
    ui->offlineModeTipLabel->show();
    m_offlineMode = true;
    Q_EMIT signalEnterOfflineTestMode();
    m_okNgLabel->hide();
    m_view->clearImage();
    clearImageSelection();
    m_ngKeep->reset();
    ui->selectedOfflineImageNameLabel->clear();
}

void FormImage::slotExitOfflineTestMode()
{
    ui->offlineImageWidget->hide();
    ui->offlineModeTipLabel->hide();
    ui->selectedOfflineImageNameLabel->clear();
    m_offlineMode = false;
    m_okNgLabel->hide();
    m_view->clearImage();
    Q_EMIT signalExitOfflineTestMode();
    m_ngKeep->reset();
}

void FormImage::setThumbnailWidgetEnable(bool enable)
{
    QLOG_DEBUG() << "setThumbnailWidgetEnable:" << enable;
    ui->thumbnailWidget->setEnable(enable);
    ui->loadOfflineImagePushButton->setEnabled(enable);
    m_templateTile->setAttribute(Qt::WA_TransparentForMouseEvents, !enable);
}

void FormImage::slotCurrentRunImageID(QString imageID)
{
    m_currentImageId = imageID;
    Q_EMIT signalCurrentRunImageID(imageID);
}

void FormImage::clearImageSelection()
{
    if (ui->thumbnailWidget->hasSelection()) {
        ui->thumbnailWidget->clearSelection();
        m_currentImageId.clear();
    }
    if (m_templateTile->isSelected())
        m_templateTile->setSelected(false);
}

OfflineImageInfo FormImage::selectedOfflineImage() const
{
    for (const OfflineImageInfo &image : m_offlineImages) {
        if (image.isSelected)
            return image;
    }
    return OfflineImageInfo();
}

OfflineImageInfo FormImage::selectedTemplateImage() const
{
    OfflineImageInfo entry;
    if (!m_templateTile->isSelected() || m_templateTile->pixmap().isNull())
        return entry;
    entry.imageId = TemplateImageId;
    entry.pixmap = m_templateTile->pixmap();
    entry.isSelected = true;
    return entry;
}

void FormImage::slotOfflineImagesChanged(QVector<OfflineImageInfo> images, bool isManual)
{
    for (const OfflineImageInfo &old : qAsConst(m_offlineImages)) {
        const bool kept = std::any_of(images.begin(), images.end(),
                                      [&old](const OfflineImageInfo &image) { return image.imageId == old.imageId; });
        if (!kept) {
            m_offlineResults->removeTestResult(old.imageId);
            QLOG_DEBUG() << "Remove image:" << old.imageId;
        }
    }
    m_offlineImages = images;
    Q_EMIT signalOfflineImageChanged(images);
    applySelection(isManual);
}

void FormImage::applySelection(bool isManual)
{
    m_view->clearResult(true);
    const auto selected = std::find_if(m_offlineImages.cbegin(), m_offlineImages.cend(),
                                       [](const OfflineImageInfo &image) { return image.isSelected; });
    if (selected == m_offlineImages.cend()) {
        m_view->clearImage();
        ui->selectedOfflineImageNameLabel->clear();
    } else {
        const OfflineTestResult stored = m_offlineResults->getTestResult(selected->imageId);
        m_view->show();
        if (isManual) {
            QLOG_DEBUG() << "Manual select image id:" << selected->imageId;
            m_view->setImage(selected->pixmap.toImage());
        } else if (!m_ngKeep->isKeeping() || stored.resultType == 0) {
            // A run's selection does not replace a kept NG picture by a picture without NG result.
            m_view->setImage(selected->pixmap.toImage());
        }
        m_currentImageId = selected->imageId;
        ui->selectedOfflineImageNameLabel->setText(tr("选中图像:%1").arg(QFileInfo(selected->imageId).fileName()));
        m_templateTile->setSelected(false);
        if (isAreaBlobTool(m_config->viewToolType()))
            m_view->setRoiEditable(false, false, false);
        else
            m_view->showAllRoi(false);
    }
    if (isManual && !m_currentImageId.isEmpty() && m_currentImageId != TemplateImageId) {
        if (!m_toolEditMode) {
            QLOG_DEBUG() << "Offline image manually selected in main page";
            Q_EMIT signalOfflineImageSelectedInMainPage();
        } else {
            QLOG_DEBUG() << "Offline image manually selected in edit mode";
            Q_EMIT signalOfflineImageSelectedInEditMode();
        }
    }
}

void FormImage::selectTemplateTile()
{
    m_currentImageId = TemplateImageId;
    m_view->clearResult(true);
    showTemplateImage();
    if (isAreaBlobTool(m_config->viewToolType()))
        m_view->setRoiEditable(true, true, true);
    else
        m_view->showAllRoi(true);
    showStoredOfflineResult(m_view->currentPixmap());
    ui->selectedOfflineImageNameLabel->setText(tr("选中图像:主控图"));
    if (m_toolEditMode)
        Q_EMIT signalTemplateimageSelectedInEditMode();
}

void FormImage::showTemplateImage()
{
    ui->thumbnailWidget->clearSelection();
    const ProjectConfig &project = m_config->currentProjectConfig();
    for (const XStruct::TemplateData &templ : project.TemplateList) {
        if (templ.Uuid != project.CurrentTemplateId)
            continue;
        if (templ.ElementList.isEmpty())
            return;
        const QByteArray raw = QByteArray::fromBase64(templ.ElementList.first().SrcRawData.toLatin1());
        if (raw.isEmpty())
            return;
        m_view->setRawImageData(raw);
        m_templateTile->setSelected(true);
        ui->selectedOfflineImageNameLabel->setText(tr("选中图像:主控图"));
        m_currentImageId = TemplateImageId;
        return;
    }
}

void FormImage::slotTemplateImageConfigured(QPixmap pixmap)
{
    m_templateTile->setImage(pixmap, QString());
}

void FormImage::slotTemplateImageDeleted()
{
    m_templateTile->setImage(QPixmap(), QString());
}

void FormImage::switchTemplateImage(const QPixmap &pixmap)
{
    Q_EMIT signalSwitchTemplateImageRequest(pixmap);
    m_config->setProjectModel(XEnum::ProjectModel::EditProject);
    if (!m_equipment)
        return;
    if (m_equipment->isEditMode()) {
        showTemplateImage();
        showStoredOfflineResult(m_view->currentPixmap());
        m_view->showAllRoi(true);
    } else {
        Q_EMIT signalSaveProjectConfig();
    }
}

// Offline test images of the image page: loading them, offline test mode, the strip's list and
// selection, the offline test results and the template tile with its replacement.
#pragma once

#include "model/offlineimageinfo.h"
#include "results/offlinetestresultmanager.h"

#include <QPixmap>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QVector>

namespace Ui {
class FormImage;
}

class ConfigData;
class DeviceWorkspace;
class FormImage;
class ImagePageResults;
class ImageWidget;
class RoiGraphicsView;

// The page's offline and template slots forward here. GUI thread only.
class ImagePageOffline
{
public:
    ImagePageOffline(FormImage &page, Ui::FormImage &ui, RoiGraphicsView &view, ConfigData &config,
                     const QPointer<DeviceWorkspace> &workspace, ImagePageResults &results);

    void createTemplateTile();
    // The strip's signals to the offline list and the template replacement.
    void connectStrip();
    void retranslate();

    void showLoadButton(bool show);
    // Asks for pictures, adds those of the device's size that the strip lacks and enters offline test mode.
    void openImages();
    void enterTestMode();
    void exitTestMode();
    bool isTestMode() const { return m_testMode; }
    void setStripEnabled(bool enable);
    void setCurrentRunImageId(const QString &imageId);
    QString currentImageId() const { return m_currentImageId; }

    void clearSelection();
    OfflineImageInfo selectedImage() const;
    OfflineImageInfo selectedTemplateImage() const;
    QVector<OfflineImageInfo> images() const { return m_images; }
    OfflineTestResultManager &testResults() { return m_testResults; }

    void showTemplateImage();
    void setTemplatePicture(const QPixmap &pixmap);
    ImageWidget *templateTile() const { return m_templateTile; }

private:
    void imagesChanged(const QVector<OfflineImageInfo> &images, bool isManual);
    void applySelection(bool isManual);
    void selectTemplateTile();
    void switchTemplateImage(const QPixmap &pixmap);

    FormImage &m_page;
    Ui::FormImage &ui;
    RoiGraphicsView &m_view;
    ConfigData &m_config;
    const QPointer<DeviceWorkspace> &m_workspace;
    ImagePageResults &m_results;

    QVector<OfflineImageInfo> m_images; // the page's copy of the strip's list
    bool m_testMode = false;
    OfflineTestResultManager m_testResults;
    QString m_currentImageId;
    ImageWidget *m_templateTile = nullptr;
};

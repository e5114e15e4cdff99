// The image and result page of one sensor: the image view under its toolbar, OK/NG and timing
// read-outs, zoom and fitting, NG keep, offline test images with their strip, the template tile,
// the editing aids and the lock.
#pragma once

#include "core/lockedimage.h"
#include "imageview/baseroi.h"
#include "imageview/roiformhooks.h"
#include "model/codedatainfo.h"
#include "model/offlineimageinfo.h"
#include "model/roidata.h"
#include "model/runstatistics.h"
#include "widgets/toastlevel.h"
#include "widgets/toasttext.h"
#include "workspace/imagepage.h"
#include "workspace/roiview.h"

#include <QColor>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QPair>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QWidget>

#include <memory>

namespace Ui {
class FormImage;
}

class ConfigData;
class DeviceWorkspace;
class FormGrayHistogram;
class QLabel;
class ImagePageAids;
class ImagePageLock;
class ImagePageOffline;
class ImagePageResults;
class ImagePageSaving;
class ImageToolbarRows;
class ImageWidget;
class NgKeepProcessor;
class OfflineTestResultManager;
class QPushButton;
class QTimer;
class RoiGraphicsView;
class ThumbnailWidget;

// Lives as long as its workspace. Everything runs in the GUI thread except calibImage(), which
// the calibration worker may call from its own thread.
//
// The home page reaches some operations by name (QMetaObject): those are declared as slots.
class FormImage final : public QWidget, public IImagePage, public RoiFormHooks
{
    Q_OBJECT
public:
    static const QString TemplateImageId; // "templateimage"

    FormImage(QSize imageSize, std::shared_ptr<ConfigData> config, QWidget *parent = nullptr);
    ~FormImage() override;

    // --- IImagePage -----------------------------------------------------------------------------------
    QWidget *widget() override { return this; }
    IRoiView *imageView() override;
    void setEquipment(DeviceWorkspace *workspace) override;
    void showLoadOfflineImageButton(bool show) override;
    void clearResultLabels() override;
    void clearResultLabelsForNextResult() override;
    void clearResultDisplay(bool keepPicture) override;
    void resetDisplay() override;
    void exitToolEditMode() override;
    void setTimeCost(const ToolCost &cost) override;
    void hideItemInfo() override;
    void setShowItemInfo(bool show) override;
    void hideGrayHistogram() override;
    bool checkRoiInfo() override;
    bool isSaving() override;
    void setDeviceNameAndIp(const QString &text) override;

    // --- Accessors ------------------------------------------------------------------------------------
    QSize imageSize() const { return m_imageSize; }
    QImage currentImage() const;
    // The base64 text of the last parsed result's picture, made when asked for.
    QString currentImageData() const;
    // A copy taken under a lock: the calibration worker reads it from its own thread.
    QImage calibImage() const;
    void clearCalibImage();
    // The store behind calibImage(), for a reader that may outlive the page.
    std::shared_ptr<LockedImage> calibImageStore() const { return m_calibImage; }
    double scaleFactor() const override { return m_scale; }
    bool isOfflineTestMode() const;
    bool isToolEditMode() const { return m_toolEditMode; }
    bool isAutoFit() const { return m_autoFit; }
    QString currentImageId() const;
    RoiGraphicsView *view() const { return m_view.get(); }
    RoiGraphicsView *roiGraphicsView() const override { return m_view.get(); }
    NgKeepProcessor *ngKeep() const;
    OfflineTestResultManager *offlineResults() const;
    ThumbnailWidget *thumbnailWidget() const;
    ImageWidget *templateTile() const;
    QVector<OfflineImageInfo> offlineImages() const;
    void forwardRoiToEquipment(const XStruct::RoiData &roi) override;

    // --- Results --------------------------------------------------------------------------------------
    void showOfflineTestOkNgResult(bool ok);
    void showStoredOfflineResult(const QPixmap &picture);
    void suspendNgKeep();
    void resumeNgKeep();
    void refreshStatusLabels();
    void showArea(double relativeArea, double area);

    // --- Saving ---------------------------------------------------------------------------------------
    // Free space of the save folder's storage in whole GiB; 0 when it cannot be read.
    qint64 getDiskAvailableFreeSpace();
    int savedResultCount() const;
    int saveTarget() const;

    // --- Offline and template images ------------------------------------------------------------------
    void clearImageSelection();
    OfflineImageInfo selectedOfflineImage() const;
    // The template tile while it is selected and holds a picture (id TemplateImageId); an empty entry otherwise.
    OfflineImageInfo selectedTemplateImage() const;
    void showTemplateImage();

    // --- Editing aids ---------------------------------------------------------------------------------
    // rect: the item's outline in view coordinates.
    void updateItemInfo(bool show, const XStruct::RoiData &roi, const QRectF &rect) override;
    void refreshItemInfo(const XStruct::RoiData &roi, const QRectF &rect) override;
    void setGrayHistogramRange(int low, int high);
    void setResultRgb(int r, int g, int b);
    // The measured colour, shown at once; (-1, -1, -1) hides both swatches until the next result.
    void showRefRgbLabel(int r, int g, int b);
    void setColorPickingActive(bool active);
    // The multi-class items in the view's scene.
    QList<BaseRoi *> multiClsRois() const;
    // The histogram popup; tests show it to see refreshes.
    FormGrayHistogram *grayHistogram() const;

public Q_SLOTS:
    void slotGetParsedData(QImage image, QByteArray imageBytes, QJsonObject content, QJsonArray outputs,
                           bool projectResult) override;
    void slotSetCalibImage(QImage image) override;
    void slotChangeRunStatus(int iRunStatus) override;
    void slotCaptureImageFinish(int index, bool success);
    void slotCheckDiskSpace();
    void slotCanEditEdgeErase(ROIEditStatus status);
    void slotEraseToolRadiusChanged(int radius);
    void slotHideImagePreviewBtn(bool hide) override;
    void slotIsSelectableOcr(bool roiIsSelectable, bool ocrIsSelectable);
    void slotIsMovableOcr(bool b);
    void slotOcrLinesChanged(int ocrLines);
    void slotFontSizeChanged(int fontSize);
    void slotOnceTestModelChanged(int onceTestModel);
    void slotEnterOfflineTestMode();
    void slotExitOfflineTestMode();
    void slotHasScheme(bool hasOrNot);
    void slotCurrentRunImageID(QString imageID) override;
    void slotIsSelectableMultiCls(bool roiIsSelectable, bool multiClsRoiIsSelectable);
    void slotIsMovableMultiCls(bool b);
    void slotIsShowCodeData(bool show);
    void slotTemplateImageConfigured(QPixmap pixmap);
    void slotTemplateImageDeleted();

    // Reached by the home page by name as well.
    void setCurUuid(const QString &uuid);
    void setMeasureResultVisible(bool visible);
    void updateOkNgResult(bool ok);
    void updateMeasureResults(const QVector<MeaRes> &results, bool visible);
    // Lets NG keep take up its state again from the last result and the switch.
    void updateNgKeep();
    // Drops the result NG keep holds.
    void clearNgKeep();
    // Starts a continuous save when AutoSaveImage is on and none runs.
    void startAutoContinuousSave();
    void setThumbnailWidgetEnable(bool enable);

Q_SIGNALS:
    void signalSaveImageForOrbeam(QString vSavePath, QString vName);
    void signalSendAlgRoi(QRectF, bool);
    void signalUpdateImageSavingState();
    void signalShowToast(ToastLevel level, ToastText text, int timeout);
    void signalShowToastWithClose(ToastLevel level, ToastText text);
    void signalLock(bool lock);
    void signalImagePreview(bool isPreview);
    void signalOcrCountChanged();
    // A multi-class item was added to the view or deleted from it.
    void signalMultiClsCountChanged();
    void signalShowWattingSpin(QString text, bool show);
    void signalOfflineImageOpened(QVector<OfflineImageInfo> images);
    void signalEnterOfflineTestMode();
    void signalExitOfflineTestMode();
    void signalOfflineImageChanged(QVector<OfflineImageInfo> images);
    void signalCurrentRunImageID(QString imageID);
    void signalGetResult();
    void signalBeginSaveImage();
    void signalSwitchTemplateImageRequest(QPixmap pixmap);
    void signalSaveProjectConfig();
    void signalOfflineImageSelectedInEditMode();
    void signalOfflineImageSelectedInMainPage();
    void signalTemplateimageSelectedInEditMode();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    void readjustPlayWin();
    void on_pushButton_zoomout_clicked();
    void on_pushButton_zoomin_clicked();
    void on_pushButton_zoom_clicked();
    void on_pushButton_save_clicked();
    void on_pushButton_save_n_clicked();
    void on_comboBox_rate_currentIndexChanged(int index);
    void on_pushButton_add_clicked();
    void on_pushButton_delete_clicked();
    void on_ngKeepRadioButton_clicked(bool checked);
    void slotOpenOfflineImages();
    void on_comboBox_ROI_OK_currentIndexChanged(int index);
    void on_comboBox_ROI_NG_currentIndexChanged(int index);

private:
    class ViewAdapter;

    // Construction steps
    void setupToolbarRows();
    void nameIconButtons();
    void setupRoiWidthCombos();
    void setupRateList();
    void connectView();
    void connectStrip();

    // The image page's "+" stays enabled while the view holds fewer than limit items of the kind it adds.
    void limitAddButton(int count, int limit, const QString &refusal);
    void refreshMultiClsAdd();

    // Zoom
    void selectRateEntry(double scale);
    void placeOverlays();

    Ui::FormImage *ui = nullptr;
    ImageToolbarRows *m_toolbarRows = nullptr;
    // The read-outs laid over the picture, each with its place under a tool bar of one row.
    QVector<QPair<QWidget *, QPoint>> m_overlayOrigins;
    // The parts outlive the view: its signals reach them while it is deleted.
    std::unique_ptr<ImagePageSaving> m_saving;
    std::unique_ptr<ImagePageResults> m_results;
    std::unique_ptr<ImagePageOffline> m_offline;
    std::unique_ptr<ImagePageLock> m_lock;
    std::shared_ptr<RoiGraphicsView> m_view;
    std::unique_ptr<ViewAdapter> m_viewAdapter;
    // Deleted first of all: the bubble lies over the view.
    std::unique_ptr<ImagePageAids> m_aids;
    QPointer<DeviceWorkspace> m_equipment;
    // Shared with the calibration worker, which may still read it while the workspace deletes this page.
    std::shared_ptr<LockedImage> m_calibImage = std::make_shared<LockedImage>();
    double m_scale = 1.0;
    QMap<int, double> m_rateTable;
    bool m_autoFit = true;
    QTimer *m_fitTimer = nullptr;
    const QSize m_imageSize;
    double m_zoomStep = 0.1;
    double m_zoomMax = 1.0;
    double m_zoomMin = 0.6;
    std::shared_ptr<ConfigData> m_config;
    int m_onceTestModel = 0;
    bool m_toolEditMode = false;
};

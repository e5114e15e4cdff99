// The image view: the device picture, zoom, the ROI scene and the off-thread rendering of results.
#pragma once

#include "imageview/colorpicker.h"
#include "imageview/ocrsamples.h"
#include "imageview/overlayoutput.h"
#include "imageview/paintitem.h"
#include "imageview/paintitemstore.h"
#include "imageview/previewtrainparams.h"
#include "imageview/renderstate.h"
#include "imageview/roiitemhost.h"
#include "imageview/roiregion.h"
#include "imageview/saverequests.h"
#include "imageview/templatepreviews.h"
#include "model/codedatainfo.h"
#include "model/drawroiparam.h"
#include "model/imagerenameformatdata.h"
#include "model/roidata.h"
#include "model/tooldata.h"
#include "platform/kbase/roi.h"

#include <QColor>
#include <QFont>
#include <QGraphicsView>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QSizeF>
#include <QStringList>
#include <QVector>

#include <opencv2/core/mat.hpp>

#include <array>
#include <functional>
#include <memory>

class BaseRoi;
class ConfigData;
class RenderScheduler;
class ResultIntake;
class ResultSignals;
class RoiGraphicsScene;
class ToolResultPainter;
class ViewPicture;

// The picture and every result overlay are rendered in the global thread pool into one image of
// the picture's size, which the view paints as the scene background; the ROIs are live items of
// the scene above it.
//
// Threads: every public operation, the event handlers, showRendered and the destruction run on
// the GUI thread. A render job runs in the pool (RenderScheduler) and reads only the RenderState
// copied for it when it was scheduled (takeRenderState). Four mutexes, each held only to copy or
// replace one thing: the picture's two (ViewPicture: the picture and the last render shown), the
// result intake's (the result drawn and its serial) and the paint-item store's (its three maps).
// None is held while another is taken. Saving runs in the save queue of the view's SaveRequests.
class RoiGraphicsView : public QGraphicsView, public RoiViewHooks, public OverlayOutput, public TemplatePreviewHost
{
    Q_OBJECT
    // The texts the picture shows in words: the captions of the areas, the texts of the shown paint items and the
    // communication result's line.
    Q_PROPERTY(QStringList drawnTexts READ drawnTexts)
    // Whether a render scheduled has not been shown yet: the picture and its texts are about to change.
    Q_PROPERTY(bool renderPending READ renderPending)

public:
    // page: the image page; handed to the scene, nothing else of it is kept.
    RoiGraphicsView(QObject *page, QSize imageSize, std::shared_ptr<ConfigData> config, QWidget *parent = nullptr);
    ~RoiGraphicsView() override;

    // --- Picture ------------------------------------------------------------------------------------
    void setImage(const QImage &image) override;
    // Raw device pixels: grey (1 byte a pixel) or, on a colour sensor, YUYV (2 bytes a pixel).
    void setRawImageData(const QByteArray &raw);
    // Grey raw bytes of the image size as a picture, not shown; a null image for any other size.
    QImage rawDataToImage(const QByteArray &raw) const;
    void showTemplateImage();
    void clearImage();
    QPixmap currentPixmap() const;
    QImage currentImage() const override;
    // The output of the last render shown.
    QPixmap renderedPixmap() const;

    // --- Zoom and scale -----------------------------------------------------------------------------
    void setZoomFactor(double scale);
    // What render jobs draw with: zoom, text scale, fonts, the communication text, the marked targets.
    const RenderSettings &renderSettings() const { return m_settings; }
    float renderBaseScale() const;
    // The scale the view shows the picture at in screen pixels, at most 1: the live renders are drawn at it.
    double shownScale() const;
    void setFontSize(int size);
    int fontSize() const override { return m_settings.fontSize; }

    // --- Results and state ----------------------------------------------------------------------------
    void setParsedData(const QString &data, const QJsonArray &outputs, const QPixmap &picture,
                       const QJsonObject &content, const QJsonArray &outputArray);
    // The same with the picture as it came from the parser: it is kept as it is, and converted for
    // drawing in the render job, off the GUI thread.
    void setParsedData(const QString &data, const QJsonArray &outputs, const QImage &picture,
                       const QJsonObject &content, const QJsonArray &outputArray);
    void setResultShowStatus(bool show);
    bool resultShowStatus() const { return m_bResultShowStatus; }
    void clearResult(bool repaint);
    void clearOutputString() { m_settings.outputString.clear(); }
    QJsonObject resultContent() const;
    // The result the overlays are drawn from (empty once cleared); resultContent keeps the last one received.
    QJsonObject drawnResult() const;
    void repaintResult() { asyncPaintResult(); }
    void setCircleSelectIndex(int index);
    void setWidthTargetIndex(int first, int second);
    void setCenterCrossVisible(bool visible);
    void setImageRename(bool enable, int separator, const dravel::om::ImageRenameFormatDataList &items)
    {
        m_saves->setRename(enable, separator, items);
    }
    OcrSamples &ocrSamples() const { return *m_ocrSamples; }
    void setSampleInfo(const QJsonObject &info) { m_ocrSamples->setSampleInfo(info); }
    void showAllRoi(bool show);
    RoiGraphicsScene *roiScene() const { return m_scene; }
    bool isOfflineTestMode() const { return m_offlineTest; }
    // Emits signalSenPosAndColor for the last mouse position.
    void emitPosAndColor();
    // Queues the current picture for saving, with the result it shows; false when nothing was queued
    // (no picture, or a full queue).
    bool requestSaveImage(int index, int resultType);
    // Queues a received picture with its own result, whatever the view shows.
    bool requestSaveImage(int index, int resultType, const QImage &picture, const QJsonObject &content);
    // Save jobs after the limit-th one are discarded until the next call; -1: no limit.
    void setSaveImageCount(int limit) { m_saves->setLimit(limit); }

    // --- Paint items ----------------------------------------------------------------------------------
    // Stores the item under name in the live and the edit map; renders again when repaint is true.
    void setPaintItem(const QString &name, const PaintItem &item, bool repaint);
    // The live, edit and spare maps.
    const PaintItemStore &paintItemStore() const { return m_paintItems; }
    QStringList drawnTexts() const;

    // --- Rendering ------------------------------------------------------------------------------------
    // Schedules one render job in the global thread pool.
    void asyncPaintResult() override;
    // What a render job scheduled now would draw. GUI thread.
    RenderState takeRenderState() const;
    // Renders the current state at once (GUI thread), or a scheduled job's state (any thread).
    QImage paintResult() const;
    QImage paintResult(RenderState state) const;
    // OverlayOutput: the render jobs' result paint items and signals.
    void removeResultPaintItems(const QString &prefix, RenderState *state = nullptr) const override;
    void storeResultPaintItem(const QString &name, const PaintItem &item, RenderState &state) const override;
    bool claimOnceSignals(RenderState &state) const override;
    ResultSignals &resultSignals() const override { return *m_resultSignals; }
    const ToolResultPainter &toolResults() const { return *m_toolResults; }
    void setOcrResult(const QJsonObject &result, bool mode);
    bool ocrResultMode() const { return m_ocrSamples->resultMode(); }
    void paintCommunicationResult(QPainter *painter, const RenderState &state) const;
    // The line below the picture that names the result sent over the communication link.
    static QString communicationLine(const QString &outputString);

    // --- ROI records in and out (the scene is reached only through these) -----------------------------
    // Every one replaces the caller's vector; records are copies.
    void getRoiDataList(QVector<XStruct::RoiData> &records) const override;
    void getOcrRoiDataList(QVector<XStruct::RoiData> &records) const;
    // Callable from any thread: another thread's call is handed to the GUI thread and returns at once.
    void setRoiInformation(const XStruct::RoiData &record);
    void setRoiInformationList(const XStruct::RoiDataList &records);
    void setRoiDataList(const XStruct::RoiDataList &records) { setRoiInformationList(records); }
    void updateRoiFromToolData(const XStruct::ToolData &tooldata);
    void prepareDrawRoi(const XStruct::DrawRoiParam &param);
    void cancelDrawRoi();
    void clearScene();
    void deleteSearchRoi();
    void deleteExcludeRoi();
    void deleteSelectedOcrRoi();
    void deleteSelectedMultiClsRoi();
    void showRoi(bool bShowSearchRoi, bool bShowToolRoi, bool bShowExcludeRoi);
    void setRoiEditable(bool search, bool tool, bool exclude);
    void setRoiEditStatus(int status);
    void setEraseToolRadius(int radius);
    void clearEdgeEraseInfoList();
    void setSelectableOcr(bool roiIsSelectable, bool ocrIsSelectable);
    void setSelectableMultiCls(bool roiIsSelectable, bool multiClsRoiIsSelectable);
    QList<BaseRoi *> multiClsRoiItems() const;
    // The tool ROI's outline in scene (picture) coordinates.
    QRectF toolRoiBoundingRect() const;
    bool searchRoiNotFullImage() const;
    void setSceneFlag(bool flag);
    void setOnlineTesting(bool online) { m_onlineTesting = online; }
    void sceneAreaEditHook() { }
    // Overwrites region with the record's region; unsupported shapes leave it as it was.
    static void roiDataToRoi(const XStruct::RoiData &record, kbase::Roi &region) { ::roiDataToRoi(record, region); }
    kbase::Roi toolKbaseRoi() const override;
    // The match-point mask: 1 where the template's edge points count, 0 where the user erased them.
    void setMatchPointMask(const cv::Mat &mask);
    cv::Mat getMatchPointMask() override;
    void updateMatchPointMask();

    // --- Mouse: read-out, colour picking, match-point brush ----------------------------------------------
    ColorPicker &colorPicker() const { return *m_colorPicker; }
    void setColorPickEnabled(bool enable) { m_colorPicker->setEnabled(enable); }
    bool isColorPickEnabled() const { return m_colorPicker->isEnabled(); }
    void setColorPickAdd(bool add) { m_colorPicker->setAdd(add); }
    bool isColorPickAdd() const { return m_colorPicker->isAdd(); }
    void eraseMatchPoints(QPointF scenePosition, int radius, bool erase) override;

    // --- Template previews (synchronous, GUI thread) -----------------------------------------------------
    TemplatePreviews &templatePreviews() const { return *m_previews; }
    void getTemplateImageMat(cv::Mat &mat) { m_previews->getTemplateImageMat(mat); }
    bool renderBlobCountPoints(dravel::zt_tools::blob_count::TrainParams &params)
    {
        return m_previews->renderBlobCountPoints(params);
    }
    bool renderCurrentTemplBlobPoints(dravel::zt_tools::blob_exist::TrainParams &params, bool forceRepaint)
    {
        return m_previews->renderCurrentTemplBlobPoints(params, forceRepaint);
    }
    bool renderCurrentTemplBlobPoints(dravel::zt_tools::color_render::TrainParams &params, bool forceRepaint)
    {
        return m_previews->renderCurrentTemplBlobPoints(params, forceRepaint);
    }
    bool renderCurrentTemplBlobPoints(dravel::zt_tools::find_blob_area::TrainParams &params, bool keepEditItems)
    {
        return m_previews->renderCurrentTemplBlobPoints(params, keepEditItems);
    }
    void renderTemplateMatchPoints() { m_previews->renderTemplateMatchPoints(); }
    int setTemplBlobPoints(const cv::Mat &mask, bool repaint) { return m_previews->setTemplBlobPoints(mask, repaint); }
    void setMaskPoints(const QString &name, const QPen &pen, const cv::Mat &mask)
    {
        m_previews->setMaskPoints(name, pen, mask);
    }
    void clearTemplPaintItems() { m_previews->clearTemplPaintItems(); }

    // --- Test seams -----------------------------------------------------------------------------------
    // The render jobs' scheduler: its watchers, job numbers and the hook a job calls first, in its pool thread.
    RenderScheduler &renderScheduler() const { return *m_renderScheduler; }
    bool renderPending() const;

public Q_SLOTS:
    void slotSaveImageForFormImage(const QString &vSavePath, const QString &vName);
    void clearSelStatus() { }
    bool isHitItem(const QPointF &p) const;
    bool isPrepareDrawRoi() const;
    void setCurUuid(const QString &uuid);
    void hoverEnterRoi() override;
    void hoverLevelRoi() override;
    void slotEnterOfflineTestMode() { m_offlineTest = true; }
    void slotExitOfflineTestMode() { m_offlineTest = false; }
    float getRenderFactor() const;

Q_SIGNALS:
    void signalColorPicked(QRgb rgbValue, bool isAdd);
    void signalSaveFinished(int index, bool success);
    void signalSendAlgRoi(QRectF, bool);
    void signalSenPosAndColor(QPoint, QColor, bool);
    void signalSendImage(QImage);
    void signalRoiDataChanged();
    void signalShowResultNumber(int result_number);
    void signalShowArea(double, double);
    void signalUpdateSample();
    void signalOcrItemCountChanged(int count);
    void signalOcrSelectedItemChanged(int count);
    void signalShowOkNgLable();
    void signalCropImage(QJsonObject);
    void signalClearRoi();
    void signalSetRoiInformation(XStruct::RoiData roi_data);
    void signalSetRoiInformationList(XStruct::RoiDataList roi_data_list);
    void signalDetectFinished();
    void signalUpdateCodeData(XStruct::CodeDataInfoList codeDataInfoList);
    void signalMultiClsRoiSelectStatusChanged(bool hasSelectedItem);
    void signalShowRGBLabel(int r, int g, int b);
    void signalShowRefRGBLabel(int r, int g, int b);
    // A render is shown; the signals its drawing sent have all arrived before it.
    void signalRenderShown();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;

private:
    // The picture of the newest render job finished; from the scheduler.
    void showRendered(const QImage &image);
    // The last render over the picture's place in the scene, pixel for pixel when it was drawn at the scale shown.
    void drawRendered(QPainter *painter, const QImage &rendered) const;
    // Whether a render hides all of the tile below its place: one that is drawn and opaque.
    static bool coversItsPlace(const QImage &rendered);
    // The viewport's pixels the picture's place touches; empty when the view is turned or shows too little of it.
    QRect pictureViewportArea() const;
    void connectScene();
    void connectResultSignals();

    // The render jobs store their result items through the const OverlayOutput.
    mutable PaintItemStore m_paintItems;
    std::unique_ptr<TemplatePreviews> m_previews;
    std::unique_ptr<ColorPicker> m_colorPicker;
    std::unique_ptr<OcrSamples> m_ocrSamples; // over m_scene
    cv::Mat m_matchPointMask;
    bool m_offlineTest = false;
    bool m_onlineTesting = true;

    std::unique_ptr<ViewPicture> m_picture;
    QPoint m_lastMousePos { -1, -1 };
    std::unique_ptr<ResultIntake> m_results;
    bool m_bResultShowStatus = true;

    RoiGraphicsScene *m_scene = nullptr; // owned
    const QSize m_imageSize;

    std::unique_ptr<RenderScheduler> m_renderScheduler;
    std::unique_ptr<ResultSignals> m_resultSignals; // passed on as the view's own signals
    std::unique_ptr<ToolResultPainter> m_toolResults;

    std::unique_ptr<SaveRequests> m_saves;

    std::shared_ptr<ConfigData> m_config;
    RenderSettings m_settings; // what every render job draws with, copied whole into its state
    // A render was asked for while the view sat in a hidden page of a shown window; done when it shows.
    bool m_renderWhenShown = false;
    bool m_centerCross = false;
};

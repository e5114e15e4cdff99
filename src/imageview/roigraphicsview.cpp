// The image view: construction and destruction, the picture, zoom and the intake of device results.
#include "imageview/roigraphicsview.h"

#include "core/logger.h"
#include "core/utils_image.h"
#include "imageview/colorpicker.h"
#include "imageview/imageviewresources.h"
#include "imageview/renderscheduler.h"
#include "imageview/resultintake.h"
#include "imageview/resultsignals.h"
#include "imageview/roigraphicsscene.h"
#include "imageview/savethread.h"
#include "imageview/toolresultpainter.h"
#include "imageview/viewpicture.h"
#include "model/commondata.h"
#include "model/configdata.h"
#include "model/showntext.h"
#include "model/xenum.h"

#include <QPainter>
#include <QThreadPool>

#include <algorithm>

namespace {

constexpr int MaxPoolThreads = 2;

} // namespace

RoiGraphicsView::RoiGraphicsView(QObject *page, QSize imageSize, std::shared_ptr<ConfigData> config, QWidget *parent)
    : QGraphicsView(parent)
    , m_imageSize(imageSize)
    , m_config(std::move(config))
{
    initImageViewResources();
    // The types must be registered before the queued connections are used: Qt can only store a
    // signal's arguments for later delivery when it knows their meta type.
    XStruct::registerRoiDataMetaTypes();
    qRegisterMetaType<XStruct::CodeDataInfoList>("XStruct::CodeDataInfoList");
    qRegisterMetaType<dravel::om::ImageRenameFormatDataList>("ImageRenameFormatDataList");

    setStyleSheet(QStringLiteral("QScrollBar:horizontal { height: 15px; }QScrollBar:vertical { width: 15px; }"));
    setDragMode(QGraphicsView::ScrollHandDrag);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    // Without tracking, move events would arrive only while a button is held, and hovering would
    // go unnoticed.
    setMouseTracking(true);
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    setResizeAnchor(QGraphicsView::AnchorUnderMouse);

    m_picture = std::make_unique<ViewPicture>(m_imageSize);
    m_results = std::make_unique<ResultIntake>();
    // The scene gets no parent, so the view has to delete it itself; the destructor does this at a
    // chosen point.
    m_scene = new RoiGraphicsScene(page, nullptr);
    m_scene->setSceneRect(0, 0, m_imageSize.width(), m_imageSize.height());
    // The samples object keeps to this scene and is used by a handler set up in connectScene(), so
    // it is created between the two.
    m_ocrSamples = std::make_unique<OcrSamples>(*m_scene);
    connectScene();
    setScene(m_scene);
    // The signals object must exist before connectResultSignals(), which reads its pointer to
    // connect from it.
    m_resultSignals = std::make_unique<ResultSignals>();
    connectResultSignals();
    m_toolResults = std::make_unique<ToolResultPainter>(*this);
    m_previews = std::make_unique<TemplatePreviews>(*this, m_paintItems, m_config, m_imageSize, m_settings.templColor);

    const int width = m_imageSize.width();
    const int height = m_imageSize.height();
    // The larger of the two ratios sets the scale. A 3840x2400 picture gives 2.0 and a 52 point
    // font; 4096x3000 gives max(2.5, 2.13) = 2.5 and 65 points. Pictures narrower than 1920 keep
    // the default scale.
    if (width >= 1920)
        m_settings.textScale = float(std::max(height / 1200.0, width / 1920.0));
    m_settings.baseFont.setPointSize(int(m_settings.textScale * 26));

    // The tile covers the whole viewport (paintEvent): a new picture repaints nothing below it.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setCursor(Qt::ArrowCursor);

    // The pool is shared by the whole program: render jobs, save jobs and the loading tasks.
    QThreadPool::globalInstance()->setMaxThreadCount(MaxPoolThreads);
    // The first callback gathers the render state, including the current zoom and the mark that it
    // is for display; the second paints from that state. Both capture the view, so the scheduler
    // must be gone before the members they use.
    m_renderScheduler = std::make_unique<RenderScheduler>(
        [this] {
            RenderState state = takeRenderState();
            state.shownScale = shownScale();
            state.forDisplay = true;
            return state;
        },
        [this](const RenderState &state) { return paintResult(state); });
    connect(m_renderScheduler.get(), &RenderScheduler::signalRendered, this, &RoiGraphicsView::showRendered);
    // A save renders its own picture: the state is taken from the view, but its result is replaced
    // by the one queued with the save. The file thus shows the result belonging to its picture,
    // even if a newer one is on screen.
    m_saves = std::make_unique<SaveRequests>(m_imageSize, [this](const QImage &picture, const QJsonObject &result) {
        RenderState state = takeRenderState();
        state.forSave = true;
        state.result = result;
        // The conversion gives an image that holds coloured, blended drawing even when the source
        // is greyscale, and painting on it leaves the source picture unchanged.
        QImage rendered = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&rendered);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        m_toolResults->paintDeviceResult(&painter, state);
        // The painter has to let go of the image before it is returned.
        painter.end();
        return rendered;
    });
    connect(m_saves->thread(), &SaveThread::signalSaveFinished, this, &RoiGraphicsView::signalSaveFinished);

    m_colorPicker = std::make_unique<ColorPicker>(*this);
}

void RoiGraphicsView::connectResultSignals()
{
    // Direct: the render job's thread sends the view's signal at once, so receivers get them in the order drawn.
    const ResultSignals *from = m_resultSignals.get();
    // Direct applies to this hop only. A receiver in another thread that connects to the view's
    // signal in the default way still gets it queued; one connected directly would run on the
    // render job's thread.
    const auto pass
        = [this, from](auto signal, auto ownSignal) { connect(from, signal, this, ownSignal, Qt::DirectConnection); };
    pass(&ResultSignals::signalShowResultNumber, &RoiGraphicsView::signalShowResultNumber);
    pass(&ResultSignals::signalShowArea, &RoiGraphicsView::signalShowArea);
    pass(&ResultSignals::signalShowOkNgLable, &RoiGraphicsView::signalShowOkNgLable);
    pass(&ResultSignals::signalCropImage, &RoiGraphicsView::signalCropImage);
    pass(&ResultSignals::signalClearRoi, &RoiGraphicsView::signalClearRoi);
    pass(&ResultSignals::signalSetRoiInformation, &RoiGraphicsView::signalSetRoiInformation);
    pass(&ResultSignals::signalDetectFinished, &RoiGraphicsView::signalDetectFinished);
    pass(&ResultSignals::signalUpdateCodeData, &RoiGraphicsView::signalUpdateCodeData);
    pass(&ResultSignals::signalShowRGBLabel, &RoiGraphicsView::signalShowRGBLabel);
    pass(&ResultSignals::signalShowRefRGBLabel, &RoiGraphicsView::signalShowRefRGBLabel);
}

void RoiGraphicsView::connectScene()
{
    connect(m_scene, &RoiGraphicsScene::signalRoiChanged, this, [this] { Q_EMIT signalRoiDataChanged(); });
    // The view listens to its own signal so that a result thread can simply emit it. The queue
    // carries the record over to the GUI thread, the only one that may touch the scene.
    connect(
        this, &RoiGraphicsView::signalSetRoiInformation, this,
        [this](const XStruct::RoiData &record) {
            m_scene->setRoiInformation(record, true);
            m_ocrSamples->noteItem(record);
        },
        Qt::QueuedConnection);
    // This connection is not forced to be queued: emitted from the GUI thread it runs at once,
    // ahead of single records still waiting in the queue.
    connect(this, &RoiGraphicsView::signalSetRoiInformationList, this,
            [this](const XStruct::RoiDataList &records) { m_scene->setRoiInformationList(records); });
    // Queued like the items it clears: a clear then removes exactly the items sent before it, from any thread.
    connect(
        this, &RoiGraphicsView::signalClearRoi, this, [this] { m_scene->removeOcrRoi(); }, Qt::QueuedConnection);
    connect(m_scene, &RoiGraphicsScene::signalMultiClsRoiSelectStatusChanged, this,
            &RoiGraphicsView::signalMultiClsRoiSelectStatusChanged);
    connect(m_scene, &RoiGraphicsScene::signalOcrItemCountChanged, this, &RoiGraphicsView::signalOcrItemCountChanged);
    connect(m_scene, &RoiGraphicsScene::signalOcrSelectedItemChanged, this,
            &RoiGraphicsView::signalOcrSelectedItemChanged);
}

RoiGraphicsView::~RoiGraphicsView()
{
    // Saves and rendering go first, because their callbacks reach back into the view for its
    // state, painter and paint items.
    m_saves.reset();
    // Waits for this view's own render jobs only: the pool is shared with other views and the loading tasks.
    m_renderScheduler.reset();
    // The live paint items are cleared only now, when no render job of this view can still be
    // using them.
    m_paintItems.clearLive();
    // The order from here on matters: the view lets go of the scene, then the samples object that
    // refers to it goes, and the scene itself is deleted last.
    setScene(nullptr);
    m_ocrSamples.reset();
    delete m_scene;
    m_scene = nullptr;
    m_colorPicker.reset();
}

// --- Picture ------------------------------------------------------------------------------------------

QPixmap RoiGraphicsView::currentPixmap() const
{
    return m_picture->currentPixmap();
}

void RoiGraphicsView::setImage(const QImage &image)
{
    // The picture is taken as it is, without the size check of setRawImageData(). The kept device
    // result is not touched here.
    m_picture->replace(image);
    asyncPaintResult();
    Q_EMIT signalSendImage(image);
    emitPosAndColor();
}

void RoiGraphicsView::setRawImageData(const QByteArray &raw)
{
    const int width = m_imageSize.width();
    const int height = m_imageSize.height();
    // Devices reporting three channels send two bytes a pixel, others one. For 1280x800 that means
    // 2048000 or 1024000 bytes.
    const int bytesPerPixel = m_config && m_config->deviceInfo().channels == 3 ? 2 : 1;
    // Multiplied in 64 bits, so a large picture size cannot overflow an int.
    const qint64 pixels = qint64(width) * qint64(height);
    const QImage image = qint64(raw.size()) == bytesPerPixel * pixels
        ? Utils::rawImageToQImage(raw, height, width, double(bytesPerPixel))
        : QImage();
    // A wrong byte count and a failed conversion both end here. The picture shown before stays,
    // and no signal is sent.
    if (image.isNull()) {
        QLOG_ERROR() << "RoiGraphicsView::initEvent() m_RepaintDecodeROI.addObserver()  err!!!!22222 pic size != "
                        "1280*800! size="
                     << raw.size() << pixels;
        return;
    }
    m_picture->replace(image);
    Q_EMIT signalSendImage(currentImage());
    emitPosAndColor();
    asyncPaintResult();
}

QImage RoiGraphicsView::rawDataToImage(const QByteArray &raw) const
{
    // Only data of one byte a pixel is accepted here, whatever the device's channel count. This
    // method just converts: the shown picture stays, and a mismatch returns a null image.
    const qint64 pixels = qint64(m_imageSize.width()) * qint64(m_imageSize.height());
    if (qint64(raw.size()) != pixels) {
        QLOG_ERROR() << "RoiGraphicsView::initEvent() m_RepaintDecodeROI.addObserver()  err!!!!22222 pic size != "
                        "1280*800! size="
                     << raw.size();
        return QImage();
    }
    return Utils::rawImageToQImage(raw, m_imageSize.height(), m_imageSize.width(), 1.0);
}

void RoiGraphicsView::showTemplateImage()
{
    if (!m_config)
        return;
    const ProjectConfig &project = m_config->currentProjectConfig();
    // Both lists are checked in this order because first() may not be called on an empty list.
    if (project.TemplateList.isEmpty() || project.TemplateList.first().ElementList.isEmpty())
        return;
    const QString text = project.TemplateList.first().ElementList.first().SrcRawData;
    // The stored text is Base64 of raw picture data. It takes the same way as a device picture, so
    // data of the wrong size is logged and not shown.
    setRawImageData(QByteArray::fromBase64(text.toLatin1()));
}

void RoiGraphicsView::clearImage()
{
    // The output text is dropped with the picture; otherwise the next render would still have it
    // to draw.
    m_settings.outputString.clear();
    m_picture->replace(QImage());
    asyncPaintResult();
}

QImage RoiGraphicsView::currentImage() const
{
    return m_picture->current();
}

QPixmap RoiGraphicsView::renderedPixmap() const
{
    return m_picture->renderedPixmap();
}

void RoiGraphicsView::emitPosAndColor()
{
    const QPoint pos = m_lastMousePos;
    // One local copy serves both the checks and the pixel read, so they speak of the same picture.
    const QImage image = currentImage();
    // The position is tested against the configured size and against the image itself, since
    // setImage() may bring a picture of another size. With a width of 1280, x = 1279 is the last
    // column on the picture.
    const bool onPicture = pos.x() >= 0 && pos.y() >= 0 && pos.x() < m_imageSize.width()
        && pos.y() < m_imageSize.height() && !image.isNull() && image.valid(pos);
    // The signal also goes out off the picture, with an invalid colour and false, so that
    // receivers can clear their display.
    Q_EMIT signalSenPosAndColor(pos, onPicture ? image.pixelColor(pos) : QColor(), onPicture);
}

// --- Zoom and scale -----------------------------------------------------------------------------------

void RoiGraphicsView::setZoomFactor(double scale)
{
    // Written as a negation so that NaN is refused along with zero and negative values; the
    // divisions by scale rely on this.
    if (!(scale > 0))
        return;
    m_settings.zoomFactor = scale;
    // The font shrinks as the zoom grows, so result text keeps its size on screen: 32 pixels at
    // zoom 0.5 and 8 at zoom 2 both show as 16.
    m_settings.resultFont.setPixelSize(int(16 / scale));
    m_scene->setZoomFactor(scale);
    setTransform(QTransform::fromScale(scale, scale));
    asyncPaintResult();
}

float RoiGraphicsView::renderBaseScale() const
{
    return m_picture->renderBaseScale();
}

double RoiGraphicsView::shownScale() const
{
    // In screen pixels: a screen of two pixels a point shows a picture at half zoom pixel for pixel.
    const QTransform shown = transform();
    const double scale = shown.m11() * viewport()->devicePixelRatioF();
    // Rotation, shear or unequal axes have no single scale, so they count as full size. Otherwise
    // zoom 0.25 at two pixels a point gives 0.5, and zoom 3 is capped at 1.0.
    if (shown.type() > QTransform::TxScale || shown.m11() != shown.m22() || !(scale > 0))
        return 1.0;
    return std::min(1.0, scale);
}

float RoiGraphicsView::getRenderFactor() const
{
    // The factor falls evenly as the zoom grows: at zoom 1 it is two thirds of the base scale, and
    // at zoom 3 it reaches zero.
    return float((3.0 - m_settings.zoomFactor) * double(renderBaseScale()) / 3.0);
}

void RoiGraphicsView::setFontSize(int size)
{
    // The size is written to the shared settings and saved at once. Unlike the other setters here,
    // this one asks for no render.
    m_settings.fontSize = size;
    CommonData::instance().setOcrFontSize(size);
    CommonData::instance().save();
}

// --- Device results and state -------------------------------------------------------------------------

void RoiGraphicsView::setParsedData(const QString &data, const QJsonArray &outputs, const QPixmap &picture,
                                    const QJsonObject &content, const QJsonArray &outputArray)
{
    setParsedData(data, outputs, picture.toImage(), content, outputArray);
}

void RoiGraphicsView::setParsedData(const QString &data, const QJsonArray &outputs, const QImage &picture,
                                    const QJsonObject &content, const QJsonArray &outputArray)
{
    Q_UNUSED(outputArray)
    const bool toolEditing = m_config && m_config->getIsToolEditing();
    const bool whileEditing = m_config && m_config->m_showResultWhileEditing;
    QLOG_TRACE() << "m_bResultShowStatus" << m_bResultShowStatus << toolEditing << whileEditing;
    // While a tool is being edited, results are dropped unless the configuration asks for them.
    // Nothing has been changed up to this point, so the earlier picture and result stay.
    if (toolEditing && !whileEditing)
        return;
    // A picture of another tool's test that comes late, once the next tool is open, is not that tool's result.
    if (toolEditing && !ResultIntake::namesTool(content, m_settings.curUuid))
        return;
    QLOG_TRACE() << "m_bResultShowStatus" << m_bResultShowStatus;
    if (!m_bResultShowStatus)
        return;
    // Picture, result and text are replaced in one step, so a render does not pair a new picture
    // with an old result. The lambda captures by reference and must therefore run before this call
    // returns.
    m_results->takeUnlessBusy([&] {
        m_picture->replace(picture);
        // A result counts as a preview only on one device model and only if its flag is set; a
        // missing flag reads as false.
        const QString model = m_config ? m_config->deviceInfo().model : QString();
        const bool preview = model == XEnum::toQString(XEnum::DeviceModel::MZA)
            && content.value(XEnum::toQString(XEnum::ImagePreviewKey::IsPreview)).toBool(false);
        // The paint items change places only when keep() reports true, so the live set stays in
        // step with the result that is kept.
        if (m_results->keep(data, outputs, content, preview))
            m_paintItems.swapLiveAndSpare();
        // Drawn word-wrapped on every render: kept only as far as the picture shows it.
        m_settings.outputString
            = XStruct::shownText(content.value(XEnum::toQString(XEnum::RunResultKey::OutputString)).toString(),
                                 XStruct::MaxPictureTextLength);
        asyncPaintResult();
    });
}

void RoiGraphicsView::setResultShowStatus(bool show)
{
    if (!show) {
        // Cleared without a repaint, since the change of status below asks for one. Hiding also
        // switches the colour picker off; showing again does not switch it back on.
        clearResult(false);
        m_colorPicker->setEnabled(false);
    }
    if (show != m_bResultShowStatus) {
        m_bResultShowStatus = show;
        asyncPaintResult();
    }
}

void RoiGraphicsView::clearResult(bool repaint)
{
    m_results->clearDrawn();
    // The number of the last scheduled job goes along, which separates the jobs scheduled before
    // the clear from those that come later.
    m_paintItems.clearLive(m_renderScheduler->lastScheduledJob());
    if (repaint)
        asyncPaintResult();
}

QJsonObject RoiGraphicsView::drawnResult() const
{
    return m_results->drawn();
}

QJsonObject RoiGraphicsView::resultContent() const
{
    return m_results->content();
}

void RoiGraphicsView::setCurUuid(const QString &uuid)
{
    m_settings.curUuid = uuid;
    asyncPaintResult();
}

void RoiGraphicsView::setCircleSelectIndex(int index)
{
    m_settings.circleSelectIndex = index;
    asyncPaintResult();
}

void RoiGraphicsView::setWidthTargetIndex(int first, int second)
{
    m_settings.widthTargetFirst = first;
    m_settings.widthTargetSecond = second;
    asyncPaintResult();
}

void RoiGraphicsView::setCenterCrossVisible(bool visible)
{
    // The cross needs only a repaint of the viewport; no new render job is started for it.
    m_centerCross = visible;
    viewport()->update();
}

void RoiGraphicsView::showAllRoi(bool show)
{
    // The destructor sets the scene pointer to null, so a late call finds nothing to show.
    if (!m_scene)
        return;
    m_scene->showRoi(show, show, show);
}

bool RoiGraphicsView::requestSaveImage(int index, int resultType)
{
    // This variant saves what is on screen now, together with the result drawn on it. False means
    // there is no picture; otherwise the answer is that of the save queue.
    const QPixmap shown = currentPixmap();
    if (shown.isNull()) {
        QLOG_DEBUG() << "m_pix.isNull()";
        return false;
    }
    // Through the screen's pixel format, as the picture was always saved.
    return m_saves->queue(index, resultType, shown.toImage(), m_results->drawn(), m_results->imageRenameString());
}

bool RoiGraphicsView::requestSaveImage(int index, int resultType, const QImage &picture, const QJsonObject &content)
{
    if (picture.isNull()) {
        QLOG_DEBUG() << "m_pix.isNull()";
        return false;
    }
    // Here picture, result and file name part all come from the caller, so a result can be saved
    // that the view does not show.
    return m_saves->queue(index, resultType, picture, content,
                          content.value(XEnum::toQString(XEnum::RunResultKey::ImageRenameString)).toString());
}

void RoiGraphicsView::slotSaveImageForFormImage(const QString &vSavePath, const QString &vName)
{
    Q_UNUSED(vSavePath)
    Q_UNUSED(vName)
    requestSaveImage(1, CommonData::instance().getCurrentResultType());
}

// --- Hover and hit slots ------------------------------------------------------------------------------

bool RoiGraphicsView::isHitItem(const QPointF &p) const
{
    // The point is in view coordinates and is rounded to whole pixels before the mapping, so 10.6
    // is tested as 11.
    return m_scene->isHitItem(mapToScene(p.toPoint()));
}

bool RoiGraphicsView::isPrepareDrawRoi() const
{
    // For a polygon this stays true over several clicks, because left releases only add vertices
    // and the right one ends the drawing.
    return m_scene->isDrawing();
}

void RoiGraphicsView::hoverEnterRoi()
{
    // The hover state is one of the render settings, so entering and leaving each ask for a new
    // render.
    m_settings.roiHover = true;
    asyncPaintResult();
}

void RoiGraphicsView::hoverLevelRoi()
{
    m_settings.roiHover = false;
    asyncPaintResult();
}

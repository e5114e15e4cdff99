// The image view: the state its render jobs draw, the pictures they hand back and the drawing on screen.
#include "imageview/roigraphicsview.h"

#include "imageview/editedtoolregion.h"
#include "imageview/resultsignals.h"

#include "core/logger.h"
#include "imageview/renderpicture.h"
#include "imageview/renderscheduler.h"
#include "imageview/resultintake.h"
#include "imageview/roigraphicsscene.h"
#include "imageview/viewpicture.h"
#include "model/commondata.h"
#include "model/configdata.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QShowEvent>

#include <cmath>

namespace {

// A font that shares nothing with the original: copies of one font share caches that the text
// engine changes without a lock, so a job in another thread gets its own.
QFont unsharedFont(const QFont &font)
{
    QFont copy;
    copy.fromString(font.toString());
    return copy;
}

} // namespace

RenderState RoiGraphicsView::takeRenderState() const
{
    RenderState state;
    static_cast<RenderSettings &>(state) = m_settings;
    state.resultFont = unsharedFont(m_settings.resultFont);
    state.baseFont = unsharedFont(m_settings.baseFont);
    state.source = m_picture->current();
    m_results->copyInto(state);
    m_paintItems.copyInto(state);
    state.imageSize = m_imageSize;
    state.sceneSize = m_scene ? m_scene->sceneRect().size() : QSizeF(m_imageSize);
    state.renderFactor = getRenderFactor();
    if (m_config) {
        state.deviceModel = m_config->deviceInfo().model;
        state.editingToolType = m_config->editingToolType();
        state.runningState = m_config->getRunningState();
        state.toolEditing = m_config->getIsToolEditing();
        state.targetSelecting = m_config->m_targetSelecting;
        // The tool's ROI items are hidden while its cycle test runs.
        if (state.toolEditing && state.runningState == int(XEnum::RunState::Cycle) && m_scene)
            state.editedToolRegions = editedToolRegions(m_scene->getRoiDataList());
    }
    state.roiOkWidth = CommonData::instance().getRoiOKWidth();
    state.roiNgWidth = CommonData::instance().getRoiNGWidth();
    state.ocrResultMode = m_ocrSamples->resultMode();
    return state;
}

void RoiGraphicsView::asyncPaintResult()
{
    // In a hidden page or workspace tab of a shown window nobody sees the render: the state is captured when the
    // view shows, so it renders the newest result then. A view hidden itself still renders, as showRendered shows it.
    if (!isHidden() && !isVisible() && window()->isVisible()) {
        m_renderWhenShown = true;
        return;
    }
    m_renderWhenShown = false;
    m_renderScheduler->schedule();
}

void RoiGraphicsView::showEvent(QShowEvent *event)
{
    QGraphicsView::showEvent(event);
    if (m_renderWhenShown)
        asyncPaintResult();
}

void RoiGraphicsView::changeEvent(QEvent *event)
{
    QGraphicsView::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // The areas' captions and the painted result line are words of the interface.
    m_scene->retranslateLabels();
    asyncPaintResult();
}

void RoiGraphicsView::showRendered(const QImage &image)
{
    const bool coveredBefore = coversItsPlace(m_picture->rendered());
    m_picture->showRender(image);
    const QRectF pictureRect(0, 0, m_imageSize.width(), m_imageSize.height());
    const bool sceneChanged = m_scene->sceneRect() != pictureRect;
    if (sceneChanged)
        m_scene->setSceneRect(pictureRect);
    // A picture that takes the place of one as opaque leaves the tile around them as it is.
    const QRect place = pictureViewportArea();
    if (!sceneChanged && coveredBefore && coversItsPlace(m_picture->rendered()) && !place.isEmpty())
        viewport()->update(place);
    else
        viewport()->update();
    if (m_bResultShowStatus)
        show();
    Q_EMIT signalRenderShown();
}

// --- On screen ----------------------------------------------------------------------------------------

bool RoiGraphicsView::coversItsPlace(const QImage &rendered)
{
    return !rendered.isNull() && !rendered.hasAlphaChannel();
}

QRect RoiGraphicsView::pictureViewportArea() const
{
    if (transform().isRotating())
        return QRect();
    const QRectF pictureRect(QPointF(0, 0), QSizeF(m_imageSize));
    const QRect bounds = viewportTransform().map(pictureRect).toPolygon().boundingRect();
    return bounds.width() > 2 && bounds.height() > 2 ? bounds : QRect();
}

void RoiGraphicsView::paintEvent(QPaintEvent *event)
{
    // The tile shows only around the picture: the picture, drawn over it, is opaque.
    QRegion around = event->region();
    if (coversItsPlace(m_picture->rendered())) {
        // Whole pixels only: a pixel the picture covers in part keeps the tile below it.
        const QRect bounds = pictureViewportArea();
        if (!bounds.isEmpty())
            around -= bounds.adjusted(1, 1, -1, -1);
    }
    if (!around.isEmpty()) {
        QPainter painter(viewport());
        painter.setClipRegion(around);
        painter.drawTiledPixmap(QRect(0, 0, width(), height()), m_picture->backgroundTile());
    }
    QGraphicsView::paintEvent(event);
}

void RoiGraphicsView::drawBackground(QPainter *painter, const QRectF &rect)
{
    Q_UNUSED(rect)
    drawRendered(painter, m_picture->rendered());

    double radius = 0;
    bool restoring = false;
    if (m_config && m_config->getIsToolEditing() && m_scene->isErasing() && m_scene->eraseBrush(radius, restoring)) {
        const QColor colour = restoring ? QColor(0, 180, 0, 128) : QColor(255, 127, 20, 128);
        painter->save();
        painter->setPen(colour);
        painter->setBrush(colour);
        painter->drawEllipse(QPointF(m_lastMousePos), radius, radius);
        painter->restore();
    }
    if (m_centerCross) {
        const int width = m_imageSize.width();
        const int height = m_imageSize.height();
        painter->save();
        painter->setPen(QPen(m_settings.ngColor));
        painter->drawLine(width / 2, 0, width / 2, height);
        painter->drawLine(0, height / 2, width, height / 2);
        painter->restore();
    }
}

void RoiGraphicsView::drawRendered(QPainter *painter, const QImage &rendered) const
{
    if (rendered.isNull() || rendered.size() == m_imageSize) {
        painter->drawImage(0, 0, rendered);
        return;
    }
    // A render of the size the picture takes on screen now is copied as it is; one of another zoom, until the
    // render of this one comes, is stretched over the picture's place.
    const QTransform &world = painter->worldTransform();
    const bool onePixelEach = world.type() <= QTransform::TxScale && world.m11() == world.m22() && painter->device()
        && painter->device()->devicePixelRatioF() == 1.0
        && RenderPicture::shownSize(m_imageSize, world.m11()) == rendered.size();
    if (!onePixelEach) {
        painter->drawImage(QRectF(QPointF(0, 0), QSizeF(m_imageSize)), rendered);
        return;
    }
    const QPointF origin = world.map(QPointF(0, 0));
    painter->save();
    painter->resetTransform();
    painter->drawImage(QPoint(int(std::lround(origin.x())), int(std::lround(origin.y()))), rendered);
    painter->restore();
}

void RoiGraphicsView::resizeEvent(QResizeEvent *event)
{
    if (parentWidget())
        setGeometry(0, 0, parentWidget()->width(), parentWidget()->height());
    QGraphicsView::resizeEvent(event);
}

void RoiGraphicsView::setOcrResult(const QJsonObject &result, bool mode)
{
    m_ocrSamples->setResult(result, mode);
    const QPixmap shown = currentPixmap();
    if (shown.isNull())
        return;
    QPixmap copy = shown.scaled(m_imageSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QPainter painter(&copy);
    m_ocrSamples->paintResult(&painter, m_settings.resultFont, *m_resultSignals);
    paintCommunicationResult(&painter, takeRenderState());
    painter.end();
    m_picture->setRendered(copy.toImage());
    viewport()->update();
}

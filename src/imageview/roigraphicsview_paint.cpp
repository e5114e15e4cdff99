// The overlay painting frame of the image view: layer order, the scale drawn at, the render jobs' result paint
// items and their once-only claim.
#include "imageview/roigraphicsview.h"

#include "imageview/baseroi.h"
#include "imageview/resultintake.h"
#include "imageview/roigraphicsscene.h"
#include "imageview/toolresultpainter.h"
#include "imageview/viewpicture.h"

#include "core/captionvalue.h"
#include "core/logger.h"
#include "core/utils_drawing.h"
#include "imageview/paintitemdrawing.h"
#include "imageview/renderpicture.h"
#include "imageview/renderscheduler.h"
#include "imageview/resultoverlay.h"
#include "model/tooltyperecord.h"
#include "model/xenum.h"

#include <QImage>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <utility>

using ResultOverlay::truncatedToInt;

bool RoiGraphicsView::renderPending() const
{
    return m_renderScheduler->lastShownJob() < m_renderScheduler->lastScheduledJob();
}

QStringList RoiGraphicsView::drawnTexts() const
{
    QStringList texts;
    for (const BaseRoi *item : m_scene->roiItems()) {
        if (item->isVisible() && !item->label().isEmpty())
            texts.append(item->label());
    }
    // The result's items and line are drawn into the render: a view whose picture has gone shows none of them.
    if (m_picture->rendered().isNull())
        return texts;
    for (const PaintItem &item : m_paintItems.live()) {
        if (item.visible && !item.text.isEmpty())
            texts.append(item.text);
    }
    if (!m_settings.outputString.isEmpty())
        texts.append(communicationLine(m_settings.outputString));
    return texts;
}

void RoiGraphicsView::setPaintItem(const QString &name, const PaintItem &item, bool repaint)
{
    m_paintItems.store(name, item);
    if (repaint)
        asyncPaintResult();
}

QImage RoiGraphicsView::paintResult() const
{
    return paintResult(takeRenderState());
}

QImage RoiGraphicsView::paintResult(RenderState state) const
{
    if (state.source.isNull())
        return QImage();
    const QImage picture = state.source.size() == state.imageSize
        ? state.source
        : state.source.scaled(state.imageSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // Shown smaller than its pixels, the picture is drawn at the size shown, the overlays over it at that scale.
    const bool smaller = state.shownScale < 1.0;
    QImage spare = state.forDisplay ? m_picture->takeSpareRender() : QImage();
    QImage image = smaller ? RenderPicture::paintableAt(picture, state.shownScale, std::move(spare))
                           : RenderPicture::paintableCopy(picture, std::move(spare));
    QPainter painter(&image);
    if (smaller)
        painter.scale(state.shownScale, state.shownScale);
    if (ToolTypes::record(state.editingToolType).editsBlobMap) {
        PaintItemDrawing::paintItems(&painter, state);
        m_toolResults->paintDeviceResult(&painter, state);
    } else {
        m_toolResults->paintDeviceResult(&painter, state);
        PaintItemDrawing::paintItems(&painter, state);
    }
    paintCommunicationResult(&painter, state);
    painter.end();
    return image;
}

QString RoiGraphicsView::communicationLine(const QString &outputString)
{
    return CaptionValue::joinedTightly(tr("通讯结果"), outputString);
}

void RoiGraphicsView::paintCommunicationResult(QPainter *painter, const RenderState &state) const
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setFont(state.resultFont);
    if (state.outputString.isEmpty())
        return;
    const QString text = communicationLine(state.outputString);
    const QRect bounds = painter->fontMetrics().boundingRect(text);
    const double sceneWidth = state.sceneSize.width();
    const double sceneHeight = state.sceneSize.height();
    const int lines = std::max(1, truncatedToInt(bounds.width() / (sceneWidth - 20) + 1));
    const int h = truncatedToInt(double(lines) * bounds.height());
    painter->drawText(QRect(10, truncatedToInt(sceneHeight - h), truncatedToInt(sceneWidth - 10), h), Qt::TextWordWrap,
                      text);
}

void RoiGraphicsView::removeResultPaintItems(const QString &prefix, RenderState *state) const
{
    // Render jobs leave their result items in the view's live map.
    m_paintItems.removeLiveFromJob(prefix, state ? state->jobNumber : 0);
    if (state)
        PaintItemStore::removePrefixed(state->liveItems, prefix);
}

void RoiGraphicsView::storeResultPaintItem(const QString &name, const PaintItem &item, RenderState &state) const
{
    m_paintItems.storeFromJob(name, item, state.jobNumber);
    // This job draws its own items too: its copy of the map was taken before they existed.
    state.liveItems[name] = item;
}

bool RoiGraphicsView::claimOnceSignals(RenderState &state) const
{
    return m_results->claimOnceSignals(state);
}

// The image view's mouse: position and colour read-out, paint-item tooltips, colour picks and the match-point brush.
#include "imageview/roigraphicsview.h"

#include "imageview/baseroi.h"
#include "imageview/colorpicker.h"
#include "imageview/roigraphicsscene.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

double distance(const cv::Point2f &p, const QPointF &centre)
{
    // Straight-line distance in scene units: a point at (3, 4) is 5 away from a centre at (0, 0).
    return std::hypot(double(p.x) - centre.x(), double(p.y) - centre.y());
}

// The scene position of a view point as a whole pixel (nearest).
QPoint scenePixel(const QGraphicsView &view, const QPoint &viewPoint)
{
    // toPoint rounds instead of truncating, so 10.6 becomes 11 and -0.4 becomes 0.
    return view.mapToScene(viewPoint).toPoint();
}

// Whether the tool ROI's outline contains a scene point.
bool toolRoiContains(const RoiGraphicsScene &scene, const QPoint &scenePoint)
{
    // The shape is in the item's own coordinates and has to be mapped to the scene before the
    // test; without a tool ROI the answer is false.
    const BaseRoi *tool = scene.currentRoiGraph();
    return tool && tool->mapToScene(tool->shape()).contains(QPointF(scenePoint));
}

} // namespace

void RoiGraphicsView::mousePressEvent(QMouseEvent *event)
{
    if (m_colorPicker->isEnabled()) {
        const QPoint p = scenePixel(*this, event->pos());
        const QImage image = currentImage();
        // Both limits are needed: the picture may differ in size from m_imageSize, and valid()
        // also rejects a null image.
        if (p.x() >= 0 && p.y() >= 0 && p.x() < m_imageSize.width() && p.y() < m_imageSize.height() && image.valid(p)) {
            const QRgb rgb = image.pixel(p);
            // Picking belongs to the tool ROI: without one the press selects nothing either.
            if (!m_scene->currentRoiGraph())
                return;
            // A colour is sent only for a press inside the tool ROI, but the magnifier opens for a
            // press anywhere on the picture.
            if (toolRoiContains(*m_scene, p))
                Q_EMIT signalColorPicked(rgb, m_colorPicker->isAdd());
            m_colorPicker->showMagnifier(event->globalPos());
        }
    }
    QGraphicsView::mousePressEvent(event);
}

void RoiGraphicsView::mouseMoveEvent(QMouseEvent *event)
{
    // Without a picture the move stops here and does not reach the scene's items either.
    if (currentImage().isNull())
        return;
    m_lastMousePos = scenePixel(*this, event->pos());
    emitPosAndColor();

    // The loop walks a local map, because render jobs may store items in the live one meanwhile.
    const PaintItemMap items = m_paintItems.live();
    QString tip;
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        // There is no break: where several items overlap, the last match in map order gives the
        // tip.
        if (it->visible && !it->text.isEmpty() && it->path.contains(QPointF(m_lastMousePos)))
            tip = it->text;
    }
    if (!tip.isEmpty())
        QToolTip::showText(event->globalPos(), tip, this);
    else
        QToolTip::hideText();

    if (m_scene->currentRoiGraph()) {
        if (toolRoiContains(*m_scene, m_lastMousePos))
            m_colorPicker->showMagnifier(event->globalPos());
        else
            m_colorPicker->hideMagnifier();
    }
    QGraphicsView::mouseMoveEvent(event);
}

void RoiGraphicsView::mouseReleaseEvent(QMouseEvent *event)
{
    // The base class goes first, so that the arrow replaces whatever cursor its handling left.
    QGraphicsView::mouseReleaseEvent(event);
    viewport()->setCursor(Qt::ArrowCursor);
}

void RoiGraphicsView::mouseDoubleClickEvent(QMouseEvent *event)
{
    QGraphicsView::mouseDoubleClickEvent(event);
}

void RoiGraphicsView::leaveEvent(QEvent *event)
{
    m_colorPicker->hideMagnifier();
    QGraphicsView::leaveEvent(event);
}

// Zoom belongs to the page's buttons: the wheel goes on to the parent.
void RoiGraphicsView::wheelEvent(QWheelEvent *event)
{
    event->ignore();
}

bool RoiGraphicsView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove) {
        // The position is read as a view position, so the watched object must share the viewport's
        // origin. Returning false still lets that object receive the move.
        mouseMoveEvent(static_cast<QMouseEvent *>(event));
        return false;
    }
    return QGraphicsView::eventFilter(watched, event);
}

void RoiGraphicsView::eraseMatchPoints(QPointF scenePosition, int radius, bool erase)
{
    const PaintItemMap items = m_paintItems.live();
    const auto match = items.constFind(TemplatePreviews::MatchPoints);
    // With no match-point item stored there is nothing to edit, whether erasing or restoring.
    if (match == items.cend())
        return;
    PaintItem changed = *match;
    changed.layer = QImage();
    if (erase) {
        std::vector<cv::Point2f> kept;
        for (const cv::Point2f &p : changed.points) {
            // The rim belongs to the brush: with radius 5 a point exactly 5 away goes, one 5.1
            // away stays. Restoring uses the same limit.
            if (distance(p, scenePosition) > radius)
                kept.push_back(p);
        }
        changed.points = std::move(kept);
    } else {
        // Points come back only from the full set; without it the list stays as it was.
        const auto full = items.constFind(TemplatePreviews::FullMatchPoints);
        if (full != items.cend()) {
            for (const cv::Point2f &p : full->points) {
                // Distance first: only the few points under the brush are looked up.
                if (distance(p, scenePosition) > radius)
                    continue;
                // Exact comparison suffices for points copied unchanged from the full set, and it
                // prevents duplicates when the brush passes the same place again.
                const bool present = std::any_of(changed.points.cbegin(), changed.points.cend(),
                                                 [&p](const cv::Point2f &q) { return q.x == p.x && q.y == p.y; });
                if (!present)
                    changed.points.push_back(p);
            }
        }
    }
    // Stored with repaint off, since the next call schedules the render; true would schedule two.
    setPaintItem(TemplatePreviews::MatchPoints, changed, false);
    asyncPaintResult();
}

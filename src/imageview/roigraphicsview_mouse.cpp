// The image view's mouse: position and colour read-out, paint-item tooltips, colour picking and the match-point brush.
#include "imageview/roigraphicsview.h"

#include "imageview/baseroi.h"
#include "imageview/roigraphicsscene.h"
#include "imageview/roiitemsresources.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QMutexLocker>
#include <QPainter>
#include <QScreen>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

constexpr int GrabHalf = 20; // the magnifier shows 40 x 40 screen pixels
constexpr int MagnifierSide = 100;

double distance(const cv::Point2f &p, const QPointF &centre)
{
    return std::hypot(double(p.x) - centre.x(), double(p.y) - centre.y());
}

} // namespace

QPoint RoiGraphicsView::scenePixel(const QPoint &viewPoint) const
{
    return mapToScene(viewPoint).toPoint();
}

bool RoiGraphicsView::toolRoiContains(const QPoint &scenePoint) const
{
    const BaseRoi *tool = m_scene->currentRoiGraph();
    return tool && tool->mapToScene(tool->shape()).contains(QPointF(scenePoint));
}

void RoiGraphicsView::setColorPickEnabled(bool enable)
{
    m_colorPickEnabled = enable;
    if (!enable)
        viewport()->setCursor(Qt::ArrowCursor);
}

void RoiGraphicsView::mousePressEvent(QMouseEvent *event)
{
    if (m_colorPickEnabled) {
        const QPoint p = scenePixel(event->pos());
        const QImage image = currentImage();
        if (p.x() >= 0 && p.y() >= 0 && p.x() < m_imageSize.width() && p.y() < m_imageSize.height() && image.valid(p)) {
            const QRgb rgb = image.pixel(p);
            // Picking belongs to the tool ROI: without one the press selects nothing either.
            if (!m_scene->currentRoiGraph())
                return;
            if (toolRoiContains(p))
                Q_EMIT signalColorPicked(rgb, m_colorPickAdd);
            showMagnifier(event->globalPos());
        }
    }
    QGraphicsView::mousePressEvent(event);
}

void RoiGraphicsView::mouseMoveEvent(QMouseEvent *event)
{
    if (currentImage().isNull())
        return;
    m_lastMousePos = scenePixel(event->pos());
    emitPosAndColor();

    PaintItemMap items;
    {
        QMutexLocker locker(&m_paintItemMutex);
        items = m_liveItems;
    }
    QString tip;
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        if (it->visible && !it->text.isEmpty() && it->path.contains(QPointF(m_lastMousePos)))
            tip = it->text;
    }
    if (!tip.isEmpty())
        QToolTip::showText(event->globalPos(), tip, this);
    else
        QToolTip::hideText();

    if (m_scene->currentRoiGraph()) {
        if (toolRoiContains(m_lastMousePos))
            showMagnifier(event->globalPos());
        else
            m_magnifier->hide();
    }
    QGraphicsView::mouseMoveEvent(event);
}

void RoiGraphicsView::mouseReleaseEvent(QMouseEvent *event)
{
    QGraphicsView::mouseReleaseEvent(event);
    viewport()->setCursor(Qt::ArrowCursor);
}

void RoiGraphicsView::mouseDoubleClickEvent(QMouseEvent *event)
{
    QGraphicsView::mouseDoubleClickEvent(event);
}

void RoiGraphicsView::leaveEvent(QEvent *event)
{
    m_magnifier->hide();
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
        mouseMoveEvent(static_cast<QMouseEvent *>(event));
        return false;
    }
    return QGraphicsView::eventFilter(watched, event);
}

void RoiGraphicsView::showMagnifier(QPointF globalPosition)
{
    if (!m_colorPickEnabled) {
        m_magnifier->hide();
        return;
    }
    initRoiItemResources();
    const QPixmap cursor(m_colorPickAdd ? QStringLiteral(":/image/resources/image/SettingPages/btn_icon_draw.png")
                                        : QStringLiteral(":/image/resources/image/SettingPages/btn_icon_wipe.png"));
    viewport()->setCursor(QCursor(cursor, 0, cursor.height()));

    const int x = int(globalPosition.x());
    const int y = int(globalPosition.y());
    QPixmap grabbed;
    QScreen *screen = QGuiApplication::primaryScreen();
    if (screen && QGuiApplication::platformName() != QLatin1String("offscreen"))
        grabbed = screen->grabWindow(0, x - GrabHalf, y - GrabHalf, 2 * GrabHalf, 2 * GrabHalf);
    if (grabbed.isNull()) {
        // Without a desktop to grab, the viewport shows what lies under the cursor.
        const QPoint topLeft = viewport()->mapFromGlobal(QPoint(x - GrabHalf, y - GrabHalf));
        grabbed = viewport()->grab(QRect(topLeft, QSize(2 * GrabHalf, 2 * GrabHalf)));
    }
    QPixmap enlarged = grabbed.scaled(MagnifierSide, MagnifierSide, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    {
        QPainter painter(&enlarged);
        painter.setPen(QPen(QColor(7, 173, 234), 1, Qt::SolidLine));
        painter.drawLine(0, MagnifierSide / 2, MagnifierSide, MagnifierSide / 2);
        painter.drawLine(MagnifierSide / 2, 0, MagnifierSide / 2, MagnifierSide);
    }
    m_magnifier->setPixmap(enlarged);
    m_magnifier->move(x + GrabHalf, y + GrabHalf);
    m_magnifier->raise();
    m_magnifier->show();
}

void RoiGraphicsView::eraseMatchPoints(QPointF scenePosition, int radius, bool erase)
{
    PaintItemMap items;
    {
        QMutexLocker locker(&m_paintItemMutex);
        items = m_liveItems;
    }
    const auto match = items.constFind(m_templMatchPoints);
    if (match == items.cend())
        return;
    PaintItem changed = *match;
    changed.layer = QImage();
    if (erase) {
        std::vector<cv::Point2f> kept;
        for (const cv::Point2f &p : changed.points) {
            if (distance(p, scenePosition) > radius)
                kept.push_back(p);
        }
        changed.points = std::move(kept);
    } else {
        const auto full = items.constFind(m_templFullMatchPoints);
        if (full != items.cend()) {
            for (const cv::Point2f &p : full->points) {
                // Distance first: only the few points under the brush are looked up.
                if (distance(p, scenePosition) > radius)
                    continue;
                const bool present = std::any_of(changed.points.cbegin(), changed.points.cend(),
                                                 [&p](const cv::Point2f &q) { return q.x == p.x && q.y == p.y; });
                if (!present)
                    changed.points.push_back(p);
            }
        }
    }
    setPaintItem(m_templMatchPoints, changed, false);
    asyncPaintResult();
}

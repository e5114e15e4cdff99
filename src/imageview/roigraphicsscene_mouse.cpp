// The ROI scene's mouse: drawing polygons, selecting OCR and multi-class items, the read-out bubble.
#include "imageview/roigraphicsscene.h"

#include "core/logger.h"
#include "imageview/baseroi.h"
#include "imageview/polygonroi.h"
#include "imageview/roiformhooks.h"
#include "imageview/roigraphicsview.h"

#include <QGraphicsSceneMouseEvent>

QRectF RoiGraphicsScene::readOutRect(BaseRoi *item) const
{
    const QRectF inScene = item->mapRectToScene(item->boundingRect());
    const RoiGraphicsView *view = imageView();
    return view ? QRectF(view->mapFromScene(inScene).boundingRect()) : inScene;
}

void RoiGraphicsScene::showReadOut(bool show, BaseRoi *item)
{
    RoiFormHooks *hooks = formHooks();
    if (!hooks)
        return;
    if (!item) {
        hooks->updateItemInfo(false, XStruct::RoiData(), QRectF());
        return;
    }
    hooks->updateItemInfo(show, item->getRoiData(), readOutRect(item));
}

void RoiGraphicsScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (colorPicking())
        return;
    if (event->button() != Qt::LeftButton) {
        QGraphicsScene::mousePressEvent(event);
        return;
    }
    if (m_drawing) {
        if (m_pendingShape != 3)
            m_vertices.insert(1, event->scenePos());
        event->accept();
        return;
    }

    const bool shift = event->modifiers() == Qt::ShiftModifier;
    for (QGraphicsItem *selected : selectedItems()) {
        auto *item = dynamic_cast<BaseRoi *>(selected);
        if (!item || selected->type() == BaseRoi::ControlItemType)
            continue;
        const XStruct::DrawRoiParam p = item->drawParam();
        if (p.isOcrResult) {
            if (!shift) {
                item->setSelected(false);
                Q_EMIT signalOcrSelectedItemChanged(selectedOcrCount());
            }
            showReadOut(false, nullptr);
        } else if (p.isMultiClsRoi && !shift) {
            item->setSelected(false);
            QLOG_DEBUG() << "MultiCls roi is unselected";
            if (selectedItems().isEmpty()) {
                Q_EMIT signalMultiClsRoiSelectStatusChanged(false);
                QLOG_DEBUG() << "No roi is selected";
            }
        }
        if (item != m_currentRoiGraph && item != m_searchRoi && item != m_excludeRoi) {
            item->setSelected(false);
            item->setZValue(-m_zCounter);
            m_zCounter += 1;
            showReadOut(false, nullptr);
        }
    }

    BaseRoi *hit = nullptr;
    for (QGraphicsItem *under : items(event->scenePos(), Qt::IntersectsItemShape, Qt::DescendingOrder)) {
        if (under->type() == BaseRoi::ControlItemType)
            continue;
        if ((hit = dynamic_cast<BaseRoi *>(under)))
            break;
    }
    if (hit) {
        const XStruct::DrawRoiParam p = hit->drawParam();
        if (p.isOcrResult) {
            hit->setSelected(shift ? !hit->isSelected() : true);
            Q_EMIT signalOcrSelectedItemChanged(selectedOcrCount());
            hit->update();
        } else if (p.isMultiClsRoi) {
            if (!shift) {
                hit->setSelected(true);
                Q_EMIT signalMultiClsRoiSelectStatusChanged(true);
                QLOG_DEBUG() << "MultiCls roi is selected";
            }
            hit->update();
        }
        if (hit != m_currentRoiGraph && hit != m_searchRoi && hit != m_excludeRoi) {
            hit->setZValue(m_zCounter);
            m_zCounter += 1;
            hit->setSelected(true);
            hit->update();
            showReadOut(true, hit);
        }
    }
    QGraphicsScene::mousePressEvent(event);
}

void RoiGraphicsScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (colorPicking())
        return;
    if (RoiFormHooks *hooks = formHooks()) {
        for (QGraphicsItem *under : items(event->scenePos(), Qt::IntersectsItemShape, Qt::DescendingOrder)) {
            auto *item = dynamic_cast<BaseRoi *>(under);
            if (!item || under->type() == BaseRoi::ControlItemType || !item->isSelected())
                continue;
            hooks->refreshItemInfo(item->getRoiData(), readOutRect(item));
            break;
        }
    }
    QGraphicsScene::mouseMoveEvent(event);
}

void RoiGraphicsScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (colorPicking())
        return;
    if (m_pendingShape == 3 && m_drawing && event->button() == Qt::LeftButton) {
        if (m_vertices.size() < MaxPolygonVertices)
            m_vertices.insert(m_vertices.size(), event->scenePos());
        updatePolygonRoi(m_vertices.values().toVector(), false);
    } else if (m_pendingShape == 3 && m_drawing && event->button() == Qt::RightButton) {
        m_drawing = false;
        if (m_vertices.size() < 3) {
            // Too few vertices for an area: the drawing is abandoned and nothing else is touched.
            const bool hadPolygon = m_drawingPolygon;
            if (m_drawingPolygon)
                deleteRoiItem(m_drawingPolygon);
            m_vertices.clear();
            if (hadPolygon)
                Q_EMIT signalRoiChanged();
        } else {
            if (!roiItems().isEmpty())
                removeSameKind();
            updatePolygonRoi(m_vertices.values().toVector(), true);
            m_vertices.clear();
            Q_EMIT signalRoiChanged();
        }
    } else if (m_pendingShape != 3) {
        m_drawing = false;
    }
    QGraphicsScene::mouseReleaseEvent(event);
}

void RoiGraphicsScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    Q_UNUSED(event)
}

void RoiGraphicsScene::keyReleaseEvent(QKeyEvent *event)
{
    Q_UNUSED(event)
}

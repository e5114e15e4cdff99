// The ROI scene's mouse: drawing polygons, selecting OCR and multi-class items, the read-out bubble.
#include "imageview/roigraphicsscene.h"

#include "core/logger.h"
#include "imageview/baseroi.h"
#include "imageview/polygonroi.h"
#include "imageview/roiformhooks.h"

#include <QGraphicsSceneMouseEvent>

namespace {

// The smallest selectable OCR or multi-class item holding the point, or null.
BaseRoi *addedItemAt(const QGraphicsScene &scene, const QPointF &scenePos)
{
    BaseRoi *smallest = nullptr;
    qreal smallestArea = 0;
    for (QGraphicsItem *under : scene.items(scenePos, Qt::IntersectsItemShape, Qt::DescendingOrder)) {
        auto *item = dynamic_cast<BaseRoi *>(under);
        // Resize handles, hidden items and items without the selectable flag are passed over. A
        // box whose selection is switched off therefore does not take the press, and the press
        // goes on to the ordinary handling.
        if (!item || under->type() == BaseRoi::ControlItemType || !item->isVisible()
            || !(item->flags() & QGraphicsItem::ItemIsSelectable))
            continue;
        const XStruct::DrawRoiParam p = item->drawParam();
        if (!p.isOcrResult && !p.isMultiClsRoi)
            continue;
        // The area is that of the upright rectangle around the item in scene coordinates, so a
        // rotated box counts as larger than its own sides suggest.
        const QRectF outline = item->mapRectToScene(item->boundingRect());
        const qreal area = outline.width() * outline.height();
        // With nested boxes the inner one wins: a 40x20 box (800) beats the 200x100 box (20000)
        // around it. The comparison is strict and the items come topmost first, so of two equal
        // areas the upper one is kept.
        if (!smallest || area < smallestArea) {
            smallest = item;
            smallestArea = area;
        }
    }
    return smallest;
}

} // namespace

void RoiGraphicsScene::showReadOut(bool show, BaseRoi *item)
{
    RoiFormHooks *hooks = formHooks();
    if (!hooks)
        return;
    // A null item hides the bubble whatever show says, and the page gets an empty record and
    // rectangle instead of stale ones.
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
    // While a shape is being drawn the press ends here, so no existing item is selected or dragged
    // by it. Shape 3, the polygon, ignores the press because its vertices are taken on release.
    if (m_request.isDrawing()) {
        if (m_request.pendingShape() != 3)
            m_request.pressAt(event->scenePos());
        event->accept();
        return;
    }

    // An exact comparison: Shift together with Ctrl does not count as Shift.
    const bool shift = event->modifiers() == Qt::ShiftModifier;
    // selectedItems() returns its own list, so deselecting items inside the loop does not disturb
    // the iteration.
    for (QGraphicsItem *selected : selectedItems()) {
        auto *item = dynamic_cast<BaseRoi *>(selected);
        if (!item || selected->type() == BaseRoi::ControlItemType)
            continue;
        const XStruct::DrawRoiParam p = item->drawParam();
        if (p.isOcrResult) {
            if (!shift) {
                item->setSelected(false);
                Q_EMIT signalOcrSelectedItemChanged(m_samples.selectedOcrCount());
            }
            showReadOut(false, nullptr);
        } else if (p.isMultiClsRoi && !shift) {
            item->setSelected(false);
            QLOG_DEBUG() << "MultiCls roi is unselected";
            // The false signal waits until nothing is left selected: with three multi-class items
            // selected, the first two passes stay quiet and the third sends it.
            if (selectedItems().isEmpty()) {
                Q_EMIT signalMultiClsRoiSelectStatusChanged(false);
                QLOG_DEBUG() << "No roi is selected";
            }
        }
        if (item != m_currentRoiGraph && item != m_searchRoi && item != m_excludeRoi) {
            item->setSelected(false);
            m_samples.lower(item);
            showReadOut(false, nullptr);
        }
    }

    // An OCR or multi-class box lies inside the tool ROI, which stacks above it: the box takes the press.
    BaseRoi *hit = addedItemAt(*this, event->scenePos());
    const bool addedItemHit = hit != nullptr;
    // This search only matters when no OCR or multi-class box was found. It then takes the topmost
    // BaseRoi that is not a handle.
    for (QGraphicsItem *under : items(event->scenePos(), Qt::IntersectsItemShape, Qt::DescendingOrder)) {
        if (hit)
            break;
        if (under->type() == BaseRoi::ControlItemType)
            continue;
        hit = dynamic_cast<BaseRoi *>(under);
    }
    if (hit) {
        const XStruct::DrawRoiParam p = hit->drawParam();
        if (p.isOcrResult) {
            hit->setSelected(shift ? !hit->isSelected() : true);
            Q_EMIT signalOcrSelectedItemChanged(m_samples.selectedOcrCount());
            hit->update();
        } else if (p.isMultiClsRoi) {
            if (!shift) {
                hit->setSelected(true);
                Q_EMIT signalMultiClsRoiSelectStatusChanged(true);
                QLOG_DEBUG() << "MultiCls roi is selected";
            }
            hit->update();
        }
        // The current, search and exclude ROIs keep their stacking and show no bubble on a press;
        // another item comes to the front, is selected and has its data shown.
        if (hit != m_currentRoiGraph && hit != m_searchRoi && hit != m_excludeRoi) {
            m_samples.raise(hit);
            hit->setSelected(true);
            hit->update();
            showReadOut(true, hit);
        }
    }
    if (!addedItemHit) {
        QGraphicsScene::mousePressEvent(event);
        return;
    }
    // The scene hands the press to the topmost item that takes the button: the items above the box (the tool ROI
    // and its handles) decline it for this one press, so the box is selected and dragged.
    QList<QPair<QGraphicsItem *, Qt::MouseButtons>> muted;
    // The walk runs from the top down to the box and stops there, so items below it keep their
    // buttons. Children of the box are skipped too, which leaves its own handles usable.
    for (QGraphicsItem *under : items(event->scenePos(), Qt::IntersectsItemShape, Qt::DescendingOrder)) {
        if (under == hit)
            break;
        if (hit->isAncestorOf(under) || under->acceptedMouseButtons() == Qt::NoButton)
            continue;
        // The old button set is stored for each item, because items may accept different buttons
        // and must get back exactly what they had.
        muted.append({ under, under->acceptedMouseButtons() });
        under->setAcceptedMouseButtons(Qt::NoButton);
    }
    QGraphicsScene::mousePressEvent(event);
    // The buttons can return right after the press: the scene has already made the item that
    // accepted it the mouse grabber, so the following moves and the release still go to that item.
    for (const auto &item : qAsConst(muted))
        item.first->setAcceptedMouseButtons(item.second);
}

void RoiGraphicsScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (colorPicking())
        return;
    if (RoiFormHooks *hooks = formHooks()) {
        // The bubble follows the topmost selected item under the cursor. The search stops at the
        // first match, so overlapping selected items cause one refresh for each move.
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
    const bool drawingPolygon = m_request.pendingShape() == 3 && m_request.isDrawing();
    if (drawingPolygon && event->button() == Qt::LeftButton) {
        // Each left release adds one vertex and redraws the unfinished outline. The right release
        // that ends the drawing adds none, so two left clicks are abandoned and three make a
        // polygon.
        m_request.addVertex(event->scenePos());
        updatePolygonRoi(m_request.vertices(), false);
    } else if (drawingPolygon && event->button() == Qt::RightButton) {
        m_request.stopDrawing();
        if (m_request.vertexCount() < 3) {
            // Too few vertices for an area: the drawing is abandoned and nothing else is touched.
            const bool hadPolygon = m_request.polygon();
            // hadPolygon is read beforehand because deleteRoiItem() forgets every pointer to the
            // item, after which the request could no longer tell that there was one.
            if (m_request.polygon())
                deleteRoiItem(m_request.polygon());
            m_request.clearVertices();
            if (hadPolygon)
                Q_EMIT signalRoiChanged();
        } else {
            // Older items of the same kind go before the polygon is finished. In the other order
            // the new polygon, being of that kind itself, would be among those removed.
            if (!roiItems().isEmpty())
                removeSameKind();
            updatePolygonRoi(m_request.vertices(), true);
            m_request.clearVertices();
            Q_EMIT signalRoiChanged();
        }
    } else if (m_request.pendingShape() != 3) {
        // For other shapes the release of any button ends the drawing. A middle click during a
        // polygon matches none of the branches, so the polygon stays open.
        m_request.stopDrawing();
    }
    // The flag is up only while the items handle the release. Changes they report meanwhile are
    // gathered into one roiChanged() call, made once the items are done.
    m_releasing = true;
    m_changedByRelease = false;
    QGraphicsScene::mouseReleaseEvent(event);
    m_releasing = false;
    if (m_changedByRelease) {
        m_changedByRelease = false;
        roiChanged();
    }
}

void RoiGraphicsScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    // The second press of a quick pair arrives here and is dropped, so it selects nothing. Its
    // release still reaches mouseReleaseEvent(), so quick clicks lose no polygon vertex.
    Q_UNUSED(event)
}

void RoiGraphicsScene::keyReleaseEvent(QKeyEvent *event)
{
    Q_UNUSED(event)
}

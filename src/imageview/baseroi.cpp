// Base of every ROI item: construction, handles, status, moving rules and change notification.
#include "imageview/baseroi.h"

#include "imageview/controlitem.h"
#include "imageview/roiitemhost.h"

#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>

#include <algorithm>
#include <cmath>

// Gives a ROI item its outline-based geometry and decides which moves it may make. Mouse drags,
// arrow keys and plain setPos calls all end in itemChange, where positionChange answers either the
// proposed position or the current one. The edit status gates this: the flag that makes Qt ask
// about positions is set only in RoiEditNormal, and the higher statuses send left-button events to
// the edge brush instead. Parents keep the scene positions of their child ROIs in m_drag, so a
// release can tell which children were carried along and must announce a change.
BaseRoi::BaseRoi(int shapeCode)
    : m_shapeCode(shapeCode)
{
    // A QGraphicsItemGroup takes its children's events by default; with that on, handles and
    // nested ROIs would get no mouse events of their own.
    setHandlesChildEvents(false);
    setEditStatus(RoiEditNormal);
}

BaseRoi::~BaseRoi() = default;

QRectF BaseRoi::boundingRect() const
{
    return m_outline.boundingRect();
}

QPainterPath BaseRoi::shape() const
{
    return m_outline;
}

RoiSceneHooks *BaseRoi::sceneHooks() const
{
    // A cast across to an unrelated base: null without a scene or with one that lacks the hooks,
    // so callers test the result.
    return dynamic_cast<RoiSceneHooks *>(scene());
}

RoiViewHooks *BaseRoi::viewHooks() const
{
    RoiSceneHooks *hooks = sceneHooks();
    return hooks ? hooks->roiViewHooks() : nullptr;
}

XStruct::DrawRoiParam BaseRoi::drawParam() const
{
    return XStruct::drawRoiParamFromVariant(data(0));
}

QList<BaseRoi *> BaseRoi::childRois() const
{
    QList<BaseRoi *> rois;
    for (QGraphicsItem *child : childItems()) {
        if (child->type() == ControlItemType)
            continue;
        if (auto *roi = dynamic_cast<BaseRoi *>(child))
            rois.append(roi);
    }
    return rois;
}

void BaseRoi::setZoomFactor(double zoom)
{
    if (!std::isfinite(zoom) || zoom <= 0)
        return;
    // Handles and pens grow as the view shrinks but never drop below their own size: zoom 0.25
    // gives 4, zoom 2 gives 1.
    m_scaleFactor = std::max(1.0, 1.0 / zoom);
    if (isCross())
        updateByControlItem(0);
    update();
}

void BaseRoi::addControlItem(const QPointF &position, int index, int cursorKind)
{
    auto *handle = new ControlItem(this, position, index, cursorKind);
    handle->setPenWidth(m_style.selectedPenWidth);
    handle->setColor(m_style.secondColor);
    m_controlItems.append(handle);
}

void BaseRoi::destroyControlItems()
{
    qDeleteAll(m_controlItems);
    // The list must not keep the deleted handles, since painting and the visibility methods walk
    // it.
    m_controlItems.clear();
}

void BaseRoi::setHandleColor(const QColor &color)
{
    for (ControlItem *handle : qAsConst(m_controlItems)) {
        // Index 0 is recoloured only on a cross; on other shapes it keeps the colour it got in
        // addControlItem.
        if (handle->index() >= 1 || isCross())
            handle->setColor(color);
    }
}

void BaseRoi::setOutlineColor(const QColor &color)
{
    m_style.mainColor = color;
    m_style.secondColor = color.lighter(150);
    setHandleColor(m_style.secondColor);
}

void BaseRoi::setShowEdgeLines(bool show)
{
    m_showEdgeLines = show;
    updateEdgeLines(show);
    update();
}

void BaseRoi::setHandlesVisible(bool visible)
{
    const int first = isCross() ? 0 : 1;
    for (ControlItem *handle : qAsConst(m_controlItems)) {
        if (handle->index() >= first)
            handle->setVisible(visible);
    }
}

void BaseRoi::setEditStatus(int status)
{
    m_editStatus = status;
    const GraphicsItemFlags editable = ItemIsSelectable | ItemIsMovable | ItemIsFocusable | ItemSendsGeometryChanges;
    // Clearing the flags also makes Qt drop selection and focus, which hides the handles through
    // itemChange and focusOutEvent. Without ItemSendsGeometryChanges, setPos no longer passes
    // through positionChange.
    setFlags(status == RoiEditNormal ? editable : GraphicsItemFlags());
    setAcceptHoverEvents(status != RoiEditNormal);
    setCursor(status > RoiEditLocked ? Qt::BlankCursor : Qt::SizeAllCursor);
    m_eraseImage.resetStroke();
    if (status > RoiEditLocked)
        m_eraseImage.ensure(boundingRect().size().toSize());
}

void BaseRoi::setRoiVisible(bool visible)
{
    const QList<BaseRoi *> children = childRois();
    QList<bool> remembered;
    // Each child's own wish is kept in its "visible" property, because Qt's visibility also
    // reflects a hidden parent. An unset property reads false, so such a child is hidden even when
    // the parent is shown.
    for (BaseRoi *child : children)
        remembered.append(child->property("visible").toBool());
    setVisible(visible);
    setProperty("visible", visible);
    for (ControlItem *handle : qAsConst(m_controlItems)) {
        if (isSelected())
            handle->setVisible(visible);
        // This test has the last word: a handle that is not always visible ends up hidden even
        // when the item is selected and shown.
        if (!handle->isAlwaysVisible())
            handle->setVisible(false);
    }
    for (int i = 0; i < children.size(); ++i)
        children[i]->setRoiVisible(remembered[i]);
}

bool BaseRoi::isShapeAcceptable(const QPainterPath &candidate)
{
    QGraphicsScene *itemScene = scene();
    // Without a scene there is no picture to test against, so any shape passes, whatever its size.
    if (!itemScene)
        return true;
    if (isOutOfSizeRange())
        return false;
    QPainterPath sceneArea;
    sceneArea.addRect(itemScene->sceneRect());
    if (!sceneArea.contains(mapToScene(candidate)))
        return false;
    if (QGraphicsItem *parent = parentItem()) {
        if (!parent->shape().contains(mapToParent(candidate)))
            return false;
    }
    // Covers every child except the handles, not only ROI items; each must lie wholly inside the
    // candidate, compared in this item's coordinates.
    for (QGraphicsItem *child : childItems()) {
        if (child->type() == ControlItemType)
            continue;
        if (!candidate.contains(mapFromItem(child, child->shape())))
            return false;
    }
    return true;
}

void BaseRoi::notifyChanged()
{
    const XStruct::DrawRoiParam param = drawParam();
    if (param.isOcrResult || param.isSearchArea || param.isMultiClsRoi)
        return;
    Q_EMIT signalChanged();
}

void BaseRoi::focusInEvent(QFocusEvent *event)
{
    // A nested ROI takes focus on a press without being selected, so focus has to show the handles
    // as selection does.
    setHandlesVisible(true);
    QGraphicsItemGroup::focusInEvent(event);
}

void BaseRoi::focusOutEvent(QFocusEvent *event)
{
    setHandlesVisible(false);
    QGraphicsItemGroup::focusOutEvent(event);
}

void BaseRoi::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    if (m_editStatus > RoiEditLocked)
        update();
    if (RoiViewHooks *view = viewHooks())
        view->hoverEnterRoi();
    QGraphicsItemGroup::hoverEnterEvent(event);
}

void BaseRoi::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    if (m_editStatus > RoiEditLocked)
        update();
    QGraphicsItemGroup::hoverMoveEvent(event);
}

void BaseRoi::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    update();
    if (RoiViewHooks *view = viewHooks())
        view->hoverLevelRoi();
    QGraphicsItemGroup::hoverLeaveEvent(event);
}

void BaseRoi::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        // moveBy goes through positionChange, so a step that breaks the position rules leaves the
        // item where it is.
        moveBy(-1, 0);
        break;
    case Qt::Key_Up:
        moveBy(0, -1);
        break;
    case Qt::Key_Right:
        moveBy(1, 0);
        break;
    case Qt::Key_Down:
        moveBy(0, 1);
        break;
    default:
        break;
    }
    event->accept();
}

// A ROI inside another ROI is a member of that group for Qt, which would select and drag
// the parent instead; such a child takes focus and drags itself, under the same position rules.
bool BaseRoi::dragsItself() const
{
    return m_editStatus == RoiEditNormal && dynamic_cast<BaseRoi *>(parentItem());
}

void BaseRoi::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_editStatus > RoiEditLocked && eraseAt(event->pos(), true))
        return;
    if (event->button() == Qt::LeftButton && dragsItself()) {
        setFocus(Qt::MouseFocusReason);
        m_drag.setDragsItself(true);
        // The accepted press keeps this item as mouse grabber, so the moves and the release come
        // here; the group's handler is left out as it would act on the parent.
        event->accept();
        return;
    }
    QGraphicsItemGroup::mousePressEvent(event);
}

void BaseRoi::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->buttons() == Qt::LeftButton) {
        if (m_editStatus > RoiEditLocked && eraseAt(event->pos(), false))
            return;
        // Set before any position changes, because positionChange reads it to decide whether to
        // record this item with its parent.
        if (m_editStatus == RoiEditNormal)
            m_drag.setMoved(true);
        if (m_drag.dragsItself()) {
            QGraphicsItem *parent = parentItem();
            if (movesOnlyWithParent()) {
                const QGraphicsItem *outer = parent->parentItem();
                // The parent's position is in its own parent's coordinates. Mapping both points
                // and subtracting cancels the offset and keeps rotation and scale: a scene step of
                // (4, 3) under an outer item scaled by 2 becomes (2, 1.5).
                const QPointF step = outer
                    ? outer->mapFromScene(event->scenePos()) - outer->mapFromScene(event->lastScenePos())
                    : event->scenePos() - event->lastScenePos();
                parent->setPos(parent->pos() + step);
                return;
            }
            setPos(pos() + parent->mapFromScene(event->scenePos()) - parent->mapFromScene(event->lastScenePos()));
            return;
        }
    }
    QGraphicsItemGroup::mouseMoveEvent(event);
}

void BaseRoi::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_editStatus == RoiEditNormal && m_drag.moved()) {
        m_drag.setMoved(false);
        // Here the drag moved the parent, so the parent announces its change before this item
        // does.
        if (movesOnlyWithParent()) {
            if (auto *parentRoi = dynamic_cast<BaseRoi *>(parentItem())) {
                parentRoi->notifyChanged();
                parentRoi->m_drag.recordChild(this, scenePos());
            }
        }
        notifyChanged();
        if (auto *parentRoi = dynamic_cast<BaseRoi *>(parentItem()))
            parentRoi->m_drag.recordChild(this, scenePos());
        for (BaseRoi *child : childRois()) {
            // The test needs the position recorded earlier, so recordChild must follow it.
            if (m_drag.childMovedFrom(child, child->scenePos()))
                child->notifyChanged();
            m_drag.recordChild(child, child->scenePos());
        }
    }
    // The press never reached the group's handler, so the release is kept from it too.
    if (m_drag.dragsItself()) {
        m_drag.setDragsItself(false);
        return;
    }
    QGraphicsItemGroup::mouseReleaseEvent(event);
}

QVariant BaseRoi::itemChange(GraphicsItemChange change, const QVariant &value)
{
    switch (change) {
    case ItemPositionChange:
        return positionChange(value.toPointF());
    case ItemSelectedChange: {
        const bool selected = value.toBool();
        for (ControlItem *handle : qAsConst(m_controlItems)) {
            if (handle->index() >= 1)
                handle->setVisible(selected);
        }
        break;
    }
    case ItemParentChange:
        // Qt sends this before the parent changes, so scenePos() is still worked out through the
        // old parent.
        if (auto *newParent = dynamic_cast<BaseRoi *>(value.value<QGraphicsItem *>()))
            newParent->m_drag.recordChild(this, scenePos());
        break;
    default:
        break;
    }
    return QGraphicsItemGroup::itemChange(change, value);
}

// The position rules: inside the parent (or the picture), around locked children,
// non-following children kept in place. A refused move answers the current position.
QPointF BaseRoi::positionChange(const QPointF &proposed)
{
    if (!std::isfinite(proposed.x()) || !std::isfinite(proposed.y()))
        return pos();
    if (movesOnlyWithParent())
        return pos();
    // Translation alone takes the outline into parent coordinates, which holds for an item with no
    // rotation or scale of its own.
    const QPainterPath moved = shape().translated(proposed);
    QGraphicsItem *parent = parentItem();
    QGraphicsScene *itemScene = scene();
    if (parent) {
        if (!parent->shape().contains(moved))
            return pos();
    } else if (itemScene) {
        QPainterPath sceneArea;
        sceneArea.addRect(itemScene->sceneRect());
        if (!sceneArea.contains(moved))
            return pos();
    }
    const QPainterPath movedInScene = parent ? parent->mapToScene(moved) : moved;
    for (BaseRoi *child : childRois()) {
        // Locked children are tested where they now stand in the scene: with an outline from x 0
        // to 100 and a locked child at 60 to 80, a move by 70 is refused.
        if (child->editStatus() != RoiEditNormal && !movedInScene.contains(child->mapToScene(child->shape())))
            return pos();
    }
    auto *parentRoi = dynamic_cast<BaseRoi *>(parent);
    if (parentRoi && m_drag.moved())
        parentRoi->m_drag.recordChild(this, scenePos());
    if (itemScene && itemScene->selectedItems().size() <= 1) {
        // Shifting a child by the opposite step keeps its place in the scene: from (10, 10) to
        // (15, 10), back is (-5, 0) and a child at (20, 20) goes to (15, 20). This must stay after
        // every refusal, or children would shift under a parent that did not move. A child in
        // normal status applies its own rules and, if refused, travels with the parent.
        const QPointF back = pos() - proposed;
        for (BaseRoi *child : childRois()) {
            if (!child->followsParent())
                child->setPos(child->pos() + back);
        }
    }
    if (RoiSceneHooks *hooks = sceneHooks())
        hooks->reportRoi(this);
    return proposed;
}

// Drag handle of a ROI item.
#include "imageview/controlitem.h"

#include "imageview/baseroi.h"
#include "imageview/roiitemsresources.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTransform>

#include <cmath>

namespace {

// Draws a drag handle and turns mouse movement into changes of the ROI item that is its parent. A
// drag step first stores the new position in the handle and then calls the owner's
// updateByControlItem, which reads it back through controlPos and may refuse it. Handle 0 moves
// the whole owner instead. Releasing the button reports the finished change through notifyChanged.
// The cursor is turned by the owner's angle and refreshed on hovering and dragging.
QString cursorPicture(int kind)
{
    switch (kind) {
    case Qt::SizeVerCursor:
        return QStringLiteral(":/image/resources/image/verCursor.png");
    case Qt::SizeHorCursor:
        return QStringLiteral(":/image/resources/image/horCursor.png");
    case Qt::SizeBDiagCursor:
        return QStringLiteral(":/image/resources/image/BDiagCursor.png");
    case Qt::SizeFDiagCursor:
        return QStringLiteral(":/image/resources/image/FDiagCursor.png");
    case ControlItem::RotateCursorKind:
        return QStringLiteral(":/image/resources/image/rotateCursor.png");
    default:
        return QString();
    }
}

} // namespace

ControlItem::ControlItem(QGraphicsItem *parent, const QPointF &position, int index, int cursorKind)
    : QAbstractGraphicsShapeItem(parent)
    , m_position(position)
    , m_index(index)
    , m_cursorKind(cursorKind)
{
    initRoiItemResources();
    // The radius must be known before setPenWidth below, which builds the outline from it. Without
    // a ROI as parent the default radius stays.
    if (auto *roi = owner())
        m_radius = roi->property("ContrSize").toReal();
    setPos(m_position);
    updateCursor();
    setAcceptHoverEvents(true);
    setVisible(isAlwaysVisible());
    setBrush(QBrush(m_fillColor, Qt::SolidPattern));
    setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    setFlags(ItemIsMovable | ItemIsSelectable | ItemStopsFocusHandling);
    setPenWidth(2.0);
    setColor(m_penColor);
}

BaseRoi *ControlItem::owner() const
{
    return dynamic_cast<BaseRoi *>(parentItem());
}

QRectF ControlItem::boundingRect() const
{
    // The stroke reaches half the pen width beyond the outline; the full width leaves some spare.
    // Radius 8 and pen width 2 give a square from -10 to 10.
    return m_outline.boundingRect().adjusted(-m_penWidth, -m_penWidth, m_penWidth, m_penWidth);
}

QPainterPath ControlItem::shape() const
{
    // The whole disc can be grabbed, even on the rotation handle, which shows only an arc and an
    // arrow head.
    return m_outline;
}

int ControlItem::type() const
{
    return BaseRoi::ControlItemType;
}

void ControlItem::rebuildOutline()
{
    // Must come before the outline changes, because boundingRect is derived from it and the scene
    // has to learn of the old area first.
    prepareGeometryChange();
    m_outline = QPainterPath();
    m_outline.addEllipse(QPointF(0, 0), m_radius, m_radius);
}

void ControlItem::setControlPos(const QPointF &position)
{
    // m_position and the item's own position are set together, since owners read the handle
    // through controlPos.
    m_position = position;
    setPos(position);
}

void ControlItem::setColor(const QColor &color)
{
    m_penColor = color;
    m_pen.setColor(color);
    setPen(m_pen);
    update();
}

void ControlItem::setPenWidth(double width)
{
    m_penWidth = width;
    m_pen.setWidthF(width);
    setPen(m_pen);
    rebuildOutline();
}

bool ControlItem::isAlwaysVisible() const
{
    const BaseRoi *roi = owner();
    // Handle 0 sits at the centre and starts hidden, except on a cross.
    return m_index != 0 || (roi && roi->isCross());
}

void ControlItem::updateCursor()
{
    const QString path = cursorPicture(m_cursorKind);
    QPixmap picture;
    if (!path.isEmpty() && picture.load(path)) {
        const double angle = owner() ? owner()->getAngle() : 0.0;
        QTransform turn;
        turn.rotateRadians(angle, Qt::ZAxis);
        // The hot spot of -1, -1 means the middle of the picture, which stays on the pointer at
        // any angle.
        setCursor(QCursor(picture.transformed(turn, Qt::SmoothTransformation), -1, -1));
        return;
    }
    // Reached when there is no picture or it fails to load. The rotation kind has no standard
    // shape, so the four-way arrow stands in.
    const int shape = m_cursorKind == RotateCursorKind ? int(Qt::SizeAllCursor) : m_cursorKind;
    setCursor(QCursor(Qt::CursorShape(shape)));
}

void ControlItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setPen(pen());
    painter->setBrush(brush());
    if (m_cursorKind != RotateCursorKind) {
        painter->drawPath(m_outline);
        return;
    }
    const double r = m_radius;
    const double angle = owner() ? owner()->getAngle() : 0.0;
    painter->save();
    // The angle comes in radians and rotate takes degrees. The painter state is saved around it,
    // so the turn affects only this glyph.
    painter->rotate(angle * 180.0 / M_PI);
    painter->setBrush(Qt::NoBrush);
    // Angles count in sixteenths of a degree, anticlockwise from three o'clock: start at -30
    // degrees, sweep 270. The gap of 90 degrees is at the bottom.
    painter->drawArc(QRectF(-r, -r, 2 * r, 2 * r), -480, 4320);
    const double c = std::cos(M_PI / 4);
    painter->setBrush(m_penColor);
    // Arrow head at the start of the arc. For a radius of 8 its corners are about (5.66, 5.66),
    // (4, 0) and (9.66, 2.83).
    const QPointF head[3] = { QPointF(r * c, r * c), QPointF(0.5 * r, 0), QPointF((c + 0.5) * r, 0.5 * r * c) };
    painter->drawPolygon(head, 3);
    painter->restore();
}

void ControlItem::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    updateCursor();
    QAbstractGraphicsShapeItem::hoverEnterEvent(event);
}

void ControlItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    updateCursor();
    QAbstractGraphicsShapeItem::hoverLeaveEvent(event);
}

void ControlItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Accepting without passing on makes the handle grab the mouse.
    if (m_index == 0 && owner())
        owner()->setFocus(Qt::OtherFocusReason);
    event->accept();
}

void ControlItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    // buttons() holds all pressed buttons, so the drag pauses while a second one is held down.
    if (event->buttons() != Qt::LeftButton)
        return;
    BaseRoi *roi = owner();
    if (!roi)
        return;
    const QPointF delta = event->scenePos() - event->lastScenePos();
    m_dragDx = delta.x();
    m_dragDy = delta.y();
    m_moved = true;
    if (m_index != 0) {
        // Kept for a refusal. The new position has to be stored before the owner is called,
        // because the owner works from controlPos.
        m_previousPosition = m_position;
        // The owner's mapping, not event->pos(): the handle moved since the press.
        m_position = roi->mapFromScene(event->scenePos());
        if (!roi->updateByControlItem(m_index))
            m_position = m_previousPosition;
        // The owner may have corrected m_position through setControlPos, as CrossRoi does when it
        // puts the handle on the arm's end; this applies whatever value is left.
        setPos(m_position);
    } else {
        // The handle is a child of the owner and moves along, so its own position stays the same.
        roi->moveBy(m_dragDx, m_dragDy);
    }
    updateCursor();
}

void ControlItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    // Only a drag sets m_moved, so a plain click on a handle reports no change.
    if (event->button() == Qt::LeftButton && m_moved) {
        m_moved = false;
        if (BaseRoi *roi = owner())
            roi->notifyChanged();
    }
}

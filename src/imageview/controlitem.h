// Drag handle of a ROI item: a small circle (or a rotation glyph) that resizes, turns or moves its owner.
#pragma once

#include <QAbstractGraphicsShapeItem>
#include <QObject>
#include <QPainterPath>
#include <QPen>

// Declares the handle by which the user reshapes, turns or moves a ROI item. Its parent item is
// also its owner: the handle stores a dragged position, asks the owner to take it over, and goes
// back to the previous one on refusal. Index 0 moves the owner as a whole, and other indexes are
// passed to its updateByControlItem.
class BaseRoi;

// QObject has to be the first base class, as the meta-object compiler requires.
class ControlItem : public QObject, public QAbstractGraphicsShapeItem
{
    Q_OBJECT

public:
    // Cursor kind of the rotation handle; other kinds are Qt::CursorShape values.
    static constexpr int RotateCursorKind = 25;

    ControlItem(QGraphicsItem *parent, const QPointF &position, int index, int cursorKind);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    int type() const override;

    void setControlPos(const QPointF &position);
    QPointF controlPos() const { return m_position; }
    QPointF previousPos() const { return m_previousPosition; }
    int index() const { return m_index; }
    int cursorKind() const { return m_cursorKind; }
    void setColor(const QColor &color);
    QColor color() const { return m_penColor; }
    void setPenWidth(double width);
    double penWidth() const { return m_penWidth; }
    double radius() const { return m_radius; }
    void updateCursor();
    bool isAlwaysVisible() const;

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    BaseRoi *owner() const;
    void rebuildOutline();

    // Circle around the handle's origin; shape and boundingRect both derive from it, so it changes
    // only through rebuildOutline.
    QPainterPath m_outline;
    QPen m_pen;
    // In the owner's coordinates, not the scene's.
    QPointF m_position;
    int m_index;
    // Last drag step, in scene coordinates.
    double m_dragDx = 0;
    double m_dragDy = 0;
    QPointF m_previousPosition;
    // Replaced by the owner's ContrSize property on construction.
    double m_radius = 8.0;
    QColor m_fillColor { 0, 100, 250, 70 };
    QColor m_penColor { 0, 100, 250, 255 };
    double m_penWidth = 2.0;
    bool m_moved = false;
    int m_cursorKind;
};

// Base of every ROI item on the image view: handles, moving rules, painting, edge erasing.
#pragma once

#include "model/drawroiparam.h"
#include "model/roidata.h"

#include <QColor>
#include <QGraphicsItemGroup>
#include <QLine>
#include <QMap>
#include <QObject>
#include <QPainterPath>
#include <QPolygonF>

#include <memory>

namespace cv {
class Mat;
}

class ControlItem;
class RoiSceneHooks;
class RoiViewHooks;

// Edit status of a ROI item.
enum ROIEditStatus {
    RoiEditNormal = 0, // selectable and movable
    RoiEditLocked = 1, // neither; hover reaches it
    RoiEditErase = 3, // the edge brush erases
    RoiEditRestore = 4, // the edge brush restores
};

class BaseRoi : public QObject, public QGraphicsItemGroup
{
    Q_OBJECT
    Q_PROPERTY(double ContrSize READ contrSize)

public:
    // Item type of the drag handles; every walk over ROI items skips it.
    static constexpr int ControlItemType = QGraphicsItem::UserType + 1;

    explicit BaseRoi(int shapeCode);
    ~BaseRoi() override;

    // Shape-specific operations.
    virtual bool updateByControlItem(int index) = 0;
    virtual XStruct::RoiData getRoiData() = 0;
    virtual bool isOutOfSizeRange() { return false; }
    virtual double getAngle() { return 0.0; }
    virtual QLineF getTopEdge() { return QLineF(); }
    virtual void updateEdgeLines(bool) { }

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    int shapeCode() const { return m_shapeCode; }
    bool isCross() const { return m_shapeCode == 7 || m_shapeCode == 8; }
    double contrSize() const { return m_contrSize; }
    double scaleFactor() const { return m_scaleFactor; }
    const QList<ControlItem *> &controlItems() const { return m_controlItems; }

    void setZoomFactor(double zoom);
    void addControlItem(const QPointF &position, int index, int cursorKind);
    void setHandleColor(const QColor &color);
    void setShowEdgeLines(bool show);
    bool showEdgeLines() const { return m_showEdgeLines; }
    const QList<QLine> &edgeLines() const { return m_edgeLines; }

    int editStatus() const { return m_editStatus; }
    void setEditStatus(int status);
    void setRoiVisible(bool visible);
    bool isShapeAcceptable(const QPainterPath &candidate);

    QImage shieldImage();
    void setShieldImageFromMask(const cv::Mat &mask);
    void clearShieldImage();
    int eraseBrushRadius() const;

    QColor mainColor() const { return m_mainColor; }
    void setMainColor(const QColor &color) { m_mainColor = color; }
    QColor secondColor() const { return m_secondColor; }
    void setSecondColor(const QColor &color) { m_secondColor = color; }
    QColor fillColor() const { return m_fillColor; }
    void setFillColor(const QColor &color) { m_fillColor = color; }
    QColor eraseColor() const { return m_eraseColor; }
    double penWidth() const { return m_penWidth; }
    double selectedPenWidth() const { return m_selectedPenWidth; }
    QString label() const { return m_label; }
    void setLabel(const QString &label) { m_label = label; }
    bool followsParent() const { return m_followsParent; }
    void setFollowsParent(bool follows) { m_followsParent = follows; }
    double minSize() const { return m_minSize; }
    void setMinSize(double size) { m_minSize = size; }
    double maxSize() const { return m_maxSize; }
    void setMaxSize(double size) { m_maxSize = size; }

    // The draw record kept as item data 0 (the default record when there is none).
    XStruct::DrawRoiParam drawParam() const;
    // Emits signalChanged unless the item is a search, OCR or multi-class item.
    void notifyChanged();
    // Remembers where a child ROI sits in the scene.
    void recordChildPosition(QGraphicsItem *child, const QPointF &scenePosition);

    // The ROI items among the children (handles skipped).
    QList<BaseRoi *> childRois() const;
    RoiSceneHooks *sceneHooks() const;
    RoiViewHooks *viewHooks() const;

Q_SIGNALS:
    void signalChanged();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

    // The common part of every record: kind flags and texts of the draw record, geometry 0.
    XStruct::RoiData commonRoiData() const;
    void setHandlesVisible(bool visible);
    void destroyControlItems();

    QList<ControlItem *> m_controlItems;
    double m_scaleFactor = 1.0;
    int m_shapeCode;
    QPolygonF m_polygon;
    QPainterPath m_outline;
    QList<QLine> m_edgeLines;

private:
    QPointF positionChange(const QPointF &proposed);
    bool dragsItself() const;
    // Paints a brush stroke into the erase image; answers whether the event was used.
    bool eraseAt(const QPointF &point, bool press);
    void paintOcrText(QPainter *painter);

    int m_editStatus = RoiEditNormal;
    std::unique_ptr<QImage> m_eraseImage;
    QPointF m_lastErasePoint;
    QPointF m_currentErasePoint;
    bool m_outside = false;
    bool m_moved = false;
    bool m_selfDrag = false; // a child ROI is being dragged by the mouse on its own
    QMap<QGraphicsItem *, QPointF> m_childPositions;
    double m_contrSize = 8.0;
    QColor m_mainColor { 0, 100, 200, 255 };
    QColor m_secondColor { 0, 180, 0, 255 };
    double m_penWidth = 2.0;
    double m_selectedPenWidth = 3.0;
    QColor m_fillColor { 0, 0, 0, 0 };
    QColor m_eraseColor { 230, 127, 20, 255 };
    QString m_label;
    double m_labelSize = 16.0;
    QColor m_labelColor { 255, 100, 50, 255 };
    bool m_followsParent = true;
    bool m_showEdgeLines = false;
    double m_minSize = -1;
    double m_maxSize = 2147483647;
};

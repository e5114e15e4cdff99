// Base of every ROI item on the image view: handles, moving rules, painting, edge erasing.
#pragma once

#include "imageview/roidragtrack.h"
#include "imageview/roieraseimage.h"
#include "imageview/roistyle.h"
#include "model/drawroiparam.h"
#include "model/roidata.h"

#include <QColor>
#include <QGraphicsItemGroup>
#include <QLine>
#include <QObject>
#include <QPainterPath>
#include <QPolygonF>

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
    // True for an inner item that must keep its place in its parent: a drag of it moves the parent,
    // and no move of its own is taken.
    virtual bool movesOnlyWithParent() const { return false; }

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    int shapeCode() const { return m_shapeCode; }
    bool isCross() const { return m_shapeCode == 7 || m_shapeCode == 8; }
    double contrSize() const { return m_style.contrSize; }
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

    const RoiStyle &style() const { return m_style; }
    // The outline colour; selected, focused and on the handles a lighter shade of it.
    void setOutlineColor(const QColor &color);
    void setFillColor(const QColor &color) { m_style.fillColor = color; }
    QString label() const { return m_style.label; }
    void setLabel(const QString &label) { m_style.label = label; }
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
    RoiEraseImage m_eraseImage;
    RoiDragTrack m_drag;
    RoiStyle m_style;
    bool m_followsParent = true;
    bool m_showEdgeLines = false;
    double m_minSize = -1;
    double m_maxSize = 2147483647;
};

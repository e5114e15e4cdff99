// The ROI scene: creating, relating, reading and deleting the regions of the tool being edited.
#include "imageview/roigraphicsscene.h"

#include "core/logger.h"
#include "imageview/baseroi.h"
#include "imageview/polygonroi.h"
#include "imageview/roiformhooks.h"
#include "imageview/roigraphicsview.h"
#include "model/tooltyperecord.h"
#include "model/xenum.h"

#include <QDebug>
#include <QGraphicsView>
#include <QPixmapCache>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace {

// Scene units added on each side of the tool ROI when a search area is created around it.
constexpr double SearchMargin = 200;
constexpr double MinExcludeRadius = 10;
const QColor ExcludeFill(0, 100, 250, 70);

const ToolTypes::ToolTypeRecord &toolOf(const XStruct::DrawRoiParam &p)
{
    return ToolTypes::record(p.algType);
}

// Goes by the tool type in the draw record, not by the items present in the scene.
bool takesSamples(const XStruct::DrawRoiParam &p, ToolTypes::SampleKind kind)
{
    return toolOf(p).samples == kind;
}

} // namespace

// The form is kept as a plain pointer and not owned. Without an index Qt looks through all items
// on a query, but has no index to maintain while items are dragged. The pixmap cache limit is in
// kilobytes and applies to the whole application.
RoiGraphicsScene::RoiGraphicsScene(QObject *form, QObject *parent)
    : QGraphicsScene(parent)
    , m_form(form)
{
    QPixmapCache::setCacheLimit(1024);
    setItemIndexMethod(QGraphicsScene::NoIndex);
}

RoiGraphicsScene::~RoiGraphicsScene()
{
    // Items are destroyed by QGraphicsScene; nothing may point at them meanwhile.
    m_currentRoiGraph = nullptr;
    m_searchRoi = nullptr;
    m_excludeRoi = nullptr;
    m_request.setPolygon(nullptr);
}

// --- Form and view ------------------------------------------------------------------------------------

RoiFormHooks *RoiGraphicsScene::formHooks() const
{
    // A cross-cast from QObject to an interface that is not derived from it; a null form or one
    // without the interface gives null, so callers must check the result.
    return dynamic_cast<RoiFormHooks *>(m_form);
}

RoiGraphicsView *RoiGraphicsScene::imageView() const
{
    // The form's own view comes first, then the first ROI view showing the scene. The result is
    // null when there is neither, which callers have to expect.
    if (RoiFormHooks *hooks = formHooks()) {
        if (RoiGraphicsView *view = hooks->roiGraphicsView())
            return view;
    }
    for (QGraphicsView *view : views()) {
        if (auto *imageView = qobject_cast<RoiGraphicsView *>(view))
            return imageView;
    }
    return nullptr;
}

RoiViewHooks *RoiGraphicsScene::roiViewHooks() const
{
    return imageView();
}

QRectF RoiGraphicsScene::readOutRect(BaseRoi *item) const
{
    const QRectF inScene = item->mapRectToScene(item->boundingRect());
    // Mapping a rectangle to the view yields a polygon, hence the second bounding rectangle.
    // Without a view the result stays in scene coordinates.
    const RoiGraphicsView *view = imageView();
    return view ? QRectF(view->mapFromScene(inScene).boundingRect()) : inScene;
}

bool RoiGraphicsScene::colorPicking() const
{
    const RoiGraphicsView *view = imageView();
    return view && view->isColorPickEnabled();
}

double RoiGraphicsScene::formScale() const
{
    if (RoiFormHooks *hooks = formHooks())
        return hooks->scaleFactor();
    // Without form hooks, new items get the factor last given to setZoomFactor().
    return m_zoomFactor;
}

// --- Creating items -----------------------------------------------------------------------------------

void RoiGraphicsScene::prepareDrawRoi(const XStruct::DrawRoiParam &param)
{
    // Arming comes first because record() and addRoiItem() below take the kind of the new item
    // from the request. A request that is neither a search area of mode 1 or 2 nor an exclude ends
    // here, with the shape armed.
    m_request.arm(param);

    // Mode 2 of a search area removes what is there and creates nothing. A tool ROI inside the
    // search area survives, as deleteRoiItem() releases the children first.
    if (param.isSearchArea && param.drawMode == 2) {
        for (BaseRoi *item : roiItems()) {
            if (item->drawParam().isSearchArea)
                deleteRoiItem(item);
        }
        m_searchRoi = nullptr;
        return;
    }
    if (param.isSearchArea && param.drawMode == 1) {
        // The search area is the tool ROI's scene rectangle widened by the margin: a tool ROI from
        // x 300 to 500 gives 100 to 700. Without a tool ROI it starts as an empty rectangle at the
        // origin.
        QRectF r = m_currentRoiGraph ? m_currentRoiGraph->mapRectToScene(m_currentRoiGraph->boundingRect())
                                           .adjusted(-SearchMargin, -SearchMargin, SearchMargin, SearchMargin)
                                     : QRectF(0, 0, 0, 0);
        const QRectF s = sceneRect();
        // Left and top are cut before right and bottom, because the widths below are measured from
        // the corrected corner. In a scene from 0 to 640, the range 100 to 700 becomes x 100 with
        // width 540.
        if (r.x() <= s.x())
            r.setLeft(s.x());
        if (r.y() <= s.y())
            r.setTop(s.y());
        if (r.right() >= s.right())
            r.setWidth(s.right() - r.x());
        if (r.bottom() >= s.bottom())
            r.setHeight(s.bottom() - r.y());
        // The geometry goes in as left, top, width and height, followed by 0. The sizes pass
        // through float and so carry single precision only.
        XStruct::RoiData record = m_request.record();
        record.shapeParams[0] = r.x();
        record.shapeParams[1] = r.y();
        record.shapeParams[2] = double(float(r.width()));
        record.shapeParams[3] = double(float(r.height()));
        record.shapeParams[4] = 0;
        addRoiItem(4, record, true);
        return;
    }
    if (param.isExclude) {
        QRectF t;
        if (m_currentRoiGraph)
            t = m_currentRoiGraph->mapRectToScene(m_currentRoiGraph->boundingRect());
        else
            QLOG_ERROR() << "m_currentRoiGraph is null!";
        // The radius is half the distance from centre to corner, but at least the minimum. A tool
        // ROI of 60 x 80 has its corner 50 away, giving 25; one of 12 x 16 would give 5 and gets
        // 10. Without a tool ROI the circle sits at the origin with the minimum radius.
        const QPointF corner = t.bottomRight() - t.center();
        const double radius = std::max(MinExcludeRadius, std::hypot(corner.x(), corner.y()) / 2);
        XStruct::RoiData record = m_request.record();
        record.shapeParams[0] = t.center().x();
        record.shapeParams[1] = t.center().y();
        record.shapeParams[2] = double(float(radius));
        addRoiItem(1, record, true);
    }
}

void RoiGraphicsScene::cancelDrawRoi()
{
    m_request.cancel();
}

// Makes room for a new item of the armed kind: items with the same search and exclude flags go.
void RoiGraphicsScene::removeSameKind()
{
    const XStruct::DrawRoiParam &drawn = m_request.param();
    // OCR and multi-class samples exist side by side, so adding one removes nothing.
    if (drawn.isOcrResult || drawn.isMultiClsRoi)
        return;
    // The items are collected first and deleted afterwards; a guarded pointer turns null if its
    // item is destroyed in between.
    QList<QPointer<BaseRoi>> doomed;
    for (BaseRoi *item : roiItems()) {
        const XStruct::DrawRoiParam p = item->drawParam();
        // Drawing a new tool ROI must not cost the multi-class samples, which share its search and
        // exclude flags.
        if (p.isSearchArea == drawn.isSearchArea && p.isExclude == drawn.isExclude && !p.isMultiClsRoi)
            doomed.append(item);
    }
    for (const QPointer<BaseRoi> &item : qAsConst(doomed)) {
        if (item)
            deleteRoiItem(item);
    }
}

// The kind of the item comes from the request's draw record, while its geometry comes from the
// record passed in. Callers therefore arm the request or adopt the record first.
void RoiGraphicsScene::addRoiItem(int shapeCode, const XStruct::RoiData &record, bool announce)
{
    // Codes above 8 include NoShape, so a call with nothing armed creates nothing.
    if (shapeCode > 8)
        return;
    BaseRoi *item = m_factory.createRoi(shapeCode, record);
    if (!item)
        return;
    // This has to happen before the new item enters the scene, or the item would be found as one
    // of its own kind and deleted.
    if (!roiItems().isEmpty())
        removeSameKind();

    const XStruct::DrawRoiParam &drawn = m_request.param();
    // A copy of the draw record travels with the item, so arming the next request does not change
    // this one's copy.
    item->setData(0, QVariant::fromValue(drawn));
    addItem(item);
    item->setFocus(Qt::OtherFocusReason);
    item->setZoomFactor(formScale());
    // Connected after the set-up calls above, so a change signalled during them does not reach
    // roiChanged().
    connect(item, &BaseRoi::signalChanged, this, &RoiGraphicsScene::roiChanged);

    // Samples go into their own lists and are neither registered as the scene's one item of a kind
    // nor forwarded. Only OCR samples have their counts announced.
    if (drawn.isOcrResult) {
        m_samples.addOcr(item);
        Q_EMIT signalOcrItemCountChanged(m_samples.ocrEntryCount());
        Q_EMIT signalOcrSelectedItemChanged(m_samples.selectedOcrCount());
    } else if (drawn.isMultiClsRoi) {
        m_samples.addMultiCls(item);
    } else {
        m_request.stopDrawing();
        registerItem(item);
        // A search area of a tool that learns from class samples is added without
        // signalRoiChanged, even when the caller asked for it.
        const bool quietSearch = drawn.isSearchArea && takesSamples(drawn, ToolTypes::SampleKind::Classes);
        if (announce && !quietSearch)
            Q_EMIT signalRoiChanged();
        // The parents are settled before the record is read for forwarding, so it describes the
        // item in its final place.
        relateSearchToolExclude();
        if (RoiFormHooks *hooks = formHooks())
            hooks->forwardRoiToEquipment(item->getRoiData());
    }
    QLOG_DEBUG() << "algorithm_type:" << drawn.algType;
    labelRois(record);
    // Comes last; for modes 1 and 2 it takes back the armed shape.
    m_request.itemCreated();
}

// Makes a search, exclude or tool item the scene's one item of that kind.
void RoiGraphicsScene::registerItem(BaseRoi *item)
{
    // Stacking order is search area 1, tool ROI 2, exclude 3, so that a large search area does not
    // cover the ROIs inside it. Only the pointer is replaced here: an earlier item of the kind is
    // not deleted. OCR and multi-class samples must not be passed in, as whatever is neither
    // search area nor exclude becomes the tool ROI.
    const XStruct::DrawRoiParam p = item->drawParam();
    if (p.isSearchArea) {
        QLOG_DEBUG() << "new search roi";
        m_searchRoi = item;
        item->setZValue(1);
    } else if (p.isExclude) {
        QLOG_DEBUG() << "new Exclude roi";
        m_excludeRoi = item;
        item->setFillColor(ExcludeFill);
        item->setZValue(3);
    } else {
        QLOG_DEBUG() << "new tool roi";
        m_currentRoiGraph = item;
        item->setZValue(2);
    }
}

void RoiGraphicsScene::relateSearchToolExclude()
{
    // The exclude ROI joins the tool ROI's group so that it moves along with it. The parent check
    // lets this method run after each new item without grouping twice.
    if (m_excludeRoi && m_currentRoiGraph && m_excludeRoi->parentItem() != m_currentRoiGraph) {
        m_currentRoiGraph->addToGroup(m_excludeRoi);
        setFocusItem(nullptr);
        m_excludeRoi->setFocus(Qt::OtherFocusReason);
    }
    if (m_searchRoi && m_currentRoiGraph) {
        // The tool type of the current request decides whether the tool ROI stands alone or
        // becomes a child of the search area.
        if (toolOf(m_request.param()).roiApartFromSearchArea) {
            if (m_currentRoiGraph->parentItem() == m_searchRoi) {
                // Qt keeps an item's position numbers when its parent changes, so the scene
                // position is saved and set again. With an unrotated parent at (100, 50) and the
                // child at (20, 10), the child would otherwise jump from (120, 60) to (20, 10).
                const QPointF at = m_currentRoiGraph->scenePos();
                m_currentRoiGraph->setParentItem(nullptr);
                m_currentRoiGraph->setPos(at);
            }
            m_currentRoiGraph->setZValue(2);
            m_searchRoi->setZValue(1);
        } else if (m_currentRoiGraph->parentItem() != m_searchRoi) {
            // The reverse conversion: scene position (120, 60) under an unrotated search area at
            // (100, 50) becomes (20, 10).
            const QPointF at = m_currentRoiGraph->scenePos();
            m_currentRoiGraph->setParentItem(m_searchRoi);
            m_currentRoiGraph->setPos(m_searchRoi->mapFromScene(at));
            m_currentRoiGraph->setFollowsParent(false);
        }
    }
}

void RoiGraphicsScene::labelRois(const XStruct::RoiData &record)
{
    if (m_searchRoi) {
        m_searchRoi->setLabel(tr("搜索"));
        m_searchRoi->update();
    }
    if (m_currentRoiGraph) {
        // The choice of word is remembered because retranslateLabels() has no record to read it
        // from.
        m_currentLabelledAsSearch = record.drawnAsSearchArea;
        m_currentRoiGraph->setLabel(record.drawnAsSearchArea ? tr("搜索") : tr("模板"));
        m_currentRoiGraph->update();
    }
}

void RoiGraphicsScene::retranslateLabels()
{
    // An empty label stays empty; a change of language only replaces labels that are already
    // shown.
    if (m_searchRoi && !m_searchRoi->label().isEmpty()) {
        m_searchRoi->setLabel(tr("搜索"));
        m_searchRoi->update();
    }
    if (m_currentRoiGraph && !m_currentRoiGraph->label().isEmpty()) {
        m_currentRoiGraph->setLabel(m_currentLabelledAsSearch ? tr("搜索") : tr("模板"));
        m_currentRoiGraph->update();
    }
}

void RoiGraphicsScene::updatePolygonRoi(const QVector<QPointF> &vertices, bool finished)
{
    // One vertex makes no line yet, so an existing polygon is left as it is.
    if (vertices.size() < 2)
        return;
    if (finished) {
        // The polygon in progress goes first, and deleteRoiItem() also clears the request's
        // pointer to it. Finishing with two vertices thus removes the preview and creates nothing.
        if (m_request.polygon())
            deleteRoiItem(m_request.polygon());
        // A finished polygon needs a closed outline; fewer vertices are refused as the factory refuses them.
        if (vertices.size() < 3)
            return;
        PolygonRoi *polygon = m_request.newPolygon(vertices);
        const XStruct::DrawRoiParam &drawn = m_request.param();
        polygon->setData(0, QVariant::fromValue(drawn));
        addItem(polygon);
        polygon->setZoomFactor(formScale());
        Q_EMIT signalRoiChanged();
        connect(polygon, &BaseRoi::signalChanged, this, &RoiGraphicsScene::roiChanged);
        m_request.setPolygon(polygon);
        // A finished search, exclude or tool polygon is the scene's item of its kind, so that the
        // edge brush, the match-point mask and the relations work on it as on any other shape.
        if (!drawn.isOcrResult && !drawn.isMultiClsRoi) {
            registerItem(polygon);
            relateSearchToolExclude();
            labelRois(m_request.record());
        }
        m_request.itemCreated();
        return;
    }
    // While drawing, later vertices go into the same item; a new one is created only when there is
    // none yet.
    if (PolygonRoi *drawing = m_request.polygon()) {
        drawing->replacePoints(vertices);
        return;
    }
    // The preview gets no draw record as item data and is not registered, so the search, tool and
    // exclude pointers do not refer to it.
    PolygonRoi *polygon = m_request.newPolygon(vertices);
    addItem(polygon);
    polygon->setZoomFactor(formScale());
    Q_EMIT signalRoiChanged();
    connect(polygon, &BaseRoi::signalChanged, this, &RoiGraphicsScene::roiChanged);
    m_request.setPolygon(polygon);
}

void RoiGraphicsScene::setRoiInformation(const XStruct::RoiData &record, bool announce)
{
    // Must come before the item is created, as addRoiItem() and newPolygon() read the kind from
    // the request and not from this record.
    m_request.adoptRecord(record);
    switch (record.shape) {
    case 0:
    case 1:
    case 2:
    case 4:
    case 7:
    case 8:
        addRoiItem(record.shape, record, announce);
        break;
    case 3:
        updatePolygonRoi(record.polygon, true);
        // Not the polygon being drawn: the next mouse polygon must not replace it.
        m_request.setPolygon(nullptr);
        break;
    // Other shape codes create nothing, though the request has already taken over the record's
    // kind.
    default:
        break;
    }
}

void RoiGraphicsScene::setRoiInformationList(const XStruct::RoiDataList &list)
{
    // Our own copy: adding an item can run a nested wait whose reply replaces the tool record the list lives in.
    const XStruct::RoiDataList records = list;
    clearScene();
    // Of the shapes made through addRoiItem() only the last record may announce itself, so a list
    // of four rectangles leads to one signalRoiChanged from there and not four.
    for (int i = 0; i < records.size(); ++i)
        setRoiInformation(records[i], i == records.size() - 1);
}

void RoiGraphicsScene::clearScene()
{
    // The pointers are cleared first because clear() destroys the items they refer to.
    m_currentRoiGraph = nullptr;
    m_searchRoi = nullptr;
    m_excludeRoi = nullptr;
    m_request.setPolygon(nullptr);
    m_samples.clearMultiCls();
    clear();
}

// --- Reading items ------------------------------------------------------------------------------------

QList<BaseRoi *> RoiGraphicsScene::roiItems() const
{
    QList<BaseRoi *> rois;
    // Topmost items come first, and children are included. Handles are skipped by their type. The
    // list holds plain pointers that are valid only until an item is deleted.
    for (QGraphicsItem *item : items(Qt::DescendingOrder)) {
        if (item->type() == BaseRoi::ControlItemType)
            continue;
        if (auto *roi = dynamic_cast<BaseRoi *>(item))
            rois.append(roi);
    }
    return rois;
}

QVector<XStruct::RoiData> RoiGraphicsScene::getRoiDataList() const
{
    QVector<XStruct::RoiData> records;
    // The records follow the stacking order, topmost first, and not the order of creation.
    for (BaseRoi *item : roiItems())
        records.append(item->getRoiData());
    return records;
}

QVector<XStruct::RoiData> RoiGraphicsScene::selectedOcrRoiDataList() const
{
    QVector<XStruct::RoiData> records;
    for (QGraphicsItem *selected : selectedItems()) {
        auto *item = dynamic_cast<BaseRoi *>(selected);
        if (!item || selected->type() == BaseRoi::ControlItemType)
            continue;
        const XStruct::RoiData record = item->getRoiData();
        if (record.isOcrResult)
            records.append(record);
    }
    return records;
}

QRectF RoiGraphicsScene::toolRoiBoundingRect() const
{
    if (!m_currentRoiGraph)
        return QRectF();
    // The bounding rectangle is in item coordinates, so it is mapped to the scene; without a tool
    // ROI the result is a null rectangle.
    return m_currentRoiGraph->mapRectToScene(m_currentRoiGraph->boundingRect());
}

QList<BaseRoi *> RoiGraphicsScene::multiClsRoiItems() const
{
    return m_samples.multiClsItems();
}

bool RoiGraphicsScene::isHitItem(const QPointF &scenePos) const
{
    // Looks for a kind of item that none of the ROI classes reports, so the answer is always false.
    for (QGraphicsItem *item : items(scenePos)) {
        if (item->type() == QGraphicsItem::UserType + 11)
            return true;
    }
    return false;
}

bool RoiGraphicsScene::eraseBrush(double &radius, bool &restoring) const
{
    if (!m_currentRoiGraph)
        return false;
    // The two outputs are written only when the tool ROI is being erased or restored; on false
    // they keep the caller's values.
    const int status = m_currentRoiGraph->editStatus();
    if (status != RoiEditErase && status != RoiEditRestore)
        return false;
    radius = m_currentRoiGraph->eraseBrushRadius();
    restoring = status == RoiEditRestore;
    return true;
}

// --- Deleting items -----------------------------------------------------------------------------------

void RoiGraphicsScene::deleteRoiItem(BaseRoi *item)
{
    // Destroying a graphics item destroys its children too. Each child ROI is therefore detached
    // first and put back at its scene position, so that deleting a search area leaves the tool ROI
    // where it was.
    for (BaseRoi *child : item->childRois()) {
        const QPointF at = child->scenePos();
        child->setParentItem(nullptr);
        child->setPos(at);
    }
    if (m_currentRoiGraph == item)
        m_currentRoiGraph = nullptr;
    if (m_searchRoi == item)
        m_searchRoi = nullptr;
    if (m_excludeRoi == item)
        m_excludeRoi = nullptr;
    // The three scene pointers and the request must let go of the item before it is destroyed. The
    // sample lists are not touched here: callers that delete selected samples call forget() on
    // them first.
    m_request.forget(item);
    // removeItem() hands ownership back to the caller, which makes the delete below necessary.
    removeItem(item);
    delete item;
}

void RoiGraphicsScene::deleteSearchRoi()
{
    if (!m_searchRoi)
        return;
    // No reset is needed here, since deleteRoiItem() clears the member itself; the signal goes out
    // only if there was something to delete.
    deleteRoiItem(m_searchRoi);
    Q_EMIT signalRoiChanged();
}

void RoiGraphicsScene::deleteExcludeRoi()
{
    if (!m_excludeRoi)
        return;
    deleteRoiItem(m_excludeRoi);
    Q_EMIT signalRoiChanged();
}

void RoiGraphicsScene::deleteSelectedOcrRoi()
{
    for (QGraphicsItem *selected : selectedItems()) {
        auto *item = dynamic_cast<BaseRoi *>(selected);
        if (!item || selected->type() == BaseRoi::ControlItemType || !item->drawParam().isOcrResult)
            continue;
        // The sample is forgotten before it is deleted, so the counts sent below no longer include
        // it. They are sent once for each deleted item.
        m_samples.forget(item);
        deleteRoiItem(item);
        Q_EMIT signalOcrItemCountChanged(m_samples.ocrEntryCount());
        Q_EMIT signalOcrSelectedItemChanged(m_samples.selectedOcrCount());
    }
}

void RoiGraphicsScene::deleteSelectedMultiClsRoi()
{
    for (QGraphicsItem *selected : selectedItems()) {
        auto *item = dynamic_cast<BaseRoi *>(selected);
        if (!item || selected->type() == BaseRoi::ControlItemType || !item->drawParam().isMultiClsRoi)
            continue;
        // Same order as for OCR samples, but without count signals.
        m_samples.forget(item);
        deleteRoiItem(item);
    }
}

void RoiGraphicsScene::removeOcrRoi()
{
    QLOG_DEBUG() << "remove ocr roi";
    for (const QPointer<BaseRoi> &item : m_samples.takeOcr()) {
        // Entries may have been destroyed or taken out of the scene since they were listed, and
        // the tool ROI is kept even if it is among them.
        if (item && item->scene() == this && item != m_currentRoiGraph)
            deleteRoiItem(item);
    }
    Q_EMIT signalOcrItemCountChanged(0);
    Q_EMIT signalOcrSelectedItemChanged(m_samples.selectedOcrCount());
}

// --- Showing, locking, selecting ----------------------------------------------------------------------

void RoiGraphicsScene::showRoi(bool bShowSearchRoi, bool bShowToolRoi, bool bShowExcludeRoi)
{
    // Whatever is neither search area nor exclude follows the tool flag, including OCR and
    // multi-class samples.
    for (BaseRoi *item : roiItems()) {
        const XStruct::DrawRoiParam p = item->drawParam();
        if (p.isSearchArea) {
            qDebug() << "bShowSearchRoi:" << bShowSearchRoi;
            item->setRoiVisible(bShowSearchRoi);
        } else if (p.isExclude) {
            qDebug() << "bShowExcludeRoi:" << bShowExcludeRoi;
            item->setRoiVisible(bShowExcludeRoi);
        } else {
            qDebug() << "bShowToolRoi:" << bShowToolRoi;
            item->setRoiVisible(bShowToolRoi);
        }
    }
}

void RoiGraphicsScene::setRoiEditable(bool search, bool tool, bool exclude)
{
    // Acts on the three registered items only; samples keep their edit status.
    if (m_searchRoi)
        m_searchRoi->setEditStatus(search ? RoiEditNormal : RoiEditLocked);
    if (m_currentRoiGraph)
        m_currentRoiGraph->setEditStatus(tool ? RoiEditNormal : RoiEditLocked);
    if (m_excludeRoi)
        m_excludeRoi->setEditStatus(exclude ? RoiEditNormal : RoiEditLocked);
}

void RoiGraphicsScene::setRoiEditStatus(int status)
{
    m_editStatus = status;
    if (m_currentRoiGraph)
        m_currentRoiGraph->setEditStatus(status);
    // A status above 0 on the tool ROI locks the search area; status 0 or below frees it again.
    // The exclude ROI is not touched.
    if (m_searchRoi)
        m_searchRoi->setEditStatus(status > 0 ? RoiEditLocked : RoiEditNormal);
}

namespace {

void setMovable(QGraphicsItem *item, bool movable)
{
    item->setFlag(QGraphicsItem::ItemIsMovable, movable);
    // Qt reports position changes to an item's itemChange() only with this flag, so it is switched
    // together with movability.
    item->setFlag(QGraphicsItem::ItemSendsGeometryChanges, movable);
}

// Both flags go together; Qt also deselects an item and takes its focus when they are removed.
void setSelectable(QGraphicsItem *item, bool selectable)
{
    item->setFlag(QGraphicsItem::ItemIsSelectable, selectable);
    item->setFlag(QGraphicsItem::ItemIsFocusable, selectable);
}

// The sample items of one kind and the tool ROI become movable or fixed together.
void setSamplesMovable(const QList<BaseRoi *> &samples, BaseRoi *tool, bool movable)
{
    for (BaseRoi *item : samples)
        setMovable(item, movable);
    if (tool)
        setMovable(tool, movable);
}

void setSamplesSelectable(const QList<BaseRoi *> &samples, bool samplesSelectable, BaseRoi *tool, bool toolSelectable)
{
    for (BaseRoi *item : samples)
        setSelectable(item, samplesSelectable);
    if (tool) {
        setSelectable(tool, toolSelectable);
        // Focus is requested after the flags are set, because Qt ignores setFocus() on an item
        // that is not focusable.
        if (toolSelectable)
            tool->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace

void RoiGraphicsScene::setOcrRoiMovable(bool movable)
{
    // Does nothing, not even for the tool ROI, unless the requested tool type takes character
    // samples.
    if (takesSamples(m_request.param(), ToolTypes::SampleKind::Characters))
        setSamplesMovable(m_samples.ocrItems(), m_currentRoiGraph, movable);
}

void RoiGraphicsScene::setMultiClsRoiMovable(bool movable)
{
    // The counterpart for tool types that take class samples; for other types the call has no
    // effect.
    if (takesSamples(m_request.param(), ToolTypes::SampleKind::Classes))
        setSamplesMovable(m_samples.multiClsItems(), m_currentRoiGraph, movable);
}

void RoiGraphicsScene::setSelectableOcr(bool roiIsSelectable, bool ocrIsSelectable)
{
    if (takesSamples(m_request.param(), ToolTypes::SampleKind::Characters))
        setSamplesSelectable(m_samples.ocrItems(), ocrIsSelectable, m_currentRoiGraph, roiIsSelectable);
}

void RoiGraphicsScene::setSelectableMultiCls(bool roiIsSelectable, bool multiClsRoiIsSelectable)
{
    if (takesSamples(m_request.param(), ToolTypes::SampleKind::Classes))
        setSamplesSelectable(m_samples.multiClsItems(), multiClsRoiIsSelectable, m_currentRoiGraph, roiIsSelectable);
}

void RoiGraphicsScene::setZoomFactor(double factor)
{
    // Kept for items created later, which read it through formScale() when the form offers no
    // hooks.
    m_zoomFactor = factor;
    for (BaseRoi *item : roiItems())
        item->setZoomFactor(factor);
    update();
}

void RoiGraphicsScene::clearEdgeEraseInfoList()
{
    if (!m_currentRoiGraph)
        return;
    QLOG_DEBUG() << "m_currentRoiGraph clearEdgeEraseInfoList start";
    // The marks belong to the tool ROI; search area and exclude are not touched.
    m_currentRoiGraph->clearShieldImage();
    QLOG_DEBUG() << "m_currentRoiGraph clearEdgeEraseInfoList end";
}

// --- Hooks of the items -------------------------------------------------------------------------------

// Items report while a move is still being decided, so the record is read once the move has been applied.
void RoiGraphicsScene::reportRoi(BaseRoi *item)
{
    if (!formHooks())
        return;
    // The call is queued, so the item may be gone or out of the scene when it runs. The guarded
    // pointer and the scene check cover both, and the hooks are looked up again for the same
    // reason.
    QPointer<BaseRoi> moved(item);
    QMetaObject::invokeMethod(
        this,
        [this, moved] {
            RoiFormHooks *hooks = formHooks();
            if (hooks && moved && moved->scene() == this)
                hooks->forwardRoiToEquipment(moved->getRoiData());
        },
        Qt::QueuedConnection);
}

void RoiGraphicsScene::roiChanged()
{
    // One release is one edit, however many items it moved: the exclude ROI a dragged tool ROI takes along reports
    // too, and each report would be a test run on the sensor.
    if (m_releasing) {
        // During a release the change is only noted: neither the erase marks nor the signal are
        // dealt with here.
        m_changedByRelease = true;
        return;
    }
    // The erase marks are cleared before the signal, so a receiver that reads the scene in
    // response finds them already cleared.
    clearEdgeEraseInfoList();
    Q_EMIT signalRoiChanged();
}

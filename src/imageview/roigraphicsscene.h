// The scene of the image view that holds the regions of interest of the tool being edited.
#pragma once

#include "imageview/roidrawrequest.h"
#include "imageview/roiitemhost.h"
#include "imageview/roisampleitems.h"
#include "imageview/roishapefactory.h"
#include "model/drawroiparam.h"
#include "model/roidata.h"

#include <QGraphicsScene>
#include <QList>
#include <QPointF>
#include <QVector>

class BaseRoi;
class RoiFormHooks;
class RoiGraphicsView;

// At most one search, one tool and one exclude ROI, plus OCR character and multi-class items.
// Every item carries its draw record as item data 0; the record's kind flags say what it is.
// GUI thread only.
class RoiGraphicsScene : public QGraphicsScene, public RoiSceneHooks
{
    Q_OBJECT
public:
    // Shape code meaning "nothing armed".
    static constexpr int NoShape = RoiDrawRequest::NoShape;
    // Most vertices of a polygon drawn by mouse.
    static constexpr int MaxPolygonVertices = RoiDrawRequest::MaxPolygonVertices;

    // form: the image page that owns the view (a RoiFormHooks, or null); kept, not owned.
    explicit RoiGraphicsScene(QObject *form, QObject *parent = nullptr);
    ~RoiGraphicsScene() override;

    // --- Creating items -----------------------------------------------------------------------------
    void prepareDrawRoi(const XStruct::DrawRoiParam &param);
    void cancelDrawRoi();
    void addRoiItem(int shapeCode, const XStruct::RoiData &record, bool announce);
    void updatePolygonRoi(const QVector<QPointF> &vertices, bool finished);
    void setRoiInformation(const XStruct::RoiData &record, bool announce);
    void setRoiInformationList(const XStruct::RoiDataList &records);
    void clearScene();
    // The captions of the search and tool areas in the current language.
    void retranslateLabels();

    // --- Reading items --------------------------------------------------------------------------------
    QVector<XStruct::RoiData> getRoiDataList() const;
    QVector<XStruct::RoiData> getOcrRoiDataList() const;
    QVector<XStruct::RoiData> selectedOcrRoiDataList() const;
    // Every item but the handles, topmost first.
    QList<BaseRoi *> roiItems() const;
    BaseRoi *currentRoiGraph() const { return m_currentRoiGraph; }
    BaseRoi *searchRoi() const { return m_searchRoi; }
    BaseRoi *excludeRoi() const { return m_excludeRoi; }
    // The tool ROI's outline in scene coordinates; empty without a tool ROI.
    QRectF toolRoiBoundingRect() const;
    QList<BaseRoi *> multiClsRoiItems() const;
    QObject *form() const { return m_form; }
    int pendingShape() const { return m_request.pendingShape(); }

    // --- Deleting items -------------------------------------------------------------------------------
    void deleteSearchRoi();
    void deleteExcludeRoi();
    void deleteSelectedOcrRoi();
    void deleteSelectedMultiClsRoi();
    void removeOcrRoi();

    // --- Showing, locking, selecting --------------------------------------------------------------------
    void showRoi(bool bShowSearchRoi, bool bShowToolRoi, bool bShowExcludeRoi);
    void setRoiEditable(bool search, bool tool, bool exclude);
    void setRoiEditStatus(int status);
    bool isErasing() const { return m_editStatus > 1; }
    void setEraseToolRadius(int radius) { m_eraseToolRadius = radius; }
    int eraseToolRadius() const override { return m_eraseToolRadius; }
    void setOcrRoiMovable(bool movable);
    void setMultiClsRoiMovable(bool movable);
    void setSelectableOcr(bool roiIsSelectable, bool ocrIsSelectable);
    void setSelectableMultiCls(bool roiIsSelectable, bool multiClsRoiIsSelectable);
    void setZoomFactor(double factor);
    void clearEdgeEraseInfoList();
    void setSceneFlag(bool flag) { m_sceneFlag = flag; }
    bool sceneFlag() const { return m_sceneFlag; }
    bool isDrawing() const { return m_request.isDrawing(); }
    bool isHitItem(const QPointF &scenePos) const;
    // The brush of the tool ROI while its edge points are erased (restoring false) or restored:
    // false when no tool ROI is in either mode.
    bool eraseBrush(double &radius, bool &restoring) const;

    // --- Hooks of the items -----------------------------------------------------------------------------
    void reportRoi(BaseRoi *item) override;
    RoiViewHooks *roiViewHooks() const override;

Q_SIGNALS:
    void signalRoiChanged();
    void signalOcrItemCountChanged(int count);
    void signalOcrSelectedItemChanged(int count);
    void signalMultiClsRoiSelectStatusChanged(bool hasSelectedItem);

public Q_SLOTS:
    void roiChanged();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    RoiFormHooks *formHooks() const;
    RoiGraphicsView *imageView() const;
    bool colorPicking() const;
    double formScale() const;
    // Deletes every item of the draw record's search and exclude kind (multi-class items spared).
    void removeSameKind();
    // Takes the item's child ROIs out to the top level, forgets every pointer to it, destroys it.
    void deleteRoiItem(BaseRoi *item);
    void registerItem(BaseRoi *item);
    void relateSearchToolExclude();
    void labelRois(const XStruct::RoiData &record);
    // The item's outline as the user sees it, for the read-out bubble.
    QRectF readOutRect(BaseRoi *item) const;
    void showReadOut(bool show, BaseRoi *item);

    RoiDrawRequest m_request;
    RoiShapeFactory m_factory;
    BaseRoi *m_currentRoiGraph = nullptr;
    BaseRoi *m_searchRoi = nullptr;
    bool m_currentLabelledAsSearch = false; // the tool area's caption says "search"
    BaseRoi *m_excludeRoi = nullptr;
    bool m_sceneFlag = true;
    // While a mouse release is handed to the items; whether one of them reported a change meanwhile.
    bool m_releasing = false;
    bool m_changedByRelease = false;
    QObject *m_form = nullptr;
    int m_editStatus = 0;
    int m_eraseToolRadius = 15;
    double m_zoomFactor = 1.0;
    RoiSampleItems m_samples { this };
};

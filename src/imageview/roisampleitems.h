// The ROI scene's OCR character items and multi-class items.
#pragma once

#include <QList>
#include <QPointer>

class BaseRoi;
class QGraphicsScene;

// Each kind in creation order. The lists do not own: an entry whose item has left the scene stays
// until the list is emptied, and every walk answers only items still in the scene, so an entry of
// a deleted item never stands for another. Also the stacking of the items the mouse picks.
// GUI thread only.
class RoiSampleItems
{
public:
    // scene: the scene of the items; kept, not owned.
    explicit RoiSampleItems(const QGraphicsScene *scene);

    void addOcr(BaseRoi *item);
    void addMultiCls(BaseRoi *item);
    // Drops the item's entry from either list.
    void forget(BaseRoi *item);
    // Entries of the OCR list, those of deleted items included.
    int ocrEntryCount() const { return m_ocrItems.size(); }
    // Empties the OCR list and answers its entries.
    QList<QPointer<BaseRoi>> takeOcr();
    void clearMultiCls() { m_multiClsItems.clear(); }

    // The items still in the scene.
    QList<BaseRoi *> ocrItems() const { return inScene(m_ocrItems); }
    QList<BaseRoi *> multiClsItems() const { return inScene(m_multiClsItems); }
    int selectedOcrCount() const;

    // The item goes above (or below) every item placed so far.
    void raise(BaseRoi *item);
    void lower(BaseRoi *item);

private:
    QList<BaseRoi *> inScene(const QList<QPointer<BaseRoi>> &entries) const;

    const QGraphicsScene *m_scene;
    QList<QPointer<BaseRoi>> m_ocrItems;
    QList<QPointer<BaseRoi>> m_multiClsItems;
    double m_zCounter = 1.0;
};

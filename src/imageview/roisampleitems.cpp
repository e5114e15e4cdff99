// The ROI scene's OCR character items and multi-class items.
#include "imageview/roisampleitems.h"

#include "imageview/baseroi.h"

// Keeps two lists of guarded pointers and filters them against the scene on every read, so items
// may be deleted elsewhere without telling this object. The stacking counter is shared by raising
// and lowering.
RoiSampleItems::RoiSampleItems(const QGraphicsScene *scene)
    : m_scene(scene)
{ }

void RoiSampleItems::addOcr(BaseRoi *item)
{
    m_ocrItems.append(item);
}

void RoiSampleItems::addMultiCls(BaseRoi *item)
{
    m_multiClsItems.append(item);
}

void RoiSampleItems::forget(BaseRoi *item)
{
    m_ocrItems.removeAll(QPointer<BaseRoi>(item));
    m_multiClsItems.removeAll(QPointer<BaseRoi>(item));
}

QList<QPointer<BaseRoi>> RoiSampleItems::takeOcr()
{
    QList<QPointer<BaseRoi>> entries;
    entries.swap(m_ocrItems);
    return entries;
}

QList<BaseRoi *> RoiSampleItems::inScene(const QList<QPointer<BaseRoi>> &entries) const
{
    QList<BaseRoi *> items;
    for (const QPointer<BaseRoi> &item : entries) {
        // The pointer turns null when its item is deleted, so it must be tested before scene() is
        // called.
        if (item && item->scene() == m_scene)
            items.append(item);
    }
    return items;
}

int RoiSampleItems::selectedOcrCount() const
{
    int count = 0;
    for (BaseRoi *item : ocrItems()) {
        if (item->isSelected())
            ++count;
    }
    return count;
}

void RoiSampleItems::raise(BaseRoi *item)
{
    item->setZValue(m_zCounter);
    // The counter only grows: raise, lower, raise from the start give 1, -2, 3.
    m_zCounter += 1;
}

void RoiSampleItems::lower(BaseRoi *item)
{
    item->setZValue(-m_zCounter);
    m_zCounter += 1;
}

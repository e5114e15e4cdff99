// The scene of the image view that holds the regions of interest of the tool being edited.
#include "imageview/roigraphicsscene.h"

#include <QPixmapCache>

RoiGraphicsScene::RoiGraphicsScene(QObject *form, QObject *parent)
    : QGraphicsScene(parent)
    , m_form(form)
{
    QPixmapCache::setCacheLimit(1024);
    setItemIndexMethod(QGraphicsScene::NoIndex);
}

void RoiGraphicsScene::setRoiInformation(const XStruct::RoiData &record, bool announce)
{
    Q_UNUSED(record)
    Q_UNUSED(announce)
}

void RoiGraphicsScene::setRoiInformationList(const XStruct::RoiDataList &records)
{
    Q_UNUSED(records)
}

void RoiGraphicsScene::removeOcrRoi()
{
    Q_EMIT signalOcrItemCountChanged(0);
    Q_EMIT signalOcrSelectedItemChanged(0);
}

void RoiGraphicsScene::showRoi(bool bShowSearchRoi, bool bShowToolRoi, bool bShowExcludeRoi)
{
    Q_UNUSED(bShowSearchRoi)
    Q_UNUSED(bShowToolRoi)
    Q_UNUSED(bShowExcludeRoi)
}

void RoiGraphicsScene::setZoomFactor(double factor)
{
    m_zoomFactor = factor;
    update();
}

bool RoiGraphicsScene::isHitItem(const QPointF &scenePos) const
{
    Q_UNUSED(scenePos)
    return false;
}

bool RoiGraphicsScene::eraseBrush(double &radius, bool &restoring) const
{
    Q_UNUSED(radius)
    Q_UNUSED(restoring)
    return false;
}

void RoiGraphicsScene::roiChanged()
{
    Q_EMIT signalRoiChanged();
}

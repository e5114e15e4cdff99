// The view adapter's role interfaces (colour picking, character and class boxes, previews, result targets), each
// call forwarded to the RoiGraphicsView member of the same name.
#include "tooledit/roigraphicsviewadapter.h"

#include "imageview/baseroi.h"
#include "imageview/roigraphicsview.h"

void RoiGraphicsViewAdapter::setColorPickEnabled(bool enable)
{
    m_view->setColorPickEnabled(enable);
}

bool RoiGraphicsViewAdapter::isColorPickEnabled() const
{
    return m_view->isColorPickEnabled();
}

void RoiGraphicsViewAdapter::setColorPickAdd(bool add)
{
    m_view->setColorPickAdd(add);
}

bool RoiGraphicsViewAdapter::isColorPickAdd() const
{
    return m_view->isColorPickAdd();
}

void RoiGraphicsViewAdapter::setSampleInfo(const QJsonObject &info)
{
    m_view->setSampleInfo(info);
}

bool RoiGraphicsViewAdapter::ocrResultMode() const
{
    return m_view->ocrResultMode();
}

void RoiGraphicsViewAdapter::getOcrRoiDataList(XStruct::RoiDataList &records) const
{
    m_view->getOcrRoiDataList(records);
}

void RoiGraphicsViewAdapter::getMultiClsRoiDataList(XStruct::RoiDataList &records) const
{
    records.clear();
    for (BaseRoi *item : m_view->multiClsRoiItems())
        records.append(item->getRoiData());
}

void RoiGraphicsViewAdapter::getTemplateImageMat(cv::Mat &mat)
{
    m_view->getTemplateImageMat(mat);
}

void RoiGraphicsViewAdapter::setPaintItem(const QString &name, const PaintItem &item, bool repaint)
{
    m_view->setPaintItem(name, item, repaint);
}

void RoiGraphicsViewAdapter::setMaskPoints(const QString &name, const QPen &pen, const cv::Mat &mask)
{
    m_view->setMaskPoints(name, pen, mask);
}

bool RoiGraphicsViewAdapter::renderBlobCountPoints(dravel::zt_tools::blob_count::TrainParams &params)
{
    return m_view->renderBlobCountPoints(params);
}

bool RoiGraphicsViewAdapter::renderCurrentTemplBlobPoints(dravel::zt_tools::blob_exist::TrainParams &params,
                                                          bool forceRepaint)
{
    return m_view->renderCurrentTemplBlobPoints(params, forceRepaint);
}

bool RoiGraphicsViewAdapter::renderCurrentTemplBlobPoints(dravel::zt_tools::color_render::TrainParams &params,
                                                          bool forceRepaint)
{
    return m_view->renderCurrentTemplBlobPoints(params, forceRepaint);
}

bool RoiGraphicsViewAdapter::renderCurrentTemplBlobPoints(dravel::zt_tools::find_blob_area::TrainParams &params,
                                                          bool keepEditItems)
{
    return m_view->renderCurrentTemplBlobPoints(params, keepEditItems);
}

int RoiGraphicsViewAdapter::setTemplBlobPoints(const cv::Mat &mask, bool repaint)
{
    return m_view->setTemplBlobPoints(mask, repaint);
}

void RoiGraphicsViewAdapter::clearTemplPaintItems()
{
    m_view->clearTemplPaintItems();
}

void RoiGraphicsViewAdapter::repaintResult()
{
    m_view->repaintResult();
}

void RoiGraphicsViewAdapter::setCircleSelectIndex(int index)
{
    m_view->setCircleSelectIndex(index);
}

void RoiGraphicsViewAdapter::setWidthTargetIndex(int first, int second)
{
    m_view->setWidthTargetIndex(first, second);
}

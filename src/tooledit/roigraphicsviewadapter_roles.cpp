// The view adapter's role interfaces of colour picking, character and class boxes and previews, each call forwarded
// to the view's part that holds it.
#include "tooledit/roigraphicsviewadapter.h"

#include "imageview/baseroi.h"
#include "imageview/colorpicker.h"
#include "imageview/ocrsamples.h"
#include "imageview/templatepreviews.h"

// Carries out the colour, sample and preview roles of the adapter by passing each call to the part
// pointer taken in the constructor. Nothing is cached, so a getter returns what the part holds at
// that moment. Most calls pass straight through; the two that fetch ROI lists turn the part's
// result into the caller's output argument.
void RoiGraphicsViewAdapter::setColorPickEnabled(bool enable)
{
    m_colorPicker->setEnabled(enable);
}

bool RoiGraphicsViewAdapter::isColorPickEnabled() const
{
    return m_colorPicker->isEnabled();
}

void RoiGraphicsViewAdapter::setColorPickAdd(bool add)
{
    m_colorPicker->setAdd(add);
}

bool RoiGraphicsViewAdapter::isColorPickAdd() const
{
    return m_colorPicker->isAdd();
}

void RoiGraphicsViewAdapter::setSampleInfo(const QJsonObject &info)
{
    m_ocrSamples->setSampleInfo(info);
}

bool RoiGraphicsViewAdapter::ocrResultMode() const
{
    return m_ocrSamples->resultMode();
}

void RoiGraphicsViewAdapter::getOcrRoiDataList(XStruct::RoiDataList &records) const
{
    // The assignment replaces the caller's list, so no earlier records remain.
    records = m_ocrSamples->ocrRoiDataList();
}

void RoiGraphicsViewAdapter::getMultiClsRoiDataList(XStruct::RoiDataList &records) const
{
    // Needed because the loop appends: without it a reused list would keep its old records. With
    // no multi-class items the caller gets an empty list.
    records.clear();
    // Builds one record per item, in the order the items are listed, so two items give two
    // records. The items stay with their owner; only their data is taken.
    for (BaseRoi *item : m_ocrSamples->multiClsRoiItems())
        records.append(item->getRoiData());
}

void RoiGraphicsViewAdapter::getTemplateImageMat(cv::Mat &mat)
{
    m_previews->getTemplateImageMat(mat);
}

void RoiGraphicsViewAdapter::setMaskPoints(const QString &name, const QPen &pen, const cv::Mat &mask)
{
    m_previews->setMaskPoints(name, pen, mask);
}

bool RoiGraphicsViewAdapter::renderBlobCountPoints(dravel::zt_tools::blob_count::TrainParams &params)
{
    return m_previews->renderBlobCountPoints(params);
}

// params is a non-const reference that is passed on, so the caller's own object is what the
// previews work with.
bool RoiGraphicsViewAdapter::renderCurrentTemplBlobPoints(dravel::zt_tools::blob_exist::TrainParams &params,
                                                          bool forceRepaint)
{
    return m_previews->renderCurrentTemplBlobPoints(params, forceRepaint);
}

bool RoiGraphicsViewAdapter::renderCurrentTemplBlobPoints(dravel::zt_tools::color_render::TrainParams &params,
                                                          bool forceRepaint)
{
    return m_previews->renderCurrentTemplBlobPoints(params, forceRepaint);
}

bool RoiGraphicsViewAdapter::renderCurrentTemplBlobPoints(dravel::zt_tools::find_blob_area::TrainParams &params,
                                                          bool keepEditItems)
{
    // The flag here is keepEditItems, not forceRepaint as in the two overloads above; the two are
    // not interchangeable.
    return m_previews->renderCurrentTemplBlobPoints(params, keepEditItems);
}

int RoiGraphicsViewAdapter::setTemplBlobPoints(const cv::Mat &mask, bool repaint)
{
    return m_previews->setTemplBlobPoints(mask, repaint);
}

void RoiGraphicsViewAdapter::clearTemplPaintItems()
{
    m_previews->clearTemplPaintItems();
}

// The editing aids of the image page: the item read-out bubble, the grey histogram popup and the OCR item limit.
#include "results/imagepageaids.h"

#include "core/logger.h"
#include "imageview/formgrayhistogram.h"
#include "imageview/iteminfo.h"
#include "imageview/roigraphicsview.h"
#include "model/listlimits.h"
#include "results/roihistogram.h"

#include <QElapsedTimer>

#include <algorithm>

ImagePageAids::ImagePageAids(QWidget &page, RoiGraphicsView &view)
    : m_view(view)
    , m_grayHistogram(new FormGrayHistogram(&page))
    , m_itemInfo(std::make_shared<ItemInfo>(&view))
{
    m_grayHistogram->hide();
    m_itemInfo->hide();
    m_itemInfo->setObjectName(QStringLiteral("rectInfoWidget"));
}

ImagePageAids::~ImagePageAids()
{
    delete m_grayHistogram;
}

void ImagePageAids::updateItemInfo(bool show, const XStruct::RoiData &roi, const QRectF &rect)
{
    if (show && m_showItemInfo) {
        m_itemInfo->setRoiData(roi, rect, m_view.rect().topLeft());
        m_itemInfo->raise();
        m_itemInfo->show();
    } else {
        m_itemInfo->hide();
    }
}

void ImagePageAids::refreshItemInfo(const XStruct::RoiData &roi, const QRectF &rect)
{
    if (m_itemInfo->isVisible() && m_showItemInfo)
        m_itemInfo->setRoiData(roi, rect, m_view.rect().topLeft());
}

void ImagePageAids::setShowItemInfo(bool show)
{
    m_showItemInfo = show;
    if (!show)
        m_itemInfo->hide();
}

void ImagePageAids::hideItemInfo()
{
    m_itemInfo->hide();
}

void ImagePageAids::refreshGrayHistogram()
{
    if (m_grayHistogram->visibleRegion().isEmpty())
        return;
    QElapsedTimer timer;
    timer.start();
    XStruct::RoiDataList rois;
    m_view.getRoiDataList(rois);
    m_grayHistogram->updateHistogram(roiHistogramPoints(m_view.currentImage(), rois));
    QLOG_DEBUG() << "cost: " << timer.elapsed();
}

int ImagePageAids::ocrItemLimit() const
{
    // A record may name more lines than the page offers; the boxes stay within what is read back.
    return std::clamp(m_ocrLines, 1, XStruct::MaxOcrReadLines) * XStruct::OcrBoxesPerLine;
}

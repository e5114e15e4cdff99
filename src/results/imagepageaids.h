// The editing aids of the image page: the item read-out bubble, the grey histogram popup and the OCR item limit.
#pragma once

#include "model/roidata.h"

#include <memory>

class FormGrayHistogram;
class ItemInfo;
class QRectF;
class QWidget;
class RoiGraphicsView;

// GUI thread only.
class ImagePageAids
{
public:
    // The popup is the page's, the bubble lies over the view.
    ImagePageAids(QWidget &page, RoiGraphicsView &view);
    ~ImagePageAids();
    ImagePageAids(const ImagePageAids &) = delete;
    ImagePageAids &operator=(const ImagePageAids &) = delete;

    // rect: the item's outline in view coordinates.
    void updateItemInfo(bool show, const XStruct::RoiData &roi, const QRectF &rect);
    void refreshItemInfo(const XStruct::RoiData &roi, const QRectF &rect);
    void setShowItemInfo(bool show);
    void hideItemInfo();

    FormGrayHistogram *grayHistogram() const { return m_grayHistogram; }
    // The grey levels inside the ROIs, while the popup shows.
    void refreshGrayHistogram();

    void setOcrLines(int lines) { m_ocrLines = lines; }
    // How many OCR items the user may add.
    int ocrItemLimit() const;

private:
    RoiGraphicsView &m_view;
    FormGrayHistogram *m_grayHistogram = nullptr;
    std::shared_ptr<ItemInfo> m_itemInfo;
    bool m_showItemInfo = true;
    int m_ocrLines = 1;
};

// The ROI scene's OCR reading order: character boxes line by line, left to right.
#include "imageview/roigraphicsscene.h"

#include "imageview/baseroi.h"
#include "imageview/ocrlinegrouping.h"

namespace {

// The extent of a character box as the view stores it: top-left corner and size.
OcrLineSpan spanOf(const XStruct::RoiData &record)
{
    OcrLineSpan span;
    if (record.shape == 0 || record.shape == 4) {
        const auto &p = record.shapeParams;
        span.top = p[1];
        span.bottom = p[1] + p[3];
        span.centreX = p[0] + p[2] / 2;
        span.centreY = span.top + p[3] / 2;
    }
    return span;
}

} // namespace

QVector<XStruct::RoiData> RoiGraphicsScene::getOcrRoiDataList() const
{
    QVector<XStruct::RoiData> boxes;
    std::vector<OcrLineSpan> spans;
    for (BaseRoi *item : roiItems()) {
        const XStruct::RoiData record = item->getRoiData();
        if (record.isOcrResult) {
            boxes.append(record);
            spans.push_back(spanOf(record));
        }
    }
    QVector<XStruct::RoiData> ordered;
    for (const std::vector<int> &line : groupOcrTextLines(spans))
        for (int index : line)
            ordered.append(boxes.at(index));
    return ordered;
}

// The ROI scene's OCR reading order: character boxes line by line, left to right.
#include "imageview/roigraphicsscene.h"

#include "imageview/baseroi.h"

#include <algorithm>

namespace {

// Two boxes share a line when their vertical overlap is more than this part of their union.
constexpr double SameLineRatio = 0.5;

struct Box
{
    XStruct::RoiData record;
    double top = 0;
    double bottom = 0;
    double centreX = 0;
    double centreY = 0;
};

Box boxOf(const XStruct::RoiData &record)
{
    Box box;
    box.record = record;
    if (record.shape == 0 || record.shape == 4) {
        const auto &p = record.shapeParams;
        box.top = p[1];
        box.bottom = p[1] + p[3];
        box.centreX = p[0] + p[2] / 2;
        box.centreY = box.top + p[3] / 2;
    }
    return box;
}

bool sameLine(const Box &a, const Box &b)
{
    const double overlap = std::max(0.0, std::min(a.bottom, b.bottom) - std::max(a.top, b.top));
    const double span = std::max(a.bottom, b.bottom) - std::min(a.top, b.top) + 1e-7;
    return overlap / span > SameLineRatio;
}

} // namespace

QVector<XStruct::RoiData> RoiGraphicsScene::getOcrRoiDataList() const
{
    std::vector<Box> boxes;
    for (BaseRoi *item : roiItems()) {
        const XStruct::RoiData record = item->getRoiData();
        if (record.isOcrResult)
            boxes.push_back(boxOf(record));
    }
    std::sort(boxes.begin(), boxes.end(), [](const Box &a, const Box &b) { return a.centreY < b.centreY; });

    std::vector<bool> placed(boxes.size(), false);
    QVector<XStruct::RoiData> ordered;
    for (size_t first = 0; first < boxes.size(); ++first) {
        if (placed[first])
            continue;
        placed[first] = true;
        std::vector<Box> line { boxes[first] };
        for (size_t next = first + 1; next < boxes.size(); ++next) {
            if (!placed[next] && sameLine(line.back(), boxes[next])) {
                placed[next] = true;
                line.push_back(boxes[next]);
            }
        }
        std::sort(line.begin(), line.end(), [](const Box &a, const Box &b) { return a.centreX < b.centreX; });
        for (const Box &box : line)
            ordered.append(box.record);
    }
    return ordered;
}

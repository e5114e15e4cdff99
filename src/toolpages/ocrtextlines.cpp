// The character boxes of an OCR region grouped into its text lines, in the region's own frame.
#include "toolpages/ocrtextlines.h"

#include "imageview/ocrlinegrouping.h"
#include "platform/kbase/fixture.h"
#include "platform/kbase/roi.h"

#include <algorithm>
#include <cmath>
#include <variant>

namespace {

// Maps character boxes from picture coordinates into a frame where the region stands upright,
// groups them there by their spans, and maps each group back. Both directions use
// transformRoisByFixture, the way back with reference and current swapped. No state is kept
// between calls.
constexpr int RotatedRectType = int(kbase::RoiType::RotatedRect);

kbase::Roi roiOf(const CharBox &box)
{
    return kbase::Roi(
        kbase::RoiType::RotatedRect,
        kbase::rotatedRectParams(cv::Point2d(box.centreX, box.centreY), cv::Point2d(box.width, box.height), box.angle),
        0);
}

} // namespace

CharBox charBoxOf(const XStruct::RoiData &roi)
{
    const auto &p = roi.shapeParams;
    CharBox box;
    // Half the size is added along the picture axes whatever p[4] holds, so the corner is that of
    // the rectangle before rotation: {100, 50, 40, 20, 90} gives centre (120, 60) and angle pi /
    // 2.
    box.centreX = float(p[0] + p[2] / 2);
    box.centreY = float(p[1] + p[3] / 2);
    box.width = p[2];
    box.height = p[3];
    box.angle = p[4] * M_PI / 180.0;
    return box;
}

std::vector<CharBox> transformRoisByFixture(const CharBox &reference, const CharBox &current,
                                            const std::vector<CharBox> &boxes)
{
    kbase::Fixture fixture;
    fixture.SetReferenceROI(roiOf(reference));
    fixture.SetCurrentROI(roiOf(current));
    std::vector<kbase::Roi> in;
    in.reserve(boxes.size());
    for (const CharBox &box : boxes)
        in.push_back(roiOf(box));
    std::vector<kbase::Roi> out;
    fixture.UpdateFollowingROI(in, out);

    std::vector<CharBox> moved;
    moved.reserve(out.size());
    for (const kbase::Roi &roi : out) {
        // Skipping a ROI makes the result shorter than boxes, so callers must not pair input and
        // output by index.
        if (roi.getType() != RotatedRectType)
            continue;
        const auto &params = std::get<kbase::rotatedRectParams>(roi.getRoiParams());
        CharBox box;
        box.centreX = float(params.center.x);
        box.centreY = float(params.center.y);
        box.width = std::max(1.0, params.size.x);
        box.height = std::max(1.0, params.size.y);
        box.angle = params.angle;
        moved.push_back(box);
    }
    return moved;
}

std::vector<std::vector<CharBox>> getTextLines(const CharBox &region, const std::vector<CharBox> &boxes)
{
    // The angle keeps its default of 0 and the centre is half the size, which puts the region's
    // top-left corner at the origin: a 200 x 60 region gets centre (100, 30).
    CharBox upright;
    upright.centreX = float(region.width / 2);
    upright.centreY = float(region.height / 2);
    upright.width = region.width;
    upright.height = region.height;

    const std::vector<CharBox> inRegion = transformRoisByFixture(region, upright, boxes);
    std::vector<std::vector<CharBox>> lines;
    if (inRegion.size() < 2) {
        lines.push_back(transformRoisByFixture(upright, region, inRegion));
        return lines;
    }
    std::vector<OcrLineSpan> spans;
    spans.reserve(inRegion.size());
    for (const CharBox &box : inRegion)
        spans.push_back({ box.centreY - box.height / 2, box.centreY + box.height / 2, box.centreX, box.centreY });
    // The returned indices count positions in spans, which match inRegion only because the loop
    // above adds one span per box in the same order.
    for (const std::vector<int> &indices : groupOcrTextLines(spans)) {
        std::vector<CharBox> line;
        line.reserve(indices.size());
        for (int index : indices)
            line.push_back(inRegion[size_t(index)]);
        lines.push_back(transformRoisByFixture(upright, region, line));
    }
    return lines;
}

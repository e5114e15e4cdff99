// The imaging layer's region of a ROI record.
#include "imageview/roiregion.h"

#include "core/logger.h"

#include <QPointF>

namespace {

// Pi divided by 180: records hold the angle in degrees, so 90 becomes about 1.5708.
constexpr double DegreesToRadians = 0.017453292519943295;

} // namespace

void roiDataToRoi(const XStruct::RoiData &record, kbase::Roi &region)
{
    const auto &p = record.shapeParams;
    switch (record.shape) {
    case 0:
        // The record gives a corner and a size, the region wants a centre. Parameters 10, 20, 100,
        // 40 give the centre (60, 40) and the size (100, 40).
        region = kbase::Roi(static_cast<kbase::RoiType>(1),
                            kbase::rotatedRectParams(cv::Point2d(p[0] + p[2] / 2, p[1] + p[3] / 2),
                                                     cv::Point2d(p[2], p[3]), p[4] * DegreesToRadians),
                            0);
        break;
    case 4:
        // Whole pixels and no angle: the casts cut the fraction, so 10.9 becomes 10.
        region = kbase::Roi(static_cast<kbase::RoiType>(0),
                            kbase::rectParams(cv::Point(int(p[0]), int(p[1])), cv::Point(int(p[2]), int(p[3]))), 0);
        break;
    case 1:
        region = kbase::Roi(static_cast<kbase::RoiType>(2), kbase::circleParams(cv::Point2d(p[0], p[1]), p[2]), 0);
        break;
    case 3: {
        // Polygons are the one shape drawn by mouse; their edge points and mask need a region too.
        std::vector<cv::Point2d> points;
        // A polygon's points come from its own list and not from shapeParams.
        for (const QPointF &v : record.polygon)
            points.emplace_back(v.x(), v.y());
        region = kbase::Roi(static_cast<kbase::RoiType>(6), kbase::polygonParams(points), 0);
        break;
    }
    default:
        // The caller's region is left as passed in, so one that was just constructed stays at its
        // default.
        QLOG_WARN() << "Unsupported shape.";
        QLOG_WARN() << "roiData.shape:" << record.shape;
        break;
    }
}

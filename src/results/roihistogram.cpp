// The grey-level histogram of a tool's region on the picture.
#include "results/roihistogram.h"

#include "core/utils_image.h"

#include <opencv2/imgproc.hpp>

#include <cmath>

namespace {

// Turns a picture into one grey channel, paints regions as masks of the same size and counts grey
// values with OpenCV. With a tool region, its pixels are copied onto a zero matrix and counted
// from bin 1; without one, the plain grey picture is counted from bin 0.
constexpr int Bins = 256;
constexpr float Scale = 230.0f; // the popup's height share: 256 × 0.9, rounded

// The shape codes the mask knows.
constexpr int RotatedRect = 0;
constexpr int Circle = 1;
constexpr int Polygon = 3;
constexpr int Rect = 4;

cv::Mat greyMatrix(const QImage &picture)
{
    QImage source = picture;
    if (source.format() != QImage::Format_Grayscale8 && source.format() != QImage::Format_Indexed8)
        source = source.convertToFormat(QImage::Format_RGB32);
    const cv::Mat mat = Utils::qImageToMat(source);
    cv::Mat grey;
    if (mat.channels() == 4)
        cv::cvtColor(mat, grey, cv::COLOR_BGRA2GRAY);
    else if (mat.channels() == 3)
        cv::cvtColor(mat, grey, cv::COLOR_BGR2GRAY);
    else
        grey = mat.clone();
    return grey;
}

cv::Mat roiMask(const XStruct::RoiData &roi, cv::Size size)
{
    cv::Mat mask = cv::Mat::zeros(size, CV_8UC1);
    const auto &p = roi.shapeParams;
    switch (roi.shape) {
    case RotatedRect:
    case Rect: {
        // An axis-parallel rectangle is a rotated one without a turn.
        const double angle = roi.shape == Rect ? 0.0 : p[4];
        // RotatedRect wants a centre, while the parameters give the corner and size of the
        // unturned box: x 10 and width 40 give centre x 30. The turn, in degrees, is about that
        // centre, and p[4] is read for the rotated shape alone.
        const cv::RotatedRect box(cv::Point2f(float(p[0] + p[2] / 2), float(p[1] + p[3] / 2)),
                                  cv::Size2f(float(p[2]), float(p[3])), float(angle));
        cv::Point2f corners[4];
        box.points(corners);
        std::vector<cv::Point> points;
        for (const cv::Point2f &corner : corners)
            points.emplace_back(cvRound(corner.x), cvRound(corner.y));
        cv::fillConvexPoly(mask, points, cv::Scalar(255), cv::LINE_8);
        break;
    }
    case Circle:
        // Centre and radius are cut to whole pixels, not rounded as the rectangle corners are.
        cv::circle(mask, cv::Point(int(p[0]), int(p[1])), int(p[2]), cv::Scalar(255), cv::FILLED, cv::LINE_8);
        break;
    case Polygon: {
        std::vector<cv::Point> points;
        for (const QPointF &point : roi.polygon)
            points.emplace_back(int(point.x()), int(point.y()));
        if (!points.empty())
            cv::fillPoly(mask, std::vector<std::vector<cv::Point>> { points }, cv::Scalar(255), cv::LINE_8);
        break;
    }
    // An unknown shape leaves the mask all zero, which selects no pixel but is not an empty
    // matrix.
    default:
        break;
    }
    return mask;
}

GrayHistogramPoints histogramOf(const cv::Mat &grey, int firstBin)
{
    cv::Mat hist;
    const int channels[] = { 0 };
    const int histSize[] = { Bins };
    // The upper bound is exclusive, so 256 is needed to count grey value 255.
    const float range[] = { 0, float(Bins) };
    const float *ranges[] = { range };
    cv::calcHist(&grey, 1, channels, cv::Mat(), hist, 1, histSize, ranges);
    GrayHistogramPoints points;
    for (int i = firstBin; i < Bins; ++i) {
        const float count = hist.at<float>(i);
        // Scales each count by 230/256: 1000 pixels give 898.4, stored as 898.
        points.append({ i, quint64(std::lround(Scale * count * (1.0f / Bins))) });
    }
    return points;
}

} // namespace

GrayHistogramPoints roiHistogramPoints(const QImage &picture, const XStruct::RoiDataList &rois)
{
    if (picture.isNull())
        return {};
    const cv::Mat grey = greyMatrix(picture);
    if (rois.isEmpty())
        return histogramOf(grey, 0);
    cv::Mat include;
    // Gathered first and subtracted after the loop, so an exclude region works whether it comes
    // before or after the tool region.
    std::vector<cv::Mat> excludes;
    for (const XStruct::RoiData &roi : rois) {
        if (roi.isExclude)
            excludes.push_back(roiMask(roi, grey.size()));
        else if (!roi.isSearchArea)
            include = roiMask(roi, grey.size());
    }
    // Excludes without a tool region have no effect.
    if (include.empty())
        return histogramOf(grey, 0);
    for (const cv::Mat &exclude : excludes)
        include.setTo(0, exclude);
    cv::Mat masked = cv::Mat::zeros(grey.size(), grey.type());
    grey.copyTo(masked, include);
    // Pixels outside the region are 0: bin 0 would count them.
    return histogramOf(masked, 1);
}

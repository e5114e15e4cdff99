// Region of interest: a kind and its shape parameters, as a value type.
#pragma once

#include <opencv2/core.hpp>

#include <ostream>
#include <variant>
#include <vector>

namespace kbase {

// Scoped, and Empty rather than None, because None is an X11 macro.
enum class RoiType : int {
    Empty = -1,
    Rect = 0,
    RotatedRect = 1,
    Circle = 2,
    Ring = 3,
    Line = 4,
    LineSegment = 5,
    Polygon = 6
};

struct rectParams
{
    rectParams() = default;
    rectParams(const cv::Point &origin_, const cv::Point &size_)
        : origin(origin_)
        , size(size_)
    { }
    cv::Point origin;
    cv::Point size; // (width, height)
};

struct rotatedRectParams
{
    rotatedRectParams() = default;
    rotatedRectParams(const cv::Point2d &center_, const cv::Point2d &size_, double angle_)
        : center(center_)
        , size(size_)
        , angle(angle_)
    { }
    cv::Point2d center;
    cv::Point2d size; // (width, height)
    double angle = 0.0; // radians, positive turns clockwise on screen
};

struct circleParams
{
    circleParams() = default;
    circleParams(const cv::Point2d &center_, double radius_)
        : center(center_)
        , radius(radius_)
    { }
    cv::Point2d center;
    double radius = 0.0;
};

struct ringParams
{
    ringParams() = default;
    ringParams(const cv::Point2d &center_, double innerRadius_, double outerRadius_)
        : center(center_)
        , innerRadius(innerRadius_)
        , outerRadius(outerRadius_)
    { }
    cv::Point2d center;
    double innerRadius = 0.0;
    double outerRadius = 0.0;
};

struct lineParams
{
    lineParams() = default;
    lineParams(const cv::Point2d &p1_, const cv::Point2d &p2_)
        : p1(p1_)
        , p2(p2_)
    { }
    cv::Point2d p1;
    cv::Point2d p2;
};

struct lineSegmentParams
{
    lineSegmentParams() = default;
    lineSegmentParams(const cv::Point2d &start_, const cv::Point2d &end_)
        : start(start_)
        , end(end_)
    { }
    cv::Point2d start;
    cv::Point2d end;
};

struct polygonParams
{
    polygonParams() = default;
    polygonParams(const std::vector<cv::Point2d> &points_)
        : points(points_)
    { }
    std::vector<cv::Point2d> points;
};

// The alternative's index is the RoiType value; the order is fixed.
using RoiParams = std::variant<rectParams, rotatedRectParams, circleParams, ringParams, lineParams, lineSegmentParams,
                               polygonParams>;

class Roi
{
public:
    Roi();
    // A type that disagrees with the parameters' alternative gives an empty ROI.
    Roi(RoiType type, const RoiParams &params, int flag = 0);

    int getType() const;
    const RoiParams &getRoiParams() const;
    int getFlag() const;
    // True for a ROI without area: empty, non-finite, degenerate, line or segment.
    bool IsEmpty() const;
    // True when every number of the parameters is finite.
    bool isFinite() const;

private:
    RoiType m_type;
    RoiParams m_params;
    int m_flag;
};

std::ostream &operator<<(std::ostream &os, const Roi &roi);

} // namespace kbase

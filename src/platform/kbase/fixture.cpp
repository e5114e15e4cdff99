// Carries ROIs along by the motion that takes a reference ROI onto a current one.
#include "platform/kbase/fixture.h"

#include <cmath>

namespace kbase {

namespace {

// Moves a list of ROIs by the rigid motion between two poses. The reference and the current ROI
// are first reduced to a centre and an angle by poseOf and stored; UpdateFollowingROI then builds
// a Motion from the two and maps the points of each shape through it. Both setters must have
// succeeded before the update, in either order. Sizes and radii stay as they are, since the motion
// only turns and shifts.
struct Motion
{
    cv::Point2d from;
    cv::Point2d to;
    double angle;
    // Cosine and sine of angle, worked out once so that map() need not do it for each point.
    double c;
    double s;

    cv::Point2d map(const cv::Point2d &p) const
    {
        // Turns the point about from, then places it relative to to. With from (10,10), to (20,10)
        // and a quarter turn, (12,10) has the offset (2,0), which becomes (0,2) and gives (20,12).
        const cv::Point2d d = p - from;
        return cv::Point2d(d.x * c - d.y * s, d.x * s + d.y * c) + to;
    }
};

} // namespace

// valid is set only at the end, so each early return hands back a pose the setters report as 1.
// Only a rotated rectangle supplies an angle; the other shapes leave it at its default.
Fixture::Pose Fixture::poseOf(const Roi &roi)
{
    Pose pose;
    if (roi.getType() == static_cast<int>(RoiType::Empty) || !roi.isFinite())
        return pose;
    const RoiParams &params = roi.getRoiParams();
    if (const auto *p = std::get_if<rectParams>(&params)) {
        pose.center = cv::Point2d(p->origin.x + p->size.x / 2.0, p->origin.y + p->size.y / 2.0);
    } else if (const auto *p = std::get_if<rotatedRectParams>(&params)) {
        pose.center = p->center;
        pose.angle = p->angle;
    } else if (const auto *p = std::get_if<circleParams>(&params)) {
        pose.center = p->center;
    } else if (const auto *p = std::get_if<ringParams>(&params)) {
        pose.center = p->center;
    } else if (const auto *p = std::get_if<polygonParams>(&params)) {
        // Without this test the mean below would divide by zero.
        if (p->points.empty())
            return pose;
        cv::Point2d sum(0, 0);
        for (const cv::Point2d &pt : p->points)
            sum += pt;
        // This is the mean of the corner points, not the centre of the area: extra points along
        // one edge pull it that way.
        pose.center = sum / double(p->points.size());
    } else {
        return pose; // lines have no pose
    }
    pose.valid = true;
    return pose;
}

// An unusable ROI replaces an earlier good pose, and updates then return 2 until a usable one is
// set.
int Fixture::SetReferenceROI(const Roi &roi)
{
    m_reference = poseOf(roi);
    return m_reference.valid ? 0 : 1;
}

int Fixture::SetCurrentROI(const Roi &roi)
{
    m_current = poseOf(roi);
    return m_current.valid ? 0 : 1;
}

int Fixture::UpdateFollowingROI(const std::vector<Roi> &in, std::vector<Roi> &out) const
{
    // The output is filled even without a motion: the caller gets the ROIs unmoved, with 2 as the
    // sign.
    if (!m_reference.valid || !m_current.valid) {
        out = in;
        return 2;
    }
    const double dTheta = m_current.angle - m_reference.angle;
    const Motion m { m_reference.center, m_current.center, dTheta, std::cos(dTheta), std::sin(dTheta) };

    // Results are collected apart and swapped in at the end, so in and out may be the same vector.
    std::vector<Roi> moved;
    moved.reserve(in.size());
    for (const Roi &roi : in) {
        const RoiParams &params = roi.getRoiParams();
        if (roi.getType() == static_cast<int>(RoiType::Empty)) {
            moved.push_back(roi);
        } else if (const auto *p = std::get_if<rectParams>(&params)) {
            // rectParams has no angle, so an upright rectangle becomes a RotatedRect about its
            // centre, even when dTheta is 0. Origin (10,20) with size (4,6) has the centre
            // (12,23).
            const cv::Point2d center(p->origin.x + p->size.x / 2.0, p->origin.y + p->size.y / 2.0);
            moved.emplace_back(RoiType::RotatedRect,
                               rotatedRectParams(m.map(center), cv::Point2d(p->size.x, p->size.y), dTheta),
                               roi.getFlag());
        } else if (const auto *p = std::get_if<rotatedRectParams>(&params)) {
            // The sum is not wrapped: 3.0 plus 1.0 radians is stored as 4.0.
            moved.emplace_back(RoiType::RotatedRect, rotatedRectParams(m.map(p->center), p->size, p->angle + dTheta),
                               roi.getFlag());
        } else if (const auto *p = std::get_if<circleParams>(&params)) {
            moved.emplace_back(RoiType::Circle, circleParams(m.map(p->center), p->radius), roi.getFlag());
        } else if (const auto *p = std::get_if<ringParams>(&params)) {
            moved.emplace_back(RoiType::Ring, ringParams(m.map(p->center), p->innerRadius, p->outerRadius),
                               roi.getFlag());
        } else if (const auto *p = std::get_if<lineParams>(&params)) {
            // Mapping two points is enough, as a rigid motion keeps lines straight.
            moved.emplace_back(RoiType::Line, lineParams(m.map(p->p1), m.map(p->p2)), roi.getFlag());
        } else if (const auto *p = std::get_if<lineSegmentParams>(&params)) {
            moved.emplace_back(RoiType::LineSegment, lineSegmentParams(m.map(p->start), m.map(p->end)), roi.getFlag());
        } else if (const auto *p = std::get_if<polygonParams>(&params)) {
            polygonParams poly;
            poly.points.reserve(p->points.size());
            for (const cv::Point2d &pt : p->points)
                poly.points.push_back(m.map(pt));
            moved.emplace_back(RoiType::Polygon, poly, roi.getFlag());
        }
    }
    out.swap(moved);
    return 0;
}

} // namespace kbase

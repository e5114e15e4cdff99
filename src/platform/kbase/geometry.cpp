// Pixel masks and bounding rectangles of regions, by the pixel-centre rule.
#include "platform/kbase/geometry.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

namespace kbase {

namespace {

// Extent of a region in picture coordinates.
struct Extent
{
    bool valid = false;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    void add(double x, double y)
    {
        if (!valid) {
            x0 = x1 = x;
            y0 = y1 = y;
            valid = true;
            return;
        }
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
    }
};

// cos and sin with values of magnitude below 1e-12 made 0, so multiples of 90 degrees are exact.
void snappedCosSin(double angle, double &c, double &s)
{
    c = std::cos(angle);
    s = std::sin(angle);
    if (std::abs(c) < 1e-12)
        c = 0.0;
    if (std::abs(s) < 1e-12)
        s = 0.0;
}

Extent extentOf(const Roi &roi)
{
    Extent e;
    if (roi.getType() == static_cast<int>(RoiType::Empty) || !roi.isFinite())
        return e;
    const RoiParams &params = roi.getRoiParams();
    const bool line = std::holds_alternative<lineParams>(params) || std::holds_alternative<lineSegmentParams>(params);
    if (!line && roi.IsEmpty())
        return e;

    if (const auto *p = std::get_if<rectParams>(&params)) {
        e.add(p->origin.x, p->origin.y);
        e.add(double(p->origin.x) + p->size.x, double(p->origin.y) + p->size.y);
    } else if (const auto *p = std::get_if<rotatedRectParams>(&params)) {
        double c, s;
        snappedCosSin(p->angle, c, s);
        for (int i = 0; i < 4; ++i) {
            const double u = (i & 1 ? 0.5 : -0.5) * p->size.x;
            const double v = (i & 2 ? 0.5 : -0.5) * p->size.y;
            e.add(p->center.x + u * c - v * s, p->center.y + u * s + v * c);
        }
    } else if (const auto *p = std::get_if<circleParams>(&params)) {
        e.add(p->center.x - p->radius, p->center.y - p->radius);
        e.add(p->center.x + p->radius, p->center.y + p->radius);
    } else if (const auto *p = std::get_if<ringParams>(&params)) {
        e.add(p->center.x - p->outerRadius, p->center.y - p->outerRadius);
        e.add(p->center.x + p->outerRadius, p->center.y + p->outerRadius);
    } else if (const auto *p = std::get_if<lineParams>(&params)) {
        e.add(p->p1.x, p->p1.y);
        e.add(p->p2.x, p->p2.y);
    } else if (const auto *p = std::get_if<lineSegmentParams>(&params)) {
        e.add(p->start.x, p->start.y);
        e.add(p->end.x, p->end.y);
    } else if (const auto *p = std::get_if<polygonParams>(&params)) {
        for (const cv::Point2d &pt : p->points)
            e.add(pt.x, pt.y);
    }
    return e;
}

// Keeps far-off coordinates representable; no picture is this large.
double clampCoord(double v)
{
    return std::max(-1.0e9, std::min(1.0e9, v));
}

// The pixel-centre membership test of every shape with area.
class Membership
{
public:
    explicit Membership(const RoiParams &params)
        : m_params(params)
    {
        if (const auto *p = std::get_if<rotatedRectParams>(&params))
            snappedCosSin(p->angle, m_cos, m_sin);
        if (const auto *p = std::get_if<polygonParams>(&params)) {
            for (const cv::Point2d &pt : p->points)
                m_contour.emplace_back(float(clampCoord(pt.x)), float(clampCoord(pt.y)));
        }
    }

    bool contains(double x, double y) const
    {
        if (const auto *p = std::get_if<rotatedRectParams>(&m_params)) {
            const double dx = x - p->center.x;
            const double dy = y - p->center.y;
            const double u = dx * m_cos + dy * m_sin;
            const double v = -dx * m_sin + dy * m_cos;
            return -p->size.x / 2 <= u && u < p->size.x / 2 && -p->size.y / 2 <= v && v < p->size.y / 2;
        }
        if (const auto *p = std::get_if<circleParams>(&m_params)) {
            const double dx = x - p->center.x;
            const double dy = y - p->center.y;
            return dx * dx + dy * dy <= p->radius * p->radius;
        }
        if (const auto *p = std::get_if<ringParams>(&m_params)) {
            const double dx = x - p->center.x;
            const double dy = y - p->center.y;
            const double d2 = dx * dx + dy * dy;
            const double rin = std::max(0.0, p->innerRadius);
            return rin * rin <= d2 && d2 <= p->outerRadius * p->outerRadius;
        }
        if (std::holds_alternative<polygonParams>(m_params))
            return cv::pointPolygonTest(m_contour, cv::Point2f(float(x), float(y)), false) >= 0;
        return false;
    }

private:
    const RoiParams &m_params;
    double m_cos = 1.0;
    double m_sin = 0.0;
    std::vector<cv::Point2f> m_contour;
};

// Sets value on the span of row r whose centres inside(c, r) holds on, within columns [c0, c1): the estimate
// [lo, hi] is moved pixel by pixel until it agrees with inside exactly. inside must hold on one span of the row, and
// the estimate must lie on it or next to it.
template<typename Inside>
void fillSpan(cv::Mat &mask, int r, int lo, int hi, int c0, int c1, uchar value, const Inside &inside)
{
    while (lo > c0 && lo <= hi && inside(lo - 1, r))
        --lo;
    while (lo <= hi && !inside(lo, r))
        ++lo;
    while (hi < c1 - 1 && hi >= lo && inside(hi + 1, r))
        ++hi;
    while (hi >= lo && !inside(hi, r))
        --hi;
    if (lo <= hi)
        std::memset(mask.ptr<uchar>(r) + lo, value, size_t(hi - lo + 1));
}

// Sets value on the pixels of columns [c0, c1) of each row of [r0, r1) whose centre lies in a
// disc-like set: one span per row around column centreX, found from the span of radius and then
// moved pixel by pixel until it agrees with inside(c, r) exactly. inside must hold on one span of
// each row (a disc, or the hole of a ring), which a test monotone in the distance gives.
template<typename Inside>
void fillRowSpans(cv::Mat &mask, int r0, int r1, int c0, int c1, const cv::Point2d &centre, double radius, uchar value,
                  const Inside &inside)
{
    for (int r = r0; r < r1; ++r) {
        const double dy = r + 0.5 - centre.y;
        const double h2 = radius * radius - dy * dy;
        const double half = h2 > 0 ? std::sqrt(h2) : 0;
        int lo = int(std::max(double(c0), std::min(double(c1), std::ceil(centre.x - half - 0.5))));
        int hi = int(std::max(double(c0 - 1), std::min(double(c1 - 1), std::floor(centre.x + half - 0.5))));
        if (lo > hi) {
            // No estimated span: probe the column nearest the centre.
            lo = hi = int(std::max(double(c0), std::min(double(c1 - 1), std::floor(centre.x))));
        }
        fillSpan(mask, r, lo, hi, c0, c1, value, inside);
    }
}

// The range of dx where low <= k * dx + m < high, widened to [from, to]; false when it is empty.
bool linearRange(double k, double m, double low, double high, double &from, double &to)
{
    if (k == 0.0)
        return low <= m && m < high;
    const double a = (low - m) / k;
    const double b = (high - m) / k;
    from = std::max(from, std::min(a, b));
    to = std::min(to, std::max(a, b));
    return from <= to;
}

// A rotated rectangle row by row: on a row its pixel-centre test holds on one span of columns (u and v grow
// monotonically along the row), estimated from the edges and widened by two columns, then shrunk pixel by pixel
// until it agrees with the test exactly.
void fillRotatedRect(cv::Mat &mask, int r0, int r1, int c0, int c1, const rotatedRectParams &p, const Membership &shape)
{
    double c, s;
    snappedCosSin(p.angle, c, s);
    const auto inside = [&shape](int col, int row) { return shape.contains(col + 0.5, row + 0.5); };
    for (int r = r0; r < r1; ++r) {
        const double dy = r + 0.5 - p.center.y;
        // u = dx * c + dy * s and v = -dx * s + dy * c, as the test computes them.
        double from = -1.0e12;
        double to = 1.0e12;
        if (!linearRange(c, dy * s, -p.size.x / 2, p.size.x / 2, from, to)
            || !linearRange(-s, dy * c, -p.size.y / 2, p.size.y / 2, from, to))
            continue;
        int lo = int(std::max(double(c0), std::ceil(clampCoord(p.center.x + from) - 0.5) - 2));
        int hi = int(std::min(double(c1 - 1), std::floor(clampCoord(p.center.x + to) - 0.5) + 2));
        fillSpan(mask, r, lo, hi, c0, c1, 255, inside);
    }
}

cv::Mat maskOf(const Roi &roi, const cv::Size &size)
{
    cv::Mat mask = cv::Mat::zeros(std::max(size.height, 0), std::max(size.width, 0), CV_8UC1);
    if (mask.empty() || roi.IsEmpty())
        return mask;
    const Extent e = extentOf(roi);
    if (!e.valid)
        return mask;

    const int c0 = int(std::max(0.0, std::floor(clampCoord(e.x0))));
    const int r0 = int(std::max(0.0, std::floor(clampCoord(e.y0))));
    const int c1 = int(std::min(double(mask.cols), std::ceil(clampCoord(e.x1))));
    const int r1 = int(std::min(double(mask.rows), std::ceil(clampCoord(e.y1))));
    if (c0 >= c1 || r0 >= r1)
        return mask;

    const RoiParams &params = roi.getRoiParams();
    if (std::holds_alternative<rectParams>(params)) {
        mask(cv::Range(r0, r1), cv::Range(c0, c1)).setTo(255);
        return mask;
    }
    // Discs and rings row by row: the per-pixel test of the other shapes costs far more.
    if (const auto *p = std::get_if<circleParams>(&params)) {
        const Membership shape(params);
        fillRowSpans(mask, r0, r1, c0, c1, p->center, p->radius, 255,
                     [&shape](int c, int r) { return shape.contains(c + 0.5, r + 0.5); });
        return mask;
    }
    if (const auto *p = std::get_if<ringParams>(&params)) {
        const Membership shape(params);
        const double rin = std::max(0.0, p->innerRadius);
        const cv::Point2d centre = p->center;
        const auto distance2 = [centre](int c, int r) {
            const double dx = c + 0.5 - centre.x;
            const double dy = r + 0.5 - centre.y;
            return dx * dx + dy * dy;
        };
        fillRowSpans(mask, r0, r1, c0, c1, centre, p->outerRadius, 255,
                     [&](int c, int r) { return distance2(c, r) <= p->outerRadius * p->outerRadius; });
        fillRowSpans(mask, r0, r1, c0, c1, centre, rin, 0, [&](int c, int r) { return distance2(c, r) < rin * rin; });
        return mask;
    }
    const Membership shape(params);
    if (const auto *p = std::get_if<rotatedRectParams>(&params)) {
        fillRotatedRect(mask, r0, r1, c0, c1, *p, shape);
        return mask;
    }
    for (int r = r0; r < r1; ++r) {
        uchar *row = mask.ptr<uchar>(r);
        for (int c = c0; c < c1; ++c) {
            if (shape.contains(c + 0.5, r + 0.5))
                row[c] = 255;
        }
    }
    return mask;
}

} // namespace

cv::Mat getMask(const Roi &roi, const cv::Size &size)
{
    try {
        return maskOf(roi, size);
    } catch (...) {
        return cv::Mat(); // a picture too large to allocate
    }
}

Roi getBoundingRect(const Roi &roi)
{
    const Extent e = extentOf(roi);
    if (!e.valid)
        return Roi(RoiType::Rect, rectParams(cv::Point(0, 0), cv::Point(0, 0)));
    const double x0 = std::floor(clampCoord(e.x0));
    const double y0 = std::floor(clampCoord(e.y0));
    const double x1 = std::ceil(clampCoord(e.x1));
    const double y1 = std::ceil(clampCoord(e.y1));
    return Roi(RoiType::Rect, rectParams(cv::Point(int(x0), int(y0)), cv::Point(int(x1 - x0), int(y1 - y0))));
}

} // namespace kbase

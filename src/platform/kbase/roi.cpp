// Region of interest: construction, emptiness and printing.
#include "platform/kbase/roi.h"

#include <cmath>
#include <locale>
#include <sstream>

namespace kbase {

namespace {

// Implements the region value type by pairing a kind with a variant of shape parameters. The
// constructor makes the two agree, and visitors then answer the questions that depend on the
// shape: whether the numbers are finite, whether there is area, and how to print it. The emptiness
// test runs the finiteness test before the area test. Printing checks the kind first, because an
// empty region still carries parameters.
bool finite(const cv::Point2d &p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// One overload per RoiParams alternative, so a newly added alternative does not compile until it
// is handled here.
struct FiniteVisitor
{
    // cv::Point holds integers, which cannot be NaN or infinite.
    bool operator()(const rectParams &) const { return true; }
    bool operator()(const rotatedRectParams &p) const
    {
        return finite(p.center) && finite(p.size) && std::isfinite(p.angle);
    }
    bool operator()(const circleParams &p) const { return finite(p.center) && std::isfinite(p.radius); }
    bool operator()(const ringParams &p) const
    {
        return finite(p.center) && std::isfinite(p.innerRadius) && std::isfinite(p.outerRadius);
    }
    bool operator()(const lineParams &p) const { return finite(p.p1) && finite(p.p2); }
    bool operator()(const lineSegmentParams &p) const { return finite(p.start) && finite(p.end); }
    bool operator()(const polygonParams &p) const
    {
        // With no points the loop is skipped and the polygon counts as finite; AreaVisitor turns
        // it down instead.
        for (const cv::Point2d &pt : p.points) {
            if (!finite(pt))
                return false;
        }
        return true;
    }
};

struct AreaVisitor
{
    bool operator()(const rectParams &p) const { return p.size.x > 0 && p.size.y > 0; }
    bool operator()(const rotatedRectParams &p) const { return p.size.x > 0 && p.size.y > 0; }
    bool operator()(const circleParams &p) const { return p.radius > 0; }
    // Both tests matter: radii -3 and -1 pass outer > inner yet enclose nothing, while a negative
    // inner radius with a positive outer one is accepted.
    bool operator()(const ringParams &p) const { return p.outerRadius > 0 && p.outerRadius > p.innerRadius; }
    bool operator()(const lineParams &) const { return false; }
    bool operator()(const lineSegmentParams &) const { return false; }
    bool operator()(const polygonParams &p) const { return p.points.size() >= 3; }
};

struct PrintVisitor
{
    std::ostream &os;
    void operator()(const rectParams &p) const
    {
        os << "rect x=" << p.origin.x << " y=" << p.origin.y << " w=" << p.size.x << " h=" << p.size.y;
    }
    void operator()(const rotatedRectParams &p) const
    {
        os << "rotatedRect cx=" << p.center.x << " cy=" << p.center.y << " w=" << p.size.x << " h=" << p.size.y
           << " angle=" << p.angle;
    }
    void operator()(const circleParams &p) const
    {
        os << "circle cx=" << p.center.x << " cy=" << p.center.y << " r=" << p.radius;
    }
    void operator()(const ringParams &p) const
    {
        os << "ring cx=" << p.center.x << " cy=" << p.center.y << " rin=" << p.innerRadius << " rout=" << p.outerRadius;
    }
    void operator()(const lineParams &p) const
    {
        os << "line x1=" << p.p1.x << " y1=" << p.p1.y << " x2=" << p.p2.x << " y2=" << p.p2.y;
    }
    void operator()(const lineSegmentParams &p) const
    {
        os << "lineSegment x1=" << p.start.x << " y1=" << p.start.y << " x2=" << p.end.x << " y2=" << p.end.y;
    }
    void operator()(const polygonParams &p) const
    {
        os << "polygon n=" << p.points.size();
        for (const cv::Point2d &pt : p.points)
            os << " (" << pt.x << "," << pt.y << ")";
    }
};

} // namespace

Roi::Roi()
    : m_type(RoiType::Empty)
    , m_params(rectParams())
    , m_flag(0)
{ }

Roi::Roi(RoiType type, const RoiParams &params, int flag)
    : m_type(type)
    , m_params(params)
    , m_flag(flag)
{
    // Circle (2) given with rectParams (index 0) becomes Empty. The parameters are kept as passed,
    // so callers must check the type before trusting them. Empty is -1 and matches no index.
    if (static_cast<int>(type) != static_cast<int>(params.index()))
        m_type = RoiType::Empty;
}

int Roi::getType() const
{
    return static_cast<int>(m_type);
}

const RoiParams &Roi::getRoiParams() const
{
    return m_params;
}

int Roi::getFlag() const
{
    return m_flag;
}

bool Roi::isFinite() const
{
    // Looks at the parameters only, so a default-constructed ROI is finite although it is empty.
    return std::visit(FiniteVisitor(), m_params);
}

bool Roi::IsEmpty() const
{
    // Finiteness has to be settled first, since an infinite radius would pass the area test's
    // radius > 0.
    if (m_type == RoiType::Empty || !isFinite())
        return true;
    return !std::visit(AreaVisitor(), m_params);
}

std::ostream &operator<<(std::ostream &os, const Roi &roi)
{
    // Numbers never follow the user's locale.
    std::ostringstream text;
    // A new stream starts with the global locale, which could print 1234 as 1,234.
    text.imbue(std::locale::classic());
    text << "Roi(";
    if (roi.getType() == static_cast<int>(RoiType::Empty))
        text << "empty";
    else
        std::visit(PrintVisitor { text }, roi.getRoiParams());
    text << ")";
    // Inserted as one string, so the precision and number format set on os do not reach the
    // values, and a field width applies to the whole text.
    return os << text.str();
}

} // namespace kbase

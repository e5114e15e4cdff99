// Region masks, bounding rectangles, emptiness, printing and fixtures of the imaging layer.
#include "platform/kbase/kbase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

namespace {

const double kPi = 3.14159265358979323846;

// Throws if the region doesn't hold rectangle parameters. Used on a bounding rectangle, it
// therefore also checks that the result is a plain rectangle, whatever the shape was.
cv::Rect rectOf(const kbase::Roi &roi)
{
    const auto &p = std::get<kbase::rectParams>(roi.getRoiParams());
    return cv::Rect(p.origin.x, p.origin.y, p.size.x, p.size.y);
}

kbase::Roi rect(int x, int y, int w, int h)
{
    return kbase::Roi(kbase::RoiType::Rect, kbase::rectParams({ x, y }, { w, h }));
}

// The position is the centre, not a corner as for the plain rectangle, and the angle is in
// radians.
kbase::Roi rotated(double cx, double cy, double w, double h, double angle)
{
    return kbase::Roi(kbase::RoiType::RotatedRect, kbase::rotatedRectParams({ cx, cy }, { w, h }, angle));
}

kbase::Roi circle(double cx, double cy, double r)
{
    return kbase::Roi(kbase::RoiType::Circle, kbase::circleParams({ cx, cy }, r));
}

kbase::Roi ring(double cx, double cy, double rin, double rout)
{
    return kbase::Roi(kbase::RoiType::Ring, kbase::ringParams({ cx, cy }, rin, rout));
}

kbase::Roi polygon(std::vector<cv::Point2d> points)
{
    return kbase::Roi(kbase::RoiType::Polygon, kbase::polygonParams(points));
}

// The same region moved by (dx, dy).
kbase::Roi shifted(const kbase::Roi &roi, double dx, double dy)
{
    // The parameters are a variant, so each shape is tried in turn and rebuilt with its own
    // position moved; sizes, radii and angles stay.
    const kbase::RoiParams &params = roi.getRoiParams();
    const auto type = static_cast<kbase::RoiType>(roi.getType());
    // Plain rectangles have whole-number corners, so a fractional shift would lose its fraction
    // here and move them less than other shapes. Callers should pass whole numbers.
    if (auto p = std::get_if<kbase::rectParams>(&params))
        return kbase::Roi(type, kbase::rectParams(p->origin + cv::Point(int(dx), int(dy)), p->size));
    if (auto p = std::get_if<kbase::rotatedRectParams>(&params))
        return kbase::Roi(type, kbase::rotatedRectParams(p->center + cv::Point2d(dx, dy), p->size, p->angle));
    if (auto p = std::get_if<kbase::circleParams>(&params))
        return kbase::Roi(type, kbase::circleParams(p->center + cv::Point2d(dx, dy), p->radius));
    if (auto p = std::get_if<kbase::ringParams>(&params))
        return kbase::Roi(type, kbase::ringParams(p->center + cv::Point2d(dx, dy), p->innerRadius, p->outerRadius));
    // What remains must be a polygon; line parameters would throw here. This is a copy, so the
    // points of the region passed in don't move.
    auto poly = std::get<kbase::polygonParams>(params);
    for (auto &pt : poly.points)
        pt += cv::Point2d(dx, dy);
    return kbase::Roi(type, poly);
}

// Looks for a marked pixel outside the box. OpenCV's contains leaves out the right and bottom
// edges, so a box that is one pixel short is noticed. An empty mask passes, which is why some
// tests count its pixels as well.
bool maskInside(const cv::Mat &mask, const cv::Rect &box)
{
    for (int r = 0; r < mask.rows; ++r) {
        for (int c = 0; c < mask.cols; ++c) {
            if (mask.at<uchar>(r, c) && !box.contains(cv::Point(c, r)))
                return false;
        }
    }
    return true;
}

} // namespace

TEST(KbaseMask, rectCoversItsPixelsAndNoMore)
{
    const cv::Mat mask = kbase::getMask(rect(10, 20, 100, 50), cv::Size(200, 100));
    ASSERT_EQ(mask.type(), CV_8UC1);
    ASSERT_EQ(mask.size(), cv::Size(200, 100));
    // 100 x 50 pixels. The last covered column is 10 + 100 - 1 = 109 and the last row 20 + 50 - 1
    // = 69; the four probes below test both sides of that corner.
    EXPECT_EQ(cv::countNonZero(mask), 5000);
    EXPECT_EQ(mask.at<uchar>(20, 10), 255);
    EXPECT_EQ(mask.at<uchar>(69, 109), 255);
    EXPECT_EQ(mask.at<uchar>(69, 110), 0);
    EXPECT_EQ(mask.at<uchar>(70, 109), 0);
}

TEST(KbaseMask, rotatedRectFollowsPixelCentresAtRightAngles)
{
    const cv::Size size(200, 100);
    // Centred at (50, 25) with no turn, the rectangle spans 0 to 100 and 0 to 50, so it must match
    // the plain one pixel by pixel.
    const cv::Mat upright = kbase::getMask(rotated(50, 25, 100, 50, 0.0), size);
    EXPECT_EQ(cv::countNonZero(upright != kbase::getMask(rect(0, 0, 100, 50), size)), 0);

    // After a quarter turn the shape is 50 wide and 100 high around (50, 25), so it spans x from
    // 25 to 75 and y from -25 to 75. The mask loses the 25 rows above the picture and keeps 50 x
    // 75 = 3750 pixels.
    const kbase::Roi turned = rotated(50, 25, 100, 50, kPi / 2);
    const cv::Mat mask = kbase::getMask(turned, size);
    EXPECT_EQ(cv::countNonZero(mask), 3750);
    EXPECT_EQ(cv::countNonZero(mask(cv::Rect(25, 0, 50, 75))), 3750);
    // The bounding rectangle takes no picture size and isn't clipped, so it still starts at -25.
    EXPECT_EQ(rectOf(kbase::getBoundingRect(turned)), cv::Rect(25, -25, 50, 100));
}

TEST(KbaseMask, circleAndRingUseCentreDistance)
{
    const cv::Size size(200, 100);
    // A pixel belongs to the disc when its centre is within the radius. That gives 316 pixels,
    // close to the area of about 314, all within columns 40 to 59.
    const kbase::Roi c = circle(50, 50, 10);
    const cv::Mat mask = kbase::getMask(c, size);
    EXPECT_EQ(cv::countNonZero(mask), 316);
    EXPECT_EQ(cv::countNonZero(mask(cv::Rect(40, 0, 20, 100))), 316);
    EXPECT_EQ(rectOf(kbase::getBoundingRect(c)), cv::Rect(40, 40, 20, 20));

    // The ring is the disc minus the pixels strictly closer than the inner radius.
    const cv::Mat ringMask = kbase::getMask(ring(50, 50, 5, 10), size);
    const cv::Mat inner = kbase::getMask(circle(50, 50, 5), size);
    // Counted here by the centre test itself, strictly below 5 x 5 = 25, so the expected ring
    // doesn't depend on the disc mask.
    int innerStrict = 0;
    for (int r = 0; r < 100; ++r)
        for (int col = 0; col < 200; ++col) {
            const double dx = col + 0.5 - 50, dy = r + 0.5 - 50;
            innerStrict += dx * dx + dy * dy < 25 ? 1 : 0;
        }
    EXPECT_EQ(cv::countNonZero(ringMask), 316 - innerStrict);
    // Pixels exactly at the inner radius would belong to both shapes. There are none here: the
    // centre offsets are odd halves, so their squares add up to a number ending in .5 and can't
    // equal 25.
    EXPECT_EQ(cv::countNonZero(ringMask & inner), cv::countNonZero(inner) - innerStrict);
    EXPECT_EQ(rectOf(kbase::getBoundingRect(ring(50, 50, 5, 10))), cv::Rect(40, 40, 20, 20));
}

TEST(KbaseMask, polygonIncludesItsEdges)
{
    // The slanted side is the line x + y = 10. The rows hold 10, 9 and so on down to 1 pixel, 55
    // together.
    const kbase::Roi triangle = polygon({ { 0, 0 }, { 10, 0 }, { 0, 10 } });
    const cv::Mat mask = kbase::getMask(triangle, cv::Size(20, 20));
    // Centres (c + 0.5, r + 0.5) with c + r + 1 <= 10.
    EXPECT_EQ(cv::countNonZero(mask), 55);
    // The centre (9.5, 0.5) adds up to exactly 10 and lies on the side, so it counts. One row
    // lower the sum is 11, which is outside.
    EXPECT_EQ(mask.at<uchar>(0, 9), 255);
    EXPECT_EQ(mask.at<uchar>(1, 9), 0);
    // Low ends are rounded down and high ends up, so that the box holds the whole shape: x from
    // 0.5 to 9.5 becomes 0 to 10, and y from 1.2 to 7.9 becomes 1 to 8, a height of 7.
    EXPECT_EQ(rectOf(kbase::getBoundingRect(polygon({ { 0.5, 1.2 }, { 9.5, 3 }, { 4, 7.9 } }))), cv::Rect(0, 1, 10, 7));
}

TEST(KbaseMask, shapesCrossingTheBorderAreClippedNotShifted)
{
    // Each shape is drawn on a 60 x 40 picture and on a larger canvas where it lies
    // whole; the picture's mask must equal the canvas window it covers.
    const cv::Size size(60, 40);
    // A whole number, so plain rectangles move by exactly as much as the shapes with fractional
    // positions.
    const int pad = 100;
    // The shapes cross different sides and corners, and some cover the picture or have fractional
    // or turned edges. A clip that moved the origin instead of cutting would change the pixels
    // that remain.
    const std::vector<kbase::Roi> shapes = {
        rect(-15, -10, 40, 30),
        rect(45, 30, 40, 30),
        rect(-200, -200, 1000, 1000),
        rotated(0, 20, 50, 20, 0.7),
        rotated(58, 38, 30, 12, -2.1),
        circle(-3, 15, 12),
        circle(59.5, 39.5, 8.25),
        ring(60, 0, 6, 14),
        ring(30, 20, 10, 40),
        polygon({ { -10, -5 }, { 30, 8 }, { 12, 50 } }),
        polygon({ { 55, 10 }, { 80, 20 }, { 70, 45 }, { 50, 35 } }),
    };
    for (const kbase::Roi &roi : shapes) {
        // The printed shape names the case if a check fails.
        std::ostringstream name;
        name << roi;
        SCOPED_TRACE(name.str());
        const cv::Mat mask = kbase::getMask(roi, size);
        ASSERT_EQ(mask.size(), size);
        // The added 1000 leaves room on the right and below for the largest rectangle, whose far
        // edge lies at -200 + 1000 + 100 = 900 after the shift.
        const cv::Mat canvas = kbase::getMask(shifted(roi, pad, pad),
                                              cv::Size(size.width + 2 * pad + 1000, size.height + 2 * pad + 1000));
        const cv::Mat window = canvas(cv::Rect(pad, pad, size.width, size.height));
        EXPECT_EQ(cv::countNonZero(mask != window), 0);
        // Without this, two empty masks would agree and the case would prove nothing.
        EXPECT_GT(cv::countNonZero(mask), 0);
        EXPECT_TRUE(maskInside(mask, rectOf(kbase::getBoundingRect(roi))));
    }
}

TEST(KbaseMask, roisWhollyOutsideOrWithoutAreaGiveEmptyMasks)
{
    const cv::Size size(50, 50);
    // The rectangle from -20 with size 20 ends exactly at 0 and so touches no pixel, and lines
    // count as having no area. The last entries try the arithmetic: NaN fails ordinary
    // comparisons, 1e12 doesn't fit an int, and 2000000000 + 2000000000 overflows a 32-bit sum.
    const std::vector<kbase::Roi> rois = {
        kbase::Roi(),
        rect(60, 0, 10, 10),
        rect(-20, -20, 20, 20),
        circle(-30, 25, 20),
        rotated(25, 200, 30, 30, 0.3),
        rect(5, 5, 0, 10),
        kbase::Roi(kbase::RoiType::Line, kbase::lineParams({ 0, 0 }, { 40, 40 })),
        kbase::Roi(kbase::RoiType::LineSegment, kbase::lineSegmentParams({ 0, 10 }, { 40, 10 })),
        circle(std::numeric_limits<double>::quiet_NaN(), 10, 5),
        circle(1e12, -1e12, 10),
        rect(2000000000, 0, 2000000000, 10),
    };
    for (const kbase::Roi &roi : rois) {
        std::ostringstream name;
        name << roi;
        SCOPED_TRACE(name.str());
        const cv::Mat mask = kbase::getMask(roi, size);
        // A region without pixels still gives a mask of the requested size, so callers can combine
        // it with other masks.
        ASSERT_EQ(mask.size(), size);
        EXPECT_EQ(cv::countNonZero(mask), 0);
    }
    EXPECT_EQ(kbase::getMask(rect(0, 0, 10, 10), cv::Size(0, 0)).total(), 0u);
}

// Discs and rings are filled row by row; every pixel must still follow the centre-distance test,
// also for tiny, half-pixel and off-picture shapes.
TEST(KbaseMask, discsAndRingsMatchThePixelCentreTestEverywhere)
{
    // The fixed seed gives the same shapes on each run, so a failure can be repeated.
    cv::RNG rng(777);
    const cv::Size size(90, 70);
    for (int i = 0; i < 600; ++i) {
        const double cx = rng.uniform(-30.0, 120.0), cy = rng.uniform(-30.0, 100.0);
        // One case in seven has a radius below 1.5, where a disc may miss the pixel centres
        // altogether.
        const double outer = i % 7 == 0 ? rng.uniform(0.0, 1.5) : rng.uniform(0.0, 60.0);
        // Starting at -2 brings in negative inner radii. They must act like zero, which is why the
        // reference below raises them to zero before squaring; otherwise -2 would cut a hole of
        // radius 2.
        const double inner = i % 3 == 0 ? rng.uniform(-2.0, outer) : 0.0;
        // Odd cases are rings and even ones discs, so the inner radius goes unused in half of
        // them.
        const bool isRing = i % 2 == 1;
        const kbase::Roi roi = isRing ? ring(cx, cy, inner, outer) : circle(cx, cy, outer);
        const cv::Mat mask = kbase::getMask(roi, size);
        cv::Mat expected = cv::Mat::zeros(size, CV_8UC1);
        const double rin = std::max(0.0, inner);
        for (int r = 0; r < size.height; ++r)
            for (int col = 0; col < size.width; ++col) {
                const double dx = col + 0.5 - cx, dy = r + 0.5 - cy;
                const double d2 = dx * dx + dy * dy;
                // Both limits are inclusive: a centre exactly on the outer or inner circle belongs
                // to the shape.
                if (d2 <= outer * outer && (!isRing || rin * rin <= d2))
                    expected.at<uchar>(r, col) = 255;
            }
        // No pixel may differ, so the row filling has to agree with this test right at the border.
        // Stopping at the first failure avoids hundreds of repeats.
        ASSERT_EQ(cv::countNonZero(mask != expected), 0) << roi;
    }
}

// Rotated rectangles are filled row by row; every pixel must still follow the centre test in the rectangle's own
// axes (half-open edges), also at right angles, for slivers thinner than a pixel and for rectangles off the picture.
TEST(KbaseMask, rotatedRectsMatchThePixelCentreTestEverywhere)
{
    cv::RNG rng(4242);
    const cv::Size size(90, 70);
    const double rightAngles[] = { 0.0, kPi / 2, kPi, -kPi / 2, 2 * kPi };
    for (int i = 0; i < 600; ++i) {
        const double cx = rng.uniform(-30.0, 120.0), cy = rng.uniform(-30.0, 100.0);
        // Some on whole and half pixels, where the half-open edges decide.
        const double w = i % 5 == 0 ? double(rng.uniform(0, 40))
            : i % 7 == 0            ? rng.uniform(0.0, 1.5)
                                    : rng.uniform(0.0, 90.0);
        const double h = i % 5 == 1 ? double(rng.uniform(0, 40)) : rng.uniform(0.0, 60.0);
        // Dividing by 4 before the remainder makes the right angles take turns: cases 0, 4 and 8
        // use the first, second and third.
        const double angle = i % 4 == 0 ? rightAngles[i / 4 % 5] : rng.uniform(-7.0, 7.0);
        // Rounding the centre puts edges right on pixel centres. With centre x 20, width 5 and no
        // turn, the edges are 17.5 and 22.5: column 17 has its centre on the left edge and is in,
        // column 22 has it on the right edge and is out, leaving 5 columns.
        const kbase::Roi roi
            = rotated(i % 3 == 0 ? std::round(cx) : cx, i % 3 == 0 ? std::round(cy) + 0.5 : cy, w, h, angle);
        // Read back from the region because the centre may have been rounded; the unrounded values
        // above would give a different reference.
        const auto &p = std::get<kbase::rotatedRectParams>(roi.getRoiParams());
        double c = std::cos(angle), s = std::sin(angle);
        // The cosine of a quarter turn comes out near 6e-17 and not 0. Without this snap, centres
        // lying on an edge could fall to either side by rounding error alone.
        c = std::abs(c) < 1e-12 ? 0.0 : c;
        s = std::abs(s) < 1e-12 ? 0.0 : s;
        cv::Mat expected = cv::Mat::zeros(size, CV_8UC1);
        for (int r = 0; r < size.height; ++r)
            for (int col = 0; col < size.width; ++col) {
                const double dx = col + 0.5 - p.center.x, dy = r + 0.5 - p.center.y;
                // The offset from the centre is projected on the rectangle's own axes: u runs
                // along its width and v along its height.
                const double u = dx * c + dy * s, v = -dx * s + dy * c;
                // The low edges count and the high ones don't, so two rectangles that share an
                // edge share no pixel.
                if (-w / 2 <= u && u < w / 2 && -h / 2 <= v && v < h / 2)
                    expected.at<uchar>(r, col) = 255;
            }
        ASSERT_EQ(cv::countNonZero(kbase::getMask(roi, size) != expected), 0) << roi;
    }
}

TEST(KbaseMask, maskStaysInsideBoundingRectForRandomRois)
{
    cv::RNG rng(12345);
    const cv::Size size(80, 60);
    // The remainder picks the shape, so each of the five kinds gets 80 cases.
    for (int i = 0; i < 400; ++i) {
        const double cx = rng.uniform(-20.0, 100.0), cy = rng.uniform(-20.0, 80.0);
        // Both sizes are at least 1, so the whole-number rectangle below keeps an area after its
        // fraction is dropped.
        const double a = rng.uniform(1.0, 40.0), b = rng.uniform(1.0, 40.0);
        kbase::Roi roi;
        switch (i % 5) {
        case 0:
            roi = rect(int(cx), int(cy), int(a), int(b));
            break;
        case 1:
            roi = rotated(cx, cy, a, b, rng.uniform(-7.0, 7.0));
            break;
        case 2:
            roi = circle(cx, cy, a / 2);
            break;
        case 3:
            // Ordering the two sizes and adding 0.5 keeps the outer radius above the inner one;
            // otherwise the ring would be empty and test nothing.
            roi = ring(cx, cy, std::min(a, b) / 2, std::max(a, b) / 2 + 0.5);
            break;
        default:
            roi = polygon({ { cx, cy }, { cx + a, cy + b / 3 }, { cx - a / 2, cy + b }, { cx - 3, cy + b / 5 } });
            break;
        }
        // The box is worked out from the region alone, without the picture size, so shapes hanging
        // over the border are covered, too.
        const cv::Rect box = rectOf(kbase::getBoundingRect(roi));
        EXPECT_TRUE(maskInside(kbase::getMask(roi, size), box)) << roi;
    }
}

TEST(KbaseRoi, typeAndEmptinessFollowTheParameters)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        const char *what;
        kbase::Roi roi;
        int type;
        bool empty;
    };
    // The type numbers run from 0 for a rectangle to 6 for a polygon, and -1 stands for no usable
    // region, also when the type and the parameters disagree. Lines keep their type but count as
    // empty. A ring needs a positive outer radius as well as one above the inner: -1 and 0 are in
    // order, yet the ring is empty.
    const std::vector<Case> cases = {
        { "default", kbase::Roi(), -1, true },
        { "rect", rect(0, 0, 5, 5), 0, false },
        { "rect zero width", rect(0, 0, 0, 5), 0, true },
        { "rect negative height", rect(0, 0, 5, -1), 0, true },
        { "rotated", rotated(5, 5, 4, 2, 1), 1, false },
        { "rotated flat", rotated(5, 5, 4, 0, 1), 1, true },
        { "rotated nan angle", rotated(5, 5, 4, 2, nan), 1, true },
        { "circle", circle(1, 1, 0.5), 2, false },
        { "circle zero radius", circle(1, 1, 0), 2, true },
        { "ring", ring(1, 1, 0, 2), 3, false },
        { "ring outer not above inner", ring(1, 1, 2, 2), 3, true },
        { "ring zero outer", ring(1, 1, -1, 0), 3, true },
        { "line", kbase::Roi(kbase::RoiType::Line, kbase::lineParams({ 0, 0 }, { 5, 5 })), 4, true },
        { "segment", kbase::Roi(kbase::RoiType::LineSegment, kbase::lineSegmentParams({ 0, 0 }, { 5, 5 })), 5, true },
        { "polygon", polygon({ { 0, 0 }, { 1, 0 }, { 0, 1 } }), 6, false },
        { "polygon two points", polygon({ { 0, 0 }, { 1, 0 } }), 6, true },
        { "polygon nan point", polygon({ { 0, 0 }, { 1, nan }, { 0, 1 } }), 6, true },
        { "type disagrees with params", kbase::Roi(kbase::RoiType::Circle, kbase::rectParams({ 0, 0 }, { 5, 5 })), -1,
          true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.roi.getType(), c.type);
        EXPECT_EQ(c.roi.IsEmpty(), c.empty);
    }
    // The third argument is a number the region just carries; it has no part in type or emptiness.
    EXPECT_EQ(kbase::Roi(kbase::RoiType::Rect, kbase::rectParams({ 0, 0 }, { 1, 1 }), 7).getFlag(), 7);
}

TEST(KbaseRoi, boundingRectOfLinesAndEmptyRois)
{
    EXPECT_EQ(rectOf(kbase::getBoundingRect(kbase::Roi())), cv::Rect(0, 0, 0, 0));
    // A line counts as empty but still has a box. Its ends may come in either order: x from 2.2 to
    // 10.5 becomes 2 to 11, a width of 9, and y runs from 5 to 40, a height of 35.
    EXPECT_EQ(rectOf(kbase::getBoundingRect(
                  kbase::Roi(kbase::RoiType::LineSegment, kbase::lineSegmentParams({ 10.5, 40 }, { 2.2, 5 })))),
              cv::Rect(2, 5, 9, 35));
    // Whole-number rectangles come back unchanged, negative corner included.
    EXPECT_EQ(rectOf(kbase::getBoundingRect(rect(-5, 3, 10, 4))), cv::Rect(-5, 3, 10, 4));
}

TEST(KbaseRoi, printsOneLineWithClassicNumbers)
{
    // Numbers have the usual stream form of six significant digits without trailing zeros, so a
    // sixth of pi prints as 0.523599 and 60.0 as 60.
    const std::vector<std::pair<kbase::Roi, std::string>> cases = {
        { kbase::Roi(), "Roi(empty)" },
        { rect(10, 20, 100, 50), "Roi(rect x=10 y=20 w=100 h=50)" },
        { rotated(60, 45, 100, 50, kPi / 6), "Roi(rotatedRect cx=60 cy=45 w=100 h=50 angle=0.523599)" },
        { circle(50, 50, 10), "Roi(circle cx=50 cy=50 r=10)" },
    };
    for (const auto &c : cases) {
        std::ostringstream out;
        out << c.first;
        EXPECT_EQ(out.str(), c.second);
    }
}

TEST(KbaseXImage, keepsPixelsSharedAndFixesBadTransforms)
{
    cv::Mat pixels(4, 6, CV_8UC1, cv::Scalar(7));
    // The transform has to be 3 x 3. A 2 x 2 one is replaced by the 3 x 3 identity instead of
    // being refused, so users of the image can multiply with it without checking its size.
    const kbase::XImage image(pixels, cv::Mat::eye(2, 2, CV_64F), 3);
    EXPECT_EQ(image.getFlag(), 3);
    ASSERT_EQ(image.getTransform().size(), cv::Size(3, 3));
    EXPECT_EQ(cv::countNonZero(image.getTransform() != cv::Mat::eye(3, 3, CV_64F)), 0);
    // The image holds a reference to the caller's pixels and makes no copy. A write after
    // construction therefore shows through, and whoever needs a fixed picture must clone it first.
    pixels.at<uchar>(1, 1) = 9;
    EXPECT_EQ(image.getImage().at<uchar>(1, 1), 9);

    kbase::XImage out;
    EXPECT_TRUE(out.IsEmpty());
    cv::Mat callerMat;
    out.setImage(pixels);
    EXPECT_FALSE(out.IsEmpty());
    EXPECT_TRUE(callerMat.empty());
}

TEST(KbaseFixture, carriesRoisByTheReferenceToCurrentMotion)
{
    kbase::Fixture fixture;
    // Zero means the pose was accepted. The two poses define the motion: turn back by a sixth of
    // pi and carry the point (200, 150) to (50, 20).
    ASSERT_EQ(fixture.SetReferenceROI(rotated(200, 150, 100, 40, kPi / 6)), 0);
    ASSERT_EQ(fixture.SetCurrentROI(rotated(50, 20, 100, 40, 0)), 0);

    // The first region lies 30 along the reference's own width axis, so it lands 30 to the right
    // of the new centre, at (80, 20), with angle 0. The second lies 10 along the height axis and
    // lands at (50, 30); its angle goes from 0 to minus a sixth of pi.
    const std::vector<kbase::Roi> in = {
        rotated(200 + 30 * std::cos(kPi / 6), 150 + 30 * std::sin(kPi / 6), 10, 5, kPi / 6),
        rotated(200 - 10 * std::sin(kPi / 6), 150 + 10 * std::cos(kPi / 6), 10, 5, 0),
        kbase::Roi(),
        rect(190, 140, 20, 20),
    };
    // Filled beforehand to show that the old content is replaced and not added to.
    std::vector<kbase::Roi> out = { circle(1, 1, 1) };
    ASSERT_EQ(fixture.UpdateFollowingROI(in, out), 0);
    ASSERT_EQ(out.size(), 4u);

    const auto &a = std::get<kbase::rotatedRectParams>(out[0].getRoiParams());
    EXPECT_NEAR(a.center.x, 80, 1e-9);
    EXPECT_NEAR(a.center.y, 20, 1e-9);
    EXPECT_NEAR(a.angle, 0, 1e-9);
    EXPECT_EQ(a.size, cv::Point2d(10, 5));
    const auto &b = std::get<kbase::rotatedRectParams>(out[1].getRoiParams());
    EXPECT_NEAR(b.center.x, 50, 1e-9);
    EXPECT_NEAR(b.center.y, 30, 1e-9);
    EXPECT_NEAR(b.angle, -kPi / 6, 1e-9);
    EXPECT_EQ(out[2].getType(), -1);
    // A rect becomes a rotated rect around its moved centre.
    ASSERT_EQ(out[3].getType(), 1);
    // The rectangle's centre is 190 + 10 = 200 and 140 + 10 = 150, the reference centre itself, so
    // it moves exactly to the current one. It needs the turned type because a plain rectangle has
    // no angle.
    const auto &d = std::get<kbase::rotatedRectParams>(out[3].getRoiParams());
    EXPECT_NEAR(d.center.x, 50, 1e-9);
    EXPECT_NEAR(d.center.y, 20, 1e-9);
    EXPECT_NEAR(d.angle, -kPi / 6, 1e-9);
}

TEST(KbaseFixture, unsetPoseCopiesTheInput)
{
    kbase::Fixture fixture;
    const std::vector<kbase::Roi> in = { rect(1, 2, 3, 4) };
    std::vector<kbase::Roi> out;
    // The code 2 says that a pose is missing. The regions are handed on unmoved, so a caller that
    // goes on regardless still has something to work with.
    EXPECT_EQ(fixture.UpdateFollowingROI(in, out), 2);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(rectOf(out[0]), cv::Rect(1, 2, 3, 4));

    EXPECT_EQ(fixture.SetReferenceROI(rect(0, 0, 10, 10)), 0);
    // A line can't serve as a pose and is refused with 1. The current pose stays unset, so the
    // update still answers 2 although the reference is now there.
    EXPECT_EQ(fixture.SetCurrentROI(kbase::Roi(kbase::RoiType::Line, kbase::lineParams({ 0, 0 }, { 1, 1 }))), 1);
    EXPECT_EQ(fixture.UpdateFollowingROI(in, out), 2);
    EXPECT_EQ(fixture.SetCurrentROI(kbase::Roi()), 1);
}

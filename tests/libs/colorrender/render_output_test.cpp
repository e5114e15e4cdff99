// The render mask of ztcolor_render against a reference built from OpenCV's own conversions.
#include "colorrender/color_render.h"
#include "platform/kbase/geometry.h"

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>
#include <tbb/task_arena.h>

namespace cr = zt_tools::color_render;

namespace {

// A YUYV picture with its HSV and luma as OpenCV computes them.
struct Scene
{
    cv::Mat yuyv;
    cv::Mat hsv;
    // The raw Y bytes, not the HSV value channel: the brightness mode thresholds these directly.
    cv::Mat luma;
};

// The width must be even, since YUYV stores chroma per pair of pixels. The same seed gives the
// same picture on each run, which keeps failures repeatable.
Scene randomScene(int width, int height, uint64 seed)
{
    Scene s;
    s.yuyv.create(height, width, CV_8UC2);
    cv::RNG rng(seed);
    rng.fill(s.yuyv, cv::RNG::UNIFORM, 0, 256);
    cv::Mat rgb;
    cv::cvtColor(s.yuyv, rgb, cv::COLOR_YUV2RGB_YUYV);
    cv::cvtColor(rgb, s.hsv, cv::COLOR_RGB2HSV);
    cv::extractChannel(s.yuyv, s.luma, 0);
    return s;
}

struct Settings
{
    // The bounds come as lower and upper hue, then saturation, then value, and all of them are
    // inclusive.
    cr::threshold_hsv range { 20, 80, 40, 255, 30, 255 };
    bool reverse = false;
    bool hReverse = false;
    bool useValue = false;
    // 0 leaves the mask alone, 1 opens it and 2 closes it, with a square of morphSize pixels a
    // side.
    int morphType = 0;
    int morphSize = 3;
    // The sign selects the operation and the size the number of passes: -2 erodes twice, 2 dilates
    // twice, 0 does nothing.
    int count = 0;
};

cr::TrainParams paramsOf(const Settings &s)
{
    cr::TrainParams p;
    p.SetHSVRange(s.range);
    p.SetReverse(s.reverse);
    p.SetH_Reverse(s.hReverse);
    p.SetUseValue(s.useValue);
    p.SetMorphFilter(s.morphType, s.morphSize);
    p.SetCount(s.count);
    return p;
}

// The expected mask: pixel pairs touching the ROI are thresholded, then morphology,
// then only the ROI's pixels are kept.
cv::Mat expectedMask(const Scene &scene, const Settings &s, const kbase::Roi &roi)
{
    const cv::Mat mask = kbase::getMask(roi, scene.yuyv.size());
    cv::Mat pre = cv::Mat::zeros(scene.yuyv.size(), CV_8UC1);
    const cr::threshold_hsv &r = s.range;
    for (int y = 0; y < pre.rows; ++y) {
        for (int x = 0; x < pre.cols; ++x) {
            // x ^ 1 is the other pixel of the pair, 4 for 5 and 5 for 4. A pixel outside the ROI
            // still takes part if its partner is inside, because morphology can carry its value
            // over the edge. Pairs wholly outside stay 0 even with reverse.
            if (!mask.at<uchar>(y, x) && !mask.at<uchar>(y, x ^ 1))
                continue;
            const cv::Vec3b hsv = scene.hsv.at<cv::Vec3b>(y, x);
            bool in;
            if (s.useValue) {
                // The brightness mode compares the luma byte with the value bounds and skips hue
                // and saturation altogether.
                const int luma = scene.luma.at<uchar>(y, x);
                in = r.v_min <= luma && luma <= r.v_max;
            } else {
                const bool sv = r.s_min <= hsv[1] && hsv[1] <= r.s_max && r.v_min <= hsv[2] && hsv[2] <= r.v_max;
                // Both forms include their bounds: with 40..120 the wrapped form keeps 0..40 and
                // 120 upwards, so hues 40 and 120 pass either way. The wrapped form is therefore
                // not the exact complement of the plain one.
                const bool h
                    = s.hReverse ? (hsv[0] <= r.h_min || hsv[0] >= r.h_max) : (r.h_min <= hsv[0] && hsv[0] <= r.h_max);
                in = sv && h;
            }
            // Reverse flips the combined answer, not each channel's, and does so before
            // morphology. An erosion thus works on the flipped mask.
            pre.at<uchar>(y, x) = in != s.reverse ? 255 : 0;
        }
    }
    cv::Mat post = pre.clone();
    const cv::Mat square = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(s.morphSize, s.morphSize));
    if (s.morphType == 1)
        cv::morphologyEx(pre, post, cv::MORPH_OPEN, square);
    else if (s.morphType == 2)
        cv::morphologyEx(pre, post, cv::MORPH_CLOSE, square);
    // The count step uses a 3 x 3 square whatever morphSize says, so each pass moves an edge by
    // one pixel.
    const cv::Mat three = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3));
    if (s.count < 0)
        cv::erode(post.clone(), post, three, cv::Point(-1, -1), -s.count);
    else if (s.count > 0)
        cv::dilate(post.clone(), post, three, cv::Point(-1, -1), s.count);
    // Dilation or closing may have set pixels beyond the ROI. They are cut off at the end, after
    // having influenced their neighbours; masking earlier would change the result near the edge.
    return post & mask;
}

cv::Mat render(const Scene &scene, const Settings &s, const kbase::Roi &roi, cr::ErrorCode *code = nullptr)
{
    kbase::XImage out;
    const cr::ErrorCode rc
        = cr::GetRenderOutput(kbase::XImage(scene.yuyv, cv::Mat::eye(3, 3, CV_64F), 0), paramsOf(s), roi, out);
    // A caller that passes code judges the outcome itself; without it, anything but SUCCESS fails
    // the test.
    if (code)
        *code = rc;
    else
        EXPECT_EQ(rc, cr::SUCCESS);
    return out.getImage();
}

kbase::Roi rect(int x, int y, int w, int h)
{
    return kbase::Roi(kbase::RoiType::Rect, kbase::rectParams({ x, y }, { w, h }));
}

} // namespace

TEST(RenderOutput, matchesTheReferenceForEveryModeAndRoiShape)
{
    const Scene scene = randomScene(64, 48, 7);
    Settings plain;
    Settings reversed;
    reversed.reverse = true;
    Settings wrapped;
    wrapped.range = { 40, 120, 20, 255, 20, 255 };
    wrapped.hReverse = true;
    Settings brightness;
    brightness.useValue = true;
    brightness.range = { 90, 90, 250, 0, 60, 180 }; // hue and saturation bounds ignored
    Settings opened;
    opened.range = { 0, 90, 20, 255, 20, 255 };
    opened.morphType = 1;
    Settings closedEroded;
    closedEroded.range = { 0, 90, 20, 255, 20, 255 };
    closedEroded.morphType = 2;
    closedEroded.morphSize = 5;
    closedEroded.count = -2;
    Settings dilated;
    dilated.count = 2;
    Settings eroded;
    // These bounds accept every 8-bit HSV colour, so just the ROI edge shapes the result. The
    // matching rect starts at column 3, whose partner is column 2; since column 2 is set as well,
    // the single erosion does not eat into column 3 from the left.
    eroded.range = { 0, 179, 0, 255, 0, 255 };
    eroded.count = -1;
    Settings upperBounds256; // stored ranges may carry 256 as a saturation or value bound
    upperBounds256.range = { 0, 179, 30, 256, 10, 256 };
    Settings lowerBound256;
    // No byte reaches 256, so the saturation test fails for all pixels. Reverse then turns the
    // whole ROI to 255, which keeps the reference from being empty.
    lowerBound256.range = { 0, 179, 256, 256, 0, 255 };
    lowerBound256.reverse = true;

    struct Case
    {
        const char *what;
        Settings settings;
        kbase::Roi roi;
    };
    const std::vector<Case> cases = {
        { "inside range in a rect", plain, rect(10, 5, 30, 20) },
        { "reverse in a rect", reversed, rect(10, 5, 30, 20) },
        { "wrapped hue", wrapped, rect(0, 0, 64, 48) },
        { "brightness only", brightness, rect(4, 4, 50, 30) },
        { "opening", opened, rect(6, 3, 40, 40) },
        { "closing then two erosions", closedEroded, rect(0, 0, 64, 48) },
        { "two dilations stay in the roi", dilated, rect(20, 10, 20, 20) },
        { "pair half outside an odd rect", eroded, rect(3, 2, 9, 9) },
        { "circle over the corner", plain, kbase::Roi(kbase::RoiType::Circle, kbase::circleParams({ 60, 2 }, 15)) },
        { "rotated rect over the edge", reversed,
          kbase::Roi(kbase::RoiType::RotatedRect, kbase::rotatedRectParams({ 5, 30 }, { 40, 12 }, 0.6)) },
        { "polygon partly outside", wrapped,
          kbase::Roi(kbase::RoiType::Polygon,
                     kbase::polygonParams({ { -10, 10 }, { 50, -5 }, { 70, 60 }, { 20, 40 } })) },
        { "rect larger than the picture", closedEroded, rect(-100, -100, 400, 400) },
        { "bounds of 256 include 255", upperBounds256, rect(0, 0, 64, 48) },
        { "a lower bound of 256 selects nothing", lowerBound256, rect(0, 0, 64, 48) },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const cv::Mat out = render(scene, c.settings, c.roi);
        // Type and size come first as fatal checks, as the comparisons below need matching
        // matrices.
        ASSERT_EQ(out.type(), CV_8UC1);
        ASSERT_EQ(out.size(), scene.yuyv.size());
        const cv::Mat expected = expectedMask(scene, c.settings, c.roi);
        EXPECT_EQ(cv::countNonZero(out != expected), 0);
        // Guards the test itself: if the reference were blank, an implementation returning zeros
        // would pass.
        EXPECT_GT(cv::countNonZero(expected), 0);
        // The mask may hold 0 and 255 and nothing in between, as later steps combine it bit by
        // bit.
        EXPECT_EQ(cv::countNonZero((out != 0) & (out != 255)), 0);
    }
}

TEST(RenderOutput, everyWidthMatchesTheReferenceToItsLastPixel)
{
    // Rows narrower than sixteen pixels, a whole number of sixteen, and widths with a few pixels
    // past the last sixteen.
    Settings plain;
    plain.range = { 0, 90, 20, 255, 20, 255 };
    Settings wrappedReversed;
    wrappedReversed.range = { 40, 120, 20, 255, 20, 255 };
    wrappedReversed.hReverse = true;
    wrappedReversed.reverse = true;
    // Summed over all runs because a single one may select nothing: at width 2 the inner rect is 2
    // - 2 = 0 pixels wide.
    int selected = 0;
    // 18, 34, 46 and 70 leave 2, 2, 14 and 6 pixels after the last full sixteen. Odd widths are
    // absent because rendering rejects them.
    for (const int width : { 2, 6, 14, 16, 18, 34, 46, 70 }) {
        const Scene scene = randomScene(width, 9, uint64(width));
        for (const Settings &s : { plain, wrappedReversed }) {
            // The inner rect starts at column 1 and stops one pixel short of the right edge, so it
            // splits both the first and the last pair.
            for (const kbase::Roi &roi : { rect(0, 0, width, 9), rect(1, 1, width - 2, 7) }) {
                SCOPED_TRACE(::testing::Message() << "width " << width << ", reverse " << s.reverse << ", roi x "
                                                  << std::get<kbase::rectParams>(roi.getRoiParams()).origin.x);
                const cv::Mat out = render(scene, s, roi);
                ASSERT_EQ(out.size(), scene.yuyv.size());
                const cv::Mat expected = expectedMask(scene, s, roi);
                EXPECT_EQ(cv::countNonZero(out != expected), 0);
                selected += cv::countNonZero(expected);
            }
        }
    }
    EXPECT_GT(selected, 0);
}

TEST(RenderOutput, everyYuyvColourIsSelectedAsOpenCvConvertsIt)
{
    struct Case
    {
        cr::threshold_hsv range;
        bool hReverse;
        bool reverse;
    };
    // Bounds on single values of each channel and at their ends, plain and wrapped hues.
    const Case cases[] = {
        { { 20, 90, 40, 255, 40, 255 }, false, false }, { { 0, 0, 0, 255, 0, 255 }, false, false },
        { { 97, 97, 0, 255, 0, 255 }, false, false },   { { 0, 180, 1, 1, 0, 255 }, false, false },
        { { 0, 180, 0, 255, 17, 17 }, false, false },   { { 30, 150, 1, 254, 2, 253 }, true, true },
    };
    constexpr int caseCount = int(sizeof(cases) / sizeof(cases[0]));
    // cv::inRange includes both limits and yields 255 or 0, so the planes can be joined with & and
    // flipped with ~.
    const auto within = [](const cv::Mat &plane, int lo, int hi) {
        cv::Mat in;
        cv::inRange(plane, cv::Scalar(lo), cv::Scalar(hi), in);
        return in;
    };
    // Each row one chroma pair (Cb, Cr), its 256 pixels every luma: all the colours a YUYV picture
    // can hold, in pieces of 1024 chroma pairs whose buffers are reused.
    cv::Mat yuyv(1024, 256, CV_8UC2);
    const cv::Mat everywhere(yuyv.size(), CV_8UC1, cv::Scalar(255));
    cv::Mat rgb, hsv;
    std::vector<cv::Mat> hsvPlanes;
    int differing[caseCount] = {};
    int selected[caseCount] = {};
    // 65536 chroma pairs in steps of 1024 make 64 pieces, which together show 65536 * 256 = 2^24
    // colours.
    for (int firstChroma = 0; firstChroma < 65536; firstChroma += yuyv.rows) {
        for (int row = 0; row < yuyv.rows; ++row) {
            const int chroma = firstChroma + row;
            uchar *p = yuyv.ptr<uchar>(row);
            // Each step writes one pair with two neighbouring lumas, so 128 steps cover 0..255. Cb
            // is the low byte of the chroma number and Cr the high one.
            for (int luma = 0; luma < 256; luma += 2, p += 4) {
                p[0] = uchar(luma);
                p[1] = uchar(chroma & 0xFF);
                p[2] = uchar(luma + 1);
                p[3] = uchar(chroma >> 8);
            }
        }
        cv::cvtColor(yuyv, rgb, cv::COLOR_YUV2RGB_YUYV);
        cv::cvtColor(rgb, hsv, cv::COLOR_RGB2HSV);
        cv::split(hsv, hsvPlanes);
        for (int i = 0; i < caseCount; ++i) {
            const cr::threshold_hsv &r = cases[i].range;
            // The wrapped hue is built as the complement of the open interval: for 30..150 it
            // removes 31..149, so 30 and 150 stay selected.
            const cv::Mat hueIn = cases[i].hReverse ? ~within(hsvPlanes[0], r.h_min + 1, r.h_max - 1)
                                                    : within(hsvPlanes[0], r.h_min, r.h_max);
            const cv::Mat expected
                = hueIn & within(hsvPlanes[1], r.s_min, r.s_max) & within(hsvPlanes[2], r.v_min, r.v_max);
            // The operator is called directly with a full mask and the full row and column range,
            // so neither ROI nor morphology can hide a wrong threshold decision.
            const cv::Mat out = cr::binaryOperator_yuyv(yuyv, r, cases[i].hReverse, cases[i].reverse, false, everywhere,
                                                        0, yuyv.rows, 0, yuyv.cols);
            ASSERT_EQ(out.size(), yuyv.size());
            differing[i] += cv::countNonZero(out != (cases[i].reverse ? ~expected : expected));
            // Counts matches before reversal, so a range that meets no colour at all is noticed
            // even in the reversed case.
            selected[i] += cv::countNonZero(expected);
        }
    }
    for (int i = 0; i < caseCount; ++i) {
        const cr::threshold_hsv &r = cases[i].range;
        SCOPED_TRACE(::testing::Message() << "h " << r.h_min << ".." << r.h_max << (cases[i].hReverse ? " wrapped" : "")
                                          << ", s " << r.s_min << ".." << r.s_max << ", v " << r.v_min << ".."
                                          << r.v_max << (cases[i].reverse ? ", reverse" : ""));
        EXPECT_EQ(differing[i], 0);
        EXPECT_GT(selected[i], 0);
    }
}

TEST(RenderOutput, wrappedHueKeepsItsBoundsAndDropsTheHuesBetween)
{
    // Hues as OpenCV computes them; the random picture holds both bounds and hues between.
    const Scene scene = randomScene(64, 48, 11);
    Settings s;
    // Saturation and value are wide open, so hue alone decides and the loop can judge each pixel
    // by it.
    s.range = { 40, 120, 0, 255, 0, 255 };
    s.hReverse = true;
    const cv::Mat out = render(scene, s, rect(0, 0, 64, 48));
    int atBounds = 0, between = 0;
    for (int y = 0; y < out.rows; ++y) {
        for (int x = 0; x < out.cols; ++x) {
            // Hues below 40 or above 120 are left unchecked here; this loop is about the bounds
            // and the gap between them.
            const int h = scene.hsv.at<cv::Vec3b>(y, x)[0];
            if (h == 40 || h == 120) {
                ++atBounds;
                EXPECT_EQ(out.at<uchar>(y, x), 255) << "hue " << h;
            } else if (h > 40 && h < 120) {
                ++between;
                EXPECT_EQ(out.at<uchar>(y, x), 0) << "hue " << h;
            }
        }
    }
    // Without these two checks the test could pass on a picture that holds no such hue.
    EXPECT_GT(atBounds, 0);
    EXPECT_GT(between, 0);
}

TEST(RenderOutput, roisWithoutPixelsInThePictureGiveAnEmptyMask)
{
    const Scene scene = randomScene(32, 16, 3);
    Settings s;
    s.reverse = true; // would select almost everything inside a ROI
    // The ROIs are empty, right of the 32 columns, above the picture (rows -30 to -11), of zero
    // height, and a line, which has no area. An empty ROI selects nothing here, whereas ThreshMask
    // takes it as the whole picture.
    for (const kbase::Roi &roi : { kbase::Roi(), rect(40, 0, 10, 10), rect(0, -30, 32, 20), rect(5, 16, 10, 0),
                                   kbase::Roi(kbase::RoiType::Line, kbase::lineParams({ 0, 0 }, { 31, 15 })) }) {
        SCOPED_TRACE(::testing::PrintToString(roi.getType()));
        const cv::Mat out = render(scene, s, roi);
        // The result is a full-size mask of zeros, not an empty matrix, so callers can tell
        // "nothing selected" from a rejected picture.
        ASSERT_EQ(out.size(), scene.yuyv.size());
        EXPECT_EQ(cv::countNonZero(out), 0);
    }
}

TEST(RenderOutput, rejectsBadInputWithAnErrorAndAnEmptyResult)
{
    Settings s;
    struct Case
    {
        const char *what;
        cv::Mat image;
        cr::ErrorCode expected;
    };
    // In the odd-width case 15 pixels would leave the last one without its second chroma byte, so
    // the picture is refused although its type is right.
    const std::vector<Case> cases = {
        { "empty image", cv::Mat(), cr::EMPTY_IMAGE },
        { "three channels", cv::Mat(8, 16, CV_8UC3, cv::Scalar::all(100)), cr::BAD_IMAGE },
        { "one channel", cv::Mat(8, 16, CV_8UC1, cv::Scalar::all(100)), cr::BAD_IMAGE },
        { "odd width", cv::Mat(8, 15, CV_8UC2, cv::Scalar::all(100)), cr::BAD_IMAGE },
    };
    for (const Case &c : cases) {
        // The output starts with a 2 x 2 picture in it, so the emptiness check below proves that a
        // failed call clears old results.
        kbase::XImage out(cv::Mat(2, 2, CV_8UC1, cv::Scalar(1)), cv::Mat(), 0);
        const cr::ErrorCode rc
            = cr::GetRenderOutput(kbase::XImage(c.image, cv::Mat(), 0), paramsOf(s), rect(0, 0, 8, 8), out);
        EXPECT_EQ(rc, c.expected) << c.what;
        EXPECT_TRUE(out.getImage().empty()) << c.what;
    }
    // Bad morphology never reaches a render: the setter refuses it and keeps the record as it was.
    cr::TrainParams p;
    // Each call has one bad argument: type 3 with a valid size, then a valid type with size -3.
    EXPECT_EQ(p.SetMorphFilter(3, 3), cr::BAD_PARAMS) << "unknown morphology";
    EXPECT_EQ(p.SetMorphFilter(1, -3), cr::BAD_PARAMS) << "negative morphology size";
}

TEST(RenderOutput, parallelRowsGiveTheSameMaskAsOneThread)
{
    const Scene scene = randomScene(640, 480, 99);
    Settings s;
    s.morphType = 2;
    s.count = 1;
    // The circle reaches from row -10 to row 510 and is clipped at the top and bottom, so rows
    // differ widely in how many ROI pixels they hold.
    const kbase::Roi roi(kbase::RoiType::Circle, kbase::circleParams({ 300, 250 }, 260));
    const cv::Mat parallel = render(scene, s, roi);
    cv::Mat serial;
    // An arena limited to one thread also binds the parallel loops started inside execute, so the
    // same code runs serially without a special switch.
    tbb::task_arena single(1);
    single.execute([&] { serial = render(scene, s, roi); });
    ASSERT_EQ(serial.size(), parallel.size());
    EXPECT_EQ(cv::countNonZero(serial != parallel), 0);
    // Agreement between the two runs alone would not show that either is right, so one is also
    // held against the reference.
    EXPECT_EQ(cv::countNonZero(parallel != expectedMask(scene, s, roi)), 0);
}

TEST(RenderOperators, threeByteYuvAgreesWithYuyvAndHonoursItsColumns)
{
    const Scene scene = randomScene(32, 12, 21);
    // The same pixels as Y, Cr, Cb triples.
    cv::Mat yuv(scene.yuyv.rows, scene.yuyv.cols, CV_8UC3);
    for (int y = 0; y < yuv.rows; ++y) {
        const uchar *src = scene.yuyv.ptr<uchar>(y);
        for (int x = 0; x < yuv.cols; ++x) {
            // Both pixels of a pair receive the same chroma bytes: for x = 7 the pair starts at
            // byte 12, with Cb at 13 and Cr at 15. The triple stores Cr before Cb.
            const uchar *pair = src + (x & ~1) * 2;
            yuv.at<cv::Vec3b>(y, x) = cv::Vec3b(src[2 * x], pair[3], pair[1]);
        }
    }
    const cv::Mat full(yuv.size(), CV_8UC1, cv::Scalar(255));
    const cr::threshold_hsv range { 10, 100, 30, 255, 30, 255 };
    for (bool reverse : { false, true }) {
        // The column arguments are 0 and 0 here, yet the mask is compared over the full width:
        // binaryOperator_yuyv is expected to process whole rows regardless of them.
        const cv::Mat viaYuyv
            = cr::binaryOperator_yuyv(scene.yuyv, range, false, reverse, false, full, 0, yuv.rows, 0, 0);
        const cv::Mat viaYuv
            = cr::binaryOperator_yuv(yuv, range, false, reverse, false, full, 0, yuv.rows, 0, yuv.cols);
        ASSERT_FALSE(viaYuv.empty());
        EXPECT_EQ(cv::countNonZero(viaYuyv != viaYuv), 0) << "reverse " << reverse;
    }
    // Columns 5..9 inclusive of rows 2..5 only; with reverse every other pixel becomes 255.
    const cv::Mat window = cr::binaryOperator_yuv(yuv, range, false, false, false, full, 2, 6, 5, 9);
    const cv::Mat whole = cr::binaryOperator_yuyv(scene.yuyv, range, false, false, false, full, 0, yuv.rows, 0, 0);
    cv::Mat expected = cv::Mat::zeros(yuv.size(), CV_8UC1);
    whole(cv::Rect(5, 2, 5, 4)).copyTo(expected(cv::Rect(5, 2, 5, 4)));
    EXPECT_EQ(cv::countNonZero(window != expected), 0);
    // A two-channel picture does not fit the three-byte reader and must give an empty mask.
    EXPECT_TRUE(cr::binaryOperator_yuv(scene.yuyv, range, false, false, false, full, 0, 1, 0, 1).empty());
}

TEST(RenderOperators, morphologyAndCountPassThroughOrReject)
{
    cv::Mat bin = cv::Mat::zeros(10, 10, CV_8UC1);
    bin.at<uchar>(5, 5) = 255;
    // Type 0, size 0 and count 0 return the input's own buffer, so a caller that writes to the
    // result also changes the source mask.
    EXPECT_EQ(cr::MorphOperator(bin, 0, 5).data, bin.data);
    EXPECT_EQ(cr::MorphOperator(bin, 1, 0).data, bin.data);
    EXPECT_TRUE(cr::MorphOperator(bin, 4, 3).empty());
    EXPECT_EQ(cv::countNonZero(cr::MorphOperator(bin, 1, 3)), 0); // opening removes a speck
    EXPECT_EQ(cr::LogicOperator(bin, 0).data, bin.data);
    // Each pass grows the speck by one pixel on all sides: 1 x 1, 3 x 3, then 5 x 5 = 25 pixels,
    // which still fits around (5, 5).
    EXPECT_EQ(cv::countNonZero(cr::LogicOperator(bin, 2)), 25);
    // Erosion treats the border as set, so a full picture stays full.
    const cv::Mat full(6, 6, CV_8UC1, cv::Scalar(255));
    // If the border counted as zero, two passes would strip two pixels from each side and leave 2
    // x 2 = 4 instead of 36.
    EXPECT_EQ(cv::countNonZero(cr::LogicOperator(full, -2)), 36);
}

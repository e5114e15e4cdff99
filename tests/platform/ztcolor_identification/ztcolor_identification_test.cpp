// The colour identification training on a uniform red patch: mean, ranges, reference colour and refusals.
#include "platform/ztcolor_identification/color_identification.h"

#include <opencv2/imgproc.hpp>

#include <gtest/gtest.h>

namespace ci = zt_tools::color_identification;

namespace {

// Grey 128 with a pure red (BGR 0, 0, 255) patch at (20..59, 10..39).
cv::Mat redPatch()
{
    cv::Mat picture(60, 80, CV_8UC3, cv::Scalar(128, 128, 128));
    // The sub-matrix shares its pixels with picture, so setTo paints the patch in place: 40
    // columns from x 20 and 30 rows from y 10.
    picture(cv::Rect(20, 10, 40, 30)).setTo(cv::Scalar(0, 0, 255));
    return picture;
}

kbase::Roi patchRoi()
{
    // The centre is the midpoint of the patch: (20 + 59) / 2 = 39.5 and (10 + 39) / 2 = 24.5. At
    // 30 by 20 the region stays inside the 40 by 30 patch, so no grey pixel enters the mean.
    return kbase::Roi(kbase::RoiType::RotatedRect, kbase::rotatedRectParams({ 39.5, 24.5 }, { 30, 20 }, 0.0));
}

kbase::XImage wrap(const cv::Mat &picture)
{
    return kbase::XImage(picture, cv::Mat::eye(3, 3, CV_64F), 0);
}

std::vector<int> rangeOf(const ci::TrainParams &params)
{
    ci::HSVRange r;
    params.GetHSVRange(r);
    return { r.hLow, r.hHigh, r.sLow, r.sHigh, r.vLow, r.vHigh };
}

} // namespace

TEST(ColorIdentification, meanColourAndTheRangeOfEachSensitivity)
{
    struct Case
    {
        const char *name;
        ci::Sensitivity sensitivity;
        std::vector<int> range;
    };
    // The patch has hue 0, saturation 255 and value 255. The hue margins are 5, 10 and 20, those
    // of the other two 25, 40 and 60, so high sensitivity starts at 255 - 25 = 230. Results are
    // held within the scale: 0 - 5 becomes 0, and 255 + 25 stays 255.
    const Case cases[] = {
        { "high", ci::High, { 0, 5, 230, 255, 230, 255 } },
        { "middle", ci::Middle, { 0, 10, 215, 255, 215, 255 } },
        { "low", ci::Low, { 0, 20, 195, 255, 195, 255 } },
        { "custom takes the ranges set", ci::Custom, { 30, 40, 1, 2, 3, 4 } },
        { "unknown acts as middle", ci::Sensitivity(9), { 0, 10, 215, 255, 215, 255 } },
    };
    for (const Case &c : cases) {
        ci::TrainParams params;
        // The custom ranges are set in every case, so a sensitivity that took them by mistake
        // would report a hue of 30 to 40.
        params.SetHValue(30, 40);
        params.SetSValue(1, 2);
        params.SetVValue(3, 4);
        params.SetSensitivity(c.sensitivity);
        ASSERT_EQ(ci::ColorIdentificationTrain(wrap(redPatch()), params, patchRoi()), ci::SUCCESS) << c.name;
        EXPECT_EQ(rangeOf(params), c.range) << c.name;
        ci::hsv mean;
        // No colour channel can be -1, so an output that is left unwritten fails the comparison.
        int r = -1, g = -1, b = -1;
        params.GetmeanColorID(mean, r, g, b);
        EXPECT_EQ(std::vector<int>({ mean.h, mean.s, mean.v, r, g, b }), std::vector<int>({ 0, 255, 255, 255, 0, 0 }))
            << c.name;
    }
}

TEST(ColorIdentification, referenceColourFromTheRegionOrTheColourId)
{
    struct Case
    {
        const char *name;
        bool useMain;
        ci::hsv id;
        std::vector<int> expected; // h, s, v, r, g, b
    };
    // OpenCV keeps 8-bit hue in half degrees, so green at 120 degrees is 60. In the last row 300
    // becomes 180, -5 becomes 0 and 999 becomes 255; with saturation 0 the colour is white
    // whatever its hue.
    const Case cases[] = {
        { "mean of the region", true, { 60, 255, 255 }, { 0, 255, 255, 255, 0, 0 } },
        { "typed green", false, { 60, 255, 255 }, { 60, 255, 255, 0, 255, 0 } },
        { "typed values clamped", false, { 300, -5, 999 }, { 180, 0, 255, 255, 255, 255 } },
    };
    for (const Case &c : cases) {
        ci::TrainParams params;
        params.SetUseMainImage(c.useMain);
        params.SetColorID(c.id);
        ASSERT_EQ(ci::ColorIdentificationTrain(wrap(redPatch()), params, patchRoi()), ci::SUCCESS) << c.name;
        ci::hsv colour;
        int r = -1, g = -1, b = -1;
        params.GetColorID(colour, r, g, b);
        EXPECT_EQ(std::vector<int>({ colour.h, colour.s, colour.v, r, g, b }), c.expected) << c.name;
    }
}

TEST(ColorIdentification, otherPictureFormatsAreConvertedToBgr)
{
    // A YUYV picture of one colour trains as its BGR conversion does.
    cv::Mat bgr(20, 20, CV_8UC3, cv::Scalar(40, 170, 60));
    cv::Mat yuv;
    cv::cvtColor(bgr, yuv, cv::COLOR_BGR2YUV);
    cv::Mat yuyv(20, 20, CV_8UC2);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const cv::Vec3b p = yuv.at<cv::Vec3b>(y, x);
            // YUYV gives each pixel its own Y and lets two neighbours share U and V: even columns
            // carry Y and U, odd ones Y and V. With a single colour the sharing loses nothing.
            yuyv.at<cv::Vec2b>(y, x) = cv::Vec2b(p[0], x % 2 == 0 ? p[1] : p[2]);
        }
    cv::Mat shown;
    // The reference is this decoded picture and not bgr, because the two OpenCV conversions scale
    // YUV differently and need not give the first colour back.
    cv::cvtColor(yuyv, shown, cv::COLOR_YUV2BGR_YUY2);
    const kbase::Roi whole(kbase::RoiType::Rect, kbase::rectParams({ 0, 0 }, { 20, 20 }));
    ci::TrainParams fromYuyv;
    ci::TrainParams fromBgr;
    ASSERT_EQ(ci::ColorIdentificationTrain(wrap(yuyv), fromYuyv, whole), ci::SUCCESS);
    ASSERT_EQ(ci::ColorIdentificationTrain(wrap(shown), fromBgr, whole), ci::SUCCESS);
    EXPECT_EQ(rangeOf(fromYuyv), rangeOf(fromBgr));

    ci::TrainParams fromGrey;
    ASSERT_EQ(ci::ColorIdentificationTrain(wrap(cv::Mat(20, 20, CV_8UC1, cv::Scalar(90))), fromGrey, whole),
              ci::SUCCESS);
    ci::hsv mean;
    int r = 0, g = 0, b = 0;
    fromGrey.GetmeanColorID(mean, r, g, b);
    // Hue is left out because grey has none; three equal channels give saturation 0 and the common
    // value 90.
    EXPECT_EQ(std::vector<int>({ mean.s, mean.v, r, g, b }), std::vector<int>({ 0, 90, 90, 90, 90 }));
}

TEST(ColorIdentification, refusalsKeepTheEarlierResults)
{
    struct Case
    {
        const char *name;
        cv::Mat picture;
        kbase::Roi roi;
        ci::ErrorCode error;
    };
    const Case cases[] = {
        { "empty picture", cv::Mat(), patchRoi(), ci::EMPTY_IMAGE },
        { "16-bit picture", cv::Mat(60, 80, CV_16UC3, cv::Scalar(0)), patchRoi(), ci::BAD_IMAGE },
        { "odd-width YUYV", cv::Mat(60, 81, CV_8UC2, cv::Scalar(0)), patchRoi(), ci::BAD_IMAGE },
        { "empty region", redPatch(), kbase::Roi(), ci::EMPTY_ROI },
        { "region outside the picture", redPatch(),
          kbase::Roi(kbase::RoiType::Rect, kbase::rectParams({ 500, 500 }, { 10, 10 })), ci::EMPTY_ROI },
    };
    for (const Case &c : cases) {
        ci::TrainParams params;
        ASSERT_EQ(ci::ColorIdentificationTrain(wrap(redPatch()), params, patchRoi()), ci::SUCCESS);
        const std::vector<int> before = rangeOf(params);
        // A refused call that still stored new ranges would store the wider ones of Low, such as
        // 195 to 255, and so differ from before.
        params.SetSensitivity(ci::Low);
        EXPECT_EQ(ci::ColorIdentificationTrain(wrap(c.picture), params, c.roi), c.error) << c.name;
        EXPECT_EQ(rangeOf(params), before) << c.name;
    }
}

// Feature masks of the grey-range binarisation library.
#include "binarize/thresh_mask.h"
#include "platform/kbase/geometry.h"

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

namespace {

// 16 x 16 picture holding every grey level once, row by row.
cv::Mat allLevels()
{
    // The picture has 16 * 16 = 256 pixels, one for each value a byte can hold. No level repeats,
    // so over the full picture the number of non-zero mask pixels equals the number of levels
    // selected, which is where the hand-written counts in the tests come from.
    cv::Mat grey(16, 16, CV_8UC1);
    for (int g = 0; g < 256; ++g)
        grey.at<uchar>(g / 16, g % 16) = uchar(g);
    return grey;
}

// Wrapping has to keep the pixel buffer of the matrix: the colour test compares data pointers
// after a conversion, and a deep copy here would make that comparison fail.
kbase::XImage wrap(const cv::Mat &m)
{
    return kbase::XImage(m, cv::Mat::eye(3, 3, CV_64F), 0);
}

kbase::Roi rect(int x, int y, int w, int h)
{
    return kbase::Roi(kbase::RoiType::Rect, kbase::rectParams({ x, y }, { w, h }));
}

// A new ThreshMask is made for each call, so limits or a reverse flag from one case cannot leak
// into the next. Both settings go in through GetTrainParamsPtr and must be set before the mask is
// asked for.
cv::Mat featureMask(const cv::Mat &image, const kbase::Roi &roi, int low, int high, bool reverse)
{
    binary::ThreshMask tm;
    tm.GetTrainParamsPtr().SetGrayLimitRange(low, high);
    tm.GetTrainParamsPtr().SetReverseFlag(reverse);
    return tm.GetFeatureMask(wrap(image), roi);
}

// 255 where the grey level is selected and the pixel lies in the region.
cv::Mat expected(const cv::Mat &grey, const cv::Mat &region, int low, int high, bool reverse)
{
    cv::Mat out = cv::Mat::zeros(grey.size(), CV_8UC1);
    for (int r = 0; r < grey.rows; ++r)
        for (int c = 0; c < grey.cols; ++c) {
            // An int keeps the comparison with the limits free of wrap-around, since cases pass
            // limits such as -20 and 400.
            const int g = grey.at<uchar>(r, c);
            // Both ends are inclusive. With low above high, as in 200..100, no level can meet both
            // conditions, so nothing is in range and the reversed mask selects everything.
            const bool in = low <= g && g <= high;
            // The inequality acts as an exclusive or: reverse swaps which levels are selected but
            // leaves the region alone, so pixels outside the region stay 0 in both modes.
            if (in != reverse && region.at<uchar>(r, c))
                out.at<uchar>(r, c) = 255;
        }
    return out;
}

} // namespace

TEST(ThreshMask, selectsTheRangeOrItsComplementWithinTheRoi)
{
    const cv::Mat grey = allLevels();
    const cv::Mat all(grey.size(), CV_8UC1, cv::Scalar(255));
    struct Case
    {
        const char *what;
        kbase::Roi roi;
        int low, high;
        bool reverse;
        // The expected number of selected pixels, worked out by hand; -1 means that the case
        // relies on the comparison with the reference alone.
        int count;
    };
    const kbase::Roi whole = rect(0, 0, 16, 16);
    const kbase::Roi part = rect(2, 3, 9, 7);
    // The centre sits on the top right pixel, so most of the circle hangs outside the picture and
    // the mask has to be clipped on two sides.
    const kbase::Roi circle(kbase::RoiType::Circle, kbase::circleParams({ 15, 0 }, 6));
    // Counts follow from one pixel per level: 100..150 holds 51 levels, its reverse 256 - 51 =
    // 205, and 30..60 holds 31.
    const std::vector<Case> cases = {
        { "full range", whole, 0, 255, false, 256 },
        { "full range reversed", whole, 0, 255, true, 0 },
        { "bounds belong to the range", whole, 100, 150, false, 51 },
        { "bounds excluded when reversed", whole, 100, 150, true, 205 },
        { "single level", whole, 77, 77, false, 1 },
        { "low above high selects nothing", whole, 200, 100, false, 0 },
        { "low above high reversed selects everything", whole, 200, 100, true, 256 },
        { "limits beyond 0..255", whole, -20, 300, false, 256 },
        { "range above 255 selects nothing", whole, 300, 400, false, 0 },
        { "range below 0 reversed selects everything", whole, -10, -1, true, 256 },
        { "part of the picture", part, 50, 120, false, -1 },
        { "part of the picture reversed", part, 50, 120, true, -1 },
        { "circle over the corner", circle, 0, 40, true, -1 },
        { "rect over the border", rect(12, -4, 10, 10), 20, 240, false, -1 },
        { "empty roi means the whole picture", kbase::Roi(), 30, 60, false, 31 },
        { "roi outside the picture", rect(20, 20, 5, 5), 0, 255, false, 0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const cv::Mat mask = featureMask(grey, c.roi, c.low, c.high, c.reverse);
        // Type and size are fatal checks because the matrix comparison below throws when they do
        // not match.
        ASSERT_EQ(mask.type(), CV_8UC1);
        ASSERT_EQ(mask.size(), grey.size());
        // GetFeatureMask treats an empty ROI as the whole picture, so the reference needs a full
        // mask for it instead of one drawn by getMask.
        const cv::Mat region = c.roi.IsEmpty() ? all : kbase::getMask(c.roi, grey.size());
        EXPECT_EQ(cv::countNonZero(mask != expected(grey, region, c.low, c.high, c.reverse)), 0);
        // The hand count does not pass through expected(), so it also catches a mistake that the
        // reference and the library might share.
        if (c.count >= 0) {
            EXPECT_EQ(cv::countNonZero(mask), c.count);
        }
    }
}

TEST(ThreshMask, colourPicturesAreConvertedAsBlueGreenRed)
{
    // Blue alone weighs far less than red alone in the grey conversion.
    cv::Mat bgr(4, 4, CV_8UC3, cv::Scalar(200, 0, 0));
    // Columns 0 and 1 turn red, 2 * 4 = 8 pixels. Red 200 becomes about 0.299 * 200 = 60 and blue
    // 200 about 0.114 * 200 = 23, so a lower limit of 50 splits them. Reading the channels in the
    // opposite order would also select 8 pixels, but the other half, which the two single-pixel
    // checks reveal.
    bgr(cv::Rect(0, 0, 2, 4)).setTo(cv::Scalar(0, 0, 200));
    const cv::Mat mask = featureMask(bgr, rect(0, 0, 4, 4), 50, 255, false);
    EXPECT_EQ(cv::countNonZero(mask), 8);
    EXPECT_EQ(mask.at<uchar>(0, 0), 255);
    EXPECT_EQ(mask.at<uchar>(0, 3), 0);

    cv::RNG rng(4);
    cv::Mat bgra(20, 30, CV_8UC4);
    rng.fill(bgra, cv::RNG::UNIFORM, 0, 256);
    cv::Mat grey;
    cv::cvtColor(bgra, grey, cv::COLOR_BGRA2GRAY);
    const cv::Mat all(grey.size(), CV_8UC1, cv::Scalar(255));
    EXPECT_EQ(cv::countNonZero(featureMask(bgra, kbase::Roi(), 60, 180, false) != expected(grey, all, 60, 180, false)),
              0);
    EXPECT_EQ(cv::countNonZero(Convert2Gary(wrap(bgra)) != grey), 0);

    cv::Mat bgr3;
    cv::cvtColor(bgra, bgr3, cv::COLOR_BGRA2BGR);
    cv::Mat grey3;
    cv::cvtColor(bgr3, grey3, cv::COLOR_BGR2GRAY);
    EXPECT_EQ(cv::countNonZero(Convert2Gary(wrap(bgr3)) != grey3), 0);
    const cv::Mat single = allLevels();
    // A single-channel picture comes back without a copy, so writing to the result of Convert2Gary
    // would change the caller's picture.
    EXPECT_EQ(Convert2Gary(wrap(single)).data, single.data);
}

TEST(ThreshMask, eachCallReturnsAnIndependentMask)
{
    const cv::Mat grey = allLevels();
    binary::ThreshMask tm;
    tm.GetTrainParamsPtr().SetGrayLimitRange(0, 99);
    cv::Mat first = tm.GetFeatureMask(wrap(grey), kbase::Roi());
    tm.GetTrainParamsPtr().SetGrayLimitRange(200, 255);
    const cv::Mat second = tm.GetFeatureMask(wrap(grey), kbase::Roi());
    // The first mask is counted after the second call: a buffer reused between calls would show 56
    // here instead of 100.
    EXPECT_EQ(cv::countNonZero(first), 100);
    EXPECT_EQ(cv::countNonZero(second), 56);
    // Clearing one mask must leave the other untouched, and the object must still be able to
    // produce a full mask afterwards.
    first.setTo(0);
    EXPECT_EQ(cv::countNonZero(second), 56);
    EXPECT_EQ(cv::countNonZero(tm.GetFeatureMask(wrap(grey), kbase::Roi())), 56);
}

TEST(ThreshMask, unsupportedPicturesGiveAnEmptyMask)
{
    // No data, two channels, 16-bit samples and float samples: each must end in an empty result
    // instead of an exception.
    const std::vector<cv::Mat> images = {
        cv::Mat(),
        cv::Mat(4, 4, CV_8UC2, cv::Scalar::all(9)),
        cv::Mat(4, 4, CV_16UC1, cv::Scalar::all(9)),
        cv::Mat(4, 4, CV_32FC3, cv::Scalar::all(9)),
    };
    for (const cv::Mat &image : images) {
        binary::ThreshMask tm;
        EXPECT_TRUE(tm.GetFeatureMask(wrap(image), rect(0, 0, 4, 4)).empty()) << image.type();
        EXPECT_TRUE(Convert2Gary(wrap(image)).empty()) << image.type();
    }
}

TEST(ThreshMaskParams, defaultsSettersAndSharedCopies)
{
    binary::TrainParams params;
    EXPECT_EQ(params.GetGrayLimitRange(), (std::vector<int> { 0, 255 }));
    EXPECT_FALSE(params.GetReverseFlag());
    EXPECT_TRUE(params.GetBlockRegions().empty());

    params.SetGrayLimitRange(12, 34);
    params.SetReverseFlag(true);
    params.SetBlockRegions({ rect(1, 2, 3, 4), kbase::Roi() });
    EXPECT_EQ(params.GetGrayLimitRange(), (std::vector<int> { 12, 34 }));
    EXPECT_TRUE(params.GetReverseFlag());
    ASSERT_EQ(params.GetBlockRegions().size(), 2u);

    // This is a separate vector, so setting it again checks that the setter replaces the list;
    // appending would give 4 entries.
    const std::vector<kbase::Roi> same = params.GetBlockRegions();
    params.SetBlockRegions(same);
    EXPECT_EQ(params.GetBlockRegions().size(), 2u);

    // Copying TrainParams shares the underlying settings: the setter called on the copy shows up
    // in params. Code that needs independent settings cannot get them by plain copying.
    binary::TrainParams copy = params;
    copy.SetGrayLimitRange(1, 2);
    EXPECT_EQ(params.GetGrayLimitRange(), (std::vector<int> { 1, 2 }));

    // Block regions do not change the mask.
    binary::ThreshMask tm;
    tm.GetTrainParamsPtr().SetGrayLimitRange(0, 255);
    // The block region covers 64 of the 256 pixels, so the count would fall to 192 if it took part
    // in the mask.
    tm.GetTrainParamsPtr().SetBlockRegions({ rect(0, 0, 8, 8) });
    EXPECT_EQ(cv::countNonZero(tm.GetFeatureMask(wrap(allLevels()), kbase::Roi())), 256);
}

// Edge points of a vertical grey step: region, threshold, keep mask and the refused inputs.
#include "platform/render/render_pelqo.h"

#include <gtest/gtest.h>

namespace {

// Runs the edge search on a 100 x 100 picture whose columns 0 to 49 have one grey and 50 to 99
// another, so the one possible edge is known in advance. The tests vary the grey step, the keep
// mask and the inputs, then compare the points with the expected part of column 50. Return code 0
// means success; 1, 2 and 3 tell the refused inputs apart.
cv::Mat step(int low, int high)
{
    cv::Mat picture(100, 100, CV_8UC1, cv::Scalar(low));
    // colRange shares the pixels of picture, so setTo writes into the picture itself.
    picture.colRange(50, 100).setTo(high);
    return picture;
}

kbase::XImage image(const cv::Mat &m)
{
    return kbase::XImage(m, cv::Mat::eye(3, 3, CV_64F), 0);
}

// Covers columns and rows 10 to 89, so the edge at column 50 lies well inside and is cut to 80
// points.
const kbase::Roi region(kbase::RoiType::Rect, kbase::rectParams({ 10, 10 }, { 80, 80 }));

std::vector<cv::Point2f> column50(int firstRow, int lastRow)
{
    std::vector<cv::Point2f> points;
    for (int r = firstRow; r <= lastRow; ++r)
        points.emplace_back(50.f, float(r));
    return points;
}

} // namespace

TEST(RenderPelqo, stepGivesOneThinColumnInRowMajorOrder)
{
    // The stale point must vanish: the call replaces the contents of the vector rather than
    // appending to them.
    std::vector<cv::Point2f> points { { 1.f, 1.f } };
    EXPECT_EQ(render::RenderPelqo(image(step(0, 255)), points, region, 20, cv::noArray()), 0);
    EXPECT_EQ(points, column50(10, 89));
}

TEST(RenderPelqo, keepMaskOverTheBoundingRectangleDropsErasedPoints)
{
    cv::Mat keep(80, 80, CV_8UC1, cv::Scalar(1));
    // Mask coordinates count from the corner of the region: column 40 is picture column 10 + 40 =
    // 50, and rows 0 to 39 are picture rows 10 to 49. Rows 50 to 89 remain.
    keep(cv::Rect(40, 0, 1, 40)).setTo(0);
    std::vector<cv::Point2f> points;
    EXPECT_EQ(render::RenderPelqo(image(step(0, 255)), points, region, 20, keep), 0);
    EXPECT_EQ(points, column50(50, 89));

    // A mask of another size is stretched over the rectangle: 40 x 40 with its column 20 cleared above row 20.
    cv::Mat half(40, 40, CV_8UC1, cv::Scalar(1));
    // Stretched by two, column 20 covers mask columns 40 and 41 and rows 0 to 19 cover rows 0 to
    // 39, so the same points drop out as with the full-size mask.
    half(cv::Rect(20, 0, 1, 20)).setTo(0);
    EXPECT_EQ(render::RenderPelqo(image(step(0, 255)), points, region, 20, half), 0);
    EXPECT_EQ(points, column50(50, 89));
}

TEST(RenderPelqo, thresholdIsAGreyStepOfTwenty)
{
    struct Case
    {
        int low;
        int high;
        size_t count;
    };
    // The limit is inclusive and ignores direction: a step of 19 gives nothing, 20 gives all 80
    // rows, and the fall from 200 to 180 counts like a rise. A flat picture has no edge.
    for (const Case &c : { Case { 0, 19, 0 }, Case { 0, 20, 80 }, Case { 200, 180, 80 }, Case { 90, 90, 0 } }) {
        std::vector<cv::Point2f> points;
        EXPECT_EQ(render::RenderPelqo(image(step(c.low, c.high)), points, region, 20, cv::noArray()), 0);
        EXPECT_EQ(points.size(), c.count) << c.low << " -> " << c.high;
    }
}

TEST(RenderPelqo, refusesBadInputsWithNoPoints)
{
    std::vector<cv::Point2f> points { { 1.f, 1.f } };
    // Code 2 covers both an empty region and, below, one that starts at 200, wholly outside the
    // 100 x 100 picture. The point put in beforehand shows that a refusal clears the vector.
    EXPECT_EQ(render::RenderPelqo(image(step(0, 255)), points, kbase::Roi(), 20, cv::noArray()), 2);
    EXPECT_TRUE(points.empty());
    const kbase::Roi offPicture(kbase::RoiType::Rect, kbase::rectParams({ 200, 200 }, { 10, 10 }));
    EXPECT_EQ(render::RenderPelqo(image(step(0, 255)), points, offPicture, 20, cv::noArray()), 2);
    // The mask has the right size but three channels, so its type is the reason for code 3.
    EXPECT_EQ(render::RenderPelqo(image(step(0, 255)), points, region, 20, cv::Mat(80, 80, CV_8UC3)), 3);
    EXPECT_TRUE(points.empty());
    EXPECT_EQ(render::RenderPelqo(image(cv::Mat()), points, region, 20, cv::noArray()), 1);
}

TEST(RenderPelqo, colourPicturesAreReadAsGrey)
{
    cv::Mat bgr;
    // Three equal planes make a colour picture whose grey value equals each plane, so the points
    // must match those of the single-channel picture.
    cv::Mat planes[] = { step(0, 255), step(0, 255), step(0, 255) };
    cv::merge(planes, 3, bgr);
    std::vector<cv::Point2f> points;
    EXPECT_EQ(render::RenderPelqo(image(bgr), points, region, 20, cv::noArray()), 0);
    EXPECT_EQ(points, column50(10, 89));
}

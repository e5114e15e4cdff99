// The grey blob trainings on a two-level picture, and the range picks of their parameters.
#include "platform/ztblob/blob_count.h"
#include "platform/ztblob/blob_exist.h"
#include "platform/ztblob/find_blob.h"
#include "platform/ztblob/find_blob_area.h"

#include <gtest/gtest.h>

namespace {

// Runs the blob trainings on a picture whose left half is grey 50 and right half 200, so selected
// pixels can be counted by hand. One helper trains blob_exist and returns the non-zero pixels of
// its output mask, which the table test compares for each setting. The refusal test covers
// blob_count, find_blob_area and find_blob through their return codes and cleared output. The last
// test needs no picture: it follows the grey range through a chain of picks.
cv::Mat twoLevels()
{
    cv::Mat picture(100, 100, CV_8UC1, cv::Scalar(50));
    picture.colRange(50, 100).setTo(200);
    return picture;
}

kbase::Roi rect(int x, int y, int w, int h)
{
    return kbase::Roi(kbase::RoiType::Rect, kbase::rectParams({ x, y }, { w, h }));
}

// Takes the parameters by value, so the caller's set is unaffected. The output must be 8-bit with
// one channel, which countNonZero relies on.
int trainedPixels(zt_tools::blob_exist::TrainParams params, const kbase::Roi &roi)
{
    kbase::XImage out;
    const kbase::XImage in(twoLevels(), cv::Mat::eye(3, 3, CV_64F), 0);
    EXPECT_EQ(zt_tools::blob_exist::BlobExistTrain(in, params, out, roi, kbase::Roi()), 0);
    EXPECT_EQ(out.getImage().type(), CV_8UC1);
    return cv::countNonZero(out.getImage());
}

} // namespace

TEST(BlobTraining, rangeReverseMorphologyAndStepsInsideTheRegion)
{
    struct Case
    {
        const char *name;
        int low, high;
        bool reverse;
        int morphType;
        int count;
        kbase::Roi roi;
        int pixels;
    };
    // The bright half is 50 x 100 = 5000 pixels, and the narrow region, columns 40 to 59, holds 10
    // bright columns, so 1000. Dilation adds column 49 but nothing beyond the region at column 60:
    // 11 x 100 = 1100. Erosion takes column 50 and also column 59, as pixels outside the region
    // count as unselected: 8 x 100 = 800. Rows 0 and 99 survive because the picture border does
    // not erode.
    const Case cases[] = {
        { "bright half", 150, 255, false, 0, 0, rect(0, 0, 100, 100), 5000 },
        { "reversed", 150, 255, true, 0, 0, rect(0, 0, 100, 100), 5000 },
        { "narrow region", 150, 255, false, 0, 0, rect(40, 0, 20, 100), 1000 },
        { "one dilation", 150, 255, false, 0, 1, rect(40, 0, 20, 100), 1100 },
        { "one erosion", 150, 255, false, 0, -1, rect(40, 0, 20, 100), 800 },
        { "inverted range selects nothing", 200, 100, false, 0, 0, rect(0, 0, 100, 100), 0 },
        { "no morphology button", 150, 255, false, -1, 0, rect(40, 0, 20, 100), 1000 },
    };
    for (const Case &c : cases) {
        zt_tools::blob_exist::TrainParams params;
        params.SetBinaryThresholdRange(c.low, c.high);
        params.SetReverse(c.reverse);
        params.SetMorphFilter(c.morphType, 3);
        // The sign picks the operation: a positive count dilates, a negative one erodes, and 0
        // leaves the mask as it is.
        params.SetCount(c.count);
        EXPECT_EQ(trainedPixels(params, c.roi), c.pixels) << c.name;
    }
}

TEST(BlobTraining, everyLibraryRefusesEmptyInputsWithAnEmptyOutput)
{
    const kbase::XImage picture(twoLevels(), cv::Mat::eye(3, 3, CV_64F), 0);
    const kbase::XImage empty;
    const kbase::XImage floats(cv::Mat(10, 10, CV_32FC1, cv::Scalar(0)), cv::Mat::eye(3, 3, CV_64F), 0);
    // Starts with a picture in it, so the first refusal has to clear the output and not merely
    // leave it alone.
    kbase::XImage out(twoLevels(), cv::Mat::eye(3, 3, CV_64F), 0);

    zt_tools::blob_count::TrainParams count;
    EXPECT_EQ(zt_tools::blob_count::BlobCountTrain(empty, count, out, rect(0, 0, 10, 10)), 1);
    EXPECT_TRUE(out.getImage().empty());
    zt_tools::find_blob_area::TrainParams area;
    EXPECT_EQ(zt_tools::find_blob_area::FindBlobAreaTrain(picture, area, out, kbase::Roi()), 2);
    EXPECT_TRUE(out.getImage().empty());
    zt_tools::find_blob::TrainParams find;
    // The float picture is not empty and the region fits it exactly, so the pixel type is what
    // leads to code 3.
    EXPECT_EQ(zt_tools::find_blob::BlobFindTrain(floats, find, out, rect(0, 0, 10, 10)), 3);
    EXPECT_TRUE(out.getImage().empty());
}

TEST(BlobTraining, picksWidenAndNarrowTheRange)
{
    zt_tools::blob_exist::TrainParams params;
    struct Step
    {
        const char *call;
        int grey;
        int low, high;
    };
    // The rows build on each other, as one params object goes through them all. Adding 87 gives 87
    // - 10 to 87 + 10; adding 120 spans 110 to 130 and stretches only the upper end. Deleting 125
    // lowers the upper end to 124, just below the pick, while 200 lies outside the range and
    // changes nothing. After the reset, adding 5 would reach -5, so the lower end stops at 0.
    const Step steps[] = {
        { "add", 87, 77, 97 },      { "add", 120, 77, 130 }, { "delete", 125, 77, 124 },
        { "delete", 200, 77, 124 }, { "reset", 0, 0, 0 },    { "add", 5, 0, 15 },
    };
    for (const Step &s : steps) {
        const std::string call = s.call;
        if (call == "add")
            params.AddPoint(s.grey);
        else if (call == "delete")
            params.DeletePoint(s.grey);
        else
            params.Reset();
        // Neither end can be -1 in the table, so a getter that left its arguments untouched would
        // fail.
        int low = -1;
        int high = -1;
        params.GetBinaryThresholdRange(low, high);
        EXPECT_EQ(low, s.low) << call << " " << s.grey;
        EXPECT_EQ(high, s.high) << call << " " << s.grey;
    }
}

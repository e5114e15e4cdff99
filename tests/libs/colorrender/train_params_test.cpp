// Hue-range union and removal, colour picking and the parameter file of ztcolor_render.
#include "colorrender/color_render.h"

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

#include <QTemporaryDir>

#include <climits>
#include <fstream>
#include <functional>

namespace cr = zt_tools::color_render;

namespace {

// Bounds on OpenCV's halved hue scale, 0 to 180. A plain value selects low to high. A wrapped one
// selects 0 to low plus high to 180, so the stretch between the bounds is what it leaves out: { 8,
// 170, true } means 0 to 8 and 170 to 180.
struct Hue
{
    int low, high;
    bool wrapped;
};

// The flag counts as much as the bounds, because the same two numbers select opposite parts of the
// circle once wrapped changes.
bool operator==(const Hue &a, const Hue &b)
{
    return a.low == b.low && a.high == b.high && a.wrapped == b.wrapped;
}

// GoogleTest finds this by argument-dependent lookup and prints both hues in readable form when an
// EXPECT_EQ on them fails. It has to stay in the namespace of Hue for that.
std::ostream &operator<<(std::ostream &os, const Hue &h)
{
    return os << "[" << h.low << ", " << h.high << (h.wrapped ? "] wrapped" : "] plain");
}

// One row of a table test. The order of first and second matters for removal, where second is
// taken away from first; for a union, some rows swap them to show that the result stays the same.
struct HueCase
{
    const char *what;
    Hue first, second, expected;
};

// Converts a single pixel by way of a 1x1 image, with channels in RGB order. For 8-bit input
// OpenCV halves the hue to fit a byte, so (200, 100, 50) with a hue of 20 degrees gives 10, and
// saturation and value run from 0 to 255.
cv::Vec3b hsvOf(const cv::Vec3b &rgb)
{
    cv::Mat hsv;
    cv::cvtColor(cv::Mat(1, 1, CV_8UC3, cv::Scalar(rgb[0], rgb[1], rgb[2])), hsv, cv::COLOR_RGB2HSV);
    return hsv.at<cv::Vec3b>(0, 0);
}

cr::threshold_hsv rangeOf(const cr::TrainParams &params)
{
    cr::threshold_hsv range;
    params.GetHSVRange(range);
    return range;
}

bool hReverseOf(const cr::TrainParams &params)
{
    bool wrapped = false;
    params.GetH_reverse(wrapped);
    return wrapped;
}

// Range found for a colour by a first pick on a fresh record.
cr::threshold_hsv firstPick(const cv::Vec3b &rgb)
{
    cr::TrainParams params;
    // EXPECT and not ASSERT, since a fatal GoogleTest assertion can be used only in a function
    // returning void.
    EXPECT_EQ(params.AddPoint(rgb), cr::SUCCESS);
    return rangeOf(params);
}

// Compares bound by bound, so a failure names the one that differs and threshold_hsv needs no
// equality operator here.
void expectSameRange(const cr::threshold_hsv &a, const cr::threshold_hsv &b)
{
    EXPECT_EQ(a.h_min, b.h_min);
    EXPECT_EQ(a.h_max, b.h_max);
    EXPECT_EQ(a.s_min, b.s_min);
    EXPECT_EQ(a.s_max, b.s_max);
    EXPECT_EQ(a.v_min, b.v_min);
    EXPECT_EQ(a.v_max, b.v_max);
}

} // namespace

TEST(HueRanges, mergeFollowsTheUnionRules)
{
    // Two plain ranges that lie apart are joined across the smaller gap. 10-20 and 40-50 are 20
    // apart directly but 140 round the circle, giving 10-50; 0-8 and 170-178 are 162 apart
    // directly but 2 round 180, giving a wrap with bounds 8 and 170. A plain range in the gap of a
    // wrap moves the nearer bound: 40-60 lies 10 from 30 and 90 from 150, so low becomes 60. Two
    // wraps take the larger low and the smaller high, as 10/100 with 50/170 gives 50/100.
    const std::vector<HueCase> cases = {
        { "overlapping plain", { 10, 20, false }, { 15, 30, false }, { 10, 30, false } },
        { "overlapping plain, other order", { 15, 30, false }, { 10, 20, false }, { 10, 30, false } },
        { "contained plain", { 10, 50, false }, { 20, 30, false }, { 10, 50, false } },
        { "touching plain", { 10, 20, false }, { 20, 30, false }, { 10, 30, false } },
        { "apart, nearer directly", { 10, 20, false }, { 40, 50, false }, { 10, 50, false } },
        { "apart, nearer round 180", { 0, 8, false }, { 170, 178, false }, { 8, 170, true } },
        { "apart round 180, other order", { 170, 178, false }, { 0, 8, false }, { 8, 170, true } },
        { "plain inside the low part of a wrap", { 30, 150, true }, { 10, 20, false }, { 30, 150, true } },
        { "plain inside the high part of a wrap", { 160, 170, false }, { 30, 150, true }, { 30, 150, true } },
        { "plain nearly filling the gap", { 30, 150, true }, { 32, 148, false }, { 0, 180, false } },
        { "plain near the low end of the gap", { 30, 150, true }, { 40, 60, false }, { 60, 150, true } },
        { "plain near the low end, wrap second", { 40, 60, false }, { 30, 150, true }, { 60, 150, true } },
        { "plain near the high end of the gap", { 30, 150, true }, { 100, 140, false }, { 30, 100, true } },
        { "two wraps keep the middle bounds", { 30, 150, true }, { 20, 160, true }, { 30, 150, true } },
        { "two wraps, interleaved", { 10, 100, true }, { 50, 170, true }, { 50, 100, true } },
    };
    for (const HueCase &c : cases) {
        // The bounds start at -1, which is off the hue scale, so a result that is not written
        // cannot match an expected row.
        Hue out { -1, -1, false };
        cr::merge_h_values(c.first.low, c.first.high, c.first.wrapped, c.second.low, c.second.high, c.second.wrapped,
                           out.low, out.high, out.wrapped);
        EXPECT_EQ(out, c.expected) << c.what;
    }
}

TEST(HueRanges, deleteFollowsTheRemovalRulesAndSimplifiesWraps)
{
    // A record holds one interval, so when a removal leaves two pieces the longer one stays: 20-40
    // minus 25-30 leaves 5 and 10, and 30-40 is kept. Nothing left is written as plain 0-0. A wrap
    // that loses one of its two parts turns plain, as 5/150 minus 0-10 leaves 150-180. Between two
    // wraps, 30/150 minus 25/160 leaves 25-30 and 150-160, so the longer 150-160 stays; with
    // 20/160 both pieces are 10 long and the low one wins.
    const std::vector<HueCase> cases = {
        { "plain: apart above", { 20, 40, false }, { 50, 60, false }, { 20, 40, false } },
        { "plain: touching below", { 20, 40, false }, { 0, 20, false }, { 20, 40, false } },
        { "plain: cuts the low end", { 20, 40, false }, { 10, 30, false }, { 30, 40, false } },
        { "plain: covers the whole range", { 20, 40, false }, { 10, 50, false }, { 0, 0, false } },
        { "plain: cuts the high end", { 20, 40, false }, { 30, 50, false }, { 20, 30, false } },
        { "plain: inside, nearer the low end", { 20, 40, false }, { 25, 30, false }, { 30, 40, false } },
        { "plain: inside, nearer the high end", { 20, 40, false }, { 30, 35, false }, { 20, 30, false } },
        { "wrap minus plain widens the gap", { 30, 150, true }, { 20, 40, false }, { 20, 150, true } },
        { "wrap reaching 0 becomes plain", { 5, 150, true }, { 0, 10, false }, { 150, 180, false } },
        { "wrap reaching 180 becomes plain", { 30, 170, true }, { 160, 179, false }, { 0, 30, false } },
        { "plain minus wrap inside", { 20, 40, false }, { 25, 35, true }, { 25, 35, true } },
        { "plain minus wrap over the high end", { 20, 40, false }, { 25, 45, true }, { 20, 25, true } },
        { "plain minus wrap over the low end", { 20, 40, false }, { 10, 30, true }, { 10, 40, true } },
        { "plain inside the gap of a wrap", { 20, 40, false }, { 10, 50, true }, { 20, 40, false } },
        { "plain sharing the low bound", { 20, 40, false }, { 20, 50, true }, { 20, 20, true } },
        { "wraps that do not overlap", { 30, 150, true }, { 160, 170, true }, { 160, 170, false } },
        { "wraps, deleted gap inside and wider", { 30, 150, true }, { 40, 160, true }, { 150, 160, false } },
        { "wraps, deleted gap inside and narrower", { 30, 150, true }, { 40, 100, true }, { 0, 0, false } },
        { "wraps, deleted gap outside on the high side", { 30, 150, true }, { 20, 140, true }, { 20, 30, false } },
        { "wraps, deleted gap around, low side nearer", { 30, 150, true }, { 25, 160, true }, { 150, 160, false } },
        { "wraps, deleted gap around, equal sides", { 30, 150, true }, { 20, 160, true }, { 20, 30, false } },
        { "wraps, same low bound", { 30, 150, true }, { 30, 160, true }, { 150, 160, false } },
    };
    for (const HueCase &c : cases) {
        Hue out { -1, -1, false };
        // The first three arguments are the range to cut and the next three the part to remove;
        // swapping them changes the result, unlike in a union.
        cr::delete_h_values(c.first.low, c.first.high, c.first.wrapped, c.second.low, c.second.high, c.second.wrapped,
                            out.low, out.high, out.wrapped);
        EXPECT_EQ(out, c.expected) << c.what;
    }
}

TEST(ColorPicking, firstPickReplacesTheRangeWithTheColoursNeighbourhood)
{
    // This colour has hue 10, saturation 191 and value 200, away from the ends of all three
    // scales, so no limit of a scale gets in the way of the search.
    const cv::Vec3b colour(200, 100, 50);
    const cv::Vec3b hsv = hsvOf(colour);
    const cr::threshold_hsv fresh = firstPick(colour);
    EXPECT_LE(fresh.h_min, hsv[0]);
    EXPECT_GE(fresh.h_max, hsv[0]);
    EXPECT_LE(fresh.s_min, hsv[1]);
    EXPECT_GE(fresh.s_max, hsv[1]);
    EXPECT_LE(fresh.v_min, hsv[2]);
    EXPECT_GE(fresh.v_max, hsv[2]);
    // The six checks above would also pass for a range covering everything. These width limits are
    // what make it a neighbourhood, at most 20 wide in hue and 40 in saturation.
    EXPECT_LE(fresh.h_max - fresh.h_min, 20);
    EXPECT_LE(fresh.s_max - fresh.s_min, 40);

    // A record holding anything else ends with the same range, unwrapped.
    cr::TrainParams used;
    // No colour has been picked on this record yet, so the wide range and the wrap flag set by
    // hand must be replaced by the pick and not merged with it.
    used.SetHSVRange(cr::threshold_hsv { 10, 170, 0, 255, 0, 255 });
    used.SetH_Reverse(true);
    ASSERT_EQ(used.AddPoint(colour), cr::SUCCESS);
    expectSameRange(rangeOf(used), fresh);
    EXPECT_FALSE(hReverseOf(used));
    int points = 0;
    used.GetPointsCount(points);
    EXPECT_EQ(points, 1);
}

TEST(ColorPicking, searchStaysWithinTheHueCircle)
{
    const cr::threshold_hsv red = firstPick(cv::Vec3b(255, 0, 0));
    // Pure red has hue 0, so a search downwards has to stop there and may not go negative or
    // continue from 180.
    EXPECT_EQ(red.h_min, 0);
    EXPECT_LE(red.h_max, 10);
    EXPECT_GE(red.s_max, 255); // the search may record 256
    const cv::Vec3b nearTop(255, 0, 30);
    // Checks the premise of the case: (255, 0, 30) has hue 176, so a search reaching 10 upwards
    // would pass 180 if nothing held it back.
    ASSERT_GE(hsvOf(nearTop)[0], 170);
    const cr::threshold_hsv top = firstPick(nearTop);
    EXPECT_LE(top.h_max, 180);
    EXPECT_GE(top.h_min, hsvOf(nearTop)[0] - 10);
}

TEST(ColorPicking, picksOnBothSidesOfTheHueCircleWrap)
{
    // Red sits at hue 0 and (255, 0, 40) at hue 175, so their ranges meet round 180 and the union
    // has to be a wrap. The separate first picks supply the bounds to expect, without fixing the
    // exact reach of the search in the test.
    const cr::threshold_hsv red = firstPick(cv::Vec3b(255, 0, 0));
    const cr::threshold_hsv magenta = firstPick(cv::Vec3b(255, 0, 40));
    cr::TrainParams params;
    params.AddPoint(cv::Vec3b(255, 0, 0));
    params.AddPoint(cv::Vec3b(255, 0, 40));
    const cr::threshold_hsv range = rangeOf(params);
    EXPECT_TRUE(hReverseOf(params));
    // In a wrap h_min is the top of the low part and h_max the bottom of the high part. The
    // expected bounds are therefore the inner ends of the two ranges: red's upper one and
    // magenta's lower one.
    EXPECT_EQ(range.h_min, red.h_max);
    EXPECT_EQ(range.h_max, magenta.h_min);
    // Saturation and value have no wrap, so their union is the smaller minimum and the larger
    // maximum.
    EXPECT_EQ(range.s_min, std::min(red.s_min, magenta.s_min));
    EXPECT_EQ(range.v_max, std::max(red.v_max, magenta.v_max));

    // A later pick inside the selected low part changes saturation and value only.
    params.SetSValue(250, 250);
    // Shrinking both ranges to the single value 250 forces the next pick to widen them again. With
    // the earlier bounds left in place, the checks on s_min and v_max could not tell whether the
    // pick had done anything.
    params.SetVValue(250, 250);
    params.AddPoint(cv::Vec3b(255, 0, 0));
    const cr::threshold_hsv after = rangeOf(params);
    EXPECT_TRUE(hReverseOf(params));
    // Red's hue range from 0 to red.h_max already lies in the selected low part, so the union
    // leaves both hue bounds where they were.
    EXPECT_EQ(after.h_min, range.h_min);
    EXPECT_EQ(after.h_max, range.h_max);
    EXPECT_EQ(after.s_min, red.s_min);
    EXPECT_EQ(after.v_max, red.v_max);
}

TEST(ColorPicking, overlappingPicksGiveTheirUnion)
{
    // The colours have hues 15 and 13, close enough for their search ranges to overlap.
    const cv::Vec3b a(120, 110, 100), b(123, 110, 100);
    const cr::threshold_hsv ra = firstPick(a), rb = firstPick(b);
    // A strict overlap in hue is the premise for expecting a plain union below. If the search ever
    // became narrower, the test would stop here and not fail on the bounds.
    ASSERT_LT(std::max(ra.h_min, rb.h_min), std::min(ra.h_max, rb.h_max));
    cr::TrainParams params;
    params.AddPoint(a);
    params.AddPoint(b);
    const cr::threshold_hsv range = rangeOf(params);
    EXPECT_FALSE(hReverseOf(params));
    expectSameRange(range,
                    cr::threshold_hsv { std::min(ra.h_min, rb.h_min), std::max(ra.h_max, rb.h_max),
                                        std::min(ra.s_min, rb.s_min), std::max(ra.s_max, rb.s_max),
                                        std::min(ra.v_min, rb.v_min), std::max(ra.v_max, rb.v_max) });
}

TEST(ColorPicking, deletingNarrowsHueAndMovesTheNearerBoundToTheColour)
{
    const cv::Vec3b colour(60, 180, 90);
    const cv::Vec3b hsv = hsvOf(colour);
    const cr::threshold_hsv found = firstPick(colour);
    // At least one step of width is needed, because the hue range set below ends at h_max - 1 and
    // would otherwise be upside down.
    ASSERT_LT(found.h_min, found.h_max);

    // The picked hue interval covers the whole range: nothing is left.
    cr::TrainParams params;
    // A deletion counts as a point too, so the count has to go from 3 up to 4, not down to 2.
    // Starting above 0 also makes this a record that already has picks.
    params.SetPointsCount(3);
    params.SetHValue(found.h_min, found.h_max - 1);
    // The colour has saturation 170 and value 180. Saturation is set to 120-250, where the lower
    // bound is 50 away and the upper 80, so the lower one moves to 170. Value is set to 80-210,
    // where the upper bound is nearer with 30 against 100, so that one moves to 180.
    params.SetSValue(hsv[1] - 50, hsv[1] + 80); // within the 0 to 256 that the setters take
    params.SetVValue(hsv[2] - 100, hsv[2] + 30);
    ASSERT_EQ(params.DeletePoint(colour), cr::SUCCESS);
    cr::threshold_hsv range = rangeOf(params);
    // An empty hue range is stored as 0 to 0, the same result delete_h_values gives when nothing
    // is left.
    EXPECT_EQ(range.h_min, 0);
    EXPECT_EQ(range.h_max, 0);
    EXPECT_EQ(range.s_min, hsv[1]);
    EXPECT_EQ(range.s_max, hsv[1] + 80);
    EXPECT_EQ(range.v_min, hsv[2] - 100);
    EXPECT_EQ(range.v_max, hsv[2]);
    int points = 0;
    params.GetPointsCount(points);
    EXPECT_EQ(points, 4);

    // A colour outside the saturation range leaves it alone.
    params.SetSValue(0, hsv[1] - 1);
    // The range now ends at 169, one below the colour's saturation of 170. Moving the nearer bound
    // here would stretch the range to take in the colour being deleted.
    params.DeletePoint(colour);
    range = rangeOf(params);
    EXPECT_EQ(range.s_min, 0);
    EXPECT_EQ(range.s_max, hsv[1] - 1);
}

TEST(ColorPicking, otherSignsChangeNothing)
{
    // Six different bounds make a swapped or overwritten one visible, and wrapped starts as true
    // so that clearing it would show too. The call returns SUCCESS although it changes nothing, so
    // the return code does not tell the two outcomes apart.
    cr::threshold_hsv range { 1, 2, 3, 4, 5, 6 };
    bool wrapped = true;
    EXPECT_EQ(cr::Segmentation2(cv::Vec3b(10, 20, 30), 0, range, wrapped, 1), cr::SUCCESS);
    expectSameRange(range, cr::threshold_hsv { 1, 2, 3, 4, 5, 6 });
    EXPECT_TRUE(wrapped);
}

TEST(ColorParams, countsAndResetKeepTheirOwnMembers)
{
    cr::TrainParams params;
    // The starting values differ from the defaults expected below, so each getter has to write its
    // output for the checks to pass.
    int count = -1, type = -1, size = -1;
    bool flag = true;
    params.GetCount(count);
    params.GetMorphFilter(type, size);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(type, 0);
    EXPECT_EQ(size, 3);
    params.GetReverse(flag);
    EXPECT_FALSE(flag);

    // Dilating and eroding share one signed counter: two steps up and one down leave 1.
    params.AddDilate();
    params.AddDilate();
    params.AddErode();
    params.GetCount(count);
    EXPECT_EQ(count, 1);
    params.ResetCount();
    params.GetCount(count);
    EXPECT_EQ(count, 0);

    // Each member gets a value other than its default before Reset, which shows what it clears and
    // what it keeps. The range, the wrap flag and the point count go back; the erode and dilate
    // count, the morph filter, the reverse flag and the use-value flag stay.
    params.SetCount(-2);
    params.SetMorphFilter(2, 5);
    params.SetReverse(true);
    params.SetUseValue(true);
    params.SetH_Reverse(true);
    params.SetHSVRange(cr::threshold_hsv { 10, 20, 30, 40, 50, 60 });
    params.SetPointsCount(7);
    ASSERT_EQ(params.Reset(), cr::SUCCESS);
    expectSameRange(rangeOf(params), cr::threshold_hsv {});
    EXPECT_FALSE(hReverseOf(params));
    int points = -1;
    params.GetPointsCount(points);
    EXPECT_EQ(points, 0);
    params.GetCount(count);
    params.GetMorphFilter(type, size);
    EXPECT_EQ(count, -2);
    EXPECT_EQ(type, 2);
    EXPECT_EQ(size, 5);
    params.GetReverse(flag);
    EXPECT_TRUE(flag);
    params.GetUseValue(flag);
    EXPECT_TRUE(flag);
}

TEST(ColorParams, saveAndLoadRoundTripEveryFormatExceptUseValue)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char *name : { "/p.yml", "/p.xml", "/p.json" }) {
        const std::string path = dir.path().toStdString() + name;
        cr::TrainParams saved;
        // The bounds differ from one another, so two keys swapped in the file would show. h_min
        // may be above h_max: the setter checks limits and not order, and the file has to keep
        // them as they are.
        saved.SetHSVRange(cr::threshold_hsv { 170, 8, 40, 256, 12, 250 });
        saved.SetH_Reverse(true);
        saved.SetReverse(true);
        saved.SetCount(-3);
        saved.SetMorphFilter(1, 7);
        saved.SetPointsCount(4);
        saved.SetUseValue(true);
        // Fatal, because loading makes no sense when nothing was written; the name tells which
        // format failed.
        ASSERT_EQ(saved.Save(path), cr::SUCCESS) << name;

        // Loading into a fresh record keeps the values of the saved one from hiding a key that was
        // not read.
        cr::TrainParams loaded;
        ASSERT_EQ(loaded.Load(path), cr::SUCCESS) << name;
        expectSameRange(rangeOf(loaded), cr::threshold_hsv { 170, 8, 40, 256, 12, 250 });
        bool flag = false;
        int a = 0, b = 0;
        loaded.GetH_reverse(flag);
        EXPECT_TRUE(flag);
        loaded.GetReverse(flag);
        EXPECT_TRUE(flag);
        loaded.GetCount(a);
        EXPECT_EQ(a, -3);
        loaded.GetMorphFilter(a, b);
        EXPECT_EQ(a, 1);
        EXPECT_EQ(b, 7);
        loaded.GetPointsCount(a);
        EXPECT_EQ(a, 4);
        // flag is still true from GetReverse, so false has to come from this getter.
        loaded.GetUseValue(flag);
        EXPECT_FALSE(flag) << "use_value is not stored";
    }
}

TEST(ColorParams, fileFailuresAreReportedAndLeaveTheRecordAlone)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string root = dir.path().toStdString();
    cr::TrainParams params;
    params.SetHSVRange(cr::threshold_hsv { 1, 2, 3, 4, 5, 6 });
    params.SetCount(2);

    EXPECT_NE(params.Load(root + "/missing.yml"), cr::SUCCESS);
    // Save does not create the folders on the way to the file; a path through a folder that does
    // not exist is an error.
    EXPECT_NE(params.Save(root + "/no/such/folder/p.yml"), cr::SUCCESS);
    {
        // The inner block ends the stream's life, which flushes and closes the file before Load
        // opens it.
        std::ofstream broken(root + "/broken.yml");
        broken << "%YAML:1.0\nhsv_range: {h_min: [unterminated\n";
    }
    EXPECT_NE(params.Load(root + "/broken.yml"), cr::SUCCESS);
    expectSameRange(rangeOf(params), cr::threshold_hsv { 1, 2, 3, 4, 5, 6 });
    int count = 0;
    params.GetCount(count);
    EXPECT_EQ(count, 2);

    // A file that opens but lacks keys reads them as 0.
    {
        std::ofstream partial(root + "/partial.yml");
        // Just h_min and morph_size are present. Load replaces the whole record and does not merge
        // into it, so h_max falls from 2 to 0 and the count from 2 to 0 as well.
        partial << "%YAML:1.0\n---\nhsv_range:\n   h_min: 9\nmorph_size: 5\n";
    }
    ASSERT_EQ(params.Load(root + "/partial.yml"), cr::SUCCESS);
    expectSameRange(rangeOf(params), cr::threshold_hsv { 9, 0, 0, 0, 0, 0 });
    int type = -1, size = -1;
    params.GetMorphFilter(type, size);
    EXPECT_EQ(type, 0);
    EXPECT_EQ(size, 5);
    params.GetCount(count);
    EXPECT_EQ(count, 0);
}

namespace {

// Binary mode keeps the bytes as given; in text mode Windows would turn each line feed into two
// characters. The stream closes on return, so the caller can load the path at once.
std::string writeFile(const QTemporaryDir &dir, const std::string &name, const std::string &text)
{
    const std::string path = dir.path().toStdString() + "/" + name;
    std::ofstream file(path, std::ios::binary);
    file << text;
    return path;
}

// Reads in binary mode so that the comparison covers the exact line ends. A file that cannot be
// opened gives an empty string, which then fails the comparison.
std::string readFile(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The numbers lie within the setters' limits and differ from the defaults, so a record that was
// reset or filled with zeros by a failed load cannot pass for this one.
cr::TrainParams knownParams()
{
    cr::TrainParams params;
    params.SetHSVRange(cr::threshold_hsv { 1, 2, 3, 4, 5, 6 });
    params.SetCount(2);
    params.SetMorphFilter(1, 5);
    params.SetPointsCount(7);
    return params;
}

void expectKnownParams(const cr::TrainParams &params, const std::string &what)
{
    expectSameRange(rangeOf(params), cr::threshold_hsv { 1, 2, 3, 4, 5, 6 });
    int count = 0, type = 0, size = 0, points = 0;
    params.GetCount(count);
    params.GetMorphFilter(type, size);
    params.GetPointsCount(points);
    EXPECT_EQ(count, 2) << what;
    EXPECT_EQ(type, 1) << what;
    EXPECT_EQ(size, 5) << what;
    EXPECT_EQ(points, 7) << what;
}

} // namespace

TEST(ColorParams, saveWritesTheLayoutsTheReaderTakes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    cr::TrainParams params;
    params.SetHSVRange(cr::threshold_hsv { 170, 8, 40, 256, 12, 250 });
    params.SetCount(-3);
    params.SetReverse(true);
    params.SetMorphFilter(1, 7);
    params.SetPointsCount(4);
    const std::string yml = dir.path().toStdString() + "/p.yml";
    const std::string json = dir.path().toStdString() + "/p.json";
    ASSERT_EQ(params.Save(yml), cr::SUCCESS);
    ASSERT_EQ(params.Save(json), cr::SUCCESS);
    // Fixes the file byte for byte: a three-space indent, flags written as 0 or 1, and the key
    // names with their trailing underscores. Load refuses unknown keys, so renaming one in Save
    // alone would make its files unreadable.
    EXPECT_EQ(readFile(yml),
              "%YAML:1.0\n---\nhsv_range:\n   h_min: 170\n   h_max: 8\n   s_min: 40\n   s_max: 256\n"
              "   v_min: 12\n   v_max: 250\ncount_: -3\nreverse_: 1\nh_reverse: 0\nmorph_type: 1\n"
              "morph_size: 7\npoints_count_: 4\n");
    EXPECT_EQ(readFile(json),
              "{\n    \"hsv_range\": {\n        \"h_min\": 170,\n        \"h_max\": 8,\n"
              "        \"s_min\": 40,\n        \"s_max\": 256,\n        \"v_min\": 12,\n"
              "        \"v_max\": 250\n    },\n    \"count_\": -3,\n    \"reverse_\": 1,\n"
              "    \"h_reverse\": 0,\n    \"morph_type\": 1,\n    \"morph_size\": 7,\n"
              "    \"points_count_\": 4\n}\n");
}

TEST(ColorParams, loadRefusesFilesThatSaveDoesNotWrite)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Some of these are valid in their format, such as the inline map {h_min: 1} in YAML, but Save
    // does not write them. Others repeat a key, nest a value where a number belongs, leave out a
    // comma or a closing tag, or hold a number too large for an int, like 99999999999. The last
    // literal is split after \x0b because a hex escape takes in all hex digits that follow, and
    // the 0 would become part of it.
    const char *const refused[]
        = { "<?xml n=", // crashed cv::FileStorage
            "%YAML:1.0\n---\n- !!a\n&a [*a]", "%YAML:1.0\n---\nhsv_range: {h_min: 1}\n",
            "%YAML:1.0\n---\ncount_: 1\ncount_: 2\n", "%YAML:1.0\n---\nmorph_size: 3.5\n",
            "%YAML:1.0\n---\nunknown: 1\n", "%YAML:1.0\n---\n   h_min: 1\n", "%YAML:1.0\n---\ncount_:1\n",
            "%YAML:1.0\n---\nhsv_range:\n   h_min: 1\nhsv_range:\n   h_max: 2\n",
            "%YAML:1.0\n---\ncount_: 99999999999\n", "%YAML:1.0\n", "{\"count_\": 1,}",
            "{\"count_\": 1 \"reverse_\": 0}", "{\"hsv_range\": {\"h_min\": {\"x\": 1}}}",
            "{\"hsv_range\": {} \"count_\": 1}", "{\"count_\": [1]}", "{\"count_\": 1}}", "{\"count_\": \"1\"}",
            "<?xml version=\"1.0\"?>\n<opencv_storage>\n<count_>1</reverse_>\n",
            "<?xml version=\"1.0\"?>\n<opencv_storage>\n<hsv_range><h_min>1</h_min>\n</opencv_storage>\n", "",
            "\x89PNG\r\n",
            // a vertical tab inside a value once made the XML reader spin
            "<?xml version=\"1.0\"?>\n<opencv_storage>\n<count_>1\x0b"
            "0</count_>\n</opencv_storage>\n" };
    int n = 0;
    for (const char *text : refused) {
        // A new record for each text, so that damage done by one failed load cannot carry over
        // into the next case.
        cr::TrainParams params = knownParams();
        const std::string path = writeFile(dir, "f" + std::to_string(n++), text);
        EXPECT_EQ(params.Load(path), cr::FILE_ERROR) << text;
        expectKnownParams(params, text);
    }
    cr::TrainParams params = knownParams();
    // The two header lines take 14 bytes, so this file is 70014 bytes long and holds no key at
    // all. It has to end in FILE_ERROR like the malformed ones.
    EXPECT_EQ(params.Load(writeFile(dir, "big.yml", "%YAML:1.0\n---\n" + std::string(70000, '\n'))), cr::FILE_ERROR);
    expectKnownParams(params, "big");
}

TEST(ColorParams, loadRefusesValuesTheEditorsCannotSet)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // These lines are well formed, so the refusal comes from the value and the code is BAD_PARAMS,
    // not FILE_ERROR. Several are one step past an edge: 101 for a count that ends at 100, 181 for
    // hue, 257 for saturation. -2147483648 fits an int, but its negation does not.
    const char *const outOfRange[] = { "count_: -2147483648",
                                       "count_: 101",
                                       "morph_size: 50001",
                                       "morph_size: -1",
                                       "morph_type: 3",
                                       "reverse_: 2",
                                       "h_reverse: -1",
                                       "points_count_: -1",
                                       "hsv_range:\n   h_max: 181",
                                       "hsv_range:\n   s_max: 257",
                                       "hsv_range:\n   v_min: -1" };
    for (const char *line : outOfRange) {
        cr::TrainParams params = knownParams();
        // Each file holds one key, and the missing ones read as 0, which is within their limits.
        // The key under test is therefore the sole cause of the refusal. Reusing p.yml is fine
        // because opening it for writing empties it.
        const std::string path = writeFile(dir, "p.yml", std::string("%YAML:1.0\n---\n") + line + "\n");
        EXPECT_EQ(params.Load(path), cr::BAD_PARAMS) << line;
        expectKnownParams(params, line);
    }
    // The edges of every range load.
    cr::TrainParams params;
    // Written without spaces or line breaks, this also shows that JSON may be laid out differently
    // from what Save produces.
    ASSERT_EQ(params.Load(writeFile(dir, "edges.json",
                                    "{\"hsv_range\":{\"h_min\":0,\"h_max\":180,\"s_min\":0,\"s_max\":256,\"v_min\":0,"
                                    "\"v_max\":256},\"count_\":-100,\"reverse_\":1,\"h_reverse\":1,\"morph_type\":-1,"
                                    "\"morph_size\":15,\"points_count_\":1000000}")),
              cr::SUCCESS);
    int count = 0;
    params.GetCount(count);
    EXPECT_EQ(count, -100);
}

TEST(ColorParams, settersRefuseWhatLoadRefusesAndKeepTheRecord)
{
    // std::function lets setters with different parameters share one table; each lambda binds its
    // own arguments and passes on the returned code.
    struct Case
    {
        const char *what;
        std::function<cr::ErrorCode(cr::TrainParams &)> set;
    };
    const Case refused[] = {
        { "SetCount(INT_MIN)", [](cr::TrainParams &p) { return p.SetCount(INT_MIN); } },
        { "SetCount(101)", [](cr::TrainParams &p) { return p.SetCount(101); } },
        { "SetMorphFilter(1, 40001)", [](cr::TrainParams &p) { return p.SetMorphFilter(1, 40001); } },
        { "SetMorphFilter(1, -1)", [](cr::TrainParams &p) { return p.SetMorphFilter(1, -1); } },
        { "SetMorphFilter(3, 5)", [](cr::TrainParams &p) { return p.SetMorphFilter(3, 5); } },
        { "SetPointsCount(-1)", [](cr::TrainParams &p) { return p.SetPointsCount(-1); } },
        { "SetPointsCount(1000001)", [](cr::TrainParams &p) { return p.SetPointsCount(1000001); } },
        { "SetHValue(0, 181)", [](cr::TrainParams &p) { return p.SetHValue(0, 181); } },
        { "SetSValue(-1, 10)", [](cr::TrainParams &p) { return p.SetSValue(-1, 10); } },
        { "SetVValue(0, 257)", [](cr::TrainParams &p) { return p.SetVValue(0, 257); } },
        { "SetHSVRange(v_max 257)",
          [](cr::TrainParams &p) {
              // Five bounds are acceptable and v_max is one too high. The setter has to check all
              // six before storing the first, or the record would end up half changed.
              return p.SetHSVRange(cr::threshold_hsv { 0, 180, 0, 256, 0, 257 });
          } },
        { "SetHSVRange(h_min INT_MIN)",
          [](cr::TrainParams &p) {
              return p.SetHSVRange(cr::threshold_hsv { INT_MIN, 1, 0, 1, 0, 1 });
          } },
    };
    for (const Case &c : refused) {
        cr::TrainParams params = knownParams();
        EXPECT_EQ(c.set(params), cr::BAD_PARAMS) << c.what;
        expectKnownParams(params, c.what);
    }

    // The erode and dilate buttons stop at the bounds a file may hold.
    cr::TrainParams params;
    // With the count at 100 a dilation would make 101, and at -100 an erosion would make -101.
    // Both are refused and the count stays put, so the buttons cannot produce a record that Load
    // would reject.
    ASSERT_EQ(params.SetCount(100), cr::SUCCESS);
    EXPECT_EQ(params.AddDilate(), cr::BAD_PARAMS);
    ASSERT_EQ(params.SetCount(-100), cr::SUCCESS);
    EXPECT_EQ(params.AddErode(), cr::BAD_PARAMS);
    int count = 0;
    params.GetCount(count);
    EXPECT_EQ(count, -100);

    // The edges of every range are taken.
    EXPECT_EQ(params.SetHSVRange(cr::threshold_hsv { 0, 180, 0, 256, 0, 256 }), cr::SUCCESS);
    // The accepted filter types run from -1 to 2, as 3 is refused above, and a size of 0 is
    // allowed.
    EXPECT_EQ(params.SetMorphFilter(-1, 15), cr::SUCCESS);
    EXPECT_EQ(params.SetMorphFilter(2, 0), cr::SUCCESS);
    EXPECT_EQ(params.SetPointsCount(1000000), cr::SUCCESS);
}

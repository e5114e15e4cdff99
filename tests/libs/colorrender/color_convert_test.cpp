// Colour conversions against OpenCV over their whole input range, and CIEDE2000 against published pairs.
#include "colorrender/color_render.h"

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <functional>
#include <sstream>

namespace cr = dravel::zt_tools::color_render;

namespace {

// Every 24-bit triple once, as a 4096 x 4096 three-channel image (byte 0 = high bits).
cv::Mat allTriples()
{
    // 4096 * 4096 is exactly 2^24, one pixel per triple. At three bytes a pixel each such image
    // takes 48 MiB, and the test below holds several at once.
    cv::Mat image(4096, 4096, CV_8UC3);
    for (int i = 0; i < (1 << 24); ++i)
        image.at<cv::Vec3b>(i >> 12, i & 4095) = cv::Vec3b(uchar(i >> 16), uchar(i >> 8), uchar(i));
    return image;
}

// Counts the pixels where ours differs from OpenCV's and describes the first.
struct Mismatches
{
    long count = 0;
    std::string first;

    // The input triple takes no part in the comparison; it is there so that the message can name
    // the colour that failed.
    void compare(const cv::Vec3b &in, const cv::Vec3b &ours, const cv::Vec3b &theirs)
    {
        if (ours == theirs)
            return;
        // Just the first difference is turned into text. A systematic error could hit millions of
        // pixels, and one example with a total is enough to find it.
        if (count++ == 0) {
            std::ostringstream text;
            text << "in " << in << " ours " << ours << " OpenCV " << theirs;
            first = text.str();
        }
    }
};

// Reciprocals in fixed point with 12 fractional bits: sdiv holds 255 / i and hdiv holds 30 / i,
// each times 4096 and rounded. For example sdiv[255] and hdiv[30] are both exactly 4096, which
// stands for 1.
void buildTables(int *sdiv, int *hdiv)
{
    // Index 0 is set by hand because the formulas divide by i. It is needed for black and for
    // greys, where the divisor would be zero.
    sdiv[0] = hdiv[0] = 0;
    for (int i = 1; i < 256; ++i) {
        sdiv[i] = cvRound(255.0 * 4096 / i);
        hdiv[i] = cvRound(180.0 * 4096 / (6.0 * i));
    }
}

} // namespace

TEST(ColorConversions, integerConversionsEqualOpenCvOverTheFullRange)
{
    // Both tables must be filled before any call that takes them, as RGB2HSV2 and yuv2hsv read
    // their divisions from the caller's arrays.
    int sdiv[256], hdiv[256];
    buildTables(sdiv, hdiv);
    const cv::Mat triples = allTriples();

    // RGB to HSV and to YCrCb; the same triples read as YCrCb back to RGB.
    cv::Mat hsv, ycrcb, fromYcrcb;
    cv::cvtColor(triples, hsv, cv::COLOR_RGB2HSV);
    cv::cvtColor(triples, ycrcb, cv::COLOR_RGB2YCrCb);
    cv::cvtColor(triples, fromYcrcb, cv::COLOR_YCrCb2RGB);
    Mismatches toHsv, toYcrcb, fromFull;
    for (int r = 0; r < triples.rows; ++r) {
        for (int c = 0; c < triples.cols; ++c) {
            const cv::Vec3b p = triples.at<cv::Vec3b>(r, c);
            cv::Vec3b ours;
            RGB2HSV2(p[0], p[1], p[2], ours[0], ours[1], ours[2], sdiv, hdiv);
            toHsv.compare(p, ours, hsv.at<cv::Vec3b>(r, c));
            uchar y, u, v;
            rgb2yuv3(p[0], p[1], p[2], y, u, v);
            // rgb2yuv3 returns Cb before Cr, while OpenCV's YCrCb layout stores Cr first, so u and
            // v change places for the comparison.
            toYcrcb.compare(p, cv::Vec3b(y, v, u), ycrcb.at<cv::Vec3b>(r, c));
            // The triple is read as Y, Cr, Cb here, matching COLOR_YCrCb2RGB. YCrCb2RGB_i2 further
            // down takes Cb second and Cr third, so the two functions cannot be swapped without
            // reordering their arguments.
            YCrCb2RGB_i(p[0], p[1], p[2], ours[0], ours[1], ours[2]);
            fromFull.compare(p, ours, fromYcrcb.at<cv::Vec3b>(r, c));
        }
    }
    EXPECT_EQ(toHsv.count, 0) << "RGB2HSV2: " << toHsv.first;
    EXPECT_EQ(toYcrcb.count, 0) << "rgb2yuv3: " << toYcrcb.first;
    EXPECT_EQ(fromFull.count, 0) << "YCrCb2RGB_i: " << fromFull.first;

    // Every (Y, Cb, Cr) as a YUYV pixel pair whose second luma is 255 - Y.
    cv::Mat yuyv(4096, 8192, CV_8UC2);
    for (int r = 0; r < triples.rows; ++r) {
        const cv::Vec3b *src = triples.ptr<cv::Vec3b>(r);
        uchar *dst = yuyv.ptr<uchar>(r);
        // One triple fills two pixels of two bytes, so 4096 triples take the 8192 columns of a
        // row.
        for (int c = 0; c < triples.cols; ++c, dst += 4) {
            dst[0] = src[c][0];
            dst[1] = src[c][1];
            // Since 255 is odd, 255 - Y differs from Y for every Y, so mixing up the two lumas of
            // a pair cannot go unnoticed. It also runs through all 256 values, which gives the
            // second pixel of the pair full coverage as well.
            dst[2] = uchar(255 - src[c][0]);
            dst[3] = src[c][2];
        }
    }
    cv::Mat rgb, rgbHsv;
    cv::cvtColor(yuyv, rgb, cv::COLOR_YUV2RGB_YUYV);
    cv::cvtColor(rgb, rgbHsv, cv::COLOR_RGB2HSV);
    Mismatches limited, split, limitedHsv;
    for (int r = 0; r < yuyv.rows; ++r) {
        const uchar *src = yuyv.ptr<uchar>(r);
        for (int c = 0; c < yuyv.cols; ++c) {
            // Clearing the lowest bit of c finds the start of the pair whose chroma both pixels
            // share. For c = 5 the luma is byte 10 and the chroma bytes are 9 and 11. The local cr
            // hides the namespace alias of the same name inside this loop.
            uchar y = src[2 * c], cb = src[(c & ~1) * 2 + 1], cr = src[(c & ~1) * 2 + 3];
            const cv::Vec3b in(y, cb, cr);
            cv::Vec3b ours;
            YCrCb2RGB_i2(y, cb, cr, ours[0], ours[1], ours[2]);
            limited.compare(in, ours, rgb.at<cv::Vec3b>(r, c));
            int ruv, guv, buv;
            // The conversion is split in two: the chroma terms depend on cb and cr alone, so a
            // caller can compute them once and combine them with both lumas of a pair. The result
            // must equal the one-step conversion to the bit.
            uvToRGBuv(cb, cr, ruv, guv, buv);
            yRGBuvToRGBA(y, ruv, guv, buv, ours[0], ours[1], ours[2]);
            split.compare(in, ours, rgb.at<cv::Vec3b>(r, c));
            // The direct route from limited-range YUV to HSV must give the same bytes as going
            // through rounded 8-bit RGB, which is how the reference was built.
            yuv2hsv(y, cb, cr, ours[0], ours[1], ours[2], sdiv, hdiv);
            limitedHsv.compare(in, ours, rgbHsv.at<cv::Vec3b>(r, c));
        }
    }
    EXPECT_EQ(limited.count, 0) << "YCrCb2RGB_i2: " << limited.first;
    EXPECT_EQ(split.count, 0) << "uvToRGBuv + yRGBuvToRGBA: " << split.first;
    EXPECT_EQ(limitedHsv.count, 0) << "yuv2hsv: " << limitedHsv.first;

    // Every 8-bit HSV value back to RGB, against OpenCV's float conversion (hue in degrees).
    cv::Mat hsvAll(181, 65536, CV_32FC3);
    // Hue is stored in half degrees, so h = 90 means 180 degrees, and 180 closes the circle at
    // 360. The column packs saturation in its high byte and value in its low byte: column 0x80FF
    // is saturation 128, value 255.
    for (int h = 0; h <= 180; ++h)
        for (int sv = 0; sv < 65536; ++sv)
            hsvAll.at<cv::Vec3f>(h, sv) = cv::Vec3f(2.f * h, (sv >> 8) / 255.f, (sv & 255) / 255.f);
    cv::Mat back;
    cv::cvtColor(hsvAll, back, cv::COLOR_HSV2RGB);
    long toRgbMismatches = 0;
    for (int h = 0; h <= 180; ++h) {
        for (int sv = 0; sv < 65536; ++sv) {
            float fr, fg, fb;
            hsv2rgb(h, sv >> 8, sv & 255, fr, fg, fb);
            // hsv2rgb answers on a 0..255 scale while OpenCV's float result lies in 0..1, hence
            // the factor.
            const cv::Vec3f theirs = back.at<cv::Vec3f>(h, sv) * 255.f;
            // Both sides are floats that may round differently, so a thousandth of a grey level is
            // tolerated here, unlike in the integer conversions above.
            if (std::abs(fr - theirs[0]) > 1e-3f || std::abs(fg - theirs[1]) > 1e-3f
                || std::abs(fb - theirs[2]) > 1e-3f) {
                // The loop makes 181 * 65536, almost twelve million, comparisons; reporting the
                // first failure keeps the output readable, and the total is checked after the
                // loop.
                if (toRgbMismatches++ == 0)
                    ADD_FAILURE() << "hsv2rgb(" << h << ", " << (sv >> 8) << ", " << (sv & 255) << ") = " << fr << " "
                                  << fg << " " << fb << ", OpenCV " << theirs;
            }
        }
    }
    EXPECT_EQ(toRgbMismatches, 0);
}

TEST(ColorConversions, fixedPointsOfTheSinglePixelConversions)
{
    int sdiv[256], hdiv[256];
    buildTables(sdiv, hdiv);
    struct Case
    {
        const char *what;
        // The call is stored and runs in the loop at the end, so a mismatch is reported together
        // with its case name. Lambdas that use the division tables capture them by reference,
        // which holds because the tables outlive the list.
        std::function<cv::Vec3b()> run;
        cv::Vec3b expected;
    };
    const std::vector<Case> cases = {
        { "limited black",
          [] {
              cv::Vec3b o;
              YCrCb2RGB_i2(16, 128, 128, o[0], o[1], o[2]);
              return o;
          },
          { 0, 0, 0 } },
        { "limited white",
          [] {
              cv::Vec3b o;
              YCrCb2RGB_i2(235, 128, 128, o[0], o[1], o[2]);
              return o;
          },
          { 255, 255, 255 } },
        { "luma below 16 counts as 16",
          [] {
              cv::Vec3b o;
              // Luma 3 lies under the limited-range black level, so it must give the same colour
              // as luma 16 with the same chroma; the expected value is computed by the lambda that
              // is called on the spot.
              YCrCb2RGB_i2(3, 200, 60, o[0], o[1], o[2]);
              return o;
          },
          [] {
              cv::Vec3b o;
              YCrCb2RGB_i2(16, 200, 60, o[0], o[1], o[2]);
              return o;
          }() },
        { "red hue",
          [&] {
              cv::Vec3b o;
              RGB2HSV2(255, 0, 0, o[0], o[1], o[2], sdiv, hdiv);
              return o;
          },
          { 0, 255, 255 } },
        { "green hue",
          [&] {
              cv::Vec3b o;
              // Green is at 120 degrees and blue at 240, which halve to 60 and 120 in the 8-bit
              // hue.
              RGB2HSV2(0, 255, 0, o[0], o[1], o[2], sdiv, hdiv);
              return o;
          },
          { 60, 255, 255 } },
        { "blue hue",
          [&] {
              cv::Vec3b o;
              RGB2HSV2(0, 0, 255, o[0], o[1], o[2], sdiv, hdiv);
              return o;
          },
          { 120, 255, 255 } },
        { "float grey",
          [] {
              cv::Vec3b o;
              RGB2HSV(90, 90, 90, o[0], o[1], o[2]);
              return o;
          },
          { 0, 0, 90 } },
        { "float blue",
          [] {
              cv::Vec3b o;
              RGB2HSV(0, 0, 200, o[0], o[1], o[2]);
              return o;
          },
          { 120, 255, 200 } },
        { "float black",
          [] {
              cv::Vec3b o;
              // For black the largest channel is 0, so the saturation quotient has no valid
              // divisor and must come out as 0.
              RGB2HSV(0, 0, 0, o[0], o[1], o[2]);
              return o;
          },
          { 0, 0, 0 } },
        { "limited encode black",
          [] {
              cv::Vec3b o;
              rgb2yuv2(0, 0, 0, o[0], o[1], o[2]);
              return o;
          },
          { 16, 128, 128 } },
        { "limited encode white",
          [] {
              cv::Vec3b o;
              rgb2yuv2(255, 255, 255, o[0], o[1], o[2]);
              return o;
          },
          { 235, 128, 128 } },
        { "full encode white",
          [] {
              cv::Vec3b o;
              rgb2yuv(255, 255, 255, o[0], o[1], o[2]);
              return o;
          },
          { 255, 128, 128 } },
        { "full encode blue",
          [] {
              cv::Vec3b o;
              // Luma is 0.114 * 255 = 29. Cb would reach 255.5 and is held at 255, and Cr falls to
              // 107, which also shows the output order Y, Cb, Cr.
              rgb2yuv(0, 0, 255, o[0], o[1], o[2]);
              return o;
          },
          { 29, 255, 107 } },
        { "hsv to yuv red",
          [] {
              cv::Vec3b o;
              // Hue 0 with full saturation and value is pure red, so the result must agree with
              // encoding (255, 0, 0) directly.
              hsv2yuv(0, 255, 255, o[0], o[1], o[2]);
              return o;
          },
          [] {
              uchar y, u, v;
              rgb2yuv3(255, 0, 0, y, u, v);
              return cv::Vec3b(y, u, v);
          }() },
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.run(), c.expected) << c.what;

    // The hue counts sectors of 60 degrees and wraps modulo 6: -0.5 becomes 5.5, that is sector 5
    // with 0.5 left over, and 13.25 - 12 gives sector 1 with 0.25. The argument is overwritten by
    // the fraction, so it has to be assigned again before the second call.
    float h = -0.5f;
    int sector = 0;
    ComputeSectorAndClampedH(h, sector);
    EXPECT_EQ(sector, 5);
    EXPECT_FLOAT_EQ(h, 0.5f);
    h = 13.25f;
    ComputeSectorAndClampedH(h, sector);
    EXPECT_EQ(sector, 1);
    EXPECT_FLOAT_EQ(h, 0.25f);

    float b, g, r;
    // The last argument scales the 0..180 hue to six sectors, so 60 / 30 is sector 2. With zero
    // saturation the hue has no effect and all channels equal the value. The outputs are ordered
    // blue, green, red.
    HSV2RGB_native(90.f, 0.f, 0.4f, b, g, r, 1.f / 30.f);
    EXPECT_EQ(cv::Vec3f(b, g, r), cv::Vec3f(0.4f, 0.4f, 0.4f));
    HSV2RGB_native(60.f, 1.f, 1.f, b, g, r, 1.f / 30.f); // sector 2: pure green
    EXPECT_EQ(cv::Vec3f(b, g, r), cv::Vec3f(0.f, 1.f, 0.f));
}

TEST(ColorDifference, ciede2000MatchesThePublishedConformancePairs)
{
    struct Pair
    {
        cv::Vec3d lab1, lab2;
        double dE;
    };
    // Many rows sit on either side of a jump in the hue term. With nearly opposite hues, moving b
    // from 0.0010 to 0.0011 changes the result from 7.1792 to 7.2195, so a wrong branch in the
    // mean hue shows up at once.
    const std::vector<Pair> pairs = {
        { { 50.0000, 2.6772, -79.7751 }, { 50.0000, 0.0000, -82.7485 }, 2.0425 },
        { { 50.0000, 3.1571, -77.2803 }, { 50.0000, 0.0000, -82.7485 }, 2.8615 },
        { { 50.0000, 2.8361, -74.0200 }, { 50.0000, 0.0000, -82.7485 }, 3.4412 },
        { { 50.0000, -1.3802, -84.2814 }, { 50.0000, 0.0000, -82.7485 }, 1.0000 },
        { { 50.0000, -1.1848, -84.8006 }, { 50.0000, 0.0000, -82.7485 }, 1.0000 },
        { { 50.0000, -0.9009, -85.5211 }, { 50.0000, 0.0000, -82.7485 }, 1.0000 },
        { { 50.0000, 0.0000, 0.0000 }, { 50.0000, -1.0000, 2.0000 }, 2.3669 },
        { { 50.0000, -1.0000, 2.0000 }, { 50.0000, 0.0000, 0.0000 }, 2.3669 },
        { { 50.0000, 2.4900, -0.0010 }, { 50.0000, -2.4900, 0.0009 }, 7.1792 },
        { { 50.0000, 2.4900, -0.0010 }, { 50.0000, -2.4900, 0.0010 }, 7.1792 },
        { { 50.0000, 2.4900, -0.0010 }, { 50.0000, -2.4900, 0.0011 }, 7.2195 },
        { { 50.0000, 2.4900, -0.0010 }, { 50.0000, -2.4900, 0.0012 }, 7.2195 },
        { { 50.0000, -0.0010, 2.4900 }, { 50.0000, 0.0009, -2.4900 }, 4.8045 },
        { { 50.0000, -0.0010, 2.4900 }, { 50.0000, 0.0010, -2.4900 }, 4.8045 },
        { { 50.0000, -0.0010, 2.4900 }, { 50.0000, 0.0011, -2.4900 }, 4.7461 },
        { { 50.0000, 2.5000, 0.0000 }, { 50.0000, 0.0000, -2.5000 }, 4.3065 },
        { { 50.0000, 2.5000, 0.0000 }, { 73.0000, 25.0000, -18.0000 }, 27.1492 },
        { { 50.0000, 2.5000, 0.0000 }, { 61.0000, -5.0000, 29.0000 }, 22.8977 },
        { { 50.0000, 2.5000, 0.0000 }, { 56.0000, -27.0000, -3.0000 }, 31.9030 },
        { { 50.0000, 2.5000, 0.0000 }, { 58.0000, 24.0000, 15.0000 }, 19.4535 },
        { { 50.0000, 2.5000, 0.0000 }, { 50.0000, 3.1736, 0.5854 }, 1.0000 },
        { { 50.0000, 2.5000, 0.0000 }, { 50.0000, 3.2972, 0.0000 }, 1.0000 },
        { { 50.0000, 2.5000, 0.0000 }, { 50.0000, 1.8634, 0.5757 }, 1.0000 },
        { { 50.0000, 2.5000, 0.0000 }, { 50.0000, 3.2592, 0.3350 }, 1.0000 },
        { { 60.2574, -34.0099, 36.2677 }, { 60.4626, -34.1751, 39.4387 }, 1.2644 },
        { { 63.0109, -31.0961, -5.8663 }, { 62.8187, -29.7946, -4.0864 }, 1.2630 },
        { { 61.2901, 3.7196, -5.3901 }, { 61.4292, 2.2480, -4.9620 }, 1.8731 },
        { { 35.0831, -44.1164, 3.7933 }, { 35.0232, -40.0716, 1.5901 }, 1.8645 },
        { { 22.7233, 20.0904, -46.6940 }, { 23.0331, 14.9730, -42.5619 }, 2.0373 },
        { { 36.4612, 47.8580, 18.3852 }, { 36.2715, 50.5065, 21.2231 }, 1.4146 },
        { { 90.8027, -2.0831, 1.4410 }, { 91.1528, -1.6435, 0.0447 }, 1.4441 },
        { { 90.9257, -0.5406, -0.9208 }, { 88.6381, -0.8985, -0.7239 }, 1.5381 },
        { { 6.7747, -0.2908, -2.4247 }, { 5.8714, -0.0985, -2.2286 }, 0.6377 },
        { { 2.0776, 0.0795, -1.1350 }, { 0.9033, -0.0636, -0.5514 }, 0.9082 },
    };
    const double one = 1.0;
    for (size_t i = 0; i < pairs.size(); ++i) {
        const Pair &p = pairs[i];
        // The listed differences have four decimals, so half a unit of the last one, 5e-5, is the
        // tightest tolerance they support.
        EXPECT_NEAR(cr::deltaE_CIEDE2000(p.lab1, p.lab2, one, one, one), p.dE, 5e-5) << "pair " << i + 1;
        // The difference must not depend on which colour comes first; the hue branches are where
        // an order dependence would appear.
        EXPECT_NEAR(cr::deltaE_CIEDE2000(p.lab2, p.lab1, one, one, one), p.dE, 5e-5) << "pair " << i + 1 << " swapped";
        // Identical colours must give exactly zero, not merely a small number, so this comparison
        // has no tolerance.
        EXPECT_EQ(cr::deltaE_CIEDE2000(p.lab1, p.lab1, one, one, one), 0.0) << "pair " << i + 1;
    }
    // Doubling a weight halves that term's contribution.
    const cv::Vec3d grey(50, 0, 0), lighter(60, 0, 0);
    const double two = 2.0;
    EXPECT_NEAR(cr::deltaE_CIEDE2000(grey, lighter, two, one, one),
                cr::deltaE_CIEDE2000(grey, lighter, one, one, one) / 2, 1e-12);
    EXPECT_DOUBLE_EQ(cr::toRad(180.0), CV_PI);
}

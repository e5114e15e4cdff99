// Colour picking: the HSV neighbourhood of a picked colour within a CIEDE2000 difference of 1.
#include "colorrender/color_render.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <iostream>

namespace dravel {
namespace zt_tools {
namespace color_render {

namespace {

// Inclusive extremes of the accepted candidates. Each minimum starts high and each maximum at 0,
// so the first accepted candidate replaces them through min and max. If no candidate is accepted
// they stay inverted, with hMin 180 above hMax 0.
struct FoundBounds
{
    int hMin = 180, hMax = 0;
    int sMin = 255, sMax = 0;
    int vMin = 255, vMax = 0;
};

// Lab (float, from RGB scaled to 0..1) of each pixel of an 8-bit RGB row.
cv::Mat labOf(const cv::Mat &rgb8)
{
    cv::Mat rgbF, lab;
    // The float Lab conversion expects channels in 0..1 and yields L in 0..100, the scale on which
    // a CIEDE2000 difference of 1 has its usual meaning.
    rgb8.convertTo(rgbF, CV_32FC3, 1.0 / 255.0);
    cv::cvtColor(rgbF, lab, cv::COLOR_RGB2Lab);
    return lab;
}

// Tests a grid around the picked colour, hue in steps of 1 and the others in steps of 2, at most
// 21 * 21 * 21 candidates. Hue is clamped and not wrapped: H = 5 tries 0 to 15 and never 175 to
// 180.
FoundBounds searchNeighbourhood(int H, int S, int V, const cv::Vec3d &reference)
{
    struct Candidate
    {
        int h, s, v;
    };
    std::vector<Candidate> candidates;
    for (int h = std::max(H - 10, 0); h <= std::min(H + 10, 180); ++h)
        for (int s = std::max(S - 20, 0); s <= std::min(S + 20, 256); s += 2)
            for (int v = std::max(V - 20, 0); v <= std::min(V + 20, 256); v += 2)
                candidates.push_back({ h, s, v });

    // Each candidate goes through its own one-pixel HSV-to-RGB conversion: OpenCV rounds a
    // single pixel differently from the vectorised body of a longer row.
    cv::Mat rgb(1, int(candidates.size()), CV_8UC3);
    cv::Mat hsvPixel(1, 1, CV_8UC3), rgbPixel;
    for (size_t i = 0; i < candidates.size(); ++i) {
        // A candidate of 256 is converted as 255, yet the bounds below record the unclamped 256.
        hsvPixel.at<cv::Vec3b>(0, 0)
            = cv::Vec3b(cv::saturate_cast<uchar>(candidates[i].h), cv::saturate_cast<uchar>(candidates[i].s),
                        cv::saturate_cast<uchar>(candidates[i].v));
        cv::cvtColor(hsvPixel, rgbPixel, cv::COLOR_HSV2RGB);
        rgb.at<cv::Vec3b>(0, int(i)) = rgbPixel.at<cv::Vec3b>(0, 0);
    }
    const cv::Mat lab = labOf(rgb);

    FoundBounds found;
    for (size_t i = 0; i < candidates.size(); ++i) {
        const cv::Vec3f l = lab.at<cv::Vec3f>(0, int(i));
        const double diff = deltaE_CIEDE2000(reference, cv::Vec3d(l[0], l[1], l[2]), 1.0, 1.0, 1.0);
        if (diff > 1.0)
            continue;
        const Candidate &c = candidates[i];
        found.hMin = std::min(found.hMin, c.h);
        found.hMax = std::max(found.hMax, c.h);
        found.sMin = std::min(found.sMin, c.s);
        found.sMax = std::max(found.sMax, c.s);
        found.vMin = std::min(found.vMin, c.v);
        found.vMax = std::max(found.vMax, c.v);
    }
    return found;
}

// Moves the nearer bound of [low, high] to x when x lies strictly inside.
void narrowTo(int x, int &low, int &high)
{
    // A value on a bound or outside changes nothing. With 40..200, x = 60 is 20 from low and 140
    // from high, so the range becomes 60..200 and still includes x; a tie moves low.
    if (low < x && x < high) {
        if (x - low <= high - x)
            low = x;
        else
            high = x;
    }
}

} // namespace

// Both range and h_reverse are read and updated in place. A sign of 1 widens the range, -1 narrows
// it, and any other value leaves it as it was and still returns SUCCESS.
ErrorCode Segmentation2(const cv::Vec3b &rgb, int sign, threshold_hsv &range, bool &h_reverse, int pickIndex)
{
    try {
        const cv::Mat pixel(1, 1, CV_8UC3, cv::Scalar(rgb[0], rgb[1], rgb[2]));
        cv::Mat hsvPixel;
        cv::cvtColor(pixel, hsvPixel, cv::COLOR_RGB2HSV);
        const cv::Vec3b hsv = hsvPixel.at<cv::Vec3b>(0, 0);
        const int H = hsv[0], S = hsv[1], V = hsv[2];
        const cv::Vec3f refLab = labOf(pixel).at<cv::Vec3f>(0, 0);
        const cv::Vec3d reference(refLab[0], refLab[1], refLab[2]);

        std::cout << "in h_reverse:" << h_reverse << "\n";
        std::cout << "h:" << H << " s:" << S << " v:" << V << "\n";
        const FoundBounds found = searchNeighbourhood(H, S, V, reference);
        std::cout << "h_min:" << found.hMin << " h_max:" << found.hMax << "\n";

        if (sign == 1) {
            if (pickIndex == 1) {
                std::cout << "init\n";
                // Saturation and value start as single points; the min and max below stretch them,
                // so a found 100..120 goes from 100..100 to 100..120.
                range = threshold_hsv { found.hMin, found.hMax, found.sMin, found.sMin, found.vMin, found.vMin };
                h_reverse = false;
            }
            int low, high;
            bool wrapped;
            // Results go to locals because the old hue bounds are inputs of the same call.
            merge_h_values(found.hMin, found.hMax, false, range.h_min, range.h_max, h_reverse, low, high, wrapped);
            range.h_min = low;
            range.h_max = high;
            h_reverse = wrapped;
            // Saturation and value do not wrap, so the union also covers any gap: 40..60 joined
            // with 100..120 gives 40..120.
            range.s_min = std::min(range.s_min, found.sMin);
            range.s_max = std::max(range.s_max, found.sMax);
            range.v_min = std::min(range.v_min, found.vMin);
            range.v_max = std::max(range.v_max, found.vMax);
        } else if (sign == -1) {
            int low, high;
            bool wrapped;
            delete_h_values(range.h_min, range.h_max, h_reverse, found.hMin, found.hMax, false, low, high, wrapped);
            range.h_min = low;
            range.h_max = high;
            h_reverse = wrapped;
            // Unlike hue, these are cut at the picked S and V themselves, not at the found
            // neighbourhood.
            narrowTo(S, range.s_min, range.s_max);
            narrowTo(V, range.v_min, range.v_max);
        }
        std::cout << "hsv h_min:" << range.h_min << " h_max:" << range.h_max << " s_min:" << range.s_min
                  << " s_max:" << range.s_max << " v_min:" << range.v_min << " v_max:" << range.v_max << "\n";
        std::cout << "h_reverse:" << h_reverse << std::endl;
        return SUCCESS;
    } catch (...) {
        return INTERNAL_ERROR;
    }
}

} // namespace color_render
} // namespace zt_tools
} // namespace dravel

// Edge points of a grey picture inside a region: Sobel magnitude, one-dimensional thinning, keep mask.
#include "platform/render/render_pelqo.h"

#include "platform/kbase/geometry.h"

#include <opencv2/imgproc.hpp>

#include <cstdlib>

namespace dravel {
namespace render {

namespace {

// Turns a picture into a list of thinned edge points. RenderPelqo reduces the picture to grey
// through toGrey, builds a pixel mask of the region, takes Sobel gradients of the whole picture
// and scans it row by row. A pixel becomes a point when it passes the region mask, the gradient
// floor, the peak test and, if there is one, the keep mask. The points are cleared before the
// first check, so a failed call returns none from an earlier one.
bool toGrey(const cv::Mat &in, cv::Mat &grey)
{
    if (in.empty() || in.depth() != CV_8U)
        return false;
    switch (in.channels()) {
    case 1:
        grey = in;
        return true;
    case 2:
        cv::extractChannel(in, grey, 0);
        return true;
    case 3:
        cv::cvtColor(in, grey, cv::COLOR_BGR2GRAY);
        return true;
    case 4:
        cv::cvtColor(in, grey, cv::COLOR_BGRA2GRAY);
        return true;
    default:
        return false;
    }
}

} // namespace

int RenderPelqo(const kbase::XImage &image, std::vector<cv::Point2f> &points, const kbase::Roi &region, int threshold,
                cv::InputArray mask)
{
    points.clear();
    cv::Mat grey;
    if (!toGrey(image.getImage(), grey))
        return RENDER_BAD_IMAGE;
    const cv::Mat regionMask = kbase::getMask(region, grey.size());
    if (region.IsEmpty() || cv::countNonZero(regionMask) == 0)
        return RENDER_EMPTY_REGION;

    cv::Mat keep;
    cv::Point keepOrigin;
    if (!mask.empty()) {
        const cv::Mat given = mask.getMat();
        if (given.type() != CV_8UC1)
            return RENDER_BAD_MASK;
        const kbase::rectParams box = std::get<kbase::rectParams>(kbase::getBoundingRect(region).getRoiParams());
        keepOrigin = box.origin;
        const cv::Size boxSize(box.size.x, box.size.y);
        if (given.size() == boxSize)
            keep = given;
        else if (boxSize.width > 0 && boxSize.height > 0)
            cv::resize(given, keep, boxSize, 0, 0, cv::INTER_NEAREST);
    }

    // 8-bit Sobel values fit 16 bits (at most 4 * 255); the sum of both does not.
    cv::Mat sx;
    cv::Mat sy;
    // Replicating the border pixels keeps the picture's frame from showing up as an edge of its
    // own.
    cv::Sobel(grey, sx, CV_16S, 1, 0, 3, 1, 0, cv::BORDER_REPLICATE);
    cv::Sobel(grey, sy, CV_16S, 0, 1, 3, 1, 0, cv::BORDER_REPLICATE);
    cv::Mat gx;
    cv::Mat gy;
    sx.convertTo(gx, CV_32S);
    sy.convertTo(gy, CV_32S);
    const cv::Mat magnitude = cv::abs(gx) + cv::abs(gy);

    // A straight vertical step of T grey levels gives |gx| = 4 * T, the weights 1 + 2 + 1 times T,
    // so the factor lets threshold count in grey levels.
    const int floor = 4 * (threshold < 1 ? 1 : threshold);
    const int rows = grey.rows;
    const int cols = grey.cols;
    auto at = [&](int r, int c) { return r < 0 || c < 0 || r >= rows || c >= cols ? 0 : magnitude.at<int>(r, c); };
    for (int r = 0; r < rows; ++r) {
        const uchar *inside = regionMask.ptr<uchar>(r);
        for (int c = 0; c < cols; ++c) {
            const int m = magnitude.at<int>(r, c);
            if (!inside[c] || m < floor)
                continue;
            const bool across = std::abs(gx.at<int>(r, c)) >= std::abs(gy.at<int>(r, c));
            // With >= on one side and > on the other, two equal neighbours yield one point. Grey
            // values 0, 0, 100, 100 in a row give 400 at columns 1 and 2; column 1 fails against
            // its right neighbour and column 2 is kept.
            const bool peak = across ? m >= at(r, c - 1) && m > at(r, c + 1) : m >= at(r - 1, c) && m > at(r + 1, c);
            if (!peak)
                continue;
            if (!keep.empty()) {
                // The keep mask starts at the bounding rectangle's corner: with origin (10, 20),
                // the pixel at column 13, row 25 reads mask column 3, row 5.
                const int kr = r - keepOrigin.y;
                const int kc = c - keepOrigin.x;
                if (kr < 0 || kc < 0 || kr >= keep.rows || kc >= keep.cols || !keep.at<uchar>(kr, kc))
                    continue;
            }
            points.emplace_back(float(c), float(r));
        }
    }
    return RENDER_SUCCESS;
}

} // namespace render
} // namespace dravel

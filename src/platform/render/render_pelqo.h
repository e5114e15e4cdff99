// Edge points of a grey picture inside a region, optionally limited by a keep mask.
#pragma once

#include "platform/kbase/roi.h"
#include "platform/kbase/ximage.h"

#include <opencv2/core.hpp>

#include <vector>

namespace dravel {
namespace render {

// Result codes of RenderPelqo.
enum RenderError : int {
    RENDER_SUCCESS = 0,
    RENDER_BAD_IMAGE = 1, // empty, or a channel count other than 1 to 4
    RENDER_EMPTY_REGION = 2, // no pixel of the region lies on the picture
    RENDER_BAD_MASK = 3, // a mask that is not 8-bit single-channel
};

// Clears points, then fills them with the thinned Sobel edge pixels of the picture that lie in
// region, whose gradient |gx| + |gy| is at least 4 * threshold (threshold below 1 counts as 1),
// as (column, row) in row-major order. A non-empty mask is laid over the region's bounding
// rectangle (resized to it, nearest neighbour, when its size differs); a point is kept only
// where the mask is non-zero.
int RenderPelqo(const kbase::XImage &image, std::vector<cv::Point2f> &points, const kbase::Roi &region, int threshold,
                cv::InputArray mask = cv::noArray());

} // namespace render
} // namespace dravel

namespace render = dravel::render;

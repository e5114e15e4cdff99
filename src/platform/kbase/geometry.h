// Pixel masks and bounding rectangles of regions, by the pixel-centre rule.
#pragma once

#include "platform/kbase/roi.h"

#include <opencv2/core.hpp>

namespace kbase {

// CV_8UC1 of the given size: 255 on pixels whose centre lies in the region.
// Parts outside the picture are absent; an empty ROI gives all zeros. A size too
// large to allocate gives an empty matrix.
cv::Mat getMask(const Roi &roi, const cv::Size &size);

// Always the rect alternative, not clipped; (0, 0, 0, 0) for an empty ROI.
// Every pixel that getMask sets lies inside it.
Roi getBoundingRect(const Roi &roi);

} // namespace kbase

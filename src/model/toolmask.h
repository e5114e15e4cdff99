// The correction mask of a tool record as a picture.
#pragma once

#include "model/tooldata.h"

#include <opencv2/core/mat.hpp>

// CorrMaskData decoded from base64 as a one-channel 8-bit picture of MaskWidth
// columns and MaskHeight rows (a copy of its own). Gives an empty picture, with
// a warning in the log, unless both sizes are positive and the decoded data
// holds exactly MaskWidth x MaskHeight bytes.
cv::Mat toolMaskToMat(const XStruct::ToolData &tool);

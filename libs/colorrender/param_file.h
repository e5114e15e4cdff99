// Reader of the colour-render parameter file in the three forms that TrainParams::Save writes.
#pragma once

#include <map>
#include <string>

namespace color_render_detail {

// Largest parameter file read; Save writes well under one kilobyte.
constexpr std::size_t MaxParamFileBytes = 64 * 1024;

// The integer values of a parameter file by key, "hsv_range.h_min" for those of the
// range. Accepts the YAML, JSON and XML layouts that cv::FileStorage writes for Save's
// keys (told apart by the first line, as cv::FileStorage does), any of the keys absent;
// false for anything else: another key, a key twice, a value that is not a whole number
// of int range, other nesting or syntax. Never hands the text to cv::FileStorage.
bool readParamFile(const std::string &text, std::map<std::string, int> &values);

} // namespace color_render_detail

// Reader of the colour-render parameter file in the three forms that TrainParams::Save writes.
#pragma once

#include <map>
#include <string>

namespace color_render_detail {

// The values the tool's editors can produce, inclusive; the parameter file and the setters refuse others.
struct Bound
{
    int low;
    int high;
    bool contains(int value) const { return value >= low && value <= high; }
};
constexpr Bound HueBound { 0, 180 };
// colour picking may record 256 for saturation and value
constexpr Bound SaturationValueBound { 0, 256 };
// the erode and dilate buttons step by one; a hundred steps erase any picture
constexpr Bound CountBound { -100, 100 };
constexpr Bound FlagBound { 0, 1 };
// -1 when no morphology button is checked
constexpr Bound MorphTypeBound { -1, 2 };
// the size slider runs from 3 to 15; 0 is an absent key
constexpr Bound MorphSizeBound { 0, 15 };
constexpr Bound PointsCountBound { 0, 1000000 };

// Largest parameter file read; Save writes well under one kilobyte.
constexpr std::size_t MaxParamFileBytes = 64 * 1024;

// The integer values of a parameter file by key, "hsv_range.h_min" for those of the
// range. Accepts the YAML, JSON and XML layouts that cv::FileStorage writes for Save's
// keys (told apart by the first line, as cv::FileStorage does), any of the keys absent;
// false for anything else: another key, a key twice, a value that is not a whole number
// of int range, other nesting or syntax. Never hands the text to cv::FileStorage.
bool readParamFile(const std::string &text, std::map<std::string, int> &values);

} // namespace color_render_detail

// Colour-render parameters: setters, getters, colour picks and the parameter file.
#include "colorrender/color_render.h"

#include "param_file.h"

#include <fstream>
#include <map>

namespace dravel {
namespace zt_tools {
namespace color_render {

namespace {

using color_render_detail::Bound;

// Checks each of the six limits on its own. A minimum is not compared with its maximum, so h_min
// above h_max passes as long as both lie in HueBound.
bool inRange(const threshold_hsv &range)
{
    using namespace color_render_detail;
    return HueBound.contains(range.h_min) && HueBound.contains(range.h_max)
        && SaturationValueBound.contains(range.s_min) && SaturationValueBound.contains(range.s_max)
        && SaturationValueBound.contains(range.v_min) && SaturationValueBound.contains(range.v_max);
}

// Sets a pair of bounds when both lie in the range; the record stays as it was otherwise.
ErrorCode setPair(int &low, int &high, int newLow, int newHigh, const Bound &bound)
{
    // Both values are tested before either is written, so a bad high value cannot leave a new low
    // beside the old high. Their order is not tested.
    if (!bound.contains(newLow) || !bound.contains(newHigh))
        return BAD_PARAMS;
    low = newLow;
    high = newHigh;
    return SUCCESS;
}

} // namespace

ErrorCode TrainParams::AddPoint(const cv::Vec3b &rgb)
{
    // The test is on the count as it would be after this pick. At the top of PointsCountBound the
    // pick is refused before the count or the colour range is touched.
    if (!color_render_detail::PointsCountBound.contains(m_pointsCount + 1))
        return BAD_PARAMS;
    // Raised before the call because Segmentation2() is given the number that includes this pick:
    // the first pick after Reset() passes 1, the second 2.
    ++m_pointsCount;
    return Segmentation2(rgb, 1, m_range, m_hReverse, m_pointsCount);
}

// Takes the same path as AddPoint(), with -1 in place of 1 as the direction handed to
// Segmentation2().
ErrorCode TrainParams::DeletePoint(const cv::Vec3b &rgb)
{
    if (!color_render_detail::PointsCountBound.contains(m_pointsCount + 1))
        return BAD_PARAMS;
    // A removal counts as a pick too, so the count rises here as well: after Reset() and one
    // AddPoint(), this call passes 2.
    ++m_pointsCount;
    return Segmentation2(rgb, -1, m_range, m_hReverse, m_pointsCount);
}

// Dilate and erode steps share one signed count: AddDilate() adds 1 and AddErode() takes 1 away,
// so one of each cancels out.
ErrorCode TrainParams::AddDilate()
{
    // Going through SetCount() keeps the limit in one place; a step past the end of CountBound
    // returns BAD_PARAMS and leaves m_count as it was.
    return SetCount(m_count + 1);
}

ErrorCode TrainParams::AddErode()
{
    return SetCount(m_count - 1);
}

ErrorCode TrainParams::ResetCount()
{
    m_count = 0;
    return SUCCESS;
}

ErrorCode TrainParams::SetCount(int count)
{
    if (!color_render_detail::CountBound.contains(count))
        return BAD_PARAMS;
    m_count = count;
    return SUCCESS;
}

ErrorCode TrainParams::GetCount(int &count) const
{
    count = m_count;
    return SUCCESS;
}

// Replaces all six limits or none: one value out of range refuses the whole record. SetHValue(),
// SetSValue() and SetVValue() change one pair each under the same bounds.
ErrorCode TrainParams::SetHSVRange(const threshold_hsv &range)
{
    if (!inRange(range))
        return BAD_PARAMS;
    m_range = range;
    return SUCCESS;
}

ErrorCode TrainParams::GetHSVRange(threshold_hsv &range) const
{
    range = m_range;
    return SUCCESS;
}

ErrorCode TrainParams::SetHValue(int low, int high)
{
    return setPair(m_range.h_min, m_range.h_max, low, high, color_render_detail::HueBound);
}

ErrorCode TrainParams::SetSValue(int low, int high)
{
    return setPair(m_range.s_min, m_range.s_max, low, high, color_render_detail::SaturationValueBound);
}

ErrorCode TrainParams::SetVValue(int low, int high)
{
    return setPair(m_range.v_min, m_range.v_max, low, high, color_render_detail::SaturationValueBound);
}

ErrorCode TrainParams::SetH_Reverse(bool hReverse)
{
    m_hReverse = hReverse;
    return SUCCESS;
}

ErrorCode TrainParams::GetH_reverse(bool &hReverse) const
{
    hReverse = m_hReverse;
    return SUCCESS;
}

ErrorCode TrainParams::SetReverse(bool reverse)
{
    m_reverse = reverse;
    return SUCCESS;
}

ErrorCode TrainParams::GetReverse(bool &reverse) const
{
    reverse = m_reverse;
    return SUCCESS;
}

ErrorCode TrainParams::SetUseValue(bool useValue)
{
    m_useValue = useValue;
    return SUCCESS;
}

ErrorCode TrainParams::GetUseValue(bool &useValue) const
{
    useValue = m_useValue;
    return SUCCESS;
}

ErrorCode TrainParams::SetMorphFilter(int type, int size)
{
    // Type and size are accepted together, so a valid type with a bad size changes neither member.
    if (!color_render_detail::MorphTypeBound.contains(type) || !color_render_detail::MorphSizeBound.contains(size))
        return BAD_PARAMS;
    m_morphType = type;
    m_morphSize = size;
    return SUCCESS;
}

ErrorCode TrainParams::GetMorphFilter(int &type, int &size) const
{
    type = m_morphType;
    size = m_morphSize;
    return SUCCESS;
}

// Sets the number that AddPoint() and DeletePoint() go on counting from: after a value of 5 the
// next pick passes 6.
ErrorCode TrainParams::SetPointsCount(int pointsCount)
{
    if (!color_render_detail::PointsCountBound.contains(pointsCount))
        return BAD_PARAMS;
    m_pointsCount = pointsCount;
    return SUCCESS;
}

ErrorCode TrainParams::GetPointsCount(int &pointsCount) const
{
    pointsCount = m_pointsCount;
    return SUCCESS;
}

// Clears what belongs to the colour picks: range, hue reversal and pick count. The dilate/erode
// count, the reverse flag, the use-value flag and the morph filter stay; ResetCount() clears the
// first of these.
ErrorCode TrainParams::Reset()
{
    m_range = threshold_hsv();
    m_hReverse = false;
    m_pointsCount = 0;
    return SUCCESS;
}

ErrorCode TrainParams::Save(const std::string &path) const
{
    // OpenCV reports many failures by throwing, so everything from opening to closing sits in the
    // try and the caller sees just an error code.
    try {
        cv::FileStorage fs(path, cv::FileStorage::WRITE);
        if (!fs.isOpened())
            return FILE_ERROR;
        // The limits go into a nested map, which Load() addresses with a dotted path: h_min here
        // is "hsv_range.h_min" there. A key renamed here must be renamed in Bounds and in Load()
        // too.
        fs << "hsv_range"
           << "{"
           << "h_min" << m_range.h_min << "h_max" << m_range.h_max << "s_min" << m_range.s_min << "s_max"
           << m_range.s_max << "v_min" << m_range.v_min << "v_max" << m_range.v_max << "}";
        fs << "count_" << m_count;
        // Flags are written as the integers 0 and 1 because Load() takes its values from a map of
        // integers.
        fs << "reverse_" << int(m_reverse ? 1 : 0);
        fs << "h_reverse" << int(m_hReverse ? 1 : 0);
        fs << "morph_type" << m_morphType;
        fs << "morph_size" << m_morphSize;
        fs << "points_count_" << m_pointsCount;
        // Closes the file while still inside the try, so an exception during the final write
        // becomes FILE_ERROR and does not follow a SUCCESS.
        fs.release();
        return SUCCESS;
    } catch (...) {
        return FILE_ERROR;
    }
}

namespace {

// What the tool's editors can produce; a file outside it is refused whole.
struct KeyBound
{
    const char *key;
    Bound bound;
};
// Holds a row for each key that Load() reads. A key that is read there but has no row here would
// reach the members unchecked.
const KeyBound Bounds[] = {
    { "hsv_range.h_min", color_render_detail::HueBound },
    { "hsv_range.h_max", color_render_detail::HueBound },
    { "hsv_range.s_min", color_render_detail::SaturationValueBound },
    { "hsv_range.s_max", color_render_detail::SaturationValueBound },
    { "hsv_range.v_min", color_render_detail::SaturationValueBound },
    { "hsv_range.v_max", color_render_detail::SaturationValueBound },
    { "count_", color_render_detail::CountBound },
    { "reverse_", color_render_detail::FlagBound },
    { "h_reverse", color_render_detail::FlagBound },
    { "morph_type", color_render_detail::MorphTypeBound },
    { "morph_size", color_render_detail::MorphSizeBound },
    { "points_count_", color_render_detail::PointsCountBound },
};

bool readText(const std::string &path, std::string &text)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    // Room for one byte above the limit tells a full file from one that is too long: exactly
    // MaxParamFileBytes passes, while anything longer fills the extra byte and is refused without
    // reading the rest.
    text.assign(color_render_detail::MaxParamFileBytes + 1, '\0');
    file.read(&text[0], std::streamsize(text.size()));
    // A file shorter than the buffer sets the end and fail bits, which is the normal case here;
    // bad() picks out real read errors.
    if (file.bad())
        return false;
    // Cuts off the zero bytes that the read did not overwrite. An empty file gives an empty text
    // and still counts as read.
    text.resize(std::size_t(file.gcount()));
    return text.size() <= color_render_detail::MaxParamFileBytes;
}

} // namespace

// Works in two passes: the text is read, parsed and checked in full before the first member is
// assigned, so a refused file leaves the current parameters untouched.
ErrorCode TrainParams::Load(const std::string &path)
{
    std::string text;
    std::map<std::string, int> values;
    if (!readText(path, text) || !color_render_detail::readParamFile(text, values))
        return FILE_ERROR;
    for (const KeyBound &entry : Bounds) {
        const auto it = values.find(entry.key);
        // Absent keys pass this check; a single present value out of bounds refuses the file.
        if (it != values.end() && !entry.bound.contains(it->second))
            return BAD_PARAMS;
    }
    // an absent key reads as 0
    const auto get = [&values](const char *key) {
        const auto it = values.find(key);
        return it == values.end() ? 0 : it->second;
    };
    m_range.h_min = get("hsv_range.h_min");
    m_range.h_max = get("hsv_range.h_max");
    m_range.s_min = get("hsv_range.s_min");
    m_range.s_max = get("hsv_range.s_max");
    m_range.v_min = get("hsv_range.v_min");
    m_range.v_max = get("hsv_range.v_max");
    // A file without this key sets the count to 0; the value held before the load is not kept.
    m_count = get("count_");
    m_reverse = get("reverse_") != 0;
    m_hReverse = get("h_reverse") != 0;
    m_morphType = get("morph_type");
    m_morphSize = get("morph_size");
    m_pointsCount = get("points_count_");
    return SUCCESS;
}

} // namespace color_render
} // namespace zt_tools
} // namespace dravel

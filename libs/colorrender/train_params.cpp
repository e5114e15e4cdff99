// Colour-render parameters: setters, getters, colour picks and the parameter file.
#include "colorrender/color_render.h"

#include "param_file.h"

#include <fstream>
#include <map>

namespace dravel {
namespace zt_tools {
namespace color_render {

ErrorCode TrainParams::AddPoint(const cv::Vec3b &rgb)
{
    ++m_pointsCount;
    return Segmentation2(rgb, 1, m_range, m_hReverse, m_pointsCount);
}

ErrorCode TrainParams::DeletePoint(const cv::Vec3b &rgb)
{
    ++m_pointsCount;
    return Segmentation2(rgb, -1, m_range, m_hReverse, m_pointsCount);
}

ErrorCode TrainParams::AddDilate()
{
    ++m_count;
    return SUCCESS;
}

ErrorCode TrainParams::AddErode()
{
    --m_count;
    return SUCCESS;
}

ErrorCode TrainParams::ResetCount()
{
    m_count = 0;
    return SUCCESS;
}

ErrorCode TrainParams::SetCount(int count)
{
    m_count = count;
    return SUCCESS;
}

ErrorCode TrainParams::GetCount(int &count) const
{
    count = m_count;
    return SUCCESS;
}

ErrorCode TrainParams::SetHSVRange(const threshold_hsv &range)
{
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
    m_range.h_min = low;
    m_range.h_max = high;
    return SUCCESS;
}

ErrorCode TrainParams::SetSValue(int low, int high)
{
    m_range.s_min = low;
    m_range.s_max = high;
    return SUCCESS;
}

ErrorCode TrainParams::SetVValue(int low, int high)
{
    m_range.v_min = low;
    m_range.v_max = high;
    return SUCCESS;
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

ErrorCode TrainParams::SetPointsCount(int pointsCount)
{
    m_pointsCount = pointsCount;
    return SUCCESS;
}

ErrorCode TrainParams::GetPointsCount(int &pointsCount) const
{
    pointsCount = m_pointsCount;
    return SUCCESS;
}

ErrorCode TrainParams::Reset()
{
    m_range = threshold_hsv();
    m_hReverse = false;
    m_pointsCount = 0;
    return SUCCESS;
}

ErrorCode TrainParams::Save(const std::string &path) const
{
    try {
        cv::FileStorage fs(path, cv::FileStorage::WRITE);
        if (!fs.isOpened())
            return FILE_ERROR;
        fs << "hsv_range"
           << "{"
           << "h_min" << m_range.h_min << "h_max" << m_range.h_max << "s_min" << m_range.s_min << "s_max"
           << m_range.s_max << "v_min" << m_range.v_min << "v_max" << m_range.v_max << "}";
        fs << "count_" << m_count;
        fs << "reverse_" << int(m_reverse ? 1 : 0);
        fs << "h_reverse" << int(m_hReverse ? 1 : 0);
        fs << "morph_type" << m_morphType;
        fs << "morph_size" << m_morphSize;
        fs << "points_count_" << m_pointsCount;
        fs.release();
        return SUCCESS;
    } catch (...) {
        return FILE_ERROR;
    }
}

namespace {

// What the tool's editors can produce; a file outside it is refused whole.
struct Bound
{
    const char *key;
    int low;
    int high;
};
const Bound Bounds[] = {
    { "hsv_range.h_min", 0, 180 },
    { "hsv_range.h_max", 0, 180 },
    // colour picking may record 256 for saturation and value
    { "hsv_range.s_min", 0, 256 },
    { "hsv_range.s_max", 0, 256 },
    { "hsv_range.v_min", 0, 256 },
    { "hsv_range.v_max", 0, 256 },
    // the erode and dilate buttons step by one; a hundred steps erase any picture
    { "count_", -100, 100 },
    { "reverse_", 0, 1 },
    { "h_reverse", 0, 1 },
    // -1 when no morphology button is checked
    { "morph_type", -1, 2 },
    // the size slider runs from 3 to 15; 0 is an absent key
    { "morph_size", 0, 15 },
    { "points_count_", 0, 1000000 },
};

bool readText(const std::string &path, std::string &text)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    text.assign(color_render_detail::MaxParamFileBytes + 1, '\0');
    file.read(&text[0], std::streamsize(text.size()));
    if (file.bad())
        return false;
    text.resize(std::size_t(file.gcount()));
    return text.size() <= color_render_detail::MaxParamFileBytes;
}

} // namespace

ErrorCode TrainParams::Load(const std::string &path)
{
    std::string text;
    std::map<std::string, int> values;
    if (!readText(path, text) || !color_render_detail::readParamFile(text, values))
        return FILE_ERROR;
    for (const Bound &bound : Bounds) {
        const auto it = values.find(bound.key);
        if (it != values.end() && (it->second < bound.low || it->second > bound.high))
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

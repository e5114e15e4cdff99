// Colour-render parameters: setters, getters, colour picks and the parameter file.
#include "colorrender/color_render.h"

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

// An absent or non-numeric key reads as 0.
int readInt(const cv::FileNode &node)
{
    if (node.empty() || !(node.isInt() || node.isReal()))
        return 0;
    return int(node);
}

} // namespace

ErrorCode TrainParams::Load(const std::string &path)
{
    try {
        cv::FileStorage fs(path, cv::FileStorage::READ);
        if (!fs.isOpened())
            return FILE_ERROR;
        threshold_hsv range;
        const cv::FileNode hsv = fs["hsv_range"];
        if (hsv.isMap()) {
            range.h_min = readInt(hsv["h_min"]);
            range.h_max = readInt(hsv["h_max"]);
            range.s_min = readInt(hsv["s_min"]);
            range.s_max = readInt(hsv["s_max"]);
            range.v_min = readInt(hsv["v_min"]);
            range.v_max = readInt(hsv["v_max"]);
        }
        const int count = readInt(fs["count_"]);
        const bool reverse = readInt(fs["reverse_"]) != 0;
        const bool hReverse = readInt(fs["h_reverse"]) != 0;
        const int morphType = readInt(fs["morph_type"]);
        const int morphSize = readInt(fs["morph_size"]);
        const int pointsCount = readInt(fs["points_count_"]);

        m_range = range;
        m_count = count;
        m_reverse = reverse;
        m_hReverse = hReverse;
        m_morphType = morphType;
        m_morphSize = morphSize;
        m_pointsCount = pointsCount;
        return SUCCESS;
    } catch (...) {
        return FILE_ERROR;
    }
}

} // namespace color_render
} // namespace zt_tools
} // namespace dravel

// What the colour recognition page trains on: the template picture as BGR and the tool's rotated rectangle.
#include "toolpages/colourtraining.h"

#include "model/xenum.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

cv::Mat yuyvPictureToBgr(const QByteArray &bytes, int width, int height)
{
    if (width <= 0 || height <= 0 || width % 2 != 0)
        return cv::Mat();
    if (qint64(bytes.size()) < qint64(width) * qint64(height) * 2)
        return cv::Mat();
    const cv::Mat yuyv(height, width, CV_8UC2, const_cast<char *>(bytes.constData()));
    cv::Mat bgr;
    cv::cvtColor(yuyv, bgr, cv::COLOR_YUV2BGR_YUY2);
    return bgr;
}

cv::Mat colourTrainingPicture(const ProjectConfig &project, int width, int height)
{
    cv::Mat picture;
    for (const auto &templ : project.TemplateList) {
        if (templ.ElementList.isEmpty())
            continue;
        const QByteArray bytes = QByteArray::fromBase64(templ.ElementList.first().SrcRawData.toLocal8Bit());
        picture = yuyvPictureToBgr(bytes, width, height);
    }
    return picture;
}

kbase::Roi colourTrainingRoi(const XStruct::RoiDataList &rois)
{
    const auto tool = std::find_if(rois.cbegin(), rois.cend(),
                                   [](const XStruct::RoiData &roi) { return !roi.isSearchArea && !roi.isExclude; });
    if (tool == rois.cend() || tool->shape != int(XEnum::RoiShape::RotatedRect))
        return kbase::Roi();
    const auto &v = tool->shapeParams;
    for (int i = 0; i < 5; ++i) {
        if (!std::isfinite(v[size_t(i)]))
            return kbase::Roi();
    }
    // Cut toward zero as integers; values beyond the int range make no region.
    const auto cut = [](double value) { return qint64(std::max(-1e15, std::min(1e15, value))); };
    const qint64 x = cut(v[0]);
    const qint64 y = cut(v[1]);
    const qint64 w = cut(v[2]);
    const qint64 h = cut(v[3]);
    constexpr double RadiansPerDegree = 0.017453292519943295;
    return kbase::Roi(kbase::RoiType::RotatedRect,
                      kbase::rotatedRectParams(cv::Point2d(double(x + w / 2), double(y + h / 2)),
                                               cv::Point2d(double(w), double(h)), v[4] * RadiansPerDegree),
                      0);
}

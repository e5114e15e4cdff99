// What the blob preview benchmarks share: a view holding a template picture with a full-picture tool ROI, and the
// OpenCV composition of an extraction that each preview is measured against.
//
//     TemplateView fixture(2592, 1944, false, rawGreyBytes);
//     const double baseline = openCvExtractionSeconds(picture, { cv::Scalar(77), cv::Scalar(97) }, 3);
#pragma once

#include "imageview/roigraphicsview.h"
#include "model/configdata.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QSize>

#include <opencv2/imgproc.hpp>

#include <memory>
#include <vector>

namespace kavrin::bench {

// A grey (one byte a pixel) or colour (YUYV) sensor whose project's template "T1" holds the raw bytes.
inline std::shared_ptr<ConfigData> templateSensor(int width, int height, bool colour, const QByteArray &raw)
{
    auto config = std::make_shared<ConfigData>(QStringLiteral("127.0.0.1"));
    DeviceInfo info;
    info.img_width = width;
    info.img_height = height;
    info.channels = colour ? 3 : 1;
    config->setDeviceInfo(info);
    ProjectConfig project;
    XStruct::TemplateData templ;
    templ.Uuid = QStringLiteral("T1");
    XStruct::ElementData element;
    element.SrcRawData = QString::fromLatin1(raw.toBase64());
    templ.ElementList.append(element);
    project.TemplateList.append(templ);
    config->setCurrentProjectConfig(project);
    return config;
}

// Such a sensor and its view with one rotated-rectangle tool ROI over the whole picture.
struct TemplateView
{
    TemplateView(int width, int height, bool colour, const QByteArray &raw)
        : config(templateSensor(width, height, colour, raw))
    {
        view = std::make_unique<RoiGraphicsView>(nullptr, QSize(width, height), config);
        roi.shape = int(XEnum::RoiShape::RotatedRect);
        roi.shapeParams = { 0, 0, double(width), double(height), 0, 0, 0, 0, 0, 0 };
        view->setRoiDataList({ roi });
    }

    std::shared_ptr<ConfigData> config;
    std::unique_ptr<RoiGraphicsView> view;
    XStruct::RoiData roi;
};

// The steps of an extraction in plain OpenCV: a colour picture (YUYV) goes to HSV first; the range; an opening with a
// 3 x 3 square; one dilation when asked; the ROI mask (the full picture unless given); the extracted points.
struct OpenCvExtraction
{
    cv::Scalar low;
    cv::Scalar high;
    bool colour = false;
    bool dilate = true;
};

// Seconds per extraction, the mean of runs. region: a one-byte mask of the picture's size, empty for all of it.
inline double openCvExtractionSeconds(const cv::Mat &picture, const OpenCvExtraction &steps, int runs,
                                      cv::Mat region = cv::Mat())
{
    const cv::Mat kernel = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3));
    if (region.empty())
        region = cv::Mat(picture.rows, picture.cols, CV_8UC1, cv::Scalar(255));
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < runs; ++i) {
        cv::Mat source = picture;
        if (steps.colour) {
            cv::Mat bgr;
            cv::cvtColor(picture, bgr, cv::COLOR_YUV2BGR_YUYV);
            cv::cvtColor(bgr, source, cv::COLOR_BGR2HSV);
        }
        cv::Mat selected;
        cv::inRange(source, steps.low, steps.high, selected);
        cv::morphologyEx(selected, selected, cv::MORPH_OPEN, kernel);
        if (steps.dilate)
            cv::dilate(selected, selected, kernel);
        cv::bitwise_and(selected, region, selected);
        std::vector<cv::Point> points;
        cv::findNonZero(selected, points);
        benchmark::DoNotOptimize(points.data());
    }
    return timer.nsecsElapsed() / 1e9 / runs;
}

// What a preview may take per change at 5 MP.
constexpr double PreviewGoalSeconds = 0.1;

// The counters of a preview row: ms (one preview), opencv_ms (one run of its composition), ratio (ms / opencv_ms) and
// vsGoal (ms / the goal).
inline void reportPreview(benchmark::State &state, double seconds, double baseline)
{
    state.counters["ms"] = seconds * 1e3;
    state.counters["opencv_ms"] = baseline * 1e3;
    state.counters["ratio"] = seconds / baseline;
    state.counters["vsGoal"] = seconds / PreviewGoalSeconds;
}

} // namespace kavrin::bench

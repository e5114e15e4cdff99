// The sample and region records shared by the character identification and multi-class pages.
#pragma once

#include <opencv2/core/mat.hpp>

#include <string>

// One labelled training sample: an 8-bit one-channel picture and the label it shows ("" while unlabelled).
struct CharROI
{
    cv::Mat image;
    std::string label;
};

// One classified region: centre, size, rotation in radians, the label read there and its score.
struct OCRROI
{
    float centerX = 0.0f;
    float centerY = 0.0f;
    double width = 0.0;
    double height = 0.0;
    double angle = 0.0;
    std::string label;
    double score = 0.0;
};

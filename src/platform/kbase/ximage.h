// Image with its 3 x 3 transform and a flag, as passed to the tool libraries.
#pragma once

#include <opencv2/core.hpp>

namespace kbase {

class XImage
{
public:
    XImage();
    // A transform that is not 3 x 3 becomes the 64-bit identity.
    XImage(const cv::Mat &image, const cv::Mat &transform, int flag);

    const cv::Mat &getImage() const;
    cv::Mat &getImage();
    void setImage(const cv::Mat &image);
    const cv::Mat &getTransform() const;
    int getFlag() const;
    bool IsEmpty() const;

private:
    cv::Mat m_image;
    cv::Mat m_transform;
    int m_flag;
};

} // namespace kbase

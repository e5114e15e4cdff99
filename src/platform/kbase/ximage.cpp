// Image with its transform and flag.
#include "platform/kbase/ximage.h"

namespace kbase {

// Holds an image with a 3 x 3 transform and a flag; copying a cv::Mat copies its header, so the
// pixels stay shared with the caller.
XImage::XImage()
    : m_transform(cv::Mat::eye(3, 3, CV_64F))
    , m_flag(0)
{ }

XImage::XImage(const cv::Mat &image, const cv::Mat &transform, int flag)
    : m_image(image)
    , m_transform(transform)
    , m_flag(flag)
{
    // Only the shape is checked: a 3 x 3 CV_32F matrix keeps its depth, and an empty one becomes
    // the identity.
    if (m_transform.rows != 3 || m_transform.cols != 3 || m_transform.channels() != 1)
        m_transform = cv::Mat::eye(3, 3, CV_64F);
}

const cv::Mat &XImage::getImage() const
{
    return m_image;
}

cv::Mat &XImage::getImage()
{
    return m_image;
}

void XImage::setImage(const cv::Mat &image)
{
    m_image = image;
}

const cv::Mat &XImage::getTransform() const
{
    return m_transform;
}

int XImage::getFlag() const
{
    return m_flag;
}

bool XImage::IsEmpty() const
{
    return m_image.empty();
}

} // namespace kbase

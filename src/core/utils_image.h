// Image conversions: OpenCV matrices, Qt images, raw grey and YUYV sensor images, masks. Any thread.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QMetaType>
#include <QPixmap>
#include <QString>

#include <opencv2/core.hpp>

namespace Utils {

QImage matToQImage(const cv::Mat &mat);
// Indexed and ARGB images give matrices over the image's memory: valid while it lives unchanged.
cv::Mat qImageToMat(const QImage &image);
cv::Mat rgbToYuyv(const cv::Mat &rgb);
QImage rawImageToQImage(const QByteArray &raw, int height, int width, double sizeFactor);
cv::Mat resizeYuyvMat(const cv::Mat &yuyv, int width, int height);
QString pixmapToRawBase64(const QPixmap &pixmap, bool colour);
cv::Mat imageToMask(const QImage &image);

} // namespace Utils

// Matrices travel through queued signals (the calibration worker's requests).
Q_DECLARE_METATYPE(cv::Mat)

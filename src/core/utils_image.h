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
// A grey picture over raw's bytes, not a copy of them: read-only (a write to it copies first), it keeps raw's bytes
// alive for as long as it or a copy of it lives. Null when raw does not hold width x height bytes.
QImage greyImageSharing(const QByteArray &raw, int height, int width);
cv::Mat resizeYuyvMat(const cv::Mat &yuyv, int width, int height);
QString pixmapToRawBase64(const QPixmap &pixmap, bool colour);
cv::Mat imageToMask(const QImage &image);

} // namespace Utils

// Matrices travel through queued signals (the calibration worker's requests).
Q_DECLARE_METATYPE(cv::Mat)

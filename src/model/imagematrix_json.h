// 8-bit one-channel pictures <-> image matrix JSON {"rows", "cols", "imageData"}.
#pragma once

#include <QJsonObject>

#include <opencv2/core/mat.hpp>

namespace XStruct {

// Largest picture jsonToMat builds, in pixels.
constexpr qint64 MaxImageMatrixPixels = 67108864;

// An empty picture gives {}. For a picture that is not 8-bit one-channel, the
// first cols bytes of each row are taken.
QJsonObject matToJson(const cv::Mat &picture);

// Rebuilds the picture; a short "imageData" leaves the rest 0, extra entries
// are ignored, each entry keeps its low 8 bits (an entry that is not a whole
// number stores 0). Gives an empty picture, with a warning in the log, when
// rows or cols is not positive or the picture would exceed MaxImageMatrixPixels.
cv::Mat jsonToMat(const QJsonObject &object);

} // namespace XStruct

// The correction mask of a tool record as a picture.
#include "model/toolmask.h"

#include "core/logger.h"

#include <QByteArray>

#include <cstring>

// Checks the sizes, decodes the base64 text, checks the byte count and copies the pixels row after
// row into a new picture.
cv::Mat toolMaskToMat(const XStruct::ToolData &tool)
{
    const qint32 width = tool.MaskWidth;
    const qint32 height = tool.MaskHeight;
    if (width <= 0 || height <= 0) {
        QLOG_WARN() << "tool mask refused: size" << width << "x" << height;
        return cv::Mat();
    }
    const QByteArray bytes = QByteArray::fromBase64(tool.CorrMaskData.toUtf8());
    // Widened before multiplying: 65536 x 65536 would wrap to 0 in 32 bits and match empty data.
    if (qint64(bytes.size()) != qint64(width) * qint64(height)) {
        QLOG_WARN() << "tool mask refused:" << bytes.size() << "bytes for" << width << "x" << height;
        return cv::Mat();
    }
    cv::Mat mask(height, width, CV_8UC1);
    std::memcpy(mask.data, bytes.constData(), size_t(bytes.size()));
    return mask;
}

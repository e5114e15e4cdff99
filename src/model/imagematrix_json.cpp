// 8-bit one-channel pictures <-> image matrix JSON {"rows", "cols", "imageData"}.
#include "model/imagematrix_json.h"

#include "core/logger.h"

#include <QJsonArray>
#include <QJsonValue>

#include <cmath>

namespace XStruct {

namespace {

// A whole JSON number within the int32 range; anything else gives 0.
qint32 toInt32(const QJsonValue &value)
{
    if (!value.isDouble())
        return 0;
    const double d = value.toDouble();
    if (!std::isfinite(d) || d != std::floor(d) || d < -2147483648.0 || d > 2147483647.0)
        return 0;
    return qint32(d);
}

const QString RowsKey = QStringLiteral("rows");
const QString ColsKey = QStringLiteral("cols");
const QString DataKey = QStringLiteral("imageData");

// The low 8 bits of a whole number (300 gives 44, -1 gives 255); anything else 0.
uchar lowByte(const QJsonValue &value)
{
    if (!value.isDouble())
        return 0;
    const double d = value.toDouble();
    constexpr double exactLimit = 9007199254740992.0; // 2^53: beyond it doubles are not exact integers
    if (!std::isfinite(d) || d != std::floor(d) || std::fabs(d) > exactLimit)
        return 0;
    return uchar(qint64(d) & 0xFF);
}

} // namespace

QJsonObject matToJson(const cv::Mat &picture)
{
    if (picture.empty() || picture.dims != 2)
        return QJsonObject();
    QJsonArray data;
    for (int r = 0; r < picture.rows; ++r) {
        const uchar *row = picture.ptr<uchar>(r);
        for (int c = 0; c < picture.cols; ++c)
            data.append(int(row[c]));
    }
    return QJsonObject { { RowsKey, picture.rows }, { ColsKey, picture.cols }, { DataKey, data } };
}

cv::Mat jsonToMat(const QJsonObject &object)
{
    const qint32 rows = toInt32(object.value(RowsKey));
    const qint32 cols = toInt32(object.value(ColsKey));
    if (rows <= 0 || cols <= 0 || qint64(rows) * qint64(cols) > MaxImageMatrixPixels) {
        if (!object.isEmpty()) { // {} is the normal form of an empty picture
            QLOG_WARN() << "image matrix refused: rows" << rows << "cols" << cols;
        }
        return cv::Mat();
    }
    const QJsonArray data = object.value(DataKey).toArray();
    cv::Mat picture(rows, cols, CV_8UC1, cv::Scalar(0));
    const int available = data.size();
    int index = 0;
    for (int r = 0; r < rows && index < available; ++r) {
        uchar *row = picture.ptr<uchar>(r);
        for (int c = 0; c < cols && index < available; ++c, ++index)
            row[c] = lowByte(data.at(index));
    }
    return picture;
}

} // namespace XStruct

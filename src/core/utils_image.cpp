// Image conversions: OpenCV matrices, Qt images, raw grey and YUYV sensor images, masks.
#include "core/utils_image.h"

#include <QVector>

#include <opencv2/imgproc.hpp>

#include <cmath>

namespace {

const QVector<QRgb> &greyTable()
{
    static const QVector<QRgb> table = [] {
        QVector<QRgb> colours(256);
        for (int i = 0; i < 256; ++i)
            colours[i] = qRgb(i, i, i);
        return colours;
    }();
    return table;
}

// Rounds to the nearest integer, ties to even, and clamps to a byte.
uchar toByte(double value)
{
    const double rounded = std::nearbyint(value);
    if (!(rounded >= 0.0))
        return 0;
    return rounded > 255.0 ? uchar(255) : uchar(rounded);
}

int greyOf(QRgb pixel)
{
    return (11 * qRed(pixel) + 16 * qGreen(pixel) + 5 * qBlue(pixel)) >> 5;
}

} // namespace

QImage Utils::matToQImage(const cv::Mat &mat)
{
    if (mat.empty() || mat.dims != 2)
        return QImage();
    switch (mat.type()) {
    case CV_8UC1: {
        QImage image(mat.cols, mat.rows, QImage::Format_Indexed8);
        image.setColorTable(greyTable());
        for (int row = 0; row < mat.rows; ++row)
            memcpy(image.scanLine(row), mat.ptr(row), size_t(mat.cols));
        return image;
    }
    case CV_8UC3: {
        const QImage view(mat.data, mat.cols, mat.rows, int(mat.step), QImage::Format_RGB888);
        return view.rgbSwapped();
    }
    case CV_8UC4: {
        const QImage view(mat.data, mat.cols, mat.rows, int(mat.step), QImage::Format_ARGB32);
        return view.copy();
    }
    default:
        return QImage();
    }
}

cv::Mat Utils::qImageToMat(const QImage &image)
{
    if (image.isNull())
        return cv::Mat();
    switch (image.format()) {
    case QImage::Format_Indexed8:
    case QImage::Format_Grayscale8:
        return cv::Mat(image.height(), image.width(), CV_8UC1, const_cast<uchar *>(image.constBits()),
                       size_t(image.bytesPerLine()));
    case QImage::Format_RGB32:
        return qImageToMat(image.convertToFormat(QImage::Format_RGB888));
    case QImage::Format_RGB888: {
        cv::Mat mat = cv::Mat(image.height(), image.width(), CV_8UC3, const_cast<uchar *>(image.constBits()),
                              size_t(image.bytesPerLine()))
                          .clone();
        cv::cvtColor(mat, mat, cv::COLOR_RGB2BGR);
        return mat;
    }
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return cv::Mat(image.height(), image.width(), CV_8UC4, const_cast<uchar *>(image.constBits()),
                       size_t(image.bytesPerLine()));
    default:
        return cv::Mat();
    }
}

cv::Mat Utils::rgbToYuyv(const cv::Mat &rgb)
{
    // YUYV stores pixel pairs: an odd width has no valid encoding.
    if (rgb.empty() || rgb.type() != CV_8UC3 || rgb.cols % 2 != 0)
        return cv::Mat();
    cv::Mat yuyv(rgb.rows, rgb.cols, CV_8UC2);
    for (int row = 0; row < rgb.rows; ++row) {
        const uchar *in = rgb.ptr<uchar>(row);
        uchar *out = yuyv.ptr<uchar>(row);
        for (int col = 0; col < rgb.cols; col += 2, in += 6, out += 4) {
            const double r0 = in[0], g0 = in[1], b0 = in[2];
            const double r1 = in[3], g1 = in[4], b1 = in[5];
            out[0] = toByte(0.257 * r0 + 0.504 * g0 + 0.098 * b0 + 16);
            out[1] = toByte(
                0.5 * ((-0.148 * r1 - 0.291 * g1 + 0.439 * b1 + 128) + (-0.148 * r0 - 0.291 * g0 + 0.439 * b0 + 128)));
            out[2] = toByte(0.257 * r1 + 0.504 * g1 + 0.098 * b1 + 16);
            out[3] = toByte(
                0.5 * ((0.439 * r1 - 0.368 * g1 - 0.071 * b1 + 128) + (0.439 * r0 - 0.368 * g0 - 0.071 * b0 + 128)));
        }
    }
    return yuyv;
}

QImage Utils::rawImageToQImage(const QByteArray &raw, int height, int width, double sizeFactor)
{
    if (height <= 0 || width <= 0)
        return QImage();
    const qint64 pixels = qint64(height) * qint64(width);
    if (std::abs(sizeFactor - 1.0) < 0.0001) {
        if (qint64(raw.size()) != pixels)
            return QImage();
        QImage image(width, height, QImage::Format_Indexed8);
        if (image.isNull())
            return QImage();
        image.setColorTable(greyTable());
        for (int row = 0; row < height; ++row)
            memcpy(image.scanLine(row), raw.constData() + qint64(row) * width, size_t(width));
        return image;
    }
    if (std::abs(sizeFactor - 2.0) < 0.0001) {
        if (qint64(raw.size()) != pixels * 2 || width % 2 != 0)
            return QImage();
        const cv::Mat yuyv(height, width, CV_8UC2, const_cast<char *>(raw.constData()));
        QImage image(width, height, QImage::Format_RGB888);
        if (image.isNull())
            return QImage();
        // Converted straight into the picture's own rows: no BGR copy to swap afterwards.
        cv::Mat rgb(height, width, CV_8UC3, image.bits(), size_t(image.bytesPerLine()));
        cv::cvtColor(yuyv, rgb, cv::COLOR_YUV2RGB_YUYV);
        return image;
    }
    return QImage();
}

QImage Utils::greyImageSharing(const QByteArray &raw, int height, int width)
{
    if (height <= 0 || width <= 0 || qint64(raw.size()) != qint64(height) * qint64(width))
        return QImage();
    // The image's own reference to the bytes, dropped with the image's last copy, in whatever thread that goes.
    auto *held = new QByteArray(raw);
    const auto release = [](void *bytes) { delete static_cast<QByteArray *>(bytes); };
    QImage image(reinterpret_cast<const uchar *>(held->constData()), width, height, width, QImage::Format_Grayscale8,
                 release, held);
    if (image.isNull())
        delete held;
    return image;
}

cv::Mat Utils::resizeYuyvMat(const cv::Mat &yuyv, int width, int height)
{
    if (yuyv.empty() || yuyv.type() != CV_8UC2 || yuyv.cols < 2 || yuyv.cols % 2 != 0 || width < 2 || width % 2 != 0
        || height <= 0)
        return cv::Mat();
    cv::Mat planes[2];
    cv::split(yuyv, planes);

    cv::Mat y;
    cv::resize(planes[0], y, cv::Size(width, height), 0, 0, cv::INTER_LINEAR);

    const int halfSource = yuyv.cols / 2;
    cv::Mat u(yuyv.rows, halfSource, CV_8UC1);
    cv::Mat v(yuyv.rows, halfSource, CV_8UC1);
    for (int row = 0; row < yuyv.rows; ++row) {
        const uchar *uv = planes[1].ptr<uchar>(row);
        uchar *uRow = u.ptr<uchar>(row);
        uchar *vRow = v.ptr<uchar>(row);
        for (int i = 0; i < halfSource; ++i) {
            uRow[i] = uv[2 * i];
            vRow[i] = uv[2 * i + 1];
        }
    }
    cv::Mat uResized, vResized;
    cv::resize(u, uResized, cv::Size(width / 2, height), 0, 0, cv::INTER_LINEAR);
    cv::resize(v, vResized, cv::Size(width / 2, height), 0, 0, cv::INTER_LINEAR);

    cv::Mat uv(height, width, CV_8UC1);
    for (int row = 0; row < height; ++row) {
        const uchar *uRow = uResized.ptr<uchar>(row);
        const uchar *vRow = vResized.ptr<uchar>(row);
        uchar *out = uv.ptr<uchar>(row);
        for (int i = 0; i < width / 2; ++i) {
            out[2 * i] = uRow[i];
            out[2 * i + 1] = vRow[i];
        }
    }
    cv::Mat result;
    const cv::Mat merged[2] = { y, uv };
    cv::merge(merged, 2, result);
    return result;
}

QString Utils::pixmapToRawBase64(const QPixmap &pixmap, bool colour)
{
    const QImage image = pixmap.toImage();
    if (image.isNull())
        return QString();
    if (colour) {
        cv::Mat mat = qImageToMat(image);
        // An alpha channel carries no colour: drop it and keep the channel order.
        if (mat.type() == CV_8UC4)
            cv::cvtColor(mat, mat, cv::COLOR_BGRA2BGR);
        const cv::Mat yuyv = rgbToYuyv(mat);
        if (yuyv.empty() || !yuyv.isContinuous())
            return QString();
        const QByteArray bytes(reinterpret_cast<const char *>(yuyv.data), int(2 * qint64(yuyv.rows) * yuyv.cols));
        return QString::fromLatin1(bytes.toBase64());
    }
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QByteArray bytes;
    bytes.reserve(rgb.width() * rgb.height());
    for (int row = 0; row < rgb.height(); ++row) {
        const QRgb *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(row));
        for (int col = 0; col < rgb.width(); ++col)
            bytes.append(char(greyOf(line[col])));
    }
    return QString::fromLatin1(bytes.toBase64());
}

cv::Mat Utils::imageToMask(const QImage &image)
{
    if (image.isNull())
        return cv::Mat();
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    cv::Mat mask(rgb.height(), rgb.width(), CV_8UC1);
    for (int row = 0; row < rgb.height(); ++row) {
        const QRgb *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(row));
        uchar *out = mask.ptr<uchar>(row);
        for (int col = 0; col < rgb.width(); ++col)
            out[col] = greyOf(line[col]) == 0 ? 1 : 0;
    }
    return mask;
}

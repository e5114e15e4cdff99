// Reads an image file as the raw device picture of a template: grey bytes or YUYV, checked against the camera.
#include "tooledit/templateimport.h"

#include "core/logger.h"
#include "core/utils_image.h"

#include <QByteArray>
#include <QImage>
#include <QImageReader>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

// Turns a picture file into the Base64 text of its raw pixels in three stages: the header is read
// first, then QImage decodes the file to check its size and colour kind, then OpenCV decodes it
// again to supply the bytes. Each failing check sets error and returns an empty string, so a
// caller tells failures apart by error.
QString TemplateImport::readRawBase64(const QString &file, QSize size, bool colour, Error &error)
{
    error = Error::None;
    QImageReader reader(file);
    reader.setAutoTransform(false);
    const QSize declared = reader.size();
    if (!declared.isValid()) {
        error = Error::Unreadable;
        return QString();
    }
    if (declared != size || size.width() > LargestSensorSize.width() || size.height() > LargestSensorSize.height()) {
        error = Error::Size;
        return QString();
    }
    const QImage image = reader.read();
    QLOG_DEBUG() << "isGrayscale:" << image.isGrayscale();
    if (image.isNull()) {
        error = Error::Unreadable;
        return QString();
    }
    if (image.size() != size) {
        error = Error::Size;
        return QString();
    }
    if (colour && image.isGrayscale()) {
        error = Error::GreyOnColour;
        return QString();
    }
    if (!colour && !image.isGrayscale()) {
        error = Error::ColourOnGrey;
        return QString();
    }
    const int flags = cv::IMREAD_IGNORE_ORIENTATION | (colour ? cv::IMREAD_ANYCOLOR : cv::IMREAD_GRAYSCALE);
    cv::Mat mat;
    // An exception from the decoder leaves mat empty, so the check below reports it as Unreadable.
    try {
        mat = cv::imread(file.toLocal8Bit().toStdString(), flags);
    } catch (const cv::Exception &e) {
        QLOG_WARN() << "template import:" << e.what();
    }
    // The decoded matrix itself must have the camera's size and kind; the bytes below are taken from it.
    if (mat.empty() || mat.cols != size.width() || mat.rows != size.height() || mat.depth() != CV_8U
        || mat.channels() != (colour ? 3 : 1) || !mat.isContinuous()) {
        error = Error::Unreadable;
        return QString();
    }
    QLOG_DEBUG() << "cvImage channel:" << mat.channels();
    if (colour) {
        cv::Mat rgb;
        // OpenCV decodes colour as BGR, so red and blue change places before the YUYV conversion.
        cv::cvtColor(mat, rgb, cv::COLOR_BGR2RGB);
        mat = Utils::rgbToYuyv(rgb);
        if (mat.empty() || !mat.isContinuous()) {
            error = Error::Unreadable;
            return QString();
        }
    }
    // At 1280 x 800 this is 1,024,000 bytes for grey and 2,048,000 for YUYV. The size limit above
    // keeps it at 10,027,008 or less, so the narrowing to int loses nothing.
    const qint64 bytes = qint64(colour ? 2 : 1) * size.width() * size.height();
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(mat.data), int(bytes)).toBase64());
}

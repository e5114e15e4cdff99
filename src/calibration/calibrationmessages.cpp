// Readers of the sensor's calibration answers and VGR link messages, and the packing of the corrected picture.
#include "calibration/calibrationmessages.h"

#include "model/xenum.h"

#include <cstring>

namespace calibration {

namespace {

QString key(XEnum::CalibrationKey k)
{
    return XEnum::toQString(k);
}

QString vgr(XEnum::VgrState state)
{
    return XEnum::toQString(state);
}

} // namespace

TransferReply readTransferReply(const QJsonObject &content)
{
    TransferReply reply;
    reply.errorCode = content.value(key(XEnum::CalibrationKey::ErrorCode)).toInt();
    reply.path = content.value(key(XEnum::CalibrationKey::Path)).toString();
    reply.featureNum = content.value(key(XEnum::CalibrationKey::FeatureNum)).toInt();
    reply.rmsError = content.value(key(XEnum::CalibrationKey::RmsError)).toDouble();
    reply.maximumRmsError = content.value(key(XEnum::CalibrationKey::MaximumRmsError)).toDouble();
    reply.md5 = content.value(key(XEnum::CalibrationKey::MD5)).toString();
    return reply;
}

QImage greyPicture(const QImage &image)
{
    if (image.isNull() || image.format() == QImage::Format_Indexed8 || image.format() == QImage::Format_Grayscale8)
        return image;
    return image.convertToFormat(QImage::Format_Grayscale8);
}

QByteArray packGreyRows(const QImage &image)
{
    const QImage grey = greyPicture(image);
    if (grey.isNull())
        return QByteArray();
    const int width = grey.width();
    const int height = grey.height();
    QByteArray pixels(int(qint64(width) * height), Qt::Uninitialized);
    for (int row = 0; row < height; ++row)
        std::memcpy(pixels.data() + qint64(row) * width, grey.constScanLine(row), size_t(width));
    return pixels;
}

VgrMessage readVgrMessage(const QJsonObject &message)
{
    VgrMessage result;
    const QJsonValue contentValue = message.value(XEnum::toQString(XEnum::MessageKey::Content));
    if (!contentValue.isObject())
        return result;
    const QJsonObject content = contentValue.toObject();
    if (content.contains(vgr(XEnum::VgrState::ConnectSuccess)) || content.contains(vgr(XEnum::VgrState::WaitConnect))) {
        result.kind = VgrMessage::LinkState;
        return result;
    }
    const QJsonValue connect = content.value(vgr(XEnum::VgrState::Connect));
    if (connect.isUndefined())
        return result;
    if (!(connect.isBool() && !connect.toBool())) {
        result.kind = VgrMessage::ConnectReport;
        return result;
    }
    result.mode = content.value(QStringLiteral("mode")).toInt(0);
    result.md5 = content.value(key(XEnum::CalibrationKey::MD5)).toString();
    result.path = content.value(QStringLiteral("path")).toString();
    result.data = content.value(XEnum::toQString(XEnum::TemplateImageKey::ImageSourceData)).toString();
    // The upload sends the sensor's content itself: without it there is nothing to register.
    result.kind
        = isHandEyeMode(result.mode) && !result.data.isEmpty() ? VgrMessage::AutoResult : VgrMessage::AutoFailed;
    return result;
}

} // namespace calibration

// The picture of a received sensor message: raw bytes beside the envelope, base64 text inside it.
#include "comm/cameraimage.h"

#include "comm/commnames.h"
#include "core/base64codec.h"

namespace comm {

QJsonObject withCameraImageText(QJsonObject message, const QByteArray &cameraImage)
{
    if (!cameraImage.isEmpty() && !message.contains(key::cameraImage()))
        message.insert(key::cameraImage(), core::base64::encodeToString(cameraImage.constData(), cameraImage.size()));
    return message;
}

QByteArray cameraImageBytes(const QJsonObject &message, const QByteArray &cameraImage)
{
    if (!cameraImage.isEmpty())
        return cameraImage;
    return core::base64::decode(message.value(key::cameraImage()).toString());
}

} // namespace comm

// The picture of a received sensor message: raw bytes beside the envelope, base64 text inside it.
//
// Between the link's threads a message's binary tail travels raw, beside its envelope; the
// envelope's "CameraImage" text is made only for readers that take the envelope alone:
//     QJsonObject full = comm::withCameraImageText(message, cameraImage);   // "CameraImage" set
//     QByteArray bytes = comm::cameraImageBytes(message, cameraImage);      // either form
#pragma once

#include <QByteArray>
#include <QJsonObject>

namespace comm {

// The envelope with "CameraImage" set to the base64 text of cameraImage; unchanged when
// cameraImage is empty or the envelope holds the text already.
QJsonObject withCameraImageText(QJsonObject message, const QByteArray &cameraImage);

// The picture's bytes: cameraImage when it is not empty, else the decoded "CameraImage" text
// of the envelope (empty when it has none).
QByteArray cameraImageBytes(const QJsonObject &message, const QByteArray &cameraImage);

} // namespace comm

// Reads an image file as the raw device picture of a template: grey bytes or YUYV, checked against the camera.
#pragma once

#include <QSize>
#include <QString>

namespace TemplateImport {

enum class Error { None, Size, GreyOnColour, ColourOnGrey, Unreadable };

// The largest picture any sensor of the family takes.
constexpr QSize LargestSensorSize(2448, 2048);

// Base64 of the raw picture: one byte per pixel for a grey camera, YUYV for a colour one. Empty with the reason in
// error when the file is not a picture of exactly size, of the camera's colour kind, or cannot be decoded. The
// size is read from the file's header first: a picture of another size, or a size above LargestSensorSize, is
// refused without decoding it.
// The file's orientation tag is ignored: the sensor's pictures are never rotated.
QString readRawBase64(const QString &file, QSize size, bool colour, Error &error);

} // namespace TemplateImport

// OCR settings block <-> JSON ("OcrData" of a tool object).
#pragma once

#include "model/ocrdata.h"

#include <QJsonObject>
#include <QJsonValue>

namespace XStruct {

// All twelve keys, always; the members without a key are not written.
QJsonObject ocrDataToJson(const OcrData &ocr);
// Starts from a default block; a value that is not an object reads as an empty
// object. Sets changed when a present key gives a value other than the default.
OcrData ocrDataFromJson(const QJsonValue &value, bool &changed);

} // namespace XStruct

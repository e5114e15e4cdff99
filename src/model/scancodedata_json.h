// Code-reading settings block <-> JSON ("ScanCodeData" of a tool object).
#pragma once

#include "model/scancodedata.h"

#include <QJsonObject>
#include <QJsonValue>

namespace XStruct {

// All 64 keys, always.
QJsonObject scanCodeDataToJson(const ScanCodeData &scan);
// Starts from a default block; a value that is not an object reads as an empty
// object. Sets changed when a present key gives a value other than the default.
ScanCodeData scanCodeDataFromJson(const QJsonValue &value, bool &changed);

} // namespace XStruct

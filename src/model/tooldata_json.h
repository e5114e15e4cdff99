// Tool record <-> tool object (one entry of an element's "ToolDataList").
#pragma once

#include "model/tooldata.h"

#include <QJsonObject>
#include <QJsonValue>

namespace XStruct {

// The full key set for every tool, whatever its type: every keyed member,
// "Time" as decimal text, the seven sample-classifier keys, "RoiDataList",
// "OcrData" and "ScanCodeData". "TraincvMat" is never written.
QJsonObject toolDataToJson(const ToolData &tool);

// One record from one entry; an entry that is not an object reads as an empty
// object, i.e. a default record. "PatternRawData" is ignored. Sets changed when
// a present key gives a value other than the default.
ToolData toolDataFromJson(const QJsonValue &entry, bool &changed);

} // namespace XStruct

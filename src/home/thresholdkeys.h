// Which threshold a tool card's control adjusts, and how a value lands in the tool record and the update request.
#pragma once

#include "model/tooldata.h"
#include "model/xenum.h"

#include <QJsonObject>

#include <optional>

namespace home {

// The threshold of the lower or single value of a card of this tool type; none when the card's change is ignored.
std::optional<XEnum::ThresholdKey> lowerThresholdKey(int toolType);
// The threshold of the upper value; none when ignored.
std::optional<XEnum::ThresholdKey> upperThresholdKey(int toolType);

// Writes value into the tool's field or fields of key (truncated toward zero, CircularityThreshold as it is) and
// returns the update entry: each of those fields' keys with the value as received, and "ToolUuid".
QJsonObject applyThreshold(XStruct::ToolData &tool, XEnum::ThresholdKey key, double value);

// The tool's object in the save and cancel content: "ToolUuid" and every threshold the cards adjust.
QJsonObject savedThresholds(const XStruct::ToolData &tool);

} // namespace home

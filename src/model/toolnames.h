// Display names of the tool types, with which new tools are named.
#pragma once

#include "model/xenum_tools.h"

#include <QString>

namespace XEnum {

// The translated display name of a tool type (translation context "ConfigData");
// empty for a type whose record names none (the measuring, status, automatic parameter, logic and sorting tools),
// None and any value outside the declared tool types.
QString toolTypeName(ToolType type);

// A new tool's default name: its type's display name and a number, in the words of the current language
// ("图案有无1", "Pattern presence 1").
QString numberedToolName(ToolType type, int number);

} // namespace XEnum

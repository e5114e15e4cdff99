// Tool types as plain numbers: validity, names and display names.
#include "tooledit/tooltraits.h"

#include "model/toolnames.h"
#include "model/tooltyperecord.h"
#include "model/xenum_tools.h"

namespace ToolTypes {

bool isValid(int toolType)
{
    // An undeclared value gets the record of None.
    return int(record(toolType).type) == toolType;
}

std::optional<int> fromName(const QString &name)
{
    const std::optional<XEnum::ToolType> type = XEnum::findValue<XEnum::ToolType>(name);
    if (!type)
        return std::nullopt;
    return int(*type);
}

QString displayName(int toolType)
{
    return XEnum::toolTypeName(XEnum::ToolType(toolType));
}

QString numberedName(int toolType, int number)
{
    return XEnum::numberedToolName(XEnum::ToolType(toolType), number);
}

} // namespace ToolTypes

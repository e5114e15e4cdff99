// Display names of the tool types, with which new tools are named.
#include "model/toolnames.h"

#include "model/tooltyperecord.h"

#include <QCoreApplication>

namespace XEnum {

QString toolTypeName(ToolType type)
{
    const char *source = ToolTypes::record(type).shownName;
    return source ? QCoreApplication::translate("ConfigData", source) : QString();
}

QString numberedToolName(ToolType type, int number)
{
    //: A new tool's default name: %1 the tool type's name, %2 its number.
    return QCoreApplication::translate("ConfigData", "%1%2").arg(toolTypeName(type), QString::number(number));
}

} // namespace XEnum

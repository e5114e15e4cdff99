// The traits of stored tool records by type.
#include "tooledit/tooltraits.h"

#include "model/toolnames.h"
#include "model/xenum_project.h"
#include "model/xenum_tools.h"

StoredToolTraits StoredToolTraits::of(int toolType)
{
    using T = XEnum::ToolType;
    StoredToolTraits traits;
    switch (T(toolType)) {
    case T::PositionCorrection:
        traits.templateStepProject = int(XEnum::ProjectType::General);
        traits.copyable = false;
        break;
    case T::FigureLocate:
    case T::CircleLocate:
        traits.templateStepProject = int(XEnum::ProjectType::AutoLoc);
        traits.copyKeepsTypeName = true;
        traits.deletesAllTools = true;
        break;
    case T::GrayClassification:
        traits.templateStepProject = int(XEnum::ProjectType::AutoLoc);
        traits.copyKeepsTypeName = true;
        break;
    case T::BlobClassification:
        traits.templateStepProject = int(XEnum::ProjectType::AutoLoc);
        break;
    case T::ScanCode:
        traits.countLimit = StoredToolTraits::CountLimit::CodeReaders;
        traits.showsCodeData = true;
        break;
    case T::CharIdentify:
        traits.countLimit = StoredToolTraits::CountLimit::CharReaders;
        traits.copiedOnSensor = true;
        break;
    default:
        break;
    }
    return traits;
}

namespace ToolTypes {

bool isValid(int toolType)
{
    return toolType >= int(XEnum::ToolType::PositionCorrection) && toolType <= int(XEnum::ToolType::None);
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

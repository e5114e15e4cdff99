// The targets a multi-target tool offers in the number sorting and image naming menus.
#include "outputformat/targetgroups.h"

#include "outputmodel/catalogues.h"

#include "model/xenum_tools.h"

#include <QCoreApplication>

namespace dravel::om {

std::optional<TargetGroup> sortingTargetGroup(const QString &toolType)
{
    using Tool = XEnum::ToolType;
    const CoordinateOutputField *field = CoordinateOutputField::instance();
    const auto kind = XEnum::findValue<Tool>(toolType);
    if (!kind)
        return std::nullopt;
    switch (*kind) {
    case Tool::FigureLocate:
        return TargetGroup { QCoreApplication::translate("dravel::om::TargetGroup", "图案"), field->figureLocateItems };
    case Tool::CircleCorrect:
        return TargetGroup { QCoreApplication::translate("dravel::om::TargetGroup", "圆"), field->circleCorrectItems };
    case Tool::LineCorrect:
        return TargetGroup { QCoreApplication::translate("dravel::om::TargetGroup", "直线"), field->lineCorrectItems };
    case Tool::StatusTool:
        return TargetGroup { QCoreApplication::translate("dravel::om::TargetGroup", "目标"), field->statusToolItems };
    case Tool::OffsetCompensation:
        return TargetGroup { QCoreApplication::translate("dravel::om::TargetGroup", "目标"),
                             field->offsetCompensationItems };
    case Tool::GrayClassification:
        return TargetGroup { QCoreApplication::translate("dravel::om::TargetGroup", "结果"),
                             field->grayClassificationItems };
    case Tool::ShapeFindBlob:
        return TargetGroup { QCoreApplication::translate("dravel::om::TargetGroup", "斑点"),
                             field->shapeFindBlobItems };
    case Tool::BlobCounter:
        return TargetGroup { QCoreApplication::translate("dravel::om::TargetGroup", "斑点"), field->blobCounterItems };
    case Tool::FigureCounter:
        return TargetGroup { QCoreApplication::translate("dravel::om::TargetGroup", "图案"),
                             field->figureCounterItems };
    default:
        return std::nullopt;
    }
}

std::optional<TargetGroup> renameTargetGroup(const QString &toolType)
{
    using Tool = XEnum::ToolType;
    const auto kind = XEnum::findValue<Tool>(toolType);
    if (kind && (*kind == Tool::ShapeFindBlob || *kind == Tool::BlobCounter || *kind == Tool::FigureCounter))
        return std::nullopt;
    return sortingTargetGroup(toolType);
}

} // namespace dravel::om

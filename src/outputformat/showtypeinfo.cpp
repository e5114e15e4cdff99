// How an output format item's value may be shown: its digit formats and whether it takes a coordinate system.
#include "outputformat/showtypeinfo.h"

#include "outputmodel/catalogues.h"
#include "outputmodel/outputitemcatalogue.h"

#include "model/tooltyperecord.h"
#include "model/xenum_output.h"
#include "model/xenum_tools.h"

#include <optional>

namespace dravel::om {

namespace {

using Item = XEnum::OutputItem;

bool isRunResult(int type)
{
    return type == static_cast<int>(Item::Status) || type == static_cast<int>(Item::SubStatus)
        || type == static_cast<int>(Item::RankResult) || type == static_cast<int>(Item::ResultOrder);
}

// A length of a tool that measures in pixels or physical units, but has no hand-eye coordinates.
bool isLength(int type, const QString &toolType)
{
    const std::optional<Item> length = ToolTypes::record(toolType).lengthItem;
    return length && type == static_cast<int>(*length);
}

} // namespace

int firstShowIndexOfGroup(int groupCode)
{
    return groupCode == 0 ? 0 : 3;
}

ShowTypeInfo showTypeInfo(int formatItemType, int &showIndex, const QString &toolType, bool keepStored)
{
    const QStringList &names = OriginalToolOutputField::instance()->formatNames;
    if (showIndex < 0 || showIndex >= names.size())
        showIndex = 0;

    ShowTypeInfo info;
    const std::optional<QString> itemName = XEnum::findName(static_cast<Item>(formatItemType));
    if (itemName && isRunResult(formatItemType)) {
        info.groupCode = 0;
    } else {
        info.groupCode = 2;
        const CoordinateOutputField *coordinates = CoordinateOutputField::instance();
        if (!itemName) {
            // no coordinate system for an item type this version does not know
        } else if (coordinates->nonCoordinateItems.count(*itemName) != 0
                   || coordinates->coordinateToolTypes.count(toolType) == 0) {
            info.hasCoordinate = info.shortCoordinates = isLength(formatItemType, toolType);
        } else {
            info.hasCoordinate = true;
        }
    }
    if (!keepStored)
        showIndex = firstShowIndexOfGroup(info.groupCode);
    info.entries = info.groupCode == 0 ? names.mid(0, 1) : names.mid(3, 4);
    info.currentText = names.value(showIndex);
    return info;
}

} // namespace dravel::om

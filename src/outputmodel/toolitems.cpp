// Measures, status tools, custom logics and number sortings as selectable output sources.
#include "outputmodel/toolitems.h"

#include "outputmodel/measureindex.h"

#include "model/tooltyperecord.h"
#include "model/xenum_output.h"

#include <cmath>
#include <limits>

namespace dravel::om {

namespace {

// Converts four kinds of source record into ToolItem rows. usedItem fills the fields they have in
// common and marks the row as used, so StateModel::toolItemText does not skip it. The converters
// then add what differs: measures and status tools bring a left flag and a range, while custom
// logics and number sortings get their type name from storedTypeName and an index built from their
// own uuid. No state is kept between calls.
ToolItem usedItem(const std::string &name, const std::string &type, const std::string &uuid,
                  const std::string &meaIndex, XEnum::OutputToolType outputToolType)
{
    ToolItem item;
    item.name = name;
    item.used = true;
    item.useAttr = true;
    item.type = type;
    item.uuid = uuid;
    item.meaIndex = meaIndex;
    item.outputToolType = static_cast<int>(outputToolType);
    return item;
}

// Truncates toward zero; a bound beyond the int range saturates instead of overflowing.
int truncatedBound(double value)
{
    // NaN compares false with both limits below and would reach the cast, where converting it is
    // undefined.
    if (std::isnan(value))
        return 0;
    // The limit itself is included, so 3e9 gives the largest int and never reaches the cast.
    if (value >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    // Only values inside the int range arrive here: 5.9 becomes 5 and -2.7 becomes -2.
    return static_cast<int>(value);
}

// The type name an edit-only output tool of that kind is stored with.
std::string storedTypeName(XEnum::OutputToolType kind)
{
    return XEnum::toQString(ToolTypes::typeOfOutputTool(kind)).toStdString();
}

} // namespace

ToolItem toolItemFromMeasure(const MeasureData &measure, bool left)
{
    ToolItem item = usedItem(measure.measureName, measure.measureType, measure.measureUuid, measure.meaIndex,
                             XEnum::OutputToolType::MeasureTool);
    item.left = left;
    item.measure = true;
    item.range = measure.range;
    return item;
}

ToolItem toolItemFromStatusTool(const StatusToolData &statusTool, bool left)
{
    ToolItem item = usedItem(statusTool.statusToolName, statusTool.statusToolType, statusTool.statusToolUuid,
                             statusTool.meaIndex, XEnum::OutputToolType::StatusTool);
    item.left = left;
    item.isStatusTool = true;
    item.range = statusTool.range;
    // The upper bound is kept twice, as a double in range and as a whole number here; a range of 1
    // to 5.9 gives 5.
    item.targetNumHigh = truncatedBound(statusTool.range[1]);
    return item;
}

ToolItem toolItemFromCustomLogic(const CustomLogicalData &logic)
{
    // The record's type name comes from the tool kind, and its uuid fills both parts of the index.
    return usedItem(logic.customLogicName, storedTypeName(XEnum::OutputToolType::CustomLogicTool), logic.uuid,
                    makeMeasureIndex(logic.uuid, logic.uuid), XEnum::OutputToolType::CustomLogicTool);
}

ToolItem toolItemFromNumberSorting(const NumberSortingData &sorting)
{
    ToolItem item
        = usedItem(sorting.numberSortingName, storedTypeName(XEnum::OutputToolType::NumberSortingTool), sorting.uuid,
                   makeMeasureIndex(sorting.uuid, sorting.uuid), XEnum::OutputToolType::NumberSortingTool);
    // Holds the number of sources at the time of conversion; later changes to sourceList do not
    // reach the item.
    item.sortingSourceNum = static_cast<int>(sorting.sourceList.size());
    return item;
}

} // namespace dravel::om

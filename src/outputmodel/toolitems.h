// Measures, status tools, custom logics and number sortings as selectable output sources.
#pragma once

#include "outputmodel/customlogic.h"
#include "outputmodel/extensiontools.h"
#include "outputmodel/shareditems.h"

namespace dravel::om {

ToolItem toolItemFromMeasure(const MeasureData &measure, bool left);
ToolItem toolItemFromStatusTool(const StatusToolData &statusTool, bool left);
// left stays false: the caller sets it.
ToolItem toolItemFromCustomLogic(const CustomLogicalData &logic);
ToolItem toolItemFromNumberSorting(const NumberSortingData &sorting);

} // namespace dravel::om

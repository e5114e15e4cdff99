// Writes an output configuration into the device-side output settings of a project element.
#pragma once

#include "outputmodel/formatviewdata.h"
#include "outputmodel/outputstates.h"

#include "model/elementdata.h"

namespace dravel::om {

// For a chosen state 1 to 3 whose format list exists, its first format becomes the items shown on the format page.
void applyDisplayItemsToChosenState(FormatViewData &data);

// The element's output format list becomes one entry per state, in the map's order.
void writeOutputStates(const OutputStateMap &states, XStruct::ElementData &element);

// Writes the output states, the chosen state's formats, the measures or the status tools, custom logic, number
// sorting and image naming of data into element. With isMeasure the status tools stay as they were, without it the
// measures stay. Pictures, tools, compensation and the other element fields stay untouched.
void writeOutputSettings(const FormatViewData &data, const OutputStateMap &states, XStruct::ElementData &element);

} // namespace dravel::om

// Output states for the device, built from the state views and for single measure and number-sorting runs.
#pragma once

#include "outputmodel/formatviewdata.h"

#include "model/outputstate.h"

#include <QMap>
#include <QString>

#include <vector>

namespace dravel::om {

using OutputStateMap = QMap<QString, OutputStateData>;

// A copy of the view posted: every total tool, and every tool item missing from them, gets a post entry
// (a measure only when used).
StateViewData prepareStateView(const StateViewData &view);

// Stores one state per state view, named by the state item at the same position (up to the shorter list).
// A tool item whose type names no tool type gets no condition and a warning; the rest of its state is built.
void convertToOutputStates(const FormatViewData &data, OutputStateMap &states);

// The tool items the measure's sources refer to, per device in order; none when the measure has no key.
std::vector<ToolItem> collectMeasureSourceTools(const MeasureData &measure, const std::vector<DeviceTools> &devices);

// Store the one state "S0" of a single run of the data's measure under edit, or of a number sorting.
void buildMeasureRunState(const FormatViewData &data, OutputStateMap &states);
void buildNumberSortingRunState(const NumberSortingData &sorting, OutputStateMap &states);

} // namespace dravel::om

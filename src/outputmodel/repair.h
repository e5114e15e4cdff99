// Brings a freshly read output configuration into the shape its users index into.
#pragma once

#include "outputmodel/formatviewdata.h"

namespace dravel::om {

struct RepairReport
{
    int addedSources = 0; // default compensation sources appended
    int addedViews = 0; // empty state views appended
    int droppedViews = 0; // state views beyond the state items dropped
};

// Pads the compensation sources to three (a longer list stays) and pads or cuts the state views to the
// number of state items; a change to the state views is logged as a warning.
RepairReport repairFormatViewData(FormatViewData &data);

} // namespace dravel::om

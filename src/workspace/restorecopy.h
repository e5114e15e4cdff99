// The restore copy as the sensor gets it back when editing ends: without its bulky picture data.
#pragma once

#include "model/projectconfig.h"

// A copy of project with the calibration's HandEyeTransFormFileRaw emptied and, in every template that has
// elements, the first element's SrcRawData and the PatternRawData of that element's tools emptied.
ProjectConfig trimmedRestoreCopy(ProjectConfig project);

// Umbrella header of the imaging layer: images, regions, masks and fixtures.
#pragma once

#include "kbase/fixture.h"
#include "kbase/geometry.h"
#include "kbase/roi.h"
#include "kbase/ximage.h"

// Umbrella header of the imaging layer: images, regions, masks and fixtures.
#pragma once

#include "platform/kbase/fixture.h"
#include "platform/kbase/geometry.h"
#include "platform/kbase/roi.h"
#include "platform/kbase/ximage.h"

// Short names for the keys the result overlays read from a result entry.
#pragma once

#include "model/xenum.h"

namespace OverlayKeys {

using R = XEnum::ToolResultKey;
using B = XEnum::BlobResultKey;
using K = XEnum::RoiKey;

} // namespace OverlayKeys

// The program's vocabulary: every reflective enum and the shared constants.
#pragma once

#include "model/xenum_core.h"
#include "model/xenum_device.h"
#include "model/xenum_messages.h"
#include "model/xenum_output.h"
#include "model/xenum_project.h"
#include "model/xenum_results.h"
#include "model/xenum_tools.h"

#include "model/sharedconstants.h"

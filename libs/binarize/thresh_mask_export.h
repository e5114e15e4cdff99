// Symbol export of the ThreshMask library; everything else stays hidden.
#pragma once

#define THRESHMASK_EXPORT __attribute__((visibility("default")))

// Symbol export of the ztcolor_render library; everything else stays hidden.
#pragma once

#define ZTCOLOR_RENDER_EXPORT __attribute__((visibility("default")))

// Registers the ROI items' cursor and button pictures, which live in a static library.
#pragma once

void initRoiItemResources();

// The default tool ROI of the edge and width pages.
#pragma once

#include "model/roidata.h"

#include <QSize>

// A rotated rectangle of a quarter of the picture's size, centred (integer divisions), at angle; tagged for the
// edge presence tool, whose rectangles the ROI factory draws with edge lines (stored projects carry the tag).
XStruct::RoiData centredEdgeRoi(QSize picture, double angle);

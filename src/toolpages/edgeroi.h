// The default tool ROI of the edge, width and line pages.
#pragma once

#include "model/roidata.h"

#include <QSize>
#include <QString>

// A rotated rectangle of a quarter of the picture's size, centred (integer divisions), at angle, of the tool kind
// algType, drawn as a stored tool's ROI.
XStruct::RoiData centredQuarterRoi(QSize picture, double angle, const QString &algType);

// centredQuarterRoi tagged for the edge presence tool, whose rectangles the ROI factory draws with edge lines (stored
// projects carry the tag).
XStruct::RoiData centredEdgeRoi(QSize picture, double angle);

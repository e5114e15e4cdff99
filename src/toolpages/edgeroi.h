// The default tool ROI of the edge, width and line pages.
#pragma once

#include "model/roidata.h"

#include <QSize>
#include <QString>

// A rotated rectangle of a quarter of the picture's size, centred (integer divisions), at angle, of the tool kind
// algType, drawn as a stored tool's ROI.
XStruct::RoiData centredQuarterRoi(QSize picture, double angle, const QString &algType);

// centredQuarterRoi tagged with the default ROI tag of the tool type (an XEnum::ToolType value): for the edge and
// width tools the edge presence tool's, whose rectangles the ROI factory draws with edge lines.
XStruct::RoiData centredEdgeRoi(QSize picture, double angle, int toolType);

// The default tool ROI of the circle pages.
#pragma once

#include "model/roidata.h"

#include <QSize>
#include <QString>

// A circle of radius centred on the picture (integer halves), tagged algType, drawn as a stored tool's ROI.
XStruct::RoiData centredCircleRoi(QSize picture, const QString &algType, int radius);

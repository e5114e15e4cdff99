// The grey-level histogram of a tool's region on the picture, as the histogram popup shows it.
#pragma once

#include "imageview/formgrayhistogram.h"
#include "model/roidata.h"

#include <QImage>

// Counts grey values inside the last tool region, less every exclude region; search regions are
// ignored. Without a tool region (or regions at all) the whole picture counts. Colour pictures are
// converted to grey first. A null picture gives no points. Any thread.
GrayHistogramPoints roiHistogramPoints(const QImage &picture, const XStruct::RoiDataList &rois);

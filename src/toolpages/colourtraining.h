// What the colour recognition page trains on: the template picture as BGR and the tool's rotated rectangle.
#pragma once

#include "model/projectconfig.h"
#include "model/roidata.h"
#include "platform/kbase/roi.h"

#include <QByteArray>

#include <opencv2/core/mat.hpp>

// The YUYV bytes of a picture of width x height as BGR; empty unless both sizes are positive, the width is even
// and the bytes hold the whole picture.
cv::Mat yuyvPictureToBgr(const QByteArray &bytes, int width, int height);

// The source picture of the last template's first element (projects hold one template) as BGR, read at the device
// resolution; empty when there is none or it does not fit that resolution.
cv::Mat colourTrainingPicture(const ProjectConfig &project, int width, int height);

// The first tool ROI of the list (neither search nor exclude area) as a rotated rectangle (its numbers cut toward
// zero, the angle in radians); empty when there is none or it is another shape.
kbase::Roi colourTrainingRoi(const XStruct::RoiDataList &rois);

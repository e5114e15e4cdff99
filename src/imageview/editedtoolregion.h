// The regions of the edited tool's own ROIs as search areas, for a result that does not bring the one it searched.
#pragma once

#include "model/roidata.h"

#include <QJsonObject>
#include <QVector>

// One search area object ({"Roi": shape}) per tool ROI of records: exclude areas, OCR boxes and other tools' shown
// ROIs are left out, and so are shapes other than rectangles and circles.
QVector<QJsonObject> editedToolRegions(const XStruct::RoiDataList &records);

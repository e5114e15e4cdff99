// ROI record and ROI list <-> JSON ("RoiDataList" of a tool object).
//
// Geometry slots of RoiData::shapeParams per shape and their keys:
//   RotatedRect  0 RoiLeftTopX 1 RoiLeftTopY 2 RoiWidth 3 RoiHeight 4 AngleDegree
//   Circle       0 CenterX 1 CenterY 2 Radius
//   LineSegment  0 StartX 1 StartY 2 EndX 3 EndY 4 StartCenterX 5 StartCenterY
//                6 EndCenterX 7 EndCenterY 8 RoiWidth 9 RoiHeight
//   Rect         0 RoiLeftTopX 1 RoiLeftTopY 2 RoiWidth 3 RoiHeight
//   RotatedCross 0 CenterX 1 CenterY 2 AngleDegree 3 CrossLen
//   Cross        as RotatedCross; AngleDegree is read but not written
//   Polygon      the point list under "Polygons"; no slots
// Ring, Point, None and unknown codes carry no "Shape" and no geometry.
#pragma once

#include "model/roidata.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

namespace XStruct {

QJsonObject roiDataToJson(const RoiData &roi);
// A value that is not an object reads as an empty object: a default record.
// Sets changed when a present key gives a value other than the default.
RoiData roiDataFromJson(const QJsonValue &value, bool &changed);

QJsonArray roiDataListToJson(const RoiDataList &list);
// One record per array entry; a value that is not an array gives an empty list.
RoiDataList roiDataListFromJson(const QJsonValue &value, bool &changed);

} // namespace XStruct

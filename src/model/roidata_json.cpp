// ROI record and ROI list <-> JSON ("RoiDataList" of a tool object).
#include "model/roidata_json.h"

#include "core/utils_json.h"
#include "model/listlimits.h"
#include "model/tooljson_keys.h"

#include <QPointF>

namespace XStruct {

namespace {

using Shape = XEnum::RoiShape;

// Writes ROI records and lists as JSON and reads them back. The shape code selects a table of
// slots, each pairing an index in shapeParams with a JSON key, and both directions loop over such
// a table; polygons use a list of points instead. The list functions call the single-record ones
// in array order, and the readers pass one changed flag down to the update helpers. List limits
// are checked before storage is reserved.
struct Slot
{
    int index;
    QString key;
};

using SlotList = std::vector<Slot>;

// Slots written for a shape, in key order. Cross omits AngleDegree on writing.
const SlotList &writtenSlots(qint32 shape)
{
    // The tables are static because the function returns references to them. This empty one serves
    // polygons and unknown codes, so a caller's loop does nothing.
    static const SlotList none;
    // A slot's meaning depends on the shape: slot 2 is a width here, a radius for a circle and
    // EndX for a line segment.
    static const SlotList rotatedRect = { { 0, ROI_KEY(RoiLeftTopX) },
                                          { 1, ROI_KEY(RoiLeftTopY) },
                                          { 2, ROI_KEY(RoiWidth) },
                                          { 3, ROI_KEY(RoiHeight) },
                                          { 4, ROI_KEY(AngleDegree) } };
    static const SlotList circle = { { 0, ROI_KEY(CenterX) }, { 1, ROI_KEY(CenterY) }, { 2, ROI_KEY(Radius) } };
    static const SlotList lineSegment
        = { { 0, ROI_KEY(StartX) },     { 1, ROI_KEY(StartY) },       { 2, ROI_KEY(EndX) },
            { 3, ROI_KEY(EndY) },       { 4, ROI_KEY(StartCenterX) }, { 5, ROI_KEY(StartCenterY) },
            { 6, ROI_KEY(EndCenterX) }, { 7, ROI_KEY(EndCenterY) },   { 8, ROI_KEY(RoiWidth) },
            { 9, ROI_KEY(RoiHeight) } };
    static const SlotList rect = {
        { 0, ROI_KEY(RoiLeftTopX) }, { 1, ROI_KEY(RoiLeftTopY) }, { 2, ROI_KEY(RoiWidth) }, { 3, ROI_KEY(RoiHeight) }
    };
    static const SlotList rotatedCross
        = { { 0, ROI_KEY(CenterX) }, { 1, ROI_KEY(CenterY) }, { 2, ROI_KEY(AngleDegree) }, { 3, ROI_KEY(CrossLen) } };
    // CrossLen stays in slot 3 although slot 2 is not written, so both crosses share one layout in
    // shapeParams.
    static const SlotList cross = { { 0, ROI_KEY(CenterX) }, { 1, ROI_KEY(CenterY) }, { 3, ROI_KEY(CrossLen) } };
    switch (shape) {
    case Shape::RotatedRect:
        return rotatedRect;
    case Shape::Circle:
        return circle;
    case Shape::LineSegment:
        return lineSegment;
    case Shape::Rect:
        return rect;
    case Shape::RotatedCross:
        return rotatedCross;
    case Shape::Cross:
        return cross;
    default:
        return none;
    }
}

// Slots read for a shape: as written, except that both crosses read AngleDegree.
const SlotList &readSlots(qint32 shape)
{
    // A cross read with AngleDegree 30 holds 30 in slot 2, but writing it again leaves the angle
    // out.
    if (shape == Shape::Cross)
        return writtenSlots(Shape::RotatedCross);
    return writtenSlots(shape);
}

// An empty slot list cannot answer this question: a polygon has no slots, yet its Shape key has to
// be written.
bool hasShapeKey(qint32 shape)
{
    switch (shape) {
    case Shape::RotatedRect:
    case Shape::Circle:
    case Shape::LineSegment:
    case Shape::Polygon:
    case Shape::Rect:
    case Shape::RotatedCross:
    case Shape::Cross:
        return true;
    default:
        return false; // Ring, Point, None and unknown codes
    }
}

} // namespace

QJsonObject roiDataToJson(const RoiData &roi)
{
    QJsonObject object;
    object.insert(ROI_KEY(AlgType), roi.algType);
    object.insert(ROI_KEY(IsSearchArea), roi.isSearchArea);
    object.insert(ROI_KEY(IsExclude), roi.isExclude);
    object.insert(ROI_KEY(IsOCRResult), roi.isOcrResult);
    object.insert(ROI_KEY(IsMultiClsRoi), roi.isMultiClsRoi);
    if (!hasShapeKey(roi.shape))
        return object;
    object.insert(ROI_KEY(Shape), roi.shape);
    if (roi.shape == Shape::Polygon) {
        QJsonArray points;
        for (const QPointF &p : roi.polygon)
            points.append(QJsonObject { { ROI_KEY(PointX), p.x() }, { ROI_KEY(PointY), p.y() } });
        object.insert(ROI_KEY(Polygons), points);
        return object;
    }
    // A circle with shapeParams starting 50, 60, 10 gets CenterX 50, CenterY 60 and Radius 10; the
    // remaining slots are not written.
    for (const Slot &slot : writtenSlots(roi.shape))
        object.insert(slot.key, roi.shapeParams[size_t(slot.index)]);
    return object;
}

RoiData roiDataFromJson(const QJsonValue &value, bool &changed)
{
    const QJsonObject object = value.toObject(); // not an object: empty
    RoiData roi;
    // The shape has to be known before the geometry, since it selects the polygon branch or the
    // slot table below.
    Utils::updateIntFromJson(object, ROI_KEY(Shape), roi.shape, changed);
    Utils::updateStringFromJson(object, ROI_KEY(AlgType), roi.algType, changed);
    Utils::updateBoolFromJson(object, ROI_KEY(IsSearchArea), roi.isSearchArea, changed);
    Utils::updateBoolFromJson(object, ROI_KEY(IsExclude), roi.isExclude, changed);
    Utils::updateBoolFromJson(object, ROI_KEY(IsOCRResult), roi.isOcrResult, changed);
    Utils::updateBoolFromJson(object, ROI_KEY(IsMultiClsRoi), roi.isMultiClsRoi, changed);
    if (roi.shape == Shape::Polygon) {
        const QJsonArray points = object.value(ROI_KEY(Polygons)).toArray();
        // An oversized list is dropped whole, not cut short: the ROI keeps its shape and flags but
        // has no points.
        if (!listWithinLimit(points, MaxPolygonPoints, "Polygons"))
            return roi;
        roi.polygon.reserve(points.size());
        for (const QJsonValue &entry : points) {
            const QJsonObject point = entry.toObject();
            double x = 0.0;
            double y = 0.0;
            Utils::updateDoubleFromJson(point, ROI_KEY(PointX), x, changed);
            Utils::updateDoubleFromJson(point, ROI_KEY(PointY), y, changed);
            roi.polygon.append(QPointF(x, y));
        }
        return roi;
    }
    for (const Slot &slot : readSlots(roi.shape))
        Utils::updateDoubleFromJson(object, slot.key, roi.shapeParams[size_t(slot.index)], changed);
    return roi;
}

QJsonArray roiDataListToJson(const RoiDataList &list)
{
    QJsonArray array;
    for (const RoiData &roi : list)
        array.append(roiDataToJson(roi));
    return array;
}

RoiDataList roiDataListFromJson(const QJsonValue &value, bool &changed)
{
    const QJsonArray array = value.toArray(); // not an array: empty
    RoiDataList list;
    // On refusal the caller gets an empty list, just as for a value that is no array, and changed
    // is left alone.
    if (!listWithinLimit(array, MaxRoisPerTool, "RoiDataList"))
        return list;
    list.reserve(array.size());
    // An entry that is not an object still adds an ROI, so positions match the array.
    for (const QJsonValue &entry : array)
        list.append(roiDataFromJson(entry, changed));
    return list;
}

} // namespace XStruct

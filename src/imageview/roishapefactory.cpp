// ROI shape factory: record checks, item classes, size limits, colours and direction arrows.
#include "imageview/roishapefactory.h"

#include "core/logger.h"
#include "imageview/circleroi.h"
#include "imageview/crossroi.h"
#include "imageview/polygonroi.h"
#include "imageview/rectangleroi.h"
#include "model/tooltyperecord.h"

#include <cmath>

namespace {

constexpr double MinRectangleSide = 20;
constexpr double MinCircleRadius = 10;

// count is how many leading entries of shapeParams the shape reads: 5 for a rectangle, 3 for a
// circle, 4 for a cross. It must not exceed the size of shapeParams, as nothing here checks it.
bool allFinite(const XStruct::RoiData &record, int count)
{
    for (int i = 0; i < count; ++i) {
        if (!std::isfinite(record.shapeParams[i]))
            return false;
    }
    return true;
}

// Tools whose rectangles show the direction of their top and bottom edges.
bool wantsEdgeArrows(const XStruct::RoiData &record)
{
    // Tested before the tool type, so an exclusion area has no arrows even for a tool set to
    // Always.
    if (record.isExclude)
        return false;
    switch (ToolTypes::record(record.algType).roiArrows) {
    case ToolTypes::RoiArrows::Always:
        return true;
    case ToolTypes::RoiArrows::ExceptReadResults:
        return !record.isOcrResult;
    case ToolTypes::RoiArrows::None:
        break;
    }
    return false;
}

// Null stands for both a refused record and a code without an item class; only the first is
// logged. The numbers are checked before an item is built, and createRoi checks the built outline
// afterwards.
BaseRoi *makeItem(int shapeCode, const XStruct::RoiData &record)
{
    const auto &p = record.shapeParams;
    switch (shapeCode) {
    case 0:
    case 4: {
        const double width = p[2];
        const double height = p[3];
        // A rectangle is refused for its size only when both sides are short: 10 by 300 passes, 10
        // by 15 does not, unless it is an OCR result. NaN compares false with any limit, so the
        // size test alone would let it through.
        if (!allFinite(record, 5) || (width < MinRectangleSide && height < MinRectangleSide && !record.isOcrResult)) {
            QLOG_ERROR() << "invalid rectange! Width=" << width << "height=" << height;
            return nullptr;
        }
        // Code 0 can be turned and takes its handles from the record. Code 4 cannot be turned and
        // gets true for the handle argument, whatever the record holds.
        const bool rotatable = shapeCode == 0;
        auto *item = new RectangleRoi(p[0], p[1], width, height, p[4], rotatable, rotatable ? record.hasHandles : true);
        item->setMinSize(MinRectangleSide);
        return item;
    }
    case 1: {
        // A radius of exactly 10 is accepted.
        if (!allFinite(record, 3) || p[2] < MinCircleRadius) {
            QLOG_ERROR() << "invalid Shape_Circle! radius=" << p[2];
            return nullptr;
        }
        auto *item = new CircleRoi(p[0], p[1], p[2]);
        item->setMinSize(MinCircleRadius);
        return item;
    }
    case 3: {
        // An empty polygon leaves this true and is refused by the vertex count below.
        bool finite = true;
        for (const QPointF &v : record.polygon)
            finite = finite && std::isfinite(v.x()) && std::isfinite(v.y());
        if (record.polygon.size() < 3 || !finite) {
            QLOG_ERROR() << "invalid Shape_Polygon! size=" << record.polygon.size();
            return nullptr;
        }
        return new PolygonRoi(record.polygon);
    }
    case 7:
    case 8:
        if (!allFinite(record, 4)) {
            QLOG_ERROR() << "invalid Shape_Cross! center=" << p[0] << p[1] << "angle=" << p[2] << "length=" << p[3];
            return nullptr;
        }
        // Codes 7 and 8 share all four numbers and differ only in the last argument. A cross has
        // no lower size limit here.
        return new CrossRoi(p[0], p[1], p[2], p[3], shapeCode == 7);
    default:
        return nullptr;
    }
}

// Numbers near the limits of double can still overflow into an outline without finite bounds, or
// overflow later when a handle recomputes the outline. No picture comes near this many pixels.
constexpr double kMaxOutlineCoordinate = 1e9;

bool withinOutlineLimit(double v)
{
    return std::isfinite(v) && std::abs(v) <= kMaxOutlineCoordinate;
}

// Looks at the finished item instead of the record: a width of 1e300 is finite and gets past
// allFinite, yet is far beyond the limit. Both the scene bounds and the data the item reports have
// to pass.
bool hasFiniteOutline(BaseRoi &item)
{
    const QRectF box = item.sceneBoundingRect();
    // QRectF computes right and bottom as position plus size, so they can overflow even when left,
    // top and the size are finite.
    for (const double v : { box.left(), box.top(), box.right(), box.bottom() }) {
        if (!withinOutlineLimit(v))
            return false;
    }
    const XStruct::RoiData shown = item.getRoiData();
    for (const double v : shown.shapeParams) {
        if (!withinOutlineLimit(v))
            return false;
    }
    for (const QPointF &p : shown.polygon) {
        if (!withinOutlineLimit(p.x()) || !withinOutlineLimit(p.y()))
            return false;
    }
    return true;
}

} // namespace

BaseRoi *RoiShapeFactory::createRoi(int shapeCode, const XStruct::RoiData &record)
{
    BaseRoi *item = makeItem(shapeCode, record);
    if (!item)
        return nullptr;
    if (!hasFiniteOutline(*item)) {
        QLOG_ERROR() << "invalid roi! shape=" << shapeCode << "outline=" << item->boundingRect();
        // The item is in no scene and has no other owner yet, so it has to be deleted here, after
        // the log line has read its bounds.
        delete item;
        return nullptr;
    }
    item->setOutlineColor(roiColor(record));
    item->update();
    if (wantsEdgeArrows(record))
        item->setShowEdgeLines(true);
    return item;
}

QColor RoiShapeFactory::roiColor(const XStruct::RoiData &record)
{
    // The order of the tests decides when several flags are set. An OCR result takes its colour
    // here or in the next test, even if it is also a search area or an exclusion area. With its
    // text shown, it is red for an empty text and green otherwise.
    if (record.isOcrResult && record.showText)
        return QColor(QLatin1String(record.text.isEmpty() ? "#ff0000" : "#009933"));
    if (record.isOcrResult)
        return QColor(QLatin1String("#FA7F14"));
    if (record.isSearchArea || record.isExclude || record.drawnAsSearchArea)
        return QColor(QLatin1String("#006DB2"));
    return QColor(QLatin1String("#FA7F14"));
}

// The search area of a tool run, drawn from its shape object by the image view and by the run monitor.
#pragma once

#include <QJsonObject>
#include <QPointF>
#include <QString>

#include <functional>

class QPainter;

// How one painter reads and draws a search area; the painter's pen is the caller's.
struct SearchAreaFrame
{
    // Picture coordinates to painter coordinates.
    double scale = 1.0;
    // The corners and sizes of rectangles are cut to whole picture pixels before they are scaled.
    bool wholePixels = false;
    // A turned rectangle may give its centre (CenterX, CenterY) instead of its left top corner.
    bool centreForm = false;
    // Rectangles, polygons and circles are drawn with the overlays' strokes (ResultOverlay::strokeRect,
    // strokePolygon, strokeCircle).
    bool overlayStrokes = false;
    // Names the drawing in the Debug lines of skipped shapes.
    QString owner;
    // Draws an arrowhead at tip pointing away from from, in the turned rectangle's own coordinates; a turned
    // rectangle gets two, at its far corners. Empty: no arrowheads.
    std::function<void(const QPointF &from, const QPointF &tip)> arrowHead;
};

// Draws a search area of shape (Rect, RotatedRect, Circle, LineSegment or Polygon) from its keys in roi; a shape
// with a key missing or no size is skipped. The painter's transform is left reset after a turned shape.
void paintSearchArea(QPainter *painter, const QJsonObject &roi, const QString &shape, const SearchAreaFrame &frame);

// Smoothed strokes of upright boxes in a render drawn smaller than the picture, laid straight into its pixels.
#pragma once

#include <QRectF>

class QPainter;

namespace ShownBoxPaint {

// Strokes rect, in the painter's coordinates, with its solid pen, smoothed, when the painter draws at a scale
// below 1 the same along both axes into a 32-bit picture whose pixels can be written straight and the stroke is
// wider than a pixel there: each pixel takes the colour by the part of it the band between the outline's outer and
// inner edges covers. picturePixels: the band is the picture pixels a full-size render lays unsmoothed, those whose
// centres lie within half the pen's width of the outline. False for anything else, which the caller then draws.
bool strokeUprightBox(QPainter *painter, const QRectF &rect, bool picturePixels);

} // namespace ShownBoxPaint

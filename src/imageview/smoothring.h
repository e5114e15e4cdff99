// Smoothed rings, the band between two circles about one centre, laid straight into a 32-bit picture.
#pragma once

#include <QPointF>
#include <QRgb>

class QImage;

namespace SmoothRing {

// Lays an opaque colour over the pixels of image that the band between the circles of radius outer and inner about
// centre covers (inner at most 0: the whole disc of radius outer), each pixel by the part of it the band covers, in
// the picture's pixels (pixel i spans [i, i + 1)), cut at the picture's edges. Each circle's edge is taken straight
// between points of it at most a pixel apart. What one ring covers is kept for its next fill at the same place in a
// picture of the same size: a live picture's search areas stay where they are from result to result. False, with
// nothing laid, when the numbers are not finite or the ring reaches farther than 16384 pixels from the picture's
// origin.
bool fill(QImage &image, const QPointF &centre, double outer, double inner, QRgb colour);

} // namespace SmoothRing

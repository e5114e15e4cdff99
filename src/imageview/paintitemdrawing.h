// Paint items as the renders draw them: shapes, single points and the pixel layer of a mask.
#pragma once

#include "imageview/paintitem.h"
#include "imageview/renderstate.h"

#include <QImage>
#include <QPoint>

#include <opencv2/core/mat.hpp>

#include <vector>

class QPainter;

namespace PaintItemDrawing {

// The visible items of the job's edit map (a blob presence tool edited outside the cycle run) or live map.
void paintItems(QPainter *painter, const RenderState &state);
// A point item: its layer where that draws the same pixels, else its points.
void paintPointItem(QPainter *painter, const PaintItem &item);
void paintPoints(QPainter *painter, const std::vector<cv::Point2f> &points);
// The non-zero pixels of an 8-bit mask in an opaque colour over transparency, cut to their bounds (whose top
// left is offset); null for an empty mask or a translucent colour.
QImage maskLayer(const cv::Mat &mask, QRgb colour, QPoint &offset);

} // namespace PaintItemDrawing

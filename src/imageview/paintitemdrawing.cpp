// Paint items as the renders draw them: shapes, single points and the pixel layer of a mask.
#include "imageview/paintitemdrawing.h"

#include "imageview/overlayshapes.h"
#include "imageview/resultoverlay.h"
#include "model/tooltyperecord.h"
#include "model/xenum.h"

#include <QPainter>
#include <QTransform>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

using ResultOverlay::truncatedToInt;

namespace {

constexpr int CycleRunning = int(XEnum::RunState::Cycle);

// Whether the painter draws a render smaller than the picture: scaled below 1 alike along both axes.
bool drawsSmaller(const QPainter *painter)
{
    const QTransform &transform = painter->transform();
    return transform.type() == QTransform::TxScale && transform.m11() == transform.m22() && transform.m11() > 0
        && transform.m11() < 1;
}

// An opaque pen of one pixel or less draws each point as exactly its own pixel at integer positions, antialiased
// or not: one layer of those pixels, drawn once, looks the same and costs a pass over the points instead of a paint
// call each. In a render drawn smaller than the picture the layer is drawn scaled, as the full-size render's pixels
// were shown scaled. Wider, patterned or translucent pens (where a repeated point darkens), and a rotated painter,
// draw point by point.
bool drawsPointsAsPixels(const QPainter *painter)
{
    const QPen pen = painter->pen();
    return pen.widthF() <= 1 && pen.brush().style() == Qt::SolidPattern && pen.style() != Qt::NoPen
        && pen.color().alpha() == 255
        && (painter->transform().type() <= QTransform::TxTranslate || drawsSmaller(painter)) && painter->device();
}

// The layer of a point item's pixels, smoothed when it is drawn smaller.
void drawLayer(QPainter *painter, QPoint offset, const QImage &layer)
{
    if (!drawsSmaller(painter)) {
        painter->drawImage(offset, layer);
        return;
    }
    const bool smooth = painter->testRenderHint(QPainter::SmoothPixmapTransform);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(offset, layer);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}

} // namespace

void PaintItemDrawing::paintItems(QPainter *painter, const RenderState &state)
{
    const bool editMap = ToolTypes::record(state.editingToolType).editsBlobMap && state.runningState != CycleRunning;
    if (editMap) {
        for (const PaintItem &item : qAsConst(state.editItems)) {
            if (!item.visible)
                continue;
            painter->setPen(item.pen);
            if (!item.shape.isEmpty())
                OverlayShapes::paintShapeJson(painter, item.shape, false);
            if (!item.points.empty())
                paintPointItem(painter, item);
        }
        return;
    }
    static const QString toolRoiSuffix = QStringLiteral("-tool-roi");
    for (auto it = state.liveItems.cbegin(); it != state.liveItems.cend(); ++it) {
        const PaintItem &item = it.value();
        if (!item.visible)
            continue;
        QPen pen = item.pen;
        if (it.key().endsWith(toolRoiSuffix, Qt::CaseSensitive))
            pen.setWidth(pen.width() * state.roiOkWidth);
        painter->setPen(pen);
        painter->setFont(state.resultFont);
        if (!item.shape.isEmpty())
            OverlayShapes::paintShapeJson(painter, item.shape, false);
        if (!item.points.empty())
            paintPointItem(painter, item);
    }
}

void PaintItemDrawing::paintPointItem(QPainter *painter, const PaintItem &item)
{
    if (!item.layer.isNull() && item.layerColour == painter->pen().color().rgba() && drawsPointsAsPixels(painter)) {
        drawLayer(painter, item.layerOffset, item.layer);
        return;
    }
    paintPoints(painter, item.points);
}

QImage PaintItemDrawing::maskLayer(const cv::Mat &mask, QRgb colour, QPoint &offset)
{
    if (mask.empty() || mask.type() != CV_8UC1 || qAlpha(colour) != 255)
        return QImage();
    const cv::Rect bounds = cv::boundingRect(mask);
    if (bounds.empty())
        return QImage();
    QImage layer(bounds.width, bounds.height, QImage::Format_ARGB32_Premultiplied);
    if (layer.isNull())
        return QImage();
    for (int y = 0; y < bounds.height; ++y) {
        const uchar *from = mask.ptr<uchar>(bounds.y + y) + bounds.x;
        auto *to = reinterpret_cast<QRgb *>(layer.scanLine(y));
        for (int x = 0; x < bounds.width; ++x)
            to[x] = from[x] ? colour : 0;
    }
    offset = QPoint(bounds.x, bounds.y);
    return layer;
}

void PaintItemDrawing::paintPoints(QPainter *painter, const std::vector<cv::Point2f> &points)
{
    const QPen pen = painter->pen();
    if (!drawsPointsAsPixels(painter)) {
        const QPainter::RenderHints hints = painter->renderHints();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        for (const cv::Point2f &point : points)
            painter->drawPoint(QPoint(truncatedToInt(point.x), truncatedToInt(point.y)));
        painter->setRenderHints(hints, true);
        return;
    }
    const QPointF shift = painter->transform().map(QPointF(0, 0));
    const QRect device(0, 0, painter->device()->width(), painter->device()->height());
    // The points' bounds, within what the device shows (points outside it draw nothing).
    const QRect target = drawsSmaller(painter)
        ? painter->transform().inverted().mapRect(QRectF(device)).toAlignedRect()
        : device.translated(-truncatedToInt(shift.x()), -truncatedToInt(shift.y()));
    int left = std::numeric_limits<int>::max();
    int top = left;
    int right = std::numeric_limits<int>::min();
    int bottom = right;
    for (const cv::Point2f &point : points) {
        const int x = truncatedToInt(point.x);
        const int y = truncatedToInt(point.y);
        if (!target.contains(x, y))
            continue;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    if (left > right)
        return;
    QImage layer(right - left + 1, bottom - top + 1, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    const QRgb colour = pen.color().rgba();
    auto *bits = reinterpret_cast<QRgb *>(layer.bits());
    const qsizetype stride = layer.bytesPerLine() / qsizetype(sizeof(QRgb));
    for (const cv::Point2f &point : points) {
        const int x = truncatedToInt(point.x);
        const int y = truncatedToInt(point.y);
        if (x >= left && x <= right && y >= top && y <= bottom)
            bits[qsizetype(y - top) * stride + (x - left)] = colour;
    }
    drawLayer(painter, QPoint(left, top), layer);
}

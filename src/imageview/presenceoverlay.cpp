// Result overlays of the presence, counting and width tools: figures, circles, blobs, edges and widths.
#include "imageview/presenceoverlay.h"

#include "imageview/overlaykeys.h"
#include "imageview/overlayshapes.h"
#include "imageview/resultoverlay.h"
#include "imageview/resultsignals.h"

#include "core/logger.h"
#include "model/tooltyperecord.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

using namespace ResultOverlay;
using namespace OverlayShapes;
using namespace OverlayKeys;

namespace {

// Used for the edges and the width line of paintWidthResult, whose strokes end and join round.
QPen roundPen(const QColor &colour, double width)
{
    return QPen(QBrush(colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Marks the candidates while a target is being selected; the chosen ones are drawn over them in
// the OK colour.
const QColor Yellow(255, 255, 0);

} // namespace

// Draws with the pen the caller has set. The diameter with its arrowheads appears only when asked
// for and while a tool is edited.
void PresenceOverlay::paintFoundCircle(const std::array<double, 3> &circle, QPainter *painter, bool withDiameter,
                                       const RenderState &state)
{
    const auto [cx, cy, r] = circle;
    // Written as a negation so that a NaN radius is rejected too.
    if (!(r > 0))
        return;
    strokeCircle(painter, QPointF(cx, cy), r);
    if (!withDiameter || !state.toolEditing)
        return;
    painter->drawLine(QLine(truncated(cx - r), truncated(cy), truncated(cx + r), truncated(cy)));
    // The diameter is horizontal, so theta is 0 and the arrow strokes open at -30 and +30 degrees.
    const double theta = std::atan2(0.0, 2 * r);
    const double a = 30.0 * M_PI / 180.0;
    for (const double turn : { theta - a, theta + a }) {
        // With centre (100, 100) and radius 50 the left tip is (50, 100), and its strokes end near
        // (58.7, 95) and (58.7, 105). The right tip mirrors them.
        painter->drawLine(QLineF(cx - r, cy, cx - r + 10 * std::cos(turn), cy + 10 * std::sin(turn)));
        painter->drawLine(QLineF(cx + r, cy, cx + r - 10 * std::cos(turn), cy - 10 * std::sin(turn)));
    }
}

// The overlay family in the tool type's record decides which keys of the entry are read and how
// they are drawn. An entry without its family's key draws no result, and a family not listed here
// draws nothing. The painter's pen is left changed.
void PresenceOverlay::paintPresenceResult(QPainter *painter, const QJsonObject &entry, RenderState &state)
{
    using Family = ToolTypes::OverlayFamily;
    const Family family = ToolTypes::record(entry.value(key(XEnum::AlgKey::ToolType)).toString()).overlay;
    // Anything but the exact text OK, a missing key included, counts as NG.
    const bool ok = entry.value(key(XEnum::RunResultKey::Success)).toString() == QLatin1String("OK");

    if (family == Family::Patterns) {
        if (!has(entry, R::ResultList))
            return;
        for (const QJsonValue &value : list(entry, R::ResultList)) {
            QJsonObject record;
            bool status = false;
            if (!renderRecord(value, record, status))
                continue;
            paintBenchmarks(painter, record, status, state);
            if (has(record, B::Roi)) {
                // The ROI takes the OK colour for either status; status only reaches the
                // benchmarks.
                painter->setPen(pen(state.okColor, wide(state)));
                paintShapeJson(painter, record.value(key(B::Roi)).toObject(), false);
            }
        }
        SearchRoiPaint(painter, entry, state);
    } else if (family == Family::Circles) {
        if (!has(entry, R::ResultInfoList))
            return;
        const QJsonArray circles = list(entry, R::ResultInfoList);
        for (int i = 0; i < circles.size(); ++i) {
            std::array<double, 3> circle {};
            if (!readCircle(circles.at(i).toObject(), circle))
                continue;
            // While selecting, every readable circle is drawn yellow. Otherwise only the last of
            // the list is drawn: of three circles, the one at index 2.
            if (state.targetSelecting) {
                painter->setPen(pen(Yellow, wide(state)));
                paintFoundCircle(circle, painter, false, state);
            } else if (i == circles.size() - 1) {
                painter->setPen(pen(ok ? state.okColor : state.ngColor, wide(state)));
                paintFoundCircle(circle, painter, true, state);
            }
        }
        if (!state.targetSelecting)
            return;
        // The index counts all list entries, unreadable ones included, and must be checked before
        // at(), which requires a valid position.
        const int k = state.circleSelectIndex;
        if (circles.isEmpty() || k < 0 || k >= circles.size()) {
            QLOG_WARN() << "invalid, size:" << circles.size() << "index:" << k;
            return;
        }
        std::array<double, 3> circle {};
        // Comes after the loop so that the chosen circle covers its yellow copy.
        if (readCircle(circles.at(k).toObject(), circle)) {
            painter->setPen(pen(state.okColor, wide(state)));
            paintFoundCircle(circle, painter, true, state);
        }
    } else if (family == Family::LargestBlob) {
        if (!has(entry, R::ResultList))
            return;
        // The entry's own Area identifies the largest blob: the item with the same area is the one
        // to highlight.
        const int maxArea = entry.value(key(R::Area)).toInt();
        QRectF maxRect;
        // The other blobs are shown only while a tool is edited outside the cycle run.
        const bool editingStill = state.toolEditing && state.runningState != int(XEnum::RunState::Cycle);
        for (const QJsonValue &value : list(entry, R::ResultList)) {
            const QJsonObject item = value.toObject();
            if (!has(item, R::BoundingBox))
                continue;
            const QJsonObject box = item.value(key(R::BoundingBox)).toObject();
            const double w = number(box, K::RoiWidth);
            const double h = number(box, K::RoiHeight);
            // The box is stored by its centre: centre (50, 40) with size 20 by 10 starts at (40,
            // 35).
            const QRectF rect(number(box, K::CenterX) - w / 2, number(box, K::CenterY) - h / 2, w, h);
            if (item.value(key(R::Area)).toInt() == maxArea) {
                maxRect = rect;
            } else if (editingStill) {
                const QPen previous = painter->pen();
                painter->setPen(pen(state.arrowColor, wide(state)));
                strokeRect(painter, rect);
                painter->setPen(previous);
            }
        }
        // No item of the largest area leaves maxRect at zero size. Drawing after the loop keeps
        // the largest box above the others.
        if (maxRect.width() <= 0 || maxRect.height() <= 0) {
            QLOG_WARN() << "empty maxBlobRect";
        } else {
            painter->setPen(pen(state.maxBlobColor, wide(state)));
            strokeRect(painter, maxRect);
        }
    } else if (family == Family::AreaBox) {
        if (!has(entry, R::BoundingRect))
            return;
        const QJsonObject box = entry.value(key(R::BoundingRect)).toObject();
        // Drawn in the entry's OK or NG colour rather than whatever pen an earlier overlay left.
        painter->setPen(pen(ok ? state.okColor : state.ngColor, wide(state)));
        strokeRect(painter,
                   QRect(truncated(number(box, K::RoiLeftTopX)), truncated(number(box, K::RoiLeftTopY)),
                         truncated(number(box, K::RoiWidth)), truncated(number(box, K::RoiHeight))));
    } else if (family == Family::Widths) {
        paintWidthResult(painter, entry, state);
    } else if (family == Family::Edges) {
        painter->setPen(pen(state.okColor, wide(state)));
        if (!has(entry, R::EdgeList))
            return;
        for (const QJsonValue &value : list(entry, R::EdgeList)) {
            const QJsonObject edge = value.toObject();
            // An incomplete edge is skipped and the rest are still drawn.
            if (!has(edge, R::StartX) || !has(edge, R::StartY) || !has(edge, R::EndX) || !has(edge, R::EndY)) {
                QLOG_DEBUG() << "ToolType::LineHasOrNot result err!!!!!!!!!!!!!!!!!!";
                continue;
            }
            painter->drawLine(QLine(truncated(number(edge, R::StartX)), truncated(number(edge, R::StartY)),
                                    truncated(number(edge, R::EndX)), truncated(number(edge, R::EndY))));
        }
    }
}

// Normally draws the last two edges and joins their midpoints with a double arrow. While targets
// are selected, it draws all complete edges yellow, then the two chosen ones again with labels,
// and the arrow joins those.
void PresenceOverlay::paintWidthResult(QPainter *painter, const QJsonObject &entry, RenderState &state)
{
    if (!has(entry, R::ResultList))
        return;
    const QJsonArray edges = list(entry, R::ResultList);
    QVector<QPointF> midpoints;
    static const QString names[] = { QStringLiteral("Point0X"), QStringLiteral("Point0Y"), QStringLiteral("Point1X"),
                                     QStringLiteral("Point1Y") };
    // collect adds the edge's midpoint for the arrow; label 0 means no label, 1 and 2 number the
    // chosen edges.
    const auto paintEdge = [&](const QJsonObject &edge, bool collect, int label) {
        const QPointF p0(edge.value(names[0]).toDouble(), edge.value(names[1]).toDouble());
        const QPointF p1(edge.value(names[2]).toDouble(), edge.value(names[3]).toDouble());
        QPolygonF segment;
        segment << p0 << p1;
        painter->drawPolygon(segment, Qt::OddEvenFill);
        // For a segment the centre of its bounding box is its midpoint: (10, 0) to (10, 80) gives
        // (10, 40).
        if (collect)
            midpoints << segment.boundingRect().center();
        if (label == 0 || !state.roiHover)
            return;
        // The label changes transform, font and pen; the restore lets the second edge be drawn
        // with the edge pen again.
        painter->save();
        const int mx = truncated((p0.x() + p1.x()) / 2);
        const int my = truncated((p0.y() + p1.y()) / 2);
        // The shift comes before the rotation, so it is vertical in the picture: label 1 sits 20
        // below its midpoint, any other 20 above. The text then runs parallel to the edge.
        painter->translate(mx, label == 1 ? my + 20 : my - 20);
        painter->rotate(std::atan2(p1.y() - p0.y(), p1.x() - p0.x()) * 180.0 / M_PI);
        QFont font = state.baseFont;
        // Qt needs a point size above 0; a text scale of 0.05 would otherwise truncate to 0.
        font.setPointSize(std::max(1, truncated(state.textScale * 16)));
        painter->setFont(font);
        painter->setPen(pen(Qt::black, wide(state)));
        const QString text = tr(" 边缘%1 ").arg(label);
        // Sized from the translated text, 26 units a character: five characters give a box from
        // -65 to 65, centred on the label's origin.
        const int n = text.size();
        const QRect rect(-13 * n, -15, 26 * n, 32);
        painter->fillRect(rect, Qt::white);
        painter->drawText(rect, Qt::AlignCenter, text);
        painter->restore();
    };
    for (int i = 0; i < edges.size(); ++i) {
        const QJsonObject edge = edges.at(i).toObject();
        painter->setPen(roundPen(state.okColor, wide(state)));
        // All four coordinates must be present, as a missing one would read as 0 and draw a false
        // edge.
        bool complete = true;
        for (const QString &name : names)
            complete = complete && edge.contains(name);
        if (!complete)
            continue;
        if (state.targetSelecting) {
            painter->setPen(roundPen(Yellow, wide(state)));
            // Yellow edges collect no midpoints; only the chosen pair may feed the arrow.
            paintEdge(edge, false, 0);
        } else if (i >= edges.size() - 2) {
            // Of five edges these are indexes 3 and 4. A single edge is drawn too, but leaves one
            // midpoint and so no arrow.
            paintEdge(edge, true, 0);
        }
    }
    const int t1 = state.widthTargetFirst;
    const int t2 = state.widthTargetSecond;
    // Both targets must lie within the list, or neither is drawn.
    if (state.targetSelecting && t1 >= 0 && t2 >= 0 && t1 < edges.size() && t2 < edges.size()) {
        painter->setPen(roundPen(state.okColor, wide(state)));
        midpoints.clear();
        paintEdge(edges.at(t1).toObject(), true, 1);
        paintEdge(edges.at(t2).toObject(), true, 2);
    }
    painter->setPen(roundPen(state.okColor, 4.0));
    // Fewer than two midpoints, as when one of the last two edges is incomplete, draw no width
    // line.
    if (midpoints.size() == 2) {
        painter->drawLine(QLineF(midpoints.at(0), midpoints.at(1)));
        // Called once in each direction, so both ends get a head.
        paintArrowHead(midpoints.at(0), midpoints.at(1), painter, state);
        paintArrowHead(midpoints.at(1), midpoints.at(0), painter, state);
    }
}

// Result overlays of the locating, geometry and measurement tools: figures, circles, lines, measured sources.
#include "imageview/locateoverlay.h"

#include "imageview/overlaykeys.h"
#include "imageview/overlayshapes.h"
#include "imageview/resultoverlay.h"
#include "imageview/resultsignals.h"

#include "core/logger.h"
#include "model/tooltyperecord.h"

#include <QPainter>

#include <cmath>

using namespace ResultOverlay;
using namespace OverlayShapes;
using namespace OverlayKeys;

// Draws the results of one tool entry onto the view's painter. paintLocateResult looks up the
// tool's type record and takes one of three paths: patterns, which are also stored as paint items
// and counted in the readouts; shapes labelled with their score; or found shapes with the edge
// points of lines. paintMeasureResult draws the two sources a measurement was taken between. Both
// may change the searchRoiArrows flag in the shared RenderState: the first can switch it on, the
// second switches it off.
void LocateOverlay::paintLocateResult(QPainter *painter, const QJsonObject &entry, RenderState &state,
                                      bool edited) const
{
    using Figure = ToolTypes::LocateFigure;
    const ToolTypes::ToolTypeRecord &tool = ToolTypes::record(entry.value(key(XEnum::AlgKey::ToolType)).toString());

    if (tool.locateFigure == Figure::Patterns) {
        // The stored items are named after the uuid, so an entry without one is not drawn at all.
        if (!has(entry, XEnum::RequestParamKey::ToolUuid))
            return;
        const QString uuid = entry.value(key(XEnum::RequestParamKey::ToolUuid)).toString();
        // Comes before the list is checked, so that a run without results also drops the items of
        // the run before. Overwriting by name would not be enough: after three results, a run with
        // one would leave numbers 1 and 2 behind.
        m_output.removeResultPaintItems(QStringLiteral("%1-result-").arg(uuid), &state);
        const QJsonValue listValue = entry.value(key(R::ResultList));
        if (!listValue.isArray())
            return;
        const QJsonArray items = listValue.toArray();
        for (int i = 0; i < items.size(); ++i) {
            QLOG_DEBUG() << "resultJson:" << items.at(i);
            QJsonObject record;
            bool status = false;
            // A skipped record still uses up its index: if record 1 of three is refused, the items
            // are named with 0 and 2.
            if (!renderRecord(items.at(i), record, status))
                continue;
            if (has(record, B::Roi)) {
                painter->setPen(pen(statusColour(state, status), 1.0));
                PaintItem item;
                item.shape = record.value(key(B::Roi)).toObject();
                paintShapeJson(painter, item.shape, false);
                // Area wins when a record has both values; with neither the text stays empty. One
                // decimal is kept, so 152.37 reads 152.4.
                if (has(record, B::Area))
                    item.text = tr("面积: %1").arg(number(record, B::Area), 0, 'f', 1);
                else if (has(record, B::Score))
                    item.text = tr("得分: %1").arg(number(record, B::Score), 0, 'f', 1);
                item.pen = painter->pen();
                // The shape is painted at once with width 1.0, while the stored item takes the
                // wide pen. setWidth takes an int, so 2.7 becomes 2.
                item.pen.setWidth(int(std::trunc(wide(state))));
                getRoiPainterPath(item.shape, item.path);
                m_output.storeResultPaintItem(QStringLiteral("%1-result-%2").arg(uuid).arg(i), item, state);
            }
            // Outside the test for a shape, so a record without one still gets its benchmarks.
            paintBenchmarks(painter, record, status, state);
        }
        const QJsonObject info = entry.value(key(R::ResultInfo)).toObject();
        // The readout follows the edited tool alone, and rendering for a saved picture leaves it
        // untouched.
        if (!edited || state.forSave || !has(entry, R::ResultInfo))
            return;
        // ActualNum has precedence over SuccessNum; if both are absent, the number shown before
        // stays.
        if (has(info, R::ActualNum))
            state.readouts.setResultNumber(info.value(key(R::ActualNum)).toInt());
        else if (has(info, R::SuccessNum))
            state.readouts.setResultNumber(info.value(key(R::SuccessNum)).toInt());
        return;
    }

    if (tool.locateFigure == Figure::ScoredShapes) {
        if (!has(entry, R::ResultList))
            return;
        for (const QJsonValue &value : list(entry, R::ResultList)) {
            // A copy, so the text added below does not get into the entry. A score of 0.876 is
            // written as 0.88.
            QJsonObject shape = value.toObject();
            painter->setPen(pen(state.okColor, wide(state)));
            if (has(shape, R::Score))
                shape[key(K::Text)] = QString::number(number(shape, R::Score), 'f', 2);
            paintShapeJson(painter, shape, false);
        }
        return;
    }

    const bool findsLines = tool.foundShape == ToolTypes::FoundShape::Lines;
    if (tool.searchAreaArrows) {
        QLOG_DEBUG() << "singleResult is" << entry;
        // Set before the list is checked, so the arrows are asked for even when nothing was found.
        state.searchRoiArrows = true;
    }
    // The shape finders: the found shapes, and the edge points of found lines.
    if (!has(entry, R::ResultList))
        return;
    for (const QJsonValue &value : list(entry, R::ResultList)) {
        QJsonObject record;
        bool status = false;
        // A record without a shape list is passed over whole, its edge points included.
        if (!renderRecord(value, record, status) || !has(record, B::RoiList))
            continue;
        for (const QJsonValue &shape : record.value(key(B::RoiList)).toArray()) {
            painter->setPen(pen(statusColour(state, status), wide(state)));
            paintShapeJson(painter, shape.toObject(), false);
        }
        if (!findsLines || !has(record, R::RenderPoint))
            continue;
        for (const QJsonValue &point : record.value(key(R::RenderPoint)).toArray()) {
            const QJsonObject object = point.toObject();
            // Each point is coloured by its own flag, not by the record's status; a missing flag
            // counts as false and gives the NG colour.
            const bool good = object.value(key(XEnum::TestResultKey::Success)).toBool();
            painter->setPen(pen(good ? QColor(255, 140, 0) : state.ngColor, wide(state)));
            paintShapeJson(painter, object, false);
        }
    }
}

void LocateOverlay::paintMeasureResult(QPainter *painter, const QJsonObject &entry, RenderState &state) const
{
    // A missing flag counts as false. This return also leaves searchRoiArrows as it was.
    if (!entry.value(QStringLiteral("ResultRendering")).toBool(false))
        return;
    QLOG_DEBUG() << "here in measure tool RoiGraphicsView";
    using M = XEnum::MeasureLineKey;
    // The keys and labels of one source, so that one loop body serves both sources.
    struct Source
    {
        M x1, y1, x2, y2;
        QString line, point1, point2;
    };
    const Source sources[] = {
        { M::Source1Point1X, M::Source1Point1Y, M::Source1Point2X, M::Source1Point2Y, tr("源1"), tr("源1点1"),
          tr("源1点2") },
        { M::Source2Point1X, M::Source2Point1Y, M::Source2Point2X, M::Source2Point2Y, tr("源2"), tr("源2点1"),
          tr("源2点2") },
    };
    if (has(entry, R::ResultList)) {
        for (const QJsonValue &value : list(entry, R::ResultList)) {
            const QJsonObject item = value.toObject();
            for (const Source &s : sources) {
                // A point counts when both its coordinates are present; one alone is ignored.
                const bool first = has(item, s.x1) && has(item, s.y1);
                const bool second = has(item, s.x2) && has(item, s.y2);
                // With both ends known the label goes to the line and the crosses stay bare. With
                // one end, its cross carries the point's own label; with none, nothing is drawn
                // for this source.
                if (first && second) {
                    paintCrossMark(painter, number(item, s.x1), number(item, s.y1), QString());
                    paintCrossMark(painter, number(item, s.x2), number(item, s.y2), QString());
                    // Built in the form of a result shape, so that paintShapeJson can draw it like
                    // any found line.
                    const QJsonObject line { { key(K::Shape), key(XEnum::RoiShape::LineSegment) },
                                             { key(K::StartX), number(item, s.x1) },
                                             { key(K::StartY), number(item, s.y1) },
                                             { key(K::EndX), number(item, s.x2) },
                                             { key(K::EndY), number(item, s.y2) },
                                             { key(K::Text), s.line } };
                    paintShapeJson(painter, line, false);
                    continue;
                }
                if (first)
                    paintCrossMark(painter, number(item, s.x1), number(item, s.y1), s.point1);
                if (second)
                    paintCrossMark(painter, number(item, s.x2), number(item, s.y2), s.point2);
            }
        }
    }
    // Reached with or without a result list, once rendering is enabled.
    state.searchRoiArrows = false;
}

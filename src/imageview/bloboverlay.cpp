// Result overlays of the blob and classification tools: blob boxes, centre crosses, classified regions.
#include "imageview/bloboverlay.h"

#include "core/captionvalue.h"

#include "imageview/overlaykeys.h"
#include "imageview/overlayshapes.h"
#include "imageview/resultoverlay.h"
#include "imageview/resultsignals.h"

#include "core/logger.h"
#include "model/tooltyperecord.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <iterator>

using namespace ResultOverlay;
using namespace OverlayShapes;
using namespace OverlayKeys;

// Paints the result of one tool entry, choosing among three ways by the tool's type record. Box
// and status-region tools are drawn directly from the result list, and classification tools draw
// their search ROI plus, when edited, a dashed box for each complete result. The remaining tools
// store each found region in m_output under a name built from the tool's uuid and the list index,
// replacing those of the previous result. Readouts in the state are touched only for an edited
// tool that is not being rendered for saving.
void BlobOverlay::paintBlobResult(QPainter *painter, const QJsonObject &entry, RenderState &state, bool edited) const
{
    const ToolTypes::ToolTypeRecord &tool = ToolTypes::record(entry.value(key(XEnum::AlgKey::ToolType)).toString());
    const bool sendSignals = edited && !state.forSave;

    if (tool.blobFigure == ToolTypes::BlobFigure::Boxes || tool.blobFigure == ToolTypes::BlobFigure::StatusRegions) {
        if (!has(entry, R::ResultList))
            return;
        if (tool.blobFigure == ToolTypes::BlobFigure::StatusRegions) {
            paintStatusRois(painter, list(entry, R::ResultList), state);
            return;
        }
        // A result counts up to thousands of boxes: the keys and the two pens are made once.
        const QString &infoKey = key(R::RenderInfo);
        const QString &statusKey = key(B::Status);
        const QString &boxKey = key(R::BoundingRect);
        // Pointers to the key strings are kept for the whole loop, so key() has to return
        // references to strings that outlive it.
        const QString *const boxKeys[]
            = { &key(K::RoiLeftTopX), &key(K::RoiLeftTopY), &key(K::RoiWidth), &key(K::RoiHeight) };
        const QPen okPen = pen(statusColour(state, true), wide(state));
        const QPen ngPen = pen(statusColour(state, false), wide(state));
        for (const QJsonValue &value : list(entry, R::ResultList)) {
            const QJsonObject record = value.toObject().value(infoKey).toObject();
            // A record without a status reads false and is drawn with the NG pen.
            painter->setPen(record.value(statusKey).toBool() ? okPen : ngPen);
            const QJsonObject rect = record.value(boxKey).toObject();
            QJsonValue box[4];
            for (int i = 0; i < 4; ++i)
                box[i] = rect.value(*boxKeys[i]);
            if (std::any_of(std::begin(box), std::end(box), [](const QJsonValue &v) { return v.isUndefined(); })) {
                QLOG_ERROR() << "invalid boundingRect:" << rect;
                continue;
            }
            strokeRect(painter,
                       QRect(truncated(box[0].toDouble()), truncated(box[1].toDouble()), truncated(box[2].toDouble()),
                             truncated(box[3].toDouble())));
        }
        return;
    }

    if (tool.result == ToolTypes::ResultFamily::Classes) {
        // The search ROI is painted for every classification tool, the result boxes below only
        // while the tool is edited.
        SearchRoiPaint(painter, entry, state);
        if (!edited || !has(entry, R::ResultList))
            return;
        for (const QJsonValue &value : list(entry, R::ResultList)) {
            const QJsonObject item = value.toObject();
            // A result that carries no verdict is shown in the OK colour.
            QColor colour = state.okColor;
            if (has(item, R::IsOK))
                colour = item.value(key(R::IsOK)).toBool() ? state.okColor : state.ngColor;
            painter->setPen(pen(colour, 2.0, Qt::DashLine));
            // All five geometry fields are needed to place the box; the label is optional and
            // falls back to an empty string.
            if (!has(item, R::RoiLeftTopX) || !has(item, R::RoiLeftTopY) || !has(item, R::RoiWidth)
                || !has(item, R::RoiHeight) || !has(item, R::AngleDegree))
                continue;
            paintRotatedBox(painter, number(item, R::RoiLeftTopX), number(item, R::RoiLeftTopY),
                            number(item, R::RoiWidth), number(item, R::RoiHeight), number(item, R::AngleDegree),
                            has(item, R::Label) ? item.value(key(R::Label)).toString() : QString(), state.fontSize);
        }
        return;
    }

    // The blob finders and the grey area classifiers leave their found regions as result paint items.
    if (!has(entry, XEnum::RequestParamKey::ToolUuid))
        return;
    const QString uuid = entry.value(key(XEnum::RequestParamKey::ToolUuid)).toString();
    const bool findBlob = tool.blobFigure == ToolTypes::BlobFigure::FoundBlobs;
    if (findBlob) {
        QLOG_DEBUG() << "============================";
    }
    // Runs before the list is checked, so the previous regions disappear even when the new entry
    // has no usable list. The names stored below begin with this same text.
    m_output.removeResultPaintItems(QStringLiteral("%1-result-").arg(uuid), &state);
    const QJsonValue listValue = entry.value(key(R::ResultList));
    if (!listValue.isArray())
        return;
    const QJsonArray items = listValue.toArray();
    const QJsonObject info = entry.value(key(R::ResultInfo)).toObject();
    int count = 0;
    for (int i = 0; i < items.size(); ++i) {
        QJsonObject record;
        bool status = false;
        if (!renderRecord(items.at(i), record, status))
            continue;
        // The index is the position in the list, so skipped records leave gaps: with record 1
        // skipped, the names end in 0 and 2.
        const QString name = QStringLiteral("%1-result-%2").arg(uuid).arg(i);
        if (findBlob) {
            // A record lacking one of these fields is neither drawn nor counted.
            if (!has(record, B::BoundingRect) || !has(record, B::Centriod) || !has(record, B::Area)
                || !has(record, B::AngleDegree))
                continue;
            painter->setPen(pen(statusColour(state, status), wide(state)));
            const QJsonObject rect = record.value(key(B::BoundingRect)).toObject();
            if (has(rect, K::RoiWidth) && has(rect, K::RoiHeight)) {
                QJsonObject centroid = record.value(key(B::Centriod)).toObject();
                // The cross reaches half the shorter side of the box, at most 100: a 60 by 30 box
                // gives 15, a 400 by 500 box gives 100. The length is written into a local copy,
                // so the entry stays as received.
                centroid[key(K::CrossLen)]
                    = std::min({ number(rect, K::RoiHeight) / 2, number(rect, K::RoiWidth) / 2, 100.0 });
                paintShapeJson(painter, centroid, false);
                PaintItem item;
                item.text = tr("面积: %1 角度: %2")
                                .arg(number(record, B::Area), 0, 'f', 1)
                                .arg(number(record, B::AngleDegree), 0, 'f', 1);
                item.pen = painter->pen();
                // The stored pen gets a whole-number width, while the painter's own pen keeps the
                // unrounded one.
                item.pen.setWidth(truncated(wide(state)));
                item.shape = rect;
                getRoiPainterPath(rect, item.path);
                m_output.storeResultPaintItem(name, item, state);
            }
            // Counts each OK record that has the four fields, even if its rectangle had no width
            // or height and nothing was painted.
            count += status ? 1 : 0;
            continue;
        }
        // Drawn before the fields below are checked, so the benchmark appears even when the record
        // has no region or area.
        if (has(record, B::Benchmark)) {
            painter->setPen(pen(statusColour(state, status), 1.0));
            paintShapeJson(painter, record.value(key(B::Benchmark)).toObject(), false);
        }
        if (!has(record, B::Roi) || !has(record, B::Area))
            continue;
        const double area = number(record, B::Area);
        PaintItem item;
        item.shape = record.value(key(B::Roi)).toObject();
        getRoiPainterPath(item.shape, item.path);
        item.text = CaptionValue::joined(tr("面积"), QString::number(area, 'f', 2));
        painter->setPen(pen(statusColour(state, status), wide(state)));
        item.pen = painter->pen();
        m_output.storeResultPaintItem(name, item, state);
        // The flag comes from the entry's result info and so holds for all its records; it selects
        // which argument of setArea carries the area, the other being -1. The call is repeated for
        // each stored record, in list order.
        if (sendSignals && has(info, R::UseMainImage)) {
            if (info.value(key(R::UseMainImage)).toInt() != 0)
                state.readouts.setArea(area, -1);
            else
                state.readouts.setArea(-1, area);
        }
    }
    // An empty list still reports 0, but an entry whose list is not an array has returned earlier
    // and reports nothing. Statuses true, false, true give 2.
    if (findBlob && sendSignals)
        state.readouts.setResultNumber(count);
}

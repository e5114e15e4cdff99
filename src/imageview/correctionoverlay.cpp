// Result overlays of the position-correction tools: benchmarks, found ROIs with scores, corrected shapes.
#include "imageview/correctionoverlay.h"

#include "core/captionvalue.h"

#include "imageview/overlayshapes.h"
#include "imageview/resultoverlay.h"
#include "imageview/resultsignals.h"

#include "model/tooltyperecord.h"

#include <QPainter>
#include <QPainterPath>

using namespace ResultOverlay;
using namespace OverlayShapes;

// Paints the result of a position-correction tool in one of three ways, chosen by the
// correctionFigure of its tool type. Scored patterns get benchmarks and are stored as paint items
// under keys made from the tool's uuid; pass shapes are drawn directly in the OK colour;
// everything else goes to paintStatusRois.
void CorrectionOverlay::paintCorrectionResult(QPainter *painter, const QJsonObject &entry, RenderState &state,
                                              bool edited) const
{
    using B = XEnum::BlobResultKey;
    using R = XEnum::ToolResultKey;
    using Figure = ToolTypes::CorrectionFigure;
    const ToolTypes::ToolTypeRecord &tool = ToolTypes::record(entry.value(key(XEnum::AlgKey::ToolType)).toString());
    const bool hasList = has(entry, R::ResultList);
    const QJsonArray items = list(entry, R::ResultList);

    if (tool.correctionFigure == Figure::ScoredPatterns) {
        // The uuid is part of every item key, so without it items can be neither stored nor
        // replaced.
        if (!has(entry, XEnum::RequestParamKey::ToolUuid))
            return;
        const QString uuid = entry.value(key(XEnum::RequestParamKey::ToolUuid)).toString();
        // Removal comes before the check for a list, so a result without one still clears the
        // items of the previous result.
        m_output.removeResultPaintItems(QStringLiteral("%1-result-").arg(uuid), &state);
        if (!hasList)
            return;
        for (int i = 0; i < items.size(); ++i) {
            QJsonObject record;
            bool status = false;
            if (!renderRecord(items.at(i), record, status))
                continue;
            // Benchmarks are painted even if the record lacks the region or score needed for an
            // item.
            paintBenchmarks(painter, record, status, state);
            if (has(record, B::Roi) && has(record, B::Score)) {
                PaintItem item;
                item.shape = record.value(key(B::Roi)).toObject();
                getRoiPainterPath(item.shape, item.path);
                // The score is shown with two decimals: 0.8567 becomes 0.86.
                item.text = CaptionValue::joined(tr("得分"), QString::number(number(record, B::Score), 'f', 2));
                painter->setPen(pen(statusColour(state, status), wide(state)));
                item.pen = painter->pen();
                // The key uses the position in the list, so a skipped record leaves a gap: with
                // the second one unusable, the keys end in 0 and 2.
                m_output.storeResultPaintItem(QStringLiteral("%1-result-%2").arg(uuid).arg(i), item, state);
            }
        }
        const QJsonObject info = entry.value(key(R::ResultInfo)).toObject();
        // The count readout follows the edited tool only, and a render for saving must not change
        // it.
        if (edited && !state.forSave && has(info, R::TotalNum))
            state.readouts.setResultNumber(info.value(key(R::TotalNum)).toInt());
        return;
    }

    // Set before the check for a list, so it also takes effect for a result that found nothing.
    if (tool.searchAreaArrows)
        state.searchRoiArrows = true;
    if (!hasList)
        return;
    if (tool.correctionFigure == Figure::PassShapes) {
        for (const QJsonValue &value : items) {
            painter->setPen(pen(state.okColor, wide(state)));
            paintShapeJson(painter, value.toObject(), false);
        }
        return;
    }
    paintStatusRois(painter, items, state);
}

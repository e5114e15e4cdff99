// The search area a tool run used, drawn in the entry's status colour.
#include "imageview/overlayshapes.h"
#include "imageview/resultoverlay.h"
#include "imageview/searcharea.h"

#include <QPainter>

using namespace ResultOverlay;

void OverlayShapes::SearchRoiPaint(QPainter *painter, QJsonObject entry, const RenderState &state)
{
    // While a tool is being edited, its search area is drawn only in the Cycle run state.
    if (state.toolEditing && state.runningState != int(XEnum::RunState::Cycle))
        return;
    if (!has(entry, XEnum::ToolResultKey::SearchRoiInfo))
        return;
    const QJsonObject info = entry.value(key(XEnum::ToolResultKey::SearchRoiInfo)).toObject();
    // The shape comes in two layouts: flat, with its name under roi_shape_type, or as a nested Roi
    // object that carries its own Shape name. The nested one wins.
    QJsonObject roi = info;
    QString shape = info.value(key(XEnum::AlgParamKey::roi_shape_type)).toString();
    if (info.value(key(XEnum::BlobResultKey::Roi)).isObject()) {
        roi = info.value(key(XEnum::BlobResultKey::Roi)).toObject();
        shape = roi.value(key(XEnum::RoiKey::Shape)).toString();
    }
    // Anything but the text "OK", a missing key included, gives the NG colour.
    const bool ok = entry.value(key(XEnum::RunResultKey::Success)).toString() == QLatin1String("OK");
    painter->setPen(pen(ok ? state.okColor : state.ngColor, wide(state)));

    SearchAreaFrame frame;
    frame.centreForm = true;
    frame.overlayStrokes = true;
    frame.owner = QStringLiteral("RoiGraphicsView");
    // The lambda refers to the caller's state and painter, so the frame must not outlive this
    // call. paintSearchArea uses it only while it runs.
    if (state.searchRoiArrows)
        frame.arrowHead
            = [painter, &state](const QPointF &from, const QPointF &tip) { paintArrowHead(from, tip, painter, state); };
    paintSearchArea(painter, roi, shape, frame);
}

// The per-tool result overlays of a device result: drawing order, the entry's pens, its signals and the overlay of
// its tool type.
#include "imageview/toolresultpainter.h"

#include "imageview/overlayshapes.h"
#include "imageview/presenceoverlay.h"
#include "imageview/resultoverlay.h"
#include "imageview/resultsignals.h"

#include "core/logger.h"
#include "model/tooltyperecord.h"
#include "model/xenum.h"

#include <QPainter>

// Draws a device result entry by entry, with the edited tool's entry last so that its overlay lies
// on top. paintDeviceResult decides whether the result is drawn at all, resets the read-outs,
// walks the ordered entries and emits the gathered read-outs once at the end. For each entry,
// paintToolResult sets font, pen width and colours in the shared RenderState, which must happen
// before it hands that state to the painter of the tool's family. A render for saving draws the
// same overlays but sends no signals.
QVector<QJsonObject> ToolResultPainter::resultEntriesInDrawingOrder(const QJsonArray &list, const QString &toolUuid)
{
    const QString uuidKey = ResultOverlay::key(XEnum::RequestParamKey::ToolUuid);
    QVector<QJsonObject> entries;
    entries.reserve(list.size());
    int edited = -1;
    for (int i = 0; i < list.size(); ++i) {
        const QJsonObject entry = list.at(i).toObject();
        // Entries without a uuid are never the edited tool's, also while no tool is edited.
        if (!toolUuid.isEmpty() && entry.value(uuidKey).toString() == toolUuid)
            edited = i;
        else
            entries.append(entry);
    }
    // With entries A, B, C and A being edited, the order becomes B, C, A; the others keep their
    // relative order.
    if (edited >= 0)
        entries.append(list.at(edited).toObject());
    return entries;
}

void ToolResultPainter::paintDeviceResult(QPainter *painter, RenderState &state) const
{
    const QJsonObject &result = state.result;
    if (state.deviceModel == ResultOverlay::key(XEnum::DeviceModel::MZA)) {
        const bool isPreview = result.value(ResultOverlay::key(XEnum::ImagePreviewKey::IsPreview)).toBool(false);
        const bool hasImage
            = result.value(ResultOverlay::key(XEnum::RunResultKey::HasImage)).toString() == QLatin1String("Yes");
        // On this model a result that is neither a preview nor carries an image is skipped whole,
        // read-outs included. A missing preview flag counts as false.
        if (!isPreview && !hasImage)
            return;
    }
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setFont(state.resultFont);
    const QJsonValue list = result.value(ResultOverlay::key(XEnum::ToolResultKey::ResultList));
    if (!list.isArray())
        return;
    // The whole result is not logged: at a few hundred entries its text alone outweighs the drawing.
    QLOG_TRACE() << "result entries drawn:" << list.toArray().size();
    // The read-outs go once per result, not once per entry: a result of many tools queued them for every one.
    state.readouts = EntryReadouts();
    for (const QJsonObject &entry : resultEntriesInDrawingOrder(list.toArray(), state.curUuid))
        paintToolResult(painter, entry, state);
    if (!state.forSave)
        m_output.resultSignals().emitReadouts(state.readouts);
}

void ToolResultPainter::paintToolResult(QPainter *painter, const QJsonObject &entry, RenderState &state) const
{
    const auto str = [&entry](auto k) { return entry.value(ResultOverlay::key(k)).toString(); };
    const auto flag = [&entry](auto k) { return entry.value(ResultOverlay::key(k)).toBool(false); };

    // The state is shared by all entries, so a value left by the previous one would otherwise
    // carry over.
    state.searchRoiArrows = false;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);

    const QString toolType = str(XEnum::AlgKey::ToolType);
    const QString uuid = str(XEnum::RequestParamKey::ToolUuid);
    // Anything but the exact text OK, a missing value included, counts as not good and selects the
    // NG width below.
    const bool ok = str(XEnum::RunResultKey::Success) == QLatin1String("OK");
    const int resultNum = entry.value(ResultOverlay::key(XEnum::ToolResultKey::ResultNum)).toInt(0);
    const double area = entry.value(ResultOverlay::key(XEnum::ToolResultKey::Area)).toDouble(0);
    const double relativeArea = entry.value(ResultOverlay::key(XEnum::ToolResultKey::RelativeArea)).toDouble(0);
    const bool edited = uuid == state.curUuid;

    const bool wasBold = state.resultFont.weight() > 57;
    state.resultFont.setWeight(edited ? QFont::Bold : QFont::Normal);
    painter->setFont(state.resultFont);

    const int roiWidth = ok ? state.roiOkWidth : state.roiNgWidth;
    // With a render factor of 2 and a configured width of 3, the edited tool gets a pen of 4.8 and
    // any other tool one of 3.
    state.resultPenWidth = double(state.renderFactor * float(roiWidth)) * (edited ? 0.8 : 0.5);
    state.okColor = edited ? QColor(0, 255, 51) : QColor(0, 153, 51);
    state.ngColor = edited ? QColor(255, 0, 0) : QColor(255, 35, 35);

    if (!state.forSave) {
        const bool extend = flag(XEnum::AlgKey::Extend1) || flag(XEnum::AlgKey::Extend2);
        const bool crop = flag(XEnum::AlgKey::needCrop) || flag(XEnum::SampleClassifierKey::NeedCrop);
        // Both exposure and gain must be present; either one alone still counts as an ordinary
        // entry.
        const bool autoParam = entry.contains(ResultOverlay::key(XEnum::CameraKey::Exposure))
            && entry.contains(ResultOverlay::key(XEnum::CameraKey::Gain));
        static const QString cropKey = QStringLiteral("CropJsonObject");
        if (crop) {
            // The claim is asked for only when the entry holds a crop object, so an entry without
            // one cannot use it up. A crop entry never sets the OK/NG read-out, even if nothing is
            // emitted.
            if (entry.contains(cropKey) && m_output.claimOnceSignals(state)) {
                QLOG_DEBUG() << "Received crop image result";
                Q_EMIT m_output.resultSignals().signalCropImage(entry.value(cropKey).toObject());
            }
        } else if (!extend && !autoParam) {
            // One ordinary entry is enough: the flag stays set for the rest of the result, as the
            // read-outs are reset only between results.
            state.readouts.okNg = true;
        }
        ResultSignals::noteEntry(state.readouts, entry, toolType, resultNum, area, relativeArea);
    }

    // Tool types this view has no overlay for draw only their search area.
    bool searchRoi = true;
    using F = ToolTypes::ResultFamily;
    switch (ToolTypes::record(toolType).result) {
    // Same overlay as the Presence family below; the two differ only in whether the search area is
    // added. Classes and Blobs are split for the same reason.
    case F::PatternPresence:
        PresenceOverlay::paintPresenceResult(painter, entry, state);
        searchRoi = false;
        break;
    case F::Presence:
        PresenceOverlay::paintPresenceResult(painter, entry, state);
        break;
    case F::Correction:
        m_correction.paintCorrectionResult(painter, entry, state, edited);
        break;
    case F::Locate:
        m_locate.paintLocateResult(painter, entry, state, edited);
        break;
    case F::Measure:
        m_locate.paintMeasureResult(painter, entry, state);
        searchRoi = false;
        break;
    case F::Characters:
        m_codes.paintCharIdentifyResult(painter, entry, state, edited);
        searchRoi = false;
        break;
    case F::Codes:
        m_codes.paintScanCodeResult(painter, entry, state, edited);
        searchRoi = false;
        break;
    case F::Classes:
        m_blobs.paintBlobResult(painter, entry, state, edited);
        searchRoi = false;
        break;
    case F::Blobs:
        m_blobs.paintBlobResult(painter, entry, state, edited);
        break;
    case F::None:
        break;
    }
    // Drawn after the family's overlay, so it lies over it and sees what that painter left in the
    // state.
    if (searchRoi)
        OverlayShapes::SearchRoiPaint(painter, entry, state);

    // Undoes the weight set for this entry, since the font lives in the shared state and outlasts
    // the call.
    state.resultFont.setBold(wasBold);
}

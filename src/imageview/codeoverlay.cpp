// Result overlays of code reading and character identification: code outlines and texts, OCR boxes.
#include "imageview/codeoverlay.h"

#include "imageview/overlayshapes.h"
#include "imageview/resultoverlay.h"
#include "imageview/resultsignals.h"

#include "core/logger.h"
#include "model/showntext.h"
#include "model/tooltyperecord.h"

#include <QPainter>
#include <QPolygonF>

#include <cmath>

using namespace ResultOverlay;
using namespace OverlayShapes;

namespace {

// The first four numbers of a corner array; false when it holds fewer.
bool fourCorners(const QJsonValue &value, double (&corners)[4])
{
    // A missing or non-array value turns into an empty array and fails here, with the output left
    // untouched.
    const QJsonArray array = value.toArray();
    if (array.size() < 4)
        return false;
    for (int i = 0; i < 4; ++i)
        corners[i] = array.at(i).toDouble();
    return true;
}

// The row is filled by position, so the order of the fields below must match the member order of
// CodeDataInfo. A grade that is absent or not a string becomes an empty text.
XStruct::CodeDataInfo codeRow(const QJsonObject &grading)
{
    using C = XEnum::CodeDataKey;
    const auto field = [&grading](C k) {
        const QJsonValue value = grading.value(key(k));
        return value.isString() ? value.toString() : QString();
    };
    return { field(C::StrCode),    field(C::ICodeType),         field(C::StrCodeLevel),
             field(C::Str1Decmin), field(C::Str1Dsc),           field(C::Str1Drmin),
             field(C::Str1Dmod),   field(C::Str1Ddecodability), field(C::Str1Ddefect) };
}

} // namespace

// Shows the characters found in one of two ways. With Extend1 set, each box is sent out as an
// editable ROI item through signals; otherwise it is painted straight onto the picture as a dashed
// box with its label.
void CodeOverlay::paintCharIdentifyResult(QPainter *painter, const QJsonObject &entry, RenderState &state,
                                          bool edited) const
{
    using R = XEnum::ToolResultKey;
    ResultSignals *self = &m_output.resultSignals();
    const bool extend = entry.value(key(XEnum::AlgKey::Extend1)).toBool(false);
    // The OCR items are rebuilt once per result and edited tool, so the user's edits survive renders.
    const bool sendItems = extend && m_output.claimOnceSignals(state);
    // The clear has to go out before the loop below sends the new items, or it would remove them
    // as well.
    if (sendItems)
        Q_EMIT self->signalClearRoi();
    // The search area is painted for every tool that gets here; the boxes below are only for the
    // edited one.
    SearchRoiPaint(painter, entry, state);
    if (!edited || !has(entry, R::ResultList))
        return;
    for (const QJsonValue &value : list(entry, R::ResultList)) {
        const QJsonObject c = value.toObject();
        // A box needs all five values, so an incomplete entry is skipped rather than drawn with
        // zeros.
        if (!has(c, R::RoiLeftTopX) || !has(c, R::RoiLeftTopY) || !has(c, R::RoiWidth) || !has(c, R::RoiHeight)
            || !has(c, R::AngleDegree))
            continue;
        // The order matters: the same five values fill the first shapeParams of a rotated
        // rectangle and are the box arguments of paintRotatedBox.
        const double box[] = { number(c, R::RoiLeftTopX), number(c, R::RoiLeftTopY), number(c, R::RoiWidth),
                               number(c, R::RoiHeight), number(c, R::AngleDegree) };
        if (extend) {
            // On later renders of the same result the boxes were already sent, so they are neither
            // sent again nor painted.
            if (!sendItems)
                continue;
            XStruct::RoiData roi;
            roi.algType = key(ToolTypes::sampleOwner(ToolTypes::SampleKind::Characters));
            roi.isOcrResult = true;
            roi.text.clear();
            roi.showText = state.ocrResultMode;
            roi.hasHandles = false;
            roi.shape = int(XEnum::RoiShape::RotatedRect);
            std::copy(std::begin(box), std::end(box), roi.shapeParams.begin());
            Q_EMIT self->signalSetRoiInformation(roi);
            continue;
        }
        painter->setPen(pen(state.okColor, 2.0, Qt::DashLine));
        paintRotatedBox(painter, box[0], box[1], box[2], box[3], box[4],
                        has(c, R::Label) ? c.value(key(R::Label)).toString() : QString(), state.fontSize);
    }
    if (sendItems)
        Q_EMIT self->signalDetectFinished();
}

// Paints the search area, then the outline of each code, then all texts together, and at the end
// passes the grading rows on. Texts and rows are collected in the loop because they are handed
// over as whole lists.
void CodeOverlay::paintScanCodeResult(QPainter *painter, const QJsonObject &entry, RenderState &state,
                                      bool edited) const
{
    using R = XEnum::ToolResultKey;
    using C = XEnum::CodeDataKey;
    if (entry.value(key(XEnum::AlgKey::needRun)).toBool(false)) {
        SearchRoiPaint(painter, entry, state);
    } else if (edited) {
        // The sensor's result of a code test does not give the area it read in: the tool's own regions stand in,
        // so that its cycle test shows where it looked.
        QJsonObject own = entry;
        // insert replaces the key in the copy, so each pass paints one region and the entry itself
        // stays unchanged.
        for (const QJsonObject &region : state.editedToolRegions) {
            own.insert(key(R::SearchRoiInfo), region);
            SearchRoiPaint(painter, own, state);
        }
    }
    if (!has(entry, R::ResultList))
        return;
    QStringList codes;
    XStruct::CodeDataInfoList rows;
    for (const QJsonValue &value : list(entry, R::ResultList)) {
        const QJsonObject item = value.toObject();
        if (has(item, C::StrCode))
            codes << XStruct::shownText(item.value(key(C::StrCode)).toString(), XStruct::MaxPictureTextLength);
        painter->setPen(pen(state.okColor, 2.0, Qt::DashLine));
        double x[4];
        double y[4];
        // An outline needs four x and four y values; without them the code's text and grading row
        // are still used.
        if (fourCorners(item.value(key(C::DPointX)), x) && fourCorners(item.value(key(C::DPointY)), y)) {
            // The corners are joined in the order 0, 3, 2, 1, the same outline as 0, 1, 2, 3
            // walked the other way round. Both orders follow the edges and don't cross.
            const QPolygonF polygon({ { x[0], y[0] }, { x[3], y[3] }, { x[2], y[2] }, { x[1], y[1] } });
            if (withinReach(polygon))
                painter->drawPolygon(polygon, Qt::OddEvenFill);
            QLOG_DEBUG() << "Scancode result region:" << polygon;
        }
        // Only codes with an ISO15416 object add a row, so the row numbers need not match the
        // positions in codes.
        if (has(item, C::ISO15416))
            rows << codeRow(item.value(key(C::ISO15416)).toObject());
    }
    paintCodeStrings(painter, codes, entry.value(key(XEnum::RunResultKey::Success)).toString(), state);
    // A render for saving leaves the displayed code data alone. Otherwise the signal goes out even
    // with no rows, which lets a receiver replace older ones.
    if (!state.forSave)
        Q_EMIT m_output.resultSignals().signalUpdateCodeData(rows);
}

// Stacks the texts from the top of the picture downwards, giving each a rectangle as high as the
// number of wrapped lines estimated from its width.
void CodeOverlay::paintCodeStrings(QPainter *painter, const QStringList &codes, const QString &success,
                                   const RenderState &state)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setFont(state.resultFont);
    // Case does not matter for OK; any other value, including a missing one, gives red.
    painter->setPen(QColor(success.compare(QLatin1String("OK"), Qt::CaseInsensitive) == 0 ? "#50BB92" : "#ff0000"));
    // The test for an empty list is needed because first() must not be called on one. The height
    // of the first text then serves as line height for all.
    const int lineHeight = codes.isEmpty() ? 40 : painter->fontMetrics().boundingRect(codes.first()).height();
    // This leaves a margin of 10 on both sides. A scene no wider than 20 has no room for text and
    // would make the division below meaningless, hence the return.
    const double width = state.sceneSize.width() - 20;
    if (width <= 0)
        return;
    int used = 0;
    for (const QString &code : codes) {
        const int textWidth = painter->fontMetrics().boundingRect(code).width();
        // Rounds up to whole lines. With a width of 620, a text 1300 wide gives 1300 / 620 + 1 =
        // 3.09, so 3 lines; one 300 wide gives 1.
        const int lines = int(std::trunc(textWidth / width + 1));
        painter->drawText(QRect(10, lineHeight * used, int(width), lineHeight * lines), Qt::TextWordWrap, code);
        // Counted in lines, not texts: after a first text of 3 lines the next one starts at 3 *
        // lineHeight.
        used += lines;
    }
}

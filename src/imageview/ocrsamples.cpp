// An OCR result as the scene's character boxes, and the boxes the training pages read.
#include "imageview/ocrsamples.h"

#include "imageview/resultoverlay.h"
#include "imageview/resultsignals.h"
#include "imageview/roigraphicsscene.h"
#include "model/tooltyperecord.h"

#include <QPainter>

using namespace ResultOverlay;

// Turns a kept OCR result into character boxes for the scene. setResult just stores the result and
// the mode, so it has to come before paintResult, which clears the old boxes and sends one record
// per character through the relay. The lists handed to the training pages are read back from the
// scene, not from the stored result.
void OcrSamples::setResult(const QJsonObject &result, bool mode)
{
    m_result = result;
    m_resultMode = mode;
}

// Each call overwrites the size, so the last box noted counts.
void OcrSamples::noteItem(const XStruct::RoiData &record)
{
    m_itemSize = QSizeF(record.shapeParams[2], record.shapeParams[3]);
}

XStruct::RoiDataList OcrSamples::ocrRoiDataList() const
{
    return m_scene.getOcrRoiDataList();
}

QList<BaseRoi *> OcrSamples::multiClsRoiItems() const
{
    return m_scene.multiClsRoiItems();
}

void OcrSamples::paintResult(QPainter *painter, const QFont &font, ResultSignals &relay)
{
    // Set before the early return below, so the painter is ready for later texts even without a
    // result list.
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setFont(font);
    // The boxes shown so far go at once, for callers that read the boxes next; the queued clear also takes those of
    // an earlier result still on their way.
    m_scene.removeOcrRoi();
    Q_EMIT relay.signalClearRoi();
    using R = XEnum::ToolResultKey;
    if (!has(m_result, R::ResultList))
        return;
    for (const QJsonValue &value : list(m_result, R::ResultList)) {
        const QJsonObject entry = value.toObject();
        const QString toolType = entry.value(key(XEnum::AlgKey::ToolType)).toString();
        // Sent for each entry, before the filter on characters, so entries without boxes report
        // too; one that is not a counter sends -1.
        Q_EMIT relay.signalShowResultNumber(toolType.contains(QLatin1String("Counter"), Qt::CaseInsensitive)
                                                ? entry.value(key(R::ResultNum)).toInt()
                                                : -1);
        const ToolTypes::SampleKind samples
            = ToolTypes::record(entry.value(key(XEnum::AlgKey::AlgType)).toString()).samples;
        if (samples != ToolTypes::SampleKind::Characters || !has(entry, R::ResultList))
            continue;
        for (const QJsonValue &character : list(entry, R::ResultList)) {
            const QJsonObject c = character.toObject();
            // A character lacking one of the five values is skipped, as its box could not be
            // placed.
            if (!has(c, R::RoiLeftTopX) || !has(c, R::RoiLeftTopY) || !has(c, R::RoiWidth) || !has(c, R::RoiHeight)
                || !has(c, R::AngleDegree))
                continue;
            XStruct::RoiData roi;
            roi.algType = key(ToolTypes::sampleOwner(ToolTypes::SampleKind::Characters));
            // Marks the box as a reading result; editedToolRegions leaves such records out of the
            // search areas.
            roi.isOcrResult = true;
            roi.text = c.value(key(R::Label)).toString();
            roi.showText = m_resultMode;
            roi.hasHandles = false;
            roi.shape = int(XEnum::RoiShape::RotatedRect);
            // The order matters: noteItem takes the size from places 2 and 3.
            roi.shapeParams[0] = number(c, R::RoiLeftTopX);
            roi.shapeParams[1] = number(c, R::RoiLeftTopY);
            roi.shapeParams[2] = number(c, R::RoiWidth);
            roi.shapeParams[3] = number(c, R::RoiHeight);
            roi.shapeParams[4] = number(c, R::AngleDegree);
            Q_EMIT relay.signalSetRoiInformation(roi);
            noteItem(roi);
        }
    }
}

// Draws the ResultList entries of a device result, each with the overlay of its tool type.
#pragma once

#include "imageview/bloboverlay.h"
#include "imageview/codeoverlay.h"
#include "imageview/correctionoverlay.h"
#include "imageview/locateoverlay.h"
#include "imageview/overlayoutput.h"
#include "imageview/renderstate.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QVector>

class QPainter;

// Runs in a render job's thread on the job's own state; what it writes besides pixels goes to the output.
class ToolResultPainter
{
public:
    explicit ToolResultPainter(const OverlayOutput &output)
        : m_output(output)
        , m_blobs(output)
        , m_locate(output)
        , m_correction(output)
        , m_codes(output)
    { }

    void paintDeviceResult(QPainter *painter, RenderState &state) const;
    // Draws one entry of a device result's ResultList with the overlay of its tool type.
    void paintToolResult(QPainter *painter, const QJsonObject &entry, RenderState &state) const;
    // The ResultList entries of a result in drawing order: the last entry of the tool uuid is
    // drawn last, its earlier entries not at all.
    static QVector<QJsonObject> resultEntriesInDrawingOrder(const QJsonArray &list, const QString &toolUuid);

private:
    const OverlayOutput &m_output;
    BlobOverlay m_blobs;
    LocateOverlay m_locate;
    CorrectionOverlay m_correction;
    CodeOverlay m_codes;
};

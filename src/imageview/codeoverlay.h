// Result overlays of code reading and character identification: code outlines and texts, OCR boxes.
#pragma once

#include "imageview/overlayoutput.h"
#include "imageview/renderstate.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QStringList>

// Paints code reading and character identification results from a tool's JSON entry, and passes
// grading rows and editable character boxes on through the signals of its OverlayOutput.
class QPainter;

class CodeOverlay
{
    Q_DECLARE_TR_FUNCTIONS(RoiGraphicsView)
public:
    explicit CodeOverlay(const OverlayOutput &output)
        : m_output(output)
    { }

    void paintCharIdentifyResult(QPainter *painter, const QJsonObject &entry, RenderState &state, bool edited) const;
    void paintScanCodeResult(QPainter *painter, const QJsonObject &entry, RenderState &state, bool edited) const;

private:
    static void paintCodeStrings(QPainter *painter, const QStringList &codes, const QString &success,
                                 const RenderState &state);

    // Held by reference, so the output must outlive this overlay.
    const OverlayOutput &m_output;
};

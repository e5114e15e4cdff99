// Result overlays of the position-correction tools: found references, their benchmarks and scores.
#pragma once

#include "imageview/overlayoutput.h"
#include "imageview/renderstate.h"

#include <QCoreApplication>
#include <QJsonObject>

class QPainter;

class CorrectionOverlay
{
    Q_DECLARE_TR_FUNCTIONS(RoiGraphicsView)
public:
    explicit CorrectionOverlay(const OverlayOutput &output)
        : m_output(output)
    { }

    void paintCorrectionResult(QPainter *painter, const QJsonObject &entry, RenderState &state, bool edited) const;

private:
    const OverlayOutput &m_output;
};

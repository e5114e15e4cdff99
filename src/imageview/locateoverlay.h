// Result overlays of the locating, geometry and measurement tools: found shapes, crosses, measured lines.
#pragma once

#include "imageview/overlayoutput.h"
#include "imageview/renderstate.h"

#include <QCoreApplication>
#include <QJsonObject>

class QPainter;

class LocateOverlay
{
    Q_DECLARE_TR_FUNCTIONS(RoiGraphicsView)
public:
    explicit LocateOverlay(const OverlayOutput &output)
        : m_output(output)
    { }

    void paintLocateResult(QPainter *painter, const QJsonObject &entry, RenderState &state, bool edited) const;
    void paintMeasureResult(QPainter *painter, const QJsonObject &entry, RenderState &state) const;

private:
    const OverlayOutput &m_output;
};

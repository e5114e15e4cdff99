// Result overlays of the presence, counting and width tools: figures, circles, blobs, edges and widths.
#pragma once

#include "imageview/renderstate.h"

#include <QCoreApplication>
#include <QJsonObject>

#include <array>

class QPainter;

class PresenceOverlay
{
    Q_DECLARE_TR_FUNCTIONS(RoiGraphicsView)
public:
    static void paintPresenceResult(QPainter *painter, const QJsonObject &entry, RenderState &state);
    static void paintWidthResult(QPainter *painter, const QJsonObject &entry, RenderState &state);

private:
    static void paintFoundCircle(const std::array<double, 3> &circle, QPainter *painter, bool withDiameter,
                                 const RenderState &state);
};

// Result overlays of the colour, blob and classification tools: blob boxes, centre crosses, classified regions.
#pragma once

#include "imageview/overlayoutput.h"
#include "imageview/renderstate.h"

#include <QCoreApplication>
#include <QJsonObject>

class QPainter;

class BlobOverlay
{
    Q_DECLARE_TR_FUNCTIONS(RoiGraphicsView)
public:
    explicit BlobOverlay(const OverlayOutput &output)
        : m_output(output)
    { }

    void paintBlobResult(QPainter *painter, const QJsonObject &entry, RenderState &state, bool edited) const;

private:
    const OverlayOutput &m_output;
};

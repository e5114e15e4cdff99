// What the ROI scene asks of the image page that owns its view: the read-out bubble, record forwarding, zoom.
#pragma once

#include "model/roidata.h"

#include <QRectF>

class RoiGraphicsView;

// The scene finds these through dynamic_cast of the form it was given; a scene without such a
// form shows no read-out, forwards nothing and takes its zoom and view from the views showing it.
class RoiFormHooks
{
public:
    virtual ~RoiFormHooks() = default;
    // Shows (or hides) the ROI read-out for a record; rect is the item's outline in view coordinates.
    virtual void updateItemInfo(bool show, const XStruct::RoiData &record, const QRectF &rect) = 0;
    // Updates a read-out already shown.
    virtual void refreshItemInfo(const XStruct::RoiData &record, const QRectF &rect) = 0;
    // Passes an item's record on towards the tool page being edited.
    virtual void forwardRoiToEquipment(const XStruct::RoiData &record) = 0;
    virtual double scaleFactor() const = 0;
    virtual RoiGraphicsView *roiGraphicsView() const = 0;
};

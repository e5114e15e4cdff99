// What ROI items ask of the scene and view that hold them.
//
// An item looks for these hooks through dynamic_cast of its scene, so a plain
// QGraphicsScene gives none: the item then accepts every outline and calls no view.
// The ROI scene implements RoiSceneHooks and hands out its form's image view,
// which implements RoiViewHooks; tests give a small stand-in for both.
#pragma once

#include <QPointF>

class BaseRoi;

class RoiViewHooks
{
public:
    virtual ~RoiViewHooks() = default;
    // The mouse entered or left a locked or erasing ROI item.
    virtual void hoverEnterRoi() = 0;
    virtual void hoverLevelRoi() = 0;
    // Pixel size of result texts; OCR items write their characters in it.
    virtual int fontSize() const = 0;
    // Removes (erase true) or restores the template match points under the edge brush.
    virtual void eraseMatchPoints(QPointF scenePosition, int radius, bool erase) = 0;
};

class RoiSceneHooks
{
public:
    virtual ~RoiSceneHooks() = default;
    // Brush radius of the edge-erase tool, before the item's scale factor.
    virtual int eraseToolRadius() const = 0;
    // An item's position or outline changed.
    virtual void reportRoi(BaseRoi *item) = 0;
    // The image view of the scene's form; null without a form.
    virtual RoiViewHooks *roiViewHooks() const = 0;
};

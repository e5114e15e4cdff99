// The image view's previews on the template picture: blob and mask points and named paint items of a tool page.
#pragma once

#include "imageview/paintitem.h"
#include "imageview/previewtrainparams.h"

#include <QPen>
#include <QString>

#include <opencv2/core/mat.hpp>

class IToolPreviews
{
public:
    virtual ~IToolPreviews() = default;
    // The project's template picture (BGR or grey); empty when missing or of the wrong size.
    virtual void getTemplateImageMat(cv::Mat &mat) = 0;
    // Stores the item under name in the live and the edit map; renders again when repaint is true.
    virtual void setPaintItem(const QString &name, const PaintItem &item, bool repaint) = 0;
    // Shows the non-zero pixels of mask in pen as the item name, and renders again.
    virtual void setMaskPoints(const QString &name, const QPen &pen, const cv::Mat &mask) = 0;
    // Trains on the template picture inside the tool ROI and shows the blob points the training keeps; true when
    // it kept any.
    virtual bool renderBlobCountPoints(dravel::zt_tools::blob_count::TrainParams &params) = 0;
    virtual bool renderCurrentTemplBlobPoints(dravel::zt_tools::blob_exist::TrainParams &params, bool forceRepaint) = 0;
    virtual bool renderCurrentTemplBlobPoints(dravel::zt_tools::color_render::TrainParams &params, bool forceRepaint)
        = 0;
    virtual bool renderCurrentTemplBlobPoints(dravel::zt_tools::find_blob_area::TrainParams &params, bool keepEditItems)
        = 0;
    // Shows the non-zero pixels of mask as the template's blob points; the number of points.
    virtual int setTemplBlobPoints(const cv::Mat &mask, bool repaint) = 0;
    // Drops every item of the edit map.
    virtual void clearTemplPaintItems() = 0;
};

// What the tool pages and the template edit panel need of the image page and its ROI view.
#pragma once

#include "model/roidata.h"

#include <QSize>

#include <opencv2/core/mat.hpp>

// The image view as the tool pages drive it. Every operation runs in the GUI thread.
class IToolRoiView
{
public:
    virtual ~IToolRoiView() = default;
    // Replaces list by the records of every ROI item now in the scene.
    virtual void getRoiDataList(XStruct::RoiDataList &list) = 0;
    // Shows a tool's ROI list, replacing the ROI items.
    virtual void setRoiDataList(const XStruct::RoiDataList &list) = 0;
    virtual void showRoi(bool showSearch, bool showTool, bool showExclude) = 0;
    virtual void setRoiEditable(bool search, bool tool, bool exclude) = 0;
    // 0 normal editing, 3 erasing, 4 restoring the tool ROI's contour points.
    virtual void setRoiEditStatus(int status) = 0;
    virtual void setEraseToolRadius(int radius) = 0;
    virtual void clearEdgeEraseInfoList() = 0;
    // The edge-erase mask of the tool ROI, recomputed from its erase image (a copy).
    virtual cv::Mat getMatchPointMask() = 0;
    // Stores a copy and paints it into the tool ROI's erase image; an empty mask clears it.
    virtual void setMatchPointMask(const cv::Mat &mask) = 0;
    // Turns the tool ROI's erase image into the stored mask.
    virtual void updateMatchPointMask() = 0;
    virtual void renderTemplateMatchPoints() = 0;
    virtual void clearResult(bool repaint) = 0;
};

// The image page: tool pages size their default ROIs from it and reach the view through it.
class IToolImagePage
{
public:
    virtual ~IToolImagePage() = default;
    // Null when the page has no view; every caller checks.
    virtual IToolRoiView *imageView() = 0;
    virtual QSize imageSize() const = 0;
    // True when the view exists and holds at least one ROI to run.
    virtual bool checkRoiInfo() = 0;
};

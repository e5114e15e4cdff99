// What the tool pages, the template edit panel and the tool edit host need of the image page and its ROI view.
#pragma once

#include "model/drawroiparam.h"
#include "model/offlineimageinfo.h"
#include "model/roidata.h"
#include "model/runstatistics.h"
#include "model/tooldata.h"
#include "tooledit/toolviewcolorpicking.h"
#include "tooledit/toolviewocrsamples.h"
#include "tooledit/toolviewpreviews.h"
#include "tooledit/toolviewtargets.h"

#include <QByteArray>
#include <QImage>
#include <QJsonObject>
#include <QRectF>
#include <QSize>

#include <opencv2/core/mat.hpp>

class ImagePageSignals;

// The image view as the tool pages drive it: the ROIs, the picture and the result here, and the roles some pages
// use in the interfaces it takes in. Every operation runs in the GUI thread.
class IToolRoiView : public IToolColorPicking, public IToolOcrSamples, public IToolPreviews, public IToolResultTargets
{
public:
    ~IToolRoiView() override = default;
    // Replaces list by the records of every ROI item now in the scene.
    virtual void getRoiDataList(XStruct::RoiDataList &list) = 0;
    // Shows a tool's ROI list, replacing the ROI items.
    virtual void setRoiDataList(const XStruct::RoiDataList &list) = 0;
    // Shows a tool record's ROI list; an empty record clears the ROIs.
    virtual void updateRoiFromToolData(const XStruct::ToolData &tool) = 0;
    // Adds or replaces the ROI item of the record.
    virtual void setRoiInformation(const XStruct::RoiData &roi) = 0;
    // The next press on the picture draws a ROI as param asks.
    virtual void prepareDrawRoi(const XStruct::DrawRoiParam &param) = 0;
    virtual void deleteSearchRoi() = 0;
    virtual void deleteExcludeRoi() = 0;
    // False when a rectangular search ROI covers the whole picture, true otherwise (also without a search ROI).
    virtual bool searchRoiNotFullImage() const = 0;
    virtual void showRoi(bool showSearch, bool showTool, bool showExclude) = 0;
    virtual void showAllRoi(bool show) = 0;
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
    // Whether device results are drawn; false also clears the result shown.
    virtual void setResultShowStatus(bool show) = 0;
    virtual QJsonObject resultContent() const = 0;
    virtual void setCurUuid(const QString &uuid) = 0;
    virtual void setSceneFlag(bool flag) = 0;
    virtual void cancelDrawRoi() = 0;
    virtual void clearScene() = 0;
    virtual void setImage(const QImage &image) = 0;
    // Raw device pixels of the camera's size and channel count.
    virtual void setRawImageData(const QByteArray &raw) = 0;
    virtual void showTemplateImage() = 0;
    virtual void setOcrResult(const QJsonObject &result, bool keep) = 0;
    virtual void setOnlineTesting(int testing) = 0;
    // The relay of the view's signals (ROI data changed, colour picked, detection finished, crop image, update
    // sample); null when there is none.
    virtual ImagePageSignals *signalSource() = 0;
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
    virtual void setThumbnailWidgetEnable(bool enable) = 0;
    // Shows the project's template picture and marks its tile selected.
    virtual void showTemplateImage() = 0;
    virtual void clearImageSelection() = 0;
    virtual void hideGrayHistogram() = 0;
    // Shows a grey range in the page's grey histogram popup, when it is open.
    virtual void setGrayHistogramRange(int low, int high)
    {
        Q_UNUSED(low)
        Q_UNUSED(high)
    }
    // While a colour is being set up on a tool page, the page's colour swatches stay hidden.
    virtual void setColorPickingActive(bool active) { Q_UNUSED(active) }
    // The measured colour the swatches show; (-1, -1, -1) hides them until the next result.
    virtual void showRefRgbLabel(int r, int g, int b)
    {
        Q_UNUSED(r)
        Q_UNUSED(g)
        Q_UNUSED(b)
    }
    // Shows or hides the decoded code table under the picture and keeps the choice in the current project.
    virtual void setShowCodeData(bool show) { Q_UNUSED(show) }
    virtual void setShowItemInfo(bool show) = 0;
    virtual void updateItemInfo(bool show, const XStruct::RoiData &roi, const QRectF &rect) = 0;
    virtual void updateOkNgResult(bool ok) = 0;
    virtual void setTimeCost(const ToolCost &cost) = 0;
    // The selected template tile as an offline image entry; an empty entry when none.
    virtual OfflineImageInfo selectedTemplateImage() const = 0;
    virtual void setOcrInteraction(bool roiSelectable, bool ocrSelectable, bool ocrMovable) = 0;
    // Character identification: the number of text lines read (at most 20 character boxes per line can be added),
    // the point size of the character labels drawn in the view, and the kind of the page's next single test.
    virtual void setOcrLines(int lines) { Q_UNUSED(lines) }
    virtual void setOcrFontSize(int pointSize) { Q_UNUSED(pointSize) }
    virtual void setOcrOnceTestMode(int mode) { Q_UNUSED(mode) }
    virtual void setMultiClsInteraction(bool roiSelectable, bool multiClsSelectable, bool multiClsMovable) = 0;
    // The relay of the page's signals (offline picture or template tile picked in edit mode, result data taken in);
    // null when there is none.
    virtual ImagePageSignals *signalSource() = 0;
};

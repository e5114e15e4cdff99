// The find-blob preview the blob locate and pattern locate pages draw on the template.
#include "toolpages/findblobpreview.h"

#include "core/logger.h"
#include "imageview/roiregion.h"
#include "platform/kbase/roi.h"
#include "platform/kbase/ximage.h"
#include "tooledit/toolimagepage.h"
#include "tooledit/toolwidget.h"

#include <opencv2/core.hpp>

#include <iostream>

// Runs the blob library's extraction on the template picture inside one ROI and puts the resulting
// binary image on the view as points. Every early return comes before the view's overlay is
// touched, so points drawn earlier stay when the ROI or the template cannot be used. Once the
// extraction has run, its output replaces the overlay even when it is empty.
const char FindBlobPreviewItem[] = "templ-blob-points";

QPen findBlobPreviewPen()
{
    return QPen(QBrush(QColor(0, 255, 51), Qt::SolidPattern), 1, Qt::SolidLine);
}

bool renderFindBlobPreview(ToolWidget &page, zt_tools::find_blob::TrainParams &params, const QPen &pen)
{
    IToolRoiView *view = page.imageView();
    if (!view)
        return false;
    // Each matching ROI overwrites region, and with no match it stays default-constructed, which
    // the emptiness test below catches.
    kbase::Roi region;
    // The last tool ROI counts.
    for (const XStruct::RoiData &roi : page.readRoiList()) {
        if (!roi.isSearchArea && !roi.isExclude)
            roiDataToRoi(roi, region);
    }
    if (region.IsEmpty()) {
        QLOG_WARN() << "roi.IsEmpty() ";
        return false;
    }
    // Only these three shapes go to the extraction; a region of another type is refused here.
    const int type = region.getType();
    if (type != int(kbase::RoiType::Rect) && type != int(kbase::RoiType::RotatedRect)
        && type != int(kbase::RoiType::Circle)) {
        QLOG_WARN() << "Invalid Roi:";
        std::cout << region << std::endl;
        return false;
    }
    cv::Mat templateImage;
    view->getTemplateImageMat(templateImage);
    if (templateImage.empty()) {
        // The view gives no picture for a missing, short or malformed template.
        QLOG_WARN() << page.metaObject()->className() << "the template picture is empty or unreadable: no preview";
        return false;
    }
    const cv::Mat identity = cv::Mat::eye(3, 3, CV_64F);
    const kbase::XImage input(templateImage, identity, 0);
    // The output starts without an image, so an image still empty after the call means that
    // nothing was extracted.
    kbase::XImage output(cv::Mat(), identity, 0);
    zt_tools::find_blob::BlobFindTrain(input, params, output, region, kbase::Roi());
    if (output.getImage().empty()) {
        QLOG_WARN() << page.metaObject()->className() << "the binary image of the extraction is empty";
    }
    view->setMaskPoints(QLatin1String(FindBlobPreviewItem), pen, output.getImage());
    // An overlay drawn without a single set pixel also gives false, so false does not tell the
    // caller that the old points are still there.
    return !output.getImage().empty() && cv::countNonZero(output.getImage()) > 0;
}

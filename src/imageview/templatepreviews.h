// Template previews: what the blob trainings and the edge render pick on the project's template picture, shown as
// point items of the view.
#pragma once

#include "imageview/paintitemstore.h"
#include "imageview/previewtrainparams.h"
#include "model/roidata.h"
#include "platform/kbase/roi.h"

#include <QColor>
#include <QImage>
#include <QPen>
#include <QSize>
#include <QString>

#include <opencv2/core/mat.hpp>

#include <memory>
#include <vector>

class ConfigData;

// What the previews ask of the view that shows them.
class TemplatePreviewHost
{
public:
    virtual ~TemplatePreviewHost() = default;
    virtual QImage currentImage() const = 0;
    virtual void setImage(const QImage &image) = 0;
    virtual void getRoiDataList(XStruct::RoiDataList &records) const = 0;
    // The region of the last tool record (neither search area nor exclude) with a supported shape.
    virtual kbase::Roi toolKbaseRoi() const = 0;
    // The erase mask of the tool ROI, recomputed.
    virtual cv::Mat getMatchPointMask() = 0;
    virtual void asyncPaintResult() = 0;
};

// GUI thread.
class TemplatePreviews
{
public:
    // The names of the template's point items.
    static const QString BlobPoints;
    static const QString MatchPoints;
    static const QString FullMatchPoints; // not drawn: where the edge brush restores erased points from

    // imageSize: the view's; the template picture is read at it.
    TemplatePreviews(TemplatePreviewHost &host, PaintItemStore &items, std::shared_ptr<ConfigData> config,
                     QSize imageSize, QColor colour);

    // The project's template picture: grey, YUYV (keepRaw) or BGR; empty when missing or of the wrong size.
    cv::Mat templateImageMat(bool firstChannelOnly, bool keepRaw);
    void getTemplateImageMat(cv::Mat &mat) { mat = templateImageMat(false, false); }
    bool renderBlobCountPoints(dravel::zt_tools::blob_count::TrainParams &params);
    bool renderCurrentTemplBlobPoints(dravel::zt_tools::blob_exist::TrainParams &params, bool forceRepaint);
    bool renderCurrentTemplBlobPoints(dravel::zt_tools::color_render::TrainParams &params, bool forceRepaint);
    bool renderCurrentTemplBlobPoints(dravel::zt_tools::find_blob_area::TrainParams &params, bool keepEditItems);
    void renderTemplateMatchPoints();
    int setTemplBlobPoints(const cv::Mat &mask, bool repaint);
    void setMaskPoints(const QString &name, const QPen &pen, const cv::Mat &mask);
    void clearTemplPaintItems() { m_items.clearEdit(); }
    // The non-zero pixels of an 8-bit mask as (column, row), row by row.
    static std::vector<cv::Point2f> maskPoints(const cv::Mat &mask);

private:
    // The template picture as the sensor sent it, grey or YUYV, decoded once per template text; empty when missing
    // or of the wrong size. Read only.
    const cv::Mat &decodedTemplate();
    // As templateImageMat, but the decoded picture itself where no conversion is asked: read only.
    cv::Mat templatePicture(bool firstChannelOnly, bool keepRaw);
    QPen previewPen(int width) const;
    void storePointItem(const QString &name, const QPen &pen, std::vector<cv::Point2f> points, bool visible);
    // A mask's pixels as a visible point item with its layer; the count of pixels.
    int storeMaskItem(const QString &name, const QPen &pen, const cv::Mat &mask);
    // Shared flow of the blob previews; train runs the library on (picture, region, out).
    template<class Train>
    bool renderBlobPreview(const char *logText, bool firstChannelOnly, bool keepRaw, bool needsTwoChannels, Train train,
                           cv::Mat &outMask);

    TemplatePreviewHost &m_host;
    PaintItemStore &m_items;
    std::shared_ptr<ConfigData> m_config;
    const QSize m_imageSize;
    const QColor m_colour;
    QString m_decodedTemplateText; // the template text m_decodedTemplate came from
    int m_decodedTemplateChannels = 0;
    cv::Mat m_decodedTemplate;
};

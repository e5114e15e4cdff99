// The image view's template previews: what blob trainings and the edge render would pick on the template picture.
#include "imageview/templatepreviews.h"

#include "imageview/paintitemdrawing.h"
#include "imageview/roiregion.h"

#include "colorrender/color_render.h"
#include "core/logger.h"
#include "core/utils_image.h"
#include "model/configdata.h"
#include "model/tooltyperecord.h"
#include "model/xenum.h"
#include "platform/render/render_pelqo.h"
#include "platform/ztblob/blob_count.h"
#include "platform/ztblob/blob_exist.h"
#include "platform/ztblob/find_blob_area.h"

#include <opencv2/imgproc.hpp>

#include <iostream>

namespace {

// Minimum grey step that counts as a template edge.
constexpr int EdgeThreshold = 20;

// Pairs a picture with an identity matrix of doubles and a zero, so the library calls here get
// their pictures wrapped alike. An empty Mat serves as the output that a training fills.
kbase::XImage xImage(const cv::Mat &mat)
{
    return kbase::XImage(mat, cv::Mat::eye(3, 3, CV_64F), 0);
}

} // namespace

// Keys of the items in the paint item store. The blob previews share the first one through
// setTemplBlobPoints, whichever training made the mask.
const QString TemplatePreviews::BlobPoints = QStringLiteral("templ-blob-points");
const QString TemplatePreviews::MatchPoints = QStringLiteral("templ-match-points");
const QString TemplatePreviews::FullMatchPoints = QStringLiteral("templ-full-match-points");

// The host and the item store are kept as references, so both must outlive this object. The image
// size is fixed here; a view of another size needs a new object, as the decoded picture is not
// keyed by size.
TemplatePreviews::TemplatePreviews(TemplatePreviewHost &host, PaintItemStore &items, std::shared_ptr<ConfigData> config,
                                   QSize imageSize, QColor colour)
    : m_host(host)
    , m_items(items)
    , m_config(std::move(config))
    , m_imageSize(imageSize)
    , m_colour(colour)
{ }

// --- Template picture ---------------------------------------------------------------------------------

const cv::Mat &TemplatePreviews::decodedTemplate()
{
    // The method returns a reference, so the cases without a template need an empty picture that
    // outlives the call.
    static const cv::Mat none;
    if (!m_config)
        return none;
    const int channels = m_config->deviceInfo().channels;
    const ProjectConfig &project = m_config->currentProjectConfig();
    if (project.TemplateList.isEmpty() || project.TemplateList.first().ElementList.isEmpty())
        return none;
    const QString &text = project.TemplateList.first().ElementList.first().SrcRawData;
    // The kept text shares the project's until either changes, so the same data is the same picture.
    const bool same = channels == m_decodedTemplateChannels
        && (text.constData() == m_decodedTemplateText.constData() || text == m_decodedTemplateText);
    if (same)
        return m_decodedTemplate;
    // The picture is emptied and its text and channel count noted before decoding. A text of the
    // wrong length is thus remembered as an empty picture and not decoded again on the next call.
    m_decodedTemplate = cv::Mat();
    m_decodedTemplateText = text;
    m_decodedTemplateChannels = channels;
    // Base64 is ASCII: Latin-1 gives the same bytes without the locale's codec.
    const QByteArray bytes = QByteArray::fromBase64(text.toLatin1());
    // The picture is read at the view's size, the size its length was checked against.
    const int width = m_imageSize.width();
    const int height = m_imageSize.height();
    const qint64 bytesPerPixel = channels == 1 ? 1 : 2;
    // At 640 x 480 a one-channel picture must have 307200 bytes and a three-channel one 614400,
    // since YUYV takes two bytes per pixel. The 64-bit product keeps large sizes from overflowing
    // int. An exact match is needed because the Mat below reads that many bytes unchecked.
    if (width <= 0 || height <= 0 || qint64(bytes.size()) != qint64(width) * height * bytesPerPixel)
        return m_decodedTemplate;
    auto *data = reinterpret_cast<uchar *>(const_cast<char *>(bytes.constData()));
    // The Mat only wraps the bytes of a local array, so it is cloned before that array is freed on
    // return.
    m_decodedTemplate = cv::Mat(height, width, channels == 3 ? CV_8UC2 : CV_8UC1, data).clone();
    return m_decodedTemplate;
}

cv::Mat TemplatePreviews::templatePicture(bool firstChannelOnly, bool keepRaw)
{
    QLOG_DEBUG() << "channel" << (m_config ? m_config->deviceInfo().channels : 0);
    const cv::Mat &decoded = decodedTemplate();
    if (decoded.empty())
        return cv::Mat();
    cv::Mat result = decoded;
    if (decoded.type() == CV_8UC2) {
        // Channel 0 of YUYV is the luma, which serves as the grey picture; this choice wins over
        // keepRaw. Both conversions yield another type than the two-channel input, so OpenCV
        // allocates a new buffer for result and the kept picture it shared until then stays
        // unchanged.
        if (firstChannelOnly)
            cv::extractChannel(decoded, result, 0);
        else if (!keepRaw)
            cv::cvtColor(decoded, result, cv::COLOR_YUV2BGR_YUYV);
    }
    // A view without a picture gets the template as a side effect of asking for it. Raw YUYV is
    // converted for display only; the caller still receives the raw picture.
    if (m_host.currentImage().isNull()) {
        cv::Mat shown = result;
        if (result.type() == CV_8UC2)
            cv::cvtColor(result, shown, cv::COLOR_YUV2BGR_YUYV);
        m_host.setImage(Utils::matToQImage(shown));
    }
    return result;
}

cv::Mat TemplatePreviews::templateImageMat(bool firstChannelOnly, bool keepRaw)
{
    // Equal data pointers mean that no conversion took place and the pixels are the kept ones. A
    // converted picture already has its own buffer, so it needs no second copy.
    cv::Mat picture = templatePicture(firstChannelOnly, keepRaw);
    // The caller owns what it gets: the decoded picture is kept for the next preview.
    return picture.data == decodedTemplate().data ? picture.clone() : picture;
}

// --- Point items --------------------------------------------------------------------------------------

std::vector<cv::Point2f> TemplatePreviews::maskPoints(const cv::Mat &mask)
{
    std::vector<cv::Point2f> points;
    // The type check must come before countNonZero, which accepts single-channel pictures only.
    if (mask.empty() || mask.type() != CV_8UC1)
        return points;
    points.reserve(size_t(cv::countNonZero(mask)));
    for (int row = 0; row < mask.rows; ++row) {
        const uchar *line = mask.ptr<uchar>(row);
        for (int col = 0; col < mask.cols; ++col) {
            if (line[col])
                points.emplace_back(float(col), float(row));
        }
    }
    return points;
}

QPen TemplatePreviews::previewPen(int width) const
{
    return QPen(QBrush(m_colour, Qt::SolidPattern), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

void TemplatePreviews::storePointItem(const QString &name, const QPen &pen, std::vector<cv::Point2f> points,
                                      bool visible)
{
    PaintItem item;
    item.pen = pen;
    item.points = std::move(points);
    item.visible = visible;
    m_items.store(name, std::move(item));
}

int TemplatePreviews::storeMaskItem(const QString &name, const QPen &pen, const cv::Mat &mask)
{
    PaintItem item;
    item.pen = pen;
    item.points = maskPoints(mask);
    item.layerColour = pen.color().rgba();
    item.layer = PaintItemDrawing::maskLayer(mask, item.layerColour, item.layerOffset);
    // Counted before the item is moved into the store, after which its points can no longer be
    // relied on.
    const int count = int(item.points.size());
    m_items.store(name, std::move(item));
    return count;
}

int TemplatePreviews::setTemplBlobPoints(const cv::Mat &mask, bool repaint)
{
    const int count = storeMaskItem(BlobPoints, previewPen(1), mask);
    if (repaint)
        m_host.asyncPaintResult();
    return count;
}

void TemplatePreviews::setMaskPoints(const QString &name, const QPen &pen, const cv::Mat &mask)
{
    storeMaskItem(name, pen, mask);
    m_host.asyncPaintResult();
}

// --- Blob previews ------------------------------------------------------------------------------------

template<class Train>
bool TemplatePreviews::renderBlobPreview(const char *logText, bool firstChannelOnly, bool keepRaw,
                                         bool needsTwoChannels, Train train, cv::Mat &outMask)
{
    QLOG_DEBUG() << logText;
    const kbase::Roi region = m_host.toolKbaseRoi();
    // Fetched before the region is checked, so an empty view shows the template even when no
    // region is set. The picture may share its pixels with the kept template, so train must not
    // write to them.
    const cv::Mat picture = templatePicture(firstChannelOnly, keepRaw);
    if (region.IsEmpty()) {
        QLOG_WARN() << "Invalid Roi:";
        std::cout << region << std::endl;
        return false;
    }
    if (picture.empty()) {
        QLOG_WARN() << "image.empty().";
        return false;
    }
    // Colour rendering works on raw YUYV; the template of a one-channel device stops here.
    if (needsTwoChannels && picture.channels() != 2) {
        QLOG_WARN() << "invalid imageMat.channels():" << picture.channels();
        return false;
    }
    const kbase::XImage in = xImage(picture);
    kbase::XImage out = xImage(cv::Mat());
    train(in, region, out);
    // Written only on success, so a caller's mask stays as it was on failure. True means that
    // train ran, not that it picked anything; the callers look at the pixel count for that.
    outMask = out.getImage();
    return true;
}

bool TemplatePreviews::renderBlobCountPoints(zt_tools::blob_count::TrainParams &params)
{
    cv::Mat mask;
    const bool trained = renderBlobPreview(
        "render blob_count", true, false, false,
        [&params](const kbase::XImage &in, const kbase::Roi &region, kbase::XImage &out) {
            zt_tools::blob_count::BlobCountTrain(in, params, out, region, kbase::Roi());
        },
        mask);
    // A preview that did not run leaves the stored blob points alone. One that ran but picked
    // nothing still stores its empty mask and repaints, then reports false.
    return trained && setTemplBlobPoints(mask, true) > 0;
}

bool TemplatePreviews::renderCurrentTemplBlobPoints(zt_tools::blob_exist::TrainParams &params, bool forceRepaint)
{
    cv::Mat mask;
    if (!renderBlobPreview(
            "renderCurrentTemplBlobPoints", true, false, false,
            [&params](const kbase::XImage &in, const kbase::Roi &region, kbase::XImage &out) {
                zt_tools::blob_exist::BlobExistTrain(in, params, out, region, kbase::Roi());
            },
            mask))
        return false;
    // Cleared only once the training has run, so a missing region or template leaves the edit
    // items in place.
    clearTemplPaintItems();
    // Tools that edit a blob map are not repainted here unless forced; the points are stored
    // either way. The config cannot be null at this point, because without it there is no template
    // picture and the method has already returned.
    const bool repaint = !ToolTypes::record(m_config->editingToolType()).editsBlobMap || forceRepaint;
    return setTemplBlobPoints(mask, repaint) > 0;
}

bool TemplatePreviews::renderCurrentTemplBlobPoints(zt_tools::color_render::TrainParams &params, bool forceRepaint)
{
    cv::Mat mask;
    // Unlike the other blob previews, this one asks for the raw two-channel picture, as the colour
    // render needs the chroma that the first channel lacks.
    if (!renderBlobPreview(
            "renderCurrentTemplBlobPoints", false, true, true,
            [&params](const kbase::XImage &in, const kbase::Roi &region, kbase::XImage &out) {
                zt_tools::color_render::GetRenderOutput(in, params, region, out, kbase::Roi());
            },
            mask))
        return false;
    clearTemplPaintItems();
    const bool repaint = !ToolTypes::record(m_config->editingToolType()).editsBlobMap || forceRepaint;
    return setTemplBlobPoints(mask, repaint) > 0;
}

bool TemplatePreviews::renderCurrentTemplBlobPoints(zt_tools::find_blob_area::TrainParams &params, bool keepEditItems)
{
    cv::Mat mask;
    if (!renderBlobPreview(
            "renderCurrentTemplBlobPoints", true, false, false,
            [&params](const kbase::XImage &in, const kbase::Roi &region, kbase::XImage &out) {
                zt_tools::find_blob_area::FindBlobAreaTrain(in, params, out, region, kbase::Roi());
            },
            mask))
        return false;
    // An edit in progress can keep its items; the blob points are replaced and repainted in both
    // cases.
    if (!keepEditItems)
        clearTemplPaintItems();
    return setTemplBlobPoints(mask, true) > 0;
}

// --- Template match points ----------------------------------------------------------------------------

void TemplatePreviews::renderTemplateMatchPoints()
{
    kbase::Roi region;
    QVector<XStruct::RoiData> records;
    m_host.getRoiDataList(records);
    // Only tool records contribute to the region. With none of them it stays empty, and the method
    // returns before touching the stored points.
    for (const XStruct::RoiData &record : qAsConst(records)) {
        if (!record.isSearchArea && !record.isExclude)
            ::roiDataToRoi(record, region);
    }
    if (region.IsEmpty()) {
        QLOG_WARN() << "roi.IsEmpty() ";
        return;
    }
    // With both flags off the picture is BGR or grey, never YUYV, so three channels is the only
    // case to convert.
    const cv::Mat picture = templateImageMat(false, false);
    cv::Mat grey;
    if (picture.channels() == 3)
        cv::cvtColor(picture, grey, cv::COLOR_BGR2GRAY);
    else
        grey = picture.clone();

    const cv::Mat mask = m_host.getMatchPointMask();
    if (mask.empty()) {
        QLOG_DEBUG() << "empty mask";
    } else {
        QLOG_DEBUG() << "mask size:" << mask.cols << mask.rows;
    }

    std::vector<cv::Point2f> points;
    int code = render::RenderPelqo(xImage(grey), points, region, EdgeThreshold, mask);
    if (code != 0) {
        QLOG_WARN() << "dravel::render::RenderPelqo() error: " << code;
    }
    QLOG_DEBUG() << "points size" << int(points.size());
    storePointItem(MatchPoints, previewPen(2), std::move(points), true);

    std::vector<cv::Point2f> fullPoints;
    // The same picture, region and threshold as above but without the erase mask, so this set also
    // holds the points that the mask removed from the first one.
    code = render::RenderPelqo(xImage(grey), fullPoints, region, EdgeThreshold, cv::noArray());
    if (code != 0) {
        QLOG_WARN() << "dravel::render::RenderPelqo() error: " << code;
    }
    QLOG_DEBUG() << "fullPoints size" << int(fullPoints.size());
    // Not drawn: the source from which the edge brush restores erased points.
    storePointItem(FullMatchPoints, previewPen(2), std::move(fullPoints), false);
    m_host.asyncPaintResult();
}

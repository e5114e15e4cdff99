// The tool pages' image page and view for tests: the recording view's role calls, the real view the page can hold and
// the template picture.
#include "support/toolpage/recordingimagepage.h"

#include "imageview/roigraphicsview.h"
#include "model/configdata.h"

#include <algorithm>

#include <opencv2/core.hpp>

namespace kavrin::test {

namespace {

// A record with both flags set counts as "search", since that flag is tested first. The text
// serves only the call log; removeKind compares both flags.
QString kindOf(const XStruct::RoiData &roi)
{
    return roi.isSearchArea ? QStringLiteral("search")
        : roi.isExclude     ? QStringLiteral("exclude")
                            : QStringLiteral("tool");
}

// cv::countNonZero accepts single-channel input only, so an empty or multi-channel mask is
// answered with 0 before it gets there. A one-channel mask with 12 non-zero pixels gives 12,
// whatever their values.
int pointCount(const cv::Mat &mask)
{
    return mask.empty() || mask.channels() != 1 ? 0 : cv::countNonZero(mask);
}

// Both flags must match: (true, false) takes search areas, (false, true) excludes and (false,
// false) plain tool ROIs. The remaining records keep their order.
void removeKind(XStruct::RoiDataList &rois, bool search, bool exclude)
{
    rois.erase(std::remove_if(
                   rois.begin(), rois.end(),
                   [&](const XStruct::RoiData &roi) { return roi.isSearchArea == search && roi.isExclude == exclude; }),
               rois.end());
}

} // namespace

void RecordingRoiView::setRoiInformation(const XStruct::RoiData &roi)
{
    // Removing before appending leaves one record of this kind, at the end: [tool A, search, tool
    // B] and a new tool C become [search, tool C].
    removeKind(rois, roi.isSearchArea, roi.isExclude);
    rois.append(roi);
    calls << QStringLiteral("setRoiInformation(%1,%2)").arg(kindOf(roi)).arg(roi.shape);
}

void RecordingRoiView::prepareDrawRoi(const XStruct::DrawRoiParam &param)
{
    // Only logged: rois changes when setRoiInformation delivers a record. Flags print as 0 or 1,
    // so mode 1, shape 2 for a search area reads "prepareDrawRoi(1,2,1,0)".
    calls << QStringLiteral("prepareDrawRoi(%1,%2,%3,%4)")
                 .arg(param.drawMode)
                 .arg(param.shape)
                 .arg(param.isSearchArea)
                 .arg(param.isExclude);
}

void RecordingRoiView::deleteSearchRoi()
{
    removeKind(rois, true, false);
    calls << "deleteSearchRoi";
}

void RecordingRoiView::deleteExcludeRoi()
{
    removeKind(rois, false, true);
    calls << "deleteExcludeRoi";
}

void RecordingRoiView::setColorPickEnabled(bool enable)
{
    colorPickEnabled = enable;
    calls << QStringLiteral("setColorPickEnabled(%1)").arg(enable);
}

void RecordingRoiView::setColorPickAdd(bool add)
{
    colorPickAdd = add;
    calls << QStringLiteral("setColorPickAdd(%1)").arg(add);
}

void RecordingRoiView::setSampleInfo(const QJsonObject &info)
{
    sampleInfo = info;
    calls << "setSampleInfo";
}

void RecordingRoiView::setPaintItem(const QString &name, const PaintItem &item, bool repaint)
{
    paintItems.insert(name, item);
    calls << QStringLiteral("setPaintItem(%1,%2)").arg(name).arg(repaint);
}

void RecordingRoiView::setMaskPoints(const QString &name, const QPen &pen, const cv::Mat &points)
{
    // The stored item carries just the pen; of the mask, only its point count survives, in the
    // call text.
    PaintItem item;
    item.pen = pen;
    paintItems.insert(name, item);
    calls << QStringLiteral("setMaskPoints(%1,%2)").arg(name).arg(pointCount(points));
}

bool RecordingRoiView::renderBlobCountPoints(dravel::zt_tools::blob_count::TrainParams &)
{
    // The parameters stay untouched and the answer is whatever the test put in renderAnswer, false
    // at first.
    calls << "renderBlobCountPoints";
    return renderAnswer;
}

bool RecordingRoiView::renderCurrentTemplBlobPoints(dravel::zt_tools::blob_exist::TrainParams &, bool forceRepaint)
{
    // The overloads share one name, so the first word in the brackets tells a test which of them
    // ran.
    calls << QStringLiteral("renderCurrentTemplBlobPoints(blobExist,%1)").arg(forceRepaint);
    return renderAnswer;
}

bool RecordingRoiView::renderCurrentTemplBlobPoints(dravel::zt_tools::color_render::TrainParams &, bool forceRepaint)
{
    calls << QStringLiteral("renderCurrentTemplBlobPoints(colour,%1)").arg(forceRepaint);
    return renderAnswer;
}

bool RecordingRoiView::renderCurrentTemplBlobPoints(dravel::zt_tools::find_blob_area::TrainParams &, bool keepEditItems)
{
    calls << QStringLiteral("renderCurrentTemplBlobPoints(blobArea,%1)").arg(keepEditItems);
    return renderAnswer;
}

int RecordingRoiView::setTemplBlobPoints(const cv::Mat &points, bool repaint)
{
    const int count = pointCount(points);
    calls << QStringLiteral("setTemplBlobPoints(%1,%2)").arg(count).arg(repaint);
    return count;
}

void RecordingRoiView::clearTemplPaintItems()
{
    // paintItems keeps its entries, so a test can still read what was set before the clear.
    calls << "clearTemplPaintItems";
}

void RecordingRoiView::setCircleSelectIndex(int index)
{
    circleSelectIndex = index;
    calls << QStringLiteral("setCircleSelectIndex(%1)").arg(index);
}

void RecordingRoiView::setWidthTargetIndex(int first, int second)
{
    widthTargets = { first, second };
    calls << QStringLiteral("setWidthTargetIndex(%1,%2)").arg(first).arg(second);
}

RecordingImagePage::~RecordingImagePage()
{
    // The adapter's connections go before the view and the relay they join.
    m_realAdapter.reset();
    // A parent widget destroyed earlier would already have deleted this view, so it must give the
    // view up first, as GalleryWindow does with setParent(nullptr).
    m_realView.reset();
}

void RecordingImagePage::setTemplatePicture(const QImage &picture)
{
    m_templatePicture = picture;
    // Going through templatePicture() makes a null picture show the grey one instead of nothing.
    if (m_realView)
        m_realView->setImage(templatePicture());
}

QImage RecordingImagePage::templatePicture() const
{
    if (!m_templatePicture.isNull())
        return m_templatePicture;
    QImage grey(m_pictureSize, QImage::Format_RGB32);
    grey.fill(QColor(96, 96, 96));
    return grey;
}

void RecordingImagePage::useRealView(std::shared_ptr<ConfigData> config)
{
    // The adapter was built on a raw pointer to the old view, which the next assignment deletes,
    // so it has to go first. Pointers taken earlier from realView() or imageView() are invalid
    // after this call.
    m_realAdapter.reset();
    m_realView = std::make_unique<RoiGraphicsView>(nullptr, m_pictureSize, std::move(config));
    m_realView->resize(m_pictureSize);
    m_realView->setImage(templatePicture());
    // As in the program, the view's signals come through the page's own relay.
    m_realAdapter = std::make_unique<RoiGraphicsViewAdapter>(m_realView.get(), &relay);
}

IToolRoiView *RecordingImagePage::imageView()
{
    // Being built without a view wins even over useRealView(): rois() is then empty and
    // checkRoiInfo() false.
    if (!m_withView)
        return nullptr;
    if (m_realAdapter)
        return m_realAdapter.get();
    return &view;
}

XStruct::RoiDataList RecordingImagePage::rois()
{
    XStruct::RoiDataList list;
    if (IToolRoiView *shown = imageView())
        shown->getRoiDataList(list);
    return list;
}

void RecordingImagePage::setRois(const XStruct::RoiDataList &list)
{
    // The recording view's list is written directly, so its calls get no "setRoiDataList" entry
    // from a test's own setup.
    if (m_realAdapter)
        m_realAdapter->setRoiDataList(list);
    else
        view.rois = list;
}

OfflineImageInfo RecordingImagePage::selectedTemplateImage() const
{
    OfflineImageInfo image;
    // The grey fallback is not offered as a tile: without a set picture the info stays
    // default-constructed.
    if (m_templatePicture.isNull())
        return image;
    image.imageId = QStringLiteral("template.png");
    image.pixmap = QPixmap::fromImage(m_templatePicture);
    return image;
}

} // namespace kavrin::test

// The image view's ROI records: lists in and out of the scene, regions for the imaging layer, the match-point mask.
#include "imageview/roigraphicsview.h"

#include "core/logger.h"
#include "core/utils_image.h"
#include "imageview/baseroi.h"
#include "imageview/roigraphicsscene.h"
#include "platform/kbase/geometry.h"

#include <QCoreApplication>
#include <QThread>

#include <cmath>

// Passes ROI work from callers to the scene, which holds the items, and turns the scene's records
// into regions and masks for the imaging layer. Most methods hand their call straight to the
// scene; the two record setters first check the thread and send a signal when called outside the
// GUI thread. Regions are built from the scene's current records at each call, so they follow the
// latest edits. The match-point mask is state shared between the view and the current tool item:
// setting it pushes it to the item, and reading it first refreshes it from the item.
void RoiGraphicsView::getRoiDataList(QVector<XStruct::RoiData> &records) const
{
    records = m_scene->getRoiDataList();
}

void RoiGraphicsView::getOcrRoiDataList(QVector<XStruct::RoiData> &records) const
{
    records = m_scene->getOcrRoiDataList();
}

// Any thread: the scene lives in the GUI thread, so other threads hand the record over by a queued signal.
void RoiGraphicsView::setRoiInformation(const XStruct::RoiData &record)
{
    if (QThread::currentThread() == QCoreApplication::instance()->thread())
        m_scene->setRoiInformation(record, true);
    else
        Q_EMIT signalSetRoiInformation(record);
}

// Any thread, as setRoiInformation.
void RoiGraphicsView::setRoiInformationList(const XStruct::RoiDataList &records)
{
    if (QThread::currentThread() == QCoreApplication::instance()->thread())
        m_scene->setRoiInformationList(records);
    else
        Q_EMIT signalSetRoiInformationList(records);
}

void RoiGraphicsView::updateRoiFromToolData(const XStruct::ToolData &tooldata)
{
    QLOG_DEBUG() << "updateRoiFromToolData(ToolData tooldata)";
    // Going through the list setter keeps this callable from any thread, as that setter picks the
    // direct call or the signal.
    setRoiInformationList(tooldata.RoiDataList);
}

void RoiGraphicsView::prepareDrawRoi(const XStruct::DrawRoiParam &param)
{
    m_scene->prepareDrawRoi(param);
    // The cursor is set on the viewport because that is the widget under the mouse in a graphics
    // view.
    viewport()->setCursor(Qt::CrossCursor);
}

void RoiGraphicsView::cancelDrawRoi()
{
    m_scene->cancelDrawRoi();
}

void RoiGraphicsView::clearScene()
{
    m_scene->clearScene();
}

void RoiGraphicsView::deleteSearchRoi()
{
    m_scene->deleteSearchRoi();
}

void RoiGraphicsView::deleteExcludeRoi()
{
    m_scene->deleteExcludeRoi();
}

void RoiGraphicsView::deleteSelectedOcrRoi()
{
    m_scene->deleteSelectedOcrRoi();
}

void RoiGraphicsView::deleteSelectedMultiClsRoi()
{
    m_scene->deleteSelectedMultiClsRoi();
}

void RoiGraphicsView::showRoi(bool bShowSearchRoi, bool bShowToolRoi, bool bShowExcludeRoi)
{
    m_scene->showRoi(bShowSearchRoi, bShowToolRoi, bShowExcludeRoi);
}

void RoiGraphicsView::setRoiEditable(bool search, bool tool, bool exclude)
{
    // Without a scene the request is dropped, not kept for later.
    if (m_scene)
        m_scene->setRoiEditable(search, tool, exclude);
}

void RoiGraphicsView::setRoiEditStatus(int status)
{
    if (m_scene)
        m_scene->setRoiEditStatus(status);
}

void RoiGraphicsView::setEraseToolRadius(int radius)
{
    if (m_scene)
        m_scene->setEraseToolRadius(radius);
}

void RoiGraphicsView::clearEdgeEraseInfoList()
{
    if (m_scene)
        m_scene->clearEdgeEraseInfoList();
}

void RoiGraphicsView::setSelectableOcr(bool roiIsSelectable, bool ocrIsSelectable)
{
    if (m_scene)
        m_scene->setSelectableOcr(roiIsSelectable, ocrIsSelectable);
}

void RoiGraphicsView::setSelectableMultiCls(bool roiIsSelectable, bool multiClsRoiIsSelectable)
{
    if (m_scene)
        m_scene->setSelectableMultiCls(roiIsSelectable, multiClsRoiIsSelectable);
}

QList<BaseRoi *> RoiGraphicsView::multiClsRoiItems() const
{
    // Without a scene the answer is an empty list, so callers can loop over it without a check.
    return m_scene ? m_scene->multiClsRoiItems() : QList<BaseRoi *>();
}

QRectF RoiGraphicsView::toolRoiBoundingRect() const
{
    return m_scene ? m_scene->toolRoiBoundingRect() : QRectF();
}

void RoiGraphicsView::setSceneFlag(bool flag)
{
    m_scene->setSceneFlag(flag);
}

// Answers false as soon as one unrotated-size match is found: a search record of shape 0 whose x,
// y, width and height equal the scene rectangle. With no such record, an empty list included, the
// answer is true. For a scene of 0, 0, 640, 480, a record of 0, 0, 640, 480 gives false and one of
// 0, 0, 320, 480 gives true.
bool RoiGraphicsView::searchRoiNotFullImage() const
{
    const QRectF full = m_scene->sceneRect();
    for (const XStruct::RoiData &record : m_scene->getRoiDataList()) {
        if (!record.isSearchArea || record.shape != 0)
            continue;
        const auto &p = record.shapeParams;
        // The comparison is relative to the size of the values, so a scene edge at 0 is matched
        // only by exactly 0. The angle is not looked at.
        if (qFuzzyCompare(p[0], full.x()) && qFuzzyCompare(p[1], full.y()) && qFuzzyCompare(p[2], full.width())
            && qFuzzyCompare(p[3], full.height()))
            return false;
    }
    return true;
}

// Each matching record overwrites the region, so of several tool records the last one with a
// supported shape wins. Without one, the default-constructed region comes back.
kbase::Roi RoiGraphicsView::toolKbaseRoi() const
{
    kbase::Roi region;
    QVector<XStruct::RoiData> records;
    getRoiDataList(records);
    for (const XStruct::RoiData &record : qAsConst(records)) {
        if (!record.isSearchArea && !record.isExclude)
            roiDataToRoi(record, region);
    }
    return region;
}

void RoiGraphicsView::setMatchPointMask(const cv::Mat &mask)
{
    // Copying a cv::Mat shares its pixels, so the clone keeps later changes by the caller out of
    // the view's mask. Without a current item the mask just waits here until updateMatchPointMask
    // hands it on.
    m_matchPointMask = mask.clone();
    if (BaseRoi *tool = m_scene->currentRoiGraph())
        tool->setShieldImageFromMask(m_matchPointMask);
}

cv::Mat RoiGraphicsView::getMatchPointMask()
{
    // The refresh comes first so that the answer holds the item's newest marks; the clone then
    // keeps the caller from writing into the view's mask.
    updateMatchPointMask();
    return m_matchPointMask.clone();
}

// Syncs in one of two directions. If the item has marks, they replace the view's mask; if it has
// none but the view holds a mask, that mask is given to the item. Without a current item nothing
// changes.
void RoiGraphicsView::updateMatchPointMask()
{
    BaseRoi *tool = m_scene->currentRoiGraph();
    if (!tool)
        return;
    const QImage erased = tool->shieldImage();
    QLOG_DEBUG() << "qMask size:" << erased.size();
    if (!erased.isNull()) {
        kbase::Roi region;
        roiDataToRoi(tool->getRoiData(), region);
        // The marks are laid over the upright box around the shape, so a rotated shape yields a
        // mask of its bounding box, not of its own width and height.
        const kbase::rectParams box = std::get<kbase::rectParams>(kbase::getBoundingRect(region).getRoiParams());
        QLOG_DEBUG() << "rp.origin.x, rp.origin.y, rp.size.x, rp.size.y:" << box.origin.x << box.origin.y << box.size.x
                     << box.size.y;
        if (box.size.x <= 0 || box.size.y <= 0) {
            // A shape without a region (a cross, a line) has no box to lay the marks over.
            m_matchPointMask = cv::Mat();
            return;
        }
        // The fast transformation takes the nearest pixel and blends none, so scaling adds no
        // in-between values to the marks.
        const QImage scaled = erased.scaled(box.size.x, box.size.y, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        m_matchPointMask = Utils::imageToMask(scaled);
        QLOG_DEBUG() << "m_matchPointMask size:" << m_matchPointMask.cols << m_matchPointMask.rows;
    } else if (!m_matchPointMask.empty()) {
        QLOG_DEBUG() << "use default edgeInfomask" << m_matchPointMask.cols << m_matchPointMask.rows;
        tool->setShieldImageFromMask(m_matchPointMask);
    }
}

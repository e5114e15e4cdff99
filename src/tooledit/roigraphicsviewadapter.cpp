// The tool pages' view interface over a real RoiGraphicsView: each call forwarded to the view member of the same
// meaning.
#include "tooledit/roigraphicsviewadapter.h"

#include "imageview/roigraphicsview.h"

// Puts a RoiGraphicsView behind the interface that the tool pages call. The constructor takes the
// addresses of the view's colour picker, samples and previews once, so view and relay must both be
// non-null. Calls then go down to the view, while its signals come up through the relay, which
// hosts reach by signalSource. One signal, signalUpdateSample, travels from the relay down to the
// view. The adapter keeps no picture or ROI state of its own.
RoiGraphicsViewAdapter::RoiGraphicsViewAdapter(RoiGraphicsView *view, ImagePageSignals *relay)
    : m_view(view)
    , m_colorPicker(&view->colorPicker())
    , m_ocrSamples(&view->ocrSamples())
    , m_previews(&view->templatePreviews())
    , m_relay(relay)
{
    // Signal connected to signal: an emission of the view makes the relay emit its own signal with
    // the same arguments, without a slot in between.
    QObject::connect(view, &RoiGraphicsView::signalRoiDataChanged, relay, &ImagePageSignals::signalRoiDataChanged);
    QObject::connect(view, &RoiGraphicsView::signalColorPicked, relay, &ImagePageSignals::signalColorPicked);
    QObject::connect(view, &RoiGraphicsView::signalDetectFinished, relay, &ImagePageSignals::signalDetectFinished);
    QObject::connect(view, &RoiGraphicsView::signalCropImage, relay, &ImagePageSignals::signalCropImage);
    // The direction is reversed here, so a host that emits signalUpdateSample on the relay reaches
    // the view.
    QObject::connect(relay, &ImagePageSignals::signalUpdateSample, view, &RoiGraphicsView::signalUpdateSample);
    // The relay keeps this in a QPointer, which turns null when the view is destroyed; m_view is a
    // plain pointer and does not.
    relay->setViewWidget(view);
}

void RoiGraphicsViewAdapter::getRoiDataList(XStruct::RoiDataList &list)
{
    m_view->getRoiDataList(list);
}

// The template panel uses this to put back the list it read with getRoiDataList when an edit is
// cancelled.
void RoiGraphicsViewAdapter::setRoiDataList(const XStruct::RoiDataList &list)
{
    m_view->setRoiDataList(list);
}

void RoiGraphicsViewAdapter::updateRoiFromToolData(const XStruct::ToolData &tool)
{
    m_view->updateRoiFromToolData(tool);
}

void RoiGraphicsViewAdapter::setRoiInformation(const XStruct::RoiData &roi)
{
    m_view->setRoiInformation(roi);
}

void RoiGraphicsViewAdapter::prepareDrawRoi(const XStruct::DrawRoiParam &param)
{
    m_view->prepareDrawRoi(param);
}

void RoiGraphicsViewAdapter::deleteSearchRoi()
{
    m_view->deleteSearchRoi();
}

void RoiGraphicsViewAdapter::deleteExcludeRoi()
{
    m_view->deleteExcludeRoi();
}

bool RoiGraphicsViewAdapter::searchRoiNotFullImage() const
{
    return m_view->searchRoiNotFullImage();
}

// The order is search, tool, exclude, as in setRoiEditable. With three bools a swapped pair still
// compiles; (true, true, false) shows the search and tool areas and hides the exclude areas.
void RoiGraphicsViewAdapter::showRoi(bool showSearch, bool showTool, bool showExclude)
{
    m_view->showRoi(showSearch, showTool, showExclude);
}

void RoiGraphicsViewAdapter::showAllRoi(bool show)
{
    m_view->showAllRoi(show);
}

void RoiGraphicsViewAdapter::setRoiEditable(bool search, bool tool, bool exclude)
{
    m_view->setRoiEditable(search, tool, exclude);
}

// The number is passed on unchanged. The template panel sends 0 for normal editing, 3 for erasing
// and 4 for restoring.
void RoiGraphicsViewAdapter::setRoiEditStatus(int status)
{
    m_view->setRoiEditStatus(status);
}

void RoiGraphicsViewAdapter::setEraseToolRadius(int radius)
{
    m_view->setEraseToolRadius(radius);
}

void RoiGraphicsViewAdapter::clearEdgeEraseInfoList()
{
    m_view->clearEdgeEraseInfoList();
}

// A cv::Mat returned by value shares its pixels with its source unless it was cloned, so writing
// into the result can change the source too.
cv::Mat RoiGraphicsViewAdapter::getMatchPointMask()
{
    return m_view->getMatchPointMask();
}

// The template panel passes an empty Mat to start the contour afresh and a saved mask to undo an
// edit. It calls renderTemplateMatchPoints afterwards where the points are to be drawn again.
void RoiGraphicsViewAdapter::setMatchPointMask(const cv::Mat &mask)
{
    m_view->setMatchPointMask(mask);
}

void RoiGraphicsViewAdapter::updateMatchPointMask()
{
    m_view->updateMatchPointMask();
}

void RoiGraphicsViewAdapter::renderTemplateMatchPoints()
{
    m_view->renderTemplateMatchPoints();
}

void RoiGraphicsViewAdapter::clearResult(bool repaint)
{
    m_view->clearResult(repaint);
}

void RoiGraphicsViewAdapter::setResultShowStatus(bool show)
{
    m_view->setResultShowStatus(show);
}

QJsonObject RoiGraphicsViewAdapter::resultContent() const
{
    return m_view->resultContent();
}

void RoiGraphicsViewAdapter::setCurUuid(const QString &uuid)
{
    m_view->setCurUuid(uuid);
}

void RoiGraphicsViewAdapter::setSceneFlag(bool flag)
{
    m_view->setSceneFlag(flag);
}

void RoiGraphicsViewAdapter::cancelDrawRoi()
{
    m_view->cancelDrawRoi();
}

void RoiGraphicsViewAdapter::clearScene()
{
    m_view->clearScene();
}

void RoiGraphicsViewAdapter::setImage(const QImage &image)
{
    m_view->setImage(image);
}

void RoiGraphicsViewAdapter::setRawImageData(const QByteArray &raw)
{
    m_view->setRawImageData(raw);
}

void RoiGraphicsViewAdapter::showTemplateImage()
{
    m_view->showTemplateImage();
}

void RoiGraphicsViewAdapter::setOcrResult(const QJsonObject &result, bool keep)
{
    m_view->setOcrResult(result, keep);
}

void RoiGraphicsViewAdapter::setOnlineTesting(int testing)
{
    // The interface passes an int and the view takes a bool: 0 is off, and any other value, such
    // as 2 or -1, is on.
    m_view->setOnlineTesting(testing != 0);
}

void RoiGraphicsViewAdapter::setPaintItem(const QString &name, const PaintItem &item, bool repaint)
{
    // This goes to the view itself, although the interface lists it with the preview calls, which
    // go to m_previews.
    m_view->setPaintItem(name, item, repaint);
}

void RoiGraphicsViewAdapter::repaintResult()
{
    m_view->repaintResult();
}

void RoiGraphicsViewAdapter::setCircleSelectIndex(int index)
{
    m_view->setCircleSelectIndex(index);
}

void RoiGraphicsViewAdapter::setWidthTargetIndex(int first, int second)
{
    m_view->setWidthTargetIndex(first, second);
}

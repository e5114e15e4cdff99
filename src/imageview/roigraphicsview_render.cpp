// The image view's render scheduling in the thread pool and its drawing on screen.
#include "imageview/roigraphicsview.h"

#include "core/logger.h"
#include "imageview/roigraphicsscene.h"
#include "model/commondata.h"
#include "model/configdata.h"

#include <QMutexLocker>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QtConcurrent/QtConcurrentRun>

namespace {

constexpr int MaxRenderWatchers = 10;

// Ends one counted job however the job leaves.
class JobScope
{
public:
    explicit JobScope(JobCounter &counter)
        : m_counter(counter)
    { }
    ~JobScope() { m_counter.end(); }
    JobScope(const JobScope &) = delete;
    JobScope &operator=(const JobScope &) = delete;

private:
    JobCounter &m_counter;
};

// A font that shares nothing with the original: copies of one font share caches that the text
// engine changes without a lock, so a job in another thread gets its own.
QFont unsharedFont(const QFont &font)
{
    QFont copy;
    copy.fromString(font.toString());
    return copy;
}

} // namespace

RenderState RoiGraphicsView::takeRenderState() const
{
    RenderState state;
    {
        QMutexLocker locker(&m_pictureMutex);
        state.source = m_sourceImage;
    }
    {
        QMutexLocker locker(&m_resultMutex);
        state.result = m_resultJson;
        state.resultSerial = m_resultSerial;
    }
    {
        QMutexLocker locker(&m_paintItemMutex);
        state.liveItems = m_liveItems;
        state.editItems = m_editItems.values();
    }
    state.imageSize = m_imageSize;
    state.curUuid = m_curUuid;
    state.outputString = m_outputString;
    state.resultFont = unsharedFont(m_resultFont);
    state.baseFont = unsharedFont(m_baseFont);
    state.sceneSize = m_scene ? m_scene->sceneRect().size() : QSizeF(m_imageSize);
    state.zoomFactor = m_zoomFactor;
    state.renderFactor = getRenderFactor();
    state.textScale = m_textScale;
    state.arrowSize = m_arrowSize;
    state.fontSize = m_fontSize;
    state.roiHover = m_roiHover;
    state.circleSelectIndex = m_circleSelectIndex;
    state.widthTargetFirst = m_widthTargetFirst;
    state.widthTargetSecond = m_widthTargetSecond;
    state.arrowColor = m_arrowColor;
    state.okColor = m_okColor;
    state.ngColor = m_ngColor;
    state.benchmarkColor = m_benchmarkColor;
    state.fixedBenchmarkColor = m_fixedBenchmarkColor;
    state.maxBlobColor = m_maxBlobColor;
    state.templColor = m_templColor;
    if (m_config) {
        state.deviceModel = m_config->deviceInfo().model;
        state.editingToolType = m_config->editingToolType();
        state.runningState = m_config->getRunningState();
        state.toolEditing = m_config->getIsToolEditing();
        state.targetSelecting = m_config->m_targetSelecting;
    }
    state.roiOkWidth = CommonData::instance().getRoiOKWidth();
    state.roiNgWidth = CommonData::instance().getRoiNGWidth();
    return state;
}

RoiGraphicsView::RenderWatcher *RoiGraphicsView::newWatcher()
{
    auto *watcher = new RenderWatcher();
    connect(watcher, &RenderWatcher::finished, this, &RoiGraphicsView::showPaintResult);
    m_watchers.append(WatcherSlot { watcher, 0, false });
    return watcher;
}

void RoiGraphicsView::startRenderJob(WatcherSlot &slot, RenderState state)
{
    state.jobNumber = ++m_lastJobNumber;
    slot.job = state.jobNumber;
    slot.delivered = false;
    m_renderJobs.begin();
    const auto hook = m_renderHook;
    // Runs in the pool: reads only its own state; the counter ends last, after which the view may go.
    slot.watcher->setFuture(QtConcurrent::run([this, hook, state = std::move(state)]() {
        JobScope scope(m_renderJobs);
        if (hook)
            hook(state.jobNumber);
        return paintResult(state);
    }));
}

void RoiGraphicsView::asyncPaintResult()
{
    RenderState state = takeRenderState();
    QMutexLocker locker(&m_watcherMutex);
    if (m_watchers.isEmpty()) {
        newWatcher();
        m_lastWatcherIndex = 0;
        startRenderJob(m_watchers.first(), std::move(state));
        return;
    }
    int index = -1;
    for (int i = 0; i < m_watchers.size(); ++i) {
        if (i != m_lastWatcherIndex && m_watchers.at(i).delivered) {
            index = i;
            break;
        }
    }
    if (index < 0 && m_watchers.size() < MaxRenderWatchers) {
        newWatcher();
        index = m_watchers.size() - 1;
    }
    if (index < 0) {
        // All busy: the oldest-placed job loses its watcher; it runs on, but its picture is never shown.
        index = m_lastWatcherIndex == 0 ? 1 : 0;
    }
    m_lastWatcherIndex = index;
    startRenderJob(m_watchers[index], std::move(state));
}

void RoiGraphicsView::showPaintResult()
{
    auto *watcher = dynamic_cast<RenderWatcher *>(sender());
    QMutexLocker locker(&m_watcherMutex);
    const auto slot = std::find_if(m_watchers.begin(), m_watchers.end(),
                                   [watcher](const WatcherSlot &s) { return watcher && s.watcher == watcher; });
    // A finished signal of a job the watcher no longer watches may still arrive: the current job decides.
    if (slot == m_watchers.end() || !watcher->future().isFinished()) {
        QLOG_DEBUG() << "null watcher";
        return;
    }
    if (slot->delivered)
        return;
    slot->delivered = true;
    if (slot->job < m_lastShownJob)
        return;
    m_lastShownJob = slot->job;

    bool noPicture = false;
    {
        QMutexLocker pictureLocker(&m_pictureMutex);
        noPicture = m_sourceImage.isNull();
    }
    const QPixmap rendered = noPicture ? QPixmap() : QPixmap::fromImage(watcher->future().result());
    {
        QMutexLocker renderedLocker(&m_renderedMutex);
        m_renderedPixmap = rendered;
    }
    m_scene->setSceneRect(0, 0, m_imageSize.width(), m_imageSize.height());
    viewport()->update();
    if (m_bResultShowStatus)
        show();
}

int RoiGraphicsView::renderWatcherCount() const
{
    QMutexLocker locker(&m_watcherMutex);
    return m_watchers.size();
}

int RoiGraphicsView::lastWatcherIndex() const
{
    QMutexLocker locker(&m_watcherMutex);
    return m_lastWatcherIndex;
}

quint64 RoiGraphicsView::lastScheduledJob() const
{
    QMutexLocker locker(&m_watcherMutex);
    return m_lastJobNumber;
}

quint64 RoiGraphicsView::lastShownJob() const
{
    QMutexLocker locker(&m_watcherMutex);
    return m_lastShownJob;
}

// --- On screen ----------------------------------------------------------------------------------------

void RoiGraphicsView::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(viewport());
        painter.drawTiledPixmap(QRect(0, 0, width(), height()), m_backgroundTile);
    }
    QGraphicsView::paintEvent(event);
}

void RoiGraphicsView::drawBackground(QPainter *painter, const QRectF &rect)
{
    Q_UNUSED(rect)
    const QPixmap rendered = renderedPixmap();
    painter->drawPixmap(0, 0, rendered);

    double radius = 0;
    bool restoring = false;
    if (m_config && m_config->getIsToolEditing() && m_scene->isErasing() && m_scene->eraseBrush(radius, restoring)) {
        const QColor colour = restoring ? QColor(0, 180, 0, 128) : QColor(255, 127, 20, 128);
        painter->save();
        painter->setPen(colour);
        painter->setBrush(colour);
        painter->drawEllipse(QPointF(m_lastMousePos), radius, radius);
        painter->restore();
    }
    if (m_centerCross) {
        const int width = m_imageSize.width();
        const int height = m_imageSize.height();
        painter->save();
        painter->setPen(QPen(m_ngColor));
        painter->drawLine(width / 2, 0, width / 2, height);
        painter->drawLine(0, height / 2, width, height / 2);
        painter->restore();
    }
}

void RoiGraphicsView::resizeEvent(QResizeEvent *event)
{
    if (parentWidget())
        setGeometry(0, 0, parentWidget()->width(), parentWidget()->height());
    QGraphicsView::resizeEvent(event);
}

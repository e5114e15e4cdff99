// Schedules the image view's render jobs in the thread pool and hands the newest finished picture back.
#include "imageview/renderscheduler.h"

#include "core/logger.h"

#include <QMutexLocker>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <utility>

namespace {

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

} // namespace

RenderScheduler::RenderScheduler(Capture capture, Render render, QObject *parent)
    : QObject(parent)
    , m_capture(std::move(capture))
    , m_render(std::move(render))
{ }

RenderScheduler::~RenderScheduler()
{
    m_jobs.waitForAll();
    QMutexLocker locker(&m_mutex);
    for (const WatcherSlot &slot : qAsConst(m_watchers)) {
        slot.watcher->disconnect();
        delete slot.watcher;
    }
    m_watchers.clear();
}

RenderScheduler::Watcher *RenderScheduler::newWatcher()
{
    auto *watcher = new Watcher();
    connect(watcher, &Watcher::finished, this, [this, watcher] { jobFinished(watcher); });
    m_watchers.append(WatcherSlot { watcher, 0, false });
    return watcher;
}

void RenderScheduler::startJob(WatcherSlot &slot, RenderState state)
{
    state.jobNumber = ++m_lastJobNumber;
    slot.job = state.jobNumber;
    slot.delivered = false;
    m_jobs.begin();
    const auto hook = m_hook;
    const Render &render = m_render;
    // Runs in the pool: reads only its own state; the counter ends last, after which the scheduler may go.
    slot.watcher->setFuture(QtConcurrent::run([this, hook, &render, state = std::move(state)]() {
        JobScope scope(m_jobs);
        if (hook)
            hook(state.jobNumber);
        return std::make_shared<QImage>(render(state));
    }));
}

void RenderScheduler::schedule()
{
    RenderState state = m_capture();
    QMutexLocker locker(&m_mutex);
    if (m_watchers.isEmpty()) {
        newWatcher();
        m_lastWatcherIndex = 0;
        startJob(m_watchers.first(), std::move(state));
        return;
    }
    int index = -1;
    for (int i = 0; i < m_watchers.size(); ++i) {
        if (i != m_lastWatcherIndex && m_watchers.at(i).delivered) {
            index = i;
            break;
        }
    }
    if (index < 0 && m_watchers.size() < MaxWatchers) {
        newWatcher();
        index = m_watchers.size() - 1;
    }
    if (index < 0) {
        // All busy: the oldest-placed job loses its watcher; it runs on, but its picture is never shown.
        index = m_lastWatcherIndex == 0 ? 1 : 0;
    }
    m_lastWatcherIndex = index;
    startJob(m_watchers[index], std::move(state));
}

void RenderScheduler::jobFinished(Watcher *watcher)
{
    QImage image;
    {
        QMutexLocker locker(&m_mutex);
        const auto slot = std::find_if(m_watchers.begin(), m_watchers.end(),
                                       [watcher](const WatcherSlot &s) { return s.watcher == watcher; });
        // A finished signal of a job the watcher no longer watches may still arrive: the current job decides.
        if (slot == m_watchers.end() || !watcher->future().isFinished()) {
            QLOG_DEBUG() << "null watcher";
            return;
        }
        if (slot->delivered)
            return;
        slot->delivered = true;
        if (const std::shared_ptr<QImage> box = watcher->future().result())
            image = std::exchange(*box, QImage());
        if (slot->job < m_lastShownJob)
            return;
        m_lastShownJob = slot->job;
    }
    Q_EMIT signalRendered(image);
}

int RenderScheduler::watcherCount() const
{
    QMutexLocker locker(&m_mutex);
    return m_watchers.size();
}

int RenderScheduler::lastWatcherIndex() const
{
    QMutexLocker locker(&m_mutex);
    return m_lastWatcherIndex;
}

quint64 RenderScheduler::lastScheduledJob() const
{
    QMutexLocker locker(&m_mutex);
    return m_lastJobNumber;
}

quint64 RenderScheduler::lastShownJob() const
{
    QMutexLocker locker(&m_mutex);
    return m_lastShownJob;
}

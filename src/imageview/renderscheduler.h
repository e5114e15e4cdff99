// Schedules the image view's render jobs in the thread pool and hands the newest finished picture back.
#pragma once

#include "imageview/jobcounter.h"
#include "imageview/renderstate.h"

#include <QFutureWatcher>
#include <QImage>
#include <QMutex>
#include <QObject>
#include <QVector>

#include <functional>
#include <memory>

// Owned by the view. schedule() captures the state of a job on the GUI thread (the capture
// function) and runs the render function on it in the global pool. Up to MaxWatchers jobs are
// watched; when all are busy, the oldest-placed job loses its watcher and its picture is never
// shown. A finished job's picture is handed on (signalRendered) only if no later job was shown.
//
// Threads: everything but the render function runs on the GUI thread. m_mutex guards the watchers
// and the job numbers. The destructor waits for this scheduler's own jobs only: the pool is shared.
class RenderScheduler : public QObject
{
    Q_OBJECT
public:
    static constexpr int MaxWatchers = 10;
    using Capture = std::function<RenderState()>;
    using Render = std::function<QImage(const RenderState &)>;

    RenderScheduler(Capture capture, Render render, QObject *parent = nullptr);
    ~RenderScheduler() override;

    // Captures the state now and starts one render job.
    void schedule();

    // Called at the start of every job scheduled afterwards, in its pool thread.
    void setHook(std::function<void(quint64 jobNumber)> hook) { m_hook = std::move(hook); }
    int watcherCount() const;
    int lastWatcherIndex() const;
    quint64 lastScheduledJob() const;
    quint64 lastShownJob() const;

Q_SIGNALS:
    // The picture of the newest job finished so far. GUI thread.
    void signalRendered(QImage image);

private:
    // A job's picture comes in a box that the scheduler empties when it takes the picture: a
    // watcher's finished future would otherwise hold a whole rendered picture until it is reused.
    using Watcher = QFutureWatcher<std::shared_ptr<QImage>>;
    struct WatcherSlot
    {
        Watcher *watcher = nullptr;
        quint64 job = 0;
        bool delivered = false; // its job's finished signal has been handled
    };

    // Under m_mutex.
    Watcher *newWatcher();
    void startJob(WatcherSlot &slot, RenderState state);
    void jobFinished(Watcher *watcher);

    const Capture m_capture;
    const Render m_render;
    mutable QMutex m_mutex;
    QVector<WatcherSlot> m_watchers; // at most MaxWatchers, owned
    int m_lastWatcherIndex = 0;
    quint64 m_lastJobNumber = 0;
    quint64 m_lastShownJob = 0;
    JobCounter m_jobs; // this scheduler's jobs still running in the pool
    std::function<void(quint64)> m_hook;
};

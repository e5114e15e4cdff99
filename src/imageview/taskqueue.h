// The image view's save queue: a worker loop in a thread of its own that hands save jobs to the pool.
#pragma once

#include "imageview/jobcounter.h"
#include "imageview/savetask.h"

#include <QList>
#include <QObject>
#include <QVector>

#include <condition_variable>
#include <mutex>

class QThreadPool;

// Created by the view, moved to its save thread; processTasks runs there from the thread's
// started signal until stop() is called. Save jobs run in the global thread pool and are counted
// in jobs(), so that the view waits for its own jobs only.
//
// At most MaxPending tasks wait. A request whose tasks do not all fit is dropped whole, so the
// tasks already accepted are still written. While the pool has no free thread the worker sleeps
// up to PoolRetryMs between tries instead of spinning.
class TaskQueue : public QObject
{
    Q_OBJECT
public:
    static constexpr int MaxPending = 10;
    static constexpr int PoolRetryMs = 10;

    explicit TaskQueue(QObject *parent = nullptr);

    // Queues the tasks of one request, all or none. GUI thread (any thread is safe).
    bool addTasks(const QVector<SaveTask> &tasks);
    // Jobs after the limit-th started one are discarded; -1: no limit. Resets the started counter.
    void setLimit(int limit);
    int pendingCount() const;

    // Sets the stop flag and wakes the worker. Any thread.
    void stop();
    bool isStopped() const;
    JobCounter &jobs() { return m_jobs; }
    // The pool the jobs run in; the global pool unless a test gives its own.
    void setPoolForTesting(QThreadPool *pool) { m_pool = pool; }

public Q_SLOTS:
    // The worker loop. Save thread.
    void processTasks();

Q_SIGNALS:
    // Emitted in the pool thread of each finished save job.
    void signalSaveFinished(int index, bool success);

private:
    // Starts what the pool takes; false when the pool had no free thread. Under m_mutex.
    bool startPending();

    // Standard primitives rather than Qt's: ThreadSanitizer sees their ordering.
    mutable std::mutex m_mutex; // guards m_stop, m_pending, m_limit and m_started
    std::condition_variable m_wake;
    bool m_stop = false;
    QList<SaveTask> m_pending;
    int m_limit = -1;
    int m_started = 0;
    JobCounter m_jobs;
    QThreadPool *m_pool = nullptr;
};

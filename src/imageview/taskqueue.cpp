// The image view's save queue: a worker loop in a thread of its own that hands save jobs to the pool.
#include "imageview/taskqueue.h"

#include <chrono>

#include "core/logger.h"
#include "imageview/saveimage.h"

#include <QThreadPool>

// Holds save tasks in a mutex-guarded list and turns them into SaveImage jobs on a thread pool.
// Callers append through addTasks, which wakes the loop in processTasks; the loop starts jobs from
// the front through startPending and sleeps while the list is empty or the pool is busy. One mutex
// covers the list, the limit, the started counter and the stop flag, and the loop's waits release
// it.
TaskQueue::TaskQueue(QObject *parent)
    : QObject(parent)
    , m_pool(QThreadPool::globalInstance())
{ }

bool TaskQueue::addTasks(const QVector<SaveTask> &tasks)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    if (m_stop)
        return false;
    if (m_pending.size() + tasks.size() > MaxPending) {
        QLOG_DEBUG() << "save image task is fulling" << m_pending.size();
        return false;
    }
    for (const SaveTask &task : tasks) {
        m_pending.append(task);
        QLOG_DEBUG() << "Added task" << task.index << "to queue, total tasks:" << m_pending.size();
    }
    m_wake.notify_one();
    return true;
}

void TaskQueue::setLimit(int limit)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    m_limit = limit;
    m_started = 0;
}

int TaskQueue::pendingCount() const
{
    std::lock_guard<std::mutex> locker(m_mutex);
    return m_pending.size();
}

void TaskQueue::stop()
{
    std::lock_guard<std::mutex> locker(m_mutex);
    m_stop = true;
    m_wake.notify_all();
}

bool TaskQueue::isStopped() const
{
    std::lock_guard<std::mutex> locker(m_mutex);
    return m_stop;
}

bool TaskQueue::startPending()
{
    while (!m_pending.isEmpty()) {
        // With a limit of 3, the first three tasks start and later ones are dropped here without a
        // job or a signal.
        if (m_limit != -1 && m_started >= m_limit) {
            m_pending.removeFirst();
            continue;
        }
        auto *job = new SaveImage(m_pending.first(), &m_jobs);
        connect(job, &SaveImage::signalSaveFinished, this, &TaskQueue::signalSaveFinished, Qt::DirectConnection);
        // Counted before tryStart, since the job may finish in its pool thread before tryStart
        // returns. A refused job still belongs to this method, so the count is undone and the job
        // deleted; its task stays first in the list.
        m_jobs.begin();
        if (!m_pool->tryStart(job)) {
            m_jobs.end();
            delete job;
            return false;
        }
        m_pending.removeFirst();
        ++m_started;
    }
    return true;
}

void TaskQueue::processTasks()
{
    std::unique_lock<std::mutex> locker(m_mutex);
    while (!m_stop) {
        if (m_pending.isEmpty()) {
            m_wake.wait(locker);
            continue;
        }
        // A busy pool: wait a little (or for a new task or stop) and try again.
        if (!startPending())
            m_wake.wait_for(locker, std::chrono::milliseconds(PoolRetryMs));
    }
    locker.unlock();
    QLOG_DEBUG() << "stop process task";
}

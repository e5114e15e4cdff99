// The image view's save queue: a worker loop in a thread of its own that hands save jobs to the pool.
#include "imageview/taskqueue.h"

#include "core/logger.h"

TaskQueue::TaskQueue(QObject *parent)
    : QObject(parent)
{ }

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

void TaskQueue::processTasks()
{
    {
        std::unique_lock<std::mutex> locker(m_mutex);
        m_wake.wait(locker, [this] { return m_stop; });
    }
    QLOG_DEBUG() << "stop process task";
}

// The image view's save queue: a worker loop in a thread of its own that hands save jobs to the pool.
#include "imageview/taskqueue.h"

#include "core/logger.h"

#include <QMutexLocker>

TaskQueue::TaskQueue(QObject *parent)
    : QObject(parent)
{ }

void TaskQueue::stop()
{
    QMutexLocker locker(&m_mutex);
    m_stop = true;
    m_wake.wakeAll();
}

bool TaskQueue::isStopped() const
{
    QMutexLocker locker(&m_mutex);
    return m_stop;
}

void TaskQueue::processTasks()
{
    {
        QMutexLocker locker(&m_mutex);
        while (!m_stop)
            m_wake.wait(&m_mutex);
    }
    QLOG_DEBUG() << "stop process task";
}

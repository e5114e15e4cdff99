// Counts the pool jobs one object has started, so that its owner can wait for exactly those.
#include "imageview/jobcounter.h"

#include <QMutexLocker>

void JobCounter::begin()
{
    QMutexLocker locker(&m_mutex);
    ++m_running;
}

void JobCounter::end()
{
    QMutexLocker locker(&m_mutex);
    if (--m_running == 0)
        m_idle.wakeAll();
}

void JobCounter::waitForAll()
{
    QMutexLocker locker(&m_mutex);
    while (m_running > 0)
        m_idle.wait(&m_mutex);
}

int JobCounter::running() const
{
    QMutexLocker locker(&m_mutex);
    return m_running;
}

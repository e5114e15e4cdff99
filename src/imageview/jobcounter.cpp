// Counts the pool jobs one object has started, so that its owner can wait for exactly those.
#include "imageview/jobcounter.h"

void JobCounter::begin()
{
    std::lock_guard<std::mutex> locker(m_mutex);
    ++m_running;
}

void JobCounter::end()
{
    std::lock_guard<std::mutex> locker(m_mutex);
    if (--m_running == 0)
        m_idle.notify_all();
}

void JobCounter::waitForAll()
{
    std::unique_lock<std::mutex> locker(m_mutex);
    m_idle.wait(locker, [this] { return m_running <= 0; });
}

int JobCounter::running() const
{
    std::lock_guard<std::mutex> locker(m_mutex);
    return m_running;
}

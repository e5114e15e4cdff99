// Bounds the pictures of pushed results that wait between a link's socket and the receiver of its hub.
#include "comm/picturebacklog.h"

#include <algorithm>

PictureBacklog::PictureBacklog(qint64 limit)
    : m_limit(limit)
{ }

qint64 PictureBacklog::admit(qint64 bytes, bool droppable)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const qint64 waiting = m_admitted - m_taken;
    if (droppable && waiting > 0 && waiting + bytes > m_limit) {
        ++m_dropped;
        return 0;
    }
    m_admitted += std::max<qint64>(bytes, 1);
    return m_admitted;
}

void PictureBacklog::taken(qint64 mark)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A mark from a link before a reconnect of the same backlog is still below the running total.
    if (mark > 0 && mark <= m_admitted)
        m_taken = std::max(m_taken, mark);
}

void PictureBacklog::forgetWaiting()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_taken = m_admitted;
}

qint64 PictureBacklog::waitingBytes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_admitted - m_taken;
}

quint64 PictureBacklog::droppedCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_dropped;
}

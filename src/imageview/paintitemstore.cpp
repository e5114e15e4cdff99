// The image view's paint-item maps under their lock.
#include "imageview/paintitemstore.h"

#include <QMutexLocker>

#include <algorithm>

#include <utility>

void PaintItemStore::store(const QString &name, PaintItem item)
{
    QMutexLocker locker(&m_mutex);
    m_live[name] = item;
    m_edit[name] = std::move(item);
}

void PaintItemStore::storeFromJob(const QString &name, PaintItem item, quint64 job)
{
    QMutexLocker locker(&m_mutex);
    if (!admit(job))
        return;
    m_live[name] = item;
    m_edit[name] = std::move(item);
}

bool PaintItemStore::admit(quint64 job)
{
    // A render of the view's state now, outside the scheduler, draws what is current.
    if (job == 0)
        return true;
    if (job < m_lowestWritingJob)
        return false;
    m_lowestWritingJob = job;
    return true;
}

PaintItemMap PaintItemStore::live() const
{
    QMutexLocker locker(&m_mutex);
    return m_live;
}

PaintItemMap PaintItemStore::edit() const
{
    QMutexLocker locker(&m_mutex);
    return m_edit;
}

PaintItemMap PaintItemStore::spare() const
{
    QMutexLocker locker(&m_mutex);
    return m_spare;
}

void PaintItemStore::copyInto(RenderState &state) const
{
    QMutexLocker locker(&m_mutex);
    state.liveItems = m_live;
    state.editItems = m_edit;
}

void PaintItemStore::removeLiveFromJob(const QString &prefix, quint64 job)
{
    QMutexLocker locker(&m_mutex);
    if (admit(job))
        removePrefixed(m_live, prefix);
}

void PaintItemStore::removePrefixed(PaintItemMap &items, const QString &prefix)
{
    // The names that start with the prefix sort together from the prefix on, so only they are visited:
    // walking every name for every entry made a result of many entries cost the square of their number.
    auto it = items.lowerBound(prefix);
    while (it != items.end() && it.key().startsWith(prefix, Qt::CaseSensitive))
        it = items.erase(it);
}

void PaintItemStore::clearLive(quint64 lastScheduled)
{
    QMutexLocker locker(&m_mutex);
    m_live.clear();
    m_lowestWritingJob = std::max(m_lowestWritingJob, lastScheduled + 1);
}

void PaintItemStore::clearEdit()
{
    QMutexLocker locker(&m_mutex);
    m_edit.clear();
}

void PaintItemStore::swapLiveAndSpare()
{
    QMutexLocker locker(&m_mutex);
    std::swap(m_live, m_spare);
}

// The image view's paint-item maps under their lock.
#include "imageview/paintitemstore.h"

#include <QMutexLocker>

#include <utility>

void PaintItemStore::store(const QString &name, PaintItem item)
{
    QMutexLocker locker(&m_mutex);
    m_live[name] = item;
    m_edit[name] = std::move(item);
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

void PaintItemStore::removeLive(const QString &prefix)
{
    QMutexLocker locker(&m_mutex);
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

void PaintItemStore::clearLive()
{
    QMutexLocker locker(&m_mutex);
    m_live.clear();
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

// The image view's named paint items: the live map every render draws, the edit map a blob presence page draws
// while it is edited, and the spare live map that a preview result swaps in.
#pragma once

#include "imageview/paintitem.h"
#include "imageview/renderstate.h"

#include <QMutex>
#include <QString>

// Any thread: every call holds the lock only to copy or change the maps.
//
// Render jobs write their result items from the pool, and an older job may finish after a newer one: what a job
// numbered below the newest that wrote here stores or removes is dropped (job 0, a render outside the scheduler, always
// writes), so that the items of an older result, or of
// the language before a switch, never replace those of the newer one.
class PaintItemStore
{
public:
    // In the live and the edit map, replacing an item of that name.
    void store(const QString &name, PaintItem item);
    // The same for a render job's result item, unless a newer job has written.
    void storeFromJob(const QString &name, PaintItem item, quint64 job);
    PaintItemMap live() const;
    PaintItemMap edit() const;
    PaintItemMap spare() const;
    // Both maps as a render job scheduled now draws them.
    void copyInto(RenderState &state) const;
    // Removes the live items whose names start with prefix, as render job job does, unless a newer job has written.
    void removeLiveFromJob(const QString &prefix, quint64 job);
    static void removePrefixed(PaintItemMap &items, const QString &prefix);
    // Clears the live map; the jobs up to lastScheduled, scheduled before it was cleared, write nothing more.
    void clearLive(quint64 lastScheduled = 0);
    void clearEdit();
    void swapLiveAndSpare();

private:
    // Under m_mutex: whether job may write, which makes it the newest that did.
    bool admit(quint64 job);

    mutable QMutex m_mutex;
    quint64 m_lowestWritingJob = 0; // jobs numbered below it write nothing
    PaintItemMap m_live;
    PaintItemMap m_edit;
    PaintItemMap m_spare;
};

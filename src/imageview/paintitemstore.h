// The image view's named paint items: the live map every render draws, the edit map a blob presence page draws
// while it is edited, and the spare live map that a preview result swaps in.
#pragma once

#include "imageview/paintitem.h"
#include "imageview/renderstate.h"

#include <QMutex>
#include <QString>

// Any thread: every call holds the lock only to copy or change the maps.
class PaintItemStore
{
public:
    // In the live and the edit map, replacing an item of that name.
    void store(const QString &name, PaintItem item);
    PaintItemMap live() const;
    PaintItemMap edit() const;
    PaintItemMap spare() const;
    // Both maps as a render job scheduled now draws them.
    void copyInto(RenderState &state) const;
    // Removes the live items whose names start with prefix.
    void removeLive(const QString &prefix);
    static void removePrefixed(PaintItemMap &items, const QString &prefix);
    void clearLive();
    void clearEdit();
    void swapLiveAndSpare();

private:
    mutable QMutex m_mutex;
    PaintItemMap m_live;
    PaintItemMap m_edit;
    PaintItemMap m_spare;
};

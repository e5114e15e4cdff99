// Facts about the primary screen that decide the list's layout.
#include "discovery/screenfacts.h"

#include <QGuiApplication>
#include <QScreen>

namespace discovery {

int primaryScreenWidth()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}

} // namespace discovery

// Facts about the primary screen that decide the list's layout.
#include "discovery/screenfacts.h"

#include <QGuiApplication>
#include <QScreen>

namespace discovery {

namespace {
int g_testWidth = 0; // GUI thread only, like its readers
} // namespace

void setPrimaryScreenWidthForTesting(int width)
{
    g_testWidth = width;
}

int primaryScreenWidth()
{
    if (g_testWidth > 0)
        return g_testWidth;
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}

} // namespace discovery

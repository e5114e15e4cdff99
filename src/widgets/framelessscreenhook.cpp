// Makes Windows recompute a native frameless window's frame when it moves to another screen.
#include "widgets/framelessscreenhook.h"

#include <QWidget>
#include <QWindow>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

void installFramelessScreenHook(QWidget *window)
{
#ifdef Q_OS_WIN
    QWindow *handle = window->windowHandle();
    if (!handle)
        return;
    QObject::connect(handle, &QWindow::screenChanged, window, [window]() {
        SetWindowPos(reinterpret_cast<HWND>(window->winId()), nullptr, 0, 0, 0, 0,
                     SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE);
    });
#else
    Q_UNUSED(window)
#endif
}

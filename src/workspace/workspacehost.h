// What the workspace needs of the window that holds it (the main window).
#pragma once

#include "widgets/toastlevel.h"
#include "widgets/toasttext.h"

#include <QString>

class QWidget;

// The main window implements it; a workspace whose parent does not shows no toast and no waiting mask.
// The host also connects its signalDisconnectVGR to DeviceWorkspace::signalDisconnectVGR when it creates a workspace.
class IWorkspaceHost
{
public:
    virtual ~IWorkspaceHost() = default;
    virtual void showWaitingSpin(const QString &text, bool show) = 0;
    virtual void showToast(ToastLevel level, const ToastText &text, int timeoutMs) = 0;
    virtual void showToastWithClose(ToastLevel level, const ToastText &text) = 0;
    // Locks or unlocks the main window's own controls.
    virtual void lockUI(bool lock) = 0;
};

// The host of a widget inside a workspace: the main window holds the workspace in its tab stack, so the host is an
// ancestor. Null when none is.
IWorkspaceHost *workspaceHostOf(const QWidget *widget);

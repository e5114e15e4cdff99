// What the message boxes need of a device workspace; the workspace implements it.
#pragma once

#include "widgets/toastlevel.h"
#include "widgets/toasttext.h"

#include <QString>

class MessageWorkspace
{
public:
    virtual ~MessageWorkspace() = default;
    // Whether the workspace's device link is up.
    virtual bool isConnected() const = 0;
    // Shows a notice on the main window's toast.
    virtual void showToast(ToastLevel level, const ToastText &text, int timeoutMs) = 0;
};

// The host of a widget inside a workspace.
#include "workspace/workspacehost.h"

#include <QWidget>

IWorkspaceHost *workspaceHostOf(const QWidget *widget)
{
    for (QWidget *ancestor = widget->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto *window = dynamic_cast<IWorkspaceHost *>(ancestor))
            return window;
    }
    return nullptr;
}

// Registers the workspace's pictures, which live in a static library.
#include "workspace/workspaceresources.h"

#include <QtGlobal>

static void registerWorkspaceResources()
{
    Q_INIT_RESOURCE(workspace);
}

void initWorkspaceResources()
{
    static const bool once = (registerWorkspaceResources(), true);
    Q_UNUSED(once)
}

// Where a workspace gets the pages of the other features.
#include "workspace/workspacepages.h"

namespace {

std::shared_ptr<WorkspacePageFactory> &installedFactory()
{
    static std::shared_ptr<WorkspacePageFactory> factory;
    return factory;
}

} // namespace

void WorkspacePageFactory::install(std::shared_ptr<WorkspacePageFactory> factory)
{
    installedFactory() = std::move(factory);
}

std::shared_ptr<WorkspacePageFactory> WorkspacePageFactory::installed()
{
    return installedFactory();
}

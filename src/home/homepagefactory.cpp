// Makes the home page of a workspace.
#include "home/homepagefactory.h"

#include "home/mainpage.h"
#include "workspace/workspacepages.h"

namespace home {

IHomePage *createHomePage(const WorkspacePageContext &context, IImagePage *imagePage, QWidget *parent)
{
    if (!context.config)
        return nullptr;
    return new MainPage(context.config, context.hub, imagePage, parent);
}

} // namespace home

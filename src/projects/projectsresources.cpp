// Registers the project pages' pictures, which live in a static library.
#include "projects/projectsresources.h"

#include <QtGlobal>

static void registerProjectsResources()
{
    Q_INIT_RESOURCE(projects);
}

void initProjectsResources()
{
    static const bool once = (registerProjectsResources(), true);
    Q_UNUSED(once)
}

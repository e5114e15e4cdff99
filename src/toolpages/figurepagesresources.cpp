// Registers the pattern pages' pictures, which live in a static library.
#include "toolpages/figurepagesresources.h"

#include <QtGlobal>

static void registerFigurePagesResources()
{
    Q_INIT_RESOURCE(figurepages);
}

void initFigurePagesResources()
{
    static const bool once = (registerFigurePagesResources(), true);
    Q_UNUSED(once)
}

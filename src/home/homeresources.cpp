// Registers the home page's pictures, which live in a static library.
#include "home/homeresources.h"

#include <QtGlobal>

static void registerHomeResources()
{
    Q_INIT_RESOURCE(home);
}

void initHomeResources()
{
    static const bool once = (registerHomeResources(), true);
    Q_UNUSED(once)
}

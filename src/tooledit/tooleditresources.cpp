// Registers the tool editing pictures, which live in a static library.
#include "tooledit/tooleditresources.h"

#include <QtGlobal>

static void registerToolEditResources()
{
    Q_INIT_RESOURCE(tooledit);
}

void initToolEditResources()
{
    static const bool once = (registerToolEditResources(), true);
    Q_UNUSED(once)
}

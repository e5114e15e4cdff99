// Registers the device list's pictures, which live in a static library.
#include "discovery/discoveryresources.h"

#include <QtGlobal>

static void registerDiscoveryResources()
{
    Q_INIT_RESOURCE(discovery);
}

void initDiscoveryResources()
{
    static const bool once = (registerDiscoveryResources(), true);
    Q_UNUSED(once)
}

// Registers the run monitor's pictures and style sheet, which live in a static library.
#include "monitor/monitorresources.h"

#include <QtGlobal>

static void registerMonitorResources()
{
    Q_INIT_RESOURCE(monitor);
}

void initMonitorResources()
{
    static const bool once = (registerMonitorResources(), true);
    Q_UNUSED(once)
}

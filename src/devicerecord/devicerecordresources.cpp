// Registers the device pictures (state dots, device tiles), which live in a static library.
#include "devicerecord/devicerecordresources.h"

#include <QtGlobal>

static void registerDeviceRecordResources()
{
    Q_INIT_RESOURCE(devicerecord);
}

void initDeviceRecordResources()
{
    static const bool once = (registerDeviceRecordResources(), true);
    Q_UNUSED(once)
}

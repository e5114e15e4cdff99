// Registers the shell's pictures and style sheet, which live in a static library.
#include "app/appresources.h"

#include "devicerecord/devicerecordresources.h"

#include <QtGlobal>

static void registerAppResources()
{
    Q_INIT_RESOURCE(app);
}

void initAppResources()
{
    static const bool once = (registerAppResources(), initDeviceRecordResources(), true);
    Q_UNUSED(once)
}

// Registers the dialog kit's pictures, which live in a static library.
#include "widgets/kitdialogsresources.h"

#include <QtGlobal>

static void registerKitDialogs()
{
    Q_INIT_RESOURCE(kit_dialogs);
}

void initKitDialogsResources()
{
    static const bool once = (registerKitDialogs(), true);
    Q_UNUSED(once)
}

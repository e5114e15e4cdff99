// Registers the editor kit's pictures, which live in a static library.
#include "widgets/kiteditorsresources.h"

#include <QtGlobal>

static void registerKitEditors()
{
    Q_INIT_RESOURCE(kit_editors);
}

void initKitEditorsResources()
{
    static const bool once = (registerKitEditors(), true);
    Q_UNUSED(once)
}

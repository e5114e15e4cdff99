// Registers the setting wizard's pictures, which live in a static library.
#include "wizard/wizardresources.h"

#include <QtGlobal>

static void registerWizardResources()
{
    Q_INIT_RESOURCE(wizard);
}

void initWizardResources()
{
    static const bool once = (registerWizardResources(), true);
    Q_UNUSED(once)
}

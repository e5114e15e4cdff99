// Registers the template step's pictures, which live in a static library.
#include "tooledit/templatestepresources.h"

#include <QtGlobal>

static void registerTemplateStepResources()
{
    Q_INIT_RESOURCE(templatestep);
}

void initTemplateStepResources()
{
    static const bool once = (registerTemplateStepResources(), true);
    Q_UNUSED(once)
}

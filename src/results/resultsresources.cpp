// Registers the pictures of the image and result page, which live in a static library.
#include "results/resultsresources.h"

#include <QtGlobal>

static void registerResultsResources()
{
    Q_INIT_RESOURCE(results);
}

void initResultsResources()
{
    static const bool once = (registerResultsResources(), true);
    Q_UNUSED(once)
}

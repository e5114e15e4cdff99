// Registers the ROI items' cursor and button pictures, which live in a static library.
#include "imageview/roiitemsresources.h"

#include <QtGlobal>

static void registerRoiItemResources()
{
    Q_INIT_RESOURCE(roiitems);
}

void initRoiItemResources()
{
    static const bool once = (registerRoiItemResources(), true);
    Q_UNUSED(once)
}

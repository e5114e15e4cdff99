// Registers the image view's pictures, which live in a static library.
#include "imageview/imageviewresources.h"

#include <QtGlobal>

static void registerImageViewResources()
{
    Q_INIT_RESOURCE(imageview);
}

void initImageViewResources()
{
    static const bool once = (registerImageViewResources(), true);
    Q_UNUSED(once)
}

// Registers the output format page's pictures, which live in a static library.
#include "outputformat/outputformatresources.h"

#include "workspace/workspaceresources.h"

#include <QtGlobal>

static void registerOutputFormatResources()
{
    Q_INIT_RESOURCE(outputformat);
}

namespace dravel::om {

void initOutputFormatResources()
{
    static const bool once = (registerOutputFormatResources(), initWorkspaceResources(), true);
    Q_UNUSED(once)
}

} // namespace dravel::om

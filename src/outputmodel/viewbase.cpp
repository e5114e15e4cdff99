// Debug trace of the output views' data access.
#include "outputmodel/viewbase.h"

#include "core/logger.h"

namespace dravel::om {

void logViewAccess(const void *view)
{
    QLOG_DEBUG() << "static_cast<const D *>(this):" << view << "\n";
}

} // namespace dravel::om

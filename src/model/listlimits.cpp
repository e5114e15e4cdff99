// The refusal of an over-long list in a sensor's record.
#include "model/listlimits.h"

#include "core/logger.h"

namespace XStruct {

bool listWithinLimit(const QJsonArray &list, int limit, const char *what)
{
    if (list.size() <= limit)
        return true;
    QLOG_WARN() << what << "list of" << list.size() << "entries refused, more than" << limit << "; its default is kept";
    return false;
}

} // namespace XStruct

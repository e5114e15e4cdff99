// Process-wide tables shared by several modules.
#include "model/sharedconstants.h"

QHash<int, bool> &outputEdgeIndexTable()
{
    static QHash<int, bool> table;
    return table;
}

namespace {
// Built before main like the other shared objects.
[[maybe_unused]] const QHash<int, bool> &edgeIndexTableAtStartUp = outputEdgeIndexTable();
} // namespace

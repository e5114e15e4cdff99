// The one process-wide service for the PC's own network adapters.
#include "model/networkadapterinfo.h"

NetworkAdapterInfo &NetworkAdapterInfo::instance()
{
    static NetworkAdapterInfo *const object = new NetworkAdapterInfo();
    return *object;
}

namespace {
[[maybe_unused]] const NetworkAdapterInfo &adapterInfoAtStartUp = NetworkAdapterInfo::instance();
} // namespace

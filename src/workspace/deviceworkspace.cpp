// The waits shared by every device workspace.
#include "workspace/deviceworkspace.h"

namespace {

DeviceWorkspace::Timing &sharedTiming()
{
    static DeviceWorkspace::Timing timing;
    return timing;
}

} // namespace

void DeviceWorkspace::setTiming(const Timing &timing)
{
    sharedTiming() = timing;
}

DeviceWorkspace::Timing DeviceWorkspace::timing()
{
    return sharedTiming();
}

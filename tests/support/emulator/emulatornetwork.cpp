// Where the sensor emulator may listen: loopback, or anywhere inside a private network namespace.
#include "support/emulator/emulatornetwork.h"

#include "support/netns_check.h"

namespace kavrin::emulator {

bool inPrivateNetwork()
{
    return kavrin::test::inKavrinNamespace();
}

bool isAllowedListenAddress(const QHostAddress &address)
{
    if (address.isNull())
        return false;
    if (address.isLoopback())
        return true;
    return inPrivateNetwork();
}

} // namespace kavrin::emulator

// Where the sensor emulator may listen: loopback, or anywhere inside a private network namespace.
#pragma once

#include <QHostAddress>

namespace kavrin::emulator {

// True when KAVRIN_NETNS=1 and the process's namespace holds no interface but loopback.
bool inPrivateNetwork();

// Loopback addresses always; any other address only inside a private network namespace.
bool isAllowedListenAddress(const QHostAddress& address);

} // namespace kavrin::emulator

// Where the sensor emulator may listen: loopback, or anywhere inside a private network namespace.
#pragma once

#include <QHostAddress>

namespace kavrin::emulator {

// True inside one of Kavrin's private network namespaces (which may hold test veth links).
bool inPrivateNetwork();

// Loopback addresses always; any other address only inside a private network namespace.
bool isAllowedListenAddress(const QHostAddress &address);

} // namespace kavrin::emulator

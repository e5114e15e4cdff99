// Tells ThreadSanitizer what the reference count of Qt's JSON data orders (jsonrefcount.cpp). Only
// the TSan test tree builds it; installQueuedHandover() links it in.
#pragma once

namespace kavrin::test::tsan {

void installJsonRefCounts();

} // namespace kavrin::test::tsan

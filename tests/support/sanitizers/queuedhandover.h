// Tells ThreadSanitizer about the ordering that Qt's event queue gives between threads: Qt posts
// and takes events under its own futex mutex, which the sanitizer cannot see. Only the TSan test
// tree builds it; install() runs before the application object is made.
#pragma once

namespace kavrin::test::tsan {

void installQueuedHandover();

} // namespace kavrin::test::tsan

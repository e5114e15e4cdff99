// A wait that keeps the calling thread's events running.
#pragma once

namespace Utils {

// Runs a local event loop for ms milliseconds; slots of the calling thread run meanwhile.
void delay(int ms);

} // namespace Utils

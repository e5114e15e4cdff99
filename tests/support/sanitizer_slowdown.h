// How many times slower the program runs in the sanitizer builds. A test that sets one of the
// program's own clocks short (a heartbeat check, say) scales it, and the waits that follow from it,
// so that building a workspace slowly is not taken for a lost sensor.
#pragma once

namespace kavrin::test {

constexpr int sanitizerSlowdown()
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return 4;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    return 4;
#else
    return 1;
#endif
#else
    return 1;
#endif
}

} // namespace kavrin::test

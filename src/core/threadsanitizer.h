// Tells ThreadSanitizer about orderings made inside Qt, whose own code it cannot see.
//
// Qt is not built with the sanitizer, so a thread's end seen through QThread::wait() does not
// order that thread's last writes before the waiter's reads. The finishing side calls
// release(key) as the last thing it does, the waiting side acquire(key) after the wait. Both do
// nothing in other builds.
#pragma once

#if defined(__SANITIZE_THREAD__)
#define KAVRIN_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define KAVRIN_TSAN 1
#endif
#endif

#ifdef KAVRIN_TSAN
extern "C" void __tsan_acquire(void *addr);
extern "C" void __tsan_release(void *addr);
#endif

namespace kavrin::tsan {

inline void release(const void *key)
{
#ifdef KAVRIN_TSAN
    __tsan_release(const_cast<void *>(key));
#else
    (void)key;
#endif
}

inline void acquire(const void *key)
{
#ifdef KAVRIN_TSAN
    __tsan_acquire(const_cast<void *>(key));
#else
    (void)key;
#endif
}

} // namespace kavrin::tsan

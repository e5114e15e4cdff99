// What is ordered, and only that:
// - an emitting thread's work before a signal, before every queued call that signal makes, on a key
//   per sender;
// - a block allocated while a signal is emitted (the queued call's event and the copies of its
//   arguments, made inside Qt) before the receiving thread takes the event, and before its free;
// - a block's free after every atomic release on its first word: the last reference of Qt's
//   implicitly shared data is dropped inside Qt, where the acquiring decrement is not seen.
// Two threads that share data without posting to each other stay unordered.
#include "support/sanitizers/queuedhandover.h"

#include <QCoreApplication>
#include <QtCore/private/qobject_p.h>

#include <cstddef>
#include <cstdint>

extern "C" {
void __tsan_acquire(void *addr);
void __tsan_release(void *addr);
void __tsan_ignore_thread_begin();
void __tsan_ignore_thread_end();
int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void *, size_t),
                                              void (*free_hook)(const volatile void *));
}

namespace kavrin::test::tsan {
namespace {

// Keys outlive the senders: a sender freed before its queued calls arrive keeps its key. Two
// senders sharing a slot are ordered with each other's receivers, which is rare and only hides.
char senderKeys[1 << 16];
thread_local int emitting = 0;

void *senderKey(const void *sender)
{
    return &senderKeys[(reinterpret_cast<std::uintptr_t>(sender) >> 4) % sizeof senderKeys];
}

void *unqualified(const volatile void *p)
{
    return const_cast<void *>(p);
}

void signalBegin(QObject *sender, int, void **)
{
    __tsan_release(senderKey(sender));
    ++emitting;
}

void signalEnd(QObject *, int)
{
    --emitting;
}

void allocated(const volatile void *block, size_t)
{
    if (emitting > 0)
        __tsan_release(unqualified(block));
}

void freeing(const volatile void *block)
{
    __tsan_acquire(unqualified(block));
}

// Runs in the receiving thread before Qt delivers any event, posted or sent.
bool delivering(void **data)
{
    auto *event = static_cast<QEvent *>(data[1]);
    // The event's fields were written inside Qt, where its posting thread's writes are not seen.
    __tsan_ignore_thread_begin();
    __tsan_acquire(event);
    if (event->type() == QEvent::MetaCall) {
        auto *call = static_cast<QMetaCallEvent *>(event);
        __tsan_acquire(senderKey(call->sender()));
        // The argument copies lie between the pointers and the types in one array.
        void **args = call->args();
        const auto count = reinterpret_cast<void *const *>(call->types()) - args;
        for (std::ptrdiff_t i = 1; args && i < count; ++i)
            __tsan_acquire(args[i]);
    }
    __tsan_ignore_thread_end();
    return false;
}

} // namespace

void installQueuedHandover()
{
    static QSignalSpyCallbackSet callbacks = { signalBegin, nullptr, signalEnd, nullptr };
    qt_register_signal_spy_callbacks(&callbacks);
    __sanitizer_install_malloc_and_free_hooks(allocated, freeing);
    QInternal::registerCallback(QInternal::EventNotifyCallback, delivering);
}

} // namespace kavrin::test::tsan

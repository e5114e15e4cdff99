// What is ordered, and only that:
// - an emitting thread's work before a signal, before every queued call that signal makes, on a key
//   per sender;
// - a block allocated while a signal is emitted or QMetaObject::invokeMethod posts a call (the
//   queued call's event, the copies of its arguments and the receiving thread's grown queue, made
//   inside Qt) before the receiving thread takes an event, and before its free;
// - a block's free after every release on it: an atomic decrement of its first word, the reference
//   count of Qt's implicitly shared data, in this program's code, or a dropped reference to a JSON
//   container (jsonrefcount.cpp). The last reference is dropped inside Qt, where the acquiring
//   decrement is not seen;
// - a thread's own lists in its thread data, as it emits started or finished, before their free by
//   whoever destroys its QThread.
// Reports of races wholly inside Qt are dropped by qtinternalraces.cpp.
// Two threads that share data without posting to each other stay unordered.
#include "support/sanitizers/queuedhandover.h"

#include "support/sanitizers/jsonrefcount.h"
#include "support/sanitizers/qtinternalraces.h"

#include <QCoreApplication>
#include <QThread>
#include <QtCore/private/qobject_p.h>
#include <QtCore/private/qthread_p.h>

#include <cstddef>
#include <cstdint>
#include <dlfcn.h>
#include <utility>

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
thread_local int handingOver = 0;
// What this thread allocated while handing over; Qt may fill a block after allocating it (a grown
// queue's entries are copied in), so each is released again once the hand-over is done.
constexpr int MaxFresh = 32;
thread_local void *fresh[MaxFresh];
thread_local int freshCount = 0;

void *senderKey(const void *sender)
{
    return &senderKeys[(reinterpret_cast<std::uintptr_t>(sender) >> 4) % sizeof senderKeys];
}

void *unqualified(const volatile void *p)
{
    return const_cast<void *>(p);
}

void beginHandover()
{
    ++handingOver;
}

void endHandover()
{
    if (--handingOver > 0)
        return;
    for (int i = 0; i < freshCount; ++i)
        __tsan_release(fresh[i]);
    freshCount = 0;
}

// A thread's own lists in its thread data (its event loops, its queue, its thread-local values) are
// freed by whoever destroys its QThread, once QThread::wait() has seen its end inside Qt.
void releaseOwnLists(QThreadData *thread)
{
    for (const QArrayData *const *storage : { reinterpret_cast<const QArrayData *const *>(&thread->eventLoops),
                                              reinterpret_cast<const QArrayData *const *>(&thread->postEventList),
                                              reinterpret_cast<const QArrayData *const *>(&thread->tls) }) {
        if (*storage && (*storage)->alloc != 0)
            __tsan_release(const_cast<QArrayData *>(*storage));
    }
}

void signalBegin(QObject *sender, int, void **)
{
    QThread *current = QThread::currentThread();
    // A thread emits started before anything is posted to it, and finished as it ends.
    notePostedEventQueue(QThreadData::get2(current));
    if (sender == current)
        releaseOwnLists(QThreadData::get2(current));
    __tsan_release(senderKey(sender));
    beginHandover();
}

void signalEnd(QObject *, int)
{
    endHandover();
}

void allocated(const volatile void *block, size_t)
{
    if (handingOver == 0)
        return;
    __tsan_release(unqualified(block));
    if (freshCount < MaxFresh)
        fresh[freshCount++] = unqualified(block);
}

void freeing(const volatile void *block)
{
    forgetPostedEventQueue(block);
    __tsan_acquire(unqualified(block));
    // Freed within the hand-over: its address may soon be another block's.
    for (int i = 0; i < freshCount; ++i) {
        if (fresh[i] == block) {
            fresh[i] = fresh[--freshCount];
            break;
        }
    }
}

// A queued call's slot object (a lambda with its captures, or a member function) is counted:
// the call's event and the connection or invokeMethod each hold a reference, and QtCore drops them
// in its own code, so the thread that deletes it would not be ordered after the thread that ran
// it. The running thread holds one more reference until its next delivery and drops it here,
// where the decrement is seen; the free hook's acquire on the deleted slot object pairs with it.
class HeldSlot
{
public:
    ~HeldSlot() { hold(nullptr); }
    void hold(QtPrivate::QSlotObjectBase *slot)
    {
        if (slot)
            slot->ref();
        if (QtPrivate::QSlotObjectBase *previous = std::exchange(m_slot, slot))
            previous->destroyIfLastRef();
    }

private:
    QtPrivate::QSlotObjectBase *m_slot = nullptr;
};

thread_local HeldSlot heldSlot;

// The call's slot object is the first of its private fields, which follow QAbstractMetaCallEvent's;
// the arguments' pointer follows it.
QtPrivate::QSlotObjectBase *slotObjectOf(QMetaCallEvent *call)
{
    auto *const *fields
        = reinterpret_cast<void *const *>(reinterpret_cast<char *>(call) + sizeof(QAbstractMetaCallEvent));
    if (fields[1] != call->args())
        return nullptr;
    return static_cast<QtPrivate::QSlotObjectBase *>(fields[0]);
}

// Runs in the receiving thread before Qt delivers any event, posted or sent.
bool delivering(void **data)
{
    auto *event = static_cast<QEvent *>(data[1]);
    QtPrivate::QSlotObjectBase *slot = nullptr;
    // The event's fields were written inside Qt, where its posting thread's writes are not seen.
    __tsan_ignore_thread_begin();
    __tsan_acquire(event);
    // The receiving thread's queue: a thread that posted to it grew its storage under Qt's mutex.
    if (QThreadData *thread = QObjectPrivate::get(static_cast<QObject *>(data[0]))->threadData.loadRelaxed()) {
        notePostedEventQueue(thread);
        const QVector<QPostEvent> &queue = thread->postEventList;
        __tsan_acquire(*reinterpret_cast<void *const *>(&queue));
    }
    if (event->type() == QEvent::MetaCall) {
        auto *call = static_cast<QMetaCallEvent *>(event);
        __tsan_acquire(senderKey(call->sender()));
        // The argument copies lie between the pointers and the types in one array.
        void **args = call->args();
        const auto count = reinterpret_cast<void *const *>(call->types()) - args;
        for (std::ptrdiff_t i = 1; args && i < count; ++i)
            __tsan_acquire(args[i]);
        slot = slotObjectOf(call);
    }
    __tsan_ignore_thread_end();
    heldSlot.hold(slot);
    return false;
}

using InvokeMethodImpl = bool (*)(QObject *, QtPrivate::QSlotObjectBase *, Qt::ConnectionType, void *);

InvokeMethodImpl qtInvokeMethodImpl()
{
    static const auto impl = reinterpret_cast<InvokeMethodImpl>(
        dlsym(RTLD_NEXT,
              "_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv"));
    return impl;
}

} // namespace

void installQueuedHandover()
{
    static QSignalSpyCallbackSet callbacks = { signalBegin, nullptr, signalEnd, nullptr };
    qt_register_signal_spy_callbacks(&callbacks);
    __sanitizer_install_malloc_and_free_hooks(allocated, freeing);
    QInternal::registerCallback(QInternal::EventNotifyCallback, delivering);
    installJsonRefCounts();
}

} // namespace kavrin::test::tsan

// Replaces QtCore's own for the calls this program makes (QtCore's calls to itself stay bound
// inside it): the event that carries the slot object, allocated within, is released at
// allocation like a queued signal's, and the slot object with its captures was made before.
bool QMetaObject::invokeMethodImpl(QObject *object, QtPrivate::QSlotObjectBase *slot, Qt::ConnectionType type,
                                   void *ret)
{
    if (object)
        kavrin::test::tsan::notePostedEventQueue(QObjectPrivate::get(object)->threadData.loadRelaxed());
    kavrin::test::tsan::beginHandover();
    const bool invoked = kavrin::test::tsan::qtInvokeMethodImpl()(object, slot, type, ret);
    kavrin::test::tsan::endHandover();
    return invoked;
}

// Built without ThreadSanitizer's instrumentation: the report hook runs inside the sanitizer's own
// report, where instrumented code would re-enter it. No lock is taken for the same reason.
#include "support/sanitizers/qtinternalraces.h"

#include <QtCore/private/qthread_p.h>

#include <atomic>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace __tsan {
class ReportDesc;
// The sanitizer's hook for every report; true drops it.
bool OnReport(const ReportDesc *report, bool suppressed);
} // namespace __tsan

namespace kavrin::test::tsan {
namespace {

constexpr int MaxThreads = 4096;
std::atomic<QThreadData *> threads[MaxThreads];
std::atomic<int> threadsUsed { 0 };
// One bit per hashed thread data: a free of any other block leaves the table unread.
constexpr int FilterBits = 1 << 14;
std::atomic<std::uint64_t> noted[FilterBits / 64];
// The last thread data this thread noted, valid while no noted one has been freed since.
std::atomic<unsigned> forgotten { 0 };
thread_local QThreadData *lastNoted = nullptr;
thread_local unsigned lastNotedAt = 0;

unsigned filterBit(const volatile void *p)
{
    return unsigned((reinterpret_cast<std::uintptr_t>(p) >> 4) % FilterBits);
}

// The parts of a report read here, as the runtime lays them out: the report's kind, then vectors
// (begin, end, capacity) of its stacks and of its memory accesses; an access's place, size and
// stack; a stack's symbolized frames, each with the path of its module.
template<typename T> struct RuntimeVector
{
    T *begin;
    T *end;
    T *last;
};

struct RuntimeFrame
{
    RuntimeFrame *next;
    std::uintptr_t address;
    const char *module;
};

struct RuntimeStack
{
    RuntimeFrame *frames;
};

struct RuntimeAccess
{
    int thread;
    std::uintptr_t address;
    int size;
    bool write;
    bool atomic;
    std::uintptr_t externalTag;
    RuntimeVector<char> mutexes;
    RuntimeStack *stack;
};

struct RuntimeReport
{
    int kind;
    std::uintptr_t tag;
    RuntimeVector<void *> stacks;
    RuntimeVector<RuntimeAccess *> accesses;
};

constexpr int DataRace = 0;

bool inQueueStorage(std::uintptr_t address, int size)
{
    const int used = std::min(threadsUsed.load(std::memory_order_acquire), MaxThreads);
    for (int i = 0; i < used; ++i) {
        QThreadData *thread = threads[i].load(std::memory_order_acquire);
        if (!thread)
            continue;
        const QVector<QPostEvent> &queue = thread->postEventList;
        const auto *storage = *reinterpret_cast<const QArrayData *const *>(&queue);
        if (!storage || storage->alloc == 0) // the shared empty one: never written
            continue;
        const auto begin = reinterpret_cast<std::uintptr_t>(storage);
        const std::uintptr_t end = begin + std::uintptr_t(storage->offset) + storage->alloc * sizeof(QPostEvent);
        if (address >= begin && address + std::uintptr_t(size) <= end)
            return true;
    }
    return false;
}

// The folder of this program, where the libraries built with it lie too.
char ownFolder[PATH_MAX];
std::size_t ownFolderLength = 0;

__attribute__((constructor)) void findOwnFolder()
{
    const ssize_t length = readlink("/proc/self/exe", ownFolder, sizeof ownFolder - 1);
    if (length <= 0)
        return;
    ownFolder[length] = '\0';
    if (char *slash = std::strrchr(ownFolder, '/')) {
        slash[1] = '\0';
        ownFolderLength = std::size_t(slash + 1 - ownFolder);
    }
}

bool onlySystemFrames(const RuntimeStack *stack)
{
    if (!stack || !stack->frames || ownFolderLength == 0)
        return false;
    for (const RuntimeFrame *frame = stack->frames; frame; frame = frame->next) {
        if (!frame->module || std::strncmp(frame->module, ownFolder, ownFolderLength) == 0)
            return false;
    }
    return true;
}

bool isQtInternal(const RuntimeReport &report)
{
    if (report.kind != DataRace || report.accesses.begin == report.accesses.end)
        return false;
    bool inQueue = true;
    bool systemOnly = true;
    for (auto *const *access = report.accesses.begin; access != report.accesses.end; ++access) {
        inQueue = inQueue && inQueueStorage((*access)->address, (*access)->size);
        systemOnly = systemOnly && onlySystemFrames((*access)->stack);
    }
    return inQueue || systemOnly;
}

} // namespace

void notePostedEventQueue(QThreadData *thread)
{
    const unsigned now = forgotten.load(std::memory_order_acquire);
    if (!thread || (thread == lastNoted && now == lastNotedAt))
        return;
    lastNoted = thread;
    lastNotedAt = now;
    const int used = std::min(threadsUsed.load(std::memory_order_acquire), MaxThreads);
    for (int i = 0; i < used; ++i) {
        if (threads[i].load(std::memory_order_relaxed) == thread)
            return;
    }
    const unsigned bit = filterBit(thread);
    noted[bit / 64].fetch_or(std::uint64_t(1) << (bit % 64), std::memory_order_relaxed);
    for (int i = 0; i < MaxThreads; ++i) {
        QThreadData *empty = nullptr;
        if (threads[i].compare_exchange_strong(empty, thread, std::memory_order_acq_rel)) {
            int seen = threadsUsed.load(std::memory_order_relaxed);
            while (seen < i + 1 && !threadsUsed.compare_exchange_weak(seen, i + 1, std::memory_order_acq_rel)) { }
            return;
        }
    }
}

void forgetPostedEventQueue(const volatile void *block)
{
    const unsigned bit = filterBit(block);
    if (!(noted[bit / 64].load(std::memory_order_relaxed) & (std::uint64_t(1) << (bit % 64))))
        return;
    const int used = std::min(threadsUsed.load(std::memory_order_acquire), MaxThreads);
    for (int i = 0; i < used; ++i) {
        QThreadData *thread = threads[i].load(std::memory_order_relaxed);
        if (thread == block && threads[i].compare_exchange_strong(thread, nullptr, std::memory_order_acq_rel))
            forgotten.fetch_add(1, std::memory_order_acq_rel);
    }
}

} // namespace kavrin::test::tsan

bool __tsan::OnReport(const ReportDesc *desc, bool suppressed)
{
    if (suppressed)
        return true;
    // Set by the self-test that shows these reports are real without this hook.
    if (std::getenv("KAVRIN_TSAN_KEEP_QT_REPORTS"))
        return false;
    return kavrin::test::tsan::isQtInternal(*reinterpret_cast<const kavrin::test::tsan::RuntimeReport *>(desc));
}

// Operating-system services on Linux: QStorageInfo, QScreen, stderr, gettid, thread names, getuid, madvise,
// malloc_trim.
#include "platform/os/os.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMutex>
#include <QScreen>
#include <QStorageInfo>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <malloc.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform {
namespace {

// The allocator gives each thread that allocates at the same time as another an arena of its own, up to eight
// per core, and what a worker thread frees at the top of its own arena stays resident: malloc_trim gives back the
// free pages inside every arena, but trims only the main arena's top. A workspace's socket thread parses every
// sensor message, so after a large one its arena's top stayed: 35 MiB of a 30 MB configuration reply over the
// main window's connect, and with two to four arenas sometimes as much, depending on which arena the thread got.
// One arena keeps all of it where malloc_trim reaches (nothing stays); the live picture at 200 pushes a second
// cost the GUI thread the same per frame. Set before main, before any thread.
[[maybe_unused]] const bool arenasBounded = [] {
#ifdef __GLIBC__
    return mallopt(M_ARENA_MAX, 1) == 1;
#else
    return true;
#endif
}();

QMutex providerMutex; // guards diskProvider()

DiskSpaceProvider &diskProvider()
{
    static DiskSpaceProvider provider;
    return provider;
}

DiskSpace realDiskSpace(const QString &path)
{
    if (path.isEmpty())
        return {};
    QString dir = QFileInfo(path).absoluteFilePath();
    while (!QFileInfo::exists(dir)) {
        const QString parent = QFileInfo(dir).absolutePath();
        if (parent == dir)
            return {};
        dir = parent;
    }
    const QStorageInfo storage(dir);
    if (!storage.isValid() || !storage.isReady())
        return {};
    DiskSpace space;
    space.ok = true;
    space.freeForCaller = quint64(qMax<qint64>(0, storage.bytesAvailable()));
    space.total = quint64(qMax<qint64>(0, storage.bytesTotal()));
    space.totalFree = quint64(qMax<qint64>(0, storage.bytesFree()));
    return space;
}

} // namespace

DiskSpace diskSpace(const QString &path)
{
    DiskSpaceProvider provider;
    {
        QMutexLocker lock(&providerMutex);
        provider = diskProvider();
    }
    return provider ? provider(path) : realDiskSpace(path);
}

void setDiskSpaceProviderForTesting(DiskSpaceProvider provider)
{
    QMutexLocker lock(&providerMutex);
    diskProvider() = std::move(provider);
}

QSize desktopResolution()
{
    const QScreen *screen
        = qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
    if (!screen)
        return QSize(1920, 1080);
    const QSize size = screen->geometry().size();
    const qreal ratio = screen->devicePixelRatio();
    return QSize(int(std::lround(size.width() * ratio)), int(std::lround(size.height() * ratio)));
}

QSize primaryScreenSize()
{
    const QScreen *screen
        = qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
    return screen ? screen->size() : QSize();
}

void debugOutput(const QString &line)
{
    QByteArray bytes = line.toUtf8();
    bytes.append('\n');
    const char *data = bytes.constData();
    size_t left = size_t(bytes.size());
    while (left > 0) {
        const ssize_t n = ::write(STDERR_FILENO, data, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        data += n;
        left -= size_t(n);
    }
}

quint64 nativeThreadId()
{
    return quint64(::syscall(SYS_gettid));
}

void setCurrentThreadName(const QString &name)
{
    constexpr int MaxNameBytes = 15; // the kernel's TASK_COMM_LEN less the terminating zero
    QByteArray bytes = name.toUtf8().left(MaxNameBytes);
    ::pthread_setname_np(::pthread_self(), bytes.constData());
}

quint64 userId()
{
    return quint64(::getuid());
}

void releasePages(void *begin, std::size_t size)
{
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const auto start = (std::uintptr_t(begin) + page - 1) / page * page;
    const auto end = (std::uintptr_t(begin) + size) / page * page;
    if (end > start)
        (void)madvise(reinterpret_cast<void *>(start), end - start, MADV_DONTNEED);
}

void releaseFreedMemory()
{
#ifdef __GLIBC__
    (void)malloc_trim(0);
#endif
}

} // namespace platform

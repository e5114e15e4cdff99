// Operating-system services: disk space, screen sizes, debugger output, thread ids and names, user ids, memory release.
#pragma once

#include <QSize>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>

namespace platform {

// Byte counts of the storage that holds a path.
struct DiskSpace
{
    bool ok = false;
    quint64 freeForCaller = 0;
    quint64 total = 0;
    quint64 totalFree = 0;
};

// Space of the storage that holds path (or its nearest existing parent folder).
// An empty path or unusable storage gives {false, 0, 0, 0}. Any thread.
DiskSpace diskSpace(const QString &path);

// Replaces the disk-space query (tests); an empty function restores the real one.
using DiskSpaceProvider = std::function<DiskSpace(const QString &path)>;
void setDiskSpaceProviderForTesting(DiskSpaceProvider provider);

// Pixel size of the primary screen; 1920 x 1080 without a screen. GUI thread.
QSize desktopResolution();

// Size of the primary screen in device-independent pixels; an invalid size without a GUI
// application or without a screen. GUI thread.
QSize primaryScreenSize();

// Writes the line as UTF-8 plus a line feed to the debugger output (stderr) in one write.
void debugOutput(const QString &line);

// The operating system's identifier of the calling thread.
quint64 nativeThreadId();

// Names the calling thread as the system lists it (/proc/PID/task/TID/comm), cut to the system's 15 bytes: for
// threads that no QThread names. Any thread.
void setCurrentThreadName(const QString &name);

// The operating system's identifier of the user running the program.
quint64 userId();

// Hands the pages of [begin, begin + size) back to the system while keeping the addresses: the next
// read of a page finds zeros. Only whole pages inside the range go. Any thread.
void releasePages(void *begin, std::size_t size);

// Hands freed heap memory that the allocator keeps for reuse back to the system. Any thread.
void releaseFreedMemory();

} // namespace platform

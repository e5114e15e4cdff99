// Bytes this process has read from files and sockets so far (Linux's /proc/self/io), for tests that
// check a file was refused without being read.
#pragma once

#include <QFile>
#include <QtGlobal>

namespace kavrin::test {

inline qint64 bytesReadByProcess()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    // "rchar: N" counts every read(2) of the process, read from the page cache or not.
    for (const QByteArray &line : io.readAll().split('\n')) {
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

} // namespace kavrin::test

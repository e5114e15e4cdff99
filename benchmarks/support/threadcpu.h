// The CPU each named thread of this process has used so far, from /proc/self/task/*/stat.
#pragma once

#include <QDir>
#include <QFile>
#include <QMap>
#include <QString>

#include <unistd.h>

namespace kavrin::bench {

// Thread name -> seconds of CPU (user and system), threads of the same name added up. Threads that have
// ended are missing, so compare two readings only over a stretch in which the same threads ran.
inline QMap<QString, double> threadCpuSeconds()
{
    QMap<QString, double> seconds;
    const double tick = double(sysconf(_SC_CLK_TCK));
    const QStringList tasks = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &task : tasks) {
        QFile file(QStringLiteral("/proc/self/task/%1/stat").arg(task));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray stat = file.readAll();
        // "pid (name) state ..." where the name may hold spaces and brackets: it ends at the last ')'.
        const int open = stat.indexOf('(');
        const int close = stat.lastIndexOf(')');
        if (open < 0 || close < open)
            continue;
        const QString name = QString::fromUtf8(stat.mid(open + 1, close - open - 1));
        const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
        // After the name: state is field 0, utime field 11, stime field 12.
        if (fields.size() < 13)
            continue;
        seconds[name] += (fields.at(11).toDouble() + fields.at(12).toDouble()) / tick;
    }
    return seconds;
}

// What each thread used between two readings, the names of `after`.
inline QMap<QString, double> threadCpuSince(const QMap<QString, double> &before, const QMap<QString, double> &after)
{
    QMap<QString, double> used;
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        used[it.key()] = it.value() - before.value(it.key());
    return used;
}

} // namespace kavrin::bench

// The process's resident size from /proc/self/status and the allocator's bytes in use, a log destination that keeps
// only line lengths and a configuration reply as large as the frame limit allows, for tests of what reading a message
// costs in memory.
#pragma once

#include "core/logger.h"

#include <QByteArray>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <atomic>

#include <malloc.h>

namespace kavrin::test {

// A field of /proc/self/status ("VmRSS:", "VmHWM:") in bytes, -1 when missing.
inline qint64 statusBytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return -1;
}

// The bytes the allocator has handed out and not had back, the free pages it holds given back first: unlike the
// resident size, it moves only with what the program keeps.
inline qint64 heapInUse()
{
    malloc_trim(0);
    return qint64(mallinfo2().uordblks);
}

// Starts a new peak: VmHWM is set back to the present resident size.
inline bool resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

// Takes every line as the program's log file does, and keeps only the length of the longest.
class LongestLineDestination : public QsLogging::Destination
{
public:
    void write(const QString &message, QsLogging::Level) override
    {
        const qint64 size = message.size();
        qint64 seen = longest.load();
        while (size > seen && !longest.compare_exchange_weak(seen, size)) { }
    }
    bool isValid() override { return true; }

    std::atomic<qint64> longest { 0 };
};

// The text of a "Get" reply carrying configuration, whose "Serial" "SerialStartChar" is a list of count
// nine-digit numbers (3 000 000 of them make 30 MB), built as text: a QJsonArray that long would itself cost
// more than the reader is allowed.
inline QByteArray getReplyWithLongStartList(QJsonObject configuration, int count)
{
    QJsonObject communication = configuration.value("Communication").toObject();
    QJsonObject serial = communication.value("Serial").toObject();
    serial.insert("SerialStartChar", QStringLiteral("@start@"));
    communication.insert("Serial", serial);
    configuration.insert("Communication", communication);
    const QJsonObject reply { { "Order", "Get" },
                              { "ProjectUuid", configuration.value("CurrentProjectId") },
                              { "MessageInfo", QJsonObject { { "Msgcode", 0 }, { "Msg", "" } } },
                              { "ConcreteReply", configuration } };
    QByteArray text = QJsonDocument(reply).toJson(QJsonDocument::Compact);
    QByteArray list = "[";
    list.reserve(count * 10 + 2);
    for (int i = 0; i < count; ++i) {
        list += QByteArray::number(100000000 + i);
        list += ',';
    }
    list[list.size() - 1] = ']';
    text.replace("\"@start@\"", list);
    return text;
}

} // namespace kavrin::test

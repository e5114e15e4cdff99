// The process-wide logger and the log statement macros (QLOG_INFO() << "text" << value;).
#pragma once

#include <QDebug>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class QThreadPool;

namespace QsLogging {

enum Level { TraceLevel = 0, DebugLevel, InfoLevel, WarnLevel, ErrorLevel, FatalLevel, OffLevel };

// The five-character text of a level in a log line; unknown values print as "INFO ".
const char *levelName(int level);

// A place log lines go to. write() runs only on the logger's writer thread,
// under the logger mutex, so a destination is never entered concurrently.
class Destination
{
public:
    virtual ~Destination() = default;
    virtual void write(const QString &message, Level level) = 0;
    // The same line as UTF-8 bytes (no line end), as the logger queues it; a destination that writes bytes
    // takes them as they are.
    virtual void writeUtf8(const char *line, int size, Level level) { write(QString::fromUtf8(line, size), level); }
    virtual bool isValid() = 0;
    // Around the lines that waited together for the writer thread: a destination may hold
    // them back until endBatch(). Writer thread.
    virtual void beginBatch() { }
    virtual void endBatch() { }
};
using DestinationPtr = std::shared_ptr<Destination>;

class Logger
{
public:
    // The logger, created on first use.
    static Logger &instance();
    // Writes out every queued line and releases the destinations; the logger is then
    // fresh again (threshold Info, no destinations).
    static void destroyInstance();

    Level loggingLevel() const { return Level(m_level.load(std::memory_order_relaxed)); }
    void setLoggingLevel(Level level) { m_level.store(int(level), std::memory_order_relaxed); }

    // Set-up only, GUI thread, before lines of other threads need it.
    void addDestination(DestinationPtr destination);

    // Passes one finished line to every destination in order. Runs on the writer thread.
    void write(const QString &message, Level level);
    // As write(), but only to the first destinationCount destinations: those that
    // existed when the line was finished.
    void write(const QString &message, Level level, int destinationCount);

    // Queues a finished line for the writer thread. Any thread.
    void enqueue(const QString &line, Level level);
    // Writes every queued line, oldest first, then flushes the destinations. Writer thread.
    void writeQueued();

    // One statement under construction; finishes and queues its line when destroyed.
    class Helper
    {
    public:
        explicit Helper(Level level);
        ~Helper();
        Helper(const Helper &) = delete;
        Helper &operator=(const Helper &) = delete;

        QDebug &stream() { return m_stream; }

    private:
        void writeToLog();

        Level m_level;
        QString m_buffer;
        QDebug m_stream; // writes into m_buffer; declared after it
    };

private:
    // A line in the queue's bytes: the lines are copied there as UTF-8 by the threads that finish them, so the
    // writer thread frees nothing that another thread allocated, and none of them waits on the allocator for it.
    struct QueuedLine
    {
        size_t offset;
        int size;
        Level level;
        int destinationCount; // destinations that existed when the line was finished
    };

    Logger();
    ~Logger();

    std::atomic<int> m_level { InfoLevel };
    std::unique_ptr<QThreadPool> m_pool; // at most one thread: lines keep their order
    std::unique_ptr<std::mutex> m_mutex; // guards m_destinations while a line passes through them
    std::vector<DestinationPtr> m_destinations;
    std::atomic<int> m_destinationCount { 0 }; // size of m_destinations, readable without the mutex
    std::mutex m_queueMutex; // guards m_queue, m_queueBytes and m_writerQueued
    std::vector<QueuedLine> m_queue;
    std::string m_queueBytes;
    bool m_writerQueued = false; // a writer task is started and has not yet found the queue empty
};

// A source's path from the project root: the "../" a compiler cache puts before paths it hands over relative to the
// build folder is dropped.
constexpr const char *sourceName(const char *file)
{
    while (file[0] == '.' && file[1] == '.' && file[2] == '/')
        file += 3;
    return file;
}

} // namespace QsLogging

#define QLOG_STATEMENT_(level)                                                                                         \
    if (::QsLogging::Logger::instance().loggingLevel() > (level)) {                                                    \
    } else                                                                                                             \
        ::QsLogging::Logger::Helper(level).stream() << ::QsLogging::sourceName(__FILE__) << '@' << __LINE__

#define QLOG_TRACE() QLOG_STATEMENT_(::QsLogging::TraceLevel)
#define QLOG_DEBUG() QLOG_STATEMENT_(::QsLogging::DebugLevel)
#define QLOG_INFO() QLOG_STATEMENT_(::QsLogging::InfoLevel)
#define QLOG_WARN() QLOG_STATEMENT_(::QsLogging::WarnLevel)
#define QLOG_ERROR() QLOG_STATEMENT_(::QsLogging::ErrorLevel)
#define QLOG_FATAL() QLOG_STATEMENT_(::QsLogging::FatalLevel)

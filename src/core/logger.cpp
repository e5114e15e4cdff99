// The process-wide logger: formats lines in the calling thread, writes them on one writer thread.
#include "core/logger.h"

#include "platform/os/os.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRunnable>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <limits>

namespace QsLogging {
namespace {

constexpr int maxStatementLength = 2048;

std::atomic<Logger *> loggerInstance { nullptr };
std::mutex instanceMutex; // guards creation and destruction of loggerInstance

// Drains the queue of finished lines on the pool thread; deleted by the pool after it ran.
class LogWriterRunnable : public QRunnable
{
public:
    explicit LogWriterRunnable(Logger *logger)
        : m_logger(logger)
    { }
    void run() override
    {
        // The pool keeps its one thread for good: named once, it shows as the log writer.
        thread_local const bool named = [] {
            platform::setCurrentThreadName(QStringLiteral("logWriter"));
            return true;
        }();
        (void)named;
        m_logger->writeQueued();
    }

private:
    Logger *m_logger;
};

// "yyyy-MM-ddThh:mm:ss.zzz" of the current local time. The local date and time of a
// second are looked up once per thread and second: a time-zone look-up costs far more
// than the rest of a line.
void appendTimeStamp(QString &line)
{
    struct SecondText
    {
        time_t second = -1;
        char text[64] = {};
    };
    thread_local SecondText cached;
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    if (now.tv_sec != cached.second) {
        tm local;
        localtime_r(&now.tv_sec, &local);
        std::snprintf(cached.text, sizeof cached.text, "%04d-%02d-%02dT%02d:%02d:%02d.", local.tm_year + 1900,
                      local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
        cached.second = now.tv_sec;
    }
    const int ms = int(now.tv_nsec / 1000000);
    const char millis[4] = { char('0' + ms / 100), char('0' + ms / 10 % 10), char('0' + ms % 10), '\0' };
    line.append(QLatin1String(cached.text)).append(QLatin1String(millis));
}

// "thread-<id>" of the calling thread, built once per thread.
const QString &threadTag()
{
    thread_local const QString tag = QStringLiteral("thread-%1").arg(platform::nativeThreadId());
    return tag;
}

} // namespace

const char *levelName(int level)
{
    switch (level) {
    case TraceLevel:
        return "TRACE";
    case DebugLevel:
        return "DEBUG";
    case InfoLevel:
        return "INFO ";
    case WarnLevel:
        return "WARN ";
    case ErrorLevel:
        return "ERROR";
    case FatalLevel:
        return "FATAL";
    case OffLevel:
        return "";
    default:
        return "INFO ";
    }
}

Logger &Logger::instance()
{
    Logger *logger = loggerInstance.load(std::memory_order_acquire);
    if (logger)
        return *logger;
    std::lock_guard<std::mutex> lock(instanceMutex);
    logger = loggerInstance.load(std::memory_order_relaxed);
    if (!logger) {
        logger = new Logger;
        loggerInstance.store(logger, std::memory_order_release);
    }
    return *logger;
}

void Logger::destroyInstance()
{
    std::lock_guard<std::mutex> lock(instanceMutex);
    Logger *logger = loggerInstance.load(std::memory_order_acquire);
    if (!logger)
        return;
    // The object itself stays allocated and is reset to a fresh state instead: a thread
    // that fetched it just before this call may still be finishing a statement.
    logger->m_pool->waitForDone(-1);
    {
        std::lock_guard<std::mutex> destinationsLock(*logger->m_mutex);
        logger->m_destinationCount.store(0, std::memory_order_release);
        logger->m_destinations.clear();
    }
    logger->m_pool->waitForDone(-1);
    logger->setLoggingLevel(InfoLevel);
}

Logger::Logger()
    : m_pool(std::make_unique<QThreadPool>())
    , m_mutex(std::make_unique<std::mutex>())
{
    m_pool->setMaxThreadCount(1);
    m_pool->setExpiryTimeout(-1);
    m_destinations.reserve(2);
}

Logger::~Logger()
{
    m_pool->waitForDone(-1);
    m_destinations.clear();
}

void Logger::addDestination(DestinationPtr destination)
{
    if (!destination)
        return;
    std::lock_guard<std::mutex> lock(*m_mutex);
    m_destinations.push_back(std::move(destination));
    m_destinationCount.store(int(m_destinations.size()), std::memory_order_release);
}

void Logger::write(const QString &message, Level level)
{
    write(message, level, std::numeric_limits<int>::max());
}

void Logger::write(const QString &message, Level level, int destinationCount)
{
    std::lock_guard<std::mutex> lock(*m_mutex);
    const size_t count = std::min(m_destinations.size(), size_t(std::max(0, destinationCount)));
    for (size_t i = 0; i < count; ++i)
        m_destinations[i]->write(message, level);
}

void Logger::enqueue(const QString &line, Level level)
{
    const int destinations = m_destinationCount.load(std::memory_order_acquire);
    if (destinations == 0)
        return; // nobody would receive it
    const QByteArray bytes = line.toUtf8();
    std::lock_guard<std::mutex> lock(m_queueMutex);
    m_queue.push_back(QueuedLine { m_queueBytes.size(), bytes.size(), level, destinations });
    m_queueBytes.append(bytes.constData(), size_t(bytes.size()));
    if (m_writerQueued)
        return;
    m_writerQueued = true;
    m_pool->start(new LogWriterRunnable(this), 0);
}

void Logger::writeQueued()
{
    // What a long burst left is given back; the usual batch keeps its room from one batch to the next.
    constexpr size_t keptBytes = size_t(1) << 20;
    std::vector<QueuedLine> batch;
    std::string bytes;
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(m_queueMutex);
            if (m_queue.empty()) {
                m_writerQueued = false;
                return;
            }
            batch.swap(m_queue);
            bytes.swap(m_queueBytes);
        }
        std::lock_guard<std::mutex> lock(*m_mutex);
        for (const DestinationPtr &destination : m_destinations)
            destination->beginBatch();
        for (const QueuedLine &queued : batch) {
            const size_t count = std::min(m_destinations.size(), size_t(std::max(0, queued.destinationCount)));
            for (size_t i = 0; i < count; ++i)
                m_destinations[i]->writeUtf8(bytes.data() + queued.offset, queued.size, queued.level);
        }
        // Lines that were waiting together reach the files together: one flush per batch.
        for (const DestinationPtr &destination : m_destinations)
            destination->endBatch();
        batch.clear();
        bytes.clear();
        if (bytes.capacity() > keptBytes)
            std::string().swap(bytes);
    }
}

Logger::Helper::Helper(Level level)
    : m_level(level)
    , m_stream(&m_buffer)
{
    m_buffer.reserve(240);
}

Logger::Helper::~Helper()
{
    writeToLog();
}

void Logger::Helper::writeToLog()
{
    QString text = m_buffer;
    if (text.size() > maxStatementLength) {
        text.truncate(maxStatementLength - 3);
        text.append(QLatin1String("..."));
    }

    QString line;
    line.reserve(text.size() + 64);
    line.append(QLatin1String(levelName(m_level)));
    line.append(QLatin1Char(' '));
    appendTimeStamp(line);
    line.append(QLatin1Char(' '));
    line.append(threadTag());
    const QCoreApplication *app = QCoreApplication::instance();
    if (app && QThread::currentThread() == app->thread())
        line.append(QLatin1String("[main]"));
    line.append(QLatin1Char(' '));
    line.append(text);

    Logger::instance().enqueue(line, m_level);
}

} // namespace QsLogging

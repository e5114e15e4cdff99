// The process-wide logger: formats lines in the calling thread, writes them on one writer thread.
#include "core/logger.h"

#include "platform/os/os.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRunnable>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <limits>

namespace QsLogging {
namespace {

constexpr int maxStatementLength = 2048;

std::atomic<Logger *> loggerInstance{nullptr};
std::mutex instanceMutex; // guards creation and destruction of loggerInstance

// One finished line on its way to the destinations; deleted by the pool after it ran.
class LogWriterRunnable : public QRunnable
{
public:
    LogWriterRunnable(Logger *logger, QString line, Level level, int destinationCount)
        : m_logger(logger), m_line(std::move(line)), m_level(level), m_destinationCount(destinationCount)
    {
    }
    void run() override { m_logger->write(m_line, m_level, m_destinationCount); }

private:
    Logger *m_logger;
    QString m_line;
    Level m_level;
    int m_destinationCount;
};

} // namespace

const char *levelName(int level)
{
    switch (level) {
    case TraceLevel: return "TRACE";
    case DebugLevel: return "DEBUG";
    case InfoLevel: return "INFO ";
    case WarnLevel: return "WARN ";
    case ErrorLevel: return "ERROR";
    case FatalLevel: return "FATAL";
    case OffLevel: return "";
    default: return "INFO ";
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
    : m_pool(std::make_unique<QThreadPool>()), m_mutex(std::make_unique<std::mutex>())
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
    m_pool->start(new LogWriterRunnable(this, line, level, destinations), 0);
}

Logger::Helper::Helper(Level level) : m_level(level), m_stream(&m_buffer)
{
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
    line.append(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddThh:mm:ss.zzz")));
    line.append(QLatin1Char(' '));
    line.append(QStringLiteral("thread-%1").arg(platform::nativeThreadId()));
    const QCoreApplication *app = QCoreApplication::instance();
    if (app && QThread::currentThread() == app->thread())
        line.append(QLatin1String("[main]"));
    line.append(QLatin1Char(' '));
    line.append(text);

    Logger::instance().enqueue(line, m_level);
}

} // namespace QsLogging

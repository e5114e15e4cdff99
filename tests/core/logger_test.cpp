// Logger: line format, level filter, cut, ordering and flushing of the writer thread.
#include "core/logger.h"
#include "platform/os/os.h"
#include "support/collecting_destination.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QMutex>
#include <QRegularExpression>
#include <QStringList>

#include <atomic>
#include <memory>
#include <thread>

using kavrin::test::CollectingDestination;

namespace {

// Gives every test a new logger with one collecting destination at debug level. The test shares
// ownership of that destination, so its lines can still be read after the logger is gone.
class LoggerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QsLogging::Logger::destroyInstance();
        sink = std::make_shared<CollectingDestination>();
        // A fresh logger starts at info and would drop the debug statements that some tests count
        // on.
        QsLogging::Logger::instance().setLoggingLevel(QsLogging::DebugLevel);
        QsLogging::Logger::instance().addDestination(sink);
    }
    void TearDown() override { QsLogging::Logger::destroyInstance(); }

    // Ends the logger so that the writer thread has delivered everything before the lines are
    // read. Call it once, after the last statement: anything logged later goes to a new logger
    // that does not have this sink. TearDown() then destroys again, which has to be harmless
    // without an instance.
    QStringList flush()
    {
        QsLogging::Logger::destroyInstance();
        return sink->lines;
    }

    std::shared_ptr<CollectingDestination> sink;
};

TEST_F(LoggerTest, writesLevelTimeThreadSourceAndItems)
{
    // The statement must stay on the very next line, because this number is matched against the
    // line number in the output.
    const int line = __LINE__ + 1;
    QLOG_INFO() << "text" << QStringLiteral("q\"s") << 42;
    // Joined at once, so the second statement is queued after the first and the order of the two
    // lines is fixed.
    std::thread([] { QLOG_WARN() << "other"; }).join();

    const QStringList lines = flush();
    ASSERT_EQ(lines.size(), 2);
    // INFO is padded to five characters, hence two spaces before the time. A QString is quoted
    // with its inner quote escaped, a plain C string is not, and only the main thread carries
    // [main].
    const QRegularExpression mainLine(
        QStringLiteral("^INFO  \\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3} thread-\\d+\\[main\\] "
                       "tests/core/logger_test\\.cpp @ %1 text \"q\\\\\"s\" 42 $")
            .arg(line));
    EXPECT_TRUE(mainLine.match(lines[0]).hasMatch()) << lines[0].toStdString();
    const QRegularExpression otherLine(
        QStringLiteral("^WARN  \\S+ thread-\\d+ tests/core/logger_test\\.cpp @ \\d+ other $"));
    EXPECT_TRUE(otherLine.match(lines[1]).hasMatch()) << lines[1].toStdString();
}

TEST_F(LoggerTest, stampsTheLocalTimeAndTheThreadsOwnId)
{
    // Qt's own local time around the statement; the logger caches the local time per second.
    const QDateTime before = QDateTime::currentDateTime().addMSecs(-1);
    QLOG_INFO() << "now";
    const QDateTime after = QDateTime::currentDateTime().addMSecs(1);
    const quint64 ownId = platform::nativeThreadId();

    const QStringList lines = flush();
    ASSERT_EQ(lines.size(), 1);
    const QStringList fields = lines[0].split(QLatin1Char(' '));
    ASSERT_GE(fields.size(), 4);
    // Splitting at single spaces yields an empty field after the padded INFO, which puts the time
    // at index 2 and the thread at index 3.
    const QDateTime stamp = QDateTime::fromString(fields[2], QStringLiteral("yyyy-MM-ddThh:mm:ss.zzz"));
    ASSERT_TRUE(stamp.isValid()) << lines[0].toStdString();
    EXPECT_LE(before, stamp);
    EXPECT_LE(stamp, after);
    EXPECT_EQ(fields[3], QStringLiteral("thread-%1[main]").arg(ownId));
}

TEST_F(LoggerTest, filteredStatementsAreNotEvaluated)
{
    std::atomic<int> evaluated { 0 };
    auto item = [&evaluated] {
        ++evaluated;
        return 1;
    };
    QLOG_TRACE() << item();
    QLOG_DEBUG() << item();
    QsLogging::Logger::instance().setLoggingLevel(QsLogging::ErrorLevel);
    QLOG_WARN() << item();
    QLOG_FATAL() << item();
    // DEBUG passes the first level and FATAL the second, while TRACE and WARN are filtered, so the
    // item runs twice. Side effects in a log statement therefore depend on the level.
    EXPECT_EQ(evaluated, 2);
    const QStringList lines = flush();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(QLatin1String("DEBUG ")));
    EXPECT_TRUE(lines[1].startsWith(QLatin1String("FATAL ")));
}

TEST_F(LoggerTest, cutsLongStatementTextTo2048Characters)
{
    QLOG_INFO() << QByteArray(3000, 'x').constData();
    const QStringList lines = flush();
    ASSERT_EQ(lines.size(), 1);
    // The cut applies to the text from the source path on, not to the level, time and thread
    // before it. The 2048 characters include the path and the closing dots.
    const int textStart = lines[0].indexOf(QLatin1String("tests/core/"));
    ASSERT_GE(textStart, 0);
    const QString text = lines[0].mid(textStart);
    EXPECT_EQ(text.size(), 2048);
    EXPECT_TRUE(text.endsWith(QLatin1String("xxx...")));
}

TEST_F(LoggerTest, dropsLinesLoggedBeforeAnyDestination)
{
    // Drops the logger that SetUp() has already connected to the sink. The first error then finds
    // no destination, and it must not be kept for the one added later.
    QsLogging::Logger::destroyInstance();
    QLOG_ERROR() << "nobody listens";
    QsLogging::Logger::instance().addDestination(sink);
    QLOG_ERROR() << "heard";
    const QStringList lines = flush();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains(QLatin1String("heard")));
}

TEST_F(LoggerTest, keepsEveryLineWholeAndInOrderPerThread)
{
    constexpr int perThread = 2000;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < perThread; ++i)
                QLOG_INFO() << "t" << t << "i" << i << "end";
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    const QStringList lines = flush();
    ASSERT_EQ(lines.size(), 4 * perThread);
    const QRegularExpression shape(QStringLiteral(" t (\\d) i (\\d+) end $"));
    // Threads may interleave freely, so order is checked with one counter per thread: after index
    // 17 of a thread, its next line must hold 18.
    int next[4] = { 0, 0, 0, 0 };
    for (const QString &line : lines) {
        const QRegularExpressionMatch m = shape.match(line);
        ASSERT_TRUE(m.hasMatch()) << line.toStdString();
        const int t = m.captured(1).toInt();
        EXPECT_EQ(m.captured(2).toInt(), next[t]++);
    }
}

// Names are padded to five characters so that columns line up. 6 has an empty name, while 7 and -1
// lie outside the names and read as INFO.
TEST(LoggerLevels, namesEveryLevelAndFallsBackToInfo)
{
    const struct
    {
        int level;
        const char *name;
    } cases[] = { { 0, "TRACE" }, { 1, "DEBUG" }, { 2, "INFO " }, { 3, "WARN " }, { 4, "ERROR" },
                  { 5, "FATAL" }, { 6, "" },      { 7, "INFO " }, { -1, "INFO " } };
    for (const auto &c : cases)
        EXPECT_STREQ(QsLogging::levelName(c.level), c.name) << c.level;
}

TEST(LoggerLevels, freshLoggerStartsAtInfo)
{
    // Moves the level away from its default first; otherwise the check could not tell a reset from
    // a level that was never changed.
    QsLogging::Logger::instance().setLoggingLevel(QsLogging::TraceLevel);
    QsLogging::Logger::destroyInstance();
    EXPECT_EQ(QsLogging::Logger::instance().loggingLevel(), QsLogging::InfoLevel);
    QsLogging::Logger::destroyInstance();
}

} // namespace

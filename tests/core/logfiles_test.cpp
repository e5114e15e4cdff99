// Log files: set-up from data/Log/config.ini, truncation at start and rotation by line count.
#include "core/logdestinations.h"
#include "core/logger.h"
#include "core/logservice.h"
#include "support/collecting_destination.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <thread>
#include <vector>

namespace {

// Returns the lines without the empty piece that split() leaves after a final line end: "a\nb\n"
// gives a and b, so the size equals the number of lines written. A file that cannot be opened and
// an empty file both give an empty list, so a test that has to tell them apart must ask
// QFile::exists().
QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The logger is one instance for the whole process and the log folder is shared by these tests.
// Both are therefore cleared before and after each test, so that no destination, setting or file
// carries over.
class LogServiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The logger goes before the folder, so no destination of an earlier test is still in
        // place while its files are removed.
        QsLogging::Logger::destroyInstance();
        QDir(LogService::logFolder()).removeRecursively();
    }
    void TearDown() override
    {
        QsLogging::Logger::destroyInstance();
        QDir(LogService::logFolder()).removeRecursively();
    }
    // The name is appended without a separator, so logFolder() has to end in one.
    static QString logFile() { return LogService::logFolder() + QStringLiteral("log.txt"); }
};

// The inner block ends the service before the file is read, so the line has left the queue by
// then. The expected text ends in a space because the stream puts one after every item.
TEST_F(LogServiceTest, withoutConfigWritesDebugLinesToLogFile)
{
    {
        LogService service;
        QLOG_DEBUG() << "first";
        QLOG_TRACE() << "hidden";
    }
    const QStringList lines = readLines(logFile());
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith(QLatin1String("DEBUG ")));
    EXPECT_TRUE(lines[0].endsWith(QLatin1String(" first ")));
}

TEST_F(LogServiceTest, writtenLinesReachTheFileWhileTheServiceRuns)
{
    // A crash loses nothing the writer thread has already taken from its queue.
    LogService service;
    for (int i = 0; i < 50; ++i)
        QLOG_DEBUG() << "line" << i;
    // The writer thread runs on its own, so the file may lag behind the statements. The check is
    // repeated until all 50 lines are there or the macro's time runs out.
    QTRY_VERIFY(readLines(logFile()).size() == 50);
    EXPECT_TRUE(readLines(logFile()).last().endsWith(QLatin1String(" line 49 ")));
}

TEST_F(LogServiceTest, switchedOffDestinationsWriteNothing)
{
    // SetUp() removed the folder, so it has to exist again before the settings file can be placed
    // in it.
    QDir().mkpath(LogService::logFolder());
    {
        // The block matters: QSettings writes its values out at the latest when destroyed, and the
        // service below has to find them on disk.
        QSettings ini(LogService::logFolder() + QStringLiteral("config.ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("LogFile"), false);
        ini.setValue(QStringLiteral("LogConsole"), false);
    }
    {
        LogService service;
        QLOG_ERROR() << "nowhere";
    }
    // Asks for the file itself, since readLines() would also be empty for a file that was created
    // and left empty.
    EXPECT_FALSE(QFile::exists(logFile()));
}

// log23.txt lies within the numbers that rotation uses, yet a restart must leave it alone; only
// log.txt starts over.
TEST_F(LogServiceTest, restartEmptiesLogTxtButKeepsNumberedFiles)
{
    QDir().mkpath(LogService::logFolder());
    for (const QString &name : { QStringLiteral("log.txt"), QStringLiteral("log23.txt") }) {
        QFile old(LogService::logFolder() + name);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old run\n");
    }
    {
        LogService service;
    }
    EXPECT_TRUE(readLines(logFile()).isEmpty());
    EXPECT_EQ(readLines(LogService::logFolder() + QStringLiteral("log23.txt")), QStringList { "old run" });
}

// Each line holds its own number, so the first and last line of a file show exactly where rotation
// happened. The total is 500054: log1.txt takes 10001 to 20001, log2.txt starts at 20002, and
// log49.txt ends at 500049.
TEST(FileDestination, rotatesThroughFiftyFilesByLineCount)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto path = [&dir](int index) {
        return dir.filePath(index == 0 ? QStringLiteral("log.txt") : QStringLiteral("log%1.txt").arg(index));
    };
    QsLogging::FileDestination destination(path(0));
    // 10000 lines in the first file, 10001 in each of the other 49, then 5 back in log.txt.
    const int total = 10000 + 49 * 10001 + 5;
    for (int n = 1; n <= total; ++n)
        destination.write(QString::number(n), QsLogging::InfoLevel);

    const QStringList log1 = readLines(path(1));
    ASSERT_EQ(log1.size(), 10001);
    EXPECT_EQ(log1.first(), "10001");
    EXPECT_EQ(log1.last(), "20001");
    EXPECT_EQ(readLines(path(2)).first(), "20002");
    for (int index = 1; index < 50; ++index)
        EXPECT_EQ(readLines(path(index)).size(), 10001) << index;
    EXPECT_FALSE(QFile::exists(path(50)));
    EXPECT_EQ(readLines(path(0)), (QStringList { "500050", "500051", "500052", "500053", "500054" }));
}

TEST(FileDestination, firstFileHoldsTenThousandLines)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QsLogging::FileDestination destination(dir.filePath(QStringLiteral("log.txt")));
    for (int n = 1; n <= 10001; ++n)
        destination.write(QStringLiteral("中文 %1").arg(n), QsLogging::InfoLevel);
    const QStringList first = readLines(dir.filePath(QStringLiteral("log.txt")));
    ASSERT_EQ(first.size(), 10000);
    EXPECT_EQ(first.last(), QStringLiteral("中文 10000"));
    EXPECT_EQ(readLines(dir.filePath(QStringLiteral("log1.txt"))), QStringList { QStringLiteral("中文 10001") });
}

// Lines of several threads, of many lengths and not all ASCII, pass the writer thread in many batches: the file
// holds each whole, byte for byte what a text destination receives, and each thread's lines in their order.
TEST(FileDestination, holdsTheLoggersLinesOfManyThreadsWholeAndInOrder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("log.txt"));
    QsLogging::Logger::destroyInstance();
    auto texts = std::make_shared<kavrin::test::CollectingDestination>();
    QsLogging::Logger::instance().addDestination(std::make_shared<QsLogging::FileDestination>(path));
    QsLogging::Logger::instance().addDestination(texts);
    constexpr int threadCount = 4;
    constexpr int linesPerThread = 2000;
    // Gives lengths from 0 to 60 and alternates between a one-byte and a three-byte UTF-8
    // character: i = 61 gives an empty text, i = 62 a single e. Line lengths in bytes thus keep
    // changing within a batch.
    const auto tail = [](int i) { return QString(i % 61, QChar(i % 2 ? u'中' : u'e')); };
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([t, &tail] {
            for (int i = 0; i < linesPerThread; ++i)
                QLOG_INFO() << "线程" << t << i << tail(i);
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    // Destroying the logger writes out what is still queued. Before that, neither the file nor the
    // collected lines need be complete.
    QsLogging::Logger::destroyInstance();

    const QStringList lines = readLines(path);
    ASSERT_EQ(lines.size(), threadCount * linesPerThread);
    // Both destinations must also agree on how the threads' lines are interleaved, not only on
    // their content.
    EXPECT_EQ(lines, texts->lines);
    QVector<int> next(threadCount, 0);
    for (const QString &line : lines) {
        // What follows the marker is thread, index and quoted tail, as in: 2 17 "中中". The tails
        // contain no spaces, so the first two items are always the numbers.
        const QStringList items = line.section(QStringLiteral(" 线程 "), 1).split(QLatin1Char(' '));
        ASSERT_GE(items.size(), 2) << line.toStdString();
        const int t = items.at(0).toInt();
        ASSERT_TRUE(t >= 0 && t < threadCount) << line.toStdString();
        // Holds the index expected next from each thread; a lost, doubled or swapped line makes it
        // differ from the one read.
        const int i = next[t]++;
        EXPECT_EQ(items.at(1).toInt(), i) << line.toStdString();
        EXPECT_TRUE(line.endsWith(QStringLiteral(" %1 %2 \"%3\" ").arg(t).arg(i).arg(tail(i)))) << line.toStdString();
    }
}

// rotate() changes the string passed in. A name that does not fit the log.txt pattern must come
// back as it was.
TEST(FileDestination, rotateLeavesOtherNamesUnchanged)
{
    QTemporaryDir dir;
    QsLogging::FileDestination destination(dir.filePath(QStringLiteral("log.txt")));
    std::string other = "/tmp/log.log";
    destination.rotate(other);
    EXPECT_EQ(other, "/tmp/log.log");
    std::string base = "/tmp/log.txt";
    destination.rotate(base);
    EXPECT_EQ(base, "/tmp/log1.txt");
}

} // namespace

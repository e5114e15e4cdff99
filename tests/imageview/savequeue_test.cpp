// Saving pictures: the file names from the sensor's rename string, the bounded queue and the save jobs.
#include "imageview/saveimage.h"
#include "imageview/taskqueue.h"
#include "support/queuedspy.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>

#include <atomic>

#include <pthread.h>
#include <signal.h>
#include <sys/resource.h>
#include <time.h>

namespace {

using kavrin::test::QueuedSpy;

// Tests the saving of pictures in three layers: file and folder names, single save jobs run in the
// test's own thread, and the queue that hands jobs to a thread pool. The name tests use this fixed
// time so that expected names can be written out, while the jobs file under today's date. The
// queue tests block both pool threads to keep tasks waiting, add requests from the test thread,
// then let the pool go and count finish signals. TearDown() releases the pool and stops the
// threads even when a test ends early.
const QDateTime Moment(QDate(2026, 3, 4), QTime(5, 6, 7, 89));

SaveTask task(int index, bool raw = true, int resultType = 1)
{
    SaveTask t;
    t.index = index;
    t.raw = raw;
    t.resultType = resultType;
    t.picture = QImage(8, 6, QImage::Format_RGB32);
    // A new QImage has undefined pixels until it is filled.
    t.picture.fill(Qt::darkGray);
    return t;
}

QString fileName(const SaveTask &t)
{
    // makeFilePath() leaves out the extension, so it is added before the folder is cut off.
    return QFileInfo(SaveImage::makeFilePath("/save/day/ok", t, Moment) + SaveImage::extensionFor(t.saveFormat))
        .fileName();
}

} // namespace

TEST(SaveNames, separatorsPlaceholdersAndForbiddenCharacters)
{
    // The default name joins date, time, milliseconds, a six-digit index and the picture kind:
    // index 1 gives 000001, raw gives origin, otherwise render. A rename string replaces
    // everything but the kind, which is still appended with the chosen separator.
    const struct
    {
        const char *name;
        int separator;
        bool rename;
        // A QString rather than a char pointer, because one row holds a zero character that would
        // end a C string.
        QString renameString;
        bool raw;
        int resultType;
        int format;
        QString expected;
    } cases[] = {
        { "separator 0", 0, false, "", true, 1, 0, "20260304.050607.089.000001.origin.png" },
        { "separator 1", 1, false, "", true, 1, 0, "20260304_050607_089_000001_origin.png" },
        { "separator 2", 2, false, "", false, 1, 1, "20260304-050607-089-000001-render.bmp" },
        { "separator 3", 3, false, "", true, 1, 2, "20260304+050607+089+000001+origin.jpg" },
        { "separator 4", 4, false, "", true, 1, 0, "20260304 050607 089 000001 origin.png" },
        { "separator 5", 5, false, "", true, 1, 0, "20260304050607089000001origin.png" },
        { "other separator", 9, false, "", true, 1, 0, "20260304_050607_089_000001_origin.png" },
        { "placeholders", 0, true, "LineA_ProjectOKNG_ImageNumber", true, 1, 0, "LineA_OK_000001.origin.png" },
        { "all placeholders, NG", 1, true,
          "SystemYearMonthDay-SystemHourMinuteSecond-SystemMillisecond-ProjectOKNG-ImageType", false, 2, 0,
          "20260304-050607-089-NG-ImageType_render.png" },
        { "forbidden and control characters", 0, true, QString("a\\b/c:d*e?f\"g<h>i|j\tk") + QChar(0) + "l\x7fm", true,
          1, 0, "abcdefghijklm.origin.png" },
        { "a path in the name stays a name", 0, true, "../../x", true, 1, 0, "....x.origin.png" },
        { "nothing left: the default name", 0, true, "/:*?", true, 1, 0, "20260304.050607.089.000001.origin.png" },
        { "rename switch off ignores the string", 0, false, "LineA", true, 1, 0,
          "20260304.050607.089.000001.origin.png" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SaveTask t = task(1, c.raw, c.resultType);
        t.separator = c.separator;
        t.renameEnabled = c.rename;
        t.renameString = c.renameString;
        t.saveFormat = c.format;
        // fileName() keeps only the last part of the path, so the folder is checked on its own.
        const QString path = SaveImage::makeFilePath("/save/day/ok", t, Moment);
        EXPECT_EQ(fileName(t), c.expected);
        EXPECT_EQ(QFileInfo(path).path(), QStringLiteral("/save/day/ok")) << "always directly in the folder";
    }
}

TEST(SaveNames, longNamesFitTheFileNameLimit)
{
    SaveTask t = task(1);
    t.renameEnabled = true;
    t.renameString = QString(300, QLatin1Char('a'));
    const QString ascii = fileName(t);
    // The suffix .origin.png takes 11 bytes of the 255, which leaves 244 for the name.
    EXPECT_EQ(ascii, QString(244, QLatin1Char('a')) + ".origin.png");

    // Three bytes a character: the cut never splits one.
    t.renameString = QString(200, QChar(0x4E2D));
    const QString wide = fileName(t);
    EXPECT_LE(wide.toUtf8().size(), 255);
    // 81 characters take 243 bytes, 254 with the suffix; one more would make 257.
    EXPECT_EQ(wide, QString(81, QChar(0x4E2D)) + ".origin.png");
}

TEST(SaveNames, folderPerDayAndResult)
{
    const QDate day(2026, 12, 31);
    EXPECT_EQ(SaveImage::folderFor("/s", day, 1), QStringLiteral("/s/2026.12.31/ok"));
    // Only result 1 goes to ok; the other values tried here, 0 included, go to ng.
    for (int type : { 0, 2, 7 })
        EXPECT_EQ(SaveImage::folderFor("/s", day, type), QStringLiteral("/s/2026.12.31/ng"));
}

TEST(SaveJob, writesTheFileOrReportsWhyNot)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A plain file stands where the last case wants its save folder, so no day folder can be
    // created below it.
    QFile blocker(folder.filePath("not-a-folder"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    const struct
    {
        const char *name;
        QString savePath;
        int format;
        bool nullPicture;
        bool success;
    } cases[] = {
        { "png", folder.path(), 0, false, true },
        { "unknown format", folder.path(), 7, false, false },
        { "no picture", folder.path(), 0, true, false },
        { "save path is a file", folder.filePath("not-a-folder"), 0, false, false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SaveTask t = task(3);
        t.savePath = c.savePath;
        t.saveFormat = c.format;
        if (c.nullPicture)
            t.picture = QImage();
        auto *job = new SaveImage(t, nullptr);
        // The test runs the job directly and deletes it itself, so it must not be marked for
        // deletion by a pool.
        job->setAutoDelete(false);
        QList<QPair<int, bool>> finished;
        // A lambda connected without a receiver runs directly in the emitting thread, here the
        // test's own, so the list is complete when run() returns.
        QObject::connect(job, &SaveImage::signalSaveFinished, [&](int index, bool success) {
            finished.append({ index, success });
        });
        job->run();
        delete job;
        // Success and failure alike give exactly one signal. The size is asserted before element 0
        // is read.
        ASSERT_EQ(finished.size(), 1);
        EXPECT_EQ(finished[0].first, 3);
        EXPECT_EQ(finished[0].second, c.success);
    }
    // The job chooses its folder by the current date, so Moment cannot be used to find it.
    const QString ok = SaveImage::folderFor(folder.path(), QDate::currentDate(), 1);
    EXPECT_EQ(QDir(ok).entryList(QDir::Files).size(), 1) << "only the png case writes";
}

TEST(SaveJob, aWriteThatFailsHalfWayLeavesNoFileBehind)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A picture whose BMP file is about 700 KB, with detail everywhere.
    QImage big(600, 400, QImage::Format_RGB32);
    for (int y = 0; y < big.height(); ++y) {
        for (int x = 0; x < big.width(); ++x)
            big.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    }
    const auto save = [&](int index, const QImage &picture) {
        SaveTask t = task(index);
        t.savePath = folder.path();
        t.saveFormat = 1; // BMP
        t.picture = picture;
        SaveImage job(t, nullptr);
        job.setAutoDelete(false);
        bool success = false;
        QObject::connect(&job, &SaveImage::signalSaveFinished, [&](int, bool ok) { success = ok; });
        job.run();
        return success;
    };
    // The disk fills at 100 KB: a small picture fits, the big one is cut off by the failing write.
    rlimit before {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    // A write past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write fails with an error that the job can report.
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    // Only the soft limit is lowered, so the process may raise it again without extra rights.
    small.rlim_cur = 100 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool smallSaved = save(1, task(1).picture);
    const bool bigSaved = save(2, big);
    // The limit applies to the whole process. It is restored before the checks, since a failed
    // ASSERT there would leave the function early.
    setrlimit(RLIMIT_FSIZE, &before);
    signal(SIGXFSZ, oldHandler);

    EXPECT_TRUE(smallSaved);
    EXPECT_FALSE(bigSaved);
    const QDir ok(SaveImage::folderFor(folder.path(), QDate::currentDate(), 1));
    // Hidden files are listed too, so that a temporary file left over from the failed write would
    // be counted.
    const QStringList files = ok.entryList(QDir::Files | QDir::Hidden);
    ASSERT_EQ(files.size(), 1) << files.join(' ').toStdString();
    EXPECT_TRUE(files.first().contains("000001")) << "the small picture: " << files.first().toStdString();
    EXPECT_EQ(QImage(ok.filePath(files.first())).size(), QSize(8, 6));
    // With room again, the big picture is written whole.
    EXPECT_TRUE(save(3, big));
    EXPECT_EQ(ok.entryList(QDir::Files | QDir::Hidden).size(), 2);
}

namespace {

// A save queue on its own thread over a pool of two threads that the test can hold.
class QueueFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        pool.setMaxThreadCount(2);
        // The pool is put in place before the thread runs. Tests start the thread themselves, so
        // they can hold the pool first.
        queue.setPoolForTesting(&pool);
        // First: processTasks does not return until the queue stops.
        QObject::connect(&thread, &QThread::started, [this] { saveThread = pthread_self(); });
        QObject::connect(&thread, &QThread::started, &queue, &TaskQueue::processTasks);
        // The queue has to belong to the new thread when started is emitted; that makes
        // processTasks run there and not in the test's thread.
        queue.moveToThread(&thread);
    }
    void TearDown() override
    {
        // Frees pool tasks still held when a test stops at a failed ASSERT. Spare permits do no
        // harm.
        release.release(2);
        // The thread cannot finish while processTasks is running, so stop() comes before quit()
        // and wait().
        queue.stop();
        thread.quit();
        thread.wait();
        queue.jobs().waitForAll();
        // The held tasks use the semaphores, which are destroyed before the pool, so none may
        // still be running when the members go.
        pool.waitForDone();
    }

    // Occupies both pool threads. Each task gives a permit to held and then blocks on release;
    // taking two permits here means that both are running on return, so later jobs find no free
    // thread.
    void holdPool()
    {
        for (int i = 0; i < 2; ++i)
            pool.start([this] {
                held.release();
                release.acquire();
            });
        held.acquire(2);
    }

    SaveTask savedTask(int index)
    {
        SaveTask t = task(index);
        t.savePath = folder.path();
        return t;
    }

    int filesWritten() const
    {
        // Counts in today's ok folder, where tasks with the default result 1 end up.
        return QDir(SaveImage::folderFor(folder.path(), QDate::currentDate(), 1)).entryList(QDir::Files).size();
    }

    QTemporaryDir folder;
    QThreadPool pool;
    TaskQueue queue;
    QThread thread;
    QSemaphore held;
    QSemaphore release;
    // Written by the save thread as it starts, read by the test.
    std::atomic<pthread_t> saveThread {};
};

// Gives the CPU time the thread has used so far in milliseconds, or -1 if its clock cannot be
// found. Sleeping adds nothing to it, while spinning adds up to 1000 per second. The thread must
// still exist.
double threadCpuMs(pthread_t thread)
{
    clockid_t clock;
    if (pthread_getcpuclockid(thread, &clock) != 0)
        return -1;
    timespec spent {};
    clock_gettime(clock, &spent);
    // Two seconds and 500000 nanoseconds give 2000.5.
    return spent.tv_sec * 1e3 + spent.tv_nsec / 1e6;
}

} // namespace

TEST_F(QueueFixture, aFullQueueDropsTheNewRequestAndKeepsItsBacklog)
{
    holdPool();
    thread.start();
    QueuedSpy finished(&queue, &TaskQueue::signalSaveFinished);
    // With the pool held, nothing leaves the queue: the first ten requests return true, the
    // eleventh returns false, and the backlog stays as it was.
    for (int i = 1; i <= 11; ++i)
        EXPECT_EQ(queue.addTasks({ savedTask(i) }), i <= TaskQueue::MaxPending) << i;
    // A request of two tasks does not fit in one free place either.
    EXPECT_EQ(queue.pendingCount(), TaskQueue::MaxPending);

    release.release(2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 10; }, 10000));
    QTest::qWait(100); // and no more finish within this time
    EXPECT_EQ(finished.count(), 10);
    EXPECT_EQ(filesWritten(), 10);
}

TEST_F(QueueFixture, theLimitDiscardsJobsBeyondIt)
{
    thread.start();
    QueuedSpy finished(&queue, &TaskQueue::signalSaveFinished);
    holdPool();
    queue.setLimit(2);
    // addTasks() accepts all three tasks, though the limit is 2. The third is dropped later
    // without a finish signal, and the pending count still returns to 0.
    ASSERT_TRUE(queue.addTasks({ savedTask(1), savedTask(2) }));
    ASSERT_TRUE(queue.addTasks({ savedTask(3) }));
    release.release(2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 2; }, 10000));
    QTest::qWait(100); // and no more finish within this time
    EXPECT_EQ(finished.count(), 2);
    EXPECT_EQ(queue.pendingCount(), 0);
}

TEST_F(QueueFixture, aBusyPoolDoesNotMakeTheSaveThreadSpin)
{
    holdPool();
    thread.start();
    QueuedSpy finished(&queue, &TaskQueue::signalSaveFinished);
    ASSERT_TRUE(queue.addTasks({ savedTask(1) }));
    // The save thread stores its id as it starts; until then there is no clock to read.
    ASSERT_TRUE(QTest::qWaitFor([&] { return saveThread.load() != pthread_t {}; }, 5000));
    // Lets the work of starting up pass before the first reading.
    QTest::qWait(50);
    const double before = threadCpuMs(saveThread.load());
    ASSERT_GE(before, 0);
    QTest::qWait(2000);
    const double spent = threadCpuMs(saveThread.load()) - before;
    // 100 ms out of 2000 is 5 percent of one core; a busy loop would come close to the full 2000.
    EXPECT_LT(spent, 100.0) << "ms of CPU while the pool was held";
    release.release(2);
    // The waiting task must still go through once the pool is free, so a save thread that had
    // merely stopped would fail here.
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 1; }, 5000));
    EXPECT_EQ(filesWritten(), 1);
}

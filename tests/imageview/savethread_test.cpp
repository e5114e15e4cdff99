// The save queue's thread: its loop ends on stop, and a view waits for exactly the jobs it counted.
#include "imageview/jobcounter.h"
#include "imageview/taskqueue.h"

#include <gtest/gtest.h>

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <atomic>

namespace {

// The loop runs on its own thread while stop() is called from the test's thread, so this also
// covers a stop that comes while processTasks is starting or waiting.
TEST(SaveThread, loopRunsUntilStoppedFromAnotherThread)
{
    TaskQueue queue;
    QThread thread;
    QObject::connect(&thread, &QThread::started, &queue, &TaskQueue::processTasks);
    // The automatic connection picks its thread when started is emitted. The queue has moved by
    // then, so processTasks runs on the new thread.
    queue.moveToThread(&thread);
    thread.start();
    EXPECT_TRUE(thread.isRunning());
    queue.stop();
    // When processTasks returns, the thread goes on into its event loop, so without quit() the
    // wait would time out.
    thread.quit();
    EXPECT_TRUE(thread.wait(5000));
    EXPECT_TRUE(queue.isStopped());
}

TEST(SaveThread, stopBeforeTheLoopStartsStillEndsIt)
{
    TaskQueue queue;
    queue.stop();
    QThread thread;
    QObject::connect(&thread, &QThread::started, &queue, &TaskQueue::processTasks);
    queue.moveToThread(&thread);
    thread.start();
    thread.quit();
    EXPECT_TRUE(thread.wait(5000));
}

TEST(JobCounter, waitsForItsOwnJobsAndNotForOthers)
{
    JobCounter counter;
    QSemaphore foreignRelease;
    QSemaphore foreignStarted;
    QThreadPool pool;
    pool.setMaxThreadCount(3);
    pool.start([&] {
        foreignStarted.release();
        foreignRelease.acquire();
    });
    ASSERT_TRUE(foreignStarted.tryAcquire(1, 5000));

    std::atomic<int> finished { 0 };
    QSemaphore release;
    for (int i = 0; i < 2; ++i) {
        // Counting before the start keeps running() at 2 even if the pool has not picked up either
        // job yet.
        counter.begin();
        pool.start([&] {
            release.acquire();
            ++finished;
            counter.end();
        });
    }
    EXPECT_EQ(counter.running(), 2);
    release.release(2);
    // The foreign job still holds a pool thread here, so waiting for the whole pool would never
    // return.
    counter.waitForAll();
    EXPECT_EQ(finished.load(), 2);
    EXPECT_EQ(counter.running(), 0);
    foreignRelease.release();
    pool.waitForDone();
}

} // namespace

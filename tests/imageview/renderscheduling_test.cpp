// Render jobs in the pool: watcher reuse, held-back jobs never shown over newer ones, clean destruction.
#include "viewfixture.h"

#include <QCoreApplication>
#include <QMutex>
#include <QSemaphore>
#include <QSet>
#include <QThreadPool>
#include <QWaitCondition>

#include <thread>

namespace {

using kavrin::test::ViewFixture;

const QSize Size(32, 24);

// Holds the render jobs whose numbers are listed until released. Pool threads wait in it.
class JobGate
{
public:
    void hold(std::initializer_list<quint64> jobs)
    {
        QMutexLocker locker(&m_mutex);
        for (quint64 job : jobs)
            m_held.insert(job);
    }

    void releaseAll()
    {
        QMutexLocker locker(&m_mutex);
        m_held.clear();
        m_changed.wakeAll();
    }

    // Blocks while the job is held; counts the jobs that reached it.
    void pass(quint64 job)
    {
        QMutexLocker locker(&m_mutex);
        m_entered.insert(job);
        m_changed.wakeAll();
        while (m_held.contains(job))
            m_changed.wait(&m_mutex);
    }

    bool waitEntered(quint64 job)
    {
        QMutexLocker locker(&m_mutex);
        while (!m_entered.contains(job)) {
            if (!m_changed.wait(&m_mutex, 5000))
                return false;
        }
        return true;
    }

private:
    QMutex m_mutex; // guards both sets
    QWaitCondition m_changed;
    QSet<quint64> m_held;
    QSet<quint64> m_entered;
};

class RenderSchedulingTest : public ViewFixture
{
protected:
    void SetUp() override
    {
        makeView(Size);
        view->renderScheduler().setHook([this](quint64 job) { gate.pass(job); });
    }

    void TearDown() override
    {
        gate.releaseAll();
        ViewFixture::TearDown();
    }

    // Lets every finished job's signal arrive.
    static void settlePool()
    {
        ASSERT_TRUE(QTest::qWaitFor([] { return QThreadPool::globalInstance()->activeThreadCount() == 0; }, 5000));
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    JobGate gate;
};

TEST_F(RenderSchedulingTest, watchersAreReusedAndCappedAtTen)
{
    view->repaintResult();
    EXPECT_EQ(view->renderScheduler().watcherCount(), 1);
    ASSERT_TRUE(waitForRenders());

    // Renders that each finish before the next change alternate between two watchers.
    QList<int> used;
    for (int i = 0; i < 4; ++i) {
        view->repaintResult();
        used << view->renderScheduler().lastWatcherIndex();
        ASSERT_TRUE(waitForRenders());
    }
    EXPECT_EQ(used, (QList<int> { 1, 0, 1, 0 }));
    EXPECT_EQ(view->renderScheduler().watcherCount(), 2);

    // Busy watchers: every change while the others run gets a new watcher, up to ten.
    const quint64 next = view->renderScheduler().lastScheduledJob() + 1;
    QList<quint64> held;
    for (quint64 job = next; job < next + 12; ++job)
        held << job;
    for (quint64 job : held)
        gate.hold({ job });
    for (int i = 0; i < 10; ++i)
        view->repaintResult();
    EXPECT_EQ(view->renderScheduler().watcherCount(), 10);
    EXPECT_EQ(view->renderScheduler().lastWatcherIndex(), 9);
    view->repaintResult();
    EXPECT_EQ(view->renderScheduler().watcherCount(), 10);
    EXPECT_EQ(view->renderScheduler().lastWatcherIndex(), 0) << "the first watcher that did not take the previous job";
    view->repaintResult();
    EXPECT_EQ(view->renderScheduler().lastWatcherIndex(), 1);

    gate.releaseAll();
    ASSERT_TRUE(waitForRenders());
    EXPECT_EQ(view->renderScheduler().lastShownJob(), view->renderScheduler().lastScheduledJob());
}

TEST_F(RenderSchedulingTest, heldBackFirstJobNeverReplacesTheSecond)
{
    const quint64 first = view->renderScheduler().lastScheduledJob() + 1;
    gate.hold({ first });
    view->setImage(filled(Size, Qt::red));
    ASSERT_TRUE(gate.waitEntered(first));
    view->setImage(filled(Size, Qt::blue));
    ASSERT_TRUE(waitForRenders());
    EXPECT_EQ(view->renderedPixmap().toImage().pixelColor(5, 5), QColor(Qt::blue));

    gate.releaseAll();
    settlePool();
    EXPECT_EQ(view->renderScheduler().lastShownJob(), first + 1);
    EXPECT_EQ(view->renderedPixmap().toImage().pixelColor(5, 5), QColor(Qt::blue));
}

// Jobs write their result items from the pool and may finish out of order: the items of the newest job that wrote stay,
// whatever an older one stores or removes after it, and a cleared result takes no items of the jobs scheduled before.
TEST_F(RenderSchedulingTest, anOlderJobsResultItemsNeverReplaceANewerJobs)
{
    const auto item = [](const char *text) {
        PaintItem shown;
        shown.text = QString::fromUtf8(text);
        return shown;
    };
    const QString prefix = QStringLiteral("t1-result-");
    view->setImage(filled(Size, Qt::gray));
    ASSERT_TRUE(waitForRenders());
    const quint64 last = view->renderScheduler().lastScheduledJob();
    RenderState older = view->takeRenderState();
    older.jobNumber = last + 1;
    RenderState newer = view->takeRenderState();
    newer.jobNumber = last + 2;

    view->removeResultPaintItems(prefix, &newer);
    view->storeResultPaintItem(prefix + "0", item("スコア：72.0"), newer);
    // The older job, the language before a switch or the result before, finishes last.
    view->removeResultPaintItems(prefix, &older);
    view->storeResultPaintItem(prefix + "0", item("得分: 61.0"), older);
    view->storeResultPaintItem(prefix + "1", item("得分: 55.0"), older);
    EXPECT_EQ(view->drawnTexts().join('|').toStdString(), "スコア：72.0");
    EXPECT_EQ(newer.liveItems.value(prefix + "0").text.toStdString(), "スコア：72.0");

    // A render outside the scheduler draws what is current: it always writes.
    RenderState now = view->takeRenderState();
    view->storeResultPaintItem(prefix + "0", item("スコア：80.0"), now);
    EXPECT_EQ(view->drawnTexts().join('|').toStdString(), "スコア：80.0");

    // Cleared: the jobs scheduled until then leave nothing, the next one writes.
    view->repaintResult();
    const quint64 beforeClear = view->renderScheduler().lastScheduledJob();
    view->clearResult(false);
    RenderState scheduledBefore = view->takeRenderState();
    scheduledBefore.jobNumber = beforeClear;
    view->storeResultPaintItem(prefix + "0", item("スコア：80.0"), scheduledBefore);
    EXPECT_TRUE(view->drawnTexts().isEmpty()) << view->drawnTexts().join('|').toStdString();
    RenderState scheduledAfter = view->takeRenderState();
    scheduledAfter.jobNumber = beforeClear + 1;
    view->storeResultPaintItem(prefix + "0", item("スコア：91.0"), scheduledAfter);
    EXPECT_EQ(view->drawnTexts().join('|').toStdString(), "スコア：91.0");

    // Without its picture the view draws none of them.
    view->clearImage();
    ASSERT_TRUE(waitForRenders());
    EXPECT_TRUE(view->drawnTexts().isEmpty()) << view->drawnTexts().join('|').toStdString();
}

TEST_F(RenderSchedulingTest, renderDrawsThePictureOfWhenItWasScheduled)
{
    view->setImage(filled(Size, Qt::red));
    const RenderState scheduled = view->takeRenderState();
    view->setImage(filled(Size, Qt::green));
    EXPECT_EQ(view->paintResult(scheduled).pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(view->paintResult().pixelColor(1, 1), QColor(Qt::green));
}

TEST_F(RenderSchedulingTest, clearedPictureShowsAnEmptyRender)
{
    view->setImage(filled(Size, Qt::red));
    ASSERT_TRUE(waitForRenders());
    EXPECT_FALSE(view->renderedPixmap().isNull());
    view->clearImage();
    ASSERT_TRUE(waitForRenders());
    EXPECT_TRUE(view->renderedPixmap().isNull());
    EXPECT_TRUE(view->paintResult().isNull());
}

TEST_F(RenderSchedulingTest, destroyingTheViewMidRenderWaitsForItsOwnJobsOnly)
{
    // A foreign job holds one pool thread for the whole destruction.
    QSemaphore foreignStarted;
    QSemaphore foreignRelease;
    QThreadPool::globalInstance()->start([&] {
        foreignStarted.release();
        foreignRelease.acquire();
    });
    ASSERT_TRUE(foreignStarted.tryAcquire(1, 5000));

    view->setImage(filled(QSize(400, 300), Qt::gray));
    PaintItem dense;
    for (int i = 0; i < 20000; ++i)
        dense.points.push_back(cv::Point2f(float(i % 400), float(i / 400)));
    view->setPaintItem("templ-match-points", dense, true);
    const quint64 held = view->renderScheduler().lastScheduledJob() + 1;
    gate.hold({ held });
    view->repaintResult();
    ASSERT_TRUE(gate.waitEntered(held));

    std::thread releaser([this] { gate.releaseAll(); });
    view.reset(); // must not wait for the foreign job
    releaser.join();
    foreignRelease.release();
    QThreadPool::globalInstance()->waitForDone(5000);
}

} // namespace

// The ThreadSanitizer tree's model of Qt's event queue and of its JSON data's reference counts
// orders what a queued call hands over, and a shared container's reads before its free, and
// nothing else. Each scene runs in a child process of this program, whose sanitizer output is read.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

namespace {

// Plain data, written and read by the scenes with no lock: only what orders them decides.
int sharedNumber = 0;
QString sharedText;
// Relaxed: they tell a thread when to go on, and order nothing.
std::atomic<bool> ready { false };
std::atomic<QJsonObject *> sharedObject { nullptr };

void waitReady()
{
    while (!ready.load(std::memory_order_relaxed))
        QThread::yieldCurrentThread();
}

class Emitter : public QObject
{
    Q_OBJECT
signals:
    void text(QString value);
    void done();
};

std::unique_ptr<QThread> startThread(std::function<void()> body)
{
    std::unique_ptr<QThread> thread(QThread::create(std::move(body)));
    thread->start();
    return thread;
}

// The worker's writes reach the test thread only through a queued signal's delivery.
void receiveQueued(const std::function<void(Emitter &)> &emitFromWorker, const std::function<void()> &onDone)
{
    QEventLoop loop;
    QObject receiver;
    auto emitter = std::make_unique<Emitter>();
    QObject::connect(
        emitter.get(), &Emitter::done, &receiver,
        [&] {
            onDone();
            loop.quit();
        },
        Qt::QueuedConnection);
    Emitter *raw = emitter.get();
    auto worker = startThread([&emitFromWorker, raw] { emitFromWorker(*raw); });
    loop.exec();
    worker->wait();
}

} // namespace

// The scenes: only run as a child of the cases below.
TEST(QueuedHandoverScene, DISABLED_IntWithoutHandover)
{
    auto worker = startThread([] { sharedNumber = 1; });
    sharedNumber = 2;
    worker->wait();
}

TEST(QueuedHandoverScene, DISABLED_StringWithoutHandover)
{
    auto worker = startThread([] {
        sharedText = QString::number(42) + QStringLiteral(" units");
        ready.store(true, std::memory_order_relaxed);
    });
    waitReady();
    EXPECT_EQ(sharedText.size(), 8);
    worker->wait();
}

TEST(QueuedHandoverScene, DISABLED_IntBeforeQueuedSignal)
{
    int seen = 0;
    receiveQueued(
        [](Emitter &emitter) {
            sharedNumber = 7;
            emit emitter.done();
        },
        [&] { seen = sharedNumber; });
    EXPECT_EQ(seen, 7);
}

TEST(QueuedHandoverScene, DISABLED_StringThroughQueuedSignal)
{
    QString seen;
    QEventLoop loop;
    QObject receiver;
    Emitter emitter;
    QObject::connect(
        &emitter, &Emitter::text, &receiver,
        [&](const QString &value) {
            seen = value;
            seen.append(QLatin1Char('!'));
            loop.quit();
        },
        Qt::QueuedConnection);
    auto worker = startThread([&emitter] { emit emitter.text(QString::number(42) + QStringLiteral(" units")); });
    loop.exec();
    worker->wait();
    EXPECT_EQ(seen, QStringLiteral("42 units!"));
}

// A queued signal to the test thread orders the worker with the test thread only, not with a
// third thread that reads the worker's data on its own.
TEST(QueuedHandoverScene, DISABLED_QueuedSignalDoesNotOrderAThirdThread)
{
    auto third = startThread([] {
        waitReady();
        sharedNumber += 1;
    });
    receiveQueued(
        [](Emitter &emitter) {
            sharedNumber = 7;
            ready.store(true, std::memory_order_relaxed);
            emit emitter.done();
        },
        [] {});
    third->wait();
}

// A call posted with QMetaObject::invokeMethod carries what the worker wrote before it, its
// lambda's captures included, and nothing the worker writes after it.
void receiveInvoked(const std::function<void(QObject &receiver, QEventLoop &loop)> &invokeFromWorker)
{
    QEventLoop loop;
    QObject receiver;
    auto worker = startThread([&] { invokeFromWorker(receiver, loop); });
    loop.exec();
    worker->wait();
}

TEST(QueuedHandoverScene, DISABLED_CapturesThroughInvokedCall)
{
    QString seen;
    receiveInvoked([&seen](QObject &receiver, QEventLoop &loop) {
        sharedNumber = 7;
        const QString text = QString::number(42) + QStringLiteral(" units");
        QMetaObject::invokeMethod(
            &receiver,
            [&seen, &loop, text] {
                seen = text + QString::number(sharedNumber);
                loop.quit();
            },
            Qt::QueuedConnection);
    });
    EXPECT_EQ(seen, QStringLiteral("42 units7"));
}

TEST(QueuedHandoverScene, DISABLED_WriteAfterInvokedCall)
{
    receiveInvoked([](QObject &receiver, QEventLoop &loop) {
        QMetaObject::invokeMethod(
            &receiver,
            [&loop] {
                waitReady();
                sharedNumber += 1;
                loop.quit();
            },
            Qt::QueuedConnection);
        sharedNumber = 7;
        ready.store(true, std::memory_order_relaxed);
    });
}

// The old container is freed by the thread that drops its last reference; the other thread's copy
// read it while detaching. Only the reference count orders the two.
TEST(QueuedHandoverScene, DISABLED_JsonChangedWhileItsOwnerDropsTheLast)
{
    auto *owner = new QJsonObject { { QStringLiteral("a"), 1 }, { QStringLiteral("b"), QStringLiteral("text") } };
    auto worker = startThread([owner] {
        QJsonObject mine = *owner;
        mine.insert(QStringLiteral("c"), 2);
        ready.store(true, std::memory_order_relaxed);
        EXPECT_EQ(mine.size(), 3);
    });
    waitReady();
    delete owner;
    worker->wait();
}

TEST(QueuedHandoverScene, DISABLED_JsonCopiedWithoutHandover)
{
    auto worker = startThread([] {
        waitReady();
        QJsonObject mine = *sharedObject.load(std::memory_order_relaxed);
        mine.insert(QStringLiteral("c"), 2);
    });
    sharedObject.store(new QJsonObject { { QStringLiteral("a"), 1 }, { QStringLiteral("b"), QStringLiteral("text") } },
                       std::memory_order_relaxed);
    ready.store(true, std::memory_order_relaxed);
    worker->wait();
    delete sharedObject.load(std::memory_order_relaxed);
}

// A worker fills the test thread's event queue while that thread delivers: the worker grows the
// queue's storage and the test thread compacts it, both inside Qt under its own lock.
TEST(QueuedHandoverScene, DISABLED_QueueFilledWhileItsThreadDelivers)
{
    constexpr int Calls = 20000;
    QEventLoop loop;
    QObject receiver;
    int delivered = 0;
    auto worker = startThread([&] {
        for (int i = 0; i < Calls; ++i) {
            QMetaObject::invokeMethod(
                &receiver,
                [&] {
                    if (++delivered == Calls)
                        loop.quit();
                },
                Qt::QueuedConnection);
        }
    });
    loop.exec();
    worker->wait();
    EXPECT_EQ(delivered, Calls);
}

struct Scene
{
    const char *name;
    bool raceExpected;
    const char *label = nullptr; // names a run with the queue's reports kept
};

class QueuedHandover : public ::testing::TestWithParam<Scene>
{
};

TEST_P(QueuedHandover, ReportsExactlyTheUnorderedAccesses)
{
    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments({ QStringLiteral("--gtest_also_run_disabled_tests"),
                         QStringLiteral("--gtest_filter=QueuedHandoverScene.DISABLED_%1").arg(GetParam().name) });
    child.setProcessChannelMode(QProcess::MergedChannels);
    if (GetParam().label) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("KAVRIN_TSAN_KEEP_QT_REPORTS"), QStringLiteral("1"));
        child.setProcessEnvironment(environment);
    }
    child.start();
    ASSERT_TRUE(child.waitForFinished(120000));
    const QString output = QString::fromLocal8Bit(child.readAll());

    EXPECT_EQ(output.contains(QStringLiteral("WARNING: ThreadSanitizer: data race")), GetParam().raceExpected)
        << qPrintable(output);
    if (!GetParam().raceExpected) {
        EXPECT_EQ(child.exitCode(), 0) << qPrintable(output);
        EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << qPrintable(output);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, QueuedHandover,
    ::testing::Values(Scene { "IntWithoutHandover", true }, Scene { "StringWithoutHandover", true },
                      Scene { "QueuedSignalDoesNotOrderAThirdThread", true }, Scene { "WriteAfterInvokedCall", true },
                      Scene { "JsonCopiedWithoutHandover", true }, Scene { "IntBeforeQueuedSignal", false },
                      Scene { "StringThroughQueuedSignal", false }, Scene { "CapturesThroughInvokedCall", false },
                      Scene { "JsonChangedWhileItsOwnerDropsTheLast", false },
                      Scene { "QueueFilledWhileItsThreadDelivers", false },
                      Scene { "QueueFilledWhileItsThreadDelivers", true, "QueueReportsKept" }),
    [](const ::testing::TestParamInfo<Scene> &info) {
        return std::string(info.param.label ? info.param.label : info.param.name);
    });

#include "queuedhandover_test.moc"

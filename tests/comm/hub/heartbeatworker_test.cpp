// Heartbeat watcher in its own thread: loss after missed periods, restart by the next heartbeat.
#include "comm/heartbeatworker.h"
#include "core/logger.h"
#include "support/queuedspy.h"

#include <gtest/gtest.h>

#include <QThread>
#include <QTimer>
#include <QtTest/QTest>
#include <future>
#include <mutex>

namespace {

QJsonObject heartbeat()
{
    return { { "Order", "Transmit" }, { "Content", QJsonObject { { "Order", "HeartBeat" } } } };
}

// Counts the watcher's period checks by their log line, and sees a marker line written after them.
class PeriodLog : public QsLogging::Destination
{
public:
    void write(const QString &message, QsLogging::Level) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (message.contains(QLatin1String("heartbeat time out")))
            ++m_periods;
        if (message.contains(QLatin1String("period log marker")))
            m_marked = true;
    }
    bool isValid() override { return true; }
    int periods()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_periods;
    }
    bool marked()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_marked;
    }

private:
    std::mutex m_mutex; // guards m_periods and m_marked
    int m_periods = 0;
    bool m_marked = false;
};

// Stands in for the hub's reply signal.
class Feeder : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    void signalMessage(QJsonObject message);
};

// The watcher set up the way the device workspace does it, with a shortened period.
class HeartBeatTest : public ::testing::Test
{
protected:
    static constexpr int PeriodMs = 40;

    void SetUp() override
    {
        worker = new HeartBeatWorker;
        worker->setIntervalMs(PeriodMs);
        QObject::connect(this->feeder(), &Feeder::signalMessage, worker, &HeartBeatWorker::slotRcvDataFromArm,
                         Qt::QueuedConnection);
        lost = std::make_unique<kavrin::test::QueuedSpy>(worker, &HeartBeatWorker::signalDisConnect);
        alive = std::make_unique<kavrin::test::QueuedSpy>(worker, &HeartBeatWorker::signalConnectStateUpdate);
        worker->moveToThread(&thread);
        QObject::connect(&thread, &QThread::started, worker, &HeartBeatWorker::initTimer);
        QObject::connect(&thread, &QThread::finished, worker, &HeartBeatWorker::slotStopTimer);
        // The worker's last act in its thread, made known through a promise: QThread::wait()
        // orders the thread's end under Qt's, which ThreadSanitizer does not see.
        QObject::connect(
            &thread, &QThread::finished, worker, [this] { stopped.set_value(); }, Qt::DirectConnection);
        // Before the thread starts, so that every period's line reaches it.
        QsLogging::Logger::instance().addDestination(log);
        QsLogging::Logger::instance().setLoggingLevel(QsLogging::DebugLevel);
        thread.start(QThread::HighPriority);
    }

    void TearDown() override
    {
        thread.quit();
        thread.wait();
        stopped.get_future().wait();
        delete worker;
    }

    Feeder *feeder() { return &m_feeder; }

    Feeder m_feeder;
    HeartBeatWorker *worker = nullptr;
    QThread thread;
    std::promise<void> stopped;
    std::shared_ptr<PeriodLog> log = std::make_shared<PeriodLog>();
    // The worker emits from its own thread.
    std::unique_ptr<kavrin::test::QueuedSpy> lost;
    std::unique_ptr<kavrin::test::QueuedSpy> alive;
};

// Asked in the worker's thread; the answer comes back through a promise.
bool timerActive(HeartBeatWorker *worker)
{
    std::promise<bool> ticking;
    QMetaObject::invokeMethod(worker, [&] { ticking.set_value(worker->findChild<QTimer *>()->isActive()); });
    return ticking.get_future().get();
}

TEST_F(HeartBeatTest, silenceIsAnnouncedOnceAtTheFifthPeriod)
{
    QTRY_COMPARE_WITH_TIMEOUT(lost->count(), 1, 5000);
    // The loss stops the timer, so no period is checked after the one that announced it.
    EXPECT_FALSE(timerActive(worker));
    // Lines keep their order: once the marker is written, every period's line is too.
    QLOG_DEBUG() << "period log marker";
    QTRY_VERIFY(log->marked());
    EXPECT_EQ(log->periods(), 5);
    EXPECT_EQ(lost->count(), 1);
    EXPECT_EQ(alive->count(), 0);
}

TEST_F(HeartBeatTest, heartbeatAfterALossRestartsTheWatch)
{
    QTRY_COMPARE_WITH_TIMEOUT(lost->count(), 1, 5000);
    Q_EMIT m_feeder.signalMessage(heartbeat());
    QTRY_COMPARE(alive->count(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(lost->count(), 2, 5000);
}

TEST_F(HeartBeatTest, onlyEnvelopedHeartbeatsCount)
{
    const QJsonObject ignored[] = {
        QJsonObject { { "Order", "HeartBeat" } },
        QJsonObject { { "Order", "Push" }, { "Content", QJsonObject { { "Order", "HeartBeat" } } } },
        QJsonObject { { "Order", "Transmit" }, { "Content", QJsonObject { { "Order", "Get" } } } },
    };
    for (const QJsonObject &message : ignored)
        Q_EMIT m_feeder.signalMessage(message);
    QJsonObject synthetic = heartbeat();
    synthetic.insert("heartbeatSupplement", 1);
    Q_EMIT m_feeder.signalMessage(synthetic);
    QTRY_COMPARE(alive->count(), 1);
}

} // namespace

#include "heartbeatworker_test.moc"

// Heartbeat watcher in its own thread: loss after missed periods, restart by the next heartbeat.
#include "comm/heartbeatworker.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <QtTest/QTest>

namespace {

QJsonObject heartbeat()
{
    return {{"Order", "Transmit"}, {"Content", QJsonObject{{"Order", "HeartBeat"}}}};
}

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
        lost = std::make_unique<QSignalSpy>(worker, &HeartBeatWorker::signalDisConnect);
        alive = std::make_unique<QSignalSpy>(worker, &HeartBeatWorker::signalConnectStateUpdate);
        worker->moveToThread(&thread);
        QObject::connect(&thread, &QThread::started, worker, &HeartBeatWorker::initTimer);
        QObject::connect(&thread, &QThread::finished, worker, &HeartBeatWorker::slotStopTimer);
        started.start();
        thread.start(QThread::HighPriority);
    }

    void TearDown() override
    {
        thread.quit();
        thread.wait();
        delete worker;
    }

    Feeder* feeder() { return &m_feeder; }

    Feeder m_feeder;
    HeartBeatWorker* worker = nullptr;
    QThread thread;
    QElapsedTimer started;
    std::unique_ptr<QSignalSpy> lost;
    std::unique_ptr<QSignalSpy> alive;
};

TEST_F(HeartBeatTest, silenceIsAnnouncedOnceAfterFivePeriods)
{
    QTRY_COMPARE_WITH_TIMEOUT(lost->count(), 1, 5000);
    EXPECT_GE(started.elapsed(), 5 * PeriodMs);
    // The timer stays stopped after the loss, so there is no second announcement.
    bool ticking = true;
    QMetaObject::invokeMethod(
        worker, [&] { ticking = worker->findChild<QTimer*>()->isActive(); }, Qt::BlockingQueuedConnection);
    EXPECT_FALSE(ticking);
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
        QJsonObject{{"Order", "HeartBeat"}},
        QJsonObject{{"Order", "Push"}, {"Content", QJsonObject{{"Order", "HeartBeat"}}}},
        QJsonObject{{"Order", "Transmit"}, {"Content", QJsonObject{{"Order", "Get"}}}},
    };
    for (const QJsonObject& message : ignored)
        Q_EMIT m_feeder.signalMessage(message);
    QJsonObject synthetic = heartbeat();
    synthetic.insert("heartbeatSupplement", 1);
    Q_EMIT m_feeder.signalMessage(synthetic);
    QTRY_COMPARE(alive->count(), 1);
}

} // namespace

#include "heartbeatworker_test.moc"

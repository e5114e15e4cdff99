// Heartbeat watcher: announces a lost link when the sensor's heartbeats stop.
#pragma once

#include <QJsonObject>
#include <QObject>

class QTimer;

class HeartBeatWorker : public QObject
{
    Q_OBJECT
public:
    static constexpr int DefaultIntervalMs = 2000;

    explicit HeartBeatWorker(QObject *parent = nullptr);

    // The check period; set before initTimer runs (tests shorten it).
    void setIntervalMs(int ms) { m_interval = ms; }
    int intervalMs() const { return m_interval; }

public Q_SLOTS:
    // All run in the worker's thread.
    void initTimer();
    void slotRcvDataFromArm(QJsonObject jsObj);
    void slotStopTimer();

Q_SIGNALS:
    // The link is lost: no heartbeat for more than maxMisses + 1 periods. Once per loss.
    void signalDisConnect();
    // A heartbeat arrived.
    void signalConnectStateUpdate();

private:
    void checkPeriod();

    QTimer *m_timer = nullptr;
    int m_interval = DefaultIntervalMs;
    int missCount = 0;
    int maxMisses = 3;
};

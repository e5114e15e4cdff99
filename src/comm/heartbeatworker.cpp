// Heartbeat watcher: announces a lost link when the sensor's heartbeats stop.
#include "comm/heartbeatworker.h"

#include "comm/commnames.h"
#include "core/logger.h"

#include <QTimer>

HeartBeatWorker::HeartBeatWorker(QObject *parent)
    : QObject(parent)
{ }

void HeartBeatWorker::initTimer()
{
    if (m_timer)
        return;
    m_timer = new QTimer(this);
    m_timer->setInterval(m_interval);
    connect(m_timer, &QTimer::timeout, this, &HeartBeatWorker::checkPeriod);
    m_timer->start();
}

void HeartBeatWorker::checkPeriod()
{
    // Tested before the increment: with maxMisses at 3 the counter reads 0, 1, 2 and 3 on the
    // first four timeouts and 4 on the fifth, so the loss is announced five periods after the last
    // heartbeat, 10 s at the default interval.
    if (missCount > maxMisses) {
        missCount = 0;
        if (m_timer->isActive())
            m_timer->stop();
        Q_EMIT signalDisConnect();
    }
    QLOG_DEBUG() << "heartbeat time out";
    ++missCount;
}

void HeartBeatWorker::slotRcvDataFromArm(QJsonObject jsObj)
{
    if (jsObj.value(comm::key::order()).toString() != comm::order::transmit())
        return;
    if (!jsObj.contains(comm::key::content()))
        return;
    if (jsObj.value(comm::key::content()).toObject().value(comm::key::order()).toString() != comm::order::heartBeat())
        return;
    missCount = 0;
    // start() begins a full period anew on a running timer and sets the watch going again after a
    // loss had stopped it.
    if (m_timer)
        m_timer->start();
    Q_EMIT signalConnectStateUpdate();
}

void HeartBeatWorker::slotStopTimer()
{
    if (m_timer)
        m_timer->stop();
}

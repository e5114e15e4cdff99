// Lets the event loop run what a change left queued in this thread, instead of a fixed wait.
#pragma once

#include <QCoreApplication>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

namespace kavrin::test {

// Posted events (layout requests, language changes) and zero timers, for a few turns of the event loop: enough for
// a fit that lays out again after a change and then once more after its own change.
inline void runQueuedWork(int turns = 5)
{
    for (int turn = 0; turn < turns; ++turn) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

// Runs the queued work, waits until root's timer of that name (a delay after which a page lays itself out again,
// such as the image page's fit after a resize) has fired, and runs the work its end left. False when the timer is
// missing or still running after timeoutMs.
inline bool settleAfterTimer(const QObject *root, const char *timerName, int timeoutMs = 5000)
{
    runQueuedWork();
    const auto *timer = root ? root->findChild<QTimer *>(QLatin1String(timerName)) : nullptr;
    if (!timer || !QTest::qWaitFor([timer] { return !timer->isActive(); }, timeoutMs))
        return false;
    runQueuedWork();
    return true;
}

} // namespace kavrin::test

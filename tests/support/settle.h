// Lets the event loop run what a change left queued in this thread, instead of a fixed wait.
#pragma once

#include <QCoreApplication>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <algorithm>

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

// Runs the queued work, waits until every timer of that name under root (a delay after which a page lays itself out
// again, such as an image page's fit after a resize) has fired, and runs the work their ends left. False when there
// is no such timer or one still runs after timeoutMs.
inline bool settleAfterTimer(const QObject *root, const char *timerName, int timeoutMs = 5000)
{
    runQueuedWork();
    const QList<QTimer *> timers = root ? root->findChildren<QTimer *>(QLatin1String(timerName)) : QList<QTimer *>();
    const auto fired = [&timers] {
        return std::none_of(timers.cbegin(), timers.cend(), [](const QTimer *timer) { return timer->isActive(); });
    };
    if (timers.isEmpty() || !QTest::qWaitFor(fired, timeoutMs))
        return false;
    runQueuedWork();
    return true;
}

} // namespace kavrin::test

// Lets the event loop run what a change left queued in this thread, instead of a fixed wait.
#pragma once

#include <QCoreApplication>
#include <QEventLoop>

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

} // namespace kavrin::test

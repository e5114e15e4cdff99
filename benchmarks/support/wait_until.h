// Runs the event loop until a condition holds or a time-out passes.
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <functional>

namespace kavrin::bench {

inline bool waitUntil(const std::function<bool()> &done, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

} // namespace kavrin::bench

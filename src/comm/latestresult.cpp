// Hands parsed results to the GUI thread newest first: at most one waits for display.
#include "comm/latestresult.h"

#include <QMetaObject>

#include <utility>

// Results pass from offer() to deliver() through two mutex-guarded slots, one for the newest
// result and one for an NG result that an OK one displaced. The offer that finds no delivery
// pending queues one, and later offers only change what it will find. The queued call needs this
// object's thread to run an event loop.
LatestResultRelay::LatestResultRelay(QObject *parent)
    : QObject(parent)
{ }

void LatestResultRelay::offer(QImage image, QByteArray imageBytes, QJsonObject content, QJsonArray outputs,
                              bool projectResult)
{
    Result result { std::move(image), std::move(imageBytes), std::move(content), std::move(outputs), projectResult };
    bool post = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_offered;
        if (m_newest) {
            // Counts a displaced NG result too, even if it is kept and still delivered: NG, OK, OK
            // gives 2 replaced, yet the NG and the last OK both go out.
            ++m_replaced;
            if (!m_newest->projectResult)
                m_replacedNg = std::move(m_newest);
        }
        // A newer NG result supersedes a kept one: NG keep only shows the latest NG.
        if (!result.projectResult)
            m_replacedNg.reset();
        m_newest = std::move(result);
        post = !m_posted;
        m_posted = true;
    }
    if (post)
        QMetaObject::invokeMethod(this, &LatestResultRelay::deliver, Qt::QueuedConnection);
}

void LatestResultRelay::deliver()
{
    std::optional<Result> replacedNg;
    std::optional<Result> newest;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A moved-from optional stays engaged, so exchange empties the slot for waitingCount() and
        // the next offer().
        replacedNg = std::exchange(m_replacedNg, std::nullopt);
        newest = std::exchange(m_newest, std::nullopt);
        // Cleared under the lock that empties the slots, so an offer arriving during the emits
        // below posts its own delivery.
        m_posted = false;
    }
    // Emitted unlocked: a directly connected slot may call back into the relay without
    // deadlocking.
    for (std::optional<Result> *result : { &replacedNg, &newest }) {
        if (*result) {
            Result &r = **result;
            Q_EMIT signalParsedDataTransform(r.image, r.imageBytes, r.content, r.outputs, r.projectResult);
        }
    }
}

quint64 LatestResultRelay::offeredCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_offered;
}

quint64 LatestResultRelay::replacedCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_replaced;
}

int LatestResultRelay::waitingCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_newest.has_value()) + int(m_replacedNg.has_value());
}

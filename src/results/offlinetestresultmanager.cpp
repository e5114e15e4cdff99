// The result of the last offline test run on each offline image.
#include "results/offlinetestresultmanager.h"

#include "core/logger.h"

// Keeps one result per image id in a map, logging each add, even one whose empty id is not stored.
void OfflineTestResultManager::addTestResult(const QString &imageId, const OfflineTestResult &result)
{
    if (!imageId.isEmpty())
        m_results.insert(imageId, result);
    else
        QLOG_WARN() << "addTestResult(): imageID is empty!";
    QLOG_INFO() << "Add offline test result:" << result.resultType << imageId;
}

OfflineTestResult OfflineTestResultManager::getTestResult(const QString &imageId) const
{
    const auto found = m_results.constFind(imageId);
    // A missing id returns before the log line and adds no entry to the map.
    if (found == m_results.constEnd())
        return OfflineTestResult();
    QLOG_INFO() << "Get offline test result:" << found->resultType << imageId;
    return *found;
}

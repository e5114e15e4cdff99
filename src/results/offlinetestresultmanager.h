// The result of the last offline test run on each offline image, by image id.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QPixmap>
#include <QString>

struct OfflineTestResult
{
    QPixmap pixmap;
    QJsonObject result;
    QJsonArray outputs;
    int resultType = -1; // 1 OK, 0 NG, -1 nothing stored
};

// GUI thread only.
class OfflineTestResultManager
{
public:
    // Stores or replaces the entry; an empty id stores nothing.
    void addTestResult(const QString &imageId, const OfflineTestResult &result);
    // A copy of the entry, or an empty result with resultType -1.
    OfflineTestResult getTestResult(const QString &imageId) const;
    void removeTestResult(const QString &imageId) { m_results.remove(imageId); }
    int count() const { return m_results.size(); }

private:
    QMap<QString, OfflineTestResult> m_results;
};

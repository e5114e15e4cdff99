// The tool edit host's watch over its offline runs for an end without a result: a refusal or a lost link.
#pragma once

#include <QMetaObject>
#include <QString>

#include <functional>
#include <memory>

class CommuniManager;
class QJsonObject;
class QObject;

// An offline run that the sensor refuses, or one whose link fails, never gets the result that would end it: the
// single run or the cycle waiting for it ends with the reason instead. Runs in the GUI thread.
class ToolEditOfflineRunWatch
{
public:
    // The watch's connection has context (the host) as its context, and ends with it.
    ToolEditOfflineRunWatch(QObject *context, std::shared_ptr<CommuniManager> link);
    ~ToolEditOfflineRunWatch();
    ToolEditOfflineRunWatch(const ToolEditOfflineRunWatch &) = delete;
    ToolEditOfflineRunWatch &operator=(const ToolEditOfflineRunWatch &) = delete;

    // From now until stop(), the first message of the link that ends an offline run without a result calls onFailure
    // once with its reason (the sensor's text, or that the link was lost); the watch then stops.
    void start(std::function<void(const QString &reason)> onFailure);
    void stop();

private:
    void onMessage(const QJsonObject &message);
    void fail(const QString &reason);

    QObject *m_context;
    std::shared_ptr<CommuniManager> m_link;
    std::function<void(const QString &)> m_onFailure;
    QMetaObject::Connection m_connection;
    QMetaObject::Connection m_lossConnection; // the workspace's report that the link's heartbeats stopped
};

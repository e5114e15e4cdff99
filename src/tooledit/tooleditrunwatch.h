// The tool edit host's watch over its test runs that are not waited for, for an end without a result: a refusal or a
// lost link.
#pragma once

#include <QMetaObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class CommuniManager;
class QJsonObject;
class QObject;

// A run that the sensor refuses, or one whose link fails, never gets the result that would end it: the offline
// single run or cycle waiting for it, or the pause view's run, ends with the reason instead. Runs in the GUI thread.
class ToolEditRunWatch
{
public:
    // The watch's connection has context (the host) as its context, and ends with it. Refusals of the offline run's
    // order end a run unless other orders are given with start().
    ToolEditRunWatch(QObject *context, std::shared_ptr<CommuniManager> link);
    ~ToolEditRunWatch();
    ToolEditRunWatch(const ToolEditRunWatch &) = delete;
    ToolEditRunWatch &operator=(const ToolEditRunWatch &) = delete;

    // From now until stop(), the first message of the link that ends an offline run without a result calls onFailure
    // once with its reason (the sensor's text, or that the link was lost); the watch then stops.
    void start(std::function<void(const QString &reason)> onFailure);
    void start(const QStringList &orders, std::function<void(const QString &reason)> onFailure);
    void stop();

private:
    void onMessage(const QJsonObject &message);
    void fail(const QString &reason);

    QObject *m_context;
    std::shared_ptr<CommuniManager> m_link;
    std::function<void(const QString &)> m_onFailure;
    QStringList m_orders; // the orders whose refusal ends the run
    QMetaObject::Connection m_connection;
    QMetaObject::Connection m_lossConnection; // the workspace's report that the link's heartbeats stopped
};

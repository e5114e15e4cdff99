// The watch over a workspace's first configuration: answered, dropped by the link, or given up at the time-out.
#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

class QTimer;

// GUI thread. Runs from the first configuration request until the sensor's "Get" arrives; it never restarts after.
class ConfigurationWatch : public QObject
{
    Q_OBJECT
public:
    explicit ConfigurationWatch(QObject *parent);

    // Starts the time-out unless the configuration came already or the watch runs.
    void start(int timeoutMs);
    // Every message of the hub; one the link had to drop while the watch runs ends it, and so does a configuration
    // holding a text longer than any page lets a user type (XStruct::OverlongTextCode). True when the message was
    // refused and is to be dropped.
    bool watch(const QJsonObject &message);

Q_SIGNALS:
    // code 0: no answer within the time-out; else the link's code and reason for the message it dropped, or
    // XStruct::OverlongTextCode and the text's key and length.
    void givenUp(int code, QString detail);

private:
    void giveUp(int code, const QString &detail);

    QTimer *m_timer = nullptr;
    bool m_answered = false;
};

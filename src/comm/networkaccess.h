// Blocking request helper: sends through a hub and waits in a nested event loop for the reply.
#pragma once

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

class CommuniManager;
class QEventLoop;

class NetworkAccess : public QObject
{
    Q_OBJECT
public:
    // Created on first use (from the GUI thread) and kept until the program ends.
    static NetworkAccess *instance();

    // Calls send, then waits until a message of hub whose Content holds replyKey arrives
    // (0: onReply gets the whole message) or timeoutMs passes (-1: onTimeout). onFinally
    // runs once after either. With a null hub only send runs and the result is -1 after
    // the time-out. Runs in the calling thread, which must be able to run an event loop;
    // the reply is matched in the thread of this object. Everything is taken by value: the caller
    // may be deleted during the wait, and nothing of it is read afterwards (the callbacks still
    // run, so a callback touching its owner checks a QPointer first).
    int syncRequest(std::shared_ptr<CommuniManager> hub, QString replyKey, int timeoutMs, std::function<void()> send,
                    std::function<void(const QJsonObject &)> onReply, std::function<void()> onTimeout,
                    std::function<void()> onFinally);

    // True while any syncRequest waits. Any thread.
    bool isBusy() const;

    // True when the sensor refused: the reply's Content.MessageInfo.Msgcode, or a port's own
    // MessageInfo.Msgcode, is present and not 0 as a number ("3" counts as 3).
    static bool isRefused(const QJsonObject &reply);

    // The one way a wait ends: stops the loop once, under the wait's mutex (which guards loop);
    // a loop already stopped or gone is left alone. Decide the outcome before calling it.
    static void exitWaitLoop(std::mutex &mutex, QPointer<QEventLoop> &loop);

private:
    NetworkAccess() = default;

    std::atomic<int> m_busyCount { 0 };
};

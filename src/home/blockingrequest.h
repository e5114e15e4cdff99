// One blocking request of the home page: send, reply or failure (time-out or refusal), finally.
#pragma once

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class CommuniManager;
class QWidget;

namespace home {

constexpr int WarningIcon = 1;
constexpr int QuestionIcon = 2;
constexpr int OkButton = 0;
constexpr int OkCancelButtons = 1;

struct RequestSteps
{
    std::function<void()> send; // runs first and sends the request
    std::function<void(const QJsonObject &content)> onReply; // the reply's Content, when not refused
    // The time-out text after a time-out; the sensor's text (see sensorRefusalText) after a refusal.
    std::function<void(const QString &text)> onFailure;
    std::function<void()> onFinally; // after either
    // When set: the object the steps after the wait belong to; deleted during the wait, none of them runs.
    QPointer<QObject> owner;
};

// Waits in a nested event loop of the calling thread (NetworkAccess::syncRequest) for a reply of hub
// whose Content holds replyKey, answering order or pushed without an order. 0 after an accepted reply, -1 after a
// time-out or a refusal. A link that fails during the wait ends it at once with onFailure(linkLostText()) (of
// workspace/replycheck.h).
int blockingRequest(const std::shared_ptr<CommuniManager> &hub, const QString &replyKey, const QString &order,
                    int timeoutMs, const QString &timeoutText, const RequestSteps &steps);

// A warning box (warning icon, "确定", empty title, modal) on parent.
void showWarning(QWidget *parent, const QString &text);
// A question (question icon, "确定" and "取消"); true only when "确定" was chosen.
bool askQuestion(QWidget *parent, const QString &text);

} // namespace home

// One blocking request of the home page: send, reply or failure (time-out or refusal), finally.
#include "home/blockingrequest.h"

#include "comm/networkaccess.h"
#include "widgets/drvmessagebox.h"

#include "workspace/replycheck.h"

namespace home {

int blockingRequest(const std::shared_ptr<CommuniManager> &hub, const QString &replyKey, const QString &order,
                    int timeoutMs, const QString &timeoutText, const RequestSteps &steps)
{
    // A link that fails while the request waits may have lost it before the heartbeat notices: the user is told at
    // once, rather than after the time-out, and tries again once the link is back.
    NetworkAccess::Awaited awaited { replyKey, { order } };
    awaited.linkLossEnds = true;
    bool refused = false;
    // Copies: the steps may belong to an object that the wait sees deleted.
    const RequestSteps own = steps;
    const QString timeout = timeoutText;
    const bool guarded = !own.owner.isNull();
    const auto ownerGone = [&own, guarded] { return guarded && own.owner.isNull(); };
    const int result = NetworkAccess::instance()->syncRequest(
        hub, awaited, timeoutMs,
        [&own] {
            if (own.send)
                own.send();
        },
        [&own, &refused, &ownerGone](const QJsonObject &reply) {
            if (ownerGone())
                return;
            const QString refusal = replyFailureText(reply);
            if (!refusal.isEmpty()) {
                refused = true;
                if (own.onFailure)
                    own.onFailure(refusal);
                return;
            }
            if (own.onReply)
                own.onReply(reply.value(QStringLiteral("Content")).toObject());
        },
        [&own, &timeout, &ownerGone] {
            if (!ownerGone() && own.onFailure)
                own.onFailure(timeout);
        },
        [&own, &ownerGone] {
            if (!ownerGone() && own.onFinally)
                own.onFinally();
        });
    if (ownerGone())
        return -1;
    return refused ? -1 : result;
}

void showWarning(QWidget *parent, const QString &text)
{
    DrvMessageBox::showMessage(parent, text, WarningIcon, OkButton);
}

bool askQuestion(QWidget *parent, const QString &text)
{
    return !DrvMessageBox::showMessage(parent, text, QuestionIcon, OkCancelButtons);
}

} // namespace home

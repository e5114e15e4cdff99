// One blocking request of the home page: send, reply or failure (time-out or refusal), finally.
#include "home/blockingrequest.h"

#include "comm/networkaccess.h"
#include "widgets/drvmessagebox.h"
#include "workspace/replycheck.h"

namespace home {

int blockingRequest(const std::shared_ptr<CommuniManager> &hub, const QString &replyKey, int timeoutMs,
                    const QString &timeoutText, const RequestSteps &steps)
{
    bool refused = false;
    const int result = NetworkAccess::instance()->syncRequest(
        hub, replyKey, timeoutMs,
        [&steps] {
            if (steps.send)
                steps.send();
        },
        [&steps, &refused](const QJsonObject &reply) {
            const QString refusal = sensorRefusalText(reply);
            if (!refusal.isEmpty()) {
                refused = true;
                if (steps.onFailure)
                    steps.onFailure(refusal);
                return;
            }
            if (steps.onReply)
                steps.onReply(reply.value(QStringLiteral("Content")).toObject());
        },
        [&steps, &timeoutText] {
            if (steps.onFailure)
                steps.onFailure(timeoutText);
        },
        [&steps] {
            if (steps.onFinally)
                steps.onFinally();
        });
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

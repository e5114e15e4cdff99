// The tool edit host's watch over its offline runs for an end without a result: a refusal or a lost link.
#include "tooledit/tooleditofflinerunwatch.h"

#include "comm/communimanager.h"
#include "comm/networkaccess.h"
#include "core/logger.h"
#include "model/xenum.h"
#include "workspace/replycheck.h"

#include <QJsonObject>
#include <QObject>

#include <utility>

// Watches the link for messages that end an offline run without a result and reports the reason
// through one callback. start() opens two connections, one for messages and one for a lost link,
// and both lead to fail(), which closes them before it calls the owner. A set m_onFailure is the
// sign that the watch is active.
ToolEditOfflineRunWatch::ToolEditOfflineRunWatch(QObject *context, std::shared_ptr<CommuniManager> link)
    : m_context(context)
    , m_link(std::move(link))
{ }

ToolEditOfflineRunWatch::~ToolEditOfflineRunWatch()
{
    stop();
}

void ToolEditOfflineRunWatch::start(std::function<void(const QString &reason)> onFailure)
{
    // Ends an earlier watch first, so a second start() cannot leave two sets of connections that
    // both report.
    stop();
    if (!m_link)
        return;
    m_onFailure = std::move(onFailure);
    m_connection = QObject::connect(m_link.get(), &CommuniManager::signalCommuniManagerToControl, m_context,
                                    [this](const QJsonObject &message) { onMessage(message); });
    m_lossConnection = QObject::connect(NetworkAccess::instance(), &NetworkAccess::signalLinkLost, m_context,
                                        [this](const CommuniManager *hub) {
                                            // The signal names the link it is about; the loss of
                                            // another CommuniManager does not end this run.
                                            if (hub == m_link.get())
                                                fail(linkLostText());
                                        });
}

void ToolEditOfflineRunWatch::stop()
{
    QObject::disconnect(m_connection);
    QObject::disconnect(m_lossConnection);
    m_connection = QMetaObject::Connection();
    m_lossConnection = QMetaObject::Connection();
    m_onFailure = nullptr;
}

void ToolEditOfflineRunWatch::onMessage(const QJsonObject &message)
{
    if (!m_onFailure)
        return;
    // The sensor answers an offline run it takes with its result; an answer to the run is looked at only for a
    // refusal.
    const QString order = message.value(XEnum::toQString(XEnum::MessageKey::Content))
                              .toObject()
                              .value(XEnum::toQString(XEnum::ContentKey::Order))
                              .toString();
    const bool runAnswer = order == XEnum::toQString(XEnum::OrderKey::AlgorOfflineOnceTestRun);
    if (!NetworkAccess::isLinkLoss(message) && !runAnswer)
        return;
    const QString reason = replyFailureText(message);
    if (!reason.isEmpty())
        fail(reason);
}

void ToolEditOfflineRunWatch::fail(const QString &reason)
{
    if (!m_onFailure)
        return;
    QLOG_WARN() << "offline test run ended without a result:" << reason;
    // The callback is moved out and the watch stopped before the call, so the callback may start a
    // new watch without this one wiping it afterwards.
    const std::function<void(const QString &)> onFailure = std::move(m_onFailure);
    stop();
    onFailure(reason);
}

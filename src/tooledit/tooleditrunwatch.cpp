// The tool edit host's watch over its test runs that are not waited for, for an end without a result: a refusal or a
// lost link.
#include "tooledit/tooleditrunwatch.h"

#include "comm/communimanager.h"
#include "comm/networkaccess.h"
#include "core/logger.h"
#include "model/xenum.h"
#include "workspace/replycheck.h"

#include <QJsonObject>
#include <QObject>

#include <utility>

// Listens to one link while a run is out and reports the first sign that no result will come.
// start() makes two connections, one for the link's messages and one for the report of a lost
// link; both lead to fail(), which ends the watch and then calls the callback. A set m_onFailure
// marks the watch as armed, and stop() clears it together with the connections.
ToolEditRunWatch::ToolEditRunWatch(QObject *context, std::shared_ptr<CommuniManager> link)
    : m_context(context)
    , m_link(std::move(link))
{ }

// The connections have the host as context but their lambdas hold this, so they must be cut here
// or a message could reach a deleted watch.
ToolEditRunWatch::~ToolEditRunWatch()
{
    stop();
}

void ToolEditRunWatch::start(std::function<void(const QString &reason)> onFailure)
{
    start({ XEnum::toQString(XEnum::OrderKey::AlgorOfflineOnceTestRun) }, std::move(onFailure));
}

void ToolEditRunWatch::start(const QStringList &orders, std::function<void(const QString &reason)> onFailure)
{
    // Ends the former watch even when there is no link, so that an old callback never outlives a
    // new start().
    stop();
    if (!m_link)
        return;
    m_orders = orders;
    m_onFailure = std::move(onFailure);
    m_connection = QObject::connect(m_link.get(), &CommuniManager::signalCommuniManagerToControl, m_context,
                                    [this](const QJsonObject &message) { onMessage(message); });
    m_lossConnection = QObject::connect(NetworkAccess::instance(), &NetworkAccess::signalLinkLost, m_context,
                                        [this](const CommuniManager *hub) {
                                            if (hub == m_link.get())
                                                fail(linkLostText());
                                        });
}

void ToolEditRunWatch::stop()
{
    QObject::disconnect(m_connection);
    QObject::disconnect(m_lossConnection);
    m_connection = QMetaObject::Connection();
    m_lossConnection = QMetaObject::Connection();
    m_onFailure = nullptr;
}

void ToolEditRunWatch::onMessage(const QJsonObject &message)
{
    if (!m_onFailure)
        return;
    // The sensor answers a run it takes with its result; an answer to the run is looked at only for a refusal.
    const QString order = message.value(XEnum::toQString(XEnum::MessageKey::Content))
                              .toObject()
                              .value(XEnum::toQString(XEnum::ContentKey::Order))
                              .toString();
    const bool runAnswer = m_orders.contains(order);
    if (!NetworkAccess::isLinkLoss(message) && !runAnswer)
        return;
    // An answer without a failure text is an accepted run: the watch stays armed, as the link may
    // still be lost before the result comes.
    const QString reason = replyFailureText(message);
    if (!reason.isEmpty())
        fail(reason);
}

void ToolEditRunWatch::fail(const QString &reason)
{
    if (!m_onFailure)
        return;
    QLOG_WARN() << "test run" << m_orders << "ended without a result:" << reason;
    // The callback is moved out and the watch stopped before the call, so the callback may start
    // the watch again without that new start being undone here, and the reason is reported once.
    const std::function<void(const QString &)> onFailure = std::move(m_onFailure);
    stop();
    onFailure(reason);
}

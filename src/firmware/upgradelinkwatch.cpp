// The upgrade link's messages and watch ticks read into what the upgrade does next.
#include "firmware/upgradelinkwatch.h"

#include "comm/commnames.h"
#include "firmware/upgradelinkmessage.h"

namespace {

// The sensor reports its ext4 stage with these codes; it sends no heartbeat while it writes it.
constexpr int Ext4SubCode = 13;
// Only together with end code 0 does this sub code mean that the transfer has ended.
constexpr int TransferEndSubCode = 1;

} // namespace

UpgradeLinkWatch::UpgradeLinkWatch(const Rules &rules)
    : m_rules(rules)
{ }

// Updates the miss count and the grace ticks, and returns what the caller has to do. A message has
// one kind, so only a report can set two flags at once: transferEnded and report.
UpgradeLinkWatch::Step UpgradeLinkWatch::read(const QJsonObject &message)
{
    Step step;
    const UpgradeLinkMessage read = readUpgradeLinkMessage(message);
    switch (read.kind) {
    case UpgradeLinkMessage::Connected:
        step.linkUp = true;
        break;
    case UpgradeLinkMessage::ConnectRefused:
        step.connectRefused = true;
        break;
    case UpgradeLinkMessage::Report:
        if (m_rules.reportsCountAsLife && read.hasEndCode)
            m_missedHeartbeats = 0;
        if (read.endCode == 0 && read.subCode == Ext4SubCode) {
            m_graceTicks = m_rules.graceTicks;
        } else {
            // A report other than the ext4 stage ends the grace at once, so ticks count again from
            // the next one.
            m_graceTicks = 0;
            step.transferEnded = read.endCode == 0 && read.subCode == TransferEndSubCode;
        }
        if (!read.text.isEmpty()) {
            step.report = true;
            step.endCode = read.endCode;
            step.subCode = read.subCode;
            step.text = read.text;
        }
        break;
    case UpgradeLinkMessage::Heartbeat: {
        // Each heartbeat resets the count, even one that does not qualify as the first.
        m_missedHeartbeats = 0;
        const bool counts = !m_rules.firstHeartbeatNeedsMemory
            || (!read.content.contains(comm::key::heartbeatSupplement())
                && read.content.contains(QLatin1String("memTotal")));
        // firstHeartbeat is given once in the life of this object, so the work hung on it cannot
        // start twice.
        if (counts && !m_firstHeartbeatSeen) {
            m_firstHeartbeatSeen = true;
            step.firstHeartbeat = true;
            step.heartbeat = read.content;
        }
        break;
    }
    case UpgradeLinkMessage::Other:
        break;
    }
    return step;
}

// Grace ticks are used up first and leave the miss count as it is. With missLimit 10 and no sign
// of life, ticks 1 to 10 return false and the 11th returns true; the count then stays at 11, and
// further ticks keep returning true until a heartbeat resets it.
bool UpgradeLinkWatch::tick()
{
    if (m_graceTicks > 0) {
        --m_graceTicks;
        return false;
    }
    if (m_missedHeartbeats <= m_rules.missLimit)
        ++m_missedHeartbeats;
    return m_missedHeartbeats > m_rules.missLimit;
}

// Fuzz target: the upgrade link as both upgrades follow it, one message or watch tick at a time. Each line of the
// input is a message of the link (a JSON object) or, when it is "tick", one tick of the heartbeat watch; the lines go
// through the single-sensor dialog's rules and the batch worker's rules alike.
#include "core/jsonparse.h"
#include "firmware/upgradelinkwatch.h"
#include "support/fuzz_support.h"

#include <QJsonObject>
#include <QList>

namespace {

constexpr int GraceTicks = 3;
constexpr int MissLimit = 2;

class Follower
{
public:
    explicit Follower(const UpgradeLinkWatch::Rules &rules)
        : m_watch(rules)
    { }

    void message(const QJsonObject &message)
    {
        const UpgradeLinkWatch::Step step = m_watch.read(message);
        if (int(step.linkUp) + int(step.connectRefused) + int(step.report || step.transferEnded)
                + int(step.firstHeartbeat)
            > 1)
            __builtin_trap(); // one message is one kind of message
        if (step.report && step.text.isEmpty())
            __builtin_trap();
        if (step.firstHeartbeat && m_firstHeartbeats++ > 0)
            __builtin_trap();
        check();
    }

    void tick()
    {
        const bool inGrace = m_watch.graceTicks() > 0;
        const bool lost = m_watch.tick();
        // A tick of the grace counts nothing, even when the link was lost before it began.
        if (lost != (!inGrace && m_watch.missedHeartbeats() > MissLimit))
            __builtin_trap();
        check();
    }

private:
    void check() const
    {
        if (m_watch.missedHeartbeats() < 0 || m_watch.missedHeartbeats() > MissLimit + 1)
            __builtin_trap();
        if (m_watch.graceTicks() < 0 || m_watch.graceTicks() > GraceTicks)
            __builtin_trap();
    }

    UpgradeLinkWatch m_watch;
    int m_firstHeartbeats = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Follower dialog({ GraceTicks, MissLimit, false, false });
    Follower worker({ GraceTicks, MissLimit, true, true });
    const QList<QByteArray> lines = kavrin::fuzz::bytes(data, size).split('\n');
    for (const QByteArray &line : lines) {
        if (line.trimmed() == "tick") {
            dialog.tick();
            worker.tick();
            continue;
        }
        const QJsonObject message = core::parseJson(line).object();
        dialog.message(message);
        worker.message(message);
    }
    return 0;
}

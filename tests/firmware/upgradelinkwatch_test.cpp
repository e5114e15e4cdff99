// The heartbeat watch of both upgrades: the grace after the ext4 stage, what counts as a sign of life, and the first
// heartbeat.
#include "firmware/upgradelinkwatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Plays link messages and timer ticks to UpgradeLinkWatch and checks when it calls the link lost
// and which steps it announces. The two builders wrap reports and heartbeats in the same outer
// message, and follow() runs them in script order. The watch remembers earlier calls, so their
// order is part of each case and every table row gets a new watch.
QJsonObject report(int endCode, int subCode, const QString &text = QStringLiteral("..."))
{
    return { { "Order", "Transmit" },
             { "Content",
               QJsonObject { { "Order", "CommValUpgrade" },
                             { "CommKeyUpgradeEndCode", endCode },
                             { "CommKeyUpgradeSubCode", subCode },
                             { "CommKeyUpgradeEndMsg", text } } } };
}

QJsonObject heartbeat(const QJsonObject &extra = {})
{
    QJsonObject content = extra;
    // Inserted after the extra fields, so the message stays a heartbeat even if they hold an Order
    // of their own.
    content.insert("Order", "HeartBeat");
    return { { "Order", "Transmit" }, { "Content", content } };
}

// Follows a script of ticks ('t') and messages ('m', the next of messages); returns the ticks' outcomes, '.' alive and
// 'L' lost.
std::string follow(UpgradeLinkWatch &watch, const std::vector<QJsonObject> &messages, const std::string &script)
{
    std::string outcomes;
    // Only 'm' moves this on, and messages add no letter to the outcome. A script with more 'm'
    // than messages makes at() throw.
    std::size_t next = 0;
    for (char c : script) {
        if (c == 't')
            outcomes += watch.tick() ? 'L' : '.';
        else
            watch.read(messages.at(next++));
    }
    return outcomes;
}

} // namespace

TEST(UpgradeLinkWatchTest, ticksCountUntilASignOfLifeAndTheExt4StageGivesGrace)
{
    // Both rule sets use the same numbers and differ in the two flags. Under the worker's flags a
    // report with an end code is a sign of life, and the first heartbeat has to meet conditions.
    const UpgradeLinkWatch::Rules dialog { 3, 2, false, false };
    const UpgradeLinkWatch::Rules worker { 3, 2, true, true };
    // In "ttmttt" the heartbeat clears two counted ticks, so the link is lost on the third tick
    // after it. In "mtttttt" three ticks of grace pass before three counted ones, which puts the
    // loss on the sixth.
    const struct
    {
        const char *name;
        UpgradeLinkWatch::Rules rules;
        std::vector<QJsonObject> messages;
        std::string script;
        std::string outcomes;
    } rows[] = {
        { "silence is lost after the limit and stays lost", dialog, {}, "tttt", "..LL" },
        { "a heartbeat starts the count again", dialog, { heartbeat() }, "ttmttt", "....L" },
        { "the ext4 stage: three ticks that do not count", dialog, { report(0, 13) }, "mtttttt", ".....L" },
        { "another report ends the grace", dialog, { report(0, 13), report(0, 2) }, "mtmttt", "...L" },
        { "the dialog does not count a report as life", dialog, { report(0, 2) }, "ttmt", "..L" },
        { "the worker does", worker, { report(0, 2) }, "ttmt", "..." },
        { "a report without an end code is no sign of life",
          worker,
          { QJsonObject {
              { "Order", "Transmit" },
              { "Content", QJsonObject { { "Order", "CommValUpgrade" }, { "CommKeyUpgradeEndMsg", "x" } } } } },
          "ttmt",
          "..L" },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        UpgradeLinkWatch watch(row.rules);
        EXPECT_EQ(follow(watch, row.messages, row.script), row.outcomes);
    }
}

TEST(UpgradeLinkWatchTest, tellsEachStepOnceWhereTheUpgradeActsOnIt)
{
    UpgradeLinkWatch worker({ 3, 2, true, true });
    EXPECT_TRUE(
        worker.read({ { "Order", "Response" }, { "CommuniInfo", QJsonObject { { "ConnectInfo", 1 } } } }).linkUp);
    // The worker's first heartbeat is the one with the memory size and no supplement; it is told once.
    EXPECT_FALSE(worker.read(heartbeat({ { "memTotal", "2G" }, { "heartbeatSupplement", false } })).firstHeartbeat);
    // The heartbeat before this one had a supplement field set to false and was still passed over,
    // so its presence decides, not its value. This one lacks the memory size.
    EXPECT_FALSE(worker.read(heartbeat()).firstHeartbeat);
    // The heartbeats passed over did not use up the single announcement, and the step carries the
    // content of the one that qualified.
    const UpgradeLinkWatch::Step first = worker.read(heartbeat({ { "memTotal", "4G" } }));
    EXPECT_TRUE(first.firstHeartbeat);
    EXPECT_EQ(first.heartbeat.value("memTotal").toString(), "4G");
    EXPECT_FALSE(worker.read(heartbeat({ { "memTotal", "2G" } })).firstHeartbeat);

    UpgradeLinkWatch dialog({ 3, 2, false, false });
    EXPECT_TRUE(dialog.read(heartbeat()).firstHeartbeat);
    EXPECT_FALSE(dialog.read(heartbeat()).firstHeartbeat);

    // The same watch goes on after its first heartbeat. End code 0 with sub code 1 sets
    // transferEnded, while the text is what makes it a report to show.
    const UpgradeLinkWatch::Step end = worker.read(report(0, 1, "done"));
    EXPECT_TRUE(end.transferEnded);
    EXPECT_TRUE(end.report);
    EXPECT_EQ(end.text, "done");
    EXPECT_EQ(end.subCode, 1);
    const UpgradeLinkWatch::Step quiet = worker.read(report(-3, 7, QString()));
    EXPECT_FALSE(quiet.report) << "a report without a text shows nothing";
    EXPECT_FALSE(quiet.transferEnded);
}

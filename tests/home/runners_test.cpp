// The scheme runners against the emulated sensor: what each run and stop sends, waits for and shows, and
// the offline cycle's round robin, stop and self-ending.
#include "homefixture.h"

#include "home/offlineschemerunner.h"
#include "home/schemerunmanager.h"
#include "home/schemerunner.h"

#include <QSet>

namespace kavrin::test {
namespace {

// Runs and stops a SchemeRunManager against the emulated sensor and compares the orders that
// arrive, the boxes, the spinner calls and the manager's signals. Each test calls openConnected()
// first, because task() takes its hub, config and parent from the open workspace. A test then
// shapes the sensor's answers through sensor or responder, calls the manager, and reads
// receivedOrders(), boxes and host->spinner. Online calls are checked as soon as they return,
// while the offline cycle needs the event loop to advance.
class RunnersTest : public HomeTest
{
protected:
    // Returns a fresh, valid task by value, so a test can spoil one field of its own copy. The
    // offline images are filled in for online runs too, where they must leave no trace in the
    // request: the online rows expect ProjectUuid alone.
    SchemeRunTask task() const
    {
        SchemeRunTask t;
        t.communiManager = workspace->hub();
        t.configData = workspace->config();
        t.parent = workspace;
        t.timeoutMs = TimeoutMs;
        t.offlineImages = threeImages();
        return t;
    }

    // An online single run sends MainRunOnce as well, so this counts offline requests only in
    // tests that stay in offline mode.
    QList<QJsonObject> offlineRequests() const { return sensor->receivedWithOrder("MainRunOnce"); }
};

// One action in one mode with all that is expected of it; every row is run twice, once answered
// and once into its time-out.
struct RequestRow
{
    const char *name;
    int mode;
    const char *action; // once, cycle, stop
    const char *order;
    QStringList contentKeys; // besides Order
    // The key whose presence in the reply ends the wait; the second pass removes exactly this one.
    const char *awaitedKey;
    QStringList spinner;
    const char *timeoutBox; // empty: a time-out shows no box
    const char *followUp; // order sent after an accepted reply, or empty
};

TEST_F(RunnersTest, eachRunSendsItsOrderWaitsForItsKeyAndReportsItsTimeout)
{
    openConnected();
    // An accepted run ends with the light switched off, whose answer also carries the project uuid: coming late, it
    // would end the wait of the next row's request. Here the sensor answers it with a heartbeat.
    sensor->setOrderResponder("SetLightValue", [](int, const QJsonObject &) {
        return QList<emulator::Reply> { { QJsonObject { { "Order", "HeartBeat" } }, QByteArray() } };
    });
    const QString uuid = workspace->config()->getCurrentProjectUuid();
    // A missing ProjectUuid reads as an empty string, so with an empty uuid the comparison below
    // would pass even if the request lacked the key.
    ASSERT_FALSE(uuid.isEmpty());
    const QList<RequestRow> rows {
        { "online once",
          SchemeRunManager::Online,
          "once",
          "MainRunOnce",
          { "ProjectUuid" },
          "AlgorResType",
          { "show:运行中", "hide" },
          "开始任务请求超时",
          "StopRun" },
        { "online cycle",
          SchemeRunManager::Online,
          "cycle",
          "MainRunCycle",
          { "ProjectUuid" },
          "ProjectUuid",
          { "show:启动中", "hide" },
          "开始任务请求超时",
          "" },
        { "online stop",
          SchemeRunManager::Online,
          "stop",
          "StopRun",
          { "ProjectUuid" },
          "ProjectUuid",
          { "show:停止中", "hide" },
          "停止任务请求超时",
          "" },
        { "offline once",
          SchemeRunManager::Offline,
          "once",
          "MainRunOnce",
          { "OfflineImageData", "ProjectUuid" },
          "AlgorResType",
          { "show:运行中", "hide" },
          "",
          "StopRun" },
    };
    for (const RequestRow &row : rows) {
        SCOPED_TRACE(row.name);
        for (bool answered : { true, false }) {
            SCOPED_TRACE(answered ? "answered" : "reply without the awaited key");
            // A new manager for each pass starts in online mode with no cycle running, so only
            // offline rows have to switch.
            SchemeRunManager manager;
            if (row.mode == SchemeRunManager::Offline)
                manager.slotEnterOfflineTestMode();
            QSignalSpy started(&manager, &SchemeRunManager::signalCycleRunRequestOK);
            QSignalSpy stopped(&manager, &SchemeRunManager::signalStopCycleRunRequestOK);
            if (!answered) {
                // A reply that lacks the awaited key does not end the wait.
                const QString awaited = row.awaitedKey;
                // The reply echoes the order and differs from a usable one only by the missing
                // key. For the online cycle, which awaits ProjectUuid, it still carries
                // AlgorResType; for a single run it is the other way round.
                sensor->setOrderResponder(row.order, [awaited](int, const QJsonObject &request) {
                    QJsonObject reply { { "Order", request.value("Order") },
                                        { "ProjectUuid", "x" },
                                        { "AlgorResType", "x" } };
                    reply.remove(awaited);
                    return QList<emulator::Reply> { { reply, QByteArray() } };
                });
            }
            // The request, boxes and spinner are compared whole below, so nothing from the
            // previous pass may remain in the logs.
            clearLogs();
            const QString action = row.action;
            if (action == "once")
                manager.runOnce(task());
            else if (action == "cycle")
                manager.runCycle(task());
            else
                manager.stopRun(task());
            // The checks below do not wait, so they rely on the call above returning only after
            // the reply or the time-out was handled. The responder must go now because the online
            // and offline single runs share MainRunOnce, and the next answered pass needs the
            // normal reply.
            sensor->setOrderResponder(row.order, {});

            const QList<QJsonObject> sent = sensor->receivedWithOrder(row.order);
            ASSERT_FALSE(sent.isEmpty());
            // QJsonObject returns its keys sorted, which is why contentKeys lists OfflineImageData
            // before ProjectUuid.
            QStringList keys = sent.first().keys();
            keys.removeAll("Order");
            EXPECT_EQ(keys, row.contentKeys);
            EXPECT_EQ(sent.first().value("ProjectUuid").toString(), uuid);
            EXPECT_EQ(host->spinner, row.spinner);
            if (answered) {
                EXPECT_TRUE(boxes.isEmpty()) << boxes.join("|").toStdString();
                if (*row.followUp) {
                    EXPECT_TRUE(receivedOrders().contains(row.followUp));
                }
                // A single run reports neither signal, even when accepted; only starting a cycle
                // and stopping do.
                EXPECT_EQ(started.count(), action == "cycle" ? 1 : 0);
                EXPECT_EQ(stopped.count(), action == "stop" ? 1 : 0);
            } else {
                EXPECT_EQ(boxes, *row.timeoutBox ? QStringList { row.timeoutBox } : QStringList());
                // A run that timed out must not send the closing StopRun. The stop row is exempt
                // because StopRun is its own request.
                EXPECT_FALSE(receivedOrders().contains("StopRun") && action != "stop");
                EXPECT_EQ(started.count() + stopped.count(), 0);
            }
            // Leave the sensor stopped for the next row.
            responder->setRunning(0, 0);
        }
    }
}

TEST_F(RunnersTest, refusedRunShowsTheSensorsMessageAndReportsNothing)
{
    openConnected();
    responder->setRefused("MainRunCycle", 7, "项目未就绪");
    SchemeRunManager manager;
    QSignalSpy started(&manager, &SchemeRunManager::signalCycleRunRequestOK);
    manager.runCycle(task());
    EXPECT_EQ(boxes, QStringList { "项目未就绪" });
    EXPECT_EQ(started.count(), 0);

    // With an empty message the box falls back to a text built from the error code, here 9.
    responder->setRefused("StopRun", 9, QString());
    boxes.clear();
    manager.stopRun(task());
    EXPECT_EQ(boxes, QStringList { "设备返回错误码:9" });
}

TEST_F(RunnersTest, invalidTasksAndMissingSelectionSendNothing)
{
    openConnected();
    SchemeRunManager manager;
    SchemeRunTask noTimeout = task();
    noTimeout.timeoutMs = 0;
    SchemeRunTask noParent = task();
    noParent.parent = nullptr;
    // Each task has one defect, and each goes through a different call; both are dropped silently,
    // without a box.
    manager.runOnce(noTimeout);
    manager.runCycle(noParent);
    EXPECT_TRUE(receivedOrders().isEmpty());
    EXPECT_TRUE(boxes.isEmpty());

    manager.slotEnterOfflineTestMode();
    SchemeRunTask unselected = task();
    // The loop changes the copy's own list. A single offline run needs a selected image, and
    // unlike the invalid tasks above, its absence is told to the user.
    for (OfflineImageInfo &image : unselected.offlineImages)
        image.isSelected = false;
    manager.runOnce(unselected);
    EXPECT_EQ(boxes, QStringList { "请先选中一张离线图像!" });
    EXPECT_TRUE(receivedOrders().isEmpty());
}

TEST_F(RunnersTest, offlineCycleSendsImagesRoundRobinOneAtATimeUntilStopped)
{
    openConnected();
    SchemeRunManager manager;
    manager.slotEnterOfflineTestMode();
    QSignalSpy started(&manager, &SchemeRunManager::signalCycleRunRequestOK);
    QSignalSpy stopped(&manager, &SchemeRunManager::signalStopCycleRunRequestOK);
    QSignalSpy images(&manager, &SchemeRunManager::signalCurrentRunImageID);

    manager.runCycle(task());
    // The offline cycle goes on in the event loop after runCycle() returns. Seven requests are two
    // full rounds of three images and one more, which gives the comparison below at least four
    // pairs.
    ASSERT_TRUE(QTest::qWaitFor([this] { return offlineRequests().size() >= 7; }, 5000));
    manager.stopRun(task());
    EXPECT_EQ(stopped.count(), 1);
    const int sentAtStop = offlineRequests().size();
    QTest::qWait(100); // nothing is sent within this time
    EXPECT_EQ(offlineRequests().size(), sentAtStop) << "requests after the stop";

    const QList<QJsonObject> sent = offlineRequests();
    QSet<QString> distinct;
    for (int i = 0; i < sent.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sent[i].value("SchemeRunMode").toString(), "Offline");
        distinct.insert(sent[i].value("OfflineImageData").toString());
        // From the fourth request on, each must carry the image sent three before it: request 3
        // repeats 0, and request 6 repeats 3.
        if (i >= 3) {
            EXPECT_EQ(sent[i].value("OfflineImageData"), sent[i - 3].value("OfflineImageData"));
        }
    }
    // Without this check a cycle stuck on one image would also pass the comparison with the
    // request three before.
    EXPECT_EQ(distinct.size(), 3);
    EXPECT_EQ(started.count(), 1);
    ASSERT_GE(images.count(), 3);
    // The first signal argument is the image id, expected as img0, img1, img2, img0 and so on.
    for (int i = 0; i < images.count(); ++i)
        EXPECT_EQ(images.at(i).at(0).toString(), QString("img%1").arg(i % 3));
    // Only the first request of the cycle shows the spinner; the stop shows its own.
    EXPECT_EQ(host->spinner, (QStringList { "show:启动中", "hide", "show:停止中", "hide" }));

    // A second stop finds nothing running and reports nothing.
    manager.stopRun(task());
    EXPECT_EQ(stopped.count(), 1);
}

TEST_F(RunnersTest, offlineCycleKeepsOneRequestInFlightAndEndsItselfOnATimeout)
{
    openConnected();
    responder->setSilent("MainRunOnce");
    SchemeRunManager manager;
    manager.slotEnterOfflineTestMode();
    QSignalSpy started(&manager, &SchemeRunManager::signalCycleRunRequestOK);
    QSignalSpy stopped(&manager, &SchemeRunManager::signalStopCycleRunRequestOK);
    auto *runner = static_cast<OfflineSchemeRunner *>(manager.runner(SchemeRunManager::Offline));

    manager.runCycle(task());
    // Half the time-out is long enough for a wrongly sent second image to arrive, and short enough
    // that the cycle has not yet ended itself.
    QTest::qWait(TimeoutMs / 2); // no second image goes out within this time
    EXPECT_EQ(offlineRequests().size(), 1) << "a second image went out before the first was answered";
    ASSERT_TRUE(stopped.wait(TimeoutMs * 3));
    EXPECT_EQ(offlineRequests().size(), 1);
    // The start is reported only once a request has been answered, so a cycle that dies on its
    // first request reports a stop without a start.
    EXPECT_EQ(started.count(), 0);
    EXPECT_FALSE(runner->isCycleRunning());

    // The ended cycle can be started again.
    responder->setSilent("MainRunOnce", false);
    manager.runCycle(task());
    ASSERT_TRUE(started.wait(3000));
    manager.stopRun(task());
    // One stop comes from the cycle that ended itself, the other from stopRun().
    EXPECT_EQ(stopped.count(), 2);
}

TEST_F(RunnersTest, offlineCycleWithoutImagesEndsAtOnce)
{
    openConnected();
    SchemeRunManager manager;
    manager.slotEnterOfflineTestMode();
    QSignalSpy stopped(&manager, &SchemeRunManager::signalStopCycleRunRequestOK);
    SchemeRunTask empty = task();
    empty.offlineImages.clear();
    manager.runCycle(empty);
    // QSignalSpy::wait() counts only signals emitted while it waits, so the end has to be reported
    // from the event loop, after runCycle() has returned.
    ASSERT_TRUE(stopped.wait(2000));
    EXPECT_TRUE(offlineRequests().isEmpty());
}

} // namespace
} // namespace kavrin::test

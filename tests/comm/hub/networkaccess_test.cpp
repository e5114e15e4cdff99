// Blocking request helper against a hub linked to the sensor emulator: replies, key matching, time-outs, overlapping
// waits.
#include "comm/communimanager.h"
#include "comm/networkaccess.h"
#include "comm/tcpsocket.h"
#include "hubfixture.h"
#include "support/emulator/sensoremulator.h"
#include "support/private_network.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>

#include <memory>
#include <mutex>

using kavrin::emulator::Reply;
using kavrin::emulator::SensorEmulator;
using kavrin::test::HubRunner;
using kavrin::test::isConnectResponse;
using kavrin::test::msgcode;
using kavrin::test::restoreHubTimings;
using kavrin::test::useShortHubTimings;

namespace {

QJsonObject request(const QString &order)
{
    return { { "Order", "Transmit" },
             { "Content", QJsonObject { { "Order", order } } },
             { "CommuniInfo", QJsonObject { { "IpAddr", "127.0.0.1" } } } };
}

// Which callbacks ran, in order.
struct Calls
{
    QStringList log;
    QJsonObject reply;

    std::function<void(const QJsonObject &)> onReply()
    {
        return [this](const QJsonObject &message) {
            log << "reply";
            reply = message;
        };
    }
    std::function<void()> onTimeout()
    {
        return [this] { log << "timeout"; };
    }
    std::function<void()> onFinally()
    {
        return [this] { log << "finally"; };
    }
};

class NetworkAccessTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KAVRIN_REQUIRE_PRIVATE_NETWORK();
        useShortHubTimings();
        ASSERT_TRUE(sensor.start());
        runner = std::make_unique<HubRunner>(HubRunner::workspaceParam());
        runner->hub->connectToDevice("", "127.0.0.1", 0);
        ASSERT_EQ(msgcode(runner->waitFor([](const QJsonObject &m) { return isConnectResponse(m); })), 0);
        QTRY_COMPARE(sensor.clientCount(), 1);
    }

    void TearDown() override
    {
        runner.reset();
        restoreHubTimings();
    }

    std::function<void()> sender(const QString &order)
    {
        return [this, order] { runner->hub->slotControlToCommuniManager(request(order)); };
    }

    SensorEmulator sensor;
    std::unique_ptr<HubRunner> runner;
};

TEST_F(NetworkAccessTest, replyCarryingTheKeyEndsTheWaitWithTheWholeMessage)
{
    sensor.setReply("Get",
                    QJsonObject { { "Order", "Get" },
                                  { "DeviceInfo", QJsonObject { { "Name", "A" } } },
                                  { "MessageInfo", QJsonObject { { "Msgcode", 0 } } } });
    Calls calls;
    NetworkAccess *access = NetworkAccess::instance();
    const int result = access->syncRequest(runner->hub, { "DeviceInfo", { "Get" } }, 5000, sender("Get"),
                                           calls.onReply(), calls.onTimeout(), calls.onFinally());
    EXPECT_EQ(result, 0);
    EXPECT_EQ(calls.log, (QStringList { "reply", "finally" }));
    EXPECT_EQ(calls.reply.value("Order").toString(), "Transmit");
    EXPECT_EQ(calls.reply.value("Content").toObject().value("DeviceInfo").toObject().value("Name").toString(), "A");
    EXPECT_FALSE(NetworkAccess::isRefused(calls.reply));
    EXPECT_FALSE(access->isBusy());
}

TEST_F(NetworkAccessTest, replyPictureReachesTheCallerAsEnvelopeTextFromAHubThatHandsItBeside)
{
    runner->hub->setCameraImageBeside(true);
    QByteArray picture(4000, Qt::Uninitialized);
    for (int i = 0; i < picture.size(); ++i)
        picture[i] = char((i * 29) & 0xFF);
    sensor.setReply("GetTemplateImage", QJsonObject { { "Order", "GetTemplateImage" }, { "TemplateUuid", "t1" } },
                    picture);
    Calls calls;
    const int result = NetworkAccess::instance()->syncRequest(runner->hub, { "TemplateUuid", { "GetTemplateImage" } },
                                                              5000, sender("GetTemplateImage"), calls.onReply(),
                                                              calls.onTimeout(), nullptr);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(calls.reply.value("CameraImage").toString(), QString::fromLatin1(picture.toBase64()));
}

TEST_F(NetworkAccessTest, replyWithoutTheKeyLeavesTheWaitToItsTimeout)
{
    sensor.setReply("Get", QJsonObject { { "Order", "Get" }, { "Other", 1 } });
    Calls calls;
    const int result
        = NetworkAccess::instance()->syncRequest(runner->hub, { "DeviceInfo", { "Get" } }, 400, sender("Get"),
                                                 calls.onReply(), calls.onTimeout(), calls.onFinally());
    EXPECT_EQ(result, -1);
    EXPECT_EQ(calls.log, (QStringList { "timeout", "finally" }));
    EXPECT_EQ(sensor.receivedWithOrder("Get").size(), 1);
}

TEST_F(NetworkAccessTest, nullHubRunsOnlySendAndTimesOut)
{
    Calls calls;
    bool sent = false;
    const int result = NetworkAccess::instance()->syncRequest(
        nullptr, { "DeviceInfo", { "Get" } }, 50, [&] { sent = true; }, calls.onReply(), calls.onTimeout(),
        calls.onFinally());
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(sent);
    EXPECT_TRUE(calls.log.isEmpty());
}

TEST_F(NetworkAccessTest, overlappingWaitsEachTakeTheirOwnReply)
{
    // The sensor answers the outer request only after the inner wait has ended.
    sensor.setResponder([this](int, const QJsonObject &message) -> QList<Reply> {
        if (message.value("Order") == "Inner")
            return { Reply { QJsonObject { { "Order", "Inner" }, { "InnerKey", 2 } }, {} } };
        return {};
    });
    NetworkAccess *access = NetworkAccess::instance();
    Calls outer;
    Calls inner;
    int innerResult = 99;
    bool busyDuringInner = false;
    bool busyAfterInner = false;
    QTimer::singleShot(0, [&] {
        innerResult = access->syncRequest(runner->hub, { "InnerKey", { "Inner" } }, 5000, sender("Inner"),
                                          inner.onReply(), inner.onTimeout(), inner.onFinally());
        busyAfterInner = access->isBusy();
        sensor.push(QJsonObject { { "Order", "Outer" }, { "OuterKey", 1 } });
    });
    QTimer::singleShot(0, [&] { busyDuringInner = access->isBusy(); });
    const int outerResult = access->syncRequest(runner->hub, { "OuterKey", { "Outer" } }, 5000, sender("Outer"),
                                                outer.onReply(), outer.onTimeout(), outer.onFinally());
    EXPECT_EQ(innerResult, 0);
    EXPECT_EQ(outerResult, 0);
    EXPECT_EQ(inner.log, (QStringList { "reply", "finally" }));
    EXPECT_EQ(outer.log, (QStringList { "reply", "finally" }));
    EXPECT_EQ(inner.reply.value("Content").toObject().value("InnerKey").toInt(), 2);
    EXPECT_EQ(outer.reply.value("Content").toObject().value("OuterKey").toInt(), 1);
    EXPECT_TRUE(busyDuringInner);
    EXPECT_TRUE(busyAfterInner); // the outer wait still runs
    EXPECT_FALSE(access->isBusy());
}

TEST_F(NetworkAccessTest, waitFromAWorkerThreadTakesItsReply)
{
    sensor.setReply("Get", QJsonObject { { "Order", "Get" }, { "DeviceInfo", 1 } });
    std::mutex mutex; // guards result, log and done
    int result = 99;
    QStringList log;
    bool done = false;
    QThread worker;
    QObject *job = new QObject;
    job->moveToThread(&worker);
    QObject::connect(&worker, &QThread::started, job, [&] {
        Calls calls;
        const int outcome
            = NetworkAccess::instance()->syncRequest(runner->hub, { "DeviceInfo", { "Get" } }, 5000, sender("Get"),
                                                     calls.onReply(), calls.onTimeout(), calls.onFinally());
        std::lock_guard<std::mutex> lock(mutex);
        result = outcome;
        log = calls.log;
        done = true;
    });
    QObject::connect(&worker, &QThread::finished, job, &QObject::deleteLater);
    worker.start();
    QTRY_VERIFY([&] {
        std::lock_guard<std::mutex> lock(mutex);
        return done;
    }());
    worker.quit();
    worker.wait();
    std::lock_guard<std::mutex> lock(mutex);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(log, (QStringList { "reply", "finally" }));
}

TEST_F(NetworkAccessTest, sensorRefusalReachesTheCallerAsRefused)
{
    struct Case
    {
        const char *name;
        QJsonObject messageInfo; // of the sensor's reply; empty: none
        bool refused;
    };
    const Case cases[] = {
        { "code 0", QJsonObject { { "Msgcode", 0 }, { "Msg", "" } }, false },
        { "code 3", QJsonObject { { "Msgcode", 3 }, { "Msg", "locked" } }, true },
        { "code \"3\"", QJsonObject { { "Msgcode", "3" } }, true },
        { "code \"0\"", QJsonObject { { "Msgcode", "0" } }, false },
        { "no code", QJsonObject { { "Msg", "fine" } }, false },
        { "no MessageInfo", QJsonObject {}, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QJsonObject answer { { "Order", "Get" }, { "DeviceInfo", QJsonObject { { "Name", "A" } } } };
        if (!c.messageInfo.isEmpty())
            answer.insert("MessageInfo", c.messageInfo);
        sensor.setReply("Get", answer);
        Calls calls;
        const int result
            = NetworkAccess::instance()->syncRequest(runner->hub, { "DeviceInfo", { "Get" } }, 5000, sender("Get"),
                                                     calls.onReply(), calls.onTimeout(), calls.onFinally());
        // The caller gets the message as the hub delivers it: the sensor's JSON inside the envelope.
        ASSERT_EQ(result, 0);
        EXPECT_EQ(calls.reply.value("Order").toString(), "Transmit");
        EXPECT_EQ(calls.reply.value("Content").toObject(), answer);
        EXPECT_EQ(NetworkAccess::isRefused(calls.reply), c.refused);
    }
}

TEST_F(NetworkAccessTest, waitEndsOnlyOnItsOwnOrdersAnswerOrAPushedResult)
{
    // What the sensor sends after the request, in order; the wait ends on one of them or times out.
    struct Case
    {
        const char *name;
        NetworkAccess::Awaited awaited;
        QList<QJsonObject> sensorSends;
        int endsOn; // index into sensorSends; -1: the time-out
    };
    const QJsonObject stray { { "Order", "SetLightValue" },
                              { "ProjectUuid", "p1" },
                              { "MessageInfo", QJsonObject { { "Msgcode", 0 } } } };
    const QJsonObject refusedSave { { "Order", "UpdateProject" },
                                    { "ProjectUuid", "p1" },
                                    { "MessageInfo", QJsonObject { { "Msgcode", 7 }, { "Msg", "no" } } } };
    const QJsonObject pushed { { "ProjectUuid", "p1" }, { "HasResult", "Yes" } };
    const QJsonObject testResult { { "Order", "AlgorithmTestResultUpdate" }, { "ResultList", QJsonArray {} } };
    const QJsonObject testAnswer { { "Order", "AlgorExistOnce" }, { "ResultList", QJsonArray {} } };
    const Case cases[] = {
        { "another order's answer first", { "ProjectUuid", { "UpdateProject" } }, { stray, refusedSave }, 1 },
        { "only another order's answer", { "ProjectUuid", { "UpdateProject" } }, { stray }, -1 },
        { "a pushed result", { "ProjectUuid", { "MainRunOnce" } }, { stray, pushed }, 1 },
        { "an order named besides", { "ResultList", { "AlgorithmTestResultUpdate" } }, { stray, testResult }, 1 },
        { "the order send queued", { "ResultList", {}, true }, { testResult, testAnswer }, 1 },
        { "no order sent or named", { "ResultList", {} }, { testAnswer }, -1 },
    };
    const QString requestOrder = "UpdateProject";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QList<QJsonObject> sends = c.sensorSends;
        const QString order = c.awaited.ordersSent ? QString("AlgorExistOnce") : requestOrder;
        sensor.setResponder([sends](int, const QJsonObject &) {
            QList<Reply> replies;
            for (const QJsonObject &json : sends)
                replies.append(Reply { json, {} });
            return replies;
        });
        const int before = runner->messages().size();
        Calls calls;
        const int result
            = NetworkAccess::instance()->syncRequest(runner->hub, c.awaited, c.endsOn < 0 ? 400 : 5000, sender(order),
                                                     calls.onReply(), calls.onTimeout(), calls.onFinally());
        if (c.endsOn < 0) {
            EXPECT_EQ(result, -1);
            EXPECT_EQ(calls.log, (QStringList { "timeout", "finally" }));
        } else {
            ASSERT_EQ(result, 0);
            EXPECT_EQ(calls.reply.value("Content").toObject(), sends.at(c.endsOn));
        }
        // Whatever did not end the wait still reached the hub's other receivers.
        const auto arrived = [&] {
            int count = 0;
            for (int i = before; i < runner->messages().size(); ++i)
                count += sends.contains(runner->messages().at(i).value("Content").toObject()) ? 1 : 0;
            return count;
        };
        QTRY_COMPARE(arrived(), sends.size());
    }
}

TEST_F(NetworkAccessTest, aLostLinkEndsOnlyTheWaitsThatAskForIt)
{
    // The sensor never answers "Run"; the link goes one way or the other during the wait.
    struct Case
    {
        const char *name;
        bool linkLossEnds;
        bool closeTheLink; // else the owner reports the loss, on this hub or on another one
        bool thisHub;
        bool ended;
    };
    const Case cases[] = {
        { "owner's report on another hub", true, false, false, false },
        { "owner's report, not asked for", false, false, true, false },
        { "owner's report", true, false, true, true },
        { "the link closes, not asked for", false, true, true, false },
        { "the link closes", true, true, true, true },
    };
    CommuniManager otherHub(HubRunner::workspaceParam());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (sensor.clientCount() == 0) {
            runner->hub->connectToDevice("", "127.0.0.1", 0);
            QTRY_COMPARE(sensor.clientCount(), 1);
        }
        NetworkAccess::Awaited awaited { "RunKey", { "Run" } };
        awaited.linkLossEnds = c.linkLossEnds;
        QTimer::singleShot(50, [&] {
            if (c.closeTheLink)
                sensor.disconnectClients();
            else
                NetworkAccess::instance()->reportLinkLoss(c.thisHub ? runner->hub.get() : &otherHub);
        });
        Calls calls;
        const int result
            = NetworkAccess::instance()->syncRequest(runner->hub, awaited, c.ended ? 5000 : 600, sender("Run"),
                                                     calls.onReply(), calls.onTimeout(), calls.onFinally());
        if (c.ended) {
            ASSERT_EQ(result, 0);
            EXPECT_TRUE(NetworkAccess::isLinkLoss(calls.reply));
            EXPECT_TRUE(NetworkAccess::isRefused(calls.reply));
        } else {
            EXPECT_EQ(result, -1);
            EXPECT_EQ(calls.log, (QStringList { "timeout", "finally" }));
        }
        if (c.closeTheLink)
            QTRY_COMPARE(sensor.clientCount(), 0);
    }
}

TEST_F(NetworkAccessTest, theUserEndsEveryOpenWaitAsItsTimeOutWould)
{
    // The sensor never answers "Run"; the user ends the waits 50 ms in. Open meanwhile: this thread's wait, a worker
    // thread's wait and a wait of another kind.
    NetworkAccess *access = NetworkAccess::instance();
    ASSERT_EQ(access->openWaitCount(), 0);
    int otherEnds = 0;
    auto other = std::make_unique<NetworkAccess::OpenWait>([&] { ++otherEnds; });
    std::mutex mutex; // guards workerLog and workerResult
    QStringList workerLog;
    int workerResult = 99;
    QThread worker;
    QObject *job = new QObject;
    job->moveToThread(&worker);
    QObject::connect(&worker, &QThread::started, job, [&] {
        Calls calls;
        const int outcome = access->syncRequest(runner->hub, { "RunKey", { "Run" } }, 20000, sender("Run"),
                                                calls.onReply(), calls.onTimeout(), calls.onFinally());
        std::lock_guard<std::mutex> lock(mutex);
        workerResult = outcome;
        workerLog = calls.log;
    });
    QObject::connect(&worker, &QThread::finished, job, &QObject::deleteLater);
    worker.start();
    QTRY_COMPARE(access->openWaitCount(), 2);
    int openWhenEnded = -1;
    QTimer::singleShot(50, [&] {
        openWhenEnded = access->openWaitCount();
        access->endOpenWaits();
    });
    QElapsedTimer clock;
    clock.start();
    Calls calls;
    const int result = access->syncRequest(runner->hub, { "RunKey", { "Run" } }, 20000, sender("Run"), calls.onReply(),
                                           calls.onTimeout(), calls.onFinally());
    EXPECT_EQ(result, -1);
    EXPECT_EQ(calls.log, (QStringList { "timeout", "finally" }));
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_EQ(openWhenEnded, 3);
    EXPECT_EQ(otherEnds, 1);
    QTRY_VERIFY([&] {
        std::lock_guard<std::mutex> lock(mutex);
        return workerResult != 99;
    }());
    worker.quit();
    worker.wait();
    {
        std::lock_guard<std::mutex> lock(mutex);
        EXPECT_EQ(workerResult, -1);
        EXPECT_EQ(workerLog, (QStringList { "timeout", "finally" }));
    }
    // The other wait stays open until its owner lets it go, and the press does not reach it twice.
    EXPECT_EQ(access->openWaitCount(), 1);
    other.reset();
    EXPECT_EQ(access->openWaitCount(), 0);
    EXPECT_EQ(otherEnds, 1);

    // A wait that starts after the press takes its reply, and one without a hub is no wait on a sensor.
    sensor.setReply("Get", QJsonObject { { "Order", "Get" }, { "DeviceInfo", 1 } });
    Calls later;
    EXPECT_EQ(access->syncRequest(runner->hub, { "DeviceInfo", { "Get" } }, 5000, sender("Get"), later.onReply(),
                                  later.onTimeout(), later.onFinally()),
              0);
    int openWithoutHub = -1;
    access->syncRequest(
        nullptr, { "DeviceInfo", { "Get" } }, 10, [&] { openWithoutHub = access->openWaitCount(); }, nullptr, nullptr,
        nullptr);
    EXPECT_EQ(openWithoutHub, 0);
}

TEST(NetworkAccessRefusal, portFailureReportsCountAsRefused)
{
    struct Case
    {
        QJsonObject reply;
        bool refused;
    };
    const Case cases[] = {
        { QJsonObject {}, false },
        { CommPort::makePushMessage(0, "send OK"), false },
        { CommPort::makePushMessage(6, "not connected"), true },
        { QJsonObject { { "Order", "Transmit" },
                        { "Content", QJsonObject { { "MessageInfo", QJsonObject { { "Msgcode", -1 } } } } } },
          true },
        { QJsonObject { { "Order", "Transmit" },
                        { "Content", QJsonObject { { "MessageInfo", QJsonObject { { "Msgcode", "x" } } } } } },
          true },
        { QJsonObject { { "Order", "Transmit" },
                        { "Content", QJsonObject { { "MessageInfo", QJsonObject { { "Msgcode", 0.0 } } } } } },
          false },
    };
    for (const Case &c : cases)
        EXPECT_EQ(NetworkAccess::isRefused(c.reply), c.refused) << QJsonDocument(c.reply).toJson().constData();
}

TEST(NetworkAccessWaitEnder, stopsALoopOnceAndLeavesAGoneLoopAlone)
{
    std::mutex mutex;
    QEventLoop loop;
    QPointer<QEventLoop> guarded(&loop);
    QTimer::singleShot(0, [&] {
        NetworkAccess::exitWaitLoop(mutex, guarded);
        EXPECT_TRUE(guarded.isNull());
        NetworkAccess::exitWaitLoop(mutex, guarded); // a second end finds nothing to stop
    });
    EXPECT_EQ(loop.exec(), 0);

    QPointer<QEventLoop> gone;
    {
        QEventLoop shortLived;
        gone = &shortLived;
    }
    NetworkAccess::exitWaitLoop(mutex, gone);
    EXPECT_TRUE(gone.isNull());
}

} // namespace

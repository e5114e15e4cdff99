// A workspace on a real hub, talking to an emulated sensor at 127.0.0.1, with recording pages and message boxes.
#pragma once

#include "recordingpages.h"

#include "platform/net/adapters.h"
#include "support/emulator/sensorconfiguration.h"
#include "support/emulator/sensoremulator.h"
#include "support/emulator/workspaceresponder.h"
#include "support/private_network.h"
#include "support/smallsensorinfo.h"
#include "widgets/modalexec.h"
#include "workspace/equipment.h"
#include "workspace/menubar.h"
#include "workspace/workspacehost.h"

#include <QSignalSpy>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

namespace kavrin::test {

// The main window's part: records spinner, toasts and the lock.
class RecordingHost : public QWidget, public IWorkspaceHost
{
public:
    explicit RecordingHost(CallLog &log)
        : m_log(log)
    {
        resize(1200, 700);
    }
    void showWaitingSpin(const QString &text, bool show) override
    {
        m_log.add(QString("host.showWaitingSpin(%1,%2)").arg(text).arg(show));
    }
    void showToast(ToastLevel level, const ToastText &text, int timeoutMs) override
    {
        m_log.add(QString("host.showToast(%1,%2,%3)").arg(level).arg(text.text()).arg(timeoutMs));
    }
    void showToastWithClose(ToastLevel level, const ToastText &text) override
    {
        m_log.add(QString("host.showToastWithClose(%1,%2)").arg(level).arg(text.text()));
    }
    void lockUI(bool lock) override { m_log.add(QString("host.lockUI(%1)").arg(lock)); }

private:
    CallLog &m_log;
};

class WorkspaceTest : public ::testing::Test
{
protected:
    static constexpr int HeartbeatMs = 40;
    static constexpr int TimeoutMs = 1500;
    // The watcher counts the link lost after five silent check periods. The emulated sensor beats in the test's
    // thread, so a slow moment there (a sanitizer build, a loaded machine) must not count: the tests of a lost link
    // check every HeartbeatMs instead (checkHeartbeatsClosely).
    static constexpr int RelaxedHeartbeatCheckMs = 1000;

    void SetUp() override
    {
        KAVRIN_REQUIRE_PRIVATE_NETWORK();
        platform::setAdapterSourceForTesting([](QVector<platform::AdapterFacts> &out) {
            platform::AdapterFacts wired;
            wired.name = wired.description = QStringLiteral("eth0");
            wired.up = true;
            wired.ipv4.append(platform::Ipv4Entry { QHostAddress(QHostAddress::LocalHost).toIPv4Address(), 8 });
            out = { wired };
            return true;
        });
        Equipment::Timing fast;
        fast.firstReconnectMs = 50;
        fast.reconnectPeriodMs = 200;
        fast.requestTimeoutMs = TimeoutMs;
        fast.stopTimeoutMs = TimeoutMs;
        fast.heartbeatCheckMs = RelaxedHeartbeatCheckMs;
        fast.teardownDelayMs = 50;
        fast.previewButtonDelayMs = 10;
        fast.projectListRefreshMs = 10;
        Equipment::setTiming(fast);
        factory = std::make_shared<RecordingFactory>();
        WorkspacePageFactory::install(factory);
        ModalExec::setAnswerProviderForTesting([this](const ModalRequest &request) {
            boxes.append(request.text.isEmpty() ? request.kind : request.text);
            return answer ? answer(request) : 1;
        });
        sensor = std::make_unique<emulator::SensorEmulator>();
        // Heartbeats are switched on by the tests that need them, whatever the emulator's default.
        sensor->setHeartbeatInterval(0);
        ASSERT_TRUE(sensor->start()) << qPrintable(sensor->errorString());
        responder = std::make_unique<emulator::WorkspaceResponder>(*sensor, QSize(32, 24));
        host = std::make_unique<RecordingHost>(factory->log);
    }

    void TearDown() override
    {
        delete workspace;
        host.reset();
        responder.reset();
        sensor.reset();
        ModalExec::setAnswerProviderForTesting({});
        WorkspacePageFactory::install(nullptr);
        platform::setAdapterSourceForTesting({});
        Equipment::setTiming(Equipment::Timing());
    }

    static DeviceInfo deviceInfo() { return smallSensorInfo(); }

    // For the workspaces opened afterwards: the link is lost after five silent HeartbeatMs.
    static void checkHeartbeatsClosely()
    {
        Equipment::Timing timing = Equipment::timing();
        timing.heartbeatCheckMs = HeartbeatMs;
        Equipment::setTiming(timing);
    }

    // pagesAtOnce: the wizard and the project dialog, which a workspace makes when first asked for, are asked for at
    // once, so that a test of what the workspace forwards to them finds them made.
    Equipment *open(const DeviceInfo &info = deviceInfo(), bool pagesAtOnce = true)
    {
        workspace = new Equipment(QStringLiteral("127.0.0.1"), 0, info, false, host.get());
        workspace->resize(1200, 700);
        if (pagesAtOnce) {
            workspace->settingWizard();
            workspace->projectManager();
        }
        return workspace;
    }

    // Opens the link and waits for the sensor's acceptance and the first heartbeat.
    void connectLink()
    {
        QSignalSpy reply(workspace, &Equipment::signalReplyForConnection);
        workspace->connectDevice(QStringLiteral("127.0.0.1"), true);
        ASSERT_TRUE(reply.count() > 0 || reply.wait(3000));
        ASSERT_EQ(reply.last().at(0).toInt(), 1);
        sensor->setHeartbeatInterval(HeartbeatMs / 2);
        ASSERT_TRUE(QTest::qWaitFor([this] { return workspace->isConnected(); }, 3000));
    }

    // Connects and loads the sensor's configuration; the log is cleared afterwards.
    void connectAndLoad()
    {
        connectLink();
        workspace->requestEquipmentParameters();
        ASSERT_TRUE(QTest::qWaitFor([this] { return sensor->receivedWithOrder("SwitchRunMode").size() > 0; }, 3000));
        ASSERT_TRUE(QTest::qWaitFor([this] { return factory->log.has("host.showWaitingSpin(,0)"); }, 3000));
        factory->log.clear();
        sensor->clearReceived();
        boxes.clear();
    }

    QStringList receivedOrders() const
    {
        QStringList orders;
        for (const emulator::ReceivedMessage &message : sensor->received()) {
            const QString order = message.json.value("Order").toString();
            if (!order.isEmpty() && order != "HeartBeat")
                orders.append(order);
        }
        return orders;
    }

    std::shared_ptr<RecordingFactory> factory;
    std::unique_ptr<emulator::SensorEmulator> sensor;
    std::unique_ptr<emulator::WorkspaceResponder> responder;
    std::unique_ptr<RecordingHost> host;
    Equipment *workspace = nullptr;
    QStringList boxes;
    std::function<int(const ModalRequest &)> answer;
};

} // namespace kavrin::test

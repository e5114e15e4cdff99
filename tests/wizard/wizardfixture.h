// A workspace with the program's image page, wizard and request handler on a real hub, talking to an emulated sensor at
// 127.0.0.1, with recording camera and output steps in its setting wizard and recorded message boxes.
#pragma once

#include "recordingsteps.h"

#include "app/formimagepageadapter.h"
#include "model/configdata.h"
#include "platform/net/adapters.h"
#include "results/formimage.h"
#include "support/emulator/sensoremulator.h"
#include "support/emulator/workspaceresponder.h"
#include "support/private_network.h"
#include "support/readeverythingsent.h"
#include "support/smallsensorinfo.h"
#include "support/standinpages.h"
#include "tooledit/custrequesthandler.h"
#include "tooledit/wizardimagepage.h"
#include "widgets/controllook.h"
#include "widgets/modalexec.h"
#include "wizard/settingmanagepage.h"
#include "workspace/equipment.h"
#include "workspace/projectexporter.h"
#include "workspace/workspacehost.h"
#include "workspace/workspacepages.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace kavrin::test {

class WizardHost : public QWidget, public IWorkspaceHost
{
public:
    explicit WizardHost(QStringList &log)
        : m_log(log)
    {
        resize(1366, 768);
    }
    void showWaitingSpin(const QString &text, bool show) override
    {
        m_log << QStringLiteral("spin(%1,%2)").arg(text).arg(show);
    }
    void showToast(ToastLevel, const ToastText &text, int) override { m_log << "toast(" + text.text() + ")"; }
    void showToastWithClose(ToastLevel, const ToastText &text) override { m_log << "toast(" + text.text() + ")"; }
    void lockUI(bool) override { }

private:
    QStringList &m_log;
};

// The program's pages that the wizard works with: the image page, the wizard and the request handler.
class WizardPages : public StandInPages
{
public:
    IImagePage *createImagePage(const WorkspacePageContext &context) override
    {
        return new FormImage(context.imageSize, context.config, nullptr);
    }
    ISettingWizard *createSettingWizard(const WorkspacePageContext &context, IImagePage *imagePage,
                                        QWidget *parent) override
    {
        return new SettingManagePage(context.config, context.hub,
                                     makeWizardImagePage(dynamic_cast<FormImage *>(imagePage)), parent);
    }
    std::shared_ptr<IRequestHandler> createRequestHandler(const WorkspacePageContext &context) override
    {
        return std::make_shared<CustRequestHandler>(context.config, context.hub, context.workspace);
    }
};

class WizardTest : public ::testing::Test
{
protected:
    static constexpr int TimeoutMs = 600;

    void SetUp() override
    {
        KAVRIN_REQUIRE_PRIVATE_NETWORK();
        // As the program's start does, before any widget is made: the controls' accessible interfaces are the
        // program's, which Qt keeps for a widget once it has made one.
        controllook::install(*qApp);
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
        fast.heartbeatCheckMs = heartbeatCheckMs;
        fast.teardownDelayMs = 50;
        fast.previewButtonDelayMs = 10;
        fast.projectListRefreshMs = 10;
        Equipment::setTiming(fast);
        WorkspacePageFactory::install(std::make_shared<WizardPages>());
        if (recordingCamera) {
            WizardStepFactory::setCameraCreator([this](auto, auto, IWizardImagePage *, QWidget *parent) {
                camera = new RecordingCameraStep(log, parent);
                return camera;
            });
        }
        WizardStepFactory::setOutputCreator([this](auto, auto, IWizardImagePage *, QWidget *parent) {
            output = new RecordingOutputStep(log, parent);
            return output;
        });
        ModalExec::setAnswerProviderForTesting([this](const ModalRequest &request) {
            boxes.append(request.text.isEmpty() ? request.kind : request.text);
            return answer ? answer(request) : 1;
        });
        sensor = std::make_unique<emulator::SensorEmulator>();
        sensor->setHeartbeatInterval(0);
        ASSERT_TRUE(sensor->start()) << qPrintable(sensor->errorString());
        responder = std::make_unique<emulator::WorkspaceResponder>(*sensor, QSize(32, 24));
        host = std::make_unique<WizardHost>(log);
        beforeConnect();
        workspace = newWorkspace();
        workspace->resize(1366, 768);
        wizard = dynamic_cast<SettingManagePage *>(workspace->settingWizard());
        ASSERT_NE(wizard, nullptr);
        wizard->setRequestTimeoutsForTesting(TimeoutMs, TimeoutMs);
        connectAndLoad();
    }

    void TearDown() override
    {
        delete workspace;
        host.reset();
        responder.reset();
        sensor.reset();
        WizardStepFactory::setCameraCreator({});
        WizardStepFactory::setOutputCreator({});
        ModalExec::setAnswerProviderForTesting({});
        WorkspacePageFactory::install(nullptr);
        platform::setAdapterSourceForTesting({});
        Equipment::setTiming(Equipment::Timing());
    }

    // A workspace of the emulated sensor (32 x 24 pictures) in the host, not yet linked.
    Equipment *newWorkspace() const
    {
        return new Equipment(QStringLiteral("127.0.0.1"), deviceModel, smallSensorInfo(deviceModelName), false,
                             host.get());
    }

    void connectAndLoad()
    {
        QSignalSpy reply(workspace, &Equipment::signalReplyForConnection);
        workspace->connectDevice(QStringLiteral("127.0.0.1"), true);
        ASSERT_TRUE(reply.count() > 0 || reply.wait(3000));
        ASSERT_EQ(reply.last().at(0).toInt(), 1);
        sensor->setHeartbeatInterval(20);
        ASSERT_TRUE(QTest::qWaitFor([this] { return workspace->isConnected(); }, 3000));
        workspace->requestEquipmentParameters();
        ASSERT_TRUE(QTest::qWaitFor([this] { return sensor->receivedWithOrder("SwitchRunMode").size() > 0; }, 3000));
        ASSERT_TRUE(QTest::qWaitFor([this] { return log.contains("spin(,0)"); }, 3000));
        // What the load sent is read before the record of received requests starts afresh.
        ASSERT_TRUE(readEverythingSent(*workspace->hub(), config(), *sensor));
        log.clear();
        boxes.clear();
        sensor->clearReceived();
    }

    ConfigData &config() { return *workspace->config(); }
    ProjectConfig &project() { return config().currentProjectConfig(); }
    QPushButton *button(const char *name) const { return wizard->findChild<QPushButton *>(QLatin1String(name)); }
    QList<QJsonObject> received(const char *order) const { return sensor->receivedWithOrder(QLatin1String(order)); }
    // The orders the sensor received, heartbeats left out.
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
    // Waits until the sensor has the order count times (messages travel over a real socket).
    bool waitForOrder(const char *order, int count = 1)
    {
        return QTest::qWaitFor([&] { return received(order).size() >= count; }, 3000);
    }
    // A project that passes the save check: one template with its picture and one trained tool.
    void setSavableProject(const QString &uuid = QStringLiteral("{0a0b0c0d-1111-4222-8333-444455556666}"))
    {
        ProjectConfig p;
        p.Uuid = uuid;
        p.Name = QStringLiteral("Wizard");
        p.Time = 1765900000;
        XStruct::TemplateData templ;
        templ.Uuid = QStringLiteral("T1");
        XStruct::ElementData element;
        element.SrcSavePath = QStringLiteral("/usr/scanner/projects/temporary/T1.raw");
        element.SrcRawData = QString::fromLatin1(QByteArray(32 * 24, '\x40').toBase64());
        XStruct::ToolData tool;
        tool.Uuid = QStringLiteral("tool-1");
        tool.Name = QStringLiteral("Tool 1");
        tool.Type = 4;
        tool.PatternPath = QStringLiteral("/usr/scanner/projects/temporary/tool-1.pattern");
        tool.PatternRawData = QStringLiteral("cGF0dGVybg==");
        element.ToolDataList.append(tool);
        templ.ElementList.append(element);
        p.TemplateList.append(templ);
        p.CurrentTemplateId = QStringLiteral("T1");
        config().setCurrentProjectConfig(p);
        config().setCurrentProjectUuid(uuid);
    }
    // A click on one of the wizard's buttons, with the turn of the event loop that ends the click guard.
    void click(const char *name)
    {
        button(name)->click();
        QCoreApplication::processEvents();
    }

    // Galleries lengthen it: loading a language or grabbing a large window may stall the event loop longer, and a
    // workspace that misses heartbeats greys itself out and leaves the wizard.
    int heartbeatCheckMs = 40;
    // Fixtures of the real camera page clear it before SetUp; the device model the workspace is made with.
    bool recordingCamera = true;
    int deviceModel = 0;
    QString deviceModelName = QStringLiteral("MXT-100"); // the model the sensor's device record names
    // Runs before the workspace is made and loads the sensor's configuration (change responder->configuration()).
    virtual void beforeConnect() { }

    QStringList log;
    QStringList boxes;
    std::function<int(const ModalRequest &)> answer;
    std::unique_ptr<emulator::SensorEmulator> sensor;
    std::unique_ptr<emulator::WorkspaceResponder> responder;
    std::unique_ptr<WizardHost> host;
    Equipment *workspace = nullptr;
    SettingManagePage *wizard = nullptr;
    RecordingCameraStep *camera = nullptr;
    RecordingOutputStep *output = nullptr;
};

} // namespace kavrin::test

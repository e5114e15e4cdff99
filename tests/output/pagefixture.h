// An output step page over a workspace linked to the emulated sensor at 127.0.0.1 (a lone sensor or a group host),
// or over a bare model without workspace; toasts and message boxes are recorded.
#pragma once

#include "output/mzoutputmidware.h"

#include "model/configdata.h"
#include "platform/net/adapters.h"
#include "support/emulator/sensoremulator.h"
#include "support/emulator/workspaceresponder.h"
#include "support/private_network.h"
#include "support/smallsensorinfo.h"
#include "widgets/modalexec.h"
#include "workspace/equipment.h"
#include "workspace/workspacehost.h"
#include "workspace/workspacepages.h"

#include <QHostAddress>
#include <QSignalSpy>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

namespace kavrin::test {

// Turns the host's callbacks into text lines in a list owned by the caller, so tests can compare
// messages and their order: a toast with the text X becomes "toast(X)". The list is held by
// reference and must outlive the host.
class ToastHost : public QWidget, public IWorkspaceHost
{
public:
    explicit ToastHost(QStringList &log)
        : m_log(log)
    { }
    void showWaitingSpin(const QString &text, bool show) override
    {
        m_log << (show ? "spin(" + text + ")" : QStringLiteral("spin off"));
    }
    void showToast(ToastLevel level, const ToastText &text, int) override
    {
        levels << level;
        m_log << "toast(" + text.text() + ")";
    }
    // Written to the log in the same form as a plain toast but without an entry in `levels`, so
    // positions in `levels` need not match those of the toast lines in the log.
    void showToastWithClose(ToastLevel, const ToastText &text) override { m_log << "toast(" + text.text() + ")"; }
    void lockUI(bool) override { }

    QList<ToastLevel> levels; // of the toasts, in order

private:
    QStringList &m_log;
};

// The uuid is derived from the name ("Detect" gives "Detect-uuid"), so tools in one project need
// different names to be told apart. A level of -1 serves the tests as a tool that must not be
// listed.
inline XStruct::ToolData projectTool(const QString &name, XEnum::ToolType type, int level = 0)
{
    XStruct::ToolData tool;
    tool.Name = name;
    tool.Uuid = name + "-uuid";
    tool.Type = static_cast<int>(type);
    tool.Level = level;
    return tool;
}

// One template whose first element holds the tools.
inline void setProjectTools(ProjectConfig &project, const QVector<XStruct::ToolData> &tools)
{
    // The whole template list is replaced, so a second call drops the tools of the first instead
    // of adding to them.
    XStruct::ElementData element;
    element.ToolDataList = tools;
    XStruct::TemplateData templ;
    templ.Uuid = QStringLiteral("{template-1}");
    templ.ElementList = { element };
    project.TemplateList = { templ };
}

// Owns everything a page test needs. A test calls one of the two make functions first; `page`,
// `config` and `project()` are unusable before that.
class OutputPageTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // The order follows who refers to whom: the page uses the workspace and the wizard, the
        // workspace was given the host, and the responder works on the sensor. After a bare page
        // the last four are null, which delete and `reset()` accept.
        delete page;
        delete wizard;
        delete workspace;
        host.reset();
        responder.reset();
        sensor.reset();
        // The answer provider, the adapter source and the timing are static settings that outlive
        // the fixture. The provider also captures `this`, so leaving it installed would let a
        // later test call into a destroyed object.
        ModalExec::setAnswerProviderForTesting({});
        platform::setAdapterSourceForTesting({});
        Equipment::setTiming(Equipment::Timing());
    }

    void recordBoxes()
    {
        // Each box is answered with 1 at once, so no modal dialog waits for a user; its text is
        // logged like a toast.
        ModalExec::setAnswerProviderForTesting([this](const ModalRequest &request) {
            log << "box(" + request.text + ")";
            return 1;
        });
    }

    // A page over a model of its own, without hub and workspace.
    void makeBarePage()
    {
        recordBoxes();
        config = std::make_shared<ConfigData>(QStringLiteral("127.0.0.1"));
        wizard = new QWidget;
        page = new MZOutputMidWare(config, nullptr, nullptr, wizard);
    }

    // A page over a workspace connected to the emulated sensor.
    void makeLinkedPage(bool groupHost)
    {
        KAVRIN_REQUIRE_PRIVATE_NETWORK();
        recordBoxes();
        platform::setAdapterSourceForTesting([](QVector<platform::AdapterFacts> &out) {
            platform::AdapterFacts wired;
            wired.name = wired.description = QStringLiteral("eth0");
            wired.up = true;
            wired.ipv4.append(platform::Ipv4Entry { QHostAddress(QHostAddress::LocalHost).toIPv4Address(), 8 });
            out = { wired };
            return true;
        });
        // Shortened delays keep connecting within the 3000 ms waits below. They are installed
        // before the workspace is created, so that it never works with the default timing.
        Equipment::Timing fast;
        fast.firstReconnectMs = 50;
        fast.reconnectPeriodMs = 200;
        fast.requestTimeoutMs = 600;
        fast.stopTimeoutMs = 600;
        fast.teardownDelayMs = 50;
        fast.previewButtonDelayMs = 10;
        fast.projectListRefreshMs = 10;
        Equipment::setTiming(fast);
        sensor = std::make_unique<emulator::SensorEmulator>();
        // The interval stays 0 until the connection reply is in and becomes 20 only then;
        // `isConnected()` is awaited after that change.
        sensor->setHeartbeatInterval(0);
        ASSERT_TRUE(sensor->start()) << qPrintable(sensor->errorString());
        responder = std::make_unique<emulator::WorkspaceResponder>(*sensor, QSize(32, 24));
        host = std::make_unique<ToastHost>(log);
        workspace = new Equipment(QStringLiteral("127.0.0.1"), 0, smallSensorInfo(QStringLiteral("MZA-100")), groupHost,
                                  host.get());
        // The output step is a page of the wizard, which the workspace makes when first asked for.
        workspace->settingWizard();
        QSignalSpy reply(workspace, &Equipment::signalReplyForConnection);
        workspace->connectDevice(QStringLiteral("127.0.0.1"), true);
        // The spy exists before `connectDevice`, so a reply sent during that call is caught. The
        // count is tested first because `wait()` only reports a further emission and would time
        // out if the reply had already come.
        ASSERT_TRUE(reply.count() > 0 || reply.wait(3000));
        sensor->setHeartbeatInterval(20);
        ASSERT_TRUE(QTest::qWaitFor([this] { return workspace->isConnected(); }, 3000));
        config = workspace->config();
        wizard = new QWidget;
        page = new MZOutputMidWare(config, workspace->hub(), nullptr, wizard);
        page->setEquipment(workspace);
        // Connecting leaves messages and requests behind. Both records are emptied so that tests
        // can count just what they cause themselves.
        log.clear();
        sensor->clearReceived();
    }

    // The reference belongs to the current `config`. Once a test or `makeLinkedPage` assigns
    // another one, call this again instead of keeping the old reference.
    ProjectConfig &project() { return config->currentProjectConfig(); }

    QStringList log;
    std::shared_ptr<ConfigData> config;
    std::unique_ptr<emulator::SensorEmulator> sensor;
    std::unique_ptr<emulator::WorkspaceResponder> responder;
    std::unique_ptr<ToastHost> host;
    // These three are owning raw pointers. A test that deletes one early has to null or replace
    // it, since `TearDown` deletes whatever they hold.
    Equipment *workspace = nullptr;
    QWidget *wizard = nullptr;
    MZOutputMidWare *page = nullptr;
};

} // namespace kavrin::test

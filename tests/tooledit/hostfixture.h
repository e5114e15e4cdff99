// A tool edit host on a real hub linked to the emulated sensor, with a recording workspace, image page and pages.
#pragma once

#include "toolfixture.h"

#include "comm/networkaccess.h"
#include "tooledit/tooleditpage.h"
#include "tooledit/tooleditworkspace.h"
#include "tooledit/toolpagefactory.h"
#include "tooledit/toolpagehooks.h"

#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

namespace kavrin::test {

// The workspace's part: records what the host asks and stops the sensor over the link as the workspace does.
class RecordingWorkspace : public IToolEditWorkspace
{
public:
    RecordingWorkspace(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link)
        : m_config(std::move(config))
        , m_link(std::move(link))
    { }
    QWidget *messageParent() override { return nullptr; }
    void showToast(const QString &text) override { calls << "toast:" + text; }
    void showWaitingSpin(const QString &text, bool show) override
    {
        calls << QStringLiteral("spin(%1,%2)").arg(text).arg(show);
        spinning = show;
    }
    int stopRun(bool quiet) override
    {
        // The call is logged before the request goes out, so a stop that times out still leaves
        // its entry.
        calls << QStringLiteral("stopRun(%1)").arg(quiet);
        // The three handlers are empty because the int that syncRequest returns is handed straight
        // on and carries the outcome of the stop to the host.
        return NetworkAccess::instance()->syncRequest(
            m_link, "ProjectUuid", stopTimeoutMs,
            [this] {
                m_link->slotControlToCommuniManager(m_config->makeRequestEnvelope(
                    QJsonObject { { "ProjectUuid", m_config->getCurrentProjectUuid() } }, "StopRun"));
            },
            [](const QJsonObject &) {}, [] {}, [] {});
    }
    void setMenuBarEnabled(bool enabled) override { calls << QStringLiteral("menuBar(%1)").arg(enabled); }
    int setLightValue(bool on) override
    {
        calls << QStringLiteral("light(%1)").arg(on);
        return 0;
    }
    void enterTemplateStep() override { calls << "enterTemplateStep"; }
    void showMainPage() override { calls << "showMainPage"; }
    void resetImageView() override { calls << "resetImageView"; }
    int deviceModel() const override { return model; }
    void saveCurrentProjectConfig() override { calls << "saveCurrentProjectConfig"; }

    // One log for the recorded calls in the order they arrive, with bools written as 1 or 0, such
    // as "menuBar(1)". Nothing in this class empties it, so a test that looks at a single step
    // clears it first. messageParent and deviceModel leave no entry.
    QStringList calls;
    bool spinning = false;
    int model = 0;
    int stopTimeoutMs = 1500;

private:
    std::shared_ptr<ConfigData> m_config;
    std::shared_ptr<CommuniManager> m_link;
};

// A page of the online test panel's tools, recording what the host drives directly.
class HookedToolPage : public TestToolPage, public IToolPageHooks
{
public:
    using TestToolPage::TestToolPage;
    void setOnceTestMode(int mode) override { hooks << QStringLiteral("onceTestMode(%1)").arg(mode); }
    void setLastResultContent(const QJsonObject &) override { hooks << "lastResult"; }
    void setOnlineTestMode(bool on) override { hooks << QStringLiteral("onlineTestMode(%1)").arg(on); }
    void setRunningPaused(bool paused) override { hooks << QStringLiteral("paused(%1)").arg(paused); }
    QStringList hooks;
};

// Builds the host on the hub and config of the base fixture's side and feeds it the results the
// sensor pushes. The page makers are registered before the host is created, and template "T2" is
// selected before a test opens a tool.
class ToolHostTest : public ToolPageTest
{
protected:
    void SetUp() override
    {
        ToolPageTest::SetUp();
        // A fatal failure in the base SetUp returns from that function alone. Without this check
        // the lines below would go on to use a side that may not have been set up.
        if (HasFatalFailure())
            return;
        for (int type : { 1, 4, 5, 16 }) {
            // The maker runs after the loop has moved on, so it holds type by value. One page
            // class serves several types and learns its own from tool_type.
            ToolPageFactory::registerPage(type, [this, type](auto config, auto link, IToolImagePage *page) {
                auto made = std::make_shared<TestToolPage>(config, link, page);
                made->tool_type = type;
                return made;
            });
        }
        for (int type : { 25, 31 }) {
            ToolPageFactory::registerPage(type, [type](auto config, auto link, IToolImagePage *page) {
                auto made = std::make_shared<HookedToolPage>(config, link, page);
                made->tool_type = type;
                return made;
            });
        }
        side->page.reset(); // the host's pages take the results from here on
        workspace = std::make_unique<RecordingWorkspace>(side->config, side->runner->hub);
        host = std::make_unique<ToolEditPage>(side->config, side->runner->hub, &imagePage);
        host->setWorkspace(workspace.get());
        host->setLongRequestTimeoutMs(1500);
        host->setStopSpinnerMs(50);
        host->slotCurrentTemplateUuidChanged(QStringLiteral("T2"));
        host->resize(503, 840);
        // The queued connection with hostReceiver as context runs the lambda from the event loop
        // of hostReceiver's thread, not inside the hub's emit. A test must therefore let events
        // run before a pushed result reaches the host.
        QObject::connect(
            side->runner->hub.get(), &CommuniManager::signalCommuniManagerToControl, &hostReceiver,
            [this](const QJsonObject &message) {
                const QJsonObject content = message.value("Content").toObject();
                // A queued message can still be delivered after TearDown has reset the host, so
                // the pointer is checked as well as the order.
                if (content.value("Order").toString() != QLatin1String("AlgorithmTestResultUpdate") || !host)
                    return;
                const QJsonObject pushed = content.value("AlgorithmTestResultUpdate").toObject();
                XStruct::AlgorithmTestResult result;
                // toInt() gives 0 for a field that is missing or is not a number, so a partial
                // push still yields a complete result.
                result.Success = pushed.value("Success").toInt();
                result.TotalCost = pushed.value("TotalCost").toInt();
                result.AlgorCost = pushed.value("AlgorCost").toInt();
                result.CaptureCost = pushed.value("CaptureCost").toInt();
                result.Score = pushed.value("Score").toInt();
                result.OriginResult = pushed.value("OriginResult").toObject();
                host->updateTestResult(result);
            },
            Qt::QueuedConnection);
    }

    void TearDown() override
    {
        // The host goes first because it was given the workspace as a raw pointer. The empty
        // makers then take the place of lambdas, some of which hold a pointer to this fixture.
        host.reset();
        workspace.reset();
        for (int type : { 1, 4, 5, 16, 25, 31 })
            ToolPageFactory::registerPage(type, {});
        ToolPageTest::TearDown();
    }

    // The cast is unchecked. It holds for the six types registered in SetUp, whose pages are
    // TestToolPage or derived from it.
    TestToolPage *pageOf(int type) { return static_cast<TestToolPage *>(host->toolPage(type)); }
    QPushButton *button(const char *name) { return host->findChild<QPushButton *>(QString::fromLatin1(name)); }
    QString currentTestPage()
    {
        return host->findChild<QStackedWidget *>("stackedWidget_test")->currentWidget()->objectName();
    }
    // The working project's record of a tool of template T2.
    const XStruct::ToolData *workingTool(const QString &uuid)
    {
        // Index 1 is the place of T2 in the template list, and its first element is searched. The
        // pointer returned leads into the project's own list, so it must not be kept across a
        // change of that list; an unknown uuid gives null.
        for (const XStruct::ToolData &tool :
             side->config->currentProjectConfig().TemplateList[1].ElementList[0].ToolDataList) {
            if (tool.Uuid == uuid)
                return &tool;
        }
        return nullptr;
    }
    // Opens existing tool "tool-22" of T2 with its ROIs in the view.
    void openExistingTool(int type = 4)
    {
        // A copy, so the ROI and MD5 set below reach the host without touching the working
        // project. The dereference needs "tool-22" to be in the project.
        XStruct::ToolData tool = *workingTool("tool-22");
        XStruct::RoiData roi;
        roi.algType = XEnum::toQString(XEnum::ToolType(type));
        tool.RoiDataList = { roi };
        tool.PatternMd5 = QStringLiteral("trained");
        host->updateWindows(type, tool);
    }

    RecordingImagePage imagePage;
    std::unique_ptr<RecordingWorkspace> workspace;
    std::unique_ptr<ToolEditPage> host;
    QObject hostReceiver;
};

} // namespace kavrin::test

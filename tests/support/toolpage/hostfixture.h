// A tool edit host on a real hub linked to the emulated sensor, with a recording workspace, image page and pages.
//
#pragma once

#include "support/toolpage/pagetraitstable.h"
#include "support/toolpage/recordingworkspace.h"
#include "support/toolpage/toolfixture.h"

#include "tooledit/custrequesthandler.h"
#include "tooledit/tooleditpage.h"
#include "tooledit/tooleditworkspace.h"
#include "tooledit/toolpagefactory.h"

#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

namespace kavrin::test {

// A page of the online test panel's tools, recording what the host drives directly.
class HookedToolPage : public TestToolPage
{
public:
    using TestToolPage::TestToolPage;
    void setOnceTestMode(int mode) override { hooks << QStringLiteral("onceTestMode(%1)").arg(mode); }
    void setLastResultContent(const QJsonObject &) override { hooks << "lastResult"; }
    void setOnlineTestMode(bool on) override { hooks << QStringLiteral("onlineTestMode(%1)").arg(on); }
    void setRunningPaused(bool paused) override { hooks << QStringLiteral("paused(%1)").arg(paused); }
    QStringList hooks;
};

class ToolHostTest : public ToolPageTest
{
protected:
    void SetUp() override
    {
        ToolPageTest::SetUp();
        if (HasFatalFailure())
            return;
        // Stand-in pages for the types that have no real page registered.
        for (int type : { 1, 4, 5, 16 }) {
            if (ToolPageFactory::creators().contains(type))
                continue;
            m_standInTypes.append(type);
            ToolPageFactory::registerPage(type, [this, type](auto config, auto link, IToolImagePage *page) {
                auto made = std::make_shared<TestToolPage>(config, link, page);
                made->tool_type = type;
                made->setTraits(standInTraits(type, made->tool_level));
                return made;
            });
        }
        for (int type : { 25, 31 }) {
            if (ToolPageFactory::creators().contains(type))
                continue;
            m_standInTypes.append(type);
            ToolPageFactory::registerPage(type, [type](auto config, auto link, IToolImagePage *page) {
                auto made = std::make_shared<HookedToolPage>(config, link, page);
                made->tool_type = type;
                made->setTraits(standInTraits(type, made->tool_level));
                return made;
            });
        }
        side->page.reset(); // the host's pages take the results from here on
        prepareImagePage();
        workspace = std::make_unique<RecordingWorkspace>(side->config, side->runner->hub);
        host = std::make_unique<ToolEditPage>(side->config, side->runner->hub, &imagePage);
        host->setWorkspace(workspace.get());
        host->setLongRequestTimeoutMs(1500);
        host->setTestRequestTimeoutMs(1500);
        host->setStopSpinnerMs(50);
        host->slotCurrentTemplateUuidChanged(QStringLiteral("T2"));
        host->resize(503, 840);
        QObject::connect(
            side->runner->hub.get(), &CommuniManager::signalCommuniManagerToControl, &hostReceiver,
            [this](const QJsonObject &message) {
                const QJsonObject content = message.value("Content").toObject();
                if (content.value("Order").toString() != QLatin1String("AlgorithmTestResultUpdate") || !host)
                    return;
                // Parsed as the program's request handler parses it.
                const XStruct::AlgorithmTestResult result
                    = CustRequestHandler::parseTestResult(content.value("AlgorithmTestResultUpdate").toObject(), true);
                host->updateTestResult(result);
            },
            Qt::QueuedConnection);
    }

    // Runs before the host is made (it connects to the image page's view then).
    virtual void prepareImagePage() { }

    void TearDown() override
    {
        host.reset();
        workspace.reset();
        for (int type : qAsConst(m_standInTypes))
            ToolPageFactory::registerPage(type, {});
        m_standInTypes.clear();
        ToolPageTest::TearDown();
    }

    TestToolPage *pageOf(int type) { return static_cast<TestToolPage *>(host->toolPage(type)); }
    QPushButton *button(const char *name) { return host->findChild<QPushButton *>(QString::fromLatin1(name)); }
    QString currentTestPage()
    {
        return host->findChild<QStackedWidget *>("stackedWidget_test")->currentWidget()->objectName();
    }
    // The working project's record of a tool of template T2.
    const XStruct::ToolData *workingTool(const QString &uuid)
    {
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

private:
    QList<int> m_standInTypes;
};

} // namespace kavrin::test

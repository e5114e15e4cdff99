// An output step page over a workspace whose setting wizard records what the page asks of it (collecting the step
// pages' settings, the light), for the single runs and transforms against the emulated sensor.
#pragma once

#include "pagefixture.h"

#include "outputformat/formatwidget.h"
#include "workspace/homepage.h"
#include "workspace/imagepage.h"
#include "workspace/monitorpage.h"
#include "workspace/projectexporter.h"
#include "workspace/projectmanager.h"
#include "workspace/requesthandler.h"
#include "workspace/settingsdialogs.h"
#include "workspace/settingwizard.h"

#include <QJsonObject>
#include <QStringList>
#include <QWidget>

namespace kavrin::test {

class StepWizard : public QWidget, public ISettingWizard
{
public:
    StepWizard(QStringList &log, QWidget *parent)
        : QWidget(parent)
        , m_log(log)
    { }
    QWidget *widget() override { return this; }
    void setEquipment(Equipment *) override { }
    void refreshPage() override { }
    void resetPage(int) override { }
    bool checkNext() override { return true; }
    void editTool(const XStruct::ToolData &) override { }
    void addTool(int) override { }
    void finishToolEdit() override { }
    void stopOfflineTestRun() override { }
    void saveOutputSettings() override { }
    void collectPageSettings() override { m_log << "collect"; }
    void resetOutputPage() override { }
    void saveProjectConfig() override { }
    void setTemplateReady(bool) override { }
    int setLightValue(int on) override
    {
        m_log << QString("light(%1)").arg(on);
        return 0;
    }
    void onAutoParamState(int) override { }
    void forwardRoiToToolPage(const XStruct::RoiData &) override { }
    void showToolTestResult(const XStruct::AlgorithmTestResult &) override { }
    void slotOutputString(QString) override { }

private:
    QStringList &m_log;
};

// A workspace with only a setting wizard.
class WizardOnlyPages : public WorkspacePageFactory
{
public:
    explicit WizardOnlyPages(QStringList &log)
        : m_log(log)
    { }
    IImagePage *createImagePage(const WorkspacePageContext &) override { return nullptr; }
    IHomePage *createHomePage(const WorkspacePageContext &, IImagePage *, QWidget *) override { return nullptr; }
    ISettingWizard *createSettingWizard(const WorkspacePageContext &, IImagePage *, QWidget *parent) override
    {
        return new StepWizard(m_log, parent);
    }
    IProjectManager *createProjectManager(const WorkspacePageContext &, QWidget *) override { return nullptr; }
    ISaveImageSettings *createSaveImageSettings(QWidget *) override { return nullptr; }
    ICommunicationSettings *createCommunicationSettings(const WorkspacePageContext &, QWidget *) override
    {
        return nullptr;
    }
    ISensorSettings *createSensorSettings(const WorkspacePageContext &, QWidget *) override { return nullptr; }
    std::shared_ptr<IRequestHandler> createRequestHandler(const WorkspacePageContext &) override { return nullptr; }
    std::unique_ptr<IProjectExporter> createProjectExporter(const WorkspacePageContext &) override { return nullptr; }
    IMonitorServices *monitorServices() override { return nullptr; }

private:
    QStringList &m_log;
};

class RunPageTest : public OutputPageTest
{
protected:
    void SetUp() override { WorkspacePageFactory::install(std::make_shared<WizardOnlyPages>(log)); }
    void TearDown() override
    {
        OutputPageTest::TearDown();
        WorkspacePageFactory::install(nullptr);
    }

    // A linked page over a project of one template with one tool; runs wait at most timeoutMs.
    void makeRunPage(int timeoutMs = 3000)
    {
        makeLinkedPage(false);
        setProjectTools(project(), { projectTool(QStringLiteral("Circle"), XEnum::ToolType::ShapeFindCircle) });
        page->refreshView(0);
        page->setRequestTimeoutForTesting(timeoutMs);
        log.clear();
        sensor->clearReceived();
    }

    dravel::om::FormatWidget *formatPage() const { return page->controller().formatWidget(); }
    dravel::om::FormatViewData &display() { return page->controller().displayFormatView().data(); }

    // The orders the sensor received, heartbeats left out.
    QStringList orders() const
    {
        QStringList found;
        for (const kavrin::emulator::ReceivedMessage &message : sensor->received()) {
            const QString order = message.json.value(QStringLiteral("Order")).toString();
            if (!order.isEmpty() && order != QLatin1String("HeartBeat"))
                found << order;
        }
        return found;
    }

    QJsonObject lastRequest(const QString &order) const
    {
        const QList<QJsonObject> found = sensor->receivedWithOrder(order);
        return found.isEmpty() ? QJsonObject() : found.last();
    }
};

} // namespace kavrin::test

// Stand-ins for the pages a workspace hosts, for tests of one feature in a real workspace: a page factory that
// makes none (a test's factory makes only the pages it needs) and a setting wizard that tells each call to a log.
//
//     class MyPages : public StandInPages {
//         ISettingWizard *createSettingWizard(const WorkspacePageContext &, IImagePage *, QWidget *parent) override
//         { return wizard = new StandInWizard(parent, [this](const QString &call) { calls << call; }); }
//     };
#pragma once

#include "workspace/homepage.h"
#include "workspace/imagepage.h"
#include "workspace/monitorpage.h"
#include "workspace/projectexporter.h"
#include "workspace/projectmanager.h"
#include "workspace/requesthandler.h"
#include "workspace/settingsdialogs.h"
#include "workspace/settingwizard.h"
#include "workspace/workspacepages.h"

#include <QString>
#include <QVector>
#include <QWidget>

#include <functional>
#include <memory>
#include <utility>

namespace kavrin::test {

// Makes no page: the workspace does without each.
class StandInPages : public WorkspacePageFactory
{
public:
    IImagePage *createImagePage(const WorkspacePageContext &) override { return nullptr; }
    IHomePage *createHomePage(const WorkspacePageContext &, IImagePage *, QWidget *) override { return nullptr; }
    ISettingWizard *createSettingWizard(const WorkspacePageContext &, IImagePage *, QWidget *) override
    {
        return nullptr;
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
};

// Tells every call to the log as "wizard.operation(arguments)"; checkNext answers nextAccepted, and the ROIs handed
// on to the tool page are kept in order.
class StandInWizard : public QWidget, public ISettingWizard
{
public:
    using Log = std::function<void(const QString &call)>;

    explicit StandInWizard(QWidget *parent, Log log = {})
        : QWidget(parent)
        , m_log(std::move(log))
    { }

    QWidget *widget() override { return this; }
    void setEquipment(DeviceWorkspace *) override { add("wizard.setEquipment()"); }
    void refreshPage() override { add("wizard.refreshPage()"); }
    void resetPage(int step) override { add(QStringLiteral("wizard.resetPage(%1)").arg(step)); }
    bool checkNext() override
    {
        add("wizard.checkNext()");
        return nextAccepted;
    }
    void editTool(const XStruct::ToolData &tool) override { add("wizard.editTool(" + tool.Name + ")"); }
    void addTool(int type) override { add(QStringLiteral("wizard.addTool(%1)").arg(type)); }
    void finishToolEdit() override { add("wizard.finishToolEdit()"); }
    void stopOfflineTestRun() override { add("wizard.stopOfflineTestRun()"); }
    void saveOutputSettings() override { add("wizard.saveOutputSettings()"); }
    void collectPageSettings() override { add("wizard.collectPageSettings()"); }
    void resetOutputPage() override { add("wizard.resetOutputPage()"); }
    void saveProjectConfig() override { add("wizard.saveProjectConfig()"); }
    void setTemplateReady(bool ready) override { add(QStringLiteral("wizard.setTemplateReady(%1)").arg(ready)); }
    int setLightValue(int on) override
    {
        add(QStringLiteral("wizard.setLightValue(%1)").arg(on));
        return 0;
    }
    void onAutoParamState(int state) override { add(QStringLiteral("wizard.onAutoParamState(%1)").arg(state)); }
    void forwardRoiToToolPage(const XStruct::RoiData &roi) override
    {
        forwarded.append(roi);
        add("wizard.forwardRoiToToolPage()");
    }
    void showToolTestResult(const XStruct::AlgorithmTestResult &) override { add("wizard.showToolTestResult()"); }
    void slotOutputString(QString text) override { add("wizard.slotOutputString(" + text + ")"); }

    bool nextAccepted = true;
    QVector<XStruct::RoiData> forwarded;

private:
    void add(const QString &call)
    {
        if (m_log)
            m_log(call);
    }

    Log m_log;
};

} // namespace kavrin::test

// Where a workspace gets the pages of the other features; a page the factory does not make is left out.
#pragma once

#include <QSize>

#include <memory>

class CommuniManager;
class ConfigData;
class DeviceWorkspace;
class ICommunicationSettings;
class IHomePage;
class IImagePage;
class IMonitorServices;
class IProjectExporter;
class IProjectManager;
class IRequestHandler;
class ISaveImageSettings;
class ISensorSettings;
class ISettingWizard;
class QWidget;

// What every page is made with.
struct WorkspacePageContext
{
    std::shared_ptr<ConfigData> config;
    std::shared_ptr<CommuniManager> hub;
    DeviceWorkspace *workspace = nullptr;
    QSize imageSize;
};

// Every create function may return null: the workspace then does without that page, and every
// operation that forwards to it does nothing. Widgets are returned with the parent given.
class WorkspacePageFactory
{
public:
    virtual ~WorkspacePageFactory() = default;

    virtual IImagePage *createImagePage(const WorkspacePageContext &context) = 0;
    virtual IHomePage *createHomePage(const WorkspacePageContext &context, IImagePage *imagePage, QWidget *parent) = 0;
    virtual ISettingWizard *createSettingWizard(const WorkspacePageContext &context, IImagePage *imagePage,
                                                QWidget *parent)
        = 0;
    virtual IProjectManager *createProjectManager(const WorkspacePageContext &context, QWidget *parent) = 0;
    virtual ISaveImageSettings *createSaveImageSettings(QWidget *parent) = 0;
    virtual ICommunicationSettings *createCommunicationSettings(const WorkspacePageContext &context, QWidget *parent)
        = 0;
    virtual ISensorSettings *createSensorSettings(const WorkspacePageContext &context, QWidget *parent) = 0;
    virtual std::shared_ptr<IRequestHandler> createRequestHandler(const WorkspacePageContext &context) = 0;
    virtual std::unique_ptr<IProjectExporter> createProjectExporter(const WorkspacePageContext &context) = 0;
    // The process-wide run monitor, or null.
    virtual IMonitorServices *monitorServices() = 0;

    // The factory every later workspace uses; the program installs it at start, tests their own. GUI thread.
    static void install(std::shared_ptr<WorkspacePageFactory> factory);
    static std::shared_ptr<WorkspacePageFactory> installed();
};

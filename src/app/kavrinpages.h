// The program's workspace pages: which feature makes each page of a sensor's workspace.
#pragma once

#include "workspace/workspacepages.h"

class KavrinPageFactory : public WorkspacePageFactory
{
public:
    IImagePage *createImagePage(const WorkspacePageContext &context) override;
    IHomePage *createHomePage(const WorkspacePageContext &context, IImagePage *imagePage, QWidget *parent) override;
    ISettingWizard *createSettingWizard(const WorkspacePageContext &context, IImagePage *imagePage,
                                        QWidget *parent) override;
    IProjectManager *createProjectManager(const WorkspacePageContext &context, QWidget *parent) override;
    ISaveImageSettings *createSaveImageSettings(QWidget *parent) override;
    ICommunicationSettings *createCommunicationSettings(const WorkspacePageContext &context, QWidget *parent) override;
    ISensorSettings *createSensorSettings(const WorkspacePageContext &context, QWidget *parent) override;
    std::shared_ptr<IRequestHandler> createRequestHandler(const WorkspacePageContext &context) override;
    std::unique_ptr<IProjectExporter> createProjectExporter(const WorkspacePageContext &context) override;
    IMonitorServices *monitorServices() override;
};

// Installs the program's factory for every workspace opened later. GUI thread.
void installKavrinPages();

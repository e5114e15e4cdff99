// The program's workspace pages. A page whose feature is not part of the program yet is left
// out: the workspace then does without it.
#include "app/kavrinpages.h"

#include "monitor/monitorservices.h"
#include "tooledit/custrequesthandler.h"
#include "workspace/homepage.h"
#include "workspace/imagepage.h"
#include "workspace/monitorpage.h"
#include "workspace/projectexporter.h"
#include "workspace/projectmanager.h"
#include "workspace/requesthandler.h"
#include "workspace/settingsdialogs.h"
#include "workspace/settingwizard.h"

IImagePage *KavrinPageFactory::createImagePage(const WorkspacePageContext &)
{
    return nullptr;
}

IHomePage *KavrinPageFactory::createHomePage(const WorkspacePageContext &, IImagePage *, QWidget *)
{
    return nullptr;
}

ISettingWizard *KavrinPageFactory::createSettingWizard(const WorkspacePageContext &, IImagePage *, QWidget *)
{
    return nullptr;
}

IProjectManager *KavrinPageFactory::createProjectManager(const WorkspacePageContext &, QWidget *)
{
    return nullptr;
}

ISaveImageSettings *KavrinPageFactory::createSaveImageSettings(QWidget *)
{
    return nullptr;
}

ICommunicationSettings *KavrinPageFactory::createCommunicationSettings(const WorkspacePageContext &, QWidget *)
{
    return nullptr;
}

ISensorSettings *KavrinPageFactory::createSensorSettings(const WorkspacePageContext &, QWidget *)
{
    return nullptr;
}

std::shared_ptr<IRequestHandler> KavrinPageFactory::createRequestHandler(const WorkspacePageContext &context)
{
    return std::make_shared<CustRequestHandler>(context.config, context.hub, context.workspace);
}

std::unique_ptr<IProjectExporter> KavrinPageFactory::createProjectExporter(const WorkspacePageContext &)
{
    return nullptr;
}

IMonitorServices *KavrinPageFactory::monitorServices()
{
    return &MonitorServices::instance();
}

void installKavrinPages()
{
    WorkspacePageFactory::install(std::make_shared<KavrinPageFactory>());
}

// The program's workspace pages. A page whose feature is not part of the program yet is left
// out: the workspace then does without it.
#include "app/kavrinpages.h"

#include "app/formimagepageadapter.h"
#include "commsettings/communicationsettingpage.h"
#include "home/homepagefactory.h"
#include "monitor/monitorservices.h"
#include "projects/projectimportandexport.h"
#include "projects/projectmanagepage.h"
#include "results/formimage.h"
#include "results/formsaveimagesetting.h"
#include "sensorsettings/sensorsetting.h"
#include "tooledit/custrequesthandler.h"
#include "tooledit/wizardimagepage.h"
#include "toolpages/toolpages.h"
#include "wizard/settingmanagepage.h"
#include "workspace/homepage.h"
#include "workspace/imagepage.h"
#include "workspace/monitorpage.h"
#include "workspace/projectexporter.h"
#include "workspace/projectmanager.h"
#include "workspace/requesthandler.h"
#include "workspace/settingsdialogs.h"
#include "workspace/settingwizard.h"

// Makes the concrete pages and services that a sensor's workspace reaches only through interfaces.
// installKavrinPages puts one shared factory in place, and a workspace then calls its create
// methods with a WorkspacePageContext, whose config and hub are handed on so that the pieces work
// on the same sensor. The image page has to exist before the home page and the setting wizard,
// since both take it as an argument. Widgets and pages come back as raw pointers, while the
// request handler is shared and the project exporter belongs to the caller.
IImagePage *KavrinPageFactory::createImagePage(const WorkspacePageContext &context)
{
    return new FormImage(context.imageSize, context.config, nullptr);
}

IHomePage *KavrinPageFactory::createHomePage(const WorkspacePageContext &context, IImagePage *imagePage,
                                             QWidget *parent)
{
    return home::createHomePage(context, imagePage, parent);
}

// The image page arrives as its interface, so dynamic_cast finds out whether it is a FormImage.
// Null or another implementation both give null, and makeWizardImagePage has to accept that.
ISettingWizard *KavrinPageFactory::createSettingWizard(const WorkspacePageContext &context, IImagePage *imagePage,
                                                       QWidget *parent)
{
    // A workspace without the program's image page gets a wizard whose steps work without view.
    return new SettingManagePage(context.config, context.hub, makeWizardImagePage(dynamic_cast<FormImage *>(imagePage)),
                                 parent);
}

IProjectManager *KavrinPageFactory::createProjectManager(const WorkspacePageContext &context, QWidget *parent)
{
    return new ProjectManagePage(context.config, context.hub, parent);
}

ISaveImageSettings *KavrinPageFactory::createSaveImageSettings(QWidget *parent)
{
    return new FormSaveImageSetting(parent);
}

ICommunicationSettings *KavrinPageFactory::createCommunicationSettings(const WorkspacePageContext &context,
                                                                       QWidget *parent)
{
    return new CommunicationSettingPage(context.config, context.hub, parent);
}

ISensorSettings *KavrinPageFactory::createSensorSettings(const WorkspacePageContext &context, QWidget *parent)
{
    return new SensorSetting(context.config, context.hub, parent);
}

std::shared_ptr<IRequestHandler> KavrinPageFactory::createRequestHandler(const WorkspacePageContext &context)
{
    return std::make_shared<CustRequestHandler>(context.config, context.hub, context.workspace);
}

std::unique_ptr<IProjectExporter> KavrinPageFactory::createProjectExporter(const WorkspacePageContext &context)
{
    return std::make_unique<ProjectImportAndExport>(context.config, context.hub);
}

IMonitorServices *KavrinPageFactory::monitorServices()
{
    // This is the address of one shared instance, not a new object: callers must not delete it.
    return &MonitorServices::instance();
}

void installKavrinPages()
{
    // The tool pages are registered first, so they are in place before a workspace can be opened
    // through the factory.
    registerToolPages();
    WorkspacePageFactory::install(std::make_shared<KavrinPageFactory>());
}

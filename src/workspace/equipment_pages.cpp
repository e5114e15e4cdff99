// Workspace: its pages and their layout, page switching, the dialogs it opens and the forwarding operations.
#include "workspace/equipment.h"

#include "comm/communimanager.h"
#include "comm/imagedataanalysis.h"
#include "comm/latestresult.h"
#include "core/logger.h"
#include "core/utils_image.h"
#include "model/configdata.h"
#include "model/xenum.h"
#include "widgets/dialogplacement.h"
#include "widgets/drvmessagebox.h"
#include "widgets/modalexec.h"
#include "workspace/homepage.h"
#include "workspace/imagepage.h"
#include "workspace/menubar.h"
#include "workspace/monitorpage.h"
#include "workspace/projectmanager.h"
#include "workspace/requesthandler.h"
#include "workspace/roiview.h"
#include "workspace/settingsdialogs.h"
#include "workspace/settingwizard.h"
#include "workspace/workspacelayout.h"
#include "workspace/workspacepages.h"

#include <QDialog>
#include <QStackedWidget>
#include <QTimer>

namespace {

// How long the warning about result pictures of the wrong size stays up.
constexpr int PictureSizeToastMs = 5000;

// A dialog taller or wider than the program's window shrinks to it, down to what its layout needs, and opens inside
// it.
void fitAndPlaceDialog(QWidget *dialog, QWidget *workspace)
{
    fitDialogInWindow(dialog, workspace);
}

} // namespace

// Construction order matters: the menu bar and the home page are given the image page, and the
// layout supplies the menu bar's parent and the page stack, so each must exist before its user.
// Without a factory, or when it returns nothing, the page pointers stay null, which is why the
// other methods test them. The wizard, the project manager and the communication and sensor
// dialogs are not made here but when first needed.
void Equipment::createPages()
{
    const WorkspacePageContext context { m_config, m_hub, this, imageSize() };
    if (m_factory)
        m_imagePage = m_factory->createImagePage(context);
    m_parser = std::make_shared<ImageDataAnalysis>(imageSize(), m_config);
    m_resultRelay = new LatestResultRelay(this);
    // With a direct connection offer() runs in the thread that emits, so a parsed result reaches
    // the relay without waiting in an event queue.
    connect(m_parser.get(), &ImageDataAnalysis::signalParsedDataTransform, m_resultRelay, &LatestResultRelay::offer,
            Qt::DirectConnection);

    m_layout = std::make_unique<WorkspaceLayout>(this);
    m_menuBar = new MenuBar(m_config, m_imagePage, m_hub, m_layout->menuBarParent());
    m_layout->addColumns(m_imagePage ? m_imagePage->widget() : nullptr);
    if (m_factory)
        m_homePage = m_factory->createHomePage(context, m_imagePage, m_layout->pageStack());
    m_layout->finish(m_homePage ? m_homePage->widget() : nullptr, m_menuBar);

    if (m_factory)
        m_saveImageSettings = m_factory->createSaveImageSettings(this);
    setMouseTracking(true);

    // The pages and the menu bar get their way back to the workspace only now that the layout, the
    // menu bar and both pages exist, so a call back from setEquipment finds those members set.
    if (m_imagePage)
        m_imagePage->setEquipment(this);
    if (m_homePage)
        m_homePage->setEquipment(this);
    m_menuBar->setEquipment(this);
    // m_late collects what happens before the wizard or the project manager is made.
    // settingWizard() and projectManager() hand it over through handTo().
    connect(m_config.get(), &ConfigData::signalLoadDataDone, this, [this] { m_late.projectListLoaded(); });
    connect(this, &Equipment::signalOfflineImageChanged, this,
            [this](QVector<OfflineImageInfo> images) { m_late.setOfflineImages(std::move(images)); });

    m_projectListTimer = new QTimer(this);
    // Starting a running QTimer restarts it, so several project switches in quick succession end
    // in one refresh, counted from the last of them.
    m_projectListTimer->setSingleShot(true);
    connect(m_projectListTimer, &QTimer::timeout, this, &Equipment::refreshProjectList);
}

// Makes the wizard at the first ask and afterwards returns the stored pointer. The result is null
// when there is no factory or the factory makes no wizard, so callers must test it.
ISettingWizard *Equipment::settingWizard()
{
    if (m_late.firstWizardAsk() && m_factory) {
        m_settingWizard = m_factory->createSettingWizard({ m_config, m_hub, this, imageSize() }, m_imagePage,
                                                         m_layout->pageStack());
        if (m_settingWizard) {
            // The member is already set at this point, so code reached from setEquipment or handTo
            // that tests m_settingWizard finds the new wizard. The handover comes last, when the
            // wizard has its place in the stack and knows its workspace.
            m_layout->placeWizard(m_settingWizard->widget());
            m_settingWizard->setEquipment(this);
            m_late.handTo(*m_settingWizard, m_hasTemplateImage);
        }
    }
    return m_settingWizard;
}

// Works as settingWizard() does, for the project manager. Methods that need the dialog go through
// here and may create it; refreshProjectList() and setProjectContentEnabled() read the member and
// do not.
IProjectManager *Equipment::projectManager()
{
    if (m_late.firstProjectManagerAsk()) {
        if (m_factory)
            m_projectManager = m_factory->createProjectManager({ m_config, m_hub, this, imageSize() }, this);
        if (m_projectManager) {
            m_projectManager->setEquipment(this);
            m_late.handTo(*m_projectManager);
        }
    }
    return m_projectManager;
}

void Equipment::setProjectContentEnabled(bool enabled)
{
    // Recorded whether or not a manager exists, so that one made later can be given the same
    // state.
    m_late.setProjectContentEnabled(enabled);
    if (m_projectManager)
        m_projectManager->setContentEnabled(enabled);
}

// Needs createPages() to have run, because the menu bar, the parser and the relay made there are
// the senders here. The lambdas test the page pointers when a signal arrives, not when it is
// connected, so a wizard made long afterwards is still served.
void Equipment::connectPages()
{
    connect(m_menuBar, &MenuBar::signalSaveProjectConfig, this, &Equipment::slotSaveCurrentProjectConfig);
    connect(m_menuBar, &MenuBar::signalProjectConfigSaveAs, this, &Equipment::slotProjectConfigSaveAs);
    connect(m_menuBar, &MenuBar::signalRestoreProjectConfig, this, [this] { slotRestoreCurrentProjectConfig(true); });

    // The parser reports from its worker thread; the relay hands the newest result to the GUI thread.
    ImageDataAnalysis *parser = m_parser.get();
    connect(m_resultRelay, &LatestResultRelay::signalParsedDataTransform, this,
            [this](QImage image, QByteArray imageBytes, QJsonObject content, QJsonArray outputs, bool projectResult) {
                if (m_imagePage)
                    m_imagePage->slotGetParsedData(image, imageBytes, content, outputs, projectResult);
                if (m_homePage)
                    m_homePage->slotGetParsedData(image, imageBytes, content, outputs, projectResult);
            });
    // The connections from the parser are queued explicitly: their lambdas touch widgets and so
    // must run from the event loop of the workspace's thread, whichever thread emits.
    connect(
        parser, &ImageDataAnalysis::signalSetCalibImage, this,
        [this](QImage image) {
            if (m_imagePage)
                m_imagePage->slotSetCalibImage(image);
        },
        Qt::QueuedConnection);
    connect(
        parser, &ImageDataAnalysis::signalOutputString, this,
        [this](QString text) {
            // Kept for a wizard made later: its output step shows the last string as a wizard made at once does.
            m_late.setOutputString(text);
            if (m_settingWizard)
                m_settingWizard->slotOutputString(text);
        },
        Qt::QueuedConnection);
    connect(
        parser, &ImageDataAnalysis::signalScoreCostStatisticsTransform, this,
        [this](QJsonObject json) {
            const QString orderKey = XEnum::toQString(XEnum::MessageKey::Order);
            // Here the order is read from the top level of the object, whereas slotRcvDataFromArm
            // takes it from inside Content. Without the key, or without a handler, the statistics
            // are let go. An order that is not a text becomes an empty string and is still passed
            // on.
            if (json.contains(orderKey) && m_requestHandler)
                m_requestHandler->handleRequest(json.value(orderKey).toString(), json);
        },
        Qt::QueuedConnection);
    connect(
        parser, &ImageDataAnalysis::signalPictureSizeMismatch, this,
        [this](qint64 received, qint64 expected) {
            // The toast takes a function that builds its text rather than a finished string. The
            // two sizes are captured by value because that function may run after this lambda has
            // returned.
            showToast(
                ToastLevels::Warning,
                [received, expected] {
                    return tr("传感器发来的结果图片大小不符（%1 字节，按分辨率应为 %2 字节），这些结果不显示")
                        .arg(received)
                        .arg(expected);
                },
                PictureSizeToastMs);
        },
        Qt::QueuedConnection);
    connect(this, &Equipment::signalHideImagePreviewBtn, this, [this](bool hide) {
        if (m_imagePage)
            m_imagePage->slotHideImagePreviewBtn(hide);
    });
}

// Index 0 is the main page and 1 the wizard, as showMainPage() and enterWizardAtStep() set them.
int Equipment::currentPageIndex() const
{
    return m_layout->pageStack()->currentIndex();
}

void Equipment::showMainPage()
{
    m_layout->pageStack()->setCurrentIndex(0);
    m_menuBar->showMenuBar(false);
    if (m_imagePage)
        m_imagePage->exitToolEditMode();
}

// Unlike showMainPage(), this also resets the edit source page in the configuration. Paths that
// call showMainPage() directly, such as the Get case of onRequestResult, leave that value as it
// is.
void Equipment::backToMainPage()
{
    showMainPage();
    m_config->setEditSourcePage(0);
}

void Equipment::backToMainPageAndRun()
{
    showMainPage();
    // Takes the same path as a click on the home page's run button, so whatever that handler
    // checks applies here too.
    if (m_homePage)
        m_homePage->on_pushButton_run_or_stop_clicked();
}

// Common entry for the wizard's steps: 0 from enterSettingWizard, 1 from enterTemplateStep, 2 for
// editing or adding a tool. The wizard may turn out null; the page stack is switched regardless.
void Equipment::enterWizardAtStep(int step)
{
    if (m_imagePage) {
        m_imagePage->clearResultDisplay(false);
        m_isEditMode = true;
    }
    m_menuBar->showMenuBar(true);
    // A wizard made now takes, as it is made, the refresh it missed: this entry's own would repeat it, the output
    // step's group query with it.
    const bool refreshed = m_late.wizardRefreshedWhenMade();
    // Must come after the query above, since making the wizard delivers the missed refresh and the
    // query asks about the state before that.
    settingWizard();
    m_layout->pageStack()->setCurrentIndex(1);
    // Step 0 refreshes first and then resets the page; the other steps reset first and refresh
    // afterwards. For example, editing a tool with an existing wizard runs resetPage(2), then
    // refreshWizard(), then the wizard's editTool().
    if (step == 0) {
        if (!refreshed)
            refreshWizard();
        if (m_settingWizard)
            m_settingWizard->resetPage(0);
        return;
    }
    if (m_settingWizard)
        m_settingWizard->resetPage(step);
    if (!refreshed)
        refreshWizard();
}

void Equipment::enterSettingWizard()
{
    enterWizardAtStep(0);
}

void Equipment::enterTemplateStep()
{
    enterWizardAtStep(1);
}

void Equipment::editTool(const XStruct::ToolData &tool)
{
    // The step is entered before the tool is handed over, so the reset and the refresh are done by
    // the time the tool is loaded.
    enterWizardAtStep(2);
    if (m_settingWizard)
        m_settingWizard->editTool(tool);
}

void Equipment::editToolData(XStruct::ToolData tool)
{
    editTool(tool);
}

void Equipment::addTool(int toolType)
{
    enterWizardAtStep(2);
    if (m_settingWizard)
        m_settingWizard->addTool(toolType);
}

void Equipment::resetImageView()
{
    if (!m_imagePage)
        return;
    m_imagePage->resetDisplay();
    // Undoes the flag that enterWizardAtStep() sets. Both change it only when there is an image
    // page.
    m_isEditMode = false;
}

int Equipment::showCommunicationSettings()
{
    // The dialog is kept after the first use. If the factory returned nothing, the next call asks
    // it again. The method returns what the dialog's execution gave, or 0 when there is no dialog.
    if (!m_communicationSettings && m_factory)
        m_communicationSettings = m_factory->createCommunicationSettings({ m_config, m_hub, this, imageSize() }, this);
    if (!m_communicationSettings)
        return 0;
    fitAndPlaceDialog(m_communicationSettings->dialog(), this);
    return ModalExec::exec(m_communicationSettings->dialog());
}

void Equipment::showImageSaveSettings()
{
    if (!m_saveImageSettings)
        return;
    fitAndPlaceDialog(m_saveImageSettings->dialog(), this);
    // Decided anew at each opening, because saving may have started or ended since the last one.
    // While pictures are being saved the dialog still opens, with its settings disabled.
    if (m_imagePage && m_imagePage->isSaving()) {
        m_saveImageSettings->setSettingsEnabled(false);
        showToast(
            ToastLevels::Info, [] { return tr("连续存图当前进行中，存图设置不可更改"); }, 5000);
    } else {
        m_saveImageSettings->setSettingsEnabled(true);
    }
    m_saveImageSettings->refreshPreviewLater();
    ModalExec::exec(m_saveImageSettings->dialog());
}

void Equipment::showProjectManager()
{
    // The refusal depends on the project model alone. isEditingProject() also asks for a
    // connection, so while disconnected it can report 0 where this method still refuses.
    const XEnum::ProjectModel model = m_config->getProjectModel();
    if (model == XEnum::ProjectModel::NewProject || model == XEnum::ProjectModel::EditProject) {
        DrvMessageBox::showMessage(this, tr("正在编辑方案，当前操作不可执行"), 1, 0);
        return;
    }
    IProjectManager *projects = projectManager();
    if (!projects)
        return;
    projects->updateData();
    fitAndPlaceDialog(projects->dialog(), this);
    ModalExec::exec(projects->dialog());
}

int Equipment::showSensorSettings()
{
    if (!m_sensorSettings && m_factory) {
        m_sensorSettings = m_factory->createSensorSettings({ m_config, m_hub, this, imageSize() }, this);
        if (m_sensorSettings)
            m_sensorSettings->setEquipment(this);
    }
    if (!m_sensorSettings)
        return 0;
    fitAndPlaceDialog(m_sensorSettings->dialog(), this);
    return ModalExec::exec(m_sensorSettings->dialog());
}

void Equipment::syncSensorTime()
{
    // showSensorSettings() makes this object on demand; until one exists the call does nothing.
    if (m_sensorSettings)
        m_sensorSettings->syncTime();
}

void Equipment::bindMonitorPage(IMonitorPage *page)
{
    if (!page)
        return;
    m_monitorPage = page;
    m_monitorPageWidget = page->widget();
    QWidget *pageWidget = page->widget();
    // The page's widget is the context object, so the connection ends when that widget is
    // destroyed.
    connect(m_resultRelay, &LatestResultRelay::signalParsedDataTransform, pageWidget,
            [this, pageWidget](QImage image, QByteArray imageBytes, QJsonObject content, QJsonArray outputs,
                               bool projectResult) {
                // Binding another page does not remove the earlier page's connection. If A is
                // bound and then B, a result still reaches A's lambda, but the stored widget is
                // now B's, so only B's lambda passes it on.
                if (m_monitorPage && m_monitorPageWidget == pageWidget)
                    m_monitorPage->slotGetParsedData(image, imageBytes, content, outputs, projectResult);
            });
    page->bindWorkspace(this);
}

namespace {

// Null without a factory, without monitor services or without a window. The four monitor slots
// pass it to the home page unchecked, as the origin of the request.
QWidget *monitorWindowOf(const std::shared_ptr<WorkspacePageFactory> &factory)
{
    IMonitorServices *services = factory ? factory->monitorServices() : nullptr;
    return services ? services->monitorWindow() : nullptr;
}

} // namespace

void Equipment::slotMonitorRunOnce()
{
    if (m_homePage)
        m_homePage->requestRunOnce(monitorWindowOf(m_factory));
}

void Equipment::slotMonitorRunCycle()
{
    if (m_homePage)
        m_homePage->requestRunCycle(monitorWindowOf(m_factory));
}

void Equipment::slotMonitorStopRun()
{
    if (m_homePage)
        m_homePage->requestStopRun(monitorWindowOf(m_factory));
}

void Equipment::slotMonitorStatisticsClear()
{
    if (m_homePage)
        m_homePage->requestStatisticsClear(monitorWindowOf(m_factory));
}

int Equipment::isEditingProject() const
{
    const XEnum::ProjectModel model = m_config->getProjectModel();
    // Reports -1 only while connected with a new or edited project. With the link down the answer
    // is 0, even if the model is still EditProject.
    if (m_isConnected && (model == XEnum::ProjectModel::NewProject || model == XEnum::ProjectModel::EditProject))
        return -1;
    return 0;
}

QImage Equipment::currentTemplateImage() const
{
    const ProjectConfig &project = m_config->currentProjectConfig();
    for (const XStruct::TemplateData &templateData : project.TemplateList) {
        if (templateData.Uuid != project.CurrentTemplateId)
            continue;
        // A matching template without elements ends the search, while one with empty raw data lets
        // it go on to a later entry with the same id. If nothing usable is found, the caller gets
        // a null image.
        if (templateData.ElementList.isEmpty())
            break;
        const QString &raw = templateData.ElementList.first().SrcRawData;
        if (raw.isEmpty())
            continue;
        const QSize size = imageSize();
        // The raw data is stored as Base64 text and carries no size of its own here; the size
        // comes from imageSize(). Height is passed before width, the reverse of QSize's order.
        return Utils::rawImageToQImage(QByteArray::fromBase64(raw.toLocal8Bit()), size.height(), size.width(), 1.0);
    }
    return QImage();
}

void Equipment::setHasTemplateImage(bool ready)
{
    // Kept in the member because settingWizard() hands it to a wizard made later.
    m_hasTemplateImage = ready;
    m_late.templateReadyGiven();
    m_menuBar->setTemplateReady(ready);
    if (m_settingWizard)
        m_settingWizard->setTemplateReady(ready);
}

void Equipment::setResultShowStatus(bool show)
{
    if (IRoiView *view = imageView())
        view->setResultShowStatus(show);
}

void Equipment::clearOutputString()
{
    if (IRoiView *view = imageView())
        view->clearOutputString();
}

// An existing wizard sends the order and its result is returned. Without a factory, or when a
// wizard was asked for and none came, the result is -1. Otherwise the order is queued here, for
// instance LightValue 1 for on, and 0 means queued, not carried out.
int Equipment::setLightValue(bool on)
{
    if (m_settingWizard)
        return m_settingWizard->setLightValue(on ? 1 : 0);
    if (!m_factory || (m_late.wizardAsked() && !m_settingWizard))
        return -1;
    // The wizard is not made yet: the workspace sends its camera step's order itself.
    m_runRequests.queue(QJsonObject { { QStringLiteral("LightValue"), on ? 1 : 0 } }, XEnum::OrderKey::SetLightValue);
    return 0;
}

void Equipment::forwardRoiToWizard(XStruct::RoiData roi)
{
    if (m_settingWizard)
        m_settingWizard->forwardRoiToToolPage(roi);
}

void Equipment::collectWizardSettings()
{
    if (m_settingWizard)
        m_settingWizard->collectPageSettings();
}

// A refresh without a wizard is noted rather than lost; enterWizardAtStep() asks about that note
// to avoid refreshing twice.
void Equipment::refreshWizard()
{
    if (m_settingWizard)
        m_settingWizard->refreshPage();
    else
        m_late.wizardRefreshMissed();
}

void Equipment::refreshMainPage()
{
    if (m_homePage)
        m_homePage->refreshPage();
}

void Equipment::setRunStopped()
{
    if (m_homePage)
        m_homePage->showStoppedState();
}

void Equipment::updateCodePass(const QString &toolUuid, const CodePassCondition &codePass)
{
    if (m_homePage)
        m_homePage->setCodePass(toolUuid, codePass);
}

// Does not create the manager just to refresh it: showProjectManager() updates the data at each
// opening anyway.
void Equipment::refreshProjectList()
{
    if (m_projectManager)
        m_projectManager->updateData();
}

void Equipment::importProjects()
{
    if (IProjectManager *projects = projectManager())
        projects->importProjects();
}

void Equipment::newProject()
{
    if (IProjectManager *projects = projectManager())
        projects->newProject();
}

void Equipment::finishTitleEdit()
{
    m_menuBar->finishTitleEdit();
}

void Equipment::setMenuBarEnabled(bool enabled)
{
    m_menuBar->setEditButtonsEnabled(enabled);
}

void Equipment::slotBtnUnableWarning()
{
    DrvMessageBox::showMessage(nullptr, tr("没有设置模板图，无法进一步操作，请先完成模板注册"), 1, 0);
}

void Equipment::slotUpdateImageSaving()
{
    // This dialog is made in createPages(), not when first shown, so these calls reach it even if
    // the user has never opened it.
    if (m_saveImageSettings)
        m_saveImageSettings->slotUpdateImageSaving();
}

void Equipment::slotClearImagesOutOfDate()
{
    if (m_saveImageSettings)
        m_saveImageSettings->slotClearImagesOutOfDate();
}

void Equipment::slotCurrentRunImageID(QString imageId)
{
    if (m_imagePage)
        m_imagePage->slotCurrentRunImageID(imageId);
}

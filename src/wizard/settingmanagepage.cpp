// The setting wizard: its form and steps, the step rules and template warnings, button borrowing, the tool-editor
// lock and the workspace's operations on the steps.
#include "wizard/settingmanagepage.h"

#include "ui_settingmanagepage.h"

#include "comm/communimanager.h"
#include "comm/networkaccess.h"
#include "core/logger.h"
#include "model/configdata.h"
#include "model/xenum.h"
#include "tooledit/templatesettingpage.h"
#include "tooledit/templatestepworkspace.h"
#include "tooledit/tooleditpage.h"
#include "tooledit/toolsettingpage.h"
#include "tooledit/wizardimagepage.h"
#include "widgets/drvmessagebox.h"
#include "wizard/graphicaloption.h"
#include "wizard/wizardresources.h"
#include "wizard/wizardsteps.h"
#include "wizard/wizardsteptexts.h"
#include "workspace/deviceworkspace.h"

#include <QEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int WarningIcon = 1;
constexpr int OkButton = 0;
constexpr int RunningCycle = 2;

// Indexed by Step in initWindows, like the captions there: a further step needs an entry in both
// arrays.
const char *const StepNames[] = { "pOne", "pTwo", "pThree", "pFour" };

// The files are numbered from 1 and the steps from 0, so CameraStep (0) gives step_icon_1.png and
// OutputStep (3) gives step_icon_4.png.
QString iconPath(int step)
{
    return QStringLiteral(":/image/resources/image/SettingPages/step_icon_%1.png").arg(step + 1);
}

QString imagePath(int step)
{
    return QStringLiteral(":/image/resources/image/SettingPages/step_image_%1.png").arg(step + 1);
}

QString key(XEnum::RequestParamKey value)
{
    return XEnum::toQString(value);
}

} // namespace

SettingManagePage::SettingManagePage(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> hub,
                                     std::unique_ptr<IWizardImagePage> imagePage, QWidget *parent)
    : ISettingPage(parent)
    , ui(new Ui::SettingManagePage)
    , m_config(std::move(config))
    , m_hub(std::move(hub))
    , m_imagePage(std::move(imagePage))
{
    initWizardResources();
    ui->setupUi(this);
    ui->retranslateUi(this);
    m_stepTexts = std::make_unique<WizardStepTexts>(*ui, *m_config, m_stepIndicators);
    initWindows();
    // Must follow initWindows, which makes the pages connected here. Index changes caused by
    // filling the stack therefore do not reach onStackIndexChanged.
    connectSignals();
    ISettingPage::installWheelFilter(this, this);
}

SettingManagePage::~SettingManagePage()
{
    // Deleting a step page moves the stack to another step; that is no step change to act on (it would stop a
    // cycle on a workspace that may already be gone).
    disconnect(ui->stackedWidget_SettingPage, nullptr, this, nullptr);
    // The step pages use the image adapter until they are gone.
    delete m_toolPage;
    // Deleting a child widget takes it out of its Qt parent, so the base destructor does not
    // delete these pages again.
    delete m_templatePage;
    delete m_cameraStep;
    delete m_outputStep;
    delete ui;
}

void SettingManagePage::initWindows()
{
    QLOG_DEBUG() << "SettingManagePage::initWindows";
    m_stepIndicators.clear();
    const QString captions[] = { tr("相机调试"), tr("模板添加"), tr("工具设定"), tr("输出配置") };
    // The loop value serves as caption index, name index, list position and the number that
    // signalClicked reports. Code such as m_stepIndicators.at(ToolStep) relies on all of them
    // being equal.
    for (int step = CameraStep; step <= OutputStep; ++step) {
        auto *indicator = new GraphicalOption(captions[step], iconPath(step), imagePath(step), step, this);
        indicator->setObjectName(QString::fromLatin1(StepNames[step]));
        ui->horizontalLayout_step->addWidget(indicator);
        m_stepIndicators.append(indicator);
    }
    // No stack signal is connected yet, so the first indicator is marked by hand. setSelected only
    // stores the flag; update() asks for the repaint.
    m_stepIndicators.first()->setSelected(true);
    m_stepIndicators.first()->update();
    for (GraphicalOption *indicator : qAsConst(m_stepIndicators))
        connect(indicator, &GraphicalOption::signalClicked, this, &SettingManagePage::onGraphicalButtonClicked);

    QLOG_DEBUG() << "SettingManagePage::initWindows create pages";
    // Each page is made inside the stack that shows it: a page moved there has its whole style worked out again.
    QStackedWidget *stack = ui->stackedWidget_SettingPage;
    m_cameraStep = WizardStepFactory::createCamera(m_config, m_hub, m_imagePage.get(), stack);
    m_templatePage = new TemplateSettingPage(m_config, m_hub, m_imagePage.get(), stack);
    m_toolPage = new ToolSettingPage(m_config, m_hub, m_imagePage.get(), stack);
    // The parent is the wizard and not the stack, unlike the three pages above: OutputStep casts
    // its parent to SettingManagePage to receive btnClicked.
    m_outputStep = WizardStepFactory::createOutput(m_config, m_hub, m_imagePage.get(), this);

    // The pages go in at their Step numbers, so a stack index is also a step number.
    // currentStep(), the navigation and the switch in onStackIndexChanged depend on this.
    if (ui->stackedWidget_SettingPage->insertWidget(CameraStep, m_cameraStep->page()) == -1) {
        QLOG_DEBUG() << "insertWidget failed";
    }
    ui->stackedWidget_SettingPage->insertWidget(TemplateStep, m_templatePage);
    ui->stackedWidget_SettingPage->insertWidget(ToolStep, m_toolPage);
    // The content may be a different widget from the page. The stack shows the content, while
    // signals and calls still go through page().
    QWidget *outputContent = m_outputStep->page()->contentWidget();
    if (!outputContent->layout()) {
        auto *layout = new QVBoxLayout(outputContent);
        layout->setMargin(0);
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    ui->stackedWidget_SettingPage->insertWidget(OutputStep, outputContent);
    // The stack shows the page's content; a page that is not its own content stays out of sight.
    if (outputContent != m_outputStep->page())
        m_outputStep->page()->hide();
    QLOG_DEBUG() << "ui->stackedWidget_SettingPage->count is:" << ui->stackedWidget_SettingPage->count();
    // The camera step has no predecessor. onNextButtonClicked also reads this hidden state, so it
    // is more than decoration.
    ui->pushButton_previous->hide();
}

void SettingManagePage::connectSignals()
{
    // Both buttons go through guardedClick. A direct call of the public slots skips the guard.
    connect(ui->pushButton_previous, &QPushButton::clicked, this,
            [this] { guardedClick(&SettingManagePage::onPreviousButtonClicked); });
    connect(ui->pushButton_next, &QPushButton::clicked, this,
            [this] { guardedClick(&SettingManagePage::onNextButtonClicked); });
    connect(ui->stackedWidget_SettingPage, &QStackedWidget::currentChanged, this,
            &SettingManagePage::onStackIndexChanged);
    connect(m_toolPage, &ToolSettingPage::signalStackedWidgetIndexChanged, this, &SettingManagePage::onToolEditorShown);
    connect(m_outputStep->page(), &ISettingPage::signalBtnReuseRequest, this, &SettingManagePage::onBtnReuseRequest);
    connect(m_outputStep->page(), &ISettingPage::signalBtnSetVisible, this, &SettingManagePage::onBtnSetVisible);

    // Second half of a relay: setEquipment links the workspace's signals to the wizard's, and
    // these links pass them on to the tool page. They must exist before setEquipment runs, because
    // it emits the offline mode and pictures at once for a workspace already testing offline.
    connect(this, &SettingManagePage::signalEnterOfflineTestMode, m_toolPage,
            &ToolSettingPage::signalEnterOfflineTestMode);
    connect(this, &SettingManagePage::signalExitOfflineTestMode, m_toolPage,
            &ToolSettingPage::signalExitOfflineTestMode);
    connect(this, &SettingManagePage::signalOfflineImageChanged, m_toolPage,
            &ToolSettingPage::signalOfflineImageChanged);
    // This one runs the other way: from the tool page through the wizard to the workspace's
    // slotCurrentRunImageID.
    connect(m_toolPage, &ToolSettingPage::signalCurrentRunImageID, this, &SettingManagePage::signalCurrentRunImageID);
    connect(m_toolPage, &ToolSettingPage::signalIsShowCodeData, this,
            [this](bool show) { m_imagePage->setShowCodeData(show); });
}

void SettingManagePage::setRequestTimeoutsForTesting(int requestMs, int longRequestMs)
{
    m_requestTimeoutMs = requestMs;
    m_longRequestTimeoutMs = longRequestMs;
}

int SettingManagePage::currentStep() const
{
    return ui->stackedWidget_SettingPage->currentIndex();
}

// Also false before setEquipment and after the workspace was deleted, since the guarded pointer is
// null then.
bool SettingManagePage::hasTemplateImage() const
{
    return m_workspace && m_workspace->hasTemplateImage();
}

void SettingManagePage::showWarning(const QString &text)
{
    DrvMessageBox::showMessage(nullptr, text, WarningIcon, OkButton);
}

// --- The workspace's operations ---------------------------------------------------------------------------

void SettingManagePage::setEquipment(DeviceWorkspace *workspace)
{
    // A null workspace is ignored and the one set before stays in use.
    if (!workspace)
        return;
    m_workspace = workspace;
    m_toolPage->setEquipment(workspace);
    m_templatePage->setEquipment(std::make_shared<EquipmentTemplateStepWorkspace>(workspace));
    m_cameraStep->setEquipment(workspace);
    m_outputStep->setEquipment(workspace);
    // Unique connections let setEquipment be called again with the same workspace; otherwise each
    // signal would be relayed once more per call.
    connect(workspace, &DeviceWorkspace::signalEnterOfflineTestMode, this,
            &SettingManagePage::signalEnterOfflineTestMode, Qt::UniqueConnection);
    connect(workspace, &DeviceWorkspace::signalExitOfflineTestMode, this, &SettingManagePage::signalExitOfflineTestMode,
            Qt::UniqueConnection);
    connect(workspace, &DeviceWorkspace::signalOfflineImageChanged, this, &SettingManagePage::signalOfflineImageChanged,
            Qt::UniqueConnection);
    connect(this, &SettingManagePage::signalCurrentRunImageID, workspace, &DeviceWorkspace::slotCurrentRunImageID,
            Qt::UniqueConnection);
    // A wizard made while the workspace tests offline starts in that mode, with the pictures it was given.
    if (workspace->isOfflineTestMode())
        Q_EMIT signalEnterOfflineTestMode();
    if (!workspace->offlineImages().isEmpty())
        Q_EMIT signalOfflineImageChanged(workspace->offlineImages());
}

void SettingManagePage::refreshPage()
{
    m_cameraStep->refreshPage();
    m_templatePage->refreshPage();
    m_toolPage->refreshPage();
    // The output page is refreshed with 0 here, with 2 when "下一步" leaves the template step and
    // with 1 when the output step is entered.
    m_outputStep->page()->refreshView(0);
}

bool SettingManagePage::validatePages()
{
    // Stops at the first page that refuses: with bad camera settings the tool and output pages are
    // not asked at all.
    return m_cameraStep->checkSettings() && m_toolPage->isConfigValid() && m_outputStep->validateIoOutputs();
}

void SettingManagePage::saveOutputSettings()
{
    m_outputStep->page()->saveSettings();
}

void SettingManagePage::resetOutputPage()
{
    m_outputStep->resetOutputPage();
}

void SettingManagePage::finishToolEdit()
{
    m_toolPage->slotEditFinish();
}

void SettingManagePage::stopOfflineTestRun()
{
    m_toolPage->toolEditor()->stopOfflineTestRun();
}

void SettingManagePage::holdEditThroughLinkLoss()
{
    m_toolPage->toolEditor()->holdEditThroughLinkLoss();
}

void SettingManagePage::resumeEditAfterLinkLoss()
{
    m_toolPage->toolEditor()->resumeEditAfterLinkLoss();
}

void SettingManagePage::resetToolData(const XStruct::ToolData &tool)
{
    m_toolPage->resetToolData(tool);
}

// The overload behind addTool, which has only a type number; editTool passes a whole tool record
// to the other one.
void SettingManagePage::resetToolData(int toolType)
{
    m_toolPage->resetToolData(toolType);
}

void SettingManagePage::forwardRoiToToolPage(const XStruct::RoiData &roi)
{
    m_toolPage->setRoiInfo(roi);
}

void SettingManagePage::showToolTestResult(const XStruct::AlgorithmTestResult &result)
{
    m_toolPage->toolEditor()->updateTestResult(result);
}

int SettingManagePage::setLightValue(int on)
{
    return m_cameraStep->setLightValue(on);
}

void SettingManagePage::onAutoParamState(int state)
{
    m_cameraStep->onAutoParamState(state);
}

void SettingManagePage::slotOutputString(QString txt)
{
    if (!m_outputStep)
        return;
    m_outputStep->showOutputString(txt);
    m_outputStep->showRunResultString(txt);
    m_outputStep->showCoordinateOutputString(txt);
    m_outputStep->showNumberSortingOutputString(txt);
}

// --- Template warnings ------------------------------------------------------------------------------------

void SettingManagePage::armUnableWarning(QObject *sender, bool armed)
{
    // Arming adds the workspace's warning as a further receiver of the click, so the normal
    // handler still runs and has to refuse the step itself. Disarming a sender that is not armed
    // does nothing, and a sender that is neither an indicator nor a push button is ignored.
    if (!m_workspace)
        return;
    // Queued: the warning follows the click's own handling. Unique: one click shows it once.
    // A step indicator is a push button too: its own click signal is the one that counts.
    if (auto *indicator = qobject_cast<GraphicalOption *>(sender)) {
        if (armed)
            connect(indicator, &GraphicalOption::signalClicked, m_workspace.data(),
                    &DeviceWorkspace::slotBtnUnableWarning,
                    Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
        else
            disconnect(indicator, &GraphicalOption::signalClicked, m_workspace.data(),
                       &DeviceWorkspace::slotBtnUnableWarning);
    } else if (auto *button = qobject_cast<QPushButton *>(sender)) {
        if (armed)
            connect(button, &QPushButton::clicked, m_workspace.data(), &DeviceWorkspace::slotBtnUnableWarning,
                    Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
        else
            disconnect(button, &QPushButton::clicked, m_workspace.data(), &DeviceWorkspace::slotBtnUnableWarning);
    }
}

void SettingManagePage::takeTemplateImageFromProject()
{
    // In the Default project model the workspace's flag is left as it is.
    if (!m_workspace || m_config->getProjectModel() == XEnum::ProjectModel::Default)
        return;
    const ProjectConfig &project = m_config->currentProjectConfig();
    bool picture = false;
    // first() must not be called on an empty list, so the outer list is tested before the inner
    // one. If either is empty, picture stays false.
    if (!project.TemplateList.isEmpty() && !project.TemplateList.first().ElementList.isEmpty()) {
        const XStruct::ElementData &element = project.TemplateList.first().ElementList.first();
        // Either source is enough: with SrcRawData empty and SrcSavePath set, the project still
        // counts as having a picture.
        picture = !element.SrcRawData.isEmpty() || !element.SrcSavePath.isEmpty();
    }
    m_workspace->setHasTemplateImage(picture);
    // The camera step's "下一步" still moves to the template step, without the warning.
    if (currentStep() == CameraStep)
        armUnableWarning(ui->pushButton_next, false);
}

void SettingManagePage::restoreCurrentProject(bool templateReady)
{
    if (!m_templatePage || !m_workspace)
        return;
    // Only the tool and output indicators are handled, because onGraphicalButtonClicked lets the
    // camera and template steps open without a template picture.
    armUnableWarning(m_stepIndicators.at(ToolStep), !templateReady);
    armUnableWarning(m_stepIndicators.at(OutputStep), !templateReady);
    armUnableWarning(ui->pushButton_next, !templateReady);
    m_templatePage->setUnableWarningEnabled(templateReady);
}

// --- Navigation ----------------------------------------------------------------------------------------------

void SettingManagePage::guardedClick(void (SettingManagePage::*handler)())
{
    // A click that arrives while a handler waits in a nested event loop is dropped, not kept for
    // later.
    if (m_clickGuard)
        return;
    m_clickGuard = true;
    // The handler may wait in an event loop during which the wizard is deleted. The local guarded
    // pointer shows that, and no member may be touched after it has become null.
    const QPointer<SettingManagePage> self(this);
    (this->*handler)();
    if (!self)
        return;
    // The guard falls in a later turn of the event loop, so clicks already waiting when the
    // handler returns do not start a second step change or save. With this as context object, the
    // call is dropped if the wizard is deleted first.
    QTimer::singleShot(0, this, [this] { m_clickGuard = false; });
}

void SettingManagePage::onNextButtonClicked()
{
    // While the output page borrows the buttons, the click is only passed on as btnClicked;
    // neither navigation nor saving happens here.
    if (m_btnReuseBody.isReuse) {
        QLOG_DEBUG() << "onNextButtonClicked\n";
        QLOG_DEBUG() << "m_btnReuseBody:" << m_btnReuseBody.previousText;
        Q_EMIT btnClicked(m_btnReuseBody, true);
        return;
    }
    if (!m_workspace)
        return;
    // Without a template picture only the camera step may go on, recognised by its hidden "上一步".
    // isHidden() reports the button's own state, so the test also works while the whole wizard is
    // not on screen.
    if (!hasTemplateImage() && !ui->pushButton_previous->isHidden())
        return;
    const int step = currentStep();
    // Reached on the way from the camera step to the template step. Qt does not call a connection
    // added during an emission for that same emission, so this click passes without a warning and
    // the next one shows it.
    if (!hasTemplateImage())
        armUnableWarning(ui->pushButton_next, true);
    m_imagePage->clearViewImage();

    // On the last page the button saves instead of moving: with a count of 4, step 3 comes in here
    // and steps 0 to 2 go on below.
    if (step + 1 == ui->stackedWidget_SettingPage->count()) {
        if (!m_outputStep->validateIoOutputs())
            return;
        m_imagePage->hideItemInfo();
        if (IToolRoiView *view = m_imagePage->imageView())
            view->clearScene();
        // Saving waits in nested event loops, in which the wizard or the workspace can go away
        // independently of each other. So self is checked before any member is used, and
        // m_workspace again before its calls.
        const QPointer<SettingManagePage> self(this);
        ui->pushButton_next->setEnabled(false);
        saveProjectConfig();
        if (!self)
            return;
        if (m_workspace) {
            m_workspace->finishTitleEdit();
            m_workspace->setLightValue(false);
        }
        ui->pushButton_next->setEnabled(true);
        return;
    }

    if (step == CameraStep) {
        leaveCameraStep();
        if (!m_cameraStep->checkSettings())
            return;
    } else if (step == TemplateStep) {
        // The first template becomes the current one before the two refreshes, so that pages
        // reading the project there find the new id. With an empty list the id keeps its former
        // value.
        ProjectConfig &project = m_config->currentProjectConfig();
        if (!project.TemplateList.isEmpty())
            project.CurrentTemplateId = project.TemplateList.first().Uuid;
        m_toolPage->refreshPage();
        m_outputStep->page()->refreshView(2);
    } else if (step == ToolStep) {
        copyResultConditions();
    }
    QLOG_DEBUG() << "++nIndex:" << step + 1;
    // The stack emits currentChanged inside this call, so onStackIndexChanged prepares the new
    // step, blocking requests included, before it returns. The wizard may be gone by then; keep
    // this the last use of its members.
    ui->stackedWidget_SettingPage->setCurrentIndex(step + 1);
}

void SettingManagePage::leaveCameraStep()
{
    // A reference, so the assignments write straight into the working project.
    ProjectConfig &project = m_config->currentProjectConfig();
    project.Camera = m_cameraStep->getCameraConfig();
    project.Trigger = m_cameraStep->getTriggerConfig();
    project.Calibration = m_cameraStep->getCalibrationConfig();
    project.CommuniInput = m_cameraStep->getCommuniInputConfig();
    // Built from the project after the assignment above, so the message carries the values just
    // taken from the page. Without a hub they are stored but not sent.
    const QJsonObject content { { QStringLiteral("Calibration"), m_config->calibrationToJson(project.Calibration) } };
    if (m_hub)
        m_hub->slotControlToCommuniManager(
            m_config->makeRequestEnvelope(content, XEnum::toQString(XEnum::OrderKey::UpdateCalib)));
}

void SettingManagePage::copyResultConditions()
{
    const QMap<QString, int> &conditions = m_toolPage->toolMap();
    // Taken by reference so the change reaches the working project. The map goes from template
    // Uuid to condition: if it holds only A with 1, template A's first element gets 1 and template
    // B keeps its own. Templates without elements are skipped, as first() needs one.
    for (XStruct::TemplateData &templ : m_config->currentProjectConfig().TemplateList) {
        if (!conditions.contains(templ.Uuid) || templ.ElementList.isEmpty())
            continue;
        templ.ElementList.first().ResultCondition = conditions.value(templ.Uuid);
    }
}

void SettingManagePage::onPreviousButtonClicked()
{
    if (m_btnReuseBody.isReuse) {
        QLOG_DEBUG() << "onPreviousButtonClicked\n";
        Q_EMIT btnClicked(m_btnReuseBody, false);
        return;
    }
    const int step = currentStep();
    QLOG_DEBUG() << "onPreviousButtonClicked nIndex is:" << step;
    // The output page can refuse to be left, and the wizard then stays on it. Because of the short
    // circuit, no other step asks for this commit.
    if (step == OutputStep && !m_outputStep->commitOutputSettings())
        return;
    if (!m_workspace)
        return;
    // Undoes the arming done on the way forward; back on the camera step, "下一步" may be used
    // without a template picture.
    if (!hasTemplateImage())
        armUnableWarning(ui->pushButton_next, false);
    // Steps 0 and 1 both lead to 0, step 2 to 1 and step 3 to 2, so the index never becomes
    // negative.
    const int previous = step < 2 ? 0 : step - 1;
    ui->stackedWidget_SettingPage->setCurrentIndex(previous);
    QLOG_DEBUG() << "onPreviousButtonClicked get CurrentIndex is: " << previous;
}

void SettingManagePage::onGraphicalButtonClicked(int step)
{
    // Free jumps between steps are for the EditProject model only, and not while the output is
    // being edited. Otherwise the two buttons are the way through the steps.
    if (m_config->getProjectModel() != XEnum::ProjectModel::EditProject || m_config->getIsOutputEditing())
        return;
    QLOG_DEBUG() << "onGraphicalButtonClicked index is:" << step;
    if (!m_workspace)
        return;
    const bool ready = hasTemplateImage();
    // Silent here because the user is told by the warning that restoreCurrentProject armed on
    // these two indicators, which receives the same click.
    if ((step == ToolStep || step == OutputStep) && !ready)
        return;
    // Arming follows the target: the camera step always disarms "下一步", the template step disarms
    // it only with a picture. The tool and output steps get this far only with a picture and leave
    // it unchanged.
    if (step == CameraStep || (step == TemplateStep && ready))
        armUnableWarning(ui->pushButton_next, false);
    else if (step == TemplateStep)
        armUnableWarning(ui->pushButton_next, true);
    ui->stackedWidget_SettingPage->setCurrentIndex(step);
}

void SettingManagePage::onStackIndexChanged(int index)
{
    // Before a workspace is set, an index change updates neither buttons nor indicators; resetPage
    // can run the preparation later for a step that is already showing.
    if (!m_workspace)
        return;
    ui->pushButton_previous->setVisible(index != CameraStep);
    QLOG_DEBUG() << "onStackIndexChanged index is:" << index;
    ui->pushButton_next->setText(m_stepTexts->nextText(index));
    highlightStep(index);

    // Several calls below can wait in nested event loops, so the wizard and the workspace are
    // checked again before they are used afterwards.
    const QPointer<SettingManagePage> self(this);
    switch (index) {
    case CameraStep:
        // The visible region is empty while the page is not on screen, so moving a hidden wizard
        // to the camera step asks for no picture.
        if (!m_cameraStep->page()->visibleRegion().isEmpty())
            m_workspace->requestImageCapture();
        break;
    case TemplateStep:
        // Comes before the capture request, so the workspace's template flag already matches the
        // project when the picture is asked for.
        takeTemplateImageFromProject();
        if (!self || !m_workspace)
            return;
        m_workspace->requestImageCapture();
        break;
    case ToolStep:
        m_cameraStep->setLightValue(0);
        // The stop has to come first in this condition: it may wait, and only afterwards do the
        // tests of self and m_workspace mean anything. If it fails, the tool step stays visible
        // but is not refreshed.
        if (stopCyclicRunFailed(index) || !self || !m_workspace)
            return;
        m_workspace->setResultShowStatus(false);
        m_workspace->clearOutputString();
        m_toolPage->refreshPage();
        m_toolPage->showTemplateImage();
        break;
    case OutputStep:
        // The workspace is not used after this point, so only the wizard itself is checked.
        if (stopCyclicRunFailed(index) || !self)
            return;
        m_outputStep->page()->refreshView(1);
        break;
    default:
        break;
    }
}

bool SettingManagePage::stopCyclicRunFailed(int step)
{
    // False covers both "nothing to stop" and "stopped"; callers give up only on true.
    if (m_config->getRunningState() != RunningCycle)
        return false;
    const QString uuid = m_config->getCurrentProjectUuid();
    // Neither an empty id nor the text of the Default key is accepted as a project to stop, so no
    // request is sent and the step counts as failed.
    if (uuid.isEmpty() || uuid == key(XEnum::RequestParamKey::Default)) {
        showWarning(tr("当前方案ID参数错误"));
        return true;
    }
    // For the tool step the workspace sends the stop request itself, and any result other than 0
    // is a failure. The output step uses the request below and judges its result the same way.
    if (step == ToolStep)
        return m_workspace->stopRequest(false) != 0;

    const QPointer<SettingManagePage> self(this);
    // The callbacks below refer to this local and to self by reference, so they must not run after
    // this method has returned.
    const QJsonObject content { { key(XEnum::RequestParamKey::ProjectUuid), uuid } };
    // The first callback shows the waiting display and sends the stop order; the last one removes
    // the display. That one checks self before m_workspace, which is a member and unreadable once
    // the wizard has been deleted during the wait.
    const int result = NetworkAccess::instance()->syncRequest(
        m_hub, { key(XEnum::RequestParamKey::ProjectUuid), { XEnum::toQString(XEnum::OrderKey::StopRun) } },
        m_longRequestTimeoutMs,
        [&] {
            if (m_workspace)
                m_workspace->showWaitingSpin(tr("停止中"), true);
            m_hub->slotControlToCommuniManager(
                m_config->makeRequestEnvelope(content, XEnum::toQString(XEnum::OrderKey::StopRun)));
        },
        [](const QJsonObject &) {}, [&] { showWarning(tr("暂停运行请求超时")); },
        [&] {
            if (self && m_workspace)
                m_workspace->showWaitingSpin(tr("停止中"), false);
        });
    return result != 0;
}

void SettingManagePage::highlightStep(int step)
{
    // Clearing every selected indicator before marking the new one leaves at most one selected,
    // whatever the state was before. Those not selected are not repainted here.
    for (GraphicalOption *indicator : qAsConst(m_stepIndicators)) {
        if (indicator->isSelected()) {
            indicator->setSelected(false);
            indicator->update();
        }
    }
    // The stack reports -1 when it has no current page; no indicator is then selected, and at() is
    // not called out of range.
    if (step >= 0 && step < m_stepIndicators.size()) {
        m_stepIndicators.at(step)->setSelected(true);
        m_stepIndicators.at(step)->update();
    }
    ui->label_tip->setText(m_stepTexts->tip(step));
}

void SettingManagePage::resetPage(int step)
{
    // Read before the move, because the stack emits nothing when the index does not change.
    // resetPage(0) on the camera step therefore calls onStackIndexChanged(0) by hand, while coming
    // from step 2 the signal has already done it; either way the step is prepared once.
    const bool unchanged = currentStep() == step;
    const QPointer<SettingManagePage> self(this);
    ui->stackedWidget_SettingPage->setCurrentIndex(step);
    QLOG_DEBUG() << "resetPage index is: " << step;
    if (!self)
        return;
    if (unchanged)
        onStackIndexChanged(step);
    if (!self)
        return;
    m_stepTexts->setCaptions(m_config->currentProjectConfig().Type);
    // Both click handlers and the retranslation read this record, so it is replaced together with
    // the button texts that a borrowing may have changed.
    m_btnReuseBody = BtnReuseBody();
    ui->pushButton_next->setText(tr("下一步"));
    ui->pushButton_previous->setText(tr("上一步"));
    // Done for every step, because the later navigation checks need the flag wherever the wizard
    // opens. On the camera step it also disarms "下一步".
    takeTemplateImageFromProject();
}

// --- Tool-editor lock and button borrowing -----------------------------------------------------------------------

void SettingManagePage::onToolEditorShown(int index)
{
    // Index 1 of the tool page's stack counts as editing, and any other index gives the navigation
    // back.
    const bool editing = index == 1;
    ui->pushButton_previous->setVisible(!editing);
    ui->pushButton_next->setVisible(!editing);
    ui->pushButton_previous->setEnabled(!editing);
    ui->pushButton_next->setEnabled(!editing);
    // A disabled widget receives no mouse events, so the indicators cannot lead away from a tool
    // that is still being edited.
    for (GraphicalOption *indicator : qAsConst(m_stepIndicators))
        indicator->setEnabled(!editing);
}

void SettingManagePage::onBtnReuseRequest(const BtnReuseBody &body)
{
    // Stored as well as shown: the click handlers look at isReuse, and a language change needs the
    // record to write the borrowed texts again.
    m_btnReuseBody = body;
    m_stepTexts->showButtonTexts(m_btnReuseBody, currentStep());
}

void SettingManagePage::onBtnSetVisible(bool visible)
{
    // Sets both buttons regardless of the step; the next step change decides again about "上一步"
    // alone.
    ui->pushButton_next->setVisible(visible);
    ui->pushButton_previous->setVisible(visible);
}

void SettingManagePage::changeEvent(QEvent *event)
{
    ISettingPage::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // This rewrites the form's own texts, so it has to run before retranslate, which gets the
    // borrowing record and the step to put the current texts back.
    ui->retranslateUi(this);
    m_stepTexts->retranslate(m_btnReuseBody, currentStep());
}

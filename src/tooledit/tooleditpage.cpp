// Tool edit host: one parameter page per tool type, opening, confirming and cancelling a tool.
#include "tooledit/tooleditpage.h"

#include "ui_tooleditpage.h"

#include "comm/communimanager.h"
#include "comm/networkaccess.h"
#include "core/logger.h"
#include "model/configdata.h"
#include "model/toolmask.h"
#include "model/xenum.h"
#include "tooledit/imagepagesignals.h"
#include "tooledit/tooleditresources.h"
#include "tooledit/tooleditrunwatch.h"
#include "tooledit/tooleditsession.h"
#include "tooledit/tooledittestbutton.h"
#include "tooledit/tooledittrainingwatch.h"
#include "tooledit/tooleditworkspace.h"
#include "tooledit/toolimagepage.h"
#include "tooledit/toolpagefactory.h"
#include "tooledit/tooltraits.h"
#include "tooledit/toolwidget.h"
#include "widgets/drvmessagebox.h"
#include "widgets/qprocessindicator.h"

#include <QEvent>
#include <QGridLayout>
#include <QUuid>

namespace {

// Hosts the parameter page of the tool being edited and carries an edit from opening to confirm or
// cancel. updateWindows gets the page for a tool type, made on first use by toolPage, starts its
// edit session with the record as it was opened, and fills the page and the image view. Confirm
// and cancel first call the page or its session, then onEditFinished, which clears the view and
// stops a running project, and end in returnToWizard. m_toolData is the working copy, and
// m_isOfflineMode changes the picture, the buttons and the way back.
const int ToolTypeNone = 32;
const int ProjectAutoLoc = 2;

} // namespace

// The training watch is built before the form exists and gets lambdas that read this page's state
// when they are called, not now. The test button takes pointers to the form's widgets, so it has
// to be made after setupUi() has created them.
ToolEditPage::ToolEditPage(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link,
                           IToolImagePage *imagePage, QWidget *parent)
    : ISettingPage(parent)
    , ui(new Ui::ToolEditPage)
    , m_config(std::move(config))
    , m_link(std::move(link))
    , m_imagePage(imagePage)
    , m_trainingWatch(std::make_unique<ToolEditTrainingWatch>(
          this, m_config, m_link, [this] { return m_testWait.waiting; },
          [this](const QJsonObject &content) { getTemplateSourceResultAndCheck(content); },
          [this] { return m_testWait.testRequestMs; }))
{
    initToolEditResources();
    ui->setupUi(this);
    IToolEditTestHost::Widgets testWidgets;
    testWidgets.test = ui->pushButton_test;
    testWidgets.singleRun = ui->curImageTestRunPushButton;
    testWidgets.display = ui->pushButton_display;
    testWidgets.displayBar = ui->widget_display;
    testWidgets.testingLabel = ui->widget_testing;
    testWidgets.cancel = ui->pushButton_cancel;
    testWidgets.confirm = ui->pushButton_confirm;
    m_testButton = std::make_unique<ToolEditTestButton>(static_cast<IToolEditTestHost &>(*this), *this, testWidgets,
                                                        m_config, m_link);
    m_pauseViewWatch = std::make_unique<ToolEditRunWatch>(this, m_link);
    createPages();
    connectSignals();
    ui->pushButton_offlineTest->hide();
}

ToolEditPage::~ToolEditPage()
{
    // The pages belong to their shared pointers, not to the stack that shows them.
    for (const std::shared_ptr<ToolWidget> &page : qAsConst(m_toolPages))
        page->setParent(nullptr);
    m_toolPages.clear();
    delete ui;
}

// Does not take ownership, so the workspace must outlive its use here. Pages already made are told
// now, and those made later get it in preparePage. Null is ignored: a workspace once set cannot be
// taken away through this call.
void ToolEditPage::setWorkspace(IToolEditWorkspace *workspace)
{
    if (!workspace)
        return;
    m_workspace = workspace;
    for (const std::shared_ptr<ToolWidget> &page : qAsConst(m_toolPages))
        page->setWorkspace(m_workspace);
}

void ToolEditPage::setEquipment(DeviceWorkspace *workspace)
{
    if (!workspace)
        return;
    // Replacing the adapter destroys the one set before, so m_workspace and the pages already made
    // must be pointed at the new one straight away.
    m_ownedWorkspace = std::make_unique<EquipmentToolEditWorkspace>(workspace);
    m_workspace = m_ownedWorkspace.get();
    for (const std::shared_ptr<ToolWidget> &page : qAsConst(m_toolPages))
        page->setWorkspace(m_workspace);
}

// Returns the page for a tool type and makes it on the first call. Null means that no creator is
// known for the type or that the creator made nothing; callers have to test for it.
ToolWidget *ToolEditPage::toolPage(int toolType)
{
    if (ToolWidget *made = m_toolPages.value(toolType).get())
        return made;
    const auto creator = m_creators.constFind(toolType);
    if (creator == m_creators.constEnd())
        return nullptr;
    std::shared_ptr<ToolWidget> page = creator.value()(m_config, m_link, m_imagePage, ui->stackedWidget_tools);
    if (!page) {
        // A creator that makes nothing is not asked again.
        m_creators.remove(toolType);
        return nullptr;
    }
    // The stack shows the page; the shared pointer keeps it, so the stack must not delete it.
    ui->stackedWidget_tools->addWidget(page.get());
    m_toolPages.insert(toolType, page);
    preparePage(page.get());
    return page.get();
}

// A non-null result also proves that m_imagePage is set, which onEditFinished relies on when it
// uses the image page inside a test of the view alone.
IToolRoiView *ToolEditPage::view() const
{
    return m_imagePage ? m_imagePage->imageView() : nullptr;
}

void ToolEditPage::createPages()
{
    // Each tool type's page is made when a tool of that type is first opened (toolPage).
    m_toolPages.clear();
    m_creators = ToolPageFactory::creators();

    m_indicator = new QProcessIndicator(ui->label_testing);
    m_indicator->setProperty("m_type", 1);
    m_indicator->setProperty("m_color", QColor(QStringLiteral("#006DB2")));
    m_indicator->setProperty("m_interval", 100);
    m_indicator->start();
    ui->widget_testing->hide();
    ui->widget_display->hide();
    ui->widget_runStop->hide();
    setCancelConfirmVisible(true);
}

// The image page and its view are reached through relay objects, and each may be absent; its
// signals then stay unconnected, since this runs from the constructor. The normal and the offline
// buttons for confirm and cancel share their slots.
void ToolEditPage::connectSignals()
{
    if (IToolRoiView *roiView = view()) {
        if (ImagePageSignals *source = roiView->signalSource()) {
            connect(source, &ImagePageSignals::signalRoiDataChanged, this, &ToolEditPage::onRoiDataChanged);
            connect(source, &ImagePageSignals::signalColorPicked, this, &ToolEditPage::onColorPicked);
            connect(source, &ImagePageSignals::signalDetectFinished, this, &ToolEditPage::onDetectFinished);
        }
    }
    if (m_imagePage) {
        if (ImagePageSignals *source = m_imagePage->signalSource()) {
            connect(source, &ImagePageSignals::signalOfflineImageSelectedInEditMode, this,
                    &ToolEditPage::onOfflineImageSelectedInEditMode);
            connect(source, &ImagePageSignals::signalTemplateimageSelectedInEditMode, this,
                    &ToolEditPage::onTemplateImageSelectedInEditMode);
        }
    }

    connect(ui->pushButton_confirm, &QPushButton::clicked, this, &ToolEditPage::onConfirmClicked);
    connect(ui->pushButton_confirm_offline, &QPushButton::clicked, this, &ToolEditPage::onConfirmClicked);
    connect(ui->pushButton_cancel, &QPushButton::clicked, this, &ToolEditPage::onCancelClicked);
    connect(ui->pushButton_cancel_offline, &QPushButton::clicked, this, &ToolEditPage::onCancelClicked);
    connect(ui->pushButton_test, &QPushButton::clicked, this, &ToolEditPage::onTestRun);
    connect(ui->pushButton_display, &QPushButton::clicked, this, &ToolEditPage::onDisplayRunOnce);
    connect(ui->pushButton_runStop, &QPushButton::clicked, this, &ToolEditPage::slotRunStopClicked);
    connect(ui->pushButton_onlineTest, &QPushButton::clicked, this, &ToolEditPage::slotOnlineTestClicked);
    connect(ui->pushButton_closeTest, &QPushButton::clicked, this, &ToolEditPage::slotCloseTestClicked);
}

// Runs right after toolPage has made a page, and gives it its edit session, its connections and
// the state that the host received before the page existed.
void ToolEditPage::preparePage(ToolWidget *page)
{
    page->setEditSession(std::make_unique<ToolEditSession>(m_config));
    connect(page, &ToolWidget::signalTestAlgorithmParameterChanged, this,
            &ToolEditPage::slotFuncTestAlgorithmParameterChanged);
    connect(page, &ToolWidget::signalButtonsVisible, this,
            [this](bool visible, bool) { slotShowCancleConfirmButton(visible); });
    connect(page, &ToolWidget::signalToast, this, [this](const ToastText &msg) {
        if (m_workspace)
            m_workspace->showToast(msg);
    });
    connect(page, &ToolWidget::signalSwitchDefaultRoiType, this, &ToolEditPage::switchDefaultRoi);
    connect(page, &ToolWidget::signalRequestTrainOnce, this, &ToolEditPage::onRequestTrainOnce);
    connect(page, &ToolWidget::signalCurrentRunImageID, this, &ToolEditPage::signalCurrentRunImageID);
    // The mode is read when the signal arrives and not when it is connected, so one connection
    // serves a page through later changes of mode.
    connect(page, &ToolWidget::signalOfflineImageEnable, this, [this](bool able) {
        if (m_isOfflineMode && m_imagePage)
            m_imagePage->setThumbnailWidgetEnable(able);
    });
    connect(page, &ToolWidget::signalOfflineShowTemplateImage, this, [this] {
        if (m_isOfflineMode && m_imagePage)
            m_imagePage->showTemplateImage();
    });
    if (page->traits().hasOnlinePanel()) {
        connect(page, &ToolWidget::signalWaittingSpinner, this, [this](QString msg, bool show) {
            if (m_workspace)
                m_workspace->showWaitingSpin(msg, show);
        });
    }
    ISettingPage::installWheelFilter(page, this);
    if (m_workspace)
        page->setWorkspace(m_workspace);
    // The page may be made long after the offline mode or the image list was set, so it catches up
    // here.
    page->offline_test_mode = m_isOfflineMode;
    if (m_offlineImages)
        page->setOfflineImages(*m_offlineImages);
}

void ToolEditPage::onColorPicked(QRgb rgb, bool add)
{
    ToolWidget *page = currentPage();
    // visibleRegion() is empty while the host is hidden or fully covered, so a colour picked at
    // such a time does not reach the tool page.
    if (page && !visibleRegion().isEmpty())
        page->slotColorPicked(rgb, add);
}

void ToolEditPage::onDetectFinished()
{
    if (ToolWidget *page = currentPage())
        page->updateOcrItemInteraction();
}

void ToolEditPage::slotCurrentTemplateUuidChanged(QString templUuid)
{
    m_templateUuid = templUuid;
}

void ToolEditPage::showMessage(const QString &text, const QString &title)
{
    DrvMessageBox::showMessage(m_workspace ? m_workspace->messageParent() : this, text, 1, 0, title, true);
}

// Opens a tool for editing; an empty Uuid in the record means a new one. tool stays the record as
// passed in, while m_toolData is the copy that gets a Uuid, a name and ROI flags. An existing
// tool's ROIs come from the record, a new tool's from switchDefaultRoi. Returns false, with no
// tool open, if the type has no page.
bool ToolEditPage::updateWindows(int toolType, const XStruct::ToolData &tool)
{
    ToolWidget *page = toolPage(toolType);
    if (!page) {
        // Nothing of the tool opened before may stay: a later cancel would write its opening record back.
        QLOG_WARN() << "no page for tool type" << toolType;
        if (ToolWidget *opened = currentPage())
            opened->editSession().end();
        m_toolOpen = false;
        m_toolUuid.clear();
        return false;
    }
    m_toolType = toolType;
    m_toolData = tool;
    // Must come before the default ROIs are shown further down: trainedSinceOpen() is asked near
    // the end, and training done for an earlier tool must not count for this one.
    m_trainingWatch->toolOpened();
    m_pauseViewWatch->stop();
    m_config->setEditingToolType(toolType);
    m_config->m_showResultWhileEditing = true;
    QLOG_DEBUG() << "updatewindows";

    const bool isNew = tool.Uuid.isEmpty();
    if (isNew) {
        m_toolData.Uuid = QUuid::createUuid().toString();
        // In a project of type 2, a tool that belongs to the template step goes by its display
        // name alone; in other cases the name is built with the next tool number of the template.
        const bool nameAlone = m_config->currentProjectConfig().Type == ProjectAutoLoc
            && StoredToolTraits::of(toolType).ownedByTemplateStep(ProjectAutoLoc);
        m_toolData.Name = nameAlone ? ToolTypes::displayName(toolType)
                                    : ToolTypes::numberedName(toolType, m_config->getNextToolNumber(m_templateUuid));
    }
    m_toolUuid = m_toolData.Uuid;
    // The record as it opens, kept for cancel; a new tool opens with an empty Uuid, which cancel takes as the mark
    // to remove it.
    page->editSession().begin(m_templateUuid, m_toolUuid, tool);
    m_toolOpen = true;
    if (IToolRoiView *roiView = view())
        roiView->setCurUuid(m_toolData.Uuid);

    ui->pushButton_cancel->show();
    ui->pushButton_confirm->show();
    const ToolTraits &traits = page->traits();
    ui->pushButton_test->setVisible(traits.hasTestButton);

    ui->stackedWidget_tools->setCurrentWidget(page);
    // The page names read crosswise: a tool with an online panel gets page_offlineTest outside
    // offline mode, and page_onlineTest serves the rest.
    ui->stackedWidget_test->setCurrentWidget(traits.hasOnlinePanel() && !m_isOfflineMode ? ui->page_offlineTest
                                                                                         : ui->page_onlineTest);

    page->updateWindows(m_toolData, m_templateUuid, m_toolUuid, isNew);
    page->syncPositionCorrection(m_toolData);

    if (m_isOfflineMode) {
        page->offline_image_index = 0;
        if (m_imagePage && view()) {
            const OfflineImageInfo selected = m_imagePage->selectedTemplateImage();
            if (!selected.pixmap.isNull())
                view()->setImage(selected.pixmap.toImage());
        }
    }

    if (isNew) {
        page->resetParamWidgets();
        // The reset fills the new tool's widgets, which the training of its default ROIs below tests: the re-test
        // those changes armed would only send the same values a second time.
        page->stopLiveTestTimer();
        QLOG_DEBUG() << "show default roi";
        switchDefaultRoi(0);
        page->updateExcludeButtons();
        if (traits.hasOnlinePanel() && !m_isOfflineMode)
            showTemplatePicture(m_templateUuid);
    } else if (IToolRoiView *roiView = view()) {
        // The flags have to be set before updateRoiFromToolData below, because the view is handed
        // this copy.
        if (page->flagRoisOnLoad()) {
            for (XStruct::RoiData &roi : m_toolData.RoiDataList)
                roi.drawnAsSearchArea = true;
        }
        roiView->updateRoiFromToolData(m_toolData);
    }

    page->updateRoiShapeSelector(tool.RoiDataList);
    if (traits.areaEditForNewTool)
        page->setAreaEditMode(isNew);
    page->syncWithRoiList();

    if (!m_toolData.RoiDataList.isEmpty() && view()) {
        if (!m_isOfflineMode)
            view()->showRoi(true, true, true);
        view()->setResultShowStatus(true);
        if (m_imagePage)
            m_imagePage->setShowItemInfo(true);
    }

    // A new tool's default ROIs have been trained above: that training counts, though the record has no MD5 yet.
    m_config->setIsTrainOK(!page->isTrainRequired() || !m_toolData.PatternMd5.isEmpty()
                           || m_trainingWatch->trainedSinceOpen());
    page->setEditEnabled(true);
    page->initUiState();

    QLOG_DEBUG() << "toolData.corrMaskData size:" << tool.CorrMaskData.size();
    if (!tool.CorrMaskData.isEmpty() && view()) {
        // A mask whose data does not fill the record's size is never handed to the view.
        const cv::Mat mask = toolMaskToMat(tool);
        if (!mask.empty())
            view()->setMatchPointMask(mask);
    }

    m_testStopped = true;
    m_onlineRunStopped = true;
    m_testButton->setRunning(false);
    ui->curImageTestRunPushButton->setVisible(m_isOfflineMode);
    return true;
}

// Looks the template up by Uuid and hands its decoded Base64 data to the view. Without a match, or
// with a template that has no element, the view is left as it is.
void ToolEditPage::showTemplatePicture(const QString &templateUuid)
{
    IToolRoiView *roiView = view();
    if (!roiView)
        return;
    for (const XStruct::TemplateData &templ : m_config->currentProjectConfig().TemplateList) {
        if (templ.Uuid == templateUuid && !templ.ElementList.isEmpty()) {
            roiView->setRawImageData(QByteArray::fromBase64(templ.ElementList.first().SrcRawData.toLatin1()));
            return;
        }
    }
}

// Collects up to three default ROIs in the order search, tool, exclusion; one for which the page
// returns false is left out. The view gets the list even when it is empty. roi is reset between
// the calls so that values of one do not leak into the next.
void ToolEditPage::switchDefaultRoi(int roiType)
{
    ToolWidget *page = currentPage();
    if (!page)
        return;
    XStruct::RoiDataList list;
    XStruct::RoiData roi;
    if (page->getDefaultSearchRoi(roi))
        list.append(roi);
    roi = XStruct::RoiData();
    if (page->getDefaultToolRoi(roi, roiType))
        list.append(roi);
    roi = XStruct::RoiData();
    if (page->getDefaultExcludeRoi(roi))
        list.append(roi);
    if (IToolRoiView *roiView = view()) {
        roiView->setRoiDataList(list);
        roiView->setSceneFlag(false);
        roiView->showRoi(true, true, true);
        roiView->setResultShowStatus(true);
    }
}

void ToolEditPage::setRoiInfo(XStruct::RoiData roi)
{
    QLOG_DEBUG() << "setRoiInfo toolType: " << roi.algType;
    // A name that matches no type gives an empty optional and is dropped with a log entry; a known
    // one can make its page here, even if it is not the page on show.
    const std::optional<int> type = ToolTypes::fromName(roi.algType);
    if (!type) {
        QLOG_WARN() << "Unsupport toolType: " << roi.algType;
        return;
    }
    if (ToolWidget *page = toolPage(*type))
        page->setRoiInfo(roi);
}

// Tells whether confirming may go on, and shows the message itself if not. Only a page that needs
// training, outside offline mode, can fail: while the flag is false the confirm stops here and the
// tool stays open. updateWindows sets the flag at opening, from the stored pattern MD5 or a
// training since then.
bool ToolEditPage::checkTrainState()
{
    ToolWidget *page = currentPage();
    if (m_isOfflineMode || !page)
        return true;
    if (page->isTrainRequired() && !m_config->getIsTrainOK()) {
        QLOG_DEBUG() << "m_isOfflineMode" << m_isOfflineMode;
        QLOG_DEBUG() << "config->getIsTrainOK()" << m_config->getIsTrainOK();
        showMessage(tr("没有训练模板！"));
        return false;
    }
    return true;
}

void ToolEditPage::onConfirmClicked()
{
    // A missing image page is treated like a missing search area. This check and the training
    // check come before the page's confirm(), so a refused confirm leaves the edit open.
    if (!m_imagePage || !m_imagePage->checkRoiInfo()) {
        showMessage(tr("未设置搜索区域，不会添加当前视觉工具"));
        return;
    }
    if (!checkTrainState())
        return;
    const QPointer<ToolEditPage> self(this);
    // Has to run before onEditFinished, which hands the view an empty record and announces the end
    // of the edit.
    if (ToolWidget *page = currentPage())
        page->confirm();
    onEditFinished(true);
    if (!self)
        return;
    if (m_isOfflineMode) {
        stopOfflineTestRun();
        if (m_workspace)
            m_workspace->saveCurrentProjectConfig();
    }
    if (IToolRoiView *roiView = view())
        roiView->cancelDrawRoi();
    if (m_imagePage)
        m_imagePage->updateItemInfo(false, XStruct::RoiData(), QRectF());
    returnToWizard();
    m_config->setEditingToolType(ToolTypeNone);
}

// Unlike confirm, this does not look at ROIs or training, and it stops an offline test run without
// asking for the mode.
void ToolEditPage::onCancelClicked()
{
    if (ToolWidget *page = currentPage())
        page->editSession().cancel();
    if (m_imagePage) {
        if (IToolRoiView *roiView = view())
            roiView->cancelDrawRoi();
        m_imagePage->updateItemInfo(false, XStruct::RoiData(), QRectF());
        // Keyed on the record as it was opened: a tool created from its type alone carries 0.
        const ToolWidget *page = currentPage();
        const bool onlinePanel = page && m_toolData.Type == m_toolType && page->traits().hasOnlinePanel();
        if (onlinePanel && view() && view()->signalSource())
            Q_EMIT view()->signalSource()->signalUpdateSample();
    }
    // The wait for StopRun and the receivers of signalEditFinished can both end with this page
    // destroyed, hence the test before a member is used again.
    const QPointer<ToolEditPage> self(this);
    onEditFinished(false);
    if (!self)
        return;
    stopOfflineTestRun();
    returnToWizard();
    m_config->setEditingToolType(ToolTypeNone);
}

// Clears the view, then reports the end of the edit through signalEditFinished. If the project is
// running it first sends StopRun and waits: an answer leads to the signal, a timeout to a message
// without it, and m_toolOpen then stays set. With no workspace it returns after telling the two
// watches, also without the signal.
void ToolEditPage::onEditFinished(bool bOk)
{
    // A confirmed tool whose training answer is still on its way gets its pattern when the answer comes.
    m_trainingWatch->editEnded(bOk);
    m_pauseViewWatch->stop();
    if (!m_workspace)
        return;
    m_workspace->resetImageView();
    if (IToolRoiView *roiView = view()) {
        m_imagePage->hideGrayHistogram();
        roiView->updateRoiFromToolData(XStruct::ToolData());
        roiView->setResultShowStatus(false);
    }
    ui->widget_testing->hide();
    ui->widget_display->hide();
    m_testButton->setRunning(false);

    // Copied before the wait and the signal, during which another tool may be opened and
    // m_toolData overwritten.
    const QString toolUuid = m_toolData.Uuid;
    if (m_config->getRunningState() != 0) {
        const QPointer<ToolEditPage> self(this);
        const QString replyKey = XEnum::toQString(XEnum::RequestParamKey::ProjectUuid);
        const int result = NetworkAccess::instance()->syncRequest(
            m_link, { replyKey, { XEnum::toQString(XEnum::OrderKey::StopRun) } }, m_longRequestTimeoutMs,
            [&] {
                const QJsonObject content { { replyKey, m_config->getCurrentProjectUuid() } };
                m_link->slotControlToCommuniManager(
                    m_config->makeRequestEnvelope(content, XEnum::toQString(XEnum::OrderKey::StopRun)));
            },
            [](const QJsonObject &) {}, [] {}, [] {});
        if (!self)
            return;
        if (result == 0) {
            m_toolOpen = false;
            Q_EMIT signalEditFinished(bOk, toolUuid);
        } else {
            QLOG_DEBUG() << "onEditFinished timeout";
            showMessage(tr("更新参数，接收结果超时"));
        }
        return;
    }

    m_toolOpen = false;
    Q_EMIT signalEditFinished(bOk, toolUuid);
    ToolWidget *page = currentPage();
    // The view is cleared a second time here, after the signal, because its receivers may have put
    // something into it. The path through StopRun returns before this.
    if (page && page->traits().clearsViewAfterEdit) {
        if (IToolRoiView *roiView = view()) {
            m_imagePage->hideGrayHistogram();
            roiView->updateRoiFromToolData(XStruct::ToolData());
            roiView->setResultShowStatus(false);
            roiView->cancelDrawRoi();
            m_imagePage->updateItemInfo(false, XStruct::RoiData(), QRectF());
        }
        ui->widget_testing->hide();
        page->setRunControlsEnabled(true);
        m_testButton->setRunning(false);
    }
}

void ToolEditPage::holdEditThroughLinkLoss()
{
    // m_toolOpen is tested as well as the page, because a page can stay current after its edit has
    // ended.
    if (ToolWidget *page = currentPage(); page && m_toolOpen)
        page->editSession().holdThroughLinkLoss();
}

void ToolEditPage::resumeEditAfterLinkLoss()
{
    ToolWidget *page = currentPage();
    if (page && m_toolOpen && page->editSession().resumeAfterLinkLoss()) {
        QLOG_INFO() << "the open tool's edit was put back after the link came back";
    }
}

void ToolEditPage::resetTestState()
{
    m_testStopped = true;
    m_displayRunning = true;
    ui->widget_testing->hide();
    ui->widget_display->hide();
    m_testButton->setRunning(false);
    ToolWidget *page = currentPage();
    if (page && page->traits().hasOnlinePanel())
        page->setRunControlsEnabled(true);
}

// Offline, projects of type 0 or 2 go to the main page, whatever the tool. Otherwise a tool owned
// by the template step leads back to that step, and in the remaining cases nothing is opened here.
void ToolEditPage::returnToWizard()
{
    if (!m_workspace)
        return;
    // Keyed on the type of the record as it was opened: a tool created from its type alone carries 0.
    const int projectType = m_config->currentProjectConfig().Type;
    ToolWidget *page = currentPage();
    // Read after confirm or cancel, so the session must keep its opening record until this has
    // run.
    const int toolType = page ? page->editSession().opening().Type : 0;
    const bool wizardTool = StoredToolTraits::of(toolType).ownedByTemplateStep(projectType);
    if (m_isOfflineMode && (projectType == 0 || projectType == ProjectAutoLoc))
        m_workspace->showMainPage();
    else if (wizardTool)
        m_workspace->enterTemplateStep();
}

void ToolEditPage::setCancelConfirmVisible(bool visible)
{
    ui->widget_cancelConfirm->setVisible(visible);
    ui->pushButton_cancel->setVisible(visible);
    ui->pushButton_confirm->setVisible(visible);
}

// Unlike setCancelConfirmVisible, this leaves the surrounding widget_cancelConfirm alone and
// switches the test area along with the two buttons.
void ToolEditPage::slotShowCancleConfirmButton(bool show)
{
    QLOG_DEBUG() << "slotShowCancleConfirmButton" << show;
    ui->stackedWidget_test->setVisible(show);
    ui->pushButton_cancel->setVisible(show);
    ui->pushButton_confirm->setVisible(show);
}

// The editing flag follows the visibility of the host and not m_toolOpen: hideEvent clears it even
// if a tool is still open, and showing the page sets it again.
void ToolEditPage::showEvent(QShowEvent *event)
{
    m_config->setIsToolEditing(true);
    ISettingPage::showEvent(event);
}

void ToolEditPage::hideEvent(QHideEvent *event)
{
    m_config->setIsToolEditing(false);
    ISettingPage::hideEvent(event);
}

void ToolEditPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // retranslateUi() puts back the text from the form, so the label has to be chosen again
        // from the test state; otherwise a running test would lose its stop label.
        ui->pushButton_test->setText(m_testStopped ? tr("测试运行") : tr("停止运行"));
        showDisplayText();
    }
    ISettingPage::changeEvent(event);
}

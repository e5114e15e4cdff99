// The output step of the setting wizard: construction, connections, lifecycle and the wizard's refresh.
#include "output/mzoutputmidware.h"

#include "calibration/formimportcoordinatefile.h"
#include "model/configdata.h"
#include "output/outputrunner.h"
#include "outputformat/formatwidget.h"
#include "outputmodel/optionlist.h"
#include "tooledit/wizardimagepage.h"
#include "workspace/deviceworkspace.h"

#include "core/logger.h"

MZOutputMidWare::MZOutputMidWare(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> hub,
                                 IWizardImagePage *imagePage, QWidget *parent)
    : ISettingPage(parent)
    , m_configData(std::move(config))
    , m_communiManager(std::move(hub))
    , m_imagePage(imagePage)
{
    // The order of the following steps matters: the panel needs the controller's page, and the
    // connections need controller, page and panel to exist.
    installWheelFilter(this, this);
    m_ctrlPtr = std::make_shared<dravel::om::MZOutputController>(parent);
    m_runner = std::make_unique<OutputRunner>(*this, m_equipment, m_configData, m_communiManager, m_imagePage,
                                              m_requestTimeoutMs);
    m_formImportCoordinateFile
        = new FormImportCoordinateFile(m_configData, m_communiManager, m_ctrlPtr->formatWidget());
    // Keeps the panel hidden until showCoordinateFilePanel brings it up.
    m_formImportCoordinateFile->close();
    connectCoordinateFilePanel();
    m_stateMachine = std::make_shared<dravel::om::UpdateStateMachine>();
    connectSignals();
    setFamilySections();
}

// Defined here and not in the header because the unique_ptr needs the complete OutputRunner to
// delete it, and the header only declares that class.
MZOutputMidWare::~MZOutputMidWare() = default;

void MZOutputMidWare::connectCoordinateFilePanel()
{
    FormImportCoordinateFile *panel = m_formImportCoordinateFile;
    dravel::om::MZOutputController *controller = m_ctrlPtr.get();
    // The lambda holds a plain pointer. Naming this as the context ties the connection to the
    // object that keeps the controller alive.
    connect(panel, &FormImportCoordinateFile::signalEditCompensation, this,
            [controller](int type, bool edit) { controller->editCompensation(type, edit); });
    connect(panel, &FormImportCoordinateFile::signalSetCurrentParam, this, &MZOutputMidWare::applyOutputConfiguration);
    connect(panel, &FormImportCoordinateFile::signalShowCompensationIcon, this,
            &MZOutputMidWare::onShowCompensationIcon);
    connect(panel, &FormImportCoordinateFile::signalMsg, this, &MZOutputMidWare::onCalibrationMessage);
}

void MZOutputMidWare::connectSignals()
{
    dravel::om::FormatWidget *page = m_ctrlPtr->formatWidget();
    dravel::om::MZOutputController *controller = m_ctrlPtr.get();
    FormImportCoordinateFile *panel = m_formImportCoordinateFile;
    connect(page, &dravel::om::FormatWidget::signalBtnReuseRequest, this, [this](BtnReuseBody body) {
        // The flag is set before the signal goes on, so receivers of signalBtnReuseRequest already
        // read the new editing state.
        m_configData->setIsOutputEditing(body.isReuse);
        Q_EMIT signalBtnReuseRequest(body);
    });
    connect(page, &dravel::om::FormatWidget::signalBtnSetVisible, this, &ISettingPage::signalBtnSetVisible);
    // Only a true value acts; false does not hide the panel.
    connect(page, &dravel::om::FormatWidget::signalBtnTrans, this, [this](bool show) {
        if (show)
            showCoordinateFilePanel();
    });
    connect(page, &dravel::om::FormatWidget::signalIOValueChanged, this,
            [this](dravel::om::IOItem item) { applyIoItem(m_hardWare, std::move(item)); });
    // The selected line is taken from the displayed record and not from the signal, so the page
    // must have written its choice there before it emits.
    connect(page, &dravel::om::FormatWidget::signalIOIndexChanged, this, [this] {
        m_hardWare.CurrentOutlineIndex
            = dravel::om::firstCheckedIndex(m_ctrlPtr->displayFormatView().data().ioItem.outputIndex);
    });
    connect(page, &dravel::om::FormatWidget::signalSetImageRename, this,
            [this](bool enable, int separator, const dravel::om::ImageRenameFormatDataList &parts) {
                // Without an image page the naming rule is not passed on; the displayed record is
                // unaffected.
                if (m_imagePage)
                    m_imagePage->setImageRename(enable, separator, parts);
            });
    // The commit must come last: it copies the displayed view, and the two calls before it bring
    // the editors' and the device's edits into that view.
    connect(page, &dravel::om::FormatWidget::signalSaveFormatView, this, [controller] {
        controller->storeEditorViews();
        controller->storeDeviceData();
        controller->commitDisplayView();
    });
    connect(page, &dravel::om::FormatWidget::signalOutConfigEditing, this,
            [this](bool editing) { m_configData->setIsOutputEditing(editing); });
    connect(panel, &FormImportCoordinateFile::signalEnableHandEyeTransform, page,
            &dravel::om::FormatWidget::signaleEnableHandEyeTransform);
    connect(panel, &FormImportCoordinateFile::signalSetCalibMode, page, &dravel::om::FormatWidget::signalSetCalibMode);
    connect(panel, &FormImportCoordinateFile::signalDeleteVisualCompensation, page,
            &dravel::om::FormatWidget::signalDeleteVisualCompensation);
    connect(panel, &FormImportCoordinateFile::signalDeleteEndCompensation, page,
            &dravel::om::FormatWidget::signalDeleteEndCompensation);
    // The panel's two compensation states have two senders, the page here and the controller
    // below, so a change to either slot affects both paths.
    connect(page, &dravel::om::FormatWidget::signalShowVisualIcon, panel,
            &FormImportCoordinateFile::setVisualCompState);
    connect(page, &dravel::om::FormatWidget::signalShowEndIcon, panel, &FormImportCoordinateFile::setEndCompState);
    connect(controller, &dravel::om::MZOutputController::signalShowVisualIcon, panel,
            &FormImportCoordinateFile::setVisualCompState);
    connect(controller, &dravel::om::MZOutputController::signalShowEndIcon, panel,
            &FormImportCoordinateFile::setEndCompState);
    // This is what makes confirmTeachingPage store the view data halfway through, before it
    // installs the compensation again.
    connect(controller, &dravel::om::MZOutputController::signalSaveView, this, &MZOutputMidWare::saveViewData);
    connect(page, &dravel::om::FormatWidget::signalBtnTestRunOnce, this, &MZOutputMidWare::slotTestRunOnce);
    connect(page, &dravel::om::FormatWidget::signalMeasureRunOnce, this, &MZOutputMidWare::slotMeasureRunOnce);
    connect(page, &dravel::om::FormatWidget::signalCompensationRunOnce, this,
            &MZOutputMidWare::slotCompensationRunOnce);
    connect(page, &dravel::om::FormatWidget::signalCompensationTransformRunOnce, this,
            &MZOutputMidWare::slotCompensationTransformRunOnce);
    connect(page, &dravel::om::FormatWidget::signalNumberSortingRunOnce, this,
            &MZOutputMidWare::slotNumberSortingRunOnce);
    connect(page, &dravel::om::FormatWidget::signalTransformOnce, this, &MZOutputMidWare::slotTransformOnce);
}

void MZOutputMidWare::showCoordinateFilePanel()
{
    // The panel lies over the part of the page the window shows, so that its buttons stay within reach however
    // tall the page is.
    QWidget *page = m_ctrlPtr->formatWidget();
    FormImportCoordinateFile *panel = m_formImportCoordinateFile;
    // The visible region is empty while the page is not on screen; the whole page area is used
    // then, since a panel of zero height could not be seen.
    QRect shown = page->visibleRegion().boundingRect();
    if (shown.isEmpty())
        shown = page->rect();
    // The panel gets at least the height its content asks for, but never more than is visible.
    // With a height of 300, a minimum hint of 420 and 380 visible, the larger of the first two is
    // 420 and the result is 380.
    const int height = qMin(qMax(panel->height(), panel->minimumSizeHint().height()), shown.height());
    panel->setGeometry(shown.x(), shown.y(), page->width() - 2, height);
    panel->show();
    // Needed because the panel shares its space with the page's other widgets and would otherwise
    // stay beneath those created or raised later.
    panel->raise();
}

void MZOutputMidWare::setFamilySections()
{
    // The tests are on substrings and overlap: a series containing "MXB" also contains "MX" and
    // loses both sections, one with only "MX" loses just the coordinate transform, and any other
    // keeps both. The comparison is case-sensitive.
    const QString model = m_configData->modelDetail().series;
    m_ctrlPtr->formatWidget()->setCoordinateTransformVisible(!model.contains(QLatin1String("MX")));
    m_ctrlPtr->formatWidget()->setExtensionToolVisible(!model.contains(QLatin1String("MXB")));
}

void MZOutputMidWare::setEquipment(QObject *equipment)
{
    // An object of another type, or null, leaves the step without a workspace. The controller and
    // the panel receive the object unchanged and do their own handling.
    m_equipment = qobject_cast<DeviceWorkspace *>(equipment);
    m_ctrlPtr->setEquipment(equipment);
    m_formImportCoordinateFile->setEquipment(equipment);
}

QWidget *MZOutputMidWare::contentWidget()
{
    return m_ctrlPtr->formatWidget();
}

void MZOutputMidWare::resetOutputPage()
{
    if (m_formImportCoordinateFile) {
        m_formImportCoordinateFile->resetCalibrationConfig();
        m_formImportCoordinateFile->close();
    }
    m_ctrlPtr->formatWidget()->resetToFirstPage();
    // Done last, so that the flag ends up false even if resetting the page reports an editing
    // state through signalOutConfigEditing.
    m_configData->setIsOutputEditing(false);
}

void MZOutputMidWare::showOutputString(const QString &text)
{
    m_ctrlPtr->formatWidget()->showOutputString(text);
}

void MZOutputMidWare::showRunResultString(const QString &text)
{
    m_ctrlPtr->formatWidget()->showRunResultString(text);
}

void MZOutputMidWare::showCoordinateOutputString(const QString &text)
{
    m_ctrlPtr->formatWidget()->showCoordinateOutputString(text);
}

void MZOutputMidWare::showNumberSortingOutputString(const QString &text)
{
    m_ctrlPtr->showNumberSortingOutputString(text);
}

void MZOutputMidWare::onWizardButtonClicked(BtnReuseBody body, bool confirmed)
{
    // reuseType names the sub-page that held the buttons, and each page has its own confirm
    // function in the controller. Types not listed are ignored.
    switch (body.reuseType) {
    case dravel::om::FormatWidget::MainTab:
        QLOG_DEBUG() << "m_ctrlPtr addr:" << static_cast<const void *>(m_ctrlPtr.get());
        m_ctrlPtr->confirmStatePage(confirmed);
        break;
    case dravel::om::FormatWidget::ToolPairTab:
        m_ctrlPtr->confirmToolPage(confirmed);
        break;
    case dravel::om::FormatWidget::OutputFormatTab:
        m_ctrlPtr->confirmOutputFormatPage(confirmed);
        break;
    case dravel::om::FormatWidget::ExtensionToolTab:
        m_ctrlPtr->confirmExtensionToolPage(confirmed);
        break;
    case dravel::om::FormatWidget::CompensationTab:
        // The only result that is used. False means a check failed and the compensation page must
        // stay open, so the panel is not laid over it; a cancel returns true and shows the panel
        // again.
        if (m_ctrlPtr->confirmCompensationPage(confirmed))
            showCoordinateFilePanel();
        break;
    case dravel::om::FormatWidget::TeachingTab:
        m_ctrlPtr->confirmTeachingPage(confirmed);
        break;
    default:
        break;
    }
}

void MZOutputMidWare::refreshView(int edge)
{
    dravel::om::FormatViewData data;
    // Advances the state machine, so it may run only once per refresh; the returned code is used
    // for both the log and the decision below.
    const int code = m_stateMachine->advance(edge);
    QLOG_DEBUG() << "current edgeIndex: " << code;
    // A reloading step starts from the project's stored record. Any other step starts from the
    // displayed record, so edits not yet saved survive the refresh.
    if (dravel::om::UpdateStateMachine::reloads(code))
        data = loadProjectFormatViewData();
    else
        data = m_ctrlPtr->displayFormatView().data();
    QLOG_DEBUG() << "nlohmann::json formatViewJson: " << QString::fromStdString(dravel::om::formatViewDataToText(data));
    const std::vector<dravel::om::ToolItem> items = getRealTimeToolItems(true);
    // The three device lists below share one question to the group's members.
    if (deviceIsGroupHost())
        m_groupViewsOfRefresh = queryGroupFormatViewData();
    const dravel::om::DeviceData deviceData = getRealTimeDeviceOfDeviceData(items);
    const dravel::om::OutputFormatData outputFormatData = getRealTimeDeviceOfOutputFormatData(items);
    const dravel::om::ExtensionToolData extensionToolData = getRealTimeDeviceOfExtensionToolData(items);
    const dravel::om::CompensationViewData compensationViewData = getRealTimeDeviceOfCompensationViewData(items);
    // Dropped as soon as the lists are built, so that a later call outside this refresh does not
    // work with old answers from the members.
    m_groupViewsOfRefresh.reset();
    const dravel::om::StateViewData okTemplate = getRealTimeStateViewData(true);
    const dravel::om::StateViewData ngTemplate = getRealTimeStateViewData(false);
    // Keeps the calibration in step with the project at each refresh, whichever source the record
    // above came from.
    m_calibConf = m_configData->currentProjectConfig().Calibration;
    // Comes last because it replaces both the saved and the displayed view. When data came from
    // the displayed record, the saved view is rebuilt from those edits too, and a later cancel
    // returns to them.
    m_ctrlPtr->loadFormatView(data, okTemplate, ngTemplate, deviceData, outputFormatData, extensionToolData,
                              compensationViewData);
}

// Keeps the saved and the displayed output configuration of the output format page and confirms its pages.
#include "output/mzoutputcontroller.h"

#include "outputformat/formatwidget.h"
#include "outputmodel/measureindex.h"
#include "outputmodel/toolitems.h"

#include "core/logger.h"
#include "widgets/drvmessagebox.h"

#include <QCoreApplication>
#include <QWidget>

namespace dravel::om {

namespace {

// The item comes in by value, so switching its flag stays local. The OK list gets a copy with left
// set, the NG list one with left cleared; otherwise the two entries are equal.
void appendToBoth(StateViewData &ok, StateViewData &ng, ToolItem item)
{
    item.left = true;
    ok.toolItems.push_back(item);
    item.left = false;
    ng.toolItems.push_back(item);
}

// Measures or status tools, enabled custom logics and number sortings, and the tools of the group's other devices.
void completeTemplates(const FormatView &view, StateView &okTemplate, StateView &ngTemplate)
{
    // Both templates are edited as local records and written back once at the end, so every
    // addition between here and setViewData has to go into ok and ng.
    StateViewData ok = okTemplate.viewData();
    StateViewData ng = ngTemplate.viewData();
    const ExtensionToolData &extension = view.data().extensionToolData;
    // The two kinds exclude each other: with isMeasure set, status tools still in the record are
    // passed over, and the other way round.
    if (extension.isMeasure) {
        for (const MeasureData &measure : extension.measures) {
            ok.toolItems.push_back(toolItemFromMeasure(measure, true));
            ng.toolItems.push_back(toolItemFromMeasure(measure, false));
        }
    } else {
        for (const StatusToolData &statusTool : extension.statusTools) {
            ok.toolItems.push_back(toolItemFromStatusTool(statusTool, true));
            ng.toolItems.push_back(toolItemFromStatusTool(statusTool, false));
        }
    }
    const CustomLogicData logic = view.data().customLogicData;
    // Logics and number sortings have separate switches, and an entry also needs its own enable
    // flag. With isLogicSelect on and three entries of which one is disabled, two items go into
    // each template; with it off, none do.
    if (logic.isLogicSelect) {
        for (const CustomLogicalData &entry : logic.listCustomLogicalData) {
            if (!entry.enable)
                continue;
            QLOG_DEBUG() << "add logic into state";
            appendToBoth(ok, ng, toolItemFromCustomLogic(entry));
        }
    }
    if (logic.isNumberSortingSelect) {
        for (const NumberSortingData &entry : logic.listNumberSortingData) {
            if (entry.enable)
                appendToBoth(ok, ng, toolItemFromNumberSorting(entry));
        }
    }
    const std::vector<DeviceTools> devices = view.data().deviceData.devices;
    // The first entry is this device, whose tools the templates already hold.
    for (size_t i = 1; i < devices.size(); ++i) {
        // A copy on purpose: the index filled in and the flag changed below must not reach
        // devices, which is handed to both templates afterwards.
        for (ToolItem tool : devices[i].tools) {
            // An index that is already there is kept. An empty one is built from the device's IP
            // and the tool's name, so tools of the same name on two devices can still be told
            // apart.
            if (tool.meaIndex.empty())
                tool.meaIndex = makeMeasureIndex(devices[i].devIP, tool.name, devices[i].devIP, tool.name);
            // The OK list takes the tool with left as the device list delivered it; only the NG
            // entry has the flag forced. The OK push must therefore stay before the change.
            ok.toolItems.push_back(tool);
            tool.left = false;
            ng.toolItems.push_back(tool);
        }
    }
    okTemplate.setViewData(ok);
    ngTemplate.setViewData(ng);
    // The whole list is passed, this device's first entry included, although the loop above
    // skipped it.
    okTemplate.setDevices(devices);
    ngTemplate.setDevices(devices);
}

} // namespace

// The controller itself has no Qt parent, so its creator must keep and release it. The destructor
// of the page is left to the page's own parent.
MZOutputController::MZOutputController(QWidget *parent)
    : QObject(nullptr)
    , m_formatWidget(new FormatWidget(false, parent))
{ }

void MZOutputController::setEquipment(QObject *equipment)
{
    // Held in a QPointer, so it turns null by itself when the workspace is destroyed. An object
    // that is not a widget gives the page a null message parent.
    m_equipment = equipment;
    m_formatWidget->setMessageParent(qobject_cast<QWidget *>(equipment));
}

FormatView MZOutputController::buildFormatView(const FormatViewData &data, const StateViewData &okTemplate,
                                               const StateViewData &ngTemplate, const DeviceData &deviceData,
                                               const OutputFormatData &outputFormat,
                                               const ExtensionToolData &extensionTools,
                                               const CompensationViewData &compensation)
{
    FormatViewSources sources;
    sources.stored = data;
    sources.okTemplate.setViewData(okTemplate);
    sources.ngTemplate.setViewData(ngTemplate);
    sources.devices.setViewData(deviceData);
    sources.extensionTools.setViewData(extensionTools);
    sources.outputFormat.setViewData(outputFormat);
    sources.compensation.setViewData(compensation);
    // Passed as a callback because it reads the extension tools, custom logic and devices from the
    // view it is handed; that view's record must be filled before the call.
    sources.completeTemplates = completeTemplates;
    // The om:: qualifier is needed: inside this class the plain name finds the member function,
    // which hides the free one. The sources are moved and must not be used afterwards.
    FormatView view = om::buildFormatView(std::move(sources));
    // Both icons start from the same validity here; confirming the compensation page later
    // switches on only the one of its mode.
    Q_EMIT signalShowVisualIcon(view.compensationValid());
    Q_EMIT signalShowEndIcon(view.compensationValid());
    return view;
}

void MZOutputController::loadFormatView(const FormatViewData &data, const StateViewData &okTemplate,
                                        const StateViewData &ngTemplate, const DeviceData &deviceData,
                                        const OutputFormatData &outputFormat, const ExtensionToolData &extensionTools,
                                        const CompensationViewData &compensation)
{
    m_savedFormatView
        = buildFormatView(data, okTemplate, ngTemplate, deviceData, outputFormat, extensionTools, compensation);
    QLOG_DEBUG() << "nlohmann::json m_savedFormatView: "
                 << QString::fromStdString(formatViewDataToText(m_savedFormatView.data()));
    // From here on the page works on the displayed view. The saved one changes again only with the
    // next load or with commitDisplayView.
    m_displayFormatView = m_savedFormatView;
    m_formatWidget->clearWidgets();
    m_formatWidget->installStateViews(m_displayFormatView);
    m_formatWidget->installFormatView(m_displayFormatView);
}

void MZOutputController::reinstallPage()
{
    // Navigation is reset before the widgets are cleared and installed again; loadFormatView does
    // the same installation without this step.
    m_formatWidget->resetNavigation();
    m_formatWidget->clearWidgets();
    m_formatWidget->installStateViews(m_displayFormatView);
    m_formatWidget->installFormatView(m_displayFormatView);
}

void MZOutputController::confirmToolPage(bool confirmed)
{
    // Cancelling here does not go back to the saved view: the areas are rebuilt from the displayed
    // record.
    if (confirmed)
        storeDeviceData();
    else
        rebuildDisplayedViews();
    reinstallPage();
}

void MZOutputController::confirmOutputFormatPage(bool confirmed)
{
    if (confirmed) {
        m_displayFormatView.storeOutputFormatView(*m_displayFormatView.outputFormatView());
    } else {
        // Unlike the tool and state pages, this cancel first puts the saved view, as last loaded
        // or committed, in place of the displayed one. The rebuild then works on that record.
        m_displayFormatView = m_savedFormatView;
        rebuildDisplayedViews();
    }
    reinstallPage();
}

void MZOutputController::confirmExtensionToolPage(bool confirmed)
{
    if (confirmed) {
        // The format page adds, edits and deletes measurements and status tools in the display record itself.
        m_displayFormatView.extensionToolView()->setViewData(m_displayFormatView.data().extensionToolData);
        // Storing comes after the area view has taken over the record. The other way round, the
        // area's older lists would overwrite the measurements and status tools just edited.
        m_displayFormatView.storeExtensionToolView(*m_displayFormatView.extensionToolView());
    } else {
        m_displayFormatView = m_savedFormatView;
        rebuildDisplayedViews();
    }
    reinstallPage();
}

bool MZOutputController::confirmStatePage(bool confirmed)
{
    if (confirmed) {
        // The open tab decides which state is stored, so it must be read before reinstallPage
        // resets the page. A tab without a state view stores nothing, and the result is still
        // true.
        const int index = m_formatWidget->currentStateTabIndex();
        if (const std::shared_ptr<StateView> view = m_displayFormatView.getStateView(index))
            m_displayFormatView.storeStateViewData(index, *view);
    } else {
        rebuildDisplayedViews();
    }
    reinstallPage();
    return true;
}

void MZOutputController::showCheckMessage(const QString &text)
{
    DrvMessageBox::showMessage(qobject_cast<QWidget *>(m_equipment.data()), text, 1, 0, QString(), true);
}

bool MZOutputController::confirmCompensationPage(bool confirmed)
{
    if (confirmed) {
        // The checks run in this order and the first that fails ends the call. Returning before
        // reinstallPage leaves the page open with its input.
        if (m_formatWidget->isRunUpdatePending()) {
            showCheckMessage(QCoreApplication::translate("dravel::om::MZOutputController", "请运行更新！"));
            return false;
        }
        if (m_formatWidget->isCoordinateSourceMissing()) {
            showCheckMessage(QCoreApplication::translate("dravel::om::MZOutputController", "请配置坐标源!"));
            return false;
        }
        if (m_formatWidget->isTeachingPositionMissing(m_displayFormatView)) {
            showCheckMessage(QCoreApplication::translate("dravel::om::MZOutputController", "请配置机械手示教位!"));
            return false;
        }
        m_formatWidget->emitSaveCompensationDataDisplay();
        // Mode 0 lights the visual icon and mode 1 the end icon; any other mode leaves both as
        // they were.
        if (m_formatWidget->compensationMode() == 0)
            Q_EMIT signalShowVisualIcon(true);
        else if (m_formatWidget->compensationMode() == 1)
            Q_EMIT signalShowEndIcon(true);
    } else {
        // Cancelling runs no checks and leaves the icons alone. It also returns true, so the
        // caller goes on as after a successful confirmation.
        m_formatWidget->emitClearCompensationDataDisplay();
    }
    reinstallPage();
    return true;
}

void MZOutputController::confirmTeachingPage(bool confirmed)
{
    if (confirmed)
        m_formatWidget->emitSaveTeachingDataDisplay();
    else
        m_formatWidget->emitClearTeachingDataDisplay();
    m_formatWidget->returnToCompensationPage(confirmed);
    // Sent after a cancel as well. The output step answers it by storing the view data, and on the
    // GUI thread that happens before the next line installs the compensation again.
    Q_EMIT signalSaveView();
    m_formatWidget->emitInstallCompensation();
}

void MZOutputController::storeEditorViews()
{
    // Both area views must exist in the displayed view when this is called.
    m_displayFormatView.storeCustomLogicView(*m_displayFormatView.customLogicView());
    m_displayFormatView.storeImageRenameView(*m_displayFormatView.imageRenameView());
}

void MZOutputController::rebuildDisplayedViews()
{
    // The editors' switches and rules write through at once; cancelling another edit does not undo them.
    storeEditorViews();
    m_displayFormatView.rebuildStateViews();
}

void MZOutputController::storeDeviceData()
{
    // The format page changes the current device's tools in the display record itself (a measurement added, a tool's
    // target count).
    m_displayFormatView.deviceView()->setViewData(m_displayFormatView.data().deviceData);
    m_displayFormatView.storeDeviceView(*m_displayFormatView.deviceView());
    // Has to follow the store, so that the states' tools are refreshed from the new device data.
    m_displayFormatView.refreshStateTools();
}

void MZOutputController::commitDisplayView()
{
    // Takes the displayed view as it stands. Edits still held in the area views are missed unless
    // storeEditorViews and storeDeviceData have run before.
    m_savedFormatView = m_displayFormatView;
}

void MZOutputController::showNumberSortingOutputString(const QString &text)
{
    m_formatWidget->showNumberSortingOutputString(text);
}

void MZOutputController::editCompensation(int mode, bool enabled)
{
    m_formatWidget->openCompensation(mode, enabled);
}

} // namespace dravel::om

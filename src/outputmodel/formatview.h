// The working model of the output format page: one output configuration and the shared views of its areas.
#pragma once

#include "outputmodel/formatviewdata.h"
#include "outputmodel/stateview.h"
#include "outputmodel/views.h"

#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace dravel::om {

// The four parts of a measure index "device1#tool1#device2#tool2#"; parts the text lacks are empty.
std::array<std::string, 4> splitMeaIndex(const std::string &text);

// The state kept when the only remaining state is removed, so that a new state can start from it.
struct RemovedState
{
    std::string itemName;
    std::string defs;
    int editPlace = 0;
    int deletePlace = 0;
    StateView stateView;
};

// A copy shares the state id pool, the state views and the area views; the records stay separate.
// Every operation runs in the GUI thread and none emits anything.
class FormatView
{
public:
    FormatView();

    // A view over the default configuration, without states.
    static FormatView makeDefault();
    // A view over a stored configuration; one whose separator list is empty counts as none stored and
    // gives the default. The record is repaired to the list lengths the operations index into.
    static FormatView fromStoredRecord(const FormatViewData &stored);

    // The pages read and write the record's fields directly.
    FormatViewData &data() { return m_data; }
    const FormatViewData &data() const { return m_data; }

    std::shared_ptr<FormatModel> model() const { return m_model; }
    std::shared_ptr<GroupView> groupView() const { return m_groupView; }
    std::shared_ptr<DeviceView> deviceView() const { return m_deviceView; }
    std::shared_ptr<OutputFormatView> outputFormatView() const { return m_outputFormatView; }
    std::shared_ptr<ExtensionToolView> extensionToolView() const { return m_extensionToolView; }
    std::shared_ptr<CustomLogicView> customLogicView() const { return m_customLogicView; }
    std::shared_ptr<ImageRenameView> imageRenameView() const { return m_imageRenameView; }
    std::shared_ptr<CompensationView> compensationView() const { return m_compensationView; }
    const RemovedState &lastRemovedState() const { return m_lastRemovedState; }
    // True while every compensation source refers to an existing tool.
    bool compensationValid() const { return m_compensationValid; }

    // Building from the project, in the order of buildFormatView.
    // A configuration never edited and without states gets "OK" and "NG" from the two templates.
    void addDefaultStates(const StateView &okTemplate, const StateView &ngTemplate);
    // Returns the device addresses for markMissingTools; no step fills it.
    QStringList syncDeviceView(const DeviceView &view);
    void syncExtensionToolView(const ExtensionToolView &view);
    void syncOutputFormatView(const OutputFormatView &view);
    void syncCompensationView(const CompensationView &view);
    void syncStateViewData(int index, const StateView &stateTemplate);
    void markMissingTools(const QStringList &addresses);
    // Every state id a line lacks joins the conditions of all three IO lines, unchecked.
    void addStateConditions();
    void applySeparatorToStates();
    void rebuildStateViews();
    void refreshStateTools();

    // Output states; at most ten.
    bool addStateItem(const std::string &name);
    bool addState(const StateView &stateTemplate, const std::string &name);
    // An index of no state changes nothing.
    void removeState(int index);
    void renameState(int index, const std::string &name);
    // Empty for an index of no state.
    std::string stateDefs(int index) const;
    std::vector<std::shared_ptr<StateView>> stateViews() const;
    // Null for an index of no state view.
    std::shared_ptr<StateView> getStateView(int index) const;
    void removeStateTool(int index, const std::string &toolName);

    // Tool settings across states; bound is 0 (lower) or 1 (upper).
    void setToolRange(const std::string &toolName, int bound, double value);
    void setToolOutputAttrs(const std::string &toolName, const std::vector<std::string> &attributes);
    void setSeparator(const std::string &name);

    // The IO line being edited; a line name of none of the three lines disables the other setters.
    void setIoIndex(const std::string &name);
    void setIoCondition(const std::string &name);
    void setIoLevel(const std::string &name);
    void setIoTriggerString(const std::string &text);
    void setIoDuration(int value);
    void setIoDurationEnabled(bool enabled);
    void setIoDelayEnabled(bool enabled);

    // Each replaces one area of the record by the view's record.
    void storeDeviceView(const DeviceView &view);
    void storeExtensionToolView(const ExtensionToolView &view);
    void storeOutputFormatView(const OutputFormatView &view);
    void storeImageRenameView(const ImageRenameView &view);
    void storeCustomLogicView(const CustomLogicView &view);
    void storeStateViewData(int index, const StateView &view);

private:
    bool isStateIndex(int index) const;
    bool currentIoLineValid() const;
    void logBadIoLine() const;
    IOLineData &currentIoLine();

    FormatViewData m_data;
    std::shared_ptr<FormatModel> m_model;
    std::vector<std::shared_ptr<StateView>> m_stateViews;
    std::shared_ptr<GroupView> m_groupView;
    std::shared_ptr<DeviceView> m_deviceView;
    std::shared_ptr<OutputFormatView> m_outputFormatView;
    RemovedState m_lastRemovedState;
    std::shared_ptr<ExtensionToolView> m_extensionToolView;
    std::shared_ptr<CustomLogicView> m_customLogicView;
    std::shared_ptr<ImageRenameView> m_imageRenameView;
    std::shared_ptr<CompensationView> m_compensationView;
    bool m_compensationValid = true;
};

// What the output controller hands to a build: the stored record, the project's current areas and the
// two state templates. completeTemplates runs after the compensation sync and adds the extension tools,
// enabled custom logics and number sortings and the device tools to both templates.
struct FormatViewSources
{
    FormatViewData stored;
    StateView okTemplate;
    StateView ngTemplate;
    DeviceView devices;
    ExtensionToolView extensionTools;
    OutputFormatView outputFormat;
    CompensationView compensation;
    std::function<void(const FormatView &, StateView &okTemplate, StateView &ngTemplate)> completeTemplates;
};

FormatView buildFormatView(FormatViewSources sources);

} // namespace dravel::om

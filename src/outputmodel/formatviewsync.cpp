// The build of the output format page's model from a stored configuration and the project's current tools.
#include "outputmodel/formatview.h"

#include "outputmodel/optionlist.h"

#include "core/logger.h"

#include <QString>

#include <algorithm>

namespace dravel::om {

namespace {

// A stored tool with a uuid is the current tool with that uuid; one without is the tool of its name.
bool storedToolMatches(const ToolItem &stored, const ToolItem &current)
{
    return stored.uuid.empty() ? stored.name == current.name : stored.uuid == current.uuid;
}

// Merges in place, so surviving entries keep their stored order and the fields not copied here.
// With stored tools u1 "Old" and u2, both of outputToolType 0, and current tools u1 "New" and u3,
// the result is u1 "New", then u3; u2 is erased. With a nonzero outputToolType, u2 would stay.
void mergeDeviceTools(std::vector<ToolItem> &stored, const std::vector<ToolItem> &current)
{
    for (auto it = stored.begin(); it != stored.end();) {
        const auto match = std::find_if(current.begin(), current.end(),
                                        [&](const ToolItem &tool) { return storedToolMatches(*it, tool); });
        if (match != current.end()) {
            if (it->outputToolType == 0) {
                // A tool renamed in the project keeps its uuid: it stays one entry, under its new name.
                it->targetNumHigh = match->targetNumHigh;
                it->name = match->name;
                it->mode = match->mode;
            }
            // An entry with a nonzero outputToolType gets here with its stored values untouched,
            // matched or not.
            ++it;
        } else if (it->outputToolType != 0) {
            ++it;
        } else {
            // erase returns the entry after the removed one, so the loop must not step again here.
            it = stored.erase(it);
        }
    }
    // New tools are compared with the surviving stored entries alone, not with tools appended in
    // this loop. The end iterator is taken again on each pass because push_back may move the
    // vector's storage.
    const size_t storedCount = stored.size();
    for (const ToolItem &tool : current) {
        const auto end = stored.begin() + static_cast<std::ptrdiff_t>(storedCount);
        const bool matched
            = std::any_of(stored.begin(), end, [&](const ToolItem &entry) { return storedToolMatches(entry, tool); });
        if (!matched)
            stored.push_back(tool);
    }
}

// Both uuids empty: the same name (and, when asked, the same mode); otherwise the same uuid.
bool stateToolMatches(const ToolItem &a, const ToolItem &b, bool compareMode)
{
    if (a.uuid.empty() && b.uuid.empty())
        return a.name == b.name && (!compareMode || a.mode == b.mode);
    // One empty uuid against a filled one lands here and is no match, even when the names agree.
    return a.uuid == b.uuid;
}

bool hasToolWithUuid(const std::vector<ToolItem> &tools, const std::string &uuid)
{
    return std::any_of(tools.begin(), tools.end(), [&](const ToolItem &tool) { return tool.uuid == uuid; });
}

// Address and uuid have to be found in the same device entry; a uuid held under another address
// does not count.
bool sourcePresent(const std::vector<DeviceTools> &devices, const std::string &address, const std::string &uuid)
{
    return std::any_of(devices.begin(), devices.end(), [&](const DeviceTools &device) {
        return device.devIP == address && hasToolWithUuid(device.tools, uuid);
    });
}

// Copies the mark of the device's tool onto the point. A point with no uuid, or whose device or
// tool is not in the list, keeps the mark it had.
void markMeasurePoint(MeasurePoint &point, const std::vector<DeviceTools> &devices)
{
    if (point.toolBaseUuid.empty())
        return;
    const auto device = std::find_if(devices.begin(), devices.end(),
                                     [&](const DeviceTools &entry) { return entry.devIP == point.toolIp; });
    if (device == devices.end())
        return;
    const auto tool = std::find_if(device->tools.begin(), device->tools.end(),
                                   [&](const ToolItem &entry) { return entry.uuid == point.toolBaseUuid; });
    if (tool != device->tools.end())
        point.missing = tool->missing;
}

// Builds the tool entry that stands for a measure in a state's list; refreshStateTools passes
// okState as false for an "NG" state, which leaves the entry neither left nor used.
ToolItem toolItemFromDeviceMeasure(const DeviceMeasure &measure, bool okState)
{
    ToolItem item;
    item.name = measure.name;
    item.outputAttrs = measure.outputAttrs;
    item.type = measure.type;
    item.uuid = measure.uuid;
    // Each reference adds an address and a uuid, each closed by "#": dev1/u1 and dev2/u2 give
    // "dev1#u1#dev2#u2#". The readers of meaIndex take parts 0 and 2 as addresses, 1 and 3 as
    // uuids.
    for (const MeasureToolRef &ref : measure.index)
        item.meaIndex += ref.devIP + "#" + ref.toolUuid + "#";
    item.range = measure.range;
    item.left = okState;
    item.used = okState;
    item.useAttr = true;
    item.measure = true;
    item.isStatusTool = false;
    item.targetNumHigh = 1;
    item.outputToolType = 0;
    item.sortingSourceNum = 0;
    item.mode = 0;
    item.isMultiCircle = false;
    return item;
}

} // namespace

// Devices are paired by address. A stored device with no current counterpart stays as it is, tools
// included; a current one with no stored counterpart is appended whole.
QStringList FormatView::syncDeviceView(const DeviceView &view)
{
    const std::vector<DeviceTools> current = view.viewData().devices;
    auto &stored = m_data.deviceData.devices;
    // Bounds both loops to the devices that were stored on entry, so an appended device is neither
    // merged nor searched.
    const size_t storedCount = stored.size();
    for (size_t i = 0; i < storedCount; ++i) {
        const auto match = std::find_if(current.begin(), current.end(),
                                        [&](const DeviceTools &entry) { return entry.devIP == stored[i].devIP; });
        if (match != current.end())
            mergeDeviceTools(stored[i].tools, match->tools);
    }
    for (const DeviceTools &entry : current) {
        const auto end = stored.begin() + static_cast<std::ptrdiff_t>(storedCount);
        const bool known
            = std::any_of(stored.begin(), end, [&](const DeviceTools &device) { return device.devIP == entry.devIP; });
        if (!known)
            stored.push_back(entry);
    }
    return {};
}

// Reads the device list already merged by syncDeviceView, so it has to run after that step. With
// isMeasure off, the measures' marks are left alone.
void FormatView::syncExtensionToolView(const ExtensionToolView &view)
{
    m_data.extensionToolData.isMeasure = view.viewData().isMeasure;
    if (!m_data.extensionToolData.isMeasure)
        return;
    const auto &devices = m_data.deviceData.devices;
    for (MeasureData &measure : m_data.extensionToolData.measures) {
        if (!measure.isConfDone)
            continue;
        markMeasurePoint(measure.source1.point1, devices);
        // A negative sourceType leaves the second point's mark unchanged; the first point is
        // looked up either way.
        if (measure.source1.sourceType >= 0)
            markMeasurePoint(measure.source1.point2, devices);
        markMeasurePoint(measure.source2.point1, devices);
        if (measure.source2.sourceType >= 0)
            markMeasurePoint(measure.source2.point2, devices);
    }
}

// Works in two passes: the first marks stored devices and tools as missing or present, the second
// adds what is new. Nothing stored is removed, so formats that refer to a lost tool still find its
// entry, marked missing.
void FormatView::syncOutputFormatView(const OutputFormatView &view)
{
    const OutputFormatData current = view.viewData();
    OutputFormatData &formats = m_data.outputFormatData;

    // The current view's states come first, followed by the names of the configuration's own
    // states that it lacks, without repeats.
    std::vector<std::string> stateSet = current.stateSet;
    for (const StateItem &item : m_data.stateItems) {
        if (std::find(stateSet.begin(), stateSet.end(), item.itemName) == stateSet.end())
            stateSet.push_back(item.itemName);
    }
    formats.stateSet = stateSet;

    const auto &measures = m_data.extensionToolData.measures;
    for (DeviceTools &device : formats.devices) {
        const auto match = std::find_if(current.devices.begin(), current.devices.end(),
                                        [&](const DeviceTools &entry) { return entry.devIP == device.devIP; });
        if (match == current.devices.end()) {
            device.missing = true;
            for (ToolItem &tool : device.tools)
                tool.missing = true;
            // The measure check below is skipped too, so a measure tool under an absent device
            // stays missing.
            continue;
        }
        device.missing = false;
        for (ToolItem &tool : device.tools) {
            tool.missing = !hasToolWithUuid(match->tools, tool.uuid);
            if (!tool.measure)
                continue;
            // A measure need not be among the device's tools: being listed in the extension tool
            // data is enough to count as present.
            const bool isMeasure = std::any_of(measures.begin(), measures.end(), [&](const MeasureData &measure) {
                return measure.measureUuid == tool.uuid;
            });
            if (isMeasure) {
                QLOG_DEBUG() << "measure.uuid is:" << QString::fromStdString(tool.uuid) << "\n";
                tool.missing = false;
            }
        }
    }

    for (const DeviceTools &entry : current.devices) {
        // Searches the growing list, so a second current entry with the same address is merged
        // into the one just added.
        const auto stored = std::find_if(formats.devices.begin(), formats.devices.end(),
                                         [&](const DeviceTools &device) { return device.devIP == entry.devIP; });
        if (stored == formats.devices.end()) {
            DeviceTools added = entry;
            added.missing = false;
            for (ToolItem &tool : added.tools)
                tool.missing = false;
            formats.devices.push_back(added);
            continue;
        }
        // A copy, because the loop appends to stored->tools while it tests against the tools held
        // before.
        const std::vector<ToolItem> known = stored->tools;
        for (const ToolItem &tool : entry.tools) {
            if (!hasToolWithUuid(known, tool.uuid)) {
                ToolItem added = tool;
                added.missing = false;
                stored->tools.push_back(added);
            }
        }
    }
}

// Leaves m_compensationValid true only if each source read still names a tool of the first device.
// An empty source list passes; an empty device list resets each source checked.
void FormatView::syncCompensationView(const CompensationView &view)
{
    m_compensationValid = true;
    CompensationViewData &compensation = m_data.compensationViewData;
    compensation.devices = view.viewData().devices;
    // A lasting empty list lets the reference below bind to either case without a copy.
    static const std::vector<ToolItem> noTools;
    const auto &tools = compensation.devices.empty() ? noTools : compensation.devices.front().tools;
    auto &sources = compensation.compensationSourceDataItemList;
    // Only X, Y and angle are read; the build pads the list to three.
    for (size_t i = 0; i < sources.size() && i < 3; ++i) {
        QLOG_DEBUG() << "compensationSourceDataItemList size:" << static_cast<int>(sources.size()) << "\n";
        if (hasToolWithUuid(tools, sources[i].toolUuid))
            continue;
        sources[i] = CompensationSourceDataItem {};
        // The loop goes on after a loss, so the remaining sources are checked and reset as well.
        m_compensationValid = false;
    }
}

void FormatView::syncStateViewData(int index, const StateView &stateTemplate)
{
    // The build counts stateItems, which may outnumber stateViewDatas; an index past the records
    // is ignored.
    if (index < 0 || index >= static_cast<int>(m_data.stateViewDatas.size()))
        return;
    const StateViewData templateData = stateTemplate.viewData();
    const std::vector<ToolItem> &templateTools = templateData.toolItems;
    StateViewData &state = m_data.stateViewDatas[static_cast<size_t>(index)];

    // Drops items the template no longer has. For items without a uuid the mode must agree too, so
    // "A" in mode 1 goes when the template holds "A" in mode 2 only, and the loop below then adds
    // the template's entry.
    state.toolItems.erase(std::remove_if(state.toolItems.begin(), state.toolItems.end(),
                                         [&](const ToolItem &item) {
                                             return std::none_of(templateTools.begin(), templateTools.end(),
                                                                 [&](const ToolItem &tool) {
                                                                     return stateToolMatches(item, tool, true);
                                                                 });
                                         }),
                          state.toolItems.end());
    const size_t kept = state.toolItems.size();
    for (const ToolItem &tool : templateTools) {
        const auto end = state.toolItems.begin() + static_cast<std::ptrdiff_t>(kept);
        // Mode is ignored here: if "A" in mode 1 was kept, a template "A" in mode 2, also without
        // a uuid, is not added beside it.
        const bool present = std::any_of(state.toolItems.begin(), end,
                                         [&](const ToolItem &item) { return stateToolMatches(item, tool, false); });
        if (!present)
            state.toolItems.push_back(tool);
    }

    std::vector<std::string> names;
    for (const ToolItem &item : state.toolItems)
        names.push_back(item.name);
    state.leftMeasureItems = toCheckedList(names);
    state.rightMeasureItems = state.leftMeasureItems;
    state.outputItems = state.leftMeasureItems;

    if (const auto view = getStateView(index))
        view->setViewData(state);

    // The devices must be replaced before totalTools is filtered, since the filter looks sources
    // up in them. The first device takes the state's merged tools, so a tool dropped above no
    // longer counts as a source there.
    state.devices = templateData.devices;
    if (!state.devices.empty())
        state.devices.front().tools = state.toolItems;
    state.totalTools.erase(std::remove_if(state.totalTools.begin(), state.totalTools.end(),
                                          [&](const ToolItem &item) {
                                              const auto parts = splitMeaIndex(item.meaIndex);
                                              // Both sources of a combined tool have to exist;
                                              // losing one removes the entry.
                                              return !sourcePresent(state.devices, parts[0], parts[1])
                                                  || !sourcePresent(state.devices, parts[2], parts[3]);
                                          }),
                           state.totalTools.end());
}

void FormatView::markMissingTools(const QStringList &addresses)
{
    for (StateViewData &state : m_data.stateViewDatas) {
        for (ToolItem &tool : state.toolItems) {
            QLOG_DEBUG() << "tool.meaIndex is:" << QString::fromStdString(tool.meaIndex) << "\n";
            const auto parts = splitMeaIndex(tool.meaIndex);
            // Assigned rather than added to: a tool with neither source address in the list loses
            // an earlier mark.
            tool.missing = addresses.contains(QString::fromStdString(parts[0]))
                || addresses.contains(QString::fromStdString(parts[2]));
        }
    }
}

void FormatView::addStateConditions()
{
    for (const StateItem &item : m_data.stateItems) {
        for (IOLineData &line : m_data.ioItem.data)
            addNameIfAbsent(line.outputCond, item.itemName);
    }
}

// Hands the finished records to the views, so changes made to m_data after this call do not reach
// them through it. States are paired by index, up to the shorter of the two lists.
void FormatView::rebuildStateViews()
{
    for (size_t i = 0; i < m_data.stateViewDatas.size() && i < m_data.stateItems.size(); ++i) {
        // One new view is enough, as i grows by one per pass. Existing views are refilled, not
        // replaced, so holders of the shared pointer see the new data.
        if (i >= m_stateViews.size())
            m_stateViews.push_back(std::make_shared<StateView>());
        m_stateViews[i]->setViewData(m_data.stateViewDatas[i]);
        m_stateViews[i]->setStateId(m_data.stateItems[i].itemName);
    }
    m_groupView->setViewData(m_data.groupData);
    m_deviceView->setViewData(m_data.deviceData);
    m_outputFormatView->setViewData(m_data.outputFormatData);
    m_extensionToolView->setViewData(m_data.extensionToolData);
    m_customLogicView->setViewData(m_data.customLogicData);
    m_imageRenameView->setViewData(m_data.imageRenameData);
}

void FormatView::refreshStateTools()
{
    const DeviceData devices = m_deviceView->viewData();
    const auto states = stateViews();
    for (size_t i = 0; i < states.size(); ++i) {
        const bool okState = stateDefs(static_cast<int>(i)) != "NG";
        // Rebuilt for each state because the measure entries depend on okState. The tools come
        // from the first device alone, while the measures are those of the whole device data.
        std::vector<ToolItem> tools;
        if (!devices.devices.empty())
            tools = devices.devices.front().tools;
        for (const DeviceMeasure &measure : devices.measures)
            tools.push_back(toolItemFromDeviceMeasure(measure, okState));
        states[i]->mergeOutputAttrs(tools);
    }
}

// The order matters: default states come before the steps that walk stateItems, devices before the
// measure points marked from them, and measures before the output formats that look them up. The
// views are filled last, from the merged record.
FormatView buildFormatView(FormatViewSources sources)
{
    FormatView view = FormatView::fromStoredRecord(sources.stored);
    view.addDefaultStates(sources.okTemplate, sources.ngTemplate);
    const QStringList gone = view.syncDeviceView(sources.devices);
    view.syncExtensionToolView(sources.extensionTools);
    view.syncOutputFormatView(sources.outputFormat);
    view.syncCompensationView(sources.compensation);
    // Optional step, run before the state loop because that loop copies tools and devices out of
    // both templates.
    if (sources.completeTemplates)
        sources.completeTemplates(view, sources.okTemplate, sources.ngTemplate);
    for (int i = 0; i < static_cast<int>(view.data().stateItems.size()); ++i)
        view.syncStateViewData(i, view.stateDefs(i) == "NG" ? sources.ngTemplate : sources.okTemplate);
    view.markMissingTools(gone);
    view.addStateConditions();
    view.applySeparatorToStates();
    view.rebuildStateViews();
    return view;
}

} // namespace dravel::om

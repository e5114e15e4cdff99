// The working model of the output format page: construction, defaults, states, tool settings, IO and store.
#include "outputmodel/formatview.h"

#include "outputmodel/optionlist.h"
#include "outputmodel/repair.h"

#include "core/logger.h"

#include <QString>

#include <algorithm>

namespace dravel::om {

namespace {

// Keeps an output configuration record and the live views over it in step. A state is spread over
// stateItems, stateViewDatas and m_stateViews, matched by index, and over the output format view's
// stateSet, matched by id; addState and removeState update all four. Construction goes through
// makeDefault or fromStoredRecord, and the store functions later copy a view's record back into
// its area. The IO setters act on the line that curIndex selects, so setIoIndex comes before them.
constexpr int ioLineCount = 3;

// Removes the first match only, so a second item of the same name stays. An unknown name changes
// nothing.
template<class List> void eraseFirstNamed(List &list, const std::string &name)
{
    const auto it = std::find_if(list.begin(), list.end(), [&](const ToolItem &item) { return item.name == name; });
    if (it != list.end())
        list.erase(it);
}

} // namespace

std::array<std::string, 4> splitMeaIndex(const std::string &text)
{
    std::array<std::string, 4> parts;
    size_t part = 0;
    size_t start = 0;
    while (part < parts.size() && start <= text.size()) {
        // A missing '#' is clamped to the end of the text, so a last part without one is still
        // taken, and start then moves past the end and stops the loop. Empty pieces use up no
        // slot: "a##b#" gives "a", "b" and two empty parts.
        const size_t end = std::min(text.find('#', start), text.size());
        if (end > start)
            parts[part++] = text.substr(start, end - start);
        start = end + 1;
    }
    return parts;
}

// All area pointers are filled here, so the accessors of a newly built view return real objects
// even before any data is loaded.
FormatView::FormatView()
    : m_model(std::make_shared<FormatModel>())
    , m_groupView(std::make_shared<GroupView>())
    , m_deviceView(std::make_shared<DeviceView>())
    , m_outputFormatView(std::make_shared<OutputFormatView>())
    , m_extensionToolView(std::make_shared<ExtensionToolView>())
    , m_customLogicView(std::make_shared<CustomLogicView>())
    , m_imageRenameView(std::make_shared<ImageRenameView>())
    , m_compensationView(std::make_shared<CompensationView>())
{
    m_stateViews.reserve(FormatModel::stateLimit);
}

FormatView FormatView::makeDefault()
{
    FormatViewData data;
    data.delimiterCombo = toCheckedList({ ",", "-", ";", "&", "@", "_" });
    setCheckedByName(data.delimiterCombo, ",", false);
    data.enableOutput = true;
    data.formatViewVersion = "1.0.0";
    for (int i = 0; i < ioLineCount; ++i) {
        // The line list is shared by all three lines and rebuilt on each pass, so the last pass
        // decides: the default ends with curIndex 2 and the entry at index 2 selected.
        data.ioItem.outputIndex = toCheckedList({ "LINE_OUT0", "LINE_OUT1", "LINE_OUT2" });
        setCheckedByIndex(data.ioItem.outputIndex, i, false);
        data.ioItem.curIndex = i;
        IOLineData &line = data.ioItem.data[static_cast<size_t>(i)];
        // S0 and S1 are offered before any state exists. They are the ids that the first two added
        // states receive from an unused pool.
        line.outputCond = toCheckedList({ "OFF", "通讯触发", "方案运行", "S0", "S1" });
        setCheckedByName(line.outputCond, "OFF", false);
        line.validVolt = toCheckedList({ "高电平", "低电平" });
        setCheckedByName(line.validVolt, "高电平", false);
        line.duration = 0;
        line.delay = 0;
        line.durationEnable = false;
        line.delayDurationEnable = false;
    }
    data.ioItem.used = false;
    data.handEyeTrans = false;
    data.pixTrans = false;
    data.groupHost = false;
    data.choseStateType = 0;

    FormatView view;
    view.m_data = data;
    return view;
}

FormatView FormatView::fromStoredRecord(const FormatViewData &stored)
{
    // The default has no states, so this path needs no rebuilding of state views.
    if (stored.delimiterCombo.empty()) {
        FormatView view = makeDefault();
        repairFormatViewData(view.m_data);
        return view;
    }
    FormatView view;
    view.m_data = stored;
    // Repair comes before the rebuild, which then works on lists of the expected lengths.
    repairFormatViewData(view.m_data);
    view.rebuildStateViews();
    return view;
}

void FormatView::addDefaultStates(const StateView &okTemplate, const StateView &ngTemplate)
{
    // The edited flag keeps a configuration whose states were all deleted from getting the
    // defaults again.
    if (!m_data.stateItems.empty() || m_data.edited)
        return;
    addState(okTemplate, "OK");
    addState(ngTemplate, "NG");
    m_data.edited = true;
}

bool FormatView::isStateIndex(int index) const
{
    return index >= 0 && index < static_cast<int>(m_data.stateItems.size());
}

bool FormatView::addStateItem(const std::string &name)
{
    // Checked before asking for an id, because an exhausted pool returns an empty one.
    if (m_data.stateItems.size() >= static_cast<size_t>(FormatModel::stateLimit))
        return false;
    const std::string id = m_model->nextFreeStateId(m_data.stateItems);
    m_data.stateItems.push_back(StateItem { id, name, 0, 0 });
    // Adds the item and its id but neither a state record nor a live view; addState supplies
    // those. The format record is changed as a copy and set back as a whole.
    OutputFormatData formats = m_outputFormatView->viewData();
    formats.stateSet.push_back(id);
    m_outputFormatView->setViewData(formats);
    return true;
}

bool FormatView::addState(const StateView &stateTemplate, const std::string &name)
{
    // Goes first because it assigns the id read below, and because a refusal must leave the other
    // lists untouched.
    if (!addStateItem(name))
        return false;
    // The record takes the template's data as it is. Id, name and separator are set on the live
    // copy only.
    m_data.stateViewDatas.push_back(stateTemplate.viewData());
    auto state = std::make_shared<StateView>(stateTemplate);
    state->setStateId(m_data.stateItems.back().itemName);
    state->setStateName(name);
    state->setSeparator(firstCheckedName(m_data.delimiterCombo));
    m_stateViews.push_back(state);
    return true;
}

void FormatView::removeState(int index)
{
    // An item without a live view is not removed either, since the view is read below.
    if (!isStateIndex(index) || index >= static_cast<int>(m_stateViews.size()))
        return;
    const auto at = static_cast<size_t>(index);
    const StateItem item = m_data.stateItems[at];
    // The snapshot holds the view by value and is taken before the erase, which may release the
    // last reference to it.
    if (m_data.stateItems.size() == 1) {
        m_lastRemovedState
            = RemovedState { item.itemName, item.defs, item.editPlace, item.deletePlace, *m_stateViews[at] };
    }
    m_stateViews.erase(m_stateViews.begin() + index);
    if (at < m_data.stateViewDatas.size())
        m_data.stateViewDatas.erase(m_data.stateViewDatas.begin() + index);
    OutputFormatData formats = m_outputFormatView->viewData();
    // Matched by id, not by position. The remaining states keep their ids: after removing S0 from
    // S0 and S1, S1 stays and the next new state gets S0.
    formats.stateSet.erase(std::remove(formats.stateSet.begin(), formats.stateSet.end(), item.itemName),
                           formats.stateSet.end());
    m_outputFormatView->setViewData(formats);
    m_data.stateItems.erase(m_data.stateItems.begin() + index);
}

void FormatView::renameState(int index, const std::string &name)
{
    if (!isStateIndex(index))
        return;
    // Only the shown name changes. The id in itemName stays, so whatever refers to the state by id
    // still finds it.
    m_data.stateItems[static_cast<size_t>(index)].defs = name;
    if (const auto state = getStateView(index))
        state->setStateName(name);
}

std::string FormatView::stateDefs(int index) const
{
    return isStateIndex(index) ? m_data.stateItems[static_cast<size_t>(index)].defs : std::string();
}

std::vector<std::shared_ptr<StateView>> FormatView::stateViews() const
{
    // Items can outnumber the views after a bare addStateItem, so only the part both lists cover
    // is returned.
    const size_t count = std::min(m_data.stateItems.size(), m_stateViews.size());
    return { m_stateViews.begin(), m_stateViews.begin() + static_cast<std::ptrdiff_t>(count) };
}

std::shared_ptr<StateView> FormatView::getStateView(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_stateViews.size()))
        return nullptr;
    return m_stateViews[static_cast<size_t>(index)];
}

void FormatView::removeStateTool(int index, const std::string &toolName)
{
    if (index < 0 || index >= static_cast<int>(m_data.stateViewDatas.size()))
        return;
    // Changes the record only; the live view of the state is not touched here. Among the devices,
    // just the first entry is searched.
    StateViewData &state = m_data.stateViewDatas[static_cast<size_t>(index)];
    eraseFirstNamed(state.toolItems, toolName);
    if (!state.devices.empty())
        eraseFirstNamed(state.devices.front().tools, toolName);
    eraseFirstNamed(state.totalTools, toolName);
}

void FormatView::setToolRange(const std::string &toolName, int bound, double value)
{
    // The bound indexes the range directly, so other values have to be turned away first.
    if (bound != 0 && bound != 1)
        return;
    for (size_t i = 0; i < m_data.stateItems.size() && i < m_data.stateViewDatas.size(); ++i) {
        // There is no early exit, so every tool of that name in the state gets the value. The live
        // view is updated alongside the record.
        for (ToolItem &tool : m_data.stateViewDatas[i].totalTools) {
            if (tool.name == toolName)
                tool.range[static_cast<size_t>(bound)] = value;
        }
        if (const auto state = getStateView(static_cast<int>(i)))
            state->setTotalToolRange(toolName, bound, value);
    }
}

void FormatView::setToolOutputAttrs(const std::string &toolName, const std::vector<std::string> &attributes)
{
    // Attributes go to the live views alone, unlike ranges, which are also written to the record.
    for (const auto &state : stateViews())
        state->setTotalToolAttrs(toolName, attributes);
}

void FormatView::setSeparator(const std::string &name)
{
    setCheckedByName(m_data.delimiterCombo, name, false);
    for (const auto &state : m_stateViews)
        state->setSeparator(name);
}

void FormatView::applySeparatorToStates()
{
    // Hands the separator already checked in the record to the live views; setSeparator changes
    // the choice itself.
    const std::string separator = firstCheckedName(m_data.delimiterCombo);
    for (const auto &state : m_stateViews)
        state->setSeparator(separator);
}

bool FormatView::currentIoLineValid() const
{
    return m_data.ioItem.curIndex >= 0 && m_data.ioItem.curIndex < ioLineCount;
}

void FormatView::logBadIoLine() const
{
    const QString message
        = QStringLiteral("inner error : curIndex %1 vs %2").arg(m_data.ioItem.curIndex).arg(ioLineCount);
    QLOG_DEBUG() << qPrintable(message);
}

IOLineData &FormatView::currentIoLine()
{
    // Call only after currentIoLineValid() returned true: a curIndex of -1 would turn into a huge
    // index in the cast.
    return m_data.ioItem.data[static_cast<size_t>(m_data.ioItem.curIndex)];
}

void FormatView::setIoIndex(const std::string &name)
{
    // Stored before the check, so an unknown name leaves an invalid index that makes the other
    // setters do nothing until a known line is chosen. The checks in outputIndex then keep the
    // previous line.
    m_data.ioItem.curIndex = indexOfName(m_data.ioItem.outputIndex, name);
    if (!currentIoLineValid()) {
        logBadIoLine();
        return;
    }
    setCheckedByName(m_data.ioItem.outputIndex, name, false);
}

void FormatView::setIoCondition(const std::string &name)
{
    if (!currentIoLineValid()) {
        logBadIoLine();
        return;
    }
    setCheckedByName(currentIoLine().outputCond, name, false);
}

void FormatView::setIoTriggerString(const std::string &text)
{
    if (!currentIoLineValid()) {
        logBadIoLine();
        return;
    }
    currentIoLine().outputTriggerString = text;
}

void FormatView::setIoLevel(const std::string &name)
{
    // An invalid line is skipped without a log entry here and in the three setters below, while
    // the condition and trigger text setters log it.
    if (currentIoLineValid())
        setCheckedByName(currentIoLine().validVolt, name, false);
}

void FormatView::setIoDuration(int value)
{
    if (currentIoLineValid())
        currentIoLine().duration = value;
}

void FormatView::setIoDurationEnabled(bool enabled)
{
    if (currentIoLineValid())
        currentIoLine().durationEnable = enabled;
}

void FormatView::setIoDelayEnabled(bool enabled)
{
    if (currentIoLineValid())
        currentIoLine().delayDurationEnable = enabled;
}

void FormatView::storeDeviceView(const DeviceView &view)
{
    DeviceData stored = view.viewData();
    // The installed format page holds the first device entry: the same devices are written into the entries in place.
    if (stored.devices.size() == m_data.deviceData.devices.size()) {
        // Assigns entry by entry, so references to the existing entries stay valid and see the new
        // content. With a different number of devices the whole list is replaced and such
        // references no longer hold.
        std::move(stored.devices.begin(), stored.devices.end(), m_data.deviceData.devices.begin());
        // A vector move hands over its buffer, so the entries keep their addresses on the way into
        // stored and back, while the other fields of the record are replaced.
        stored.devices = std::move(m_data.deviceData.devices);
    }
    m_data.deviceData = std::move(stored);
}

void FormatView::storeExtensionToolView(const ExtensionToolView &view)
{
    m_data.extensionToolData = view.viewData();
}

void FormatView::storeOutputFormatView(const OutputFormatView &view)
{
    m_data.outputFormatData = view.viewData();
}

void FormatView::storeImageRenameView(const ImageRenameView &view)
{
    m_data.imageRenameData = view.viewData();
}

void FormatView::storeCustomLogicView(const CustomLogicView &view)
{
    m_data.customLogicData = view.viewData();
}

void FormatView::storeStateViewData(int index, const StateView &view)
{
    if (index >= 0 && index < static_cast<int>(m_data.stateViewDatas.size()))
        m_data.stateViewDatas[static_cast<size_t>(index)] = view.viewData();
}

} // namespace dravel::om

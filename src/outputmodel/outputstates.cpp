// Output states for the device, built from the state views and for single measure and number-sorting runs.
#include "outputmodel/outputstates.h"

#include "outputmodel/deviceconversion.h"
#include "outputmodel/measureindex.h"
#include "outputmodel/optionlist.h"
#include "outputmodel/toolitems.h"

#include "model/xenum_tools.h"

#include "core/logger.h"

#include <QJsonDocument>

#include <algorithm>
#include <optional>
#include <set>
#include <string>

namespace dravel::om {

namespace {

// Turns edited state views, or a single run, into device states stored by name in the caller's
// map. For views, prepareStateView works out the post entries on a copy, conditionFor makes the
// tool conditions and storeState logs and inserts the result. The two run builders only gather
// tool items and share storeRunState, which uses this fixed name. The map is not cleared: a state
// of the same name is replaced and the others stay.
const char runStateName[] = "S0";

// Makes the post entry of one tool. It refers to the tool by name only and leaves the measure
// attributes empty.
PostBlobData postFor(const ToolItem &tool, int okng)
{
    PostBlobData post;
    post.toolNames = { tool.name };
    post.type = static_cast<PostBlobType>(1);
    post.range = { 0, 0 };
    post.okng = okng;
    return post;
}

// The tool's condition, or none with a warning when its type names no tool type.
std::optional<ToolAttrData> conditionFor(const ToolItem &tool, bool exceptStatus, bool enable)
{
    // The stored type is text; it must match an enum name before it can be sent as a number.
    const auto type = XEnum::findValue<XEnum::ToolType>(tool.type);
    if (!type) {
        QLOG_WARN() << "output state: tool item" << QString::fromStdString(tool.name) << "has the unknown type"
                    << QString::fromStdString(tool.type) << "and gets no condition";
        return std::nullopt;
    }
    ToolAttrData condition;
    condition.toolName = QString::fromStdString(tool.name);
    condition.toolUuid = QString::fromStdString(tool.uuid);
    condition.type = static_cast<int>(*type);
    condition.exceptStatus = exceptStatus ? 1 : 0;
    condition.mode = tool.mode;
    condition.enable = enable;
    return condition;
}

// Two states with the same name leave only the later one in the map.
void storeState(OutputStateData state, OutputStateMap &states)
{
    QLOG_DEBUG() << "outStatus.stName: is " << state.stName;
    QLOG_DEBUG() << "toProtocol() is:" << QJsonDocument(state.toProtocol()).toJson(QJsonDocument::Compact);
    states.insert(state.stName, state);
}

void storeRunState(const std::vector<ToolItem> &tools, OutputStateMap &states)
{
    OutputStateData state;
    state.stName = runStateName;
    state.stateDefs = runStateName;
    state.spe = "-";
    state.pstEnable = true;
    state.outputEn = true;
    // Position 1 of combineConditionNames(), "同时满足": all conditions must hold.
    state.combinType = 1;
    for (const ToolItem &tool : tools)
        state.postList.append(convertToStatePost(postFor(tool, 1)));
    // A tool of unknown type already has its post entry from the loop above and only lacks a
    // condition here.
    for (const ToolItem &tool : tools)
        if (const auto condition = conditionFor(tool, true, true))
            state.toolAttrs.insert(condition->toolName, *condition);
    storeState(state, states);
}

} // namespace

StateViewData prepareStateView(const StateViewData &view)
{
    StateViewData prepared = view;
    prepared.hasPost = true;
    // Post entries that came with the view are dropped, otherwise a second preparation would
    // double them.
    prepared.postBlobs.clear();
    // Extended as a local copy, so the totalTools of the returned view stay as they were. With
    // totals A and B and tool items B and C, the posts are for A, B and C in that order.
    std::vector<ToolItem> tools = view.totalTools;
    for (const ToolItem &item : view.toolItems) {
        const bool listed = std::any_of(view.totalTools.begin(), view.totalTools.end(),
                                        [&](const ToolItem &total) { return total.uuid == item.uuid; });
        if (!listed) {
            tools.push_back(item);
            tools.back().useAttr = false;
        }
    }
    // A tool that is no measure is posted even when it is not used.
    for (const ToolItem &tool : tools)
        if (!tool.measure || tool.used)
            prepared.postBlobs.push_back(postFor(tool, tool.left ? 1 : 0));
    return prepared;
}

void convertToOutputStates(const FormatViewData &data, OutputStateMap &states)
{
    const QString separator = QString::fromStdString(firstCheckedName(data.delimiterCombo));
    const std::vector<std::string> combineNames = combineConditionNames();
    // Views and items pair up by position. With three items and two views, two states are stored
    // and the third item gets none.
    const size_t count = std::min(data.stateViewDatas.size(), data.stateItems.size());
    if (data.stateViewDatas.size() != data.stateItems.size()) {
        QLOG_WARN() << "output states:" << data.stateItems.size() << "state items but" << data.stateViewDatas.size()
                    << "state views; converting" << count;
    }
    for (size_t i = 0; i < count; ++i) {
        const StateViewData prepared = prepareStateView(data.stateViewDatas[i]);
        const StateItem &item = data.stateItems[i];
        OutputStateData state;
        state.stName = QString::fromStdString(item.itemName);
        state.stateDefs = QString::fromStdString(item.defs);
        state.spe = separator;
        state.pstEnable = prepared.hasPost;
        state.outputEn = data.enableOutput;
        const auto combine
            = std::find(combineNames.begin(), combineNames.end(), firstCheckedName(prepared.combinCondition));
        // The checked text becomes its position: "任意满足" gives 0 and "同时满足" gives 1. Nothing
        // checked, or an unknown text, gives -1.
        state.combinType = combine == combineNames.end() ? -1 : static_cast<int>(combine - combineNames.begin());
        // Conditions come from the view's own tool items only, while the post entries also cover
        // the total tools.
        for (const ToolItem &tool : prepared.toolItems)
            if (const auto condition = conditionFor(tool, tool.left, tool.used))
                state.toolAttrs.insert(condition->toolName, *condition);
        for (const PostBlobData &post : prepared.postBlobs)
            state.postList.append(convertToStatePost(post));
        storeState(state, states);
    }
}

std::vector<ToolItem> collectMeasureSourceTools(const MeasureData &measure, const std::vector<DeviceTools> &devices)
{
    std::vector<ToolItem> tools;
    if (measure.meaIndex.empty())
        return tools;
    // A set, so a tool used by both sources is collected once per device entry.
    std::set<std::string> uuids;
    for (const MeasureSource *source : { &measure.source1, &measure.source2 }) {
        uuids.insert(source->point1.toolBaseUuid);
        // The second point counts only when the source type is above 0; otherwise its uuid is
        // ignored, even if filled.
        if (source->sourceType > 0)
            uuids.insert(source->point2.toolBaseUuid);
    }
    // Points without a tool have an empty uuid, which would otherwise pick up tool items that have
    // none either.
    uuids.erase(std::string());
    // The result follows the order of the devices and their tools, not that of the sources.
    for (const DeviceTools &device : devices)
        for (const ToolItem &tool : device.tools)
            if (uuids.count(tool.uuid) > 0)
                tools.push_back(tool);
    return tools;
}

void buildMeasureRunState(const FormatViewData &data, OutputStateMap &states)
{
    std::vector<ToolItem> tools = collectMeasureSourceTools(data.tmpMeasureData, data.deviceData.devices);
    // The measure itself goes last, after the tools it is taken from.
    tools.push_back(toolItemFromMeasure(data.tmpMeasureData, true));
    storeRunState(tools, states);
}

void buildNumberSortingRunState(const NumberSortingData &sorting, OutputStateMap &states)
{
    storeRunState({ toolItemFromNumberSorting(sorting) }, states);
}

} // namespace dravel::om

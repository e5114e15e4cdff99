// Shared output records: option entries, tool items, device tool lists, state and group records.
#pragma once

#include "outputmodel/jsonbinding.h"

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace dravel::om {

// Two doubles, written as a two-number array.
using ValueRange = std::array<double, 2>;

// Kinds stored as integers; their value sets belong to the editors that fill them.
enum class PostBlobType : int32_t {};
// No enumerators are declared, but the fixed int32_t base lets these types hold any 32-bit number
// through a static_cast, as postFor does with 1 for PostBlobType. They do not convert to or from
// int by themselves.
enum class MeasureAttr : int32_t {};
enum class GroupResultType : int32_t {};

// One choice of an option list. The text is both what is stored and what entries are matched by,
// so changing it breaks lookups by the old text.
struct CheckedItem
{
    std::string text;
    bool checked = false;

    static auto binding()
    {
        return std::make_tuple(field("text", &CheckedItem::text), field("checked", &CheckedItem::checked));
    }
};
using CheckedList = std::vector<CheckedItem>;

// One tool, or one measure treated as a tool, as the output configuration sees it. The uuid
// decides whether two items mean the same tool; post entries and conditions carry the name.
struct ToolItem
{
    std::string name;
    // Becomes okng 1 or 0 in the tool's post entry and exceptStatus 1 or 0 in its condition.
    bool left = false;
    CheckedList outputAttrs;
    // Enables the tool's condition. For a measure it also decides whether there is a post entry at
    // all.
    bool used = false;
    // The name of an XEnum::ToolType value. An item with any other text gets no condition when
    // states are built.
    std::string type;
    std::string uuid;
    std::string meaIndex;
    // prepareStateView clears this on the copies it adds to the total tools, not on the view's own
    // items.
    bool useAttr = false;
    bool measure = false;
    ValueRange range {};
    int mode = 0;
    bool isMultiCircle = false;
    bool missing = false; // the tool is no longer in the device's project; set by the format view's build, never stored
    bool isStatusTool = false;
    int targetNumHigh = 1;
    int outputToolType = 0;
    int sortingSourceNum = 0;

    // A member left out of this list, as missing is, has its initial value again after reading.
    // Add each new stored member here as well as above.
    static auto binding()
    {
        return std::make_tuple(
            field("name", &ToolItem::name), field("left", &ToolItem::left),
            field("outputAttrs", &ToolItem::outputAttrs), field("used", &ToolItem::used),
            field("type", &ToolItem::type), field("uuid", &ToolItem::uuid), field("useAttr", &ToolItem::useAttr),
            field("measure", &ToolItem::measure), field("meaIndex", &ToolItem::meaIndex),
            field("range", &ToolItem::range), field("mode", &ToolItem::mode),
            field("isStatusTool", &ToolItem::isStatusTool), field("targetNumHigh", &ToolItem::targetNumHigh),
            field("outputToolType", &ToolItem::outputToolType), field("sortingSourceNum", &ToolItem::sortingSourceNum),
            field("isMultiCircle", &ToolItem::isMultiCircle));
    }
};

// The tools of one device, known by its address. Searches walk devices and tools in list order, so
// the order shows in their results.
struct DeviceTools
{
    std::string devIP;
    std::vector<ToolItem> tools;
    bool missing = false; // the device is no longer in the project; never stored

    static auto binding()
    {
        return std::make_tuple(field("devIP", &DeviceTools::devIP), field("tools", &DeviceTools::tools));
    }
};

// Names the state whose view stands at the same position in the list of state views. Insert, move
// or remove both together, or later views end up under the wrong names.
struct StateItem
{
    // Key of the finished state in the output map, so two items with equal names leave one state.
    std::string itemName;
    std::string defs;
    int editPlace = 0;
    int deletePlace = 0;

    static auto binding()
    {
        return std::make_tuple(field("itemName", &StateItem::itemName), field("defs", &StateItem::defs),
                               field("editPlace", &StateItem::editPlace),
                               field("deletePlace", &StateItem::deletePlace));
    }
};

// One post entry of a state. Those made by postFor name a single tool, with type 1 and a range of
// 0 to 0.
struct PostBlobData
{
    std::vector<std::string> toolNames;
    PostBlobType type {};
    ValueRange range {};
    std::vector<MeasureAttr> meaAttrs;
    // 1 or 0, taken from the tool's left flag for a state view; a single run sets 1 for every
    // tool.
    int okng = 0;

    static auto binding()
    {
        return std::make_tuple(field("toolNames", &PostBlobData::toolNames), field("type", &PostBlobData::type),
                               field("range", &PostBlobData::range), field("meaAttrs", &PostBlobData::meaAttrs),
                               field("okng", &PostBlobData::okng));
    }
};

// Everything edited for one state. Its name is not here but in the StateItem at the same position.
struct StateViewData
{
    std::vector<ToolItem> toolItems;
    // Only the first checked entry counts, and its text must be one of combineConditionNames().
    CheckedList combinCondition;
    // The stored value does not reach the device state, since prepareStateView sets it to true on
    // its copy.
    bool hasPost = false;
    CheckedList outputItems;
    CheckedList leftMeasureItems;
    CheckedList rightMeasureItems;
    std::vector<DeviceTools> devices;
    // Rebuilt from the tools at each conversion, so entries edited here do not reach the device
    // state.
    std::vector<PostBlobData> postBlobs;
    // Comes first in the post entries; tool items whose uuid is not found here are added after it.
    std::vector<ToolItem> totalTools;

    static auto binding()
    {
        return std::make_tuple(
            field("toolItems", &StateViewData::toolItems), field("combinCondition", &StateViewData::combinCondition),
            field("hasPost", &StateViewData::hasPost), field("outputItems", &StateViewData::outputItems),
            field("leftMeasureItems", &StateViewData::leftMeasureItems),
            field("rightMeasureItems", &StateViewData::rightMeasureItems), field("devices", &StateViewData::devices),
            field("postBlobs", &StateViewData::postBlobs), field("totalTools", &StateViewData::totalTools));
    }
};

// One result of a group. Each entry of devs is exactly two texts, and the type is kept as a bare
// number.
struct GroupResult
{
    std::vector<std::array<std::string, 2>> devs;
    GroupResultType type {};

    static auto binding()
    {
        return std::make_tuple(field("devs", &GroupResult::devs), field("type", &GroupResult::type));
    }
};

// The choices of a group. The two sides of a measure are separate members ending in 0 and 1, so
// code that handles one side has to be repeated for the other.
struct GroupData
{
    bool groupChecked = false;
    CheckedList outputDev;
    CheckedList outputTool;
    CheckedList measureDev0;
    CheckedList measureTool0;
    CheckedList measureDev1;
    CheckedList measureTool1;
    std::vector<GroupResult> groupRes;
    // An unordered map: the order of its keys is unspecified and may change when entries are
    // added, so sort them wherever the order is visible.
    std::unordered_map<std::string, std::vector<std::string>> tools;

    static auto binding()
    {
        return std::make_tuple(
            field("groupChecked", &GroupData::groupChecked), field("outputDev", &GroupData::outputDev),
            field("outputTool", &GroupData::outputTool), field("measureDev0", &GroupData::measureDev0),
            field("measureTool0", &GroupData::measureTool0), field("measureDev1", &GroupData::measureDev1),
            field("measureTool1", &GroupData::measureTool1), field("groupRes", &GroupData::groupRes),
            field("tools", &GroupData::tools));
    }
};

} // namespace dravel::om

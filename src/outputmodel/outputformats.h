// Output records of the output strings per state, the three IO lines and device-level measurements.
#pragma once

#include "outputmodel/shareditems.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace dravel::om {

// Holds the output configuration as plain value records that own their contents. Format items are
// grouped by output state, and those groups by state mode; an IO item carries its lines, and
// device data carries tools together with the measures between them. Records refer to tools by
// uuid and address text, not by pointer, so they can be copied freely. Each binding() pairs the
// members with their key names through field().
struct FormatDataItem
{
    std::string toolUuid;
    std::string toolName;
    std::string formatUuid;
    std::string tool_ip;
    std::string tool_type;
    std::string attrName;
    int toolMode = 0;
    bool offline = false;
    int formatItemType = 0;
    int seperatorIndex = 0;
    int coordinateIndex = 0;
    int formatSubitemIndex = 0;
    int formatItemShowTypeIndex = 0;
    std::string customString;

    // The keys are text of their own: renaming a member leaves the key alone, while changing a
    // key, even the spelling of "seperatorIndex", no longer matches data written under the old
    // one. A new member takes part only once it is listed here.
    static auto binding()
    {
        using F = FormatDataItem;
        return std::make_tuple(
            field("toolUuid", &F::toolUuid), field("toolName", &F::toolName), field("formatUuid", &F::formatUuid),
            field("tool_ip", &F::tool_ip), field("tool_type", &F::tool_type), field("toolMode", &F::toolMode),
            field("offline", &F::offline), field("coordinateIndex", &F::coordinateIndex),
            field("formatSubitemIndex", &F::formatSubitemIndex), field("attrName", &F::attrName),
            field("customString", &F::customString), field("formatItemType", &F::formatItemType),
            field("seperatorIndex", &F::seperatorIndex), field("formatItemShowTypeIndex", &F::formatItemShowTypeIndex));
    }
};

struct StateFormatData
{
    std::string outputState;
    std::vector<FormatDataItem> formatDataItemList;

    static auto binding()
    {
        return std::make_tuple(field("outputState", &StateFormatData::outputState),
                               field("formatDataItemList", &StateFormatData::formatDataItemList));
    }
};

struct OutputFormatData
{
    // One list per state mode 0 to 4: none, all states, OK only, NG only, custom.
    OutputFormatData();

    // Keyed by state mode. Looking a mode up with operator[] adds an empty list when the key is
    // absent, so use find() where the map must not change.
    std::map<int, std::vector<StateFormatData>> outputFormatmMap;
    std::vector<DeviceTools> devices;
    std::vector<std::string> stateSet;

    static auto binding()
    {
        return std::make_tuple(field("outputFormatmMap", &OutputFormatData::outputFormatmMap),
                               field("stateSet", &OutputFormatData::stateSet),
                               field("devices", &OutputFormatData::devices));
    }
};

// One IO line: its conditions, times and voltage choice. The choices are option lists, so what is
// selected is read from the checks and not from a separate index.
struct IOLineData
{
    CheckedList outputCond;
    int duration = 0;
    int delay = 0;
    CheckedList validVolt;
    std::string outputTriggerString;
    // Both enable flags start true while duration and delay start at 0, so a default line has its
    // times enabled but zero.
    bool durationEnable = true;
    bool delayDurationEnable = true;

    static auto binding()
    {
        using F = IOLineData;
        return std::make_tuple(
            field("outputCond", &F::outputCond), field("duration", &F::duration), field("delay", &F::delay),
            field("validVolt", &F::validVolt), field("outputTriggerString", &F::outputTriggerString),
            field("durationEnable", &F::durationEnable), field("delayDurationEnable", &F::delayDurationEnable));
    }
};

struct IOItem
{
    bool used = false;
    int curIndex = 0;
    CheckedList outputIndex;
    // The size is fixed at three. The empty braces still apply IOLineData's own initial values, so
    // each line starts with both enable flags true.
    std::array<IOLineData, 3> data {};

    static auto binding()
    {
        return std::make_tuple(field("used", &IOItem::used), field("curIndex", &IOItem::curIndex),
                               field("outputIndex", &IOItem::outputIndex), field("data", &IOItem::data));
    }
};

// Names one tool by the address of its device and its uuid. Both are plain text, so a reference
// can outlive the tool it names; look it up before use.
struct MeasureToolRef
{
    std::string devIP;
    std::string toolUuid;

    static auto binding()
    {
        return std::make_tuple(field("devIP", &MeasureToolRef::devIP), field("toolUuid", &MeasureToolRef::toolUuid));
    }
};

struct DeviceMeasure
{
    // Two places in every case: a side not chosen yet is a reference with empty texts, not a
    // shorter list.
    std::array<MeasureToolRef, 2> index {};
    CheckedList outputAttrs;
    std::string name;
    std::string type;
    std::string uuid;
    // The braces set both numbers to 0; a std::array of doubles without them would start with
    // indeterminate values.
    ValueRange range {};

    static auto binding()
    {
        using F = DeviceMeasure;
        return std::make_tuple(field("index", &F::index), field("outputAttrs", &F::outputAttrs),
                               field("name", &F::name), field("type", &F::type), field("uuid", &F::uuid),
                               field("range", &F::range));
    }
};

// The measures name their tools by text, so reordering devices does not disturb them, but nothing
// here updates a measure when its tool is removed.
struct DeviceData
{
    std::vector<DeviceTools> devices;
    std::vector<DeviceMeasure> measures;
    ValueRange range {};

    static auto binding()
    {
        return std::make_tuple(field("devices", &DeviceData::devices), field("measures", &DeviceData::measures),
                               field("range", &DeviceData::range));
    }
};

} // namespace dravel::om

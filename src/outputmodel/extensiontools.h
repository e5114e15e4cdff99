// Extension tool records: measurements between two source tools and status tools.
#pragma once

#include "outputmodel/shareditems.h"

#include <string>
#include <vector>

namespace dravel::om {

// Plain records that nest by value: ExtensionToolData holds the measures and status tools, a
// measure holds two sources and a source holds two points. Each struct has a static binding() that
// pairs a text key with a member pointer for its fields. A new member therefore needs an entry
// there as well, or code that works through the binding will not see it; MeasurePoint leaves out
// its missing flag in this way.
struct MeasurePoint
{
    std::string toolBaseUuid;
    std::string toolBaseName;
    std::string toolIp;
    int toolMode = 0;
    int toolBaseType = -1;
    int attrType = 0;
    bool missing = false; // the point's tool is no longer in the project; never stored

    static auto binding()
    {
        using F = MeasurePoint;
        return std::make_tuple(field("toolBaseUuid", &F::toolBaseUuid), field("toolBaseType", &F::toolBaseType),
                               field("toolBaseName", &F::toolBaseName), field("toolIp", &F::toolIp),
                               field("toolMode", &F::toolMode), field("attrType", &F::attrType));
    }
};

// Both points are members, so a source has two even when only one was filled in. The untouched one
// keeps its defaults: empty strings and a base type of -1.
struct MeasureSource
{
    int sourceType = -1;
    MeasurePoint point1;
    MeasurePoint point2;

    static auto binding()
    {
        return std::make_tuple(field("sourceType", &MeasureSource::sourceType), field("point1", &MeasureSource::point1),
                               field("point2", &MeasureSource::point2));
    }
};

// With two sources of two points each, one measure refers to up to four tool points.
struct MeasureData
{
    std::string measureName;
    std::string measureUuid;
    std::string meaIndex;
    MeasureSource source1;
    MeasureSource source2;
    std::string measureType;
    int imageUnitType = 0;
    // The empty braces value-initialise the range, so plain numbers in it start at zero and not at
    // indeterminate values.
    ValueRange range {};
    bool isConfDone = false;
    std::string meaIp;

    static auto binding()
    {
        using F = MeasureData;
        // The order here differs from the declarations: meaIndex and meaIp come last. Each key is
        // tied to its member by pointer, so the members can be reordered without changing this
        // sequence.
        return std::make_tuple(field("measureName", &F::measureName), field("measureUuid", &F::measureUuid),
                               field("source1", &F::source1), field("source2", &F::source2),
                               field("measureType", &F::measureType), field("imageUnitType", &F::imageUnitType),
                               field("range", &F::range), field("isConfDone", &F::isConfDone),
                               field("meaIndex", &F::meaIndex), field("meaIp", &F::meaIp));
    }
};

// Describes a tool resting on one base tool, where a measure works with two sources. All of its
// members appear in the binding.
struct StatusToolData
{
    std::string statusToolName;
    std::string statusToolUuid;
    std::string meaIndex;
    // The key says "toolBased" here and for the type, while MeasurePoint uses "toolBase";
    // toolBaseName is spelled alike in both. Keys of one record thus do not fit the other.
    std::string toolBasedUuid;
    std::string statusToolIp;
    std::string toolBaseName;
    int toolBasedType = 0;
    std::string statusToolType;
    int statusState = 0;
    int outputType = 0;
    int outputSort = 0;
    ValueRange range {};
    bool isConfDone = false;

    static auto binding()
    {
        using F = StatusToolData;
        return std::make_tuple(field("statusToolName", &F::statusToolName), field("statusToolUuid", &F::statusToolUuid),
                               field("meaIndex", &F::meaIndex), field("toolBasedUuid", &F::toolBasedUuid),
                               field("statusToolIp", &F::statusToolIp), field("toolBaseName", &F::toolBaseName),
                               field("toolBasedType", &F::toolBasedType), field("statusToolType", &F::statusToolType),
                               field("statusState", &F::statusState), field("outputType", &F::outputType),
                               field("outputSort", &F::outputSort), field("range", &F::range),
                               field("isConfDone", &F::isConfDone));
    }
};

// Both lists exist side by side, and isMeasure picks the one that writeOutputSettings passes on.
// Flipping the flag leaves the entries of the other list in this record.
struct ExtensionToolData
{
    std::vector<MeasureData> measures;
    std::vector<StatusToolData> statusTools;
    std::vector<DeviceTools> devices;
    bool isMeasure = false;

    static auto binding()
    {
        using F = ExtensionToolData;
        return std::make_tuple(field("measures", &F::measures), field("statusTools", &F::statusTools),
                               field("devices", &F::devices), field("isMeasure", &F::isMeasure));
    }
};

} // namespace dravel::om

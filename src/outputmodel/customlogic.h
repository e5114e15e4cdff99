// Records of custom logics, number sortings, image naming and the offset compensation.
#pragma once

#include "outputmodel/shareditems.h"

#include "model/imagerenameformatdata.h"
#include "model/xenum_output.h"

#include <QMetaType>
#include <QVector>

#include <array>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace dravel::om {

// Holds the settings for custom logics, number sortings, image naming and offset compensation as
// plain records. They nest: CustomLogicData owns the sortings and logics, which own their sources
// and associated tools, and CompensationViewData owns its sources and two poses. The records
// describe themselves through a static binding(), a tuple that pairs text names with member
// pointers, so a new member stays out of that description until it gets an entry there. The
// functions of deviceconversion.cpp read the members directly instead, and need their own line for
// it.
enum class UseType : int32_t { NotUsed = 0, Used = 1, UsedInverted = 2 };
// Kinds stored as integers; their value sets belong to the custom-logic and number-sorting editors.
enum class LogicalType : int32_t {};
enum class OrderType : int32_t {};
enum class SortingFilter : int32_t {};

struct AssociatedTool
{
    std::string toolUuid;
    // Reaches the device rule as its integer, so the enumerators' numbers matter: UsedInverted
    // arrives as 2.
    UseType useType = UseType::NotUsed;

    static auto binding()
    {
        return std::make_tuple(field("toolUuid", &AssociatedTool::toolUuid),
                               field("useType", &AssociatedTool::useType));
    }
};

struct CustomLogicalData
{
    std::string customLogicName;
    int index = 0;
    std::string uuid;
    bool enable = false;
    LogicalType logicalType {};
    // The quoted name in binding() is spelled like this member but independent of it: renaming the
    // member leaves the text as it was.
    QVector<AssociatedTool> assiociateToolList;

    static auto binding()
    {
        using F = CustomLogicalData;
        // The tuple has an order of its own, starting with uuid where the struct starts with
        // customLogicName. Each entry carries its member pointer, so the two orders need not
        // agree.
        return std::make_tuple(field("uuid", &F::uuid), field("logicalType", &F::logicalType),
                               field("enable", &F::enable), field("index", &F::index),
                               field("customLogicName", &F::customLogicName),
                               field("assiociateToolList", &F::assiociateToolList));
    }
};

struct NumberSortingSource
{
    // Not a position in the list: convertToNumberSortingList copies it into the device's
    // SourceKind. The position is that of the entry in sourceList.
    int index = 0;
    std::string toolUuid;
    std::string toolName;
    std::string uuid;
    std::string customNumber;
    // Empty braces make this the enum value 0, whichever enumerator that is.
    XEnum::OutputItem itemTpye {};
    std::string sourceToolName;
    int subItemIndex = 0;
    int coordinateIndex = 0;

    static auto binding()
    {
        using F = NumberSortingSource;
        return std::make_tuple(field("index", &F::index), field("toolUuid", &F::toolUuid),
                               field("toolName", &F::toolName), field("subItemIndex", &F::subItemIndex),
                               field("customNumber", &F::customNumber), field("uuid", &F::uuid),
                               field("sourceToolName", &F::sourceToolName),
                               field("coordinateIndex", &F::coordinateIndex), field("itemTpye", &F::itemTpye));
    }
};

struct NumberSortingData
{
    std::string numberSortingName;
    // Kept apart from the slot in CustomLogicData's array; the conversion copies this number and
    // does not derive it from the slot.
    int index = 0;
    std::string uuid;
    bool enable = false;
    OrderType orderType {};
    std::string standardOrder;
    QVector<NumberSortingSource> sourceList;
    SortingFilter filter {};

    static auto binding()
    {
        using F = NumberSortingData;
        return std::make_tuple(field("numberSortingName", &F::numberSortingName), field("index", &F::index),
                               field("uuid", &F::uuid), field("enable", &F::enable), field("orderType", &F::orderType),
                               field("standardOrder", &F::standardOrder), field("sourceList", &F::sourceList),
                               field("filter", &F::filter));
    }
};

struct CustomLogicData
{
    bool isNumberSortingSelect = false;
    bool isLogicSelect = false;
    // Always four slots, also when none is set up; a slot that was never filled has enable false
    // and an empty uuid. The size is part of the parameter types of convertToNumberSortingList and
    // convertToCustomLogicList, so changing it here means changing it there.
    std::array<NumberSortingData, 4> listNumberSortingData {};
    std::array<CustomLogicalData, 4> listCustomLogicalData {};

    static auto binding()
    {
        using F = CustomLogicData;
        return std::make_tuple(field("isLogicSelect", &F::isLogicSelect),
                               field("isNumberSortingSelect", &F::isNumberSortingSelect),
                               field("listNumberSortingData", &F::listNumberSortingData),
                               field("listCustomLogicalData", &F::listCustomLogicalData));
    }
};

struct ImageRenameData
{
    // Date, time of day, milliseconds, image number and project result, each with a fresh uuid.
    ImageRenameData();

    bool isRenameSelect = false;
    int imageRenameSeparator = 0;
    // The constructor puts five parts here, so a default-constructed record is not empty, and two
    // such records differ in their parts' uuids.
    ImageRenameFormatDataList listImageRenameFormatData;

    static auto binding()
    {
        using F = ImageRenameData;
        return std::make_tuple(field("isRenameSelect", &F::isRenameSelect),
                               field("imageRenameSeparator", &F::imageRenameSeparator),
                               field("listImageRenameFormatData", &F::listImageRenameFormatData));
    }
};

struct CompensationSourceDataItem
{
    std::string toolUuid;
    std::string toolName;
    std::string sourceUuid;
    std::string tool_ip;
    std::string tool_type;
    std::string attrName;
    int toolMode = 0;
    bool offline = false;
    int toolItemType = 0;
    double value = 0.0;

    static auto binding()
    {
        using F = CompensationSourceDataItem;
        return std::make_tuple(field("toolUuid", &F::toolUuid), field("toolName", &F::toolName),
                               field("sourceUuid", &F::sourceUuid), field("tool_ip", &F::tool_ip),
                               field("tool_type", &F::tool_type), field("toolMode", &F::toolMode),
                               field("offline", &F::offline), field("attrName", &F::attrName),
                               field("toolItemType", &F::toolItemType), field("value", &F::value));
    }
};

// A taught robot pose; the visual and the end teaching records add their own enable flag.
struct TeachingPose
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double rx = 0.0;
    double ry = 0.0;
    double rz = 0.0;

protected:
    // Named differently from binding() and protected, so a bare pose does not offer itself as a
    // complete record; the derived records build their binding() on it.
    static auto poseFields()
    {
        using F = TeachingPose;
        return std::make_tuple(field("x", &F::x), field("y", &F::y), field("z", &F::z), field("rx", &F::rx),
                               field("ry", &F::ry), field("rz", &F::rz));
    }
};

struct VisualTeachingData : TeachingPose
{
    bool visualTeachingEnable = false;

    static auto binding()
    {
        // Joining the tuples gives one flat list of seven entries, the six pose members and then
        // the flag, so the flag sits beside x to rz and not a level above them.
        return std::tuple_cat(
            poseFields(), std::make_tuple(field("visualTeachingEnable", &VisualTeachingData::visualTeachingEnable)));
    }
};

struct EndTeachingData : TeachingPose
{
    bool endTeachingEnable = false;

    static auto binding()
    {
        return std::tuple_cat(poseFields(),
                              std::make_tuple(field("endTeachingEnable", &EndTeachingData::endTeachingEnable)));
    }
};

struct CompensationViewData
{
    // The three sources the device record always carries: X, Y and angle.
    CompensationViewData();

    // The position gives the meaning: 0 is X, 1 is Y and 2 is the angle. The constructor makes
    // three empty entries, but the vector can be resized later; the device conversion reads no
    // more than the first three.
    std::vector<CompensationSourceDataItem> compensationSourceDataItemList;
    VisualTeachingData visualTeachingData;
    EndTeachingData endTeachingData;
    std::vector<DeviceTools> devices;

    static auto binding()
    {
        using F = CompensationViewData;
        return std::make_tuple(field("compensationSourceDataItemList", &F::compensationSourceDataItemList),
                               field("devices", &F::devices), field("visualTeachingData", &F::visualTeachingData),
                               field("endTeachingData", &F::endTeachingData));
    }
};

} // namespace dravel::om

// Lets QVariant hold a sorting. The macro specialises a Qt template, so it has to stand outside
// the namespace, name the type in full and come after its definition.
Q_DECLARE_METATYPE(dravel::om::NumberSortingData)

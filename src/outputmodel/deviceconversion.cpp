// One-way conversions of the output configuration's records into the device records of a project element.
#include "outputmodel/deviceconversion.h"

#include "core/logger.h"

#include <QString>

#include <algorithm>
#include <string>

namespace dravel::om {

namespace {

// Copies the output configuration's records, field by field, into the structures of the device
// side. The exported functions handle whole lists or single records and lean on the small helpers
// here for poses, sources, points and ranges. On the way UTF-8 strings become QString and enums
// become plain integers, while numbers and flags keep their values. Nothing is validated or
// filtered: disabled, empty or unfinished entries are converted like the others, and list order is
// kept. The inputs are const and the results are new objects, so no state is shared between calls.
QString text(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

// The flag is a parameter because the shared base pose has none; visual and end teaching data each
// keep it under a name of their own, and the caller passes the matching one.
XStruct::TeachingPose toDevicePose(const TeachingPose &pose, bool enable)
{
    XStruct::TeachingPose device;
    device.X = pose.x;
    device.Y = pose.y;
    device.Z = pose.z;
    device.RX = pose.rx;
    device.RY = pose.ry;
    device.RZ = pose.rz;
    device.Enable = enable;
    return device;
}

XStruct::CompensationSource toDeviceSource(const CompensationSourceDataItem &item)
{
    XStruct::CompensationSource source;
    source.ToolUuid = text(item.toolUuid);
    source.ToolName = text(item.toolName);
    source.SourceUuid = text(item.sourceUuid);
    source.ToolIp = text(item.tool_ip);
    source.ToolType = text(item.tool_type);
    source.AttrName = text(item.attrName);
    source.ToolMode = item.toolMode;
    source.ToolItemType = item.toolItemType;
    source.Value = item.value;
    return source;
}

XStruct::MeasurePoint toDevicePoint(const MeasurePoint &point)
{
    XStruct::MeasurePoint device;
    device.ToolBaseUuid = text(point.toolBaseUuid);
    device.ToolIp = text(point.toolIp);
    device.ToolMode = point.toolMode;
    device.ToolBaseType = point.toolBaseType;
    device.AttrType = point.attrType;
    return device;
}

// Both points are copied whatever sourceType says, so a point that was never set arrives with its
// default values.
XStruct::MeasureSource toDeviceSource(const MeasureSource &source)
{
    XStruct::MeasureSource device;
    device.SourceType = source.sourceType;
    device.Point1 = toDevicePoint(source.point1);
    device.Point2 = toDevicePoint(source.point2);
    return device;
}

// The bounds keep their places and are not sorted: { 2.5, 7.0 } gives first 2.5 and second 7.0.
QPair<double, double> toDeviceRange(const ValueRange &range)
{
    return { range[0], range[1] };
}

} // namespace

QVector<XStruct::CompensationData> convertToCompensationDataList(const std::vector<CompensationViewData> &views)
{
    QLOG_DEBUG() << "convertToCompensationDataList";
    QVector<XStruct::CompensationData> result;
    result.reserve(static_cast<int>(views.size()));
    for (const CompensationViewData &view : views) {
        XStruct::CompensationData data;
        const auto &sources = view.compensationSourceDataItemList;
        // The device record takes three sources. With five in the view the first three are
        // carried; with two, slots 0 and 1 are written and slot 2 keeps what a new
        // CompensationData has. The explicit size_t is needed because size() and the literal 3
        // differ in type.
        const size_t carried = std::min<size_t>(sources.size(), 3);
        for (size_t j = 0; j < carried; ++j) {
            QLOG_DEBUG() << "source" << j << "of" << sources.size() << "item type" << sources[j].toolItemType << "tool"
                         << text(sources[j].toolUuid);
            // The slot equals the source's position in the view, which keeps X, Y and angle in
            // their places.
            data.CompensationSourceList[static_cast<int>(j)] = toDeviceSource(sources[j]);
        }
        // The pose is passed as its TeachingPose base, which cannot see the enable flag, hence the
        // second argument.
        data.VisualTeachingData = toDevicePose(view.visualTeachingData, view.visualTeachingData.visualTeachingEnable);
        data.EndTeachingData = toDevicePose(view.endTeachingData, view.endTeachingData.endTeachingEnable);
        // Runs for a view without sources too, so result[i] always belongs to views[i].
        result.append(data);
    }
    return result;
}

QVector<XStruct::MeasureData> convertToMeasureList(const std::vector<MeasureData> &measures)
{
    QVector<XStruct::MeasureData> result;
    result.reserve(static_cast<int>(measures.size()));
    for (const MeasureData &measure : measures) {
        XStruct::MeasureData device;
        device.MeasureName = text(measure.measureName);
        device.MeasureUuid = text(measure.measureUuid);
        device.Source1 = toDeviceSource(measure.source1);
        device.Source2 = toDeviceSource(measure.source2);
        device.MeasureType = text(measure.measureType);
        device.ImageUnitTYpe = measure.imageUnitType;
        device.Range = toDeviceRange(measure.range);
        // An unfinished measure is still appended and is told apart only by this flag.
        device.IsConfigDone = measure.isConfDone;
        device.MeaIp = text(measure.meaIp);
        result.append(device);
    }
    return result;
}

XStruct::StatusToolData convertToStatusTool(const StatusToolData &statusTool)
{
    XStruct::StatusToolData device;
    device.StatusToolName = text(statusTool.statusToolName);
    device.StatusToolUuid = text(statusTool.statusToolUuid);
    // Text despite its name: meaIndex goes through the same string conversion as the uuids.
    device.MeaIndex = text(statusTool.meaIndex);
    device.ToolBasedUuid = text(statusTool.toolBasedUuid);
    device.StatusToolIp = text(statusTool.statusToolIp);
    device.ToolBaseName = text(statusTool.toolBaseName);
    device.ToolBasedType = statusTool.toolBasedType;
    device.StatusToolType = text(statusTool.statusToolType);
    device.StatusState = statusTool.statusState;
    device.OutputType = statusTool.outputType;
    device.OutputSort = statusTool.outputSort;
    device.Range = toDeviceRange(statusTool.range);
    device.IsConfDone = statusTool.isConfDone;
    return device;
}

QVector<XStruct::OutputFormatWithState> convertToOutputFormatStateList(const std::vector<StateFormatData> &states)
{
    QVector<XStruct::OutputFormatWithState> result;
    result.reserve(static_cast<int>(states.size()));
    for (const StateFormatData &state : states) {
        XStruct::OutputFormatWithState device;
        // The state travels as its stored word, for instance "OkOnly" from the default formats,
        // and is not turned into a number.
        device.OutputState = text(state.outputState);
        for (const FormatDataItem &item : state.formatDataItemList)
            device.OutputFormatDataMzList.append(convertToOutputFormatItem(item));
        // A state without items is appended as well, with an empty item list.
        result.append(device);
    }
    return result;
}

XStruct::OutputFormatData convertToOutputFormatItem(const FormatDataItem &item)
{
    XStruct::OutputFormatData device;
    device.ToolUuid = text(item.toolUuid);
    device.ToolName = text(item.toolName);
    device.FormatUuid = text(item.formatUuid);
    device.ToolIp = text(item.tool_ip);
    device.ToolType = text(item.tool_type);
    device.AttrName = text(item.attrName);
    device.ToolMode = item.toolMode;
    device.Offline = item.offline;
    // These type and index members are copied as bare numbers, so both sides have to number their
    // item types, separators and show types alike.
    device.FormatItemType = item.formatItemType;
    device.SeperatorIndex = item.seperatorIndex;
    device.CoordinateIndex = item.coordinateIndex;
    device.FormatSubitemIndex = item.formatSubitemIndex;
    device.FormatItemShowTypeIndex = item.formatItemShowTypeIndex;
    device.CustomString = text(item.customString);
    return device;
}

XStruct::CustomLogicRules convertToCustomLogicList(const std::array<CustomLogicalData, 4> &logics)
{
    XStruct::CustomLogicRules rules;
    for (size_t i = 0; i < logics.size(); ++i) {
        const CustomLogicalData &logic = logics[i];
        // Logic i goes to rule i, so the rules need a slot for each of the four logics.
        XStruct::CustomLogicRule &rule = rules[i];
        // Taken from the record and not from the loop: a logic in slot 2 with index 7 gives
        // rules[2].Index == 7.
        rule.Index = logic.index;
        rule.Uuid = text(logic.uuid);
        rule.CustomLogicName = text(logic.customLogicName);
        rule.Enable = logic.enable;
        rule.LogicalType = static_cast<int>(logic.logicalType);
        // Makes the list hold exactly this logic's tools, whatever a new rule starts with.
        rule.AssociateTools.clear();
        // The braces fill the associate entry by position, uuid first and use type second; a tool
        // marked UsedInverted is passed as its uuid and 2.
        for (const AssociatedTool &tool : logic.assiociateToolList)
            rule.AssociateTools.append({ text(tool.toolUuid), static_cast<int>(tool.useType) });
    }
    return rules;
}

XStruct::NumberSortingRules convertToNumberSortingList(const std::array<NumberSortingData, 4> &sortings)
{
    XStruct::NumberSortingRules rules;
    for (size_t i = 0; i < sortings.size(); ++i) {
        const NumberSortingData &sorting = sortings[i];
        // As with the logics, a sorting keeps its slot, and a disabled one still occupies it with
        // Enable false.
        XStruct::NumberSortingRule &rule = rules[i];
        rule.Index = sorting.index;
        rule.NumberSortingName = text(sorting.numberSortingName);
        rule.Uuid = text(sorting.uuid);
        rule.Enable = sorting.enable;
        rule.OrderType = static_cast<int>(sorting.orderType);
        rule.StandardOrder = text(sorting.standardOrder);
        rule.Filter = static_cast<int>(sorting.filter);
        rule.SourceList.clear();
        for (const NumberSortingSource &source : sorting.sourceList) {
            XStruct::SortSource device;
            // The source's index is its kind on the device side; the source's place in the order
            // is given by the append below.
            device.SourceKind = source.index;
            device.ToolUuid = text(source.toolUuid);
            device.ToolName = text(source.toolName);
            device.Uuid = text(source.uuid);
            device.CustomNumber = text(source.customNumber);
            device.Type = static_cast<int>(source.itemTpye);
            device.SourceToolName = text(source.sourceToolName);
            device.SubitemIndex = source.subItemIndex;
            device.CoordinateIndex = source.coordinateIndex;
            rule.SourceList.append(device);
        }
    }
    return rules;
}

XStruct::ImageRenameItem convertToImageRenameItem(const ImageRenameFormatData &part)
{
    XStruct::ImageRenameItem item;
    // For the system parts that ImageRenameData creates, such as the date or the image number,
    // this is the output item's name and not the uuid of a tool.
    item.ToolUuid = text(part.toolUuid);
    item.ToolName = text(part.toolName);
    item.uuid = text(part.uuid);
    item.FormatItemType = part.formatItemType;
    item.FormatItemIndex = part.formatItemIndex;
    item.FormatSubitemIndex = part.formatSubitemIndex;
    item.FormatItemName = text(part.formatItemName);
    item.CustomString = text(part.customString);
    item.CoordinateIndex = part.coordinateIndex;
    return item;
}

OutputStatePost convertToStatePost(const PostBlobData &post)
{
    OutputStatePost device;
    for (const std::string &name : post.toolNames)
        device.toolsList.append(text(name));
    // The post type and the measure attributes below are enums here and integers on the device
    // side, so renumbering an enumerator changes what the device record says.
    device.pstType = static_cast<int>(post.type);
    // The range is split into two members here, lower index first, where the measure and status
    // records take it as a pair.
    device.range0 = post.range[0];
    device.range1 = post.range[1];
    device.okng = post.okng;
    for (const MeasureAttr attr : post.meaAttrs)
        device.measureAttrs.append(static_cast<int>(attr));
    return device;
}

} // namespace dravel::om

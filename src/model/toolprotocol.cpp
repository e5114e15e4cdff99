// Tool conditions of an output state and the per-tool-type protocol objects that convert them.
#include "model/toolprotocol.h"

#include "model/jsonvalue.h"

bool ToolAttrData::operator==(const ToolAttrData &other) const
{
    return toolName == other.toolName && toolUuid == other.toolUuid && type == other.type
        && exceptStatus == other.exceptStatus && range0 == other.range0 && range1 == other.range1 && mode == other.mode
        && useAttr == other.useAttr && attrItems == other.attrItems && enable == other.enable;
}

QJsonObject BaseToolProtocol::toProtocol(ToolAttrData data)
{
    QJsonObject object;
    object.insert("type", data.type);
    object.insert("tool_name", data.toolName);
    object.insert("ToolUuid", data.toolUuid);
    object.insert("useAttr", data.useAttr);
    object.insert("range0", data.range0);
    object.insert("range1", data.range1);
    object.insert("except_status", data.exceptStatus);
    object.insert("enable", data.enable);
    object.insert("mode", data.mode);
    return object;
}

QJsonObject BaseToolProtocol::toJson(ToolAttrData data)
{
    return toProtocol(data);
}

ToolAttrData BaseToolProtocol::fromProtocol(const QJsonObject &object)
{
    ToolAttrData data;
    data.toolName = JsonValue::toString(object.value("tool_name"));
    data.toolUuid = JsonValue::toString(object.value("ToolUuid"));
    data.exceptStatus = JsonValue::toInt(object.value("except_status"));
    data.useAttr = JsonValue::toBool(object.value("useAttr"));
    data.range0 = JsonValue::toDouble(object.value("range0"));
    data.range1 = JsonValue::toDouble(object.value("range1"));
    data.enable = JsonValue::toBool(object.value("enable"));
    data.type = JsonValue::toInt(object.value("type"));
    data.mode = JsonValue::toInt(object.value("mode"));
    return data;
}

namespace {

// The one object of each protocol class: static storage, so the table owns nothing on the heap.
template<typename Protocol> BaseToolProtocol *protocolObject()
{
    static Protocol object;
    return &object;
}

QMap<int, BaseToolProtocol *> buildToolProtocolMap()
{
    QMap<int, BaseToolProtocol *> map;
    map.insert(1, protocolObject<PositionToolProtocol>());
    map.insert(2, protocolObject<FigureDetectProtocol>());
    map.insert(3, protocolObject<FigureHasOrNotProtocol>());
    map.insert(4, protocolObject<FigureCounterProtocol>());
    map.insert(5, protocolObject<FigureLocateProtocol>());
    map.insert(7, protocolObject<CirCleToolProtocol>());
    map.insert(8, protocolObject<LineToolProtocol>());
    map.insert(9, protocolObject<ShapeFindBlobProtocol>());
    map.insert(10, protocolObject<MeasureToolProtocol>());
    map.insert(11, protocolObject<StatusToolProtocol>());
    map.insert(12, protocolObject<GrayClassificationProtocol>());
    map.insert(13, protocolObject<BlobClassificationProtocol>());
    map.insert(14, protocolObject<CircleCorrectProtocol>());
    map.insert(15, protocolObject<LineCorrectLocateProtocol>());
    map.insert(16, protocolObject<OffsetCompensationProtocol>());
    map.insert(18, protocolObject<EdgeHasOrNotProtocol>());
    map.insert(19, protocolObject<BlobHasOrNotProtocol>());
    map.insert(20, protocolObject<BlobCounterProtocol>());
    map.insert(21, protocolObject<BlobGrayAreaProtocol>());
    map.insert(22, protocolObject<WidthDetectionProtocol>());
    map.insert(23, protocolObject<EdgeCounterProtocol>());
    map.insert(24, protocolObject<CircleHasOrNotProtocol>());
    map.insert(25, protocolObject<CharIdentifyProtocol>());
    map.insert(26, protocolObject<ScanCodeProtocol>());
    map.insert(27, protocolObject<CustomLogicProtocol>());
    map.insert(28, protocolObject<NumberSortingProtocol>());
    map.insert(29, protocolObject<ColorShapeAreaBlobProtocol>());
    map.insert(30, protocolObject<ColorRecognitionProtocol>());
    return map;
}

} // namespace

const QMap<int, BaseToolProtocol *> toolProtocolMap = buildToolProtocolMap();

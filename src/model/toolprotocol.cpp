// Tool conditions of an output state and the per-tool-type protocol objects that convert them.
#include "model/toolprotocol.h"

#include "model/jsonvalue.h"

bool ToolAttrData::operator==(const ToolAttrData &other) const
{
    return toolName == other.toolName && toolUuid == other.toolUuid && type == other.type
        && exceptStatus == other.exceptStatus && range0 == other.range0
        && range1 == other.range1 && mode == other.mode && useAttr == other.useAttr
        && attrItems == other.attrItems && enable == other.enable;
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

QMap<int, BaseToolProtocol *> buildToolProtocolMap()
{
    QMap<int, BaseToolProtocol *> map;
    map.insert(1, new PositionToolProtocol);
    map.insert(2, new FigureDetectProtocol);
    map.insert(3, new FigureHasOrNotProtocol);
    map.insert(4, new FigureCounterProtocol);
    map.insert(5, new FigureLocateProtocol);
    map.insert(7, new CirCleToolProtocol);
    map.insert(8, new LineToolProtocol);
    map.insert(9, new ShapeFindBlobProtocol);
    map.insert(10, new MeasureToolProtocol);
    map.insert(11, new StatusToolProtocol);
    map.insert(12, new GrayClassificationProtocol);
    map.insert(13, new BlobClassificationProtocol);
    map.insert(14, new CircleCorrectProtocol);
    map.insert(15, new LineCorrectLocateProtocol);
    map.insert(16, new OffsetCompensationProtocol);
    map.insert(18, new EdgeHasOrNotProtocol);
    map.insert(19, new BlobHasOrNotProtocol);
    map.insert(20, new BlobCounterProtocol);
    map.insert(21, new BlobGrayAreaProtocol);
    map.insert(22, new WidthDetectionProtocol);
    map.insert(23, new EdgeCounterProtocol);
    map.insert(24, new CircleHasOrNotProtocol);
    map.insert(25, new CharIdentifyProtocol);
    map.insert(26, new ScanCodeProtocol);
    map.insert(27, new CustomLogicProtocol);
    map.insert(28, new NumberSortingProtocol);
    map.insert(29, new ColorShapeAreaBlobProtocol);
    map.insert(30, new ColorRecognitionProtocol);
    return map;
}

} // namespace

const QMap<int, BaseToolProtocol *> toolProtocolMap = buildToolProtocolMap();

// Tool conditions of an output state and the protocol object that converts them.
#include "model/toolprotocol.h"

#include "model/jsonvalue.h"
#include "model/tooltyperecord.h"

// Compares tool conditions, converts them to and from JSON, and builds the table that finds the
// converter for a tool type. The table is filled from the tool type records at start-up, and all
// its entries point to one stateless object, so a condition's type picks whether there is a
// converter, not which one.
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

// Goes through the virtual toProtocol, so an override of that changes this form too.
QJsonObject BaseToolProtocol::toJson(ToolAttrData data)
{
    return toProtocol(data);
}

// attrItems stays empty, so a condition that had display texts does not compare equal after a
// round trip.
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

// Needed because the base's constructor is protected; being final, it is destroyed only as itself,
// which the base's non-virtual destructor requires.
class ToolConditionProtocol final : public BaseToolProtocol
{
};

QMap<int, BaseToolProtocol *> buildToolProtocolMap()
{
    // Static storage, so the table owns nothing on the heap.
    static ToolConditionProtocol protocol;
    QMap<int, BaseToolProtocol *> map;
    for (const ToolTypes::ToolTypeRecord &record : ToolTypes::allRecords()) {
        if (record.outputConditions)
            map.insert(int(record.type), &protocol);
    }
    return map;
}

} // namespace

// Filled during static initialisation; allRecords builds its list on first call, so the
// initialisation order of the two source files does not matter for that list.
const QMap<int, BaseToolProtocol *> toolProtocolMap = buildToolProtocolMap();

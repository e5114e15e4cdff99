// The device-group record of an element: group devices, further device lists and status tools.
#include "model/devicegroup.h"

#include "model/jsonvalue.h"

#include <QJsonArray>

bool GroupDevice::operator==(const GroupDevice &other) const
{
    return isHost == other.isHost && devID == other.devID && devTools == other.devTools;
}

bool GroupPostDevs::operator==(const GroupPostDevs &other) const
{
    return type == other.type && devs == other.devs;
}

bool GroupToolItem::operator==(const GroupToolItem &other) const
{
    return name == other.name && left == other.left && algText == other.algText && used == other.used
        && meaIndex == other.meaIndex && range0 == other.range0 && range1 == other.range1
        && measureAttrs == other.measureAttrs && useAttr == other.useAttr;
}

bool StatusToolGroup::operator==(const StatusToolGroup &other) const
{
    return name == other.name && groupTools == other.groupTools && combin == other.combin;
}

bool GroupInfoData::operator==(const GroupInfoData &other) const
{
    return statusToolMap == other.statusToolMap && valid == other.valid && spe == other.spe && devs == other.devs
        && pstDevs == other.pstDevs;
}

namespace {

QJsonArray devicesToJson(const QVector<GroupDevice> &devs)
{
    QJsonArray array;
    for (const GroupDevice &dev : devs) {
        QJsonArray tools;
        for (const auto &tool : dev.devTools) {
            QJsonObject toolObject;
            toolObject.insert("name", tool.first);
            toolObject.insert("uuid", tool.second);
            tools.append(toolObject);
        }
        QJsonObject object;
        object.insert("isHost", dev.isHost);
        object.insert("devID", dev.devID);
        object.insert("devTools", tools);
        array.append(object);
    }
    return array;
}

QVector<GroupDevice> devicesFromJson(const QJsonValue &value)
{
    QVector<GroupDevice> devs;
    const QJsonArray array = value.toArray();
    for (const QJsonValue &entry : array) {
        const QJsonObject object = entry.toObject();
        GroupDevice dev;
        dev.isHost = JsonValue::toBool(object.value("isHost"));
        dev.devID = JsonValue::toString(object.value("devID"));
        const QJsonArray tools = object.value("devTools").toArray();
        for (const QJsonValue &tool : tools) {
            const QJsonObject toolObject = tool.toObject();
            dev.devTools.append(qMakePair(JsonValue::toString(toolObject.value("name")),
                                          JsonValue::toString(toolObject.value("uuid"))));
        }
        devs.append(dev);
    }
    return devs;
}

} // namespace

QJsonObject GroupPostDevs::toProtocol() const
{
    QJsonObject object;
    object.insert("devs", devicesToJson(devs));
    object.insert("type", type);
    return object;
}

GroupPostDevs GroupPostDevs::fromProtocol(const QJsonObject &object)
{
    type = JsonValue::toInt(object.value("type"));
    devs = devicesFromJson(object.value("devs"));
    return *this;
}

QJsonObject StatusToolGroup::toProtocol() const
{
    QJsonArray tools;
    for (const GroupToolItem &item : groupTools) {
        QJsonArray alg;
        for (const QString &text : item.algText)
            alg.append(text);
        QJsonArray attrs;
        for (int attr : item.measureAttrs)
            attrs.append(attr);
        QJsonObject itemObject;
        itemObject.insert("name", item.name);
        itemObject.insert("left", item.left);
        itemObject.insert("algText", alg);
        itemObject.insert("meaIndex", item.meaIndex);
        itemObject.insert("used", item.used);
        itemObject.insert("range0", item.range0);
        itemObject.insert("range1", item.range1);
        itemObject.insert("useAttr", item.useAttr);
        itemObject.insert("measure_attrs", attrs);
        tools.append(itemObject);
    }
    QJsonObject object;
    object.insert("groupTools", tools);
    object.insert("name", name);
    object.insert("combin", combin);
    return object;
}

StatusToolGroup StatusToolGroup::fromProtocol(const QJsonObject &object)
{
    name = JsonValue::toString(object.value("name"));
    groupTools.clear();
    const QJsonArray tools = object.value("groupTools").toArray();
    for (const QJsonValue &tool : tools) {
        const QJsonObject itemObject = tool.toObject();
        GroupToolItem item;
        item.meaIndex = JsonValue::toString(itemObject.value("meaIndex"));
        item.name = JsonValue::toString(itemObject.value("name"));
        item.used = JsonValue::toBool(itemObject.value("used"));
        item.left = JsonValue::toBool(itemObject.value("left"));
        item.useAttr = JsonValue::toBool(itemObject.value("useAttr"));
        item.range0 = JsonValue::toDouble(itemObject.value("range0"));
        item.range1 = JsonValue::toDouble(itemObject.value("range1"));
        const QJsonArray attrs = itemObject.value("measure_attrs").toArray();
        for (const QJsonValue &attr : attrs)
            item.measureAttrs.append(JsonValue::toInt(attr));
        const QJsonArray alg = itemObject.value("algText").toArray();
        for (const QJsonValue &text : alg)
            item.algText.append(JsonValue::toString(text));
        groupTools.append(item);
    }
    combin = JsonValue::toInt(object.value("combin"));
    return *this;
}

QJsonObject GroupInfoData::toProtocol() const
{
    QJsonArray post;
    for (const GroupPostDevs &entry : pstDevs)
        post.append(entry.toProtocol());
    QJsonArray statusTools;
    for (const StatusToolGroup &group : statusToolMap)
        statusTools.append(group.toProtocol());

    QJsonObject object;
    object.insert("devs", devicesToJson(devs));
    object.insert("pstDevs", post);
    object.insert("valid", valid);
    object.insert("spe", spe);
    object.insert("statusToolMap", statusTools);
    return object;
}

GroupInfoData GroupInfoData::fromProtocol(const QJsonObject &object)
{
    devs = devicesFromJson(object.value("devs"));

    pstDevs.clear();
    const QJsonArray post = object.value("pstDevs").toArray();
    for (const QJsonValue &entry : post)
        pstDevs.append(GroupPostDevs().fromProtocol(entry.toObject()));

    valid = JsonValue::toBool(object.value("valid"));
    spe = JsonValue::toString(object.value("spe"));

    statusToolMap.clear();
    const QJsonArray statusTools = object.value("statusToolMap").toArray();
    for (const QJsonValue &entry : statusTools) {
        const StatusToolGroup group = StatusToolGroup().fromProtocol(entry.toObject());
        statusToolMap.insert(group.name, group);
    }
    return *this;
}

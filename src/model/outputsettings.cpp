// Output format items, status tools and the per-state output format data of an element, and their JSON form.
#include "model/outputsettings.h"

#include "core/logger.h"
#include "core/utils_json.h"
#include "model/listlimits.h"
#include "model/xenum.h"

#include <QJsonDocument>

namespace XStruct {

bool OutputFormatItem::operator==(const OutputFormatItem &other) const
{
    return ToolUuid == other.ToolUuid && ToolName == other.ToolName && uuid == other.uuid
        && FormatItemType == other.FormatItemType && SeperatorIndex == other.SeperatorIndex
        && FormatItemIndex == other.FormatItemIndex && Protocol == other.Protocol;
}

bool StatusToolData::operator==(const StatusToolData &other) const
{
    return StatusToolName == other.StatusToolName && StatusToolUuid == other.StatusToolUuid
        && MeaIndex == other.MeaIndex && ToolBasedUuid == other.ToolBasedUuid && StatusToolIp == other.StatusToolIp
        && ToolBaseName == other.ToolBaseName && ToolBasedType == other.ToolBasedType
        && StatusToolType == other.StatusToolType && StatusState == other.StatusState && OutputType == other.OutputType
        && OutputSort == other.OutputSort && Range == other.Range && IsConfDone == other.IsConfDone;
}

bool OutputFormatData::operator==(const OutputFormatData &other) const
{
    return ToolUuid == other.ToolUuid && ToolName == other.ToolName && FormatUuid == other.FormatUuid
        && ToolIp == other.ToolIp && ToolType == other.ToolType && AttrName == other.AttrName
        && ToolMode == other.ToolMode && Offline == other.Offline && FormatItemType == other.FormatItemType
        && SeperatorIndex == other.SeperatorIndex && CoordinateIndex == other.CoordinateIndex
        && FormatSubitemIndex == other.FormatSubitemIndex && FormatItemShowTypeIndex == other.FormatItemShowTypeIndex
        && CustomString == other.CustomString;
}

bool OutputFormatWithState::operator==(const OutputFormatWithState &other) const
{
    return OutputState == other.OutputState && OutputFormatDataMzList == other.OutputFormatDataMzList;
}

namespace {

using FL = XEnum::OutputFormatListKey;
using ST = XEnum::StatusToolKey;
using OC = XEnum::OutputConfigKey;
using FD = XEnum::OutputFormatDataKey;

template<typename E> QString k(E value)
{
    return XEnum::toQString(value);
}

QString compact(const QJsonValue &value)
{
    const QJsonDocument document = value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    return QString::fromUtf8(document.toJson(QJsonDocument::Compact));
}

QJsonObject outputFormatDataToJson(const OutputFormatData &data)
{
    QJsonObject object;
    object.insert(k(FD::ToolUuid), data.ToolUuid);
    object.insert(k(FD::ToolName), data.ToolName);
    object.insert(k(FD::FormatUuid), data.FormatUuid);
    object.insert(k(FD::ToolIp), data.ToolIp);
    object.insert(k(FD::ToolType), data.ToolType);
    object.insert(k(FD::AttrName), data.AttrName);
    object.insert(k(FD::ToolMode), data.ToolMode);
    object.insert(k(FD::Offline), data.Offline);
    object.insert(k(FD::FormatItemType), data.FormatItemType);
    object.insert(k(FD::SeperatorIndex), data.SeperatorIndex);
    object.insert(k(FD::CoordinateIndex), data.CoordinateIndex);
    object.insert(k(FD::FormatSubitemIndex), data.FormatSubitemIndex);
    object.insert(k(FD::FormatItemShowTypeIndex), data.FormatItemShowTypeIndex);
    object.insert(k(FD::CustomString), data.CustomString);
    return object;
}

OutputFormatData readOutputFormatData(const QJsonObject &object, bool &changed)
{
    OutputFormatData data;
    Utils::updateStringFromJson(object, k(FD::ToolUuid), data.ToolUuid, changed);
    Utils::updateStringFromJson(object, k(FD::ToolName), data.ToolName, changed);
    Utils::updateStringFromJson(object, k(FD::FormatUuid), data.FormatUuid, changed);
    Utils::updateStringFromJson(object, k(FD::ToolIp), data.ToolIp, changed);
    Utils::updateStringFromJson(object, k(FD::ToolType), data.ToolType, changed);
    Utils::updateStringFromJson(object, k(FD::AttrName), data.AttrName, changed);
    Utils::updateIntFromJson(object, k(FD::ToolMode), data.ToolMode, changed);
    Utils::updateBoolFromJson(object, k(FD::Offline), data.Offline, changed);
    Utils::updateIntFromJson(object, k(FD::FormatItemType), data.FormatItemType, changed);
    Utils::updateIntFromJson(object, k(FD::SeperatorIndex), data.SeperatorIndex, changed);
    Utils::updateIntFromJson(object, k(FD::CoordinateIndex), data.CoordinateIndex, changed);
    Utils::updateIntFromJson(object, k(FD::FormatSubitemIndex), data.FormatSubitemIndex, changed);
    Utils::updateIntFromJson(object, k(FD::FormatItemShowTypeIndex), data.FormatItemShowTypeIndex, changed);
    Utils::updateStringFromJson(object, k(FD::CustomString), data.CustomString, changed);
    return data;
}

} // namespace

QJsonArray outputFormatListToJson(const QVector<OutputFormatItem> &items)
{
    QJsonArray array;
    for (const OutputFormatItem &item : items) {
        QJsonObject object;
        object.insert(k(FL::ToolUuid), item.ToolUuid);
        object.insert(k(FL::ToolName), item.ToolName);
        object.insert(k(FL::uuid), item.uuid);
        object.insert(k(FL::FormatItemType), item.FormatItemType);
        object.insert(k(FL::SeperatorIndex), item.SeperatorIndex);
        object.insert(k(FL::FormatItemIndex), item.FormatItemIndex);
        object.insert(k(FL::Protocol), item.Protocol.toProtocol());
        array.append(object);
    }
    return array;
}

QJsonArray statusToolListToJson(const QVector<StatusToolData> &tools)
{
    QJsonArray array;
    for (const StatusToolData &tool : tools) {
        QJsonObject object;
        object.insert(k(ST::StatusToolName), tool.StatusToolName);
        object.insert(k(ST::StatusToolUuid), tool.StatusToolUuid);
        object.insert(k(ST::MeaIndex), tool.MeaIndex);
        object.insert(k(ST::ToolBasedUuid), tool.ToolBasedUuid);
        object.insert(k(ST::StatusToolIp), tool.StatusToolIp);
        object.insert(k(ST::ToolBaseName), tool.ToolBaseName);
        object.insert(k(ST::ToolBasedType), tool.ToolBasedType);
        object.insert(k(ST::StatusToolType), tool.StatusToolType);
        object.insert(k(ST::StatusState), tool.StatusState);
        object.insert(k(ST::OutputType), tool.OutputType);
        object.insert(k(ST::OutputSort), tool.OutputSort);
        object.insert(k(ST::Range), QJsonArray { tool.Range.first, tool.Range.second });
        object.insert(k(ST::IsConfDone), tool.IsConfDone);
        array.append(object);
    }
    QLOG_DEBUG() << "In configdate jsStatusToolList is :" << compact(array);
    return array;
}

QJsonArray outputFormatWithStateListToJson(const QVector<OutputFormatWithState> &states)
{
    QJsonArray array;
    for (const OutputFormatWithState &state : states) {
        QJsonArray dataList;
        for (const OutputFormatData &data : state.OutputFormatDataMzList)
            dataList.append(outputFormatDataToJson(data));
        QJsonObject object;
        object.insert(k(OC::OutputState), state.OutputState);
        object.insert(k(OC::OutputFormatDataMzList), dataList);
        array.append(object);
    }
    QLOG_DEBUG() << "OutputFormatDataMzWithStateList is:" << compact(array);
    return array;
}

void readOutputFormatList(const QJsonObject &element, QVector<OutputFormatItem> &items, GroupInfoData &groupInfo,
                          bool &changed)
{
    const QString key = k(FL::OutputFormatList);
    if (!element.contains(key))
        return;
    const QJsonArray array = element.value(key).toArray();
    if (!listWithinLimit(array, MaxOutputFormatItems, "OutputFormatList"))
        return;
    QVector<OutputFormatItem> built;
    for (const QJsonValue &value : array) {
        const QJsonObject object = value.toObject();
        OutputFormatItem item;
        Utils::updateStringFromJson(object, k(FL::ToolUuid), item.ToolUuid, changed);
        Utils::updateStringFromJson(object, k(FL::ToolName), item.ToolName, changed);
        Utils::updateStringFromJson(object, k(FL::uuid), item.uuid, changed);
        Utils::updateIntFromJson(object, k(FL::FormatItemType), item.FormatItemType, changed);
        Utils::updateIntFromJson(object, k(FL::SeperatorIndex), item.SeperatorIndex, changed);
        Utils::updateIntFromJson(object, k(FL::FormatItemIndex), item.FormatItemIndex, changed);
        item.Protocol = OutputStateData().fromProtocol(object.value(k(FL::Protocol)).toObject());
        built.append(item);
    }
    items = built;
    groupInfo = GroupInfoData().fromProtocol(element.value(k(FL::GroupInfo)).toObject());
}

void readStatusToolList(const QJsonObject &element, QVector<StatusToolData> &tools, bool &changed)
{
    const QString key = k(ST::StatusToolList);
    if (!element.contains(key))
        return;
    const QJsonArray array = element.value(key).toArray();
    if (!listWithinLimit(array, MaxStatusTools, "StatusToolList"))
        return;
    QVector<StatusToolData> built;
    for (const QJsonValue &value : array) {
        const QJsonObject object = value.toObject();
        StatusToolData tool;
        Utils::updateStringFromJson(object, k(ST::StatusToolName), tool.StatusToolName, changed);
        Utils::updateStringFromJson(object, k(ST::StatusToolUuid), tool.StatusToolUuid, changed);
        Utils::updateStringFromJson(object, k(ST::MeaIndex), tool.MeaIndex, changed);
        Utils::updateStringFromJson(object, k(ST::ToolBasedUuid), tool.ToolBasedUuid, changed);
        Utils::updateStringFromJson(object, k(ST::StatusToolIp), tool.StatusToolIp, changed);
        Utils::updateStringFromJson(object, k(ST::ToolBaseName), tool.ToolBaseName, changed);
        Utils::updateIntFromJson(object, k(ST::ToolBasedType), tool.ToolBasedType, changed);
        Utils::updateStringFromJson(object, k(ST::StatusToolType), tool.StatusToolType, changed);
        Utils::updateIntFromJson(object, k(ST::StatusState), tool.StatusState, changed);
        Utils::updateIntFromJson(object, k(ST::OutputType), tool.OutputType, changed);
        Utils::updateIntFromJson(object, k(ST::OutputSort), tool.OutputSort, changed);
        const QJsonValue range = object.value(k(ST::Range));
        if (range.isArray() && range.toArray().size() == 2) {
            const QJsonArray pair = range.toArray();
            tool.Range = qMakePair(pair.at(0).toDouble(0.0), pair.at(1).toDouble(0.0));
        }
        Utils::updateBoolFromJson(object, k(ST::IsConfDone), tool.IsConfDone, changed);
        built.append(tool);
    }
    tools = built;
}

void readOutputFormatWithStateList(const QJsonObject &element, QVector<OutputFormatWithState> &states, bool &changed)
{
    const QString key = k(OC::OutputFormatDataMzWithStateList);
    if (!element.contains(key))
        return;
    const QJsonArray array = element.value(key).toArray();
    if (!listWithinLimit(array, MaxOutputStates, "OutputFormatDataMzWithStateList"))
        return;
    QVector<OutputFormatWithState> built;
    for (const QJsonValue &value : array) {
        const QJsonObject object = value.toObject();
        OutputFormatWithState state;
        Utils::updateStringFromJson(object, k(OC::OutputState), state.OutputState, changed);
        const QJsonArray dataList = object.value(k(OC::OutputFormatDataMzList)).toArray();
        if (object.contains(k(OC::OutputFormatDataMzList))
            && listWithinLimit(dataList, MaxOutputFormatItems, "OutputFormatDataMzList")) {
            for (const QJsonValue &entry : dataList)
                state.OutputFormatDataMzList.append(readOutputFormatData(entry.toObject(), changed));
        }
        built.append(state);
    }
    states = built;
}

} // namespace XStruct

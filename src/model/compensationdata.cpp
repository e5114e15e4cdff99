// The offset-compensation (robot teaching) records of an element and their JSON form.
#include "model/compensationdata.h"

#include "core/logger.h"
#include "core/utils_json.h"
#include "model/xenum.h"

#include <QJsonDocument>

namespace XStruct {

namespace {
constexpr int DefaultSourceCount = 3;
}

CompensationData::CompensationData()
{
    while (CompensationSourceList.size() < DefaultSourceCount)
        CompensationSourceList.append(CompensationSource());
}

bool CompensationSource::operator==(const CompensationSource &other) const
{
    return ToolUuid == other.ToolUuid && ToolName == other.ToolName && SourceUuid == other.SourceUuid
        && ToolIp == other.ToolIp && ToolType == other.ToolType && AttrName == other.AttrName
        && ToolMode == other.ToolMode && ToolItemType == other.ToolItemType && Value == other.Value;
}

bool TeachingPose::operator==(const TeachingPose &other) const
{
    return X == other.X && Y == other.Y && Z == other.Z && RX == other.RX && RY == other.RY && RZ == other.RZ
        && Enable == other.Enable;
}

bool CompensationData::operator==(const CompensationData &other) const
{
    return CompensationSourceList == other.CompensationSourceList && VisualTeachingData == other.VisualTeachingData
        && EndTeachingData == other.EndTeachingData;
}

namespace {

using CK = XEnum::CompensationKey;
using CS = XEnum::CompensationSourceKey;

template<typename E> QString k(E value)
{
    return XEnum::toQString(value);
}

QString compact(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// PoseKey and EndPoseKey share one value list; Key selects whose names are used.
template<typename Key> QJsonObject poseToJson(const TeachingPose &pose)
{
    QJsonObject object;
    object.insert(k(Key::X), pose.X);
    object.insert(k(Key::Y), pose.Y);
    object.insert(k(Key::Z), pose.Z);
    object.insert(k(Key::RX), pose.RX);
    object.insert(k(Key::RY), pose.RY);
    object.insert(k(Key::RZ), pose.RZ);
    object.insert(k(Key::Enable), pose.Enable);
    return object;
}

template<typename Key> TeachingPose readPose(const QJsonObject &object, bool &changed)
{
    TeachingPose pose;
    Utils::updateDoubleFromJson(object, k(Key::X), pose.X, changed);
    Utils::updateDoubleFromJson(object, k(Key::Y), pose.Y, changed);
    Utils::updateDoubleFromJson(object, k(Key::Z), pose.Z, changed);
    Utils::updateDoubleFromJson(object, k(Key::RX), pose.RX, changed);
    Utils::updateDoubleFromJson(object, k(Key::RY), pose.RY, changed);
    Utils::updateDoubleFromJson(object, k(Key::RZ), pose.RZ, changed);
    Utils::updateBoolFromJson(object, k(Key::Enable), pose.Enable, changed);
    return pose;
}

CompensationSource readSource(const QJsonObject &object, bool &changed)
{
    CompensationSource source;
    Utils::updateStringFromJson(object, k(CS::ToolUuid), source.ToolUuid, changed);
    Utils::updateStringFromJson(object, k(CS::ToolName), source.ToolName, changed);
    Utils::updateStringFromJson(object, k(CS::SourceUuid), source.SourceUuid, changed);
    Utils::updateStringFromJson(object, k(CS::ToolIp), source.ToolIp, changed);
    Utils::updateStringFromJson(object, k(CS::ToolType), source.ToolType, changed);
    Utils::updateStringFromJson(object, k(CS::AttrName), source.AttrName, changed);
    Utils::updateIntFromJson(object, k(CS::ToolMode), source.ToolMode, changed);
    Utils::updateIntFromJson(object, k(CS::ToolItemType), source.ToolItemType, changed);
    Utils::updateDoubleFromJson(object, k(CS::Value), source.Value, changed);
    return source;
}

} // namespace

QJsonArray compensationListToJson(const QVector<CompensationData> &list)
{
    QJsonArray array;
    for (const CompensationData &data : list) {
        QJsonArray sources;
        for (const CompensationSource &source : data.CompensationSourceList) {
            QJsonObject object;
            object.insert(k(CS::ToolUuid), source.ToolUuid);
            object.insert(k(CS::ToolName), source.ToolName);
            object.insert(k(CS::SourceUuid), source.SourceUuid);
            object.insert(k(CS::ToolIp), source.ToolIp);
            object.insert(k(CS::ToolType), source.ToolType);
            object.insert(k(CS::AttrName), source.AttrName);
            object.insert(k(CS::ToolMode), source.ToolMode);
            object.insert(k(CS::ToolItemType), source.ToolItemType);
            object.insert(k(CS::Value), source.Value);
            QLOG_DEBUG() << "obj json is" << compact(object);
            sources.append(object);
        }
        QJsonObject object;
        object.insert(k(CK::CompensationSourceList), sources);
        object.insert(k(CK::VisualTeachingData), poseToJson<XEnum::PoseKey>(data.VisualTeachingData));
        object.insert(k(CK::EndTeachingData), poseToJson<XEnum::EndPoseKey>(data.EndTeachingData));
        array.append(object);
    }
    QLOG_DEBUG() << "CompensationDataList is:"
                 << QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
    return array;
}

void readCompensationList(const QJsonObject &element, QVector<CompensationData> &list, bool &changed)
{
    const QString key = k(CK::CompensationDataList);
    if (!element.contains(key))
        return;
    QVector<CompensationData> built;
    const QJsonArray array = element.value(key).toArray();
    for (const QJsonValue &value : array) {
        const QJsonObject object = value.toObject();
        CompensationData data;
        if (object.contains(k(CK::CompensationSourceList))) {
            QVector<CompensationSource> sources;
            const QJsonArray sourceArray = object.value(k(CK::CompensationSourceList)).toArray();
            for (const QJsonValue &source : sourceArray)
                sources.append(readSource(source.toObject(), changed));
            data.CompensationSourceList = sources;
        }
        if (object.contains(k(CK::VisualTeachingData)))
            data.VisualTeachingData
                = readPose<XEnum::PoseKey>(object.value(k(CK::VisualTeachingData)).toObject(), changed);
        if (object.contains(k(CK::EndTeachingData)))
            data.EndTeachingData
                = readPose<XEnum::EndPoseKey>(object.value(k(CK::EndTeachingData)).toObject(), changed);
        built.append(data);
    }
    list = built;
}

} // namespace XStruct

// The measurement records of an element and their JSON form.
#include "model/measurelist.h"

#include "core/logger.h"
#include "core/utils_json.h"
#include "model/jsonvalue.h"
#include "model/listlimits.h"
#include "model/xenum.h"

#include <QJsonDocument>

namespace XStruct {

bool MeasurePoint::operator==(const MeasurePoint &other) const
{
    return ToolBaseUuid == other.ToolBaseUuid && ToolIp == other.ToolIp && ToolMode == other.ToolMode
        && ToolBaseType == other.ToolBaseType && AttrType == other.AttrType;
}

bool MeasureSource::operator==(const MeasureSource &other) const
{
    return SourceType == other.SourceType && Point1 == other.Point1 && Point2 == other.Point2;
}

bool MeasureData::operator==(const MeasureData &other) const
{
    return MeasureName == other.MeasureName && MeasureUuid == other.MeasureUuid && Source1 == other.Source1
        && Source2 == other.Source2 && MeasureType == other.MeasureType && ImageUnitTYpe == other.ImageUnitTYpe
        && Range == other.Range && IsConfigDone == other.IsConfigDone && MeaIp == other.MeaIp
        && MeaIndex == other.MeaIndex;
}

namespace {

using MK = XEnum::MeasureKey;

QString k(MK value)
{
    return XEnum::toQString(value);
}

QJsonObject pointToJson(const MeasurePoint &point)
{
    QJsonObject object;
    object.insert(k(MK::ToolBaseUuid), point.ToolBaseUuid);
    object.insert(k(MK::ToolIp), point.ToolIp);
    object.insert(k(MK::ToolMode), point.ToolMode);
    object.insert(k(MK::ToolBaseType), point.ToolBaseType);
    object.insert(k(MK::AttrType), point.AttrType);
    return object;
}

QJsonObject sourceToJson(const MeasureSource &source)
{
    QJsonObject object;
    object.insert(k(MK::SourceType), source.SourceType);
    object.insert(k(MK::Point1), pointToJson(source.Point1));
    if (!source.Point2.ToolBaseUuid.isEmpty())
        object.insert(k(MK::Point2), pointToJson(source.Point2));
    return object;
}

void readPoint(const QJsonObject &source, MK key, MeasurePoint &point, bool &changed)
{
    const QJsonValue value = source.value(k(key));
    if (!value.isObject())
        return;
    const QJsonObject object = value.toObject();
    Utils::updateStringFromJson(object, k(MK::ToolBaseUuid), point.ToolBaseUuid, changed);
    Utils::updateStringFromJson(object, k(MK::ToolIp), point.ToolIp, changed);
    Utils::updateIntFromJson(object, k(MK::ToolMode), point.ToolMode, changed);
    Utils::updateIntFromJson(object, k(MK::ToolBaseType), point.ToolBaseType, changed);
    Utils::updateIntFromJson(object, k(MK::AttrType), point.AttrType, changed);
}

void readSource(const QJsonObject &measure, MK key, MeasureSource &source, bool &changed)
{
    const QJsonValue value = measure.value(k(key));
    if (!value.isObject())
        return;
    const QJsonObject object = value.toObject();
    source.SourceType = JsonValue::toInt(object.value(k(MK::SourceType)));
    readPoint(object, MK::Point1, source.Point1, changed);
    readPoint(object, MK::Point2, source.Point2, changed);
}

} // namespace

QJsonArray measureListToJson(const QVector<MeasureData> &measures)
{
    QJsonArray array;
    for (const MeasureData &measure : measures) {
        QJsonObject object;
        object.insert(k(MK::MeasureName), measure.MeasureName);
        object.insert(k(MK::MeasureUuid), measure.MeasureUuid);
        object.insert(k(MK::Source1), sourceToJson(measure.Source1));
        object.insert(k(MK::Source2), sourceToJson(measure.Source2));
        object.insert(k(MK::MeasureType), measure.MeasureType);
        object.insert(k(MK::ImageUnitTYpe), measure.ImageUnitTYpe);
        object.insert(k(MK::Range), QJsonArray { measure.Range.first, measure.Range.second });
        object.insert(k(MK::IsConfigDone), measure.IsConfigDone);
        object.insert(k(MK::MeaIp), measure.MeaIp);
        object.insert(k(MK::MeaIndex), measure.MeaIndex);
        array.append(object);
    }
    QLOG_DEBUG() << "jsMeasureList is :" << QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
    return array;
}

void readMeasureList(const QJsonObject &element, QVector<MeasureData> &measures, bool &changed)
{
    const QString key = k(MK::Measures);
    if (!element.contains(key))
        return;
    const QJsonArray array = element.value(key).toArray();
    if (!listWithinLimit(array, MaxMeasures, "Measures"))
        return;
    QVector<MeasureData> built;
    for (const QJsonValue &value : array) {
        const QJsonObject object = value.toObject();
        MeasureData measure;
        Utils::updateStringFromJson(object, k(MK::MeasureName), measure.MeasureName, changed);
        Utils::updateStringFromJson(object, k(MK::MeasureUuid), measure.MeasureUuid, changed);
        Utils::updateStringFromJson(object, k(MK::MeasureType), measure.MeasureType, changed);
        Utils::updateIntFromJson(object, k(MK::ImageUnitTYpe), measure.ImageUnitTYpe, changed);
        Utils::updateBoolFromJson(object, k(MK::IsConfigDone), measure.IsConfigDone, changed);
        Utils::updateStringFromJson(object, k(MK::MeaIp), measure.MeaIp, changed);
        Utils::updateStringFromJson(object, k(MK::MeaIndex), measure.MeaIndex, changed);
        readSource(object, MK::Source1, measure.Source1, changed);
        readSource(object, MK::Source2, measure.Source2, changed);
        const QJsonValue range = object.value(k(MK::Range));
        if (range.isArray() && range.toArray().size() == 2) {
            const QJsonArray pair = range.toArray();
            measure.Range = qMakePair(pair.at(0).toDouble(0.0), pair.at(1).toDouble(0.0));
        }
        built.append(measure);
    }
    measures = built;
}

} // namespace XStruct

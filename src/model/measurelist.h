// The measurement records of an element: two sources of one or two points each.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QPair>
#include <QString>
#include <QVector>

namespace XStruct {

// A point taken from a tool; an empty ToolBaseUuid marks it unset.
struct MeasurePoint
{
    QString ToolBaseUuid;
    QString ToolIp;
    int ToolMode = 0;
    int ToolBaseType = 0;
    int AttrType = 0;

    bool operator==(const MeasurePoint &other) const;
    bool operator!=(const MeasurePoint &other) const { return !(*this == other); }
};

struct MeasureSource
{
    int SourceType = 0;
    MeasurePoint Point1;
    MeasurePoint Point2;

    bool operator==(const MeasureSource &other) const;
    bool operator!=(const MeasureSource &other) const { return !(*this == other); }
};

// One entry of an element's measurement list.
struct MeasureData
{
    QString MeasureName;
    QString MeasureUuid;
    MeasureSource Source1;
    MeasureSource Source2;
    QString MeasureType;
    int ImageUnitTYpe = 0;
    QPair<double, double> Range { 0.0, 0.0 };
    bool IsConfigDone = false;
    QString MeaIp;
    QString MeaIndex;

    bool operator==(const MeasureData &other) const;
    bool operator!=(const MeasureData &other) const { return !(*this == other); }
};

} // namespace XStruct

namespace XStruct {

// The element key "Measures". A source's "Point2" is written only when its ToolBaseUuid is set.
QJsonArray measureListToJson(const QVector<MeasureData> &measures);
// Acts only when the element object holds "Measures"; then replaces the list. changed
// becomes true when a scalar read differs from its default ("SourceType" and "Range" excepted).
void readMeasureList(const QJsonObject &element, QVector<MeasureData> &measures, bool &changed);

} // namespace XStruct

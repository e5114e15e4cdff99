// The offset-compensation (robot teaching) records of an element.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QVector>

namespace XStruct {

// A tool attribute that feeds a compensation, with its value.
struct CompensationSource
{
    QString ToolUuid;
    QString ToolName;
    QString SourceUuid;
    QString ToolIp;
    QString ToolType;
    QString AttrName;
    int ToolMode = 0;
    int ToolItemType = 0;
    double Value = 0.0;

    bool operator==(const CompensationSource &other) const;
    bool operator!=(const CompensationSource &other) const { return !(*this == other); }
};

struct TeachingPose
{
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;
    double RX = 0.0;
    double RY = 0.0;
    double RZ = 0.0;
    bool Enable = false;

    bool operator==(const TeachingPose &other) const;
    bool operator!=(const TeachingPose &other) const { return !(*this == other); }
};

// One compensation entry; a new entry holds three default sources.
struct CompensationData
{
    CompensationData();

    QVector<CompensationSource> CompensationSourceList;
    TeachingPose VisualTeachingData;
    TeachingPose EndTeachingData;

    bool operator==(const CompensationData &other) const;
    bool operator!=(const CompensationData &other) const { return !(*this == other); }
};

} // namespace XStruct

namespace XStruct {

// The element key "CompensationDataList".
QJsonArray compensationListToJson(const QVector<CompensationData> &list);
// Acts only when the element object holds "CompensationDataList"; then replaces the list.
// changed becomes true when a scalar read, pose keys included, differs from its default.
void readCompensationList(const QJsonObject &element, QVector<CompensationData> &list, bool &changed);

} // namespace XStruct

// Output format items, status tools and the per-state output format data of an element.
#pragma once

#include "model/devicegroup.h"
#include "model/outputstate.h"

#include <QJsonArray>
#include <QJsonObject>

#include <QPair>
#include <QString>
#include <QVector>

namespace XStruct {

// One entry of an element's output format list.
struct OutputFormatItem
{
    QString ToolUuid;
    QString ToolName;
    QString uuid;
    int FormatItemType = 0;
    int SeperatorIndex = 0;
    int FormatItemIndex = 0;
    OutputStateData Protocol;

    bool operator==(const OutputFormatItem &other) const;
    bool operator!=(const OutputFormatItem &other) const { return !(*this == other); }
};

// One entry of an element's status tool list.
struct StatusToolData
{
    QString StatusToolName;
    QString StatusToolUuid;
    QString MeaIndex;
    QString ToolBasedUuid;
    QString StatusToolIp;
    QString ToolBaseName;
    int ToolBasedType = 0;
    QString StatusToolType;
    int StatusState = 0;
    int OutputType = 0;
    int OutputSort = 0;
    QPair<double, double> Range { 0.0, 0.0 };
    bool IsConfDone = false;

    bool operator==(const StatusToolData &other) const;
    bool operator!=(const StatusToolData &other) const { return !(*this == other); }
};

// One output format data entry of the MZ device family.
struct OutputFormatData
{
    QString ToolUuid;
    QString ToolName;
    QString FormatUuid;
    QString ToolIp;
    QString ToolType;
    QString AttrName;
    int ToolMode = 0;
    bool Offline = false;
    int FormatItemType = 0;
    int SeperatorIndex = 0;
    int CoordinateIndex = 0;
    int FormatSubitemIndex = 0;
    int FormatItemShowTypeIndex = 0;
    QString CustomString;

    bool operator==(const OutputFormatData &other) const;
    bool operator!=(const OutputFormatData &other) const { return !(*this == other); }
};

// The MZ family's output format data of one output state.
struct OutputFormatWithState
{
    QString OutputState;
    QVector<OutputFormatData> OutputFormatDataMzList;

    bool operator==(const OutputFormatWithState &other) const;
    bool operator!=(const OutputFormatWithState &other) const { return !(*this == other); }
};

} // namespace XStruct

namespace XStruct {

// The element keys "OutputFormatList", "StatusToolList" and "OutputFormatDataMzWithStateList".
QJsonArray outputFormatListToJson(const QVector<OutputFormatItem> &items);
QJsonArray statusToolListToJson(const QVector<StatusToolData> &tools);
QJsonArray outputFormatWithStateListToJson(const QVector<OutputFormatWithState> &states);

// Each reader acts only when the element object holds its list key and then replaces the
// list. "GroupInfo" is read into groupInfo only together with "OutputFormatList".
// changed becomes true when a scalar read differs from its field's default; "Range",
// "Protocol" and "GroupInfo" never raise it.
void readOutputFormatList(const QJsonObject &element, QVector<OutputFormatItem> &items, GroupInfoData &groupInfo,
                          bool &changed);
void readStatusToolList(const QJsonObject &element, QVector<StatusToolData> &tools, bool &changed);
void readOutputFormatWithStateList(const QJsonObject &element, QVector<OutputFormatWithState> &states, bool &changed);

} // namespace XStruct

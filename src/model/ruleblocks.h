// Custom logic, number sorting and image rename rules of an element.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QVector>

#include <array>

namespace XStruct {

// One tool whose result takes part in a custom logic rule.
struct AssociateTool
{
    QString Uuid;
    int UseType = 0; // XEnum::UseType

    bool operator==(const AssociateTool &other) const;
    bool operator!=(const AssociateTool &other) const { return !(*this == other); }
};

struct CustomLogicRule
{
    int Index = 0;
    QString Uuid;
    QString CustomLogicName;
    bool Enable = false;
    int LogicalType = 0; // XEnum::LogicalType
    QVector<AssociateTool> AssociateTools;

    bool operator==(const CustomLogicRule &other) const;
    bool operator!=(const CustomLogicRule &other) const { return !(*this == other); }
};

// One value source of a number sorting rule.
struct SortSource
{
    int SourceKind = 1; // kept for the output settings editor; not part of the JSON
    QString ToolUuid;
    QString ToolName;
    QString Uuid;
    QString CustomNumber;
    int Type = 0;
    QString SourceToolName;
    int SubitemIndex = 0;
    int CoordinateIndex = 0;

    bool operator==(const SortSource &other) const;
    bool operator!=(const SortSource &other) const { return !(*this == other); }
};

struct NumberSortingRule
{
    int Index = 0;
    QString NumberSortingName;
    QString Uuid;
    bool Enable = false;
    int OrderType = 0;
    QString StandardOrder;
    QVector<SortSource> SourceList;
    int Filter = 0;

    bool operator==(const NumberSortingRule &other) const;
    bool operator!=(const NumberSortingRule &other) const { return !(*this == other); }
};

// One part of a saved picture's file name.
struct ImageRenameItem
{
    QString ToolUuid;
    QString ToolName;
    QString uuid;
    int FormatItemType = 0;
    int FormatItemIndex = 0;
    int FormatSubitemIndex = 0;
    QString FormatItemName;
    QString CustomString;
    int CoordinateIndex = 0;

    bool operator==(const ImageRenameItem &other) const;
    bool operator!=(const ImageRenameItem &other) const { return !(*this == other); }
};

// One slot per CustomLogical1..4 and NumberSorting1..4 condition.
constexpr int RuleSlotCount = 4;
using CustomLogicRules = std::array<CustomLogicRule, RuleSlotCount>;
using NumberSortingRules = std::array<NumberSortingRule, RuleSlotCount>;

} // namespace XStruct

namespace XStruct {

// The element keys "CustomLogicalList", "NumberSortingList" and "ImageRenameFormatList".
QJsonArray customLogicRulesToJson(const CustomLogicRules &rules);
QJsonArray numberSortingRulesToJson(const NumberSortingRules &rules);
QJsonArray imageRenameItemsToJson(const QVector<ImageRenameItem> &items);

// Each reader acts only when the element object holds its key. The rule readers fill
// the four slots by array position; entries past the fourth are read, then dropped.
// changed becomes true when any value read differs from its record's default.
void readCustomLogicRules(const QJsonObject &element, CustomLogicRules &rules, bool &changed);
void readNumberSortingRules(const QJsonObject &element, NumberSortingRules &rules, bool &changed);
void readImageRenameItems(const QJsonObject &element, QVector<ImageRenameItem> &items, bool &changed);

} // namespace XStruct

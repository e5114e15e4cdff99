// Custom logic, number sorting and image rename rules of an element, and their JSON form.
#include "model/ruleblocks.h"

#include "core/logger.h"
#include "core/utils_json.h"
#include "model/listlimits.h"
#include "model/xenum.h"

#include <QJsonDocument>

namespace XStruct {

// Both fields take part. CustomLogicRule::operator== reaches this through the comparison of its
// AssociateTools vectors, so a field added to the struct has to be added here as well, or two
// rules that differ only in that field compare equal.
bool AssociateTool::operator==(const AssociateTool &other) const
{
    return Uuid == other.Uuid && UseType == other.UseType;
}

// AssociateTools is compared entry by entry in list order: the same two tools in swapped order
// make the rules unequal. The cheap number and text fields come first, so the list is looked at
// only when they all match.
bool CustomLogicRule::operator==(const CustomLogicRule &other) const
{
    return Index == other.Index && Uuid == other.Uuid && CustomLogicName == other.CustomLogicName
        && Enable == other.Enable && LogicalType == other.LogicalType && AssociateTools == other.AssociateTools;
}

// SourceKind counts here although the JSON does not carry it. A source with SourceKind 2 that is
// written and read back comes out with the default 1 and is therefore unequal to the one it was
// written from.
bool SortSource::operator==(const SortSource &other) const
{
    return SourceKind == other.SourceKind && ToolUuid == other.ToolUuid && ToolName == other.ToolName
        && Uuid == other.Uuid && CustomNumber == other.CustomNumber && Type == other.Type
        && SourceToolName == other.SourceToolName && SubitemIndex == other.SubitemIndex
        && CoordinateIndex == other.CoordinateIndex;
}

// SourceList goes through SortSource::operator==, so both the order of the sources and their
// SourceKind decide whether two rules are equal.
bool NumberSortingRule::operator==(const NumberSortingRule &other) const
{
    return Index == other.Index && NumberSortingName == other.NumberSortingName && Uuid == other.Uuid
        && Enable == other.Enable && OrderType == other.OrderType && StandardOrder == other.StandardOrder
        && SourceList == other.SourceList && Filter == other.Filter;
}

// Covers all nine fields of the struct, the display texts included: two items that point at the
// same tool but carry a different ToolName are different.
bool ImageRenameItem::operator==(const ImageRenameItem &other) const
{
    return ToolUuid == other.ToolUuid && ToolName == other.ToolName && uuid == other.uuid
        && FormatItemType == other.FormatItemType && FormatItemIndex == other.FormatItemIndex
        && FormatSubitemIndex == other.FormatSubitemIndex && FormatItemName == other.FormatItemName
        && CustomString == other.CustomString && CoordinateIndex == other.CoordinateIndex;
}

namespace {

using CL = XEnum::CustomLogicKey;
using AT = XEnum::AssociateToolKey;
using NS = XEnum::NumberSortingKey;
using SS = XEnum::SortSourceKey;
using IR = XEnum::ImageRenameKey;

// Turns a key enumerator into its JSON key text. Readers and writers both go through it with the
// same enumerator, so the two directions cannot drift apart in spelling.
template<typename E> QString k(E value)
{
    return XEnum::toQString(value);
}

// One-line JSON text for the debug statements of the writers; it has no part in the JSON that is
// returned.
QString compact(const QJsonArray &array)
{
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

// Builds the rule from a default record, so nothing of an earlier rule in the same slot shines
// through. It is handed to readRuleSlots, which passes an empty object for an array entry that is
// not an object.
CustomLogicRule readCustomLogicRule(const QJsonObject &object, bool &changed)
{
    CustomLogicRule rule;
    Utils::updateIntFromJson(object, k(CL::Index), rule.Index, changed);
    Utils::updateStringFromJson(object, k(CL::Uuid), rule.Uuid, changed);
    Utils::updateStringFromJson(object, k(CL::CustomLogicName), rule.CustomLogicName, changed);
    Utils::updateBoolFromJson(object, k(CL::Enable), rule.Enable, changed);
    Utils::updateIntFromJson(object, k(CL::LogicalType), rule.LogicalType, changed);
    // toArray gives an empty array for a missing key or a value of another type, so this line
    // needs no check of its own.
    const QJsonArray tools = object.value(k(CL::AssociateTools)).toArray();
    // The key test comes first, so an absent list does not reach the limit check. When
    // listWithinLimit refuses the list, the rule keeps an empty AssociateTools while the fields
    // read above stay in force.
    if (object.contains(k(CL::AssociateTools)) && listWithinLimit(tools, maxLogicTools(), "AssociateTools")) {
        for (const QJsonValue &value : tools) {
            // An entry that is not an object becomes an empty one and still appends a tool, which
            // keeps the positions in the list equal to those in the array.
            const QJsonObject toolObject = value.toObject();
            AssociateTool tool;
            Utils::updateStringFromJson(toolObject, k(AT::Uuid), tool.Uuid, changed);
            Utils::updateIntFromJson(toolObject, k(AT::UseType), tool.UseType, changed);
            rule.AssociateTools.append(tool);
        }
    }
    return rule;
}

// Works like readCustomLogicRule: default record first, then the plain fields, then the nested
// list.
NumberSortingRule readNumberSortingRule(const QJsonObject &object, bool &changed)
{
    NumberSortingRule rule;
    Utils::updateIntFromJson(object, k(NS::Index), rule.Index, changed);
    Utils::updateStringFromJson(object, k(NS::Uuid), rule.Uuid, changed);
    Utils::updateStringFromJson(object, k(NS::NumberSortingName), rule.NumberSortingName, changed);
    Utils::updateBoolFromJson(object, k(NS::Enable), rule.Enable, changed);
    Utils::updateIntFromJson(object, k(NS::OrderType), rule.OrderType, changed);
    Utils::updateIntFromJson(object, k(NS::Filter), rule.Filter, changed);
    Utils::updateStringFromJson(object, k(NS::StandardOrder), rule.StandardOrder, changed);
    const QJsonArray sources = object.value(k(NS::SourceList)).toArray();
    // A refused or absent list leaves SourceList empty; the rest of the rule is still used.
    if (object.contains(k(NS::SourceList)) && listWithinLimit(sources, MaxSortSources, "SourceList")) {
        for (const QJsonValue &value : sources) {
            const QJsonObject sourceObject = value.toObject();
            // SourceKind has no key and is not read, so each source built here starts and stays at
            // 1.
            SortSource source;
            Utils::updateStringFromJson(sourceObject, k(SS::ToolUuid), source.ToolUuid, changed);
            Utils::updateStringFromJson(sourceObject, k(SS::ToolName), source.ToolName, changed);
            Utils::updateStringFromJson(sourceObject, k(SS::Uuid), source.Uuid, changed);
            Utils::updateStringFromJson(sourceObject, k(SS::SourceToolName), source.SourceToolName, changed);
            Utils::updateStringFromJson(sourceObject, k(SS::CustomNumber), source.CustomNumber, changed);
            Utils::updateIntFromJson(sourceObject, k(SS::Type), source.Type, changed);
            Utils::updateIntFromJson(sourceObject, k(SS::SubitemIndex), source.SubitemIndex, changed);
            Utils::updateIntFromJson(sourceObject, k(SS::CoordinateIndex), source.CoordinateIndex, changed);
            rule.SourceList.append(source);
        }
    }
    return rule;
}

// Slot j takes array entry j; entries from the fifth on still count for changed.
template<typename Rules, typename ReadOne>
void readRuleSlots(const QJsonArray &array, Rules &rules, bool &changed, ReadOne readOne)
{
    // Value-initialised, so a slot without an array entry holds a default rule. An array of two
    // entries fills slots 0 and 1 and leaves slots 2 and 3 at their defaults.
    Rules built {};
    int position = 0;
    for (const QJsonValue &value : array) {
        auto rule = readOne(value.toObject(), changed);
        // Keeps the index inside the std::array. With six entries, positions 4 and 5 fail the test
        // and their rules are discarded after reading.
        if (position < RuleSlotCount)
            built[std::size_t(position)] = rule;
        ++position;
    }
    // Replaces the four slots together instead of merging with the old ones. An empty array
    // therefore resets each slot to a default rule.
    rules = built;
}

} // namespace

// Writes one object per slot, default slots included, so the result has four entries and a rule
// comes back in the slot it was written from.
QJsonArray customLogicRulesToJson(const CustomLogicRules &rules)
{
    QJsonArray array;
    for (const CustomLogicRule &rule : rules) {
        QJsonArray tools;
        for (const AssociateTool &tool : rule.AssociateTools) {
            QJsonObject toolObject;
            toolObject.insert(k(AT::Uuid), tool.Uuid);
            toolObject.insert(k(AT::UseType), tool.UseType);
            tools.append(toolObject);
        }
        // QJsonObject keeps its keys sorted, so the order of these inserts does not show in the
        // text.
        QJsonObject object;
        object.insert(k(CL::Index), rule.Index);
        object.insert(k(CL::Uuid), rule.Uuid);
        object.insert(k(CL::Enable), rule.Enable);
        object.insert(k(CL::CustomLogicName), rule.CustomLogicName);
        object.insert(k(CL::LogicalType), rule.LogicalType);
        object.insert(k(CL::AssociateTools), tools);
        array.append(object);
    }
    QLOG_DEBUG() << "jsCustomLogicalArr is:" << compact(array);
    return array;
}

// Same slot rule as customLogicRulesToJson: four entries, with unused slots written as default
// rules. SourceKind is left out of the source objects on purpose of the format, since it is not
// part of the JSON.
QJsonArray numberSortingRulesToJson(const NumberSortingRules &rules)
{
    QJsonArray array;
    for (const NumberSortingRule &rule : rules) {
        QJsonArray sources;
        for (const SortSource &source : rule.SourceList) {
            QJsonObject sourceObject;
            sourceObject.insert(k(SS::ToolUuid), source.ToolUuid);
            sourceObject.insert(k(SS::ToolName), source.ToolName);
            sourceObject.insert(k(SS::CustomNumber), source.CustomNumber);
            sourceObject.insert(k(SS::Uuid), source.Uuid);
            sourceObject.insert(k(SS::SourceToolName), source.SourceToolName);
            sourceObject.insert(k(SS::Type), source.Type);
            sourceObject.insert(k(SS::SubitemIndex), source.SubitemIndex);
            sourceObject.insert(k(SS::CoordinateIndex), source.CoordinateIndex);
            sources.append(sourceObject);
        }
        QJsonObject object;
        object.insert(k(NS::Index), rule.Index);
        object.insert(k(NS::Uuid), rule.Uuid);
        object.insert(k(NS::Enable), rule.Enable);
        object.insert(k(NS::NumberSortingName), rule.NumberSortingName);
        object.insert(k(NS::OrderType), rule.OrderType);
        object.insert(k(NS::StandardOrder), rule.StandardOrder);
        object.insert(k(NS::Filter), rule.Filter);
        object.insert(k(NS::SourceList), sources);
        array.append(object);
    }
    QLOG_DEBUG() << "jsNumberSortArr is" << compact(array);
    return array;
}

// One object per item in list order. The order matters, because the reader appends the items in
// the order of the array; an empty list gives an empty array rather than no array.
QJsonArray imageRenameItemsToJson(const QVector<ImageRenameItem> &items)
{
    QJsonArray array;
    for (const ImageRenameItem &item : items) {
        QJsonObject object;
        object.insert(k(IR::ToolUuid), item.ToolUuid);
        object.insert(k(IR::ToolName), item.ToolName);
        object.insert(k(IR::uuid), item.uuid);
        object.insert(k(IR::FormatItemName), item.FormatItemName);
        object.insert(k(IR::CustomString), item.CustomString);
        object.insert(k(IR::FormatItemType), item.FormatItemType);
        object.insert(k(IR::FormatItemIndex), item.FormatItemIndex);
        object.insert(k(IR::FormatSubitemIndex), item.FormatSubitemIndex);
        object.insert(k(IR::CoordinateIndex), item.CoordinateIndex);
        array.append(object);
    }
    QLOG_DEBUG() << "imageRenameFormatJsonArray is " << compact(array);
    return array;
}

// Without the key, rules and changed stay as they are. With the key present but holding something
// other than an array, toArray gives an empty array and the four slots go back to defaults.
void readCustomLogicRules(const QJsonObject &element, CustomLogicRules &rules, bool &changed)
{
    const QString key = XEnum::toQString(XEnum::ElementKey::CustomLogicalList);
    if (element.contains(key))
        readRuleSlots(element.value(key).toArray(), rules, changed, readCustomLogicRule);
}

// Follows the same rules as readCustomLogicRules: an absent key is no change, a present one
// replaces the four slots.
void readNumberSortingRules(const QJsonObject &element, NumberSortingRules &rules, bool &changed)
{
    const QString key = XEnum::toQString(XEnum::ElementKey::NumberSortingList);
    if (element.contains(key))
        readRuleSlots(element.value(key).toArray(), rules, changed, readNumberSortingRule);
}

// Unlike the rule readers, this one has no fixed slots: the new list is as long as the array, and
// one that does not pass the limit check is left out as a whole.
void readImageRenameItems(const QJsonObject &element, QVector<ImageRenameItem> &items, bool &changed)
{
    const QString key = k(IR::ImageRenameFormatList);
    if (!element.contains(key))
        return;
    const QJsonArray array = element.value(key).toArray();
    // Returning here keeps the items the caller already had. The nested lists of the rules behave
    // differently: they end up empty when refused, because their rule is built fresh.
    if (!listWithinLimit(array, MaxImageRenameParts, "ImageRenameFormatList"))
        return;
    // Collected apart from items, so the old entries are replaced and not appended to.
    QVector<ImageRenameItem> built;
    for (const QJsonValue &value : array) {
        const QJsonObject object = value.toObject();
        ImageRenameItem item;
        Utils::updateStringFromJson(object, k(IR::ToolUuid), item.ToolUuid, changed);
        Utils::updateStringFromJson(object, k(IR::ToolName), item.ToolName, changed);
        Utils::updateStringFromJson(object, k(IR::uuid), item.uuid, changed);
        Utils::updateStringFromJson(object, k(IR::FormatItemName), item.FormatItemName, changed);
        Utils::updateIntFromJson(object, k(IR::FormatItemType), item.FormatItemType, changed);
        Utils::updateIntFromJson(object, k(IR::FormatItemIndex), item.FormatItemIndex, changed);
        Utils::updateIntFromJson(object, k(IR::FormatSubitemIndex), item.FormatSubitemIndex, changed);
        Utils::updateStringFromJson(object, k(IR::CustomString), item.CustomString, changed);
        Utils::updateIntFromJson(object, k(IR::CoordinateIndex), item.CoordinateIndex, changed);
        built.append(item);
    }
    items = built;
}

} // namespace XStruct

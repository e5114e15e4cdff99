// The template list of a project in JSON: templates, their elements, tools and output settings.
#include "model/templatelist_json.h"

#include "core/logger.h"
#include "core/utils_json.h"
#include "model/listlimits.h"
#include "model/tooldata_json.h"
#include "model/xenum.h"

#include <QJsonDocument>

namespace XStruct {

namespace {

using TK = XEnum::TemplateKey;
using EK = XEnum::ElementKey;

// Turns a key enumerator into its JSON key text. Reader and writer name the same enumerator, so
// the two directions can't drift apart in spelling. It is a template because one element object
// mixes keys from several XEnum enums.
template<typename E> QString k(E value)
{
    return XEnum::toQString(value);
}

// True when the project's templates, their elements and all their tools together keep within the limits.
bool templateListWithinLimits(const QJsonArray &templates)
{
    // The number of templates is checked before the loop, so the walk below covers only a list of
    // accepted length.
    if (!listWithinLimit(templates, MaxTemplatesPerProject, "TemplateList"))
        return false;
    // Summed over the whole project, not per element: two templates with one element of 60 tools
    // each count as 120 against the limit.
    int tools = 0;
    for (const QJsonValue &templ : templates) {
        // A template that is not an object, or has no element array, gives an empty array here and
        // adds nothing to the sum.
        const QJsonArray elements = templ.toObject().value(k(TK::ElementList)).toArray();
        if (!listWithinLimit(elements, MaxElementsPerTemplate, "ElementList"))
            return false;
        for (const QJsonValue &element : elements)
            tools += element.toObject().value(k(EK::ToolDataList)).toArray().size();
    }
    // Reaching the limit exactly is still accepted; only a larger sum is refused.
    const int limit = maxToolsPerProject();
    if (tools <= limit)
        return true;
    // The sum is checked here rather than by listWithinLimit, so this branch does its own logging
    // and noting. With 300 tools and a limit of 256 the note reads "TemplateList: ToolDataList
    // (300 > 256)".
    QLOG_WARN() << "TemplateList of" << tools << "tools refused, more than" << limit << "; its default is kept";
    RefusalCollector::note(QStringLiteral("TemplateList: ToolDataList (%1 > %2)").arg(tools).arg(limit));
    return false;
}

} // namespace

// Scalars are inserted directly, while nested records go through their own converters. A key added
// here needs its counterpart in elementFromJson, or the value is lost when the project is read
// again.
QJsonObject elementToJson(const ElementData &element)
{
    QJsonObject object;
    // Written as decimal text, not as a JSON number, like the time of a template.
    object.insert(k(EK::Time), QString::number(element.Time));
    object.insert(k(EK::ImgWidth), element.ImgWidth);
    object.insert(k(EK::ImgHeight), element.ImgHeight);
    object.insert(k(EK::ImgChannel), element.ImgChannel);
    object.insert(k(EK::ResultCondition), element.ResultCondition);
    object.insert(k(EK::OutputCondition), element.OutputCondition);
    object.insert(k(EK::ImageRenameSeparator), element.ImageRenameSeparator);
    object.insert(k(EK::SrcRawData), element.SrcRawData);
    object.insert(k(EK::SrcRawMd5), element.SrcRawMd5);
    object.insert(k(EK::SrcSavePath), element.SrcSavePath);
    object.insert(k(EK::OutputEnable), element.OutputEnable);
    object.insert(k(EK::FormatStringHidden), element.FormatStringHidden);
    object.insert(k(EK::HasMeasure), element.HasMeasure);
    object.insert(k(EK::EnableCustomLogical), element.EnableCustomLogical);
    object.insert(k(EK::ImageRenameEnable), element.ImageRenameEnable);
    object.insert(k(EK::UseProjectStatus), element.UseProjectStatus);

    object.insert(k(EK::CustomLogicalList), customLogicRulesToJson(element.CustomLogicalList));
    object.insert(k(EK::EnabelNumberSorting), element.EnabelNumberSorting);
    object.insert(k(EK::NumberSortingList), numberSortingRulesToJson(element.NumberSortingList));
    object.insert(k(XEnum::ImageRenameKey::ImageRenameFormatList),
                  imageRenameItemsToJson(element.ImageRenameFormatList));

    // The array is inserted even when the element has no tools, so the key is present in each
    // element object.
    QJsonArray tools;
    for (const ToolData &tool : element.ToolDataList)
        tools.append(toolDataToJson(tool));
    object.insert(k(EK::ToolDataList), tools);

    // The format list and its group info are two sibling keys here, but a single call,
    // readOutputFormatList, fills both members on the way back.
    object.insert(k(XEnum::OutputFormatListKey::OutputFormatList), outputFormatListToJson(element.OutputFormatList));
    object.insert(k(XEnum::OutputFormatListKey::GroupInfo), element.groupInfo.toProtocol());
    QLOG_DEBUG() << "element.groupInfo.toProtocol() "
                 << QString::fromUtf8(QJsonDocument(element.groupInfo.toProtocol()).toJson(QJsonDocument::Compact));
    object.insert(k(XEnum::StatusToolKey::StatusToolList), statusToolListToJson(element.StatusToolList));
    object.insert(k(XEnum::OutputConfigKey::OutputFormatDataMzWithStateList),
                  outputFormatWithStateListToJson(element.OutputFormatDataMzWithStateList));
    object.insert(k(XEnum::CompensationKey::CompensationDataList),
                  compensationListToJson(element.CompensationDataList));
    object.insert(k(XEnum::MeasureKey::Measures), measureListToJson(element.Measures));
    return object;
}

// Fills a default-constructed record, so a part that is not read keeps its default. The flag is
// handed on to each helper and never reset here, which lets a caller gather the outcome of many
// elements in one variable.
ElementData elementFromJson(const QJsonObject &object, bool &changed)
{
    ElementData element;
    Utils::updateUIntFromJson(object, k(EK::Time), element.Time, changed);
    Utils::updateIntFromJson(object, k(EK::ImgWidth), element.ImgWidth, changed);
    Utils::updateIntFromJson(object, k(EK::ImgHeight), element.ImgHeight, changed);
    Utils::updateIntFromJson(object, k(EK::ImgChannel), element.ImgChannel, changed);
    Utils::updateIntFromJson(object, k(EK::ResultCondition), element.ResultCondition, changed);
    Utils::updateIntFromJson(object, k(EK::OutputCondition), element.OutputCondition, changed);
    Utils::updateIntFromJson(object, k(EK::ImageRenameSeparator), element.ImageRenameSeparator, changed);
    Utils::updateStringFromJson(object, k(EK::SrcRawData), element.SrcRawData, changed);
    Utils::updateStringFromJson(object, k(EK::SrcRawMd5), element.SrcRawMd5, changed);
    Utils::updateStringFromJson(object, k(EK::SrcSavePath), element.SrcSavePath, changed);
    Utils::updateBoolFromJson(object, k(EK::OutputEnable), element.OutputEnable, changed);
    Utils::updateBoolFromJson(object, k(EK::FormatStringHidden), element.FormatStringHidden, changed);
    Utils::updateBoolFromJson(object, k(EK::HasMeasure), element.HasMeasure, changed);
    Utils::updateBoolFromJson(object, k(EK::EnableCustomLogical), element.EnableCustomLogical, changed);
    Utils::updateBoolFromJson(object, k(EK::ImageRenameEnable), element.ImageRenameEnable, changed);
    Utils::updateBoolFromJson(object, k(EK::UseProjectStatus), element.UseProjectStatus, changed);

    readCustomLogicRules(object, element.CustomLogicalList, changed);
    Utils::updateBoolFromJson(object, k(EK::EnabelNumberSorting), element.EnabelNumberSorting, changed);
    readNumberSortingRules(object, element.NumberSortingList, changed);
    readImageRenameItems(object, element.ImageRenameFormatList, changed);

    const QJsonArray tools = object.value(k(EK::ToolDataList)).toArray();
    // A refused tool list ends the reading at this point: the element comes back with the scalars
    // and rules read so far, no tools, and default output formats, status tools, compensation and
    // measures. parseTemplateList has already held the project's total to the same limit, so this
    // matters mainly to callers that pass in a single element.
    if (!listWithinLimit(tools, maxToolsPerProject(), "ToolDataList"))
        return element;
    // Entries keep their order, and one that is not an object still adds a tool record, so
    // positions in the list match those in the array.
    for (const QJsonValue &tool : tools)
        element.ToolDataList.append(toolDataFromJson(tool, changed));

    readOutputFormatList(object, element.OutputFormatList, element.groupInfo, changed);
    readStatusToolList(object, element.StatusToolList, changed);
    readOutputFormatWithStateList(object, element.OutputFormatDataMzWithStateList, changed);
    readCompensationList(object, element.CompensationDataList, changed);
    readMeasureList(object, element.Measures, changed);
    return element;
}

// Nests three levels: templates, their elements, and the tools inside elementToJson.
QJsonArray templateListToJson(QVector<TemplateData> templates)
{
    QJsonArray array;
    for (const TemplateData &data : templates) {
        // A template without elements is written with an empty array, and parseTemplateList then
        // drops it, so such a template does not survive a round trip.
        QJsonArray elements;
        for (const ElementData &element : data.ElementList)
            elements.append(elementToJson(element));
        QJsonObject object;
        object.insert(k(TK::Uuid), data.Uuid);
        object.insert(k(TK::Name), data.Name);
        object.insert(k(TK::Time), QString::number(data.Time));
        object.insert(k(TK::ElementList), elements);
        array.append(object);
    }
    return array;
}

// False has several meanings: no list in the project, a refused list, or a list whose values all
// equal the defaults. It can't be used to tell whether templates were appended.
bool parseTemplateList(QVector<TemplateData> &templates, QJsonObject project)
{
    bool changed = false;
    const QString listKey = k(XEnum::ProjectKey::TemplateList);
    if (!project.contains(listKey))
        return false;
    const QJsonArray array = project.value(listKey).toArray();
    // Checked before the first append, so a refused list leaves templates exactly as the caller
    // passed it, never half filled.
    if (!templateListWithinLimits(array))
        return false;
    for (const QJsonValue &value : array) {
        const QJsonObject object = value.toObject();
        TemplateData data;
        Utils::updateStringFromJson(object, k(TK::Uuid), data.Uuid, changed);
        Utils::updateStringFromJson(object, k(TK::Name), data.Name, changed);
        Utils::updateUIntFromJson(object, k(TK::Time), data.Time, changed);
        const QJsonArray elements = object.value(k(TK::ElementList)).toArray();
        // Comes after the identity fields are read, so a dropped template can still set changed:
        // one named "A" without elements makes the result true although nothing is appended.
        if (elements.isEmpty())
            continue;
        // An entry that is not an object becomes an empty one and still yields an element record.
        for (const QJsonValue &element : elements)
            data.ElementList.append(elementFromJson(element.toObject(), changed));
        templates.append(data);
    }
    return changed;
}

} // namespace XStruct

// Document text of the output configuration.
#include "outputmodel/formatviewdata.h"

#include "core/jsonparse.h"
#include "model/listlimits.h"

#include <initializer_list>
#include <stdexcept>

namespace dravel::om {
namespace {

// One list of the document: its path ("*" every entry of an array, "#1" its second entry) and its limit, those of
// the element records the configuration becomes.
struct ListLimit
{
    std::initializer_list<const char *> path;
    int (*limit)(); // taken at each read: the custom logic's follows the tools the settings let a project hold
    const char *what;
};

template<int Limit> int fixedLimit()
{
    return Limit;
}

const ListLimit Limits[] = {
    { { "stateItems" }, fixedLimit<XStruct::MaxOutputStates>, "stateItems" },
    { { "stateViewDatas" }, fixedLimit<XStruct::MaxOutputStates>, "stateViewDatas" },
    { { "extensionToolData", "measures" }, fixedLimit<XStruct::MaxMeasures>, "measures" },
    { { "deviceData", "measures" }, fixedLimit<XStruct::MaxMeasures>, "measures" },
    { { "extensionToolData", "statusTools" }, fixedLimit<XStruct::MaxStatusTools>, "statusTools" },
    { { "customLogicData", "listCustomLogicalData", "*", "assiociateToolList" },
      XStruct::maxLogicTools,
      "assiociateToolList" },
    { { "customLogicData", "listNumberSortingData", "*", "sourceList" },
      fixedLimit<XStruct::MaxSortSources>,
      "sourceList" },
    { { "imageRenameData", "listImageRenameFormatData" },
      fixedLimit<XStruct::MaxImageRenameParts>,
      "listImageRenameFormatData" },
    { { "outputFormatData", "outputFormatmMap", "*", "#1", "*", "formatDataItemList" },
      fixedLimit<XStruct::MaxOutputFormatItems>,
      "formatDataItemList" },
    { { "outputFormatDataMzList_display" },
      fixedLimit<XStruct::MaxOutputFormatItems>,
      "outputFormatDataMzList_display" },
};

// Whether every array the path reaches from value holds at most limit entries. Walks only the path, so its depth
// is the path's.
bool withinLimit(const Json &value, const char *const *step, const char *const *end, const ListLimit &limit)
{
    if (step == end)
        return !value.is_array() || XStruct::listWithinLimit(qint64(value.size()), limit.limit(), limit.what);
    const std::string name = *step;
    if (name == "*") {
        if (!value.is_array())
            return true;
        for (const Json &entry : value)
            if (!withinLimit(entry, step + 1, end, limit))
                return false;
        return true;
    }
    if (name[0] == '#') {
        const std::size_t index = std::size_t(name[1] - '0');
        return !value.is_array() || value.size() <= index || withinLimit(value[index], step + 1, end, limit);
    }
    if (!value.is_object())
        return true;
    const auto it = value.find(name);
    return it == value.end() || withinLimit(*it, step + 1, end, limit);
}

} // namespace

std::string formatViewDataToText(const FormatViewData &data)
{
    return Json(data).dump();
}

FormatViewData formatViewDataFromText(const std::string &text)
{
    // Writing, comparing or dumping a value walks it recursively: a deep one is refused before it is built.
    const QString tooDeep = core::jsonDepthError(text.data(), text.size());
    if (!tooDeep.isEmpty())
        throw std::runtime_error("output configuration refused: " + tooDeep.toStdString());
    const Json document = Json::parse(text);
    // A list longer than its records allow is refused before its records are built.
    for (const ListLimit &limit : Limits) {
        if (!withinLimit(document, limit.path.begin(), limit.path.end(), limit))
            throw ListTooLongError(std::string("output configuration refused: too long a list ") + limit.what);
    }
    return document.get<FormatViewData>();
}

} // namespace dravel::om

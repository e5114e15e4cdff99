// Writes an output configuration into the device-side output settings of a project element.
#include "outputmodel/elementoutput.h"

#include "outputmodel/deviceconversion.h"

#include "core/logger.h"

namespace dravel::om {

// Copies an output configuration into the output fields of a project element, one group at a time.
// writeOutputSettings drives the work and starts with writeOutputStates. It reads the formats from
// outputFormatmMap and not from the display list, so applyDisplayItemsToChosenState has to run on
// the same data beforehand if edits shown on the page are to reach the element. Nothing is kept
// between calls.
void applyDisplayItemsToChosenState(FormatViewData &data)
{
    if (data.choseStateType < 1 || data.choseStateType > 3)
        return;
    auto &map = data.outputFormatData.outputFormatmMap;
    // Looked up with find, so a state without an entry does not gain an empty one in the map.
    const auto found = map.find(data.choseStateType);
    if (found == map.end() || found->second.empty())
        return;
    found->second.front().formatDataItemList = data.outputFormatDataMzList_display;
}

void writeOutputStates(const OutputStateMap &states, XStruct::ElementData &element)
{
    // Cleared first, since the loop appends and a second write would otherwise double the entries.
    element.OutputFormatList.clear();
    for (auto it = states.cbegin(); it != states.cend(); ++it) {
        XStruct::OutputFormatItem item;
        // Only the map's value is copied here, not its key.
        item.Protocol = it.value();
        element.OutputFormatList.append(item);
    }
}

void writeOutputSettings(const FormatViewData &data, const OutputStateMap &states, XStruct::ElementData &element)
{
    writeOutputStates(states, element);

    const auto &map = data.outputFormatData.outputFormatmMap;
    const auto chosen = map.find(data.choseStateType);
    // A state without an entry writes an empty list, so formats of an earlier choice do not linger
    // in the element.
    element.OutputFormatDataMzWithStateList = chosen == map.end() ? QVector<XStruct::OutputFormatWithState>()
                                                                  : convertToOutputFormatStateList(chosen->second);
    QLOG_DEBUG() << "formatViewData.choseStateType" << data.choseStateType;
    element.OutputCondition = data.choseStateType;
    element.UseProjectStatus = data.useProjectStatus;

    const ExtensionToolData &extension = data.extensionToolData;
    // Only one of the two lists is refreshed, and the other may still hold older entries.
    // HasMeasure is therefore set in both branches, as it tells which list is current.
    if (extension.isMeasure) {
        element.Measures = convertToMeasureList(extension.measures);
        element.HasMeasure = true;
    } else {
        QLOG_DEBUG() << "output statusTools";
        element.StatusToolList.clear();
        for (const StatusToolData &tool : extension.statusTools)
            element.StatusToolList.append(convertToStatusTool(tool));
        element.HasMeasure = false;
    }

    const CustomLogicData &logic = data.customLogicData;
    element.NumberSortingList = convertToNumberSortingList(logic.listNumberSortingData);
    element.CustomLogicalList = convertToCustomLogicList(logic.listCustomLogicalData);
    // The rules above are written whether or not their switch is on, so turning a feature off does
    // not drop its rules.
    element.EnableCustomLogical = logic.isLogicSelect;
    element.EnabelNumberSorting = logic.isNumberSortingSelect;

    const ImageRenameData &rename = data.imageRenameData;
    element.ImageRenameFormatList.clear();
    for (const ImageRenameFormatData &part : rename.listImageRenameFormatData)
        element.ImageRenameFormatList.append(convertToImageRenameItem(part));
    element.ImageRenameEnable = rename.isRenameSelect;
    element.ImageRenameSeparator = rename.imageRenameSeparator;
}

} // namespace dravel::om

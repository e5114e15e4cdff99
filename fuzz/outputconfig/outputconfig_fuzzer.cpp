// Fuzz target: the stored output configuration reader, as the project loader runs it (parse, read,
// repair, every failure caught), followed by the writer. What was read must write, read back equal
// and write again to the same text. Everything read is then converted into the device records and
// output states a save and the test runs build, and the state views' expressions are built. Last, the
// format page's model is built from the record, with the record's own areas as the project's.
#include "outputmodel/deviceconversion.h"
#include "outputmodel/formatview.h"
#include "outputmodel/formatviewdata.h"
#include "outputmodel/outputstates.h"
#include "outputmodel/repair.h"
#include "outputmodel/stateview.h"
#include "outputmodel/toolitems.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

void convertEverything(const dravel::om::FormatViewData &data)
{
    namespace om = dravel::om;
    (void)om::convertToCompensationDataList({ data.compensationViewData });
    (void)om::convertToMeasureList(data.extensionToolData.measures);
    for (const om::StatusToolData &tool : data.extensionToolData.statusTools) {
        (void)om::convertToStatusTool(tool);
        (void)om::toolItemFromStatusTool(tool, true);
    }
    for (const auto &entry : data.outputFormatData.outputFormatmMap)
        (void)om::convertToOutputFormatStateList(entry.second);
    (void)om::convertToCustomLogicList(data.customLogicData.listCustomLogicalData);
    (void)om::convertToNumberSortingList(data.customLogicData.listNumberSortingData);
    for (const om::ImageRenameFormatData &part : data.imageRenameData.listImageRenameFormatData)
        (void)om::convertToImageRenameItem(part);

    om::OutputStateMap states;
    om::convertToOutputStates(data, states);
    om::buildMeasureRunState(data, states);
    for (const om::NumberSortingData &sorting : data.customLogicData.listNumberSortingData)
        om::buildNumberSortingRunState(sorting, states);
    for (const om::CustomLogicalData &logic : data.customLogicData.listCustomLogicalData)
        (void)om::toolItemFromCustomLogic(logic);
    for (const OutputStateData &state : states)
        (void)state.toProtocol();

    for (const om::StateViewData &viewData : data.stateViewDatas) {
        om::StateView view;
        view.setStateId("S0");
        view.setSeparator(",");
        view.setViewData(viewData);
        (void)view.expressionText();
    }
}

void buildFormatView(const dravel::om::FormatViewData &data)
{
    namespace om = dravel::om;
    om::FormatViewSources sources;
    sources.stored = data;
    if (!data.stateViewDatas.empty()) {
        sources.okTemplate.setViewData(data.stateViewDatas.front());
        sources.ngTemplate.setViewData(data.stateViewDatas.back());
    }
    sources.devices.setViewData(data.deviceData);
    sources.extensionTools.setViewData(data.extensionToolData);
    sources.outputFormat.setViewData(data.outputFormatData);
    sources.compensation.setViewData(data.compensationViewData);
    om::FormatView view = om::buildFormatView(sources);
    view.refreshStateTools();
    view.setToolRange("", 1, 1.0);
    view.setIoIndex(data.ioItem.outputIndex.empty() ? std::string() : data.ioItem.outputIndex.back().text);
    view.setIoCondition("S0");
    view.setIoDuration(1);
    const int states = static_cast<int>(view.data().stateItems.size());
    (void)view.stateDefs(states);
    view.addState(sources.okTemplate, "new");
    view.removeState(0);
    view.storeStateViewData(0, sources.okTemplate);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    dravel::om::FormatViewData read;
    try {
        read = dravel::om::formatViewDataFromText(text);
    } catch (const std::exception &) {
        return 0; // the loader falls back to the default configuration
    }
    dravel::om::repairFormatViewData(read);
    const std::string written = dravel::om::formatViewDataToText(read);
    const dravel::om::FormatViewData back = dravel::om::formatViewDataFromText(written);
    if (!(back == read) || dravel::om::formatViewDataToText(back) != written)
        std::abort();
    convertEverything(read);
    buildFormatView(read);
    return 0;
}

// The root record of a sensor's output configuration and its document text.
#pragma once

#include "outputmodel/customlogic.h"
#include "outputmodel/extensiontools.h"
#include "outputmodel/outputformats.h"
#include "outputmodel/shareditems.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace dravel::om {

// Inputs of a transform run, filled by the format page; never part of the document.
struct CompensationTransformData
{
    std::vector<CompensationSourceDataItem> compensationSourceDataItemList;
    VisualTeachingData visualTeachingData;
    EndTeachingData endTeachingData;
    std::vector<double> templatePos;
};

struct FormatViewData
{
    int add = 0;
    int test = 0;
    std::string formatViewVersion = "1.0.0";
    IOItem ioItem;
    bool handEyeTrans = false;
    bool pixTrans = false;
    bool enableOutput = false;
    std::vector<StateItem> stateItems;
    std::vector<StateViewData> stateViewDatas;
    bool groupHost = false;
    CheckedList delimiterCombo;
    GroupData groupData;
    DeviceData deviceData;
    OutputFormatData outputFormatData;
    bool edited = false;
    int choseStateType = 0;
    std::vector<FormatDataItem> outputFormatDataMzList_display;
    ExtensionToolData extensionToolData;
    MeasureData tmpMeasureData;
    CustomLogicData customLogicData;
    ImageRenameData imageRenameData;
    CompensationViewData compensationViewData;
    CompensationTransformData compensationTransformData;
    bool useProjectStatus = false;

    static auto binding()
    {
        using F = FormatViewData;
        return std::make_tuple(
            field("add", &F::add), field("test", &F::test), field("ioItem", &F::ioItem),
            field("handEyeTrans", &F::handEyeTrans), field("formatViewVersion", &F::formatViewVersion),
            field("pixTrans", &F::pixTrans), field("enableOutput", &F::enableOutput),
            field("stateItems", &F::stateItems), field("groupHost", &F::groupHost),
            field("delimiterCombo", &F::delimiterCombo), field("stateViewDatas", &F::stateViewDatas),
            field("groupData", &F::groupData), field("deviceData", &F::deviceData), field("edited", &F::edited),
            field("outputFormatData", &F::outputFormatData), field("choseStateType", &F::choseStateType),
            field("outputFormatDataMzList_display", &F::outputFormatDataMzList_display),
            field("tmpMeasureData", &F::tmpMeasureData), field("customLogicData", &F::customLogicData),
            field("imageRenameData", &F::imageRenameData), field("extensionToolData", &F::extensionToolData),
            field("compensationViewData", &F::compensationViewData), field("useProjectStatus", &F::useProjectStatus));
    }
};

// The compact document text (raw UTF-8, invalid UTF-8 rejected with the library's error).
std::string formatViewDataToText(const FormatViewData &data);
// A readable document with a list longer than its records take: a whole record of a larger configuration, not a
// damaged one.
struct ListTooLongError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// Parses and reads a document; throws whatever the parser or a reader throws, std::runtime_error for a text nested
// deeper than any configuration is (checked before the parser builds anything) and ListTooLongError.
FormatViewData formatViewDataFromText(const std::string &text);

} // namespace dravel::om

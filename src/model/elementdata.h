// One element of a template: its source picture, its tools and its output settings.
#pragma once

#include "model/compensationdata.h"
#include "model/devicegroup.h"
#include "model/measurelist.h"
#include "model/outputsettings.h"
#include "model/ruleblocks.h"
#include "model/tooldata.h"

#include <QString>
#include <QVector>

namespace XStruct {

// NOLINTNEXTLINE(clang-analyzer-optin.performance.Padding): in the order of the keys; one record a template
struct ElementData
{
    quint32 Time = 0; // seconds since 1970-01-01 UTC at which the picture was registered
    int ImgWidth = 0;
    int ImgHeight = 0;
    int ImgChannel = 0;
    int ResultCondition = 0; // XEnum::ResultConditionType
    QString SrcRawData; // raw pixel bytes of the source picture, Base64
    QString SrcRawMd5;
    QString SrcSavePath; // path of the picture file on the device
    XStruct::ToolDataList ToolDataList;
    QVector<OutputFormatItem> OutputFormatList;
    QVector<OutputFormatWithState> OutputFormatDataMzWithStateList;
    QVector<CompensationData> CompensationDataList;
    bool HasMeasure = false;
    QVector<MeasureData> Measures;
    QVector<StatusToolData> StatusToolList;
    bool FormatStringHidden = false;
    GroupInfoData groupInfo;
    int OutputCondition = 0; // XEnum::OutputConditionType
    bool OutputEnable = false;
    bool EnableCustomLogical = false;
    CustomLogicRules CustomLogicalList;
    bool EnabelNumberSorting = false;
    NumberSortingRules NumberSortingList;
    bool ImageRenameEnable = false;
    int ImageRenameSeparator = 0;
    QVector<ImageRenameItem> ImageRenameFormatList;
    bool UseProjectStatus = false;
};

using ElementDataList = QVector<ElementData>;

} // namespace XStruct

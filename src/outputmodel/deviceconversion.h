// One-way conversions of the output configuration's records into the device records of a project element.
#pragma once

#include "outputmodel/customlogic.h"
#include "outputmodel/extensiontools.h"
#include "outputmodel/outputformats.h"
#include "outputmodel/shareditems.h"

#include "model/compensationdata.h"
#include "model/measurelist.h"
#include "model/outputsettings.h"
#include "model/outputstate.h"
#include "model/ruleblocks.h"

#include <QVector>

#include <array>
#include <vector>

namespace dravel::om {

// Each device record carries the first three sources that exist; missing ones stay default sources.
QVector<XStruct::CompensationData> convertToCompensationDataList(const std::vector<CompensationViewData> &views);
// The device record's MeaIndex stays empty and its points carry no tool base name.
QVector<XStruct::MeasureData> convertToMeasureList(const std::vector<MeasureData> &measures);
XStruct::StatusToolData convertToStatusTool(const StatusToolData &statusTool);
QVector<XStruct::OutputFormatWithState> convertToOutputFormatStateList(const std::vector<StateFormatData> &states);
XStruct::OutputFormatData convertToOutputFormatItem(const FormatDataItem &item);
XStruct::CustomLogicRules convertToCustomLogicList(const std::array<CustomLogicalData, 4> &logics);
// A number-sorting source keeps its index as the device source's SourceKind, which the device JSON leaves out.
XStruct::NumberSortingRules convertToNumberSortingList(const std::array<NumberSortingData, 4> &sortings);
XStruct::ImageRenameItem convertToImageRenameItem(const ImageRenameFormatData &part);
OutputStatePost convertToStatePost(const PostBlobData &post);

} // namespace dravel::om

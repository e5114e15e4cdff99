// The project the sensor runs for a single test of a compensation, a transform, a measurement or a number sorting.
#include "output/mzoutputmidware.h"

#include "model/configdata.h"
#include "model/tooltyperecord.h"
#include "outputmodel/deviceconversion.h"
#include "outputmodel/elementoutput.h"
#include "outputmodel/outputstates.h"

#include "core/logger.h"

#include <QJsonObject>

#include <array>
#include <vector>

namespace om = dravel::om;

namespace {

// Builds and sends the project for a single test run. sendTestOutputConfig first refuses input it
// could not index, then prepares the output states and the format items of the tested kind. It
// lets requestTemplates write them into copies of the templates and sends these with a calibration
// chosen for the kind. The helpers above it each describe what the tested output prints; the
// project in m_configData is only read.
constexpr int measureItemType = 41;
constexpr int numberSortingItemType = 45;
constexpr int allStatesCondition = 1;

std::vector<om::FormatDataItem> compensationItems(const std::vector<om::CompensationSourceDataItem> &sources,
                                                  int separator)
{
    std::vector<om::FormatDataItem> items;
    // Reads exactly three sources; sendTestOutputConfig refuses a shorter list before it gets
    // here, and further sources are ignored.
    for (size_t i = 0; i < 3; ++i) {
        const om::CompensationSourceDataItem &source = sources[i];
        om::FormatDataItem item;
        item.toolUuid = source.toolUuid;
        item.formatUuid = source.sourceUuid;
        item.tool_ip = source.tool_ip;
        item.tool_type = source.tool_type;
        item.toolMode = source.toolMode;
        item.formatItemType = source.toolItemType;
        item.seperatorIndex = separator;
        // The first two sources get 5 and the third gets 3. The third is the value that
        // sendCompensationTransform sends as the angle.
        item.formatItemShowTypeIndex = i < 2 ? 5 : 3;
        items.push_back(item);
    }
    return items;
}

om::FormatDataItem measureItem(const om::MeasureData &measure, bool pixelToWorld)
{
    om::FormatDataItem item;
    item.toolUuid = item.formatUuid = measure.measureUuid;
    item.tool_ip = measure.meaIp;
    item.tool_type = measure.measureType;
    item.formatItemType = measureItemType;
    item.formatItemShowTypeIndex = 3;
    // With imageUnitType 0 the index is 0 whatever the calibration says. With imageUnitType 1 it
    // is 2 when pixelToWorld is set and 1 when it is not.
    item.coordinateIndex = measure.imageUnitType == 0 ? 0 : (pixelToWorld ? 2 : 1);
    return item;
}

om::FormatDataItem numberSortingItem(const om::NumberSortingData &sorting)
{
    om::FormatDataItem item;
    item.toolUuid = item.formatUuid = sorting.uuid;
    item.tool_type
        = XEnum::toQString(ToolTypes::typeOfOutputTool(XEnum::OutputToolType::NumberSortingTool)).toStdString();
    item.formatItemType = numberSortingItemType;
    item.formatItemShowTypeIndex = 1;
    return item;
}

} // namespace

// Returns false without sending anything when the input does not fit the kind, and true once the
// request has been handed on. The value of sorting matters only for NumberSorting; the other kinds
// may pass an empty one.
bool MZOutputMidWare::sendTestOutputConfig(OutputTestKind kind, const om::FormatViewData &data,
                                           const om::NumberSortingData &sorting)
{
    const bool compensation = kind == OutputTestKind::Compensation || kind == OutputTestKind::CompensationTransform;
    const std::vector<om::CompensationSourceDataItem> &sources
        = data.compensationTransformData.compensationSourceDataItemList;
    if (compensation && sources.size() < 3)
        return false;
    // The index counts from 1 and the array of four from 0: index 4 gives slot 3, while 0 gives -1
    // and is refused. With an empty template list the slot is never used, so any value passes.
    const int slot = sorting.index - 1;
    if (kind == OutputTestKind::NumberSorting && (slot < 0 || slot > 3)
        && !m_configData->currentProjectConfig().TemplateList.isEmpty())
        return false;

    om::OutputStateMap states;
    std::vector<om::FormatDataItem> items;
    if (compensation) {
        om::convertToOutputStates(data, states);
        // The two compensation kinds differ in the separator: 0 for the plain one, 1 for the
        // transform.
        items = compensationItems(sources, kind == OutputTestKind::Compensation ? 0 : 1);
    } else if (kind == OutputTestKind::Measure) {
        om::buildMeasureRunState(data, states);
        items = { measureItem(data.tmpMeasureData, m_calibConf.PixelToWorldEnable) };
    } else {
        om::buildNumberSortingRunState(sorting, states);
        items = { numberSortingItem(sorting) };
    }
    // One entry named "All" holds the tested items, and OutputCondition is set to
    // allStatesCondition to go with it.
    const QVector<XStruct::OutputFormatWithState> formats
        = om::convertToOutputFormatStateList({ om::StateFormatData { "All", items } });

    const QVector<XStruct::TemplateData> templates = requestTemplates([&](XStruct::ElementData &element) {
        om::writeOutputStates(states, element);
        element.OutputFormatDataMzWithStateList = formats;
        element.OutputCondition = allStatesCondition;
        QLOG_DEBUG() << "formatViewData.choseStateType" << data.choseStateType;
        switch (kind) {
        case OutputTestKind::Compensation:
        case OutputTestKind::CompensationTransform: {
            element.Measures = om::convertToMeasureList(data.extensionToolData.measures);
            // Only the sources are filled in; the teaching poses and the rest keep the defaults of
            // CompensationViewData.
            om::CompensationViewData tested;
            tested.compensationSourceDataItemList = sources;
            element.CompensationDataList = om::convertToCompensationDataList({ tested });
            break;
        }
        case OutputTestKind::Measure:
            // The measurement under test replaces the element's whole list, so the project's other
            // measurements are not part of this run.
            element.Measures = om::convertToMeasureList({ data.tmpMeasureData });
            element.HasMeasure = element.FormatStringHidden = element.UseProjectStatus = true;
            break;
        case OutputTestKind::NumberSorting: {
            // A copy of the four edited sortings, in which the tested one takes its slot. With
            // index 2, entry 1 is replaced and entries 0, 2 and 3 stay as edited.
            std::array<om::NumberSortingData, 4> sortings = data.customLogicData.listNumberSortingData;
            sortings[static_cast<size_t>(slot)] = sorting;
            element.NumberSortingList = om::convertToNumberSortingList(sortings);
            element.EnabelNumberSorting = true;
            break;
        }
        }
    });

    QJsonObject calibration;
    if (compensation) {
        calibration = m_configData->calibrationToJson(m_calibConf);
        const QString handEye = QStringLiteral("HandEyeTransFormEnable");
        QLOG_DEBUG() << handEye << calibration.value(handEye).toBool();
        // insert replaces the existing value, so the hand-eye transform is off for this run while
        // m_calibConf keeps its own setting.
        calibration.insert(handEye, false);
        QLOG_DEBUG() << "calib json: " << calibration;
    } else if (kind == OutputTestKind::Measure && data.tmpMeasureData.imageUnitType == 1) {
        calibration = m_configData->calibrationToJson(m_calibConf);
    } else {
        // Number sorting, and measurements whose imageUnitType is not 1, run with a default
        // calibration and not the project's.
        calibration = m_configData->calibrationToJson(XStruct::CalibrationConfig());
    }
    sendSetRequest(templates, calibration);
    return true;
}

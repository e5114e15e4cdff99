// Tool record <-> tool object (one entry of an element's "ToolDataList").
#include "model/tooldata_json.h"

#include "model/ocrdata_json.h"
#include "model/roidata_json.h"
#include "model/scancodedata_json.h"
#include "model/tooljson_fields.h"
#include "model/tooljson_keys.h"

#include <vector>

namespace XStruct {

namespace {

using ToolField = ToolJson::Field<ToolData>;

// The plain keyed members of the record. Built once; read-only afterwards.
const std::vector<ToolField> &parameterFields()
{
// Makes one table row from a single name: F(AngleStart, ToolJson::Direction::Both) pairs
// TOOL_KEY(AngleStart) with &ToolData::AngleStart. As key and member come from the same token,
// they can't be mismatched in a row, and a name that ToolData lacks does not compile. The member's
// name is therefore part of the JSON format: renaming it in the struct means dealing with the key
// as well.
#define F(name, direction)                                                                                             \
    ToolField                                                                                                          \
    {                                                                                                                  \
        TOOL_KEY(name), &ToolData::name, direction                                                                     \
    }
    // A member with no row here is neither written nor read by the table, so a new plain parameter
    // of ToolData needs a row besides its declaration. Two rows work in one direction only:
    // PatternRawData goes out but is not taken back, so a tool read from JSON has it empty, and
    // TraincvMat is taken in but does not appear in the object written. The order of the rows does
    // not show in the output, since QJsonObject keeps its keys sorted. Members with converters of
    // their own (regions, OCR, scan code) are handled in toolDataToJson and toolDataFromJson
    // instead.
    static const std::vector<ToolField> table = {
        F(Uuid, ToolJson::Direction::Both),
        F(Name, ToolJson::Direction::Both),
        F(Time, ToolJson::Direction::Both),
        F(Level, ToolJson::Direction::Both),
        F(Type, ToolJson::Direction::Both),
        F(PatternPath, ToolJson::Direction::Both),
        F(PatternMd5, ToolJson::Direction::Both),
        F(PatternRawData, ToolJson::Direction::WriteOnly),
        F(Sensitivity, ToolJson::Direction::Both),
        F(Sensitivity_, ToolJson::Direction::Both),
        F(Similarity, ToolJson::Direction::Both),
        F(AngleStart, ToolJson::Direction::Both),
        F(AngleEnd, ToolJson::Direction::Both),
        F(CounterConditionLeft, ToolJson::Direction::Both),
        F(CounterConditionRight, ToolJson::Direction::Both),
        F(CounterSearchMax, ToolJson::Direction::Both),
        F(AreaLow, ToolJson::Direction::Both),
        F(AreaHigh, ToolJson::Direction::Both),
        F(AllAreaLow, ToolJson::Direction::Both),
        F(AllAreaHigh, ToolJson::Direction::Both),
        F(StraightLow, ToolJson::Direction::Both),
        F(StraightHigh, ToolJson::Direction::Both),
        F(CircleRangeLow, ToolJson::Direction::Both),
        F(CircleRangeHigh, ToolJson::Direction::Both),
        F(CircleRadiusLow, ToolJson::Direction::Both),
        F(CircleRadiusHigh, ToolJson::Direction::Both),
        F(CircleDiameterLow, ToolJson::Direction::Both),
        F(CircleDiameterHigh, ToolJson::Direction::Both),
        F(DiameterValidateMode, ToolJson::Direction::Both),
        F(CircularityValidateMode, ToolJson::Direction::Both),
        F(CircularityThreshold, ToolJson::Direction::Both),
        F(Polarity, ToolJson::Direction::Both),
        F(EdgeDetection, ToolJson::Direction::Both),
        F(GrayLow, ToolJson::Direction::Both),
        F(GrayHigh, ToolJson::Direction::Both),
        F(FilterResult, ToolJson::Direction::Both),
        F(Timeout, ToolJson::Direction::Both),
        F(OutputType, ToolJson::Direction::Both),
        F(LinearThreshold, ToolJson::Direction::Both),
        F(EdgeThreshold, ToolJson::Direction::Both),
        F(PolarityEdgePairFirst, ToolJson::Direction::Both),
        F(PolarityEdgePairSecond, ToolJson::Direction::Both),
        F(EdgePairSelectMode, ToolJson::Direction::Both),
        F(EdgePairDistanceRangeMin, ToolJson::Direction::Both),
        F(EdgePairDistanceRangeMax, ToolJson::Direction::Both),
        F(EdgePairAngleMin, ToolJson::Direction::Both),
        F(EdgePairAngleMax, ToolJson::Direction::Both),
        F(AdaptParamEnable, ToolJson::Direction::Both),
        F(AdaptLineParamEnable, ToolJson::Direction::Both),
        F(TransitionWidth, ToolJson::Direction::Both),
        F(RadiusError, ToolJson::Direction::Both),
        F(FindMode, ToolJson::Direction::Both),
        F(CenterX, ToolJson::Direction::Both),
        F(CenterY, ToolJson::Direction::Both),
        F(FirstTransition, ToolJson::Direction::Both),
        F(SecondTransition, ToolJson::Direction::Both),
        F(WidthLow, ToolJson::Direction::Both),
        F(WidthHigh, ToolJson::Direction::Both),
        F(RotateAngle, ToolJson::Direction::Both),
        F(Smoothness, ToolJson::Direction::Both),
        F(FitMode, ToolJson::Direction::Both),
        F(SelectionMode, ToolJson::Direction::Both),
        F(CaliperWidth, ToolJson::Direction::Both),
        F(CaliperNum, ToolJson::Direction::Both),
        F(LimitedError, ToolJson::Direction::Both),
        F(AngleThreshold, ToolJson::Direction::Both),
        F(AreaCount, ToolJson::Direction::Both),
        F(BoundaryMode, ToolJson::Direction::Both),
        F(ReverseFlag, ToolJson::Direction::Both),
        F(MorphType, ToolJson::Direction::Both),
        F(MorphSize, ToolJson::Direction::Both),
        F(TargetNumLow, ToolJson::Direction::Both),
        F(TargetNumHigh, ToolJson::Direction::Both),
        F(OperationType, ToolJson::Direction::Both),
        F(OperationSize, ToolJson::Direction::Both),
        F(UseMainImage, ToolJson::Direction::Both),
        F(AbsAreaLow, ToolJson::Direction::Both),
        F(AbsAreaHigh, ToolJson::Direction::Both),
        F(HReverse, ToolJson::Direction::Both),
        F(PickCount, ToolJson::Direction::Both),
        F(MergeBlobFlag, ToolJson::Direction::Both),
        F(BlobDistance, ToolJson::Direction::Both),
        F(ModeType, ToolJson::Direction::Both),
        F(FollowAngleLow, ToolJson::Direction::Both),
        F(FollowAngleHigh, ToolJson::Direction::Both),
        F(PerformMode, ToolJson::Direction::Both),
        F(OverlapRatio, ToolJson::Direction::Both),
        F(DetectNum, ToolJson::Direction::Both),
        F(DetectType, ToolJson::Direction::Both),
        F(DistanceThreshold, ToolJson::Direction::Both),
        F(RunMode, ToolJson::Direction::Both),
        F(ClsThreshold, ToolJson::Direction::Both),
        F(IncreaseCircle, ToolJson::Direction::Both),
        F(DecreaseCircle, ToolJson::Direction::Both),
        F(OffsetX, ToolJson::Direction::Both),
        F(OffsetY, ToolJson::Direction::Both),
        F(XToolUuid, ToolJson::Direction::Both),
        F(YToolUuid, ToolJson::Direction::Both),
        F(AngleToolUuid, ToolJson::Direction::Both),
        F(BenchmarkX, ToolJson::Direction::Both),
        F(BenchmarkY, ToolJson::Direction::Both),
        F(BenchmarkAngle, ToolJson::Direction::Both),
        F(MaskWidth, ToolJson::Direction::Both),
        F(MaskHeight, ToolJson::Direction::Both),
        F(CorrMaskData, ToolJson::Direction::Both),
        F(CorrMaskMd5, ToolJson::Direction::Both),
        F(CorrMaskPath, ToolJson::Direction::Both),
        F(TraincvMat, ToolJson::Direction::ReadOnly),
        F(CustomParamsEnable, ToolJson::Direction::Both),
        F(IgnorePolarityEnable, ToolJson::Direction::Both),
        F(PassLevelCount, ToolJson::Direction::Both),
        F(ScoreThreshold, ToolJson::Direction::Both),
        F(FixBenchmarkX, ToolJson::Direction::Both),
        F(FixBenchmarkY, ToolJson::Direction::Both),
        F(FixBenchmarkAngle, ToolJson::Direction::Both),
        F(WidthRecognitionStrategy, ToolJson::Direction::Both),
        F(WidthThresholdLeft, ToolJson::Direction::Both),
        F(WidthThresholdRight, ToolJson::Direction::Both),
        F(WidthEdgeAdjustIndex, ToolJson::Direction::Both),
        F(WidthEdgeAdjustValue, ToolJson::Direction::Both),
        F(WidthEdgeValue, ToolJson::Direction::Both),
        F(WidthEdgeSensitivityLevel, ToolJson::Direction::Both),
        F(edgeStrategy, ToolJson::Direction::Both),
        F(DetectStrategy, ToolJson::Direction::Both),
        F(CircleEdgeType, ToolJson::Direction::Both),
        F(CircleEdgeSensitivity, ToolJson::Direction::Both),
        F(RadiusRangeLow, ToolJson::Direction::Both),
        F(RadiusRangeHigh, ToolJson::Direction::Both),
        F(RadiusThresholdLow, ToolJson::Direction::Both),
        F(RadiusThresholdHigh, ToolJson::Direction::Both),
        F(TargetRadius, ToolJson::Direction::Both),
        F(GetSmaller, ToolJson::Direction::Both),
        F(GetLarger, ToolJson::Direction::Both),
        F(HLow, ToolJson::Direction::Both),
        F(HHigh, ToolJson::Direction::Both),
        F(SLow, ToolJson::Direction::Both),
        F(SHigh, ToolJson::Direction::Both),
        F(VLow, ToolJson::Direction::Both),
        F(VHigh, ToolJson::Direction::Both),
        F(Reverse, ToolJson::Direction::Both),
        F(AllLowArea, ToolJson::Direction::Both),
        F(AllHighArea, ToolJson::Direction::Both),
        F(UseVThreshold, ToolJson::Direction::Both),
        F(Strategy, ToolJson::Direction::Both),
        F(H, ToolJson::Direction::Both),
        F(S, ToolJson::Direction::Both),
        F(V, ToolJson::Direction::Both),
    };
#undef F
    // The reference stays valid until the program ends, as the table is a function-local static.
    // It is built on the first call, and C++ guarantees that this happens once even when threads
    // call at the same time.
    return table;
}

// The multi-class tool's members, keyed directly in the tool object.
const std::vector<ToolField> &sampleClassifierFields()
{
// Like F, but the key comes from SAMPLE_KEY and no direction is named, so each row takes the
// default that Field gives it. Both macros are undefined right after their table, which keeps such
// short names from altering later code.
#define S(name)                                                                                                        \
    ToolField                                                                                                          \
    {                                                                                                                  \
        SAMPLE_KEY(name), &ToolData::name                                                                              \
    }
    // None of these members has a row in parameterFields. Keep it so: a member listed in both
    // tables would be converted twice, and with equal keys the later write would replace the
    // earlier one.
    static const std::vector<ToolField> table = {
        S(ConfidenceThreshold), S(SampleRois), S(NeedCrop),          S(IsRunningCrop),
        S(NeedTrain),           S(NeedRun),    S(ResigteredSamples),
    };
#undef S
    return table;
}

} // namespace

// Builds one flat object from the two tables and then adds three nested blocks. toolDataFromJson
// is the mirror image, so a block added to one needs a matching line in the other.
QJsonObject toolDataToJson(const ToolData &tool)
{
    QJsonObject object;
    // Both tables write into the same object, so the classifier's keys stand beside the plain
    // parameters instead of in a block of their own.
    ToolJson::writeFields(parameterFields(), tool, object);
    ToolJson::writeFields(sampleClassifierFields(), tool, object);
    // The regions need a converter because they are a list of records, not a single value that a
    // table row could carry.
    object.insert(TOOL_KEY(RoiDataList), roiDataListToJson(tool.RoiDataList));
    // The key is OcrData while the member is ocrData, and the scan code block differs in the same
    // way. A row made by F needs key and member to share one spelling, so these keys are written
    // out by hand here and again in the reader.
    object.insert(TOOL_KEY(OcrData), ocrDataToJson(tool.ocrData));
    object.insert(TOOL_KEY(ScanCodeData), scanCodeDataToJson(tool.scanCodeData));
    return object;
}

// Returns a record whatever the entry holds, so the caller gets one tool per array entry. The flag
// is only passed on to the readers and never cleared here, so it can gather the outcome over a
// whole list of tools.
ToolData toolDataFromJson(const QJsonValue &entry, bool &changed)
{
    const QJsonObject object = entry.toObject(); // not an object: empty
    // The initial values in ToolData are the baseline for the flag. Sensitivity starts at 80, for
    // instance, so reading 80 is no change while reading 95 is one. Altering a default in the
    // struct therefore also alters which stored tools count as changed.
    ToolData tool;
    ToolJson::readFields(parameterFields(), object, tool, changed);
    // The three nested members are replaced as a whole by what their converters return. When the
    // key is absent, object.value gives an undefined value, so each converter has to cope with
    // that as well as with the wrong JSON type.
    tool.RoiDataList = roiDataListFromJson(object.value(TOOL_KEY(RoiDataList)), changed);
    tool.ocrData = ocrDataFromJson(object.value(TOOL_KEY(OcrData)), changed);
    tool.scanCodeData = scanCodeDataFromJson(object.value(TOOL_KEY(ScanCodeData)), changed);
    // Reads from the tool object itself, matching the flat layout of the writer. Its place after
    // the nested blocks has no effect on the result, because the two tables and the three blocks
    // fill different members.
    ToolJson::readFields(sampleClassifierFields(), object, tool, changed);
    return tool;
}

} // namespace XStruct

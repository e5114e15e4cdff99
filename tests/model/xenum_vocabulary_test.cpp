// The whole vocabulary: every enum with its names, the wire spellings and shared names.
#include "model/xenum.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <type_traits>

namespace {

// Expected facts about one enum beside a pointer to its real tables. The enum's type is gone once
// a row is built, which lets enums of different types share one vector and one checking loop.
struct VocabularyRow
{
    const char *enumName;
    // Comes from EnumInfo, while enumName comes from the ROW macro; the test compares the two to
    // tie the type to its registered name.
    const char *declaredName;
    std::size_t nameCount;
    // Not owned: it points at the object that tables<E>() returns by reference, so that object has
    // to outlive the rows.
    const XEnum::EnumTables *tables;
    // First and last go by position in the declaration, not by value: the last name of Parity is
    // UnknowParity, whose value of -1 is its lowest.
    const char *firstName;
    const char *lastName;
    // When false, lowest and highest are not read, and the rows concerned pass 0 for both. That
    // covers enums with gaps, such as Parity, and falling ones, such as OkNg with OK before NG =
    // 0.
    bool contiguous; // values run lowest..highest in declaration order
    int32_t lowest;
    int32_t highest;
};

// E appears in no parameter and cannot be deduced, so the caller has to name it; ROW does that.
template<typename E>
VocabularyRow row(const char *enumName, std::size_t count, const char *first, const char *last, bool contiguous,
                  int32_t lowest, int32_t highest)
{
    return VocabularyRow {
        enumName, XEnum::EnumInfo<E>::typeName, count, &XEnum::tables<E>(), first, last, contiguous, lowest, highest
    };
}

// The type and its text come from the same token, so a row cannot name one enum and check another.
// The remaining arguments go to row() unchanged: name count, first name, last name, contiguous,
// lowest, highest.
#define ROW(E, ...) row<XEnum::E>(#E, __VA_ARGS__)

// The rows are built on the first call and the same vector is returned afterwards. Being local to
// the function, it does not ask for the tables during static initialisation, when the order
// between source files is not fixed.
const std::vector<VocabularyRow> &vocabulary()
{
    // A new enum needs a row here and a higher total in the test below; a new name changes the
    // count and, for a contiguous enum, the highest value too. Appending one name to MessageKey
    // would turn 20 and 19 into 21 and 20, and the last name would change with them. The order of
    // the rows does not matter to the test.
    static const std::vector<VocabularyRow> rows = {
        // messages and orders
        ROW(MessageKey, 20, "Order", "SchemeRunMode", true, 0, 19),
        ROW(CommuniInfoKey, 9, "CommPort", "HasUdp", true, 0, 8),
        ROW(MessageInfoKey, 3, "Msgcode", "Strobe", true, 0, 2),
        ROW(ResponseCodeKey, 1, "Msgcode", "Msgcode", true, 0, 0),
        ROW(ContentKey, 16, "ConcreteReply", "ScanCodeToolMaxNumber", true, 0, 15),
        ROW(RequestParamKey, 15, "Default", "ProjectType", true, 0, 14),
        ROW(OrderKey, 87, "Get", "NewTrainFile", true, 0, 86),
        ROW(DeviceSearchMethod, 7, "RequestInfo", "ProjectDeleteReply", true, 0, 6),
        ROW(SetNetInfoKey, 2, "Devices", "ModelCommuni", true, 0, 1),
        ROW(StorageInfoKey, 2, "TotalSize", "AvailableSize", true, 0, 1),
        ROW(SyncTimeKey, 3, "TimeSec", "Time", true, 0, 2),
        ROW(OfflineImageKey, 1, "OfflineImageData", "OfflineImageData", true, 0, 0),
        ROW(CopyToolKey, 4, "SourceToolFile", "SourceToolType", true, 0, 3),
        ROW(TemplateImageKey, 3, "ImageSourceData", "OnlyRemoveTemplate", true, 0, 2),
        ROW(OrderDataKey, 5, "Order", "Data3", true, 0, 4),
        ROW(GetToolsKey, 1, "GetTools", "GetTools", true, 0, 0),
        // device, network and communication
        ROW(DeviceConfigKey, 11, "DeviceInfo", "ProjectConfig", true, 0, 10),
        ROW(DeviceInfoKey, 16, "RunningModel", "ModelDetail", true, 0, 15),
        ROW(DeviceModel, 9, "Default", "MZB", true, 0, 8),
        ROW(AuthorityInfoKey, 4, "IsOpenLock", "ImageRotate", true, 0, 3),
        ROW(ImagePreviewKey, 1, "IsPreview", "IsPreview", true, 0, 0),
        ROW(DeviceNetKey, 43, "ClientNum", "ProjectDeleteReplyVal", true, 0, 42),
        ROW(TcpKey, 20, "TcpStatus", "RtnACKEnable", true, 0, 19),
        ROW(SerialKey, 9, "SerialStatus", "SerialRtnACK", true, 0, 8),
        ROW(ModbusKey, 49, "ModbusTcpStatus", "NetAckOutputLength", true, 0, 48),
        ROW(MelsecKey, 12, "NetInputAddr", "mcStatus", true, 0, 11),
        ROW(FinsKey, 11, "finsStatus", "FinsTcpUdp", true, 0, 10),
        ROW(EipKey, 5, "EipStatus", "EipOutputSize", true, 0, 4),
        ROW(ProfinetKey, 4, "profinetStatus", "ProfinetTimeout", true, 0, 3),
        ROW(Parity, 6, "NoParity", "UnknowParity", false, 0, 0),
        ROW(TcpLinkKey, 6, "TcpType", "TcpClientUnlink", true, 0, 5),
        ROW(TransmitMode, 4, "INVALID", "OnlyStatus", true, 0, 3),
        // projects, templates and elements
        ROW(ProjectKey, 21, "Uuid", "ProjectVersion", true, 0, 20),
        ROW(ProjectModel, 3, "Default", "EditProject", true, 0, 2),
        ROW(ProjectType, 3, "General", "AutoLoc", false, 0, 0),
        ROW(CameraKey, 22, "Gain", "Gamma", true, 0, 21),
        ROW(AutoParamKey, 3, "AE_Enable", "ROI", true, 0, 2),
        ROW(SearchRoiKey, 1, "SearchRoi", "SearchRoi", true, 0, 0),
        ROW(CaptureKey, 6, "capturePath", "captureNum", true, 0, 5),
        ROW(CalibrationKey, 22, "Length", "TimeOut", true, 0, 21),
        ROW(VgrState, 5, "Connect", "ExportCalib", true, 0, 4),
        ROW(HardWareKey, 13, "Enable", "OutlineEnable", true, 0, 12),
        ROW(OutLineKey, 8, "Duration", "DelayDurationEnable", true, 0, 7),
        ROW(TriggerKey, 9, "Type", "HexStringText", true, 0, 8),
        ROW(TriggerMode, 3, "ContinuousMode", "StringMode", true, 0, 2),
        ROW(KeyFunction, 2, "Trig", "Tune", true, 0, 1),
        ROW(InputLine, 2, "IN0", "IN1", true, 0, 1),
        ROW(EdgeDirection, 2, "Rising", "Falling", true, 0, 1),
        ROW(UpDown, 2, "Down", "Up", true, 0, 1),
        ROW(ProjectSwitchKey, 1, "Type", "Type", true, 0, 0),
        ROW(ProjectSwitchMode, 3, "None", "OthersMode", true, 0, 2),
        ROW(IoSwitchKey, 2, "Index", "Source", true, 0, 1),
        ROW(StringSwitchKey, 5, "Keyword", "SwitchUseHex", true, 0, 4),
        ROW(CommuniInputKey, 2, "FuncEn", "InputString", true, 0, 1),
        ROW(ViewTypeKey, 1, "ViewType", "ViewType", true, 0, 0),
        ROW(TemplateKey, 4, "Uuid", "ElementList", true, 0, 3),
        ROW(ElementKey, 21, "Uuid", "UseProjectStatus", true, 0, 20),
        // tools
        ROW(ToolType, 32, "PositionCorrection", "None", true, 1, 32),
        ROW(OldToolType, 27, "PositionCorrection", "None", true, 1, 27),
        ROW(ToolDataKey, 157, "Uuid", "AdaptLineParamEnable", true, 0, 156),
        ROW(RoiKey, 35, "Uuid", "Area", true, 0, 34),
        ROW(RoiShape, 10, "RotatedRect", "None", true, 0, 9),
        ROW(RegionShape, 4, "Rect", "Ring", true, 0, 3),
        ROW(RoiEditAction, 3, "RectRoi", "ResetAngle", true, 0, 2),
        ROW(OcrKey, 32, "Simimarity", "DateLocation", true, 0, 31),
        ROW(ScanCodeKey, 64, "ScanCodeDefaultSetting", "TwoCodeLevelStandard", true, 0, 63),
        ROW(SampleClassifierKey, 7, "SampleRois", "ResigteredSamples", true, 0, 6),
        ROW(DecodeKey, 40, "AllDecode", "NG_Output", true, 0, 39),
        ROW(AlgKey, 9, "AlgType", "needCrop", true, 0, 8),
        ROW(AlgParamKey, 30, "Train_params", "PointList", true, 0, 29),
        ROW(CoordinateSystem, 6, "Image", "None", true, 0, 5),
        ROW(AngleRangeKey, 3, "Angle_start", "Angle_step", true, 0, 2),
        ROW(ScaleRangeKey, 3, "Scale_start", "Scale_step", true, 0, 2),
        ROW(ThresholdKey, 23, "KeySimilarity", "KeyMultiClsThreshold", true, 0, 22),
        ROW(ParamWidgetType, 4, "SingleSliderInt", "NumberWidget", true, 0, 3),
        ROW(ContrastMode, 2, "weak_contrast", "strong_contrast", true, 0, 1),
        ROW(StrengthLevel, 5, "None", "Most", true, 0, 4),
        // output configuration
        ROW(OutputItem, 97, "Status", "BlobBoundingBoxHeight", true, 0, 96),
        ROW(OutputFormatListKey, 9, "ToolUuid", "GroupInfo", true, 0, 8),
        ROW(OutputFormatDataKey, 14, "ToolUuid", "CustomString", true, 0, 13),
        ROW(OutputConfigKey, 3, "OutputFormatDataMzList", "OutputFormatDataMzWithStateList", true, 0, 2),
        ROW(OutputFormatStateKey, 2, "OutputFormatDataMz", "OutputState", true, 0, 1),
        ROW(OutputConfigQueryKey, 2, "GroupFVD", "Query", true, 0, 1),
        ROW(ImageRenameKey, 10, "ToolUuid", "CoordinateIndex", true, 0, 9),
        ROW(OutputToolType, 5, "OriginalTool", "NumberSortingTool", true, 0, 4),
        ROW(OutputMode, 5, "NoOutput", "custom", true, 0, 4),
        ROW(FormatItemKey, 6, "ToolName", "Operator", true, 0, 5),
        ROW(LengthType, 3, "Status", "LengthTypeFloat", true, 0, 2),
        ROW(OutputConditionType, 11, "OFF", "NumberSorting4", true, 0, 10),
        ROW(ResultConditionType, 12, "AllModuleOK", "NumberSorting4", true, 0, 11),
        ROW(CustomLogicKey, 6, "Index", "CustomLogicName", true, 0, 5),
        ROW(AssociateToolKey, 2, "Uuid", "UseType", true, 0, 1),
        ROW(UseType, 3, "NotUse", "ReverseUse", true, 0, 2),
        ROW(UseDirection, 2, "NormalUse", "ReverseUse", true, 0, 1),
        ROW(LogicalType, 2, "AND", "OR", true, 0, 1),
        ROW(LogicOp, 2, "AND", "OR", false, 0, 0),
        ROW(NumberSortingKey, 10, "Index", "NumberSortingName", true, 0, 9),
        ROW(SortSourceKey, 8, "ToolUuid", "CoordinateIndex", true, 0, 7),
        ROW(SortOrder, 2, "Ascending", "Descending", true, 0, 1),
        ROW(SortFilterKey, 3, "Order", "Operator", true, 0, 2),
        ROW(DataOperatorKey, 2, "Data", "Operator", true, 0, 1),
        ROW(MeasureKey, 19, "Measures", "SourceType", true, 0, 18),
        ROW(MeasurePointType, 6, "CenterPoint", "FigureCenter", true, 0, 5),
        ROW(MeasureLineKey, 8, "Source1Point1X", "Source2Point2Y", true, 0, 7),
        ROW(SourcePointType, 4, "CircleCenter", "FigureCenter", true, 0, 3),
        ROW(StatusToolKey, 14, "StatusToolList", "IsConfDone", true, 0, 13),
        ROW(CompensationKey, 4, "CompensationDataList", "EndTeachingData", true, 0, 3),
        ROW(CompensationSourceKey, 9, "ToolUuid", "Value", true, 0, 8),
        ROW(CompensationTransformKey, 5, "CompensationRun", "CalibPath", true, 0, 4),
        ROW(PoseKey, 8, "X", "Angle", true, 0, 7),
        ROW(EndPoseKey, 8, "X", "Angle", true, 0, 7),
        ROW(ResultItemKey, 64, "OKNG", "IdentifyResult", true, 0, 63),
        // results, statistics and options
        ROW(RunResultKey, 13, "AlgoTime", "ImageRenameString", true, 0, 12),
        ROW(ToolResultKey, 96, "ResultNum", "RenderPoint", true, 0, 95),
        ROW(TestResultKey, 11, "Result", "AllToolResult", true, 0, 10),
        ROW(BlobResultKey, 12, "Score", "RelativeArea", true, 0, 11),
        ROW(CircleResultKey, 4, "Score", "Radius", true, 0, 3),
        ROW(CorrectionResultKey, 11, "Status", "Area", true, 0, 10),
        ROW(LineResultKey, 11, "Score", "OffsetAngleRad", true, 0, 10),
        ROW(CodeDataKey, 17, "IRoiIndex", "Str1Ddefect", true, 0, 16),
        ROW(CodeStatusKey, 2, "Code", "Status", true, 0, 1),
        ROW(PointKey, 2, "pointX", "pointY", true, 0, 1),
        ROW(StatisticsKey, 22, "Uuid", "OriginResult", true, 0, 21),
        ROW(ImageSaveKey, 12, "SavePath", "PeriodSaveChoice", true, 0, 11),
        ROW(LogoKey, 2, "ImagePath", "Title", true, 0, 1),
        ROW(RenderKey, 2, "RoiOKWidth", "RoiNGWidth", true, 0, 1),
        ROW(RunMode, 7, "None", "KeepLast", true, 0, 6),
        ROW(RunState, 4, "Stop", "KeepLast", true, 0, 3),
        ROW(TaskState, 4, "Ready", "TimeOut", true, 0, 3),
        ROW(OkNg, 2, "OK", "NG", false, 0, 0),
        ROW(SuccessNg, 2, "Ng", "Success", false, 0, 0),
        ROW(RingType, 4, "normal_ring", "decode_ring", false, 0, 0),
        ROW(PageType, 3, "None", "ProjectSettingPage", true, 0, 2),
        ROW(SettingStep, 4, "CameraPage", "OutputPage", true, 0, 3),
        ROW(StackStep, 3, "INIT", "NEXT", true, 0, 2),
        ROW(StorageMode, 2, "Normal", "Storage", true, 0, 1),
        ROW(RealityType, 2, "Virtual", "Reality", true, 0, 1),
        ROW(OneToThree, 3, "One", "Three", true, 0, 2),
    };
    return rows;
}

#undef ROW

TEST(Vocabulary, declaresAllEnumsWithEveryName)
{
    // The loop can only check enums that have a row, so the fixed total is what notices a row that
    // was dropped.
    ASSERT_EQ(vocabulary().size(), 138u);
    std::set<std::string> enumNames;
    for (const VocabularyRow &row : vocabulary()) {
        // One test body walks through the whole list; the trace adds the enum's name to failures
        // within this pass, which would otherwise show only the values.
        SCOPED_TRACE(row.enumName);
        // The second member of the result is false when the name was already in the set. Without
        // this check, a row pasted twice could hide a missing one, since the total would still
        // fit.
        EXPECT_TRUE(enumNames.insert(row.enumName).second) << "listed twice";
        EXPECT_STREQ(row.declaredName, row.enumName);
        const XEnum::EnumTables &t = *row.tables;
        // Fatal, because front() and back() below are undefined on an empty list. No row expects
        // zero names, so passing this line means there is at least one. A wrong count therefore
        // also ends the test for the rows that follow.
        ASSERT_EQ(t.values.size(), row.nameCount);
        // The list keeps repeated entries while a map merges them, so a smaller map reveals a
        // duplicate. For example, "A, B, A = 7" has three values but only two names.
        EXPECT_EQ(t.nameToValue.size(), row.nameCount) << "duplicate or empty name";
        // The same comparison by value: in "A, B, C = 1" the names B and C share 1, which leaves
        // two keys for three entries. Such an enum could not turn B back into its own name.
        EXPECT_EQ(t.valueToName.size(), row.nameCount) << "two names share a value";
        EXPECT_EQ(t.valueToName.at(t.values.front()), row.firstName);
        EXPECT_EQ(t.valueToName.at(t.values.back()), row.lastName);
        for (const auto &[name, value] : t.nameToValue) {
            EXPECT_FALSE(name.empty());
            // Only characters of a plain C++ identifier are accepted, so a blank, a line break or
            // an equals sign that parsing left in a name shows up here.
            EXPECT_EQ(name.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_"),
                      std::string::npos)
                << name;
            // Together with the equal sizes above, this makes the two maps exact inverses of each
            // other.
            EXPECT_EQ(t.valueToName.at(value), name);
        }
        if (row.contiguous) {
            // Checks the row against itself before the tables: OrderKey gives 86 - 0 + 1 = 87, and
            // ToolType, which starts at 1, gives 32 - 1 + 1 = 32. A mismatch points to a typing
            // slip in the row.
            EXPECT_EQ(row.nameCount, static_cast<std::size_t>(row.highest - row.lowest + 1));
            // Compares by position, so two swapped names with explicit values fail even though the
            // set of values is unchanged. For ToolType, entry 0 must be 1 and entry 31 must be 32.
            for (std::size_t i = 0; i < t.values.size(); ++i)
                EXPECT_EQ(t.values[i], row.lowest + static_cast<int32_t>(i)) << "entry " << i;
        }
    }
}

// One name pinned to its number. The rows above check only the ends and the run of values, so two
// names exchanged in the middle of an enum would pass there; these entries catch that for the
// names listed.
struct SpotValue
{
    const XEnum::EnumTables *tables;
    const char *name;
    int32_t value;
};

// As with row(), the enum is given as a template argument and only the address of its tables is
// kept.
template<typename E> SpotValue spot(const char *name, int32_t value)
{
    return SpotValue { &XEnum::tables<E>(), name, value };
}

// Unusual spellings such as Simimarity, Protocal and needTrian are expected exactly as they stand.
// Tidying one in the declaration changes the text that lookups accept and makes this test fail.
TEST(Vocabulary, spellsWireNamesAsDeclared)
{
    using namespace XEnum;
    // Several names appear under more than one enum because their numbers differ: ProtocolEn is
    // 39, 18 or 10, and AND is 1 in LogicOp but 0 in LogicalType. NormalUse is 1 in UseType, where
    // NotUse comes first, and 0 in UseDirection. A number therefore means something only together
    // with its enum.
    const std::vector<SpotValue> spots = {
        spot<OrderKey>("AlgorTemplateSourceOnce", 23),
        spot<OrderKey>("Transmit", 13),
        spot<OrderKey>("NewTrainFile", 86),
        spot<OrderKey>("AlgorOfflineOnceTestRun", 78),
        spot<MessageKey>("CommuniInfo", 4),
        spot<MessageKey>("Content", 2),
        spot<ContentKey>("Order", 1),
        spot<DeviceModel>("MXC", 3),
        spot<DeviceModel>("MXCE", 6),
        spot<DeviceModel>("MZB", 8),
        spot<DeviceNetKey>("ProtocolEn", 39),
        spot<ModbusKey>("ProtocolEn", 18),
        spot<MelsecKey>("ProtocolEn", 10),
        spot<SerialKey>("Protocal", 4),
        spot<TcpKey>("heartbeat_en", 8),
        spot<ElementKey>("EnabelNumberSorting", 18),
        spot<TriggerKey>("ContinutesDelayTime", 1),
        spot<OcrKey>("Simimarity", 0),
        spot<OcrKey>("TempleateInfoList", 9),
        spot<SampleClassifierKey>("ResigteredSamples", 6),
        spot<AlgKey>("needTrian", 3),
        spot<ToolDataKey>("Sensitivity", 7),
        spot<ToolDataKey>("Sensitivity_", 8),
        spot<ToolDataKey>("AdaptLineParamEnable", 156),
        spot<ToolType>("None", 32),
        spot<ToolType>("MultiClassification", 31),
        spot<OldToolType>("ShapeMatch", 20),
        spot<ThresholdKey>("keyLeftEdgeThreshold", 14),
        spot<OutputItem>("CarriageReturn", 53),
        spot<OutputItem>("LineFeed", 54),
        spot<OutputItem>("ProjectResultOutput", 92),
        spot<OutputItem>("CharIdentifyResult", 85),
        spot<OutputFormatListKey>("SeperatorIndex", 4),
        spot<MeasureKey>("ImageUnitTYpe", 4),
        spot<MeasurePointType>("LineMidPoint", 2),
        spot<OutputConditionType>("CustomLogical1", 3),
        spot<ResultConditionType>("CustomLogical1", 4),
        spot<BlobResultKey>("Centriod", 10),
        spot<ToolResultKey>("Status", 64),
        spot<BlobResultKey>("Status", 1),
        spot<CorrectionResultKey>("Status", 0),
        spot<Parity>("SpaceParity", 4),
        spot<Parity>("UnknowParity", -1),
        spot<OkNg>("NG", 0),
        spot<SuccessNg>("Ng", -1),
        spot<RingType>("normal_ring_finished", -3),
        spot<OneToThree>("One", 0),
        spot<UpDown>("Down", 0),
        spot<LogicOp>("AND", 1),
        spot<LogicalType>("AND", 0),
        spot<UseType>("NormalUse", 1),
        spot<UseDirection>("NormalUse", 0),
        spot<RoiShape>("Rect", 4),
        spot<RegionShape>("Rect", 0),
    };
    for (const SpotValue &s : spots) {
        // Both directions are looked up, since either map could be wrong alone. An unknown name or
        // value makes at() throw, which ends the test, so later entries are not reached.
        EXPECT_EQ(s.tables->nameToValue.at(s.name), s.value) << s.name;
        EXPECT_EQ(s.tables->valueToName.at(s.value), s.name) << s.value;
    }
    // These two compare the compiled enumerators, whereas the loop above reads only the tables.
    EXPECT_EQ(XEnum::Parity::UnknowParity, -1);
    EXPECT_EQ(XEnum::ToolDataKey::AdaptLineParamEnable, 156);
    // Declaration order is kept, not sorted order: -2 comes before -3.
    EXPECT_EQ(XEnum::valueList<XEnum::RingType>(), (XEnum::ValueList { -2, -3, 1, 2 }));
    // Being declared means being in the table, not lying between the lowest and highest value.
    // Parity has -1, 0, 2, 3, 4 and 5, so 1 is a gap; RingType skips -1 and 0; ToolType begins at
    // 1.
    EXPECT_FALSE(XEnum::isDeclared(static_cast<XEnum::Parity>(1)));
    EXPECT_FALSE(XEnum::isDeclared(static_cast<XEnum::RingType>(0)));
    EXPECT_FALSE(XEnum::isDeclared(static_cast<XEnum::RingType>(-1)));
    EXPECT_FALSE(XEnum::isDeclared(static_cast<XEnum::ToolType>(0)));
}

TEST(Vocabulary, sharedNamesStayIndependentPerEnum)
{
    EXPECT_EQ(XEnum::toQString(XEnum::MessageInfoKey::Msgcode), "Msgcode");
    EXPECT_EQ(XEnum::toQString(XEnum::ResponseCodeKey::Msgcode), "Msgcode");
    EXPECT_EQ(XEnum::ProjectKey::Uuid, 0);
    EXPECT_EQ(XEnum::TemplateKey::Uuid, 0);
    EXPECT_EQ(XEnum::ElementKey::Uuid, 0);
    // The same word stands at different positions: Type is third in ProjectKey, hence 2, and first
    // in TriggerKey, hence 0.
    EXPECT_EQ(XEnum::ProjectKey::Type, 2);
    EXPECT_EQ(XEnum::TriggerKey::Type, 0);
    EXPECT_EQ(XEnum::nameToValue<XEnum::ProjectSwitchKey>("Type"), XEnum::ProjectSwitchKey::Type);
    // OKNG is 60 for one enum and 0 for the other, so the template argument decides the answer and
    // a number must not be carried from one to the other.
    EXPECT_EQ(XEnum::nameToValue<XEnum::OutputItem>("OKNG"), 60);
    EXPECT_EQ(XEnum::nameToValue<XEnum::ResultItemKey>("OKNG"), 0);

    // Same declaration text, still two types with tables of their own.
    static_assert(!std::is_same_v<XEnum::PoseKey, XEnum::EndPoseKey>);
    // Equal contents would not show whether the tables are shared, so the addresses are compared.
    EXPECT_NE(&XEnum::tables<XEnum::PoseKey>(), &XEnum::tables<XEnum::EndPoseKey>());
    EXPECT_EQ(XEnum::toQString(XEnum::PoseKey::RX), "RX");
    EXPECT_EQ(XEnum::toQString(XEnum::EndPoseKey::RX), "RX");
    EXPECT_EQ(XEnum::EndPoseKey::RX, 3);

    // "uuid" and "Uuid" are different names.
    EXPECT_EQ(XEnum::nameToValue<XEnum::OutputFormatListKey>("uuid"), 2);
    EXPECT_FALSE(XEnum::findValue<XEnum::OutputFormatListKey>("Uuid").has_value());
    EXPECT_FALSE(XEnum::findValue<XEnum::SortSourceKey>("uuid").has_value());
}

TEST(Vocabulary, undeclaredToolTypeAndModelFailLoudlyOrCheckedly)
{
    // The declared range is 1 to 32, so 33 and 0 test both sides of it. A ToolType that was merely
    // zero-initialised is thus not a valid tool.
    EXPECT_THROW(XEnum::toQString(static_cast<XEnum::ToolType>(33)), std::out_of_range);
    EXPECT_THROW(XEnum::toQString(static_cast<XEnum::ToolType>(0)), std::out_of_range);
    EXPECT_THROW(XEnum::nameToValue<XEnum::DeviceModel>("MXE"), std::out_of_range);
    EXPECT_THROW(XEnum::nameToValue<XEnum::DeviceModel>("mxc"), std::out_of_range);
    // ShapeMatch exists in OldToolType with the value 20 but not in ToolType, and the lookup does
    // not fall back from one to the other.
    EXPECT_THROW(XEnum::nameToValue<XEnum::ToolType>("ShapeMatch"), std::out_of_range);

    EXPECT_FALSE(XEnum::findValue<XEnum::DeviceModel>(QString("mxc")).has_value());
    // Folding the case is left to the caller: "mxc" finds nothing, while its upper-case form gives
    // MXC.
    EXPECT_EQ(XEnum::findValue<XEnum::DeviceModel>(QString("mxc").toUpper()), XEnum::DeviceModel::MXC);
    // The value that makes toQString throw above gives an empty optional here, so callers holding
    // unchecked numbers can test the result instead of catching an exception.
    EXPECT_FALSE(XEnum::findName(static_cast<XEnum::ToolType>(33)).has_value());
    EXPECT_EQ(XEnum::toQString(XEnum::ToolType::PositionCorrection), "PositionCorrection");
}

} // namespace

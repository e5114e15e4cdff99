// Tool object writing and reading: full key set, defaults, value conversions, round trips.
#include "model/tooldata_json.h"
#include "model/xenum_tools.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The object a default tool record must become, key for key.
const char DefaultToolObject[] = R"({
    "AbsAreaHigh": 0, "AbsAreaLow": 0, "AdaptLineParamEnable": false, "AdaptParamEnable": false,
    "AllAreaHigh": 10000000, "AllAreaLow": 1, "AllHighArea": 120, "AllLowArea": 80, "AngleEnd": 10,
    "AngleStart": -10, "AngleThreshold": 0, "AngleToolUuid": "", "AreaCount": 0, "AreaHigh": 1000000000,
    "AreaLow": 1, "BenchmarkAngle": 0.0, "BenchmarkX": 0.0, "BenchmarkY": 0.0, "BlobDistance": 1,
    "BoundaryMode": 0, "CaliperNum": 10, "CaliperWidth": 10, "CenterX": 0.0, "CenterY": 0.0,
    "CircleDiameterHigh": 9999.0, "CircleDiameterLow": 0.0, "CircleEdgeSensitivity": 80,
    "CircleEdgeType": 0, "CircleRadiusHigh": 9999, "CircleRadiusLow": 0, "CircleRangeHigh": 9999,
    "CircleRangeLow": 0, "CircularityThreshold": 0.0, "CircularityValidateMode": false, "ClsThreshold": 50,
    "ConfidenceThreshold": 50, "CorrMaskData": "", "CorrMaskMd5": "", "CorrMaskPath": "",
    "CounterConditionLeft": 1, "CounterConditionRight": 10, "CounterSearchMax": 100,
    "CustomParamsEnable": false, "DecreaseCircle": false, "DetectNum": 0, "DetectStrategy": 0,
    "DetectType": 0, "DiameterValidateMode": 0, "DistanceThreshold": 0, "EdgeDetection": 3,
    "EdgePairAngleMax": 90.0, "EdgePairAngleMin": 0.0, "EdgePairDistanceRangeMax": 10000.0,
    "EdgePairDistanceRangeMin": 0.0, "EdgePairSelectMode": 0, "EdgeThreshold": 10, "FilterResult": 1,
    "FindMode": 0, "FirstTransition": 0, "FitMode": 0, "FixBenchmarkAngle": -1.0, "FixBenchmarkX": -1.0,
    "FixBenchmarkY": -1.0, "FollowAngleHigh": 45, "FollowAngleLow": -45, "GetLarger": false,
    "GetSmaller": false, "GrayHigh": 255, "GrayLow": 0, "H": 0, "HHigh": 0, "HLow": 0, "HReverse": false,
    "IgnorePolarityEnable": false, "IncreaseCircle": false, "IsRunningCrop": false, "Level": 0,
    "LimitedError": 0, "LinearThreshold": 20, "MaskHeight": 0, "MaskWidth": 0, "MergeBlobFlag": false,
    "ModeType": 0, "MorphSize": 3, "MorphType": 0, "Name": "", "NeedCrop": false, "NeedRun": false,
    "NeedTrain": false,
    "OcrData": {
        "ContentType": 0, "FileInfoList": [], "IsAddSample": false, "JudgmentParamList": [],
        "OCRResult": {}, "OCRTestModel": 0, "OnOfflineTestImage": {}, "ReadLines": 1,
        "RegisteredSamples": {}, "Simimarity": 50, "TempleateInfoList": [], "Timeout": 2000
    },
    "OffsetX": 0.0, "OffsetY": 0.0, "OperationSize": 3, "OperationType": 0, "OutputType": 0,
    "OverlapRatio": 0, "PassLevelCount": 0, "PatternMd5": "", "PatternPath": "", "PatternRawData": "",
    "PerformMode": 0, "PickCount": 0, "Polarity": 2, "PolarityEdgePairFirst": 2,
    "PolarityEdgePairSecond": 2, "RadiusError": 1.0, "RadiusRangeHigh": 200, "RadiusRangeLow": 0,
    "RadiusThresholdHigh": 120, "RadiusThresholdLow": 80, "ResigteredSamples": {}, "Reverse": false,
    "ReverseFlag": false, "RoiDataList": [], "RotateAngle": 10, "RunMode": 0, "S": 0, "SHigh": 0,
    "SLow": 0, "SampleRois": {},
    "ScanCodeData": {
        "AlgorithmConfigurationCollapse": false, "CODE128": false, "CODE39": false, "CODE93": false,
        "CannotContain": false, "CannotContainCollapse": true, "CannotContainStr": "", "CharFormat": false,
        "CharFormatCollapse": true, "CharFormatIndex": 0, "Code39Check": 0, "CodeCountFilter": false,
        "CodeCountFilterCollapse": true, "CodeCountMax": 200, "CodeCountMin": 1, "CodeCountRangeMax": 5,
        "CodeCountRangeMin": 1, "CodeExistsOKNG": 0, "CodeLength": "", "CodeLengthLimit": false,
        "CodeLengthLimitCollapse": true, "DM": false, "DMCodeType": 0, "DMVersion": 0,
        "DesignationEnd": false, "DesignationEndCollapse": true, "DesignationEndStr": "",
        "DesignationStart": false, "DesignationStartCollapse": true, "DesignationStartStr": "",
        "EAN13": false, "EAN8": false, "FilterConditionCollapse": false, "FilterQuantity": 1,
        "FilterTime": 30, "Interleaved2Of5": false, "JudgmentCondition": 0, "MirrorMode": 0,
        "MustContain": false, "MustContainCollapse": true, "MustContainStr": "", "NGEnableFilter": false,
        "OneCodeLevelEnable": false, "OneCodeLevelStandard": 0, "OneCodeMaxCount": 1, "OneCodePolarity": 0,
        "PharmaCode": false, "QR": true, "QRDistortion": 0, "QRMode": 0, "QRVersion": 0,
        "RepeatCodeFilter": false, "RepeatQuantityFilter": false, "RepeatQuantityFilterCollapse": true,
        "RepeatTimeFilter": false, "RepeatTimeFilterCollapse": true, "ScanCodeDefaultSetting": 0,
        "ScanCodeTypeCollapse": false, "SortOrder": 0, "Timeout": 2000, "TwoCodeLevelEnable": false,
        "TwoCodeLevelStandard": 0, "TwoCodeMaxCount": 1, "TwoCodePolarity": 0
    },
    "ScoreThreshold": 80, "SecondTransition": 0, "SelectionMode": 0, "Sensitivity": 80, "Sensitivity_": 80,
    "Similarity": 80, "Smoothness": 5, "StraightHigh": 100, "StraightLow": 0, "Strategy": 0,
    "TargetNumHigh": 0, "TargetNumLow": 0, "TargetRadius": 0.0, "Time": "0", "Timeout": 2000,
    "TransitionWidth": 4, "Type": 0, "UseMainImage": true, "UseVThreshold": false, "Uuid": "", "V": 0,
    "VHigh": 0, "VLow": 0, "WidthEdgeAdjustIndex": 0, "WidthEdgeAdjustValue": 0,
    "WidthEdgeSensitivityLevel": 1, "WidthEdgeValue": 0.0, "WidthHigh": 9999, "WidthLow": 0,
    "WidthRecognitionStrategy": 0, "WidthThresholdLeft": 80, "WidthThresholdRight": 120, "XToolUuid": "",
    "YToolUuid": "", "edgeStrategy": 0
})";

// Returns a plain value, so it uses EXPECT_EQ: gtest's ASSERT macros work only in functions
// returning void. Malformed text therefore records a failure and still returns an empty object,
// and a comparison against that then lists the other side's keys as missing or extra.
QJsonObject parseObject(const QByteArray &text)
{
    QJsonParseError error {};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return doc.object();
}

// Keys missing, extra or different between two objects, for readable failures.
std::string objectDiff(const QJsonObject &actual, const QJsonObject &expected)
{
    QStringList lines;
    // First pass: takes the expected keys one by one and notes those absent from the actual object
    // or holding another value there. The actual value is wrapped in an array for printing because
    // a QJsonDocument holds only an array or an object at its top.
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        if (!actual.contains(it.key()))
            lines << "missing " + it.key();
        else if (actual.value(it.key()) != it.value())
            lines << "differs " + it.key() + ": "
                    + QString::fromUtf8(
                         QJsonDocument(QJsonArray { actual.value(it.key()) }).toJson(QJsonDocument::Compact));
    }
    // Second pass, for keys that only the actual object has. Both passes are needed: an empty
    // result then means the same key set with equal values, which is why the tests compare the
    // diff with an empty string.
    for (auto it = actual.begin(); it != actual.end(); ++it) {
        if (!expected.contains(it.key()))
            lines << "extra " + it.key();
    }
    return lines.join('\n').toStdString();
}

// Keys whose members can hold a fraction. JSON has one number type, so 0 and 0.0 in
// DefaultToolObject look alike to isDouble() and the list has to tell them apart. Listing the key
// of an integer member here breaks the round trip below, because a fractional number reads into an
// integer as 0.
const QStringList DoubleKeys = { "CircleDiameterLow",
                                 "CircleDiameterHigh",
                                 "CircularityThreshold",
                                 "EdgePairDistanceRangeMin",
                                 "EdgePairDistanceRangeMax",
                                 "EdgePairAngleMin",
                                 "EdgePairAngleMax",
                                 "RadiusError",
                                 "CenterX",
                                 "CenterY",
                                 "OffsetX",
                                 "OffsetY",
                                 "BenchmarkX",
                                 "BenchmarkY",
                                 "BenchmarkAngle",
                                 "FixBenchmarkX",
                                 "FixBenchmarkY",
                                 "FixBenchmarkAngle",
                                 "WidthEdgeValue",
                                 "TargetRadius" };

const QStringList SampleClassifierKeys
    = { "SampleRois", "ConfidenceThreshold", "NeedCrop", "IsRunningCrop", "NeedTrain", "NeedRun", "ResigteredSamples" };

// Clears the flag before reading, so a result speaks for this one read even when a caller reuses
// the variable in a loop.
XStruct::ToolData readTool(const QJsonValue &entry, bool &changed)
{
    changed = false;
    return XStruct::toolDataFromJson(entry, changed);
}

} // namespace

// Pins the written form of a default record. A key added to, removed from or renamed in the
// writer, or a changed default, fails here until DefaultToolObject, and the key count where it
// moves, are brought in line.
TEST(ToolDataJson, writesDefaultRecordAsFullGoldenObject)
{
    const QJsonObject written = XStruct::toolDataToJson(XStruct::ToolData());
    EXPECT_EQ(objectDiff(written, parseObject(DefaultToolObject)), "");
    EXPECT_EQ(written.size(), 156);
    // Time travels as text, unlike the other numbers. The reader expects the same form: the
    // conversion table below shows the text "3" giving 3 and the number 3 giving 0.
    EXPECT_TRUE(written.value("Time").isString());
    EXPECT_FALSE(written.contains("TraincvMat"));
}

TEST(ToolDataJson, writesOnlyVocabularyKeysAndNeverTheUncarriedOnes)
{
    const QJsonObject written = XStruct::toolDataToJson(XStruct::ToolData());
    // A tool object mixes the keys of two enums, so a key passes when either of them knows it.
    for (const QString &key : written.keys()) {
        const bool toolKey = XEnum::findValue<XEnum::ToolDataKey>(key).has_value();
        const bool sampleKey = XEnum::findValue<XEnum::SampleClassifierKey>(key).has_value();
        EXPECT_TRUE(toolKey || sampleKey) << key.toStdString();
    }
    // CenterX and CenterY are written at tool level but Radius is not; a radius appears only
    // inside an entry of RoiDataList.
    for (const char *never :
         { "StartX", "StartY", "EndX", "EndY", "Radius", "PositiveMatchingThreshold", "Circularity", "TraincvMat" })
        EXPECT_FALSE(written.contains(never)) << never;
}

// An entry of the wrong JSON type is no error: it reads exactly like an empty object, with the
// defaults kept and the flag left false. The records are compared through their written form, so
// members that are not written, such as TraincvMat, are not covered here.
TEST(ToolDataJson, readsEntriesThatAreNotObjectsAsDefaultRecord)
{
    const QJsonObject defaults = XStruct::toolDataToJson(XStruct::ToolData());
    const QList<QJsonValue> entries
        = { QJsonObject(), QJsonValue(3), QJsonValue("text"), QJsonValue(), QJsonArray { 1, 2 }, QJsonValue(true) };
    for (const QJsonValue &entry : entries) {
        bool changed = true;
        const XStruct::ToolData tool = readTool(entry, changed);
        EXPECT_EQ(objectDiff(XStruct::toolDataToJson(tool), defaults), "");
        EXPECT_FALSE(changed);
    }
}

// One column per member kind; each case reads an object holding only that
// member's key (or nothing, for Undefined) and checks value and changed flag.
TEST(ToolDataJson, convertsPresentValuesToTheMemberType)
{
    // Pairs a key with a getter that turns its member into a QJsonValue, so that one table can
    // check six member types with a single comparison.
    struct Kind
    {
        const char *key;
        std::function<QJsonValue(const XStruct::ToolData &)> get;
    };
    // The order here must match the columns of Case::expected, since both are indexed by the same
    // k. Time is cast to double because QJsonValue has no unsigned constructor; a double holds
    // every 32-bit value exactly.
    const std::vector<Kind> kinds = {
        { "Sensitivity", [](const XStruct::ToolData &t) { return QJsonValue(t.Sensitivity); } },
        { "RadiusError", [](const XStruct::ToolData &t) { return QJsonValue(t.RadiusError); } },
        { "UseMainImage", [](const XStruct::ToolData &t) { return QJsonValue(t.UseMainImage); } },
        { "XToolUuid", [](const XStruct::ToolData &t) { return QJsonValue(t.XToolUuid); } },
        { "TraincvMat", [](const XStruct::ToolData &t) { return QJsonValue(t.TraincvMat); } },
        { "Time", [](const XStruct::ToolData &t) { return QJsonValue(double(t.Time)); } },
    };
    const QJsonObject someObject { { "a", 1 } };
    // Undefined stands for a key left out. It differs from QJsonValue(), which is null and counts
    // as present: for Sensitivity an absent key keeps 80, while null gives 0.
    const QJsonValue absent(QJsonValue::Undefined);
    struct Case
    {
        QJsonValue input;
        std::vector<QJsonValue> expected; // int, double, bool, text, object, time
    };
    // A present value that does not fit its member becomes zero, false or empty, not the default:
    // the text "3" turns Sensitivity into 0, not 80. Integers must be whole and within 32 signed
    // bits, so 3.5 and 2147483648 give 0 while -2147483648 is kept. Time takes only text that is
    // entirely an unsigned 32-bit number: "4294967295" is kept, while "4294967296", "12a", "-1"
    // and "" give 0.
    const std::vector<Case> cases = {
        { 3, { 3, 3.0, false, "", QJsonObject(), 0 } },
        { 3.5, { 0, 3.5, false, "", QJsonObject(), 0 } },
        { "3", { 0, 0.0, false, "3", QJsonObject(), 3 } },
        { QJsonValue(), { 0, 0.0, false, "", QJsonObject(), 0 } },
        { true, { 0, 0.0, true, "", QJsonObject(), 0 } },
        { QJsonArray(), { 0, 0.0, false, "", QJsonObject(), 0 } },
        { QJsonObject(), { 0, 0.0, false, "", QJsonObject(), 0 } },
        { someObject, { 0, 0.0, false, "", someObject, 0 } },
        { 2147483648.0, { 0, 2147483648.0, false, "", QJsonObject(), 0 } },
        { -2147483648.0, { -2147483647 - 1, -2147483648.0, false, "", QJsonObject(), 0 } },
        { "4294967295", { 0, 0.0, false, "4294967295", QJsonObject(), 4294967295.0 } },
        { "4294967296", { 0, 0.0, false, "4294967296", QJsonObject(), 0 } },
        { "12a", { 0, 0.0, false, "12a", QJsonObject(), 0 } },
        { "-1", { 0, 0.0, false, "-1", QJsonObject(), 0 } },
        { "", { 0, 0.0, false, "", QJsonObject(), 0 } },
        { absent, { 80, 1.0, true, "", QJsonObject(), 0 } },
    };
    const XStruct::ToolData defaults;
    for (const Case &c : cases) {
        for (size_t k = 0; k < kinds.size(); ++k) {
            QJsonObject object;
            // For the Undefined row the object stays empty, which is how a missing key is read.
            if (!c.input.isUndefined())
                object.insert(kinds[k].key, c.input);
            bool changed = false;
            const XStruct::ToolData tool = readTool(object, changed);
            const std::string where = std::string(kinds[k].key) + " <- "
                + QJsonDocument(QJsonArray { c.input }).toJson(QJsonDocument::Compact).toStdString();
            EXPECT_EQ(kinds[k].get(tool), c.expected[k]) << where;
            // The flag tells whether the value read differs from the default, not whether the key
            // was present. Null for RadiusError gives 0.0 against a default of 1.0 and sets it;
            // the number 3 for XToolUuid gives an empty text, equal to the default, and does not.
            EXPECT_EQ(changed, kinds[k].get(tool) != kinds[k].get(defaults)) << where;
        }
    }
}

TEST(ToolDataJson, readsEveryKeyIntoTheMemberOfItsOwnName)
{
    // Give every plain key a value of its own that differs from the default.
    QJsonObject changedObject = parseObject(DefaultToolObject);
    const QStringList keys = changedObject.keys();
    // The index i goes into numbers, texts and empty objects, so a value read into the wrong
    // member shows up as a difference: the integer at index 7 becomes 1007. Booleans can only be
    // flipped. RoiDataList, OcrData and ScanCodeData match no branch and are filled in after the
    // loop.
    for (int i = 0; i < keys.size(); ++i) {
        const QString &key = keys[i];
        const QJsonValue value = changedObject.value(key);
        // Must come before the string branch, as Time is a string too and a text such as "text140"
        // would read as 0. The value lies above 2147483647, so a signed member could not hold it.
        if (key == "Time")
            changedObject.insert(key, "4000000000");
        else if (value.isBool())
            changedObject.insert(key, !value.toBool());
        else if (value.isString())
            changedObject.insert(key, "text" + QString::number(i));
        else if (value.isDouble())
            changedObject.insert(key, 1000 + i + (DoubleKeys.contains(key) ? 0.25 : 0.0));
        else if (value.isObject() && value.toObject().isEmpty())
            changedObject.insert(key, QJsonObject { { "k", i } });
    }
    // The final comparison expects this entry back unchanged, so it has to hold exactly the keys
    // the writer gives for such a region.
    changedObject.insert("RoiDataList",
                         QJsonArray { QJsonObject { { "AlgType", "CircleLocate" },
                                                    { "IsSearchArea", true },
                                                    { "IsExclude", false },
                                                    { "IsOCRResult", false },
                                                    { "IsMultiClsRoi", false },
                                                    { "Shape", 1 },
                                                    { "CenterX", 1.5 },
                                                    { "CenterY", 2 },
                                                    { "Radius", 7 } } });
    // value() returns a copy, so the edited sub-object has to be inserted again. One member moved
    // off its default, 50 to 61 here and false to true for DM, shows that the sub-object is really
    // read.
    QJsonObject ocr = changedObject.value("OcrData").toObject();
    ocr.insert("Simimarity", 61);
    changedObject.insert("OcrData", ocr);
    QJsonObject scan = changedObject.value("ScanCodeData").toObject();
    scan.insert("DM", true);
    changedObject.insert("ScanCodeData", scan);

    bool changed = false;
    const XStruct::ToolData tool = readTool(changedObject, changed);
    EXPECT_TRUE(changed);
    EXPECT_EQ(tool.Time, 4000000000u);
    // These members are checked directly because the round trip cannot see a mix-up that reading
    // and writing share: if Sensitivity and Sensitivity_ were swapped in both, the written object
    // would still match.
    EXPECT_EQ(tool.H, changedObject.value("H").toInt());
    EXPECT_EQ(tool.Sensitivity_, changedObject.value("Sensitivity_").toInt());
    EXPECT_NE(tool.Sensitivity, tool.Sensitivity_);

    // PatternRawData got a text of its own in the loop, so it is the one key whose written value
    // differs from what was read.
    QJsonObject expected = changedObject;
    expected.insert("PatternRawData", ""); // written, never read back
    EXPECT_EQ(objectDiff(XStruct::toolDataToJson(tool), expected), "");
}

// The matrix is kept as the JSON object it came in and sets the flag, because the default is an
// empty object. Writing the record and reading it back therefore loses it.
TEST(ToolDataJson, keepsReadTrainingMatrixButNeverWritesIt)
{
    const QJsonObject matrix { { "rows", 1 }, { "cols", 1 }, { "imageData", QJsonArray { 9 } } };
    bool changed = false;
    const XStruct::ToolData tool = readTool(QJsonObject { { "TraincvMat", matrix } }, changed);
    EXPECT_TRUE(changed);
    EXPECT_EQ(tool.TraincvMat, matrix);
    EXPECT_FALSE(XStruct::toolDataToJson(tool).contains("TraincvMat"));
}

// The reverse of TraincvMat: this member goes out but does not come in. The flag stays false
// although the text differs from the default, since the key is passed over.
TEST(ToolDataJson, writesPatternRawDataButIgnoresItOnReading)
{
    XStruct::ToolData tool;
    tool.PatternRawData = "QUJD";
    EXPECT_EQ(XStruct::toolDataToJson(tool).value("PatternRawData").toString(), "QUJD");
    bool changed = false;
    EXPECT_TRUE(readTool(QJsonObject { { "PatternRawData", "QUJD" } }, changed).PatternRawData.isEmpty());
    EXPECT_FALSE(changed);
}

// Keys in the wrong case count as unknown and are skipped. Each value given here differs from its
// member's default, so a match that ignored case would show in the member and in the flag.
TEST(ToolDataJson, matchesKeysCaseSensitively)
{
    bool changed = false;
    const XStruct::ToolData tool
        = readTool(QJsonObject { { "sensitivity", 5 }, { "h", 3 }, { "usemainimage", false } }, changed);
    EXPECT_EQ(tool.Sensitivity, 80);
    EXPECT_EQ(tool.H, 0);
    EXPECT_TRUE(tool.UseMainImage);
    EXPECT_FALSE(changed);
}

// Each key is present but has the wrong JSON type. Unlike the plain members, which fall to zero, a
// sub-object then keeps its own defaults: Simimarity stays 50 and QR stays true.
TEST(ToolDataJson, readsMissingSubObjectsAsTheirDefaults)
{
    bool changed = false;
    const XStruct::ToolData tool = readTool(
        QJsonObject { { "RoiDataList", QJsonObject() }, { "OcrData", 5 }, { "ScanCodeData", QJsonArray() } }, changed);
    EXPECT_TRUE(tool.RoiDataList.isEmpty());
    EXPECT_EQ(tool.ocrData.Simimarity, 50);
    EXPECT_EQ(tool.ocrData.Timeout, 2000);
    EXPECT_TRUE(tool.scanCodeData.QR);
    EXPECT_FALSE(changed);
}

// An element's output settings in JSON: output formats, status tools, measures and compensation.
#include "model/templatelist_json.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <functional>

namespace {

using XStruct::ElementData;

// Reads the output settings of an element from short JSON texts, mostly with missing or wrongly
// typed parts, and checks which defaults take their place; the writer tests go the other way
// through elementToJson. The table cases and one later test pass through this helper. Text that
// does not parse becomes an empty object and so an element of defaults, which means a typo in a
// case shows up as missing values and not as a parse error. The changed flag is not looked at.
ElementData readElement(const char *json)
{
    bool changed = false;
    return XStruct::elementFromJson(QJsonDocument::fromJson(QByteArray(json)).object(), changed);
}

struct ReadCase
{
    // Becomes part of the test's name, so it has to be unique in the table and may hold only
    // letters, digits and underscores.
    const char *name;
    const char *element;
    std::function<void(const ElementData &)> check;
};

// GoogleTest finds this overload through the namespace of ReadCase, so it must stay beside the
// type. Without it a failing case would be printed as raw bytes.
void PrintTo(const ReadCase &c, std::ostream *os)
{
    *os << c.name;
}

// Carries no state; TEST_P needs a fixture class that supplies the parameter.
class ElementOutputReader : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(ElementOutputReader, reads)
{
    // A failing ASSERT in a check returns from that lambda only, so nothing that relies on its
    // success may follow this call.
    GetParam().check(readElement(GetParam().element));
}

const QPair<double, double> zeroRange { 0.0, 0.0 };

const ReadCase readCases[] = {
    { "statusToolRangeNeedsExactlyTwoElements",
      R"({"StatusToolList": [{"Range": [1], "OutputSort": 2}, {"Range": [1, 2, 3]}, {"Range": 4},
                            {"Range": ["a", 2.5], "IsConfDone": true}]})",
      [](const ElementData &e) {
          // A malformed range costs an entry only its range: all four entries are kept, and the
          // first still has its OutputSort.
          ASSERT_EQ(e.StatusToolList.size(), 4);
          EXPECT_EQ(e.StatusToolList[0].Range, zeroRange);
          EXPECT_EQ(e.StatusToolList[0].OutputSort, 2);
          EXPECT_EQ(e.StatusToolList[1].Range, zeroRange);
          EXPECT_EQ(e.StatusToolList[2].Range, zeroRange);
          // With exactly two elements each is converted on its own: "a" gives 0.0 and 2.5 is kept.
          EXPECT_EQ(e.StatusToolList[3].Range, qMakePair(0.0, 2.5));
          EXPECT_TRUE(e.StatusToolList[3].IsConfDone);
      } },
    { "groupInfoIsReadOnlyWithOutputFormatList", R"({"GroupInfo": {"valid": true, "spe": ";"}})",
      [](const ElementData &e) { EXPECT_EQ(e.groupInfo, GroupInfoData()); } },
    { "groupInfoFollowsOutputFormatList", R"({"OutputFormatList": [], "GroupInfo": {"valid": true, "spe": ";"}})",
      [](const ElementData &e) {
          // The list is empty here; the presence of its key is enough for GroupInfo to be read.
          // The case before has no such key, and there the same GroupInfo is ignored.
          EXPECT_TRUE(e.groupInfo.valid);
          EXPECT_EQ(e.groupInfo.spe, ";");
      } },
    { "outputFormatEntryThatIsNotAnObject", R"({"OutputFormatList": [3]})",
      [](const ElementData &e) {
          ASSERT_EQ(e.OutputFormatList.size(), 1);
          // The expected protocol comes from reading an empty object, so the case does not assume
          // that this equals a default-constructed OutputStateData.
          OutputStateData fromEmpty;
          fromEmpty.fromProtocol(QJsonObject());
          XStruct::OutputFormatItem expected;
          expected.Protocol = fromEmpty;
          EXPECT_EQ(e.OutputFormatList[0], expected);
          EXPECT_FALSE(e.OutputFormatList[0].Protocol.outputEn);
      } },
    { "wrongTypedScalars", R"({"OutputFormatList": [{"FormatItemType": 2.5, "SeperatorIndex": "3", "ToolName": 7}]})",
      [](const ElementData &e) {
          ASSERT_EQ(e.OutputFormatList.size(), 1);
          // Wrong types are not converted: 2.5 is not cut to 2, "3" is not parsed and 7 does not
          // become text.
          EXPECT_EQ(e.OutputFormatList[0].FormatItemType, 0);
          EXPECT_EQ(e.OutputFormatList[0].SeperatorIndex, 0);
          EXPECT_TRUE(e.OutputFormatList[0].ToolName.isEmpty());
      } },
    { "withStateEntryWithoutDataList", R"({"OutputFormatDataMzWithStateList": [{"OutputState": "NG"}, 1]})",
      [](const ElementData &e) {
          ASSERT_EQ(e.OutputFormatDataMzWithStateList.size(), 2);
          EXPECT_EQ(e.OutputFormatDataMzWithStateList[0].OutputState, "NG");
          EXPECT_TRUE(e.OutputFormatDataMzWithStateList[0].OutputFormatDataMzList.isEmpty());
          // The bare number 1 is not skipped but becomes a default entry, so the list keeps its
          // length.
          EXPECT_EQ(e.OutputFormatDataMzWithStateList[1], XStruct::OutputFormatWithState());
      } },
    { "measureWithMalformedParts",
      R"({"Measures": [{"Source1": "x", "Source2": {"SourceType": 1.5, "Point1": {"ToolIp": "ip"}, "Point2": 3},
                       "Range": [1, 2, 3], "MeasureName": "m"}, 5]})",
      [](const ElementData &e) {
          ASSERT_EQ(e.Measures.size(), 2);
          const XStruct::MeasureData &m = e.Measures[0];
          // Defaults replace only the broken parts. Source1 is a string and is reset as a whole,
          // while Source2 loses its fractional type and its second point but keeps the address in
          // Point1.
          EXPECT_EQ(m.Source1, XStruct::MeasureSource());
          EXPECT_EQ(m.Source2.SourceType, 0);
          EXPECT_EQ(m.Source2.Point1.ToolIp, "ip");
          EXPECT_EQ(m.Source2.Point2, XStruct::MeasurePoint());
          EXPECT_EQ(m.Range, zeroRange);
          EXPECT_EQ(m.MeasureName, "m");
          EXPECT_EQ(e.Measures[1], XStruct::MeasureData());
      } },
    { "measuresThatAreNotAnArray", R"({"Measures": {}})",
      [](const ElementData &e) { EXPECT_TRUE(e.Measures.isEmpty()); } },
    { "compensationSourcesDefaultToThreeUnlessGiven",
      R"({"CompensationDataList": [{}, {"CompensationSourceList": []}, {"CompensationSourceList": 4}]})",
      [](const ElementData &e) {
          ASSERT_EQ(e.CompensationDataList.size(), 3);
          // Without the key the three default sources remain. Once the key is there it replaces
          // them, even when its value is an empty array or, like 4, no array at all.
          EXPECT_EQ(e.CompensationDataList[0], XStruct::CompensationData());
          EXPECT_EQ(e.CompensationDataList[0].CompensationSourceList.size(), 3);
          EXPECT_TRUE(e.CompensationDataList[1].CompensationSourceList.isEmpty());
          EXPECT_TRUE(e.CompensationDataList[2].CompensationSourceList.isEmpty());
      } },
    { "poseIgnoresAngleAndWrongTypes",
      R"({"CompensationDataList": [{"VisualTeachingData": {"Angle": 30, "Enable": 1, "X": "2", "Y": 1.25},
                                   "EndTeachingData": {"Enable": true}}]})",
      [](const ElementData &e) {
          ASSERT_EQ(e.CompensationDataList.size(), 1);
          const XStruct::TeachingPose &visual = e.CompensationDataList[0].VisualTeachingData;
          // The number 1 is not accepted as true, and the text "2" is not accepted as a
          // coordinate.
          EXPECT_FALSE(visual.Enable);
          EXPECT_EQ(visual.X, 0.0);
          EXPECT_EQ(visual.Y, 1.25);
          EXPECT_TRUE(e.CompensationDataList[0].EndTeachingData.Enable);
      } },
    { "missingListsStayEmpty", "{}",
      [](const ElementData &e) {
          EXPECT_TRUE(e.CompensationDataList.isEmpty());
          EXPECT_TRUE(e.Measures.isEmpty());
          EXPECT_TRUE(e.StatusToolList.isEmpty());
          EXPECT_TRUE(e.OutputFormatList.isEmpty());
          EXPECT_FALSE(e.HasMeasure);
      } },
};

// The last argument names each test after its case; without it the tests would be numbered by
// their position.
INSTANTIATE_TEST_SUITE_P(Cases, ElementOutputReader, ::testing::ValuesIn(readCases),
                         [](const ::testing::TestParamInfo<ReadCase> &info) { return std::string(info.param.name); });

TEST(MeasureWriter, leavesOutUnsetSecondPoints)
{
    ElementData e;
    XStruct::MeasureData measure;
    measure.Source1.Point1.ToolBaseUuid = "{a}";
    measure.Source1.Point2.ToolIp = "ip"; // no uuid: unset, so not written
    measure.Source1.Point2.AttrType = 4;
    measure.Source2.Point2.ToolBaseUuid = "{b}";
    e.Measures = { measure };
    const QJsonObject object = XStruct::elementToJson(e);
    const QJsonObject written = object.value("Measures").toArray().at(0).toObject();
    EXPECT_FALSE(written.value("Source1").toObject().contains("Point2"));
    EXPECT_TRUE(written.value("Source1").toObject().contains("Point1"));
    // Each second point is judged by its own uuid, so this one is written although the first point
    // of the same source has none.
    EXPECT_TRUE(written.value("Source2").toObject().contains("Point2"));

    bool changed = false;
    const ElementData read = XStruct::elementFromJson(object, changed);
    ASSERT_EQ(read.Measures.size(), 1);
    // The address and attribute type set on the point without a uuid do not survive the round
    // trip; it comes back as a default point.
    EXPECT_EQ(read.Measures[0].Source1.Point2, XStruct::MeasurePoint());
    EXPECT_EQ(read.Measures[0].Source2.Point2.ToolBaseUuid, "{b}");
}

TEST(CompensationWriter, writesPosesWithoutAngle)
{
    ElementData e;
    e.CompensationDataList = { XStruct::CompensationData() };
    const QJsonObject entry = XStruct::elementToJson(e).value("CompensationDataList").toArray().at(0).toObject();
    EXPECT_EQ(entry.value("CompensationSourceList").toArray().size(), 3);
    // QJsonObject returns its keys sorted, so the expected list must be in alphabetical order.
    // Comparing the full list also proves that no Angle key is written.
    for (const char *pose : { "VisualTeachingData", "EndTeachingData" })
        EXPECT_EQ(entry.value(pose).toObject().keys(), (QStringList { "Enable", "RX", "RY", "RZ", "X", "Y", "Z" }));
}

TEST(OutputFormatData, keepsOfflineThroughCopiesAndAppends)
{
    ElementData read
        = readElement(R"({"OutputFormatDataMzWithStateList": [{"OutputFormatDataMzList": [{"Offline": true}]}]})");
    ASSERT_EQ(read.OutputFormatDataMzWithStateList.size(), 1);
    QVector<XStruct::OutputFormatData> list = read.OutputFormatDataMzWithStateList[0].OutputFormatDataMzList;
    // The list shares its data with the element until this append makes it detach. The flag of the
    // first entry has to survive that, and the new entry must start without it.
    list.append(XStruct::OutputFormatData());
    const QVector<XStruct::OutputFormatData> copy = list;
    EXPECT_TRUE(copy[0].Offline);
    EXPECT_FALSE(copy[1].Offline);
}

} // namespace

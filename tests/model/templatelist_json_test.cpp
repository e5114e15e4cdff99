// A project's template list in JSON: round trip, the changed flag and element scalar keys.
#include "model/templatelist_json.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

using XStruct::ElementData;
using XStruct::TemplateData;

// Checks how a project's template list is written to JSON and read back. Builders make elements
// filled with sample settings; projectOf writes them, wraps them in a project and sends them
// through real JSON text, and parseTemplateList appends what it reads to a vector and returns a
// changed flag. One group of tests compares the records after that round trip, another fixes the
// written keys and the templates that are dropped, and a table of small elements shows which
// values raise the flag.
QJsonObject parse(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

// The object is turned into text and parsed again, so the reader gets what stored JSON would give
// and not the writer's in-memory values.
QJsonObject throughText(const QJsonObject &object)
{
    return QJsonDocument::fromJson(QJsonDocument(object).toJson(QJsonDocument::Compact)).object();
}

// The writer returns the bare array, while the reader takes the whole project and looks for
// TemplateList in it; this joins the two.
QJsonObject projectOf(const QVector<TemplateData> &templates)
{
    QJsonObject project;
    project.insert("TemplateList", XStruct::templateListToJson(templates));
    return throughText(project);
}

// The Uuid is the name in braces, so "F1" gives "{F1}", which other sample records use to refer to
// the tool. Exactly one RoiData is added, and expectSameElement relies on that number.
XStruct::ToolData sampleTool(const QString &name, int type)
{
    XStruct::ToolData tool;
    tool.Uuid = "{" + name + "}";
    tool.Name = name;
    tool.Type = type;
    tool.Sensitivity = 55;
    XStruct::RoiData roi;
    roi.shapeParams[0] = 100;
    roi.shapeParams[1] = 80;
    tool.RoiDataList.append(roi);
    return tool;
}

// The attributes are keyed by tool name, and the post entry refers to the tool by the same "F1".
OutputStateData sampleState()
{
    OutputStateData state;
    state.stName = "OK状态";
    state.spe = ",";
    state.pstEnable = true;
    state.combinType = 1;
    ToolAttrData attr;
    attr.toolName = "F1";
    attr.toolUuid = "{F1}";
    attr.type = 3;
    attr.exceptStatus = 1;
    attr.range0 = 0.5;
    attr.range1 = 1.5;
    attr.enable = true;
    state.toolAttrs.insert("F1", attr);
    OutputStatePost post;
    post.toolsList = QStringList { "F1" };
    post.pstType = 2;
    post.measureAttrs = { 3 };
    state.postList.append(post);
    return state;
}

// Fills an element mostly with values that differ from the defaults, so that a setting lost on the
// way is noticed. The seed changes only Time; elements are otherwise alike.
ElementData sampleElement(int seed)
{
    ElementData e;
    // Above 2147483647, the signed 32-bit maximum, so a conversion through a signed int would not
    // bring the value back. Seed 1 gives 4000000001.
    e.Time = 4000000000u + quint32(seed);
    e.ImgWidth = 1280;
    e.ImgHeight = 800;
    e.ImgChannel = 1;
    e.ResultCondition = 5;
    e.SrcRawData = "AAEC";
    e.SrcRawMd5 = "d41d8cd98f00b204e9800998ecf8427e";
    e.SrcSavePath = "/usr/scanner/projects/p/t/src.bmp";
    e.ToolDataList = { sampleTool("F1", 3), sampleTool("L1", 15) };

    XStruct::OutputFormatItem format;
    format.ToolUuid = "{F1}";
    format.ToolName = "F1";
    format.uuid = "{fmt}";
    format.FormatItemType = 60;
    format.SeperatorIndex = 2;
    format.FormatItemIndex = 1;
    format.Protocol = sampleState();
    e.OutputFormatList = { format };

    XStruct::OutputFormatData data;
    data.ToolUuid = "{F1}";
    data.ToolName = "F1";
    data.FormatUuid = "{fd}";
    data.ToolIp = "192.168.1.10";
    data.ToolType = "FigureHasOrNot";
    data.AttrName = "Score";
    data.ToolMode = 1;
    data.Offline = true;
    data.FormatItemType = 33;
    data.SeperatorIndex = 1;
    data.CoordinateIndex = 2;
    data.FormatSubitemIndex = 3;
    data.FormatItemShowTypeIndex = 4;
    data.CustomString = "abc";
    // One state with a filled record and a default one, so the inner list is checked for order as
    // well as content.
    e.OutputFormatDataMzWithStateList = { { "OK状态", { data, XStruct::OutputFormatData() } } };

    XStruct::CompensationData compensation;
    // A new CompensationData already has entries in this list: after one append, index 3 is used
    // below, so at least three must exist beforehand. With fewer, that access would be out of
    // range.
    compensation.CompensationSourceList.append(XStruct::CompensationSource());
    compensation.CompensationSourceList[0].ToolName = "L1";
    compensation.CompensationSourceList[0].ToolMode = 2;
    compensation.CompensationSourceList[0].ToolItemType = 7;
    compensation.CompensationSourceList[0].Value = 12.5;
    compensation.CompensationSourceList[3].SourceUuid = "{s4}";
    // Values are assigned by position, so a change in the member order of the type changes their
    // meaning here. The numbers within a pose differ, which makes swapped axes visible.
    compensation.VisualTeachingData = { 1, 2, 3, 4, 5, 6, true };
    compensation.EndTeachingData = { -1, -2, -3, 0.25, 0.5, 0.75, false };
    e.CompensationDataList = { compensation };

    e.HasMeasure = true;
    XStruct::MeasureData measure;
    measure.MeasureName = "距离1";
    measure.MeasureUuid = "{m}";
    measure.Source1 = { 1, { "{F1}", "ip1", 1, 2, 3 }, { "{L1}", "ip2", 4, 5, 6 } };
    // The second point is left at its defaults, to cover a source with one filled point beside
    // Source1 with two.
    measure.Source2 = { 2, { "{L1}", "ip3", 7, 8, 9 }, {} };
    measure.MeasureType = "PointToLine";
    measure.ImageUnitTYpe = 1;
    measure.Range = { 0.5, 99.5 };
    measure.IsConfigDone = true;
    measure.MeaIp = "192.168.1.10";
    measure.MeaIndex = "2";
    e.Measures = { measure };

    XStruct::StatusToolData status;
    status.StatusToolName = "S1";
    status.StatusToolUuid = "{s1}";
    status.MeaIndex = "1";
    status.ToolBasedUuid = "{F1}";
    status.StatusToolIp = "ip";
    status.ToolBaseName = "F1";
    status.ToolBasedType = 3;
    status.StatusToolType = "Range";
    status.StatusState = 1;
    status.OutputType = 2;
    status.OutputSort = 3;
    status.Range = { -1.5, 2.5 };
    status.IsConfDone = true;
    // A copy that differs in name and in one flag, so that mixing up the two list entries would
    // fail the comparison.
    XStruct::StatusToolData second = status;
    second.StatusToolName = "S2";
    second.IsConfDone = false;
    e.StatusToolList = { status, second };

    e.FormatStringHidden = true;
    e.groupInfo.valid = true;
    e.groupInfo.spe = ";";
    GroupDevice device;
    device.isHost = true;
    device.devID = "host";
    device.devTools = { { "F1", "{F1}" } };
    e.groupInfo.devs = { device };
    e.OutputCondition = 7;
    e.OutputEnable = true;
    e.EnableCustomLogical = true;
    // Written without an append: the list comes with its start entries, four of them in a default
    // element. NumberSortingList below is likewise used at index 3 without being filled first.
    e.CustomLogicalList[1].Index = 2;
    e.CustomLogicalList[1].Enable = true;
    e.CustomLogicalList[1].AssociateTools = { { "{F1}", 2 } };
    e.EnabelNumberSorting = true;
    e.NumberSortingList[3].Uuid = "{ns}";
    e.NumberSortingList[3].SourceList = { XStruct::SortSource() };
    e.ImageRenameEnable = true;
    e.ImageRenameSeparator = 2;
    XStruct::ImageRenameItem rename;
    rename.FormatItemType = 51;
    rename.CustomString = "img";
    e.ImageRenameFormatList = { rename };
    e.UseProjectStatus = true;
    return e;
}

// Returns void because ASSERT macros leave the function they stand in. A failed ASSERT therefore
// ends this comparison but not the calling test, which goes on with the next element.
void expectSameElement(const ElementData &read, const ElementData &e)
{
    EXPECT_EQ(read.Time, e.Time);
    EXPECT_EQ(read.ImgWidth, e.ImgWidth);
    EXPECT_EQ(read.ImgHeight, e.ImgHeight);
    EXPECT_EQ(read.ImgChannel, e.ImgChannel);
    EXPECT_EQ(read.ResultCondition, e.ResultCondition);
    EXPECT_EQ(read.SrcRawData, e.SrcRawData);
    EXPECT_EQ(read.SrcRawMd5, e.SrcRawMd5);
    EXPECT_EQ(read.SrcSavePath, e.SrcSavePath);
    ASSERT_EQ(read.ToolDataList.size(), e.ToolDataList.size());
    // Tools are compared by a few members, not as whole records, so a new ToolData setting is not
    // covered until a line is added here.
    for (int i = 0; i < e.ToolDataList.size(); ++i) {
        EXPECT_EQ(read.ToolDataList[i].Uuid, e.ToolDataList[i].Uuid);
        EXPECT_EQ(read.ToolDataList[i].Type, e.ToolDataList[i].Type);
        EXPECT_EQ(read.ToolDataList[i].Sensitivity, e.ToolDataList[i].Sensitivity);
        // A fixed 1 and not a size taken from e: it fits tools made by sampleTool, and an element
        // with other tools would need a different check.
        EXPECT_EQ(read.ToolDataList[i].RoiDataList.size(), 1);
    }
    // From here on most lists are compared with the operator== of their record types, so a member
    // takes part only if that operator looks at it.
    EXPECT_EQ(read.OutputFormatList, e.OutputFormatList);
    EXPECT_EQ(read.OutputFormatDataMzWithStateList, e.OutputFormatDataMzWithStateList);
    EXPECT_EQ(read.CompensationDataList, e.CompensationDataList);
    EXPECT_EQ(read.HasMeasure, e.HasMeasure);
    EXPECT_EQ(read.Measures, e.Measures);
    EXPECT_EQ(read.StatusToolList, e.StatusToolList);
    EXPECT_EQ(read.FormatStringHidden, e.FormatStringHidden);
    EXPECT_EQ(read.groupInfo, e.groupInfo);
    EXPECT_EQ(read.OutputCondition, e.OutputCondition);
    EXPECT_EQ(read.OutputEnable, e.OutputEnable);
    EXPECT_EQ(read.EnableCustomLogical, e.EnableCustomLogical);
    EXPECT_EQ(read.CustomLogicalList, e.CustomLogicalList);
    EXPECT_EQ(read.EnabelNumberSorting, e.EnabelNumberSorting);
    EXPECT_EQ(read.NumberSortingList, e.NumberSortingList);
    EXPECT_EQ(read.ImageRenameEnable, e.ImageRenameEnable);
    EXPECT_EQ(read.ImageRenameSeparator, e.ImageRenameSeparator);
    EXPECT_EQ(read.ImageRenameFormatList, e.ImageRenameFormatList);
    EXPECT_EQ(read.UseProjectStatus, e.UseProjectStatus);
}

TEST(TemplateList, roundTripsTwoTemplatesWithEverySetting)
{
    QVector<TemplateData> templates(2);
    templates[0].Uuid = "{t0}";
    templates[0].Name = "模板1";
    templates[0].Time = 123456;
    templates[0].ElementList = { sampleElement(1) };
    templates[1].Uuid = "{t1}";
    templates[1].Name = "模板2";
    // The largest quint32, to show that the top of the range survives the text form.
    templates[1].Time = 4294967295u;
    templates[1].ElementList = { sampleElement(2), sampleElement(3) };
    // Sets the last element apart by more than its time, so a wrong order within the template is
    // seen.
    templates[1].ElementList[1].ImgWidth = 640;

    const QJsonObject project = projectOf(templates);
    const QJsonObject first = project.value("TemplateList").toArray().at(0).toObject();
    // Time stamps are written as decimal text on both levels: 123456 becomes "123456", not a JSON
    // number.
    EXPECT_EQ(first.value("Time"), "123456");
    EXPECT_EQ(first.value("ElementList").toArray().at(0).toObject().value("Time"), "4000000001");

    QVector<TemplateData> read;
    // True here means that values other than the defaults were found, which the samples are full
    // of.
    EXPECT_TRUE(XStruct::parseTemplateList(read, project));
    ASSERT_EQ(read.size(), 2);
    for (int t = 0; t < 2; ++t) {
        EXPECT_EQ(read[t].Uuid, templates[t].Uuid);
        EXPECT_EQ(read[t].Name, templates[t].Name);
        EXPECT_EQ(read[t].Time, templates[t].Time);
        ASSERT_EQ(read[t].ElementList.size(), templates[t].ElementList.size());
        for (int i = 0; i < templates[t].ElementList.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "template " << t << " element " << i);
            expectSameElement(read[t].ElementList[i], templates[t].ElementList[i]);
        }
    }
    EXPECT_EQ(read[1].ElementList[1].ImgWidth, 640);
}

TEST(TemplateList, writesEveryElementKeyForADefaultElement)
{
    TemplateData data;
    data.ElementList = { ElementData() };
    const QJsonObject element
        = XStruct::templateListToJson({ data }).at(0).toObject().value("ElementList").toArray().at(0).toObject();
    // These are the stored key names, so they must match the writer letter for letter, including
    // spellings such as EnabelNumberSorting.
    const QStringList keys { "Time",
                             "ImgWidth",
                             "ImgHeight",
                             "ImgChannel",
                             "ResultCondition",
                             "OutputCondition",
                             "ImageRenameSeparator",
                             "SrcRawData",
                             "SrcRawMd5",
                             "SrcSavePath",
                             "OutputEnable",
                             "FormatStringHidden",
                             "HasMeasure",
                             "EnableCustomLogical",
                             "ImageRenameEnable",
                             "UseProjectStatus",
                             "CustomLogicalList",
                             "EnabelNumberSorting",
                             "NumberSortingList",
                             "ImageRenameFormatList",
                             "ToolDataList",
                             "OutputFormatList",
                             "GroupInfo",
                             "StatusToolList",
                             "OutputFormatDataMzWithStateList",
                             "CompensationDataList",
                             "Measures" };
    for (const QString &key : keys)
        EXPECT_TRUE(element.contains(key)) << key.toStdString();
    // With each listed key present, an equal count rules out extra keys.
    EXPECT_EQ(element.size(), keys.size());
    EXPECT_FALSE(element.contains("Uuid"));
    EXPECT_EQ(element.value("Time"), "0");
    EXPECT_EQ(element.value("HasMeasure"), false);
    // This list is not empty by default: a new element has four entries, and they are written even
    // when unused.
    EXPECT_EQ(element.value("CustomLogicalList").toArray().size(), 4);
    EXPECT_EQ(element.value("GroupInfo").toObject(), GroupInfoData().toProtocol());
    // An empty list is written as [] and its key is not left out.
    for (const char *list : { "ImageRenameFormatList", "ToolDataList", "OutputFormatList", "StatusToolList",
                              "OutputFormatDataMzWithStateList", "CompensationDataList", "Measures" })
        EXPECT_EQ(element.value(list), QJsonArray()) << list;
}

TEST(TemplateList, emptyListAndMissingKey)
{
    EXPECT_EQ(XStruct::templateListToJson({}), QJsonArray());
    // One record is put in beforehand to show that a project without the key leaves the vector as
    // it was.
    QVector<TemplateData> read(1);
    EXPECT_FALSE(XStruct::parseTemplateList(read, parse(R"({"Name": "p"})")));
    EXPECT_EQ(read.size(), 1); // appended to, never cleared
}

TEST(TemplateList, dropsTemplatesThatCarryNoElement)
{
    TemplateData empty;
    empty.Uuid = "{empty}";
    // The writer still puts out a template without elements, so the drop happens on reading, and
    // such a template does not survive a round trip.
    const QJsonArray written = XStruct::templateListToJson({ empty });
    EXPECT_EQ(written.at(0).toObject().value("ElementList"), QJsonArray());

    QVector<TemplateData> read;
    XStruct::parseTemplateList(read, parse(R"({"TemplateList": [
        {"Uuid": "a", "ElementList": []},
        {"Uuid": "b"},
        {"Uuid": "c", "ElementList": {"ImgWidth": 1}},
        {"Uuid": "d", "ElementList": [5]},
        7]})"));
    // "a" has an empty list, "b" has none, "c" has an object instead of an array, and 7 is no
    // template at all. "d" stays because its list has one entry; the 5 is not an object and
    // becomes an element with start values.
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read[0].Uuid, "d");
    ASSERT_EQ(read[0].ElementList.size(), 1);
    EXPECT_EQ(read[0].ElementList[0].ImgWidth, 0);
}

// The changed flag: what a document raises it with, relative to the record defaults.
struct ChangedCase
{
    // Also becomes part of the test name, so it must be unique and use just letters, digits and
    // underscores.
    const char *name;
    const char *element; // one element object of a template
    bool changed;
};

// GoogleTest finds this function through the namespace of ChangedCase. Without it, a failure would
// print the raw bytes of the struct, which include pointers and differ between runs.
void PrintTo(const ChangedCase &c, std::ostream *os)
{
    *os << c.name;
}

class ChangedFlag : public ::testing::TestWithParam<ChangedCase>
{
};

TEST_P(ChangedFlag, risesOnlyForNonDefaultScalars)
{
    // The case text goes in unquoted: "{}" gives {"TemplateList": [{"ElementList": [{}]}]}. The
    // template has no name or time of its own, so nothing but the element can raise the flag.
    const QByteArray project = QByteArray(R"({"TemplateList": [{"ElementList": [)") + GetParam().element + "]}]}";
    QVector<TemplateData> read;
    EXPECT_EQ(XStruct::parseTemplateList(read, parse(project)), GetParam().changed);
    // An element made up of defaults is still an element, so the template is kept.
    EXPECT_EQ(read.size(), 1);
}

// Being read and raising the flag are different things. The Range of status tools and measures,
// SourceType, Protocol and GroupInfo leave it false even with values set. Wrong types also leave
// it false, because they convert to the defaults: the number 123456 as Time, 1280.5 as ImgWidth
// and "800" as ImgHeight become 0, and 1 as OutputEnable becomes false.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChangedFlag,
    ::testing::Values(
        ChangedCase { "emptyElement", "{}", false },
        ChangedCase { "defaultScalars", R"({"Time": "0", "ImgWidth": 0, "HasMeasure": false, "SrcRawData": ""})",
                      false },
        ChangedCase { "wrongTypesConvertToDefaults",
                      R"({"Time": 123456, "ImgWidth": 1280.5, "ImgHeight": "800", "OutputEnable": 1})", false },
        ChangedCase { "elementTime", R"({"Time": "123456"})", true },
        ChangedCase { "elementFlag", R"({"UseProjectStatus": true})", true },
        ChangedCase { "numberSortingFlag", R"({"EnabelNumberSorting": true})", true },
        ChangedCase {
            "defaultRuleBlocks",
            R"({"CustomLogicalList": [{}, {}, {}, {}], "NumberSortingList": [{"SourceList": [{}]}], "ImageRenameFormatList": [{}]})",
            false },
        ChangedCase { "ruleValue", R"({"NumberSortingList": [{"SourceList": [{"SubitemIndex": 2}]}]})", true },
        ChangedCase { "statusToolRange", R"({"StatusToolList": [{"Range": [1.5, 2.5]}]})", false },
        ChangedCase { "statusToolScalar", R"({"StatusToolList": [{"OutputSort": 1}]})", true },
        ChangedCase {
            "protocolAndGroupInfo",
            R"({"OutputFormatList": [{"Protocol": {"state_name": "x", "pst_enable": true}}], "GroupInfo": {"valid": true}})",
            false },
        ChangedCase { "outputFormatScalar", R"({"OutputFormatList": [{"uuid": "u"}]})", true },
        ChangedCase { "mzDataScalar",
                      R"({"OutputFormatDataMzWithStateList": [{"OutputFormatDataMzList": [{"Offline": true}]}]})",
                      true },
        ChangedCase { "measureSourceTypeAndRange", R"({"Measures": [{"Source1": {"SourceType": 3}, "Range": [1, 2]}]})",
                      false },
        ChangedCase { "measurePointScalar", R"({"Measures": [{"Source2": {"Point2": {"AttrType": 2}}}]})", true },
        ChangedCase { "defaultCompensationEntry", R"({"CompensationDataList": [{}, {"CompensationSourceList": []}]})",
                      false },
        ChangedCase { "compensationPose", R"({"CompensationDataList": [{"EndTeachingData": {"RZ": 1.5}}]})", true },
        ChangedCase { "compensationSource",
                      R"({"CompensationDataList": [{"CompensationSourceList": [{"Value": 0.5}]}]})", true }),
    [](const ::testing::TestParamInfo<ChangedCase> &info) { return std::string(info.param.name); });

TEST(TemplateListChangedFlag, isFalseForAWrittenDefaultProjectAndTrueForOneTemplateName)
{
    TemplateData data;
    // The element is needed: a template without one is dropped on reading, and a false flag would
    // then prove nothing.
    data.ElementList = { ElementData() };
    data.ElementList[0].ToolDataList = { XStruct::ToolData() };
    data.ElementList[0].CompensationDataList = { XStruct::CompensationData() };
    data.ElementList[0].Measures = { XStruct::MeasureData() };
    data.ElementList[0].StatusToolList = { XStruct::StatusToolData() };
    data.ElementList[0].OutputFormatList = { XStruct::OutputFormatItem() };
    QVector<TemplateData> read;
    EXPECT_FALSE(XStruct::parseTemplateList(read, projectOf({ data })));

    data.Name = "n";
    // The reader appends, so the template from the first call would otherwise stay in the vector.
    read.clear();
    EXPECT_TRUE(XStruct::parseTemplateList(read, projectOf({ data })));
}

TEST(TemplateList, readsTimeStampsOnlyFromUnsignedDecimalText)
{
    struct Case
    {
        // A raw JSON fragment, so quotes inside it decide the type: R"("123456")" is a text, while
        // "123456" is a number.
        const char *time;
        quint32 expected;
    };
    // 4294967295 is the largest quint32 and is accepted; 4294967296 is one too many and gives 0,
    // not a wrapped value. A sign, a trailing letter, a number and null give 0 as well.
    const Case cases[]
        = { { R"("123456")", 123456 }, { "123456", 0 },   { R"("-5")", 0 }, { R"("4294967295")", 4294967295u },
            { R"("4294967296")", 0 },  { R"("12a")", 0 }, { "null", 0 } };
    for (const Case &c : cases) {
        // The same fragment is placed in the template and in its element, so one row checks both
        // readers. The element also keeps the template from being dropped.
        const QByteArray project = QByteArray(R"({"TemplateList": [{"Time": )") + c.time
            + R"(, "ElementList": [{"Time": )" + c.time + "}]}]}";
        QVector<TemplateData> read;
        XStruct::parseTemplateList(read, parse(project));
        ASSERT_EQ(read.size(), 1) << c.time;
        EXPECT_EQ(read[0].Time, c.expected) << c.time;
        EXPECT_EQ(read[0].ElementList[0].Time, c.expected) << c.time;
    }
}

} // namespace

// Reader failures and member kinds of the output records' JSON binding.
#include "outputmodel/formatviewdata.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace om = dravel::om;
using om::Json;

namespace {

// Result of one read. The two exception families are kept apart because a missing key ends in a
// std::runtime_error, while a wrong type, a short array or an overflow ends in the library's own
// Json::exception.
struct ReadOutcome
{
    // Everything written to stderr while the read ran, compared in full by the tests, so one
    // additional line there makes them fail.
    std::string stderrText;
    std::string what; // empty when the read succeeded
    // Set in the std::runtime_error handler alone; a Json::exception leaves it false although what
    // is filled.
    bool runtimeError = false;
};

// Reads json into target and turns an exception of either family into data, so that a table of
// cases can go on after a failure. Json::exception derives from std::exception and not from
// std::runtime_error, so neither handler can take the other's errors. After a failure target may
// be partly filled.
template<class T> ReadOutcome readAs(const Json &json, T &target)
{
    ReadOutcome outcome;
    // Google Test allows one stderr capture at a time, so the capture opened here has to be ended
    // by GetCapturedStderr before readAs is called again.
    testing::internal::CaptureStderr();
    try {
        json.get_to(target);
    } catch (const Json::exception &e) {
        outcome.what = e.what();
    } catch (const std::runtime_error &e) {
        outcome.what = e.what();
        outcome.runtimeError = true;
    }
    outcome.stderrText = testing::internal::GetCapturedStderr();
    return outcome;
}

// Writes a default record through the binding itself, so a case starts from a document with every
// key the reader asks for and then breaks one place in it.
Json defaultDocument()
{
    return Json(om::FormatViewData());
}

// What the error line shows of a value whose compact text is text: at most the preview length, then "...".
std::string shown(const std::string &text)
{
    // Lengths count bytes. A text of exactly the preview length is shown whole, without dots. The
    // cut ignores UTF-8 boundaries, which is why the multi-byte case below spells out its expected
    // text instead of using this helper.
    return text.size() <= om::ErrorPreviewLength ? text : text.substr(0, om::ErrorPreviewLength) + "...";
}

// Builds text and not a Json value, so the nesting reaches the code under test as raw input; depth
// 3 gives "[[[]]]".
std::string nestedArrays(int depth)
{
    return std::string(std::size_t(depth), '[') + std::string(std::size_t(depth), ']');
}

} // namespace

// In each case the exception text is the bare "no field " with its trailing space. The key's name
// appears on stderr alone, after a line that shows the innermost record lacking it and not the
// whole document.
TEST(OutputJsonBinding, missingKeysGiveTwoErrorLinesAndNoFieldNamingFirstInListOrder)
{
    struct Case
    {
        const char *name;
        Json document;
        // Key named on the second error line. Where several are missing it is the first in the
        // reader's own list, as reading stops there.
        std::string missingKey;
        std::string shownJson; // compact JSON the first error line shows
    };
    Json noVersion = defaultDocument();
    noVersion.erase("formatViewVersion");
    Json noStatus = defaultDocument();
    noStatus.erase("useProjectStatus");
    // Lacks both "add" and "useProjectStatus"; the case expects "add", which comes first in the
    // list.
    Json noAddNoStatus = noStatus;
    noAddNoStatus.erase("add");
    Json noChecked = defaultDocument();
    // The option entry keeps its text but has no "checked", so the error line shows just
    // {"text":","}.
    noChecked["delimiterCombo"] = Json::array({ { { "text", "," } } });
    Json noPoint2 = defaultDocument();
    noPoint2["tmpMeasureData"]["source2"].erase("point2");
    Json wrongEnable = defaultDocument();
    // A reference into wrongEnable: the erase and the assignment below change that document, and
    // pose.dump() in the table shows the record after both changes.
    auto &pose = wrongEnable["compensationViewData"]["visualTeachingData"];
    pose.erase("visualTeachingEnable");
    // The two teaching poses carry differently named flags. The end pose's flag must not stand in
    // for the missing visualTeachingEnable.
    pose["endTeachingEnable"] = true;
    Json notObject = defaultDocument();
    // A number has no keys at all, so it counts as lacking the record's first key: the lines show
    // "5" and name "used".
    notObject["ioItem"] = 5;

    const Case cases[] = {
        { "top level lacks version", noVersion, "formatViewVersion", shown(noVersion.dump()) },
        { "top level lacks last key", noStatus, "useProjectStatus", shown(noStatus.dump()) },
        { "first missing in list order", noAddNoStatus, "add", shown(noAddNoStatus.dump()) },
        { "nested option entry", noChecked, "checked", R"({"text":","})" },
        { "nested measure source", noPoint2, "point2", noPoint2["tmpMeasureData"]["source2"].dump() },
        { "pose with the other flag", wrongEnable, "visualTeachingEnable", pose.dump() },
        { "record that is no object", notObject, "used", "5" },
        { "whole document no object", Json::array(), "add", "[]" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new record per case, because a failed read may leave values behind in its target.
        om::FormatViewData data;
        const ReadOutcome outcome = readAs(c.document, data);
        EXPECT_TRUE(outcome.runtimeError);
        EXPECT_EQ(outcome.what, "no field ");
        // Exact comparison: two lines in this order, each ended by a newline, and nothing before
        // or after them.
        EXPECT_EQ(outcome.stderrText, "json : " + c.shownJson + "\nNot contains name " + c.missingKey + "\n");
    }
}

// The preview has to stay short for a long string, a long list and deep nesting alike, since each
// can make the full compact text huge.
TEST(OutputJsonBinding, anErrorLineShowsAtMostThePreviewOfAnyValue)
{
    Json longText = defaultDocument();
    longText["formatViewVersion"] = std::string(100000, 'x');
    Json manyEntries = Json::array();
    for (int i = 0; i < 100000; ++i)
        manyEntries.push_back(i);
    Json deep = Json::array();
    // Each round wraps the previous value in one more array. Without the move every round would
    // copy the whole nesting built so far. The result is made in memory, so no parser limit
    // applies to it.
    for (int i = 0; i < 100000; ++i)
        deep = Json::array({ std::move(deep) });
    // The opening bracket and quote plus the letters take ErrorPreviewLength - 1 bytes, which
    // leaves room for one byte of the three-byte character that follows. The expected preview
    // therefore ends one byte short of the limit, then adds the dots.
    Json cutInUtf8 = Json::array({ std::string(om::ErrorPreviewLength - 3, 'a') + "\xe4\xb8\xad\xe6\x96\x87" });

    EXPECT_EQ(om::errorPreview(longText), shown(longText.dump()));
    EXPECT_EQ(om::errorPreview(manyEntries), shown(manyEntries.dump()));
    // A value below the limit comes out exactly as its compact text, with nested and empty
    // containers, null, booleans and a fraction.
    EXPECT_EQ(om::errorPreview(Json::parse(R"({"a":[1,2.5,"x",null,true,{}],"b":{"c":[]}})")),
              R"({"a":[1,2.5,"x",null,true,{}],"b":{"c":[]}})");
    // built in memory, deeper than any parsed text may be: the preview stops descending
    const std::string deepShown = om::errorPreview(deep);
    // Sixteen brackets open, dots replace everything deeper, and the same sixteen close again, so
    // the length does not depend on the real depth.
    EXPECT_EQ(deepShown, std::string(16, '[') + "..." + std::string(16, ']'));
    // the cut falls inside the first character's three bytes, which are left out whole
    EXPECT_EQ(om::errorPreview(cutInUtf8), "[\"" + std::string(om::ErrorPreviewLength - 3, 'a') + "...");

    om::FormatViewData data;
    const ReadOutcome outcome = readAs(manyEntries, data);
    EXPECT_EQ(outcome.what, "no field ");
    // The fixed parts need 33 bytes here: 7 for "json : ", 3 for the dots, 19 for the line break
    // and "Not contains name ", 3 for "add" and 1 for the last newline. 64 leaves some slack.
    EXPECT_LT(outcome.stderrText.size(), om::ErrorPreviewLength + 64);
}

// The depth limit has to act on the raw text, with its own message and with nothing on stderr,
// unlike the missing-key errors.
TEST(OutputJsonBinding, aDocumentNestedDeeperThanAnyConfigurationIsRefusedBeforeItIsParsed)
{
    std::string deepField = Json(om::FormatViewData()).dump();
    // 14 is the length of the searched text "stateItems":[ with its quotes, so the nested arrays
    // land just inside that list's opening bracket, deep within an otherwise ordinary document.
    deepField.insert(deepField.find("\"stateItems\":[") + 14, nestedArrays(100000));
    // The third text never closes its brackets. It still has to give the depth message and not a
    // syntax error.
    for (const std::string &text : { nestedArrays(200000), deepField, "{\"add\":" + std::string(100000, '[') }) {
        testing::internal::CaptureStderr();
        try {
            (void)om::formatViewDataFromText(text);
            // Reached when nothing was thrown. The failure is recorded without leaving the loop
            // body, so the capture opened above is still ended below.
            ADD_FAILURE() << "read";
        } catch (const std::runtime_error &error) {
            EXPECT_STREQ(error.what(), "output configuration refused: nesting deeper than 64");
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
    // as deep as a real one reads
    EXPECT_NO_THROW((void)om::formatViewDataFromText(Json(om::FormatViewData()).dump()));
}

// Each case overwrites one place of a valid document with a value that the library rejects. All
// keys the reader looks up before that place are present, so the error must come from the
// conversion and not from a missing key.
TEST(OutputJsonBinding, libraryErrorsForWrongTypesAndShortArraysWriteNothingToStderr)
{
    struct Case
    {
        const char *name;
        Json::json_pointer path;
        Json value;
        // A part of the library's message, searched for with find because the library puts its own
        // prefix in front.
        std::string message;
    };
    // Fixed-size lists fail at the first index they lack: a range of [5] fails at 1, two IO lines
    // at 2, three custom logics at 3. Numbers that do not fit are refused and not wrapped: 3e9
    // lies above 2147483647, the largest 32-bit int. An enum and a double refuse a boolean, while
    // the next test reads true into the int member add.
    const Case cases[] = {
        { "nested version number", Json::json_pointer("/ioItem/formatViewVersion"), 1,
          "type must be string, but is number" },
        { "top version number", Json::json_pointer("/formatViewVersion"), 1, "type must be string, but is number" },
        { "enum given bool", Json::json_pointer("/groupData/groupRes"),
          Json::array({ { { "devs", Json::array() }, { "type", true } } }), "type must be number, but is boolean" },
        { "bool given number", Json::json_pointer("/outputFormatDataMzList_display"),
          Json::parse(R"([{"toolUuid":"","toolName":"","formatUuid":"","tool_ip":"","tool_type":"","toolMode":0,
            "offline":0,"coordinateIndex":0,"formatSubitemIndex":0,"attrName":"","customString":"",
            "formatItemType":0,"seperatorIndex":0,"formatItemShowTypeIndex":0}])"),
          "type must be boolean, but is number" },
        { "double given bool", Json::json_pointer("/compensationViewData/visualTeachingData/x"), true,
          "type must be number, but is boolean" },
        { "string map given array", Json::json_pointer("/groupData/tools"), Json::array(),
          "type must be object, but is array" },
        { "int map given object", Json::json_pointer("/outputFormatData/outputFormatmMap"),
          Json::object({ { "0", Json::array() } }), "type must be array, but is object" },
        { "int map entry no array", Json::json_pointer("/outputFormatData/outputFormatmMap"), Json::array({ 3 }),
          "type must be array, but is number" },
        { "short value range", Json::json_pointer("/deviceData/range"), Json::array({ 5 }),
          "array index 1 is out of range" },
        { "two IO lines", Json::json_pointer("/ioItem/data"),
          Json::array({ Json(om::IOLineData()), Json(om::IOLineData()) }), "array index 2 is out of range" },
        { "one measure operand", Json::json_pointer("/deviceData/measures"),
          Json::array({ { { "index", Json::array({ Json(om::MeasureToolRef()) }) } } }),
          "array index 1 is out of range" },
        { "group pair of one", Json::json_pointer("/groupData/groupRes"),
          Json::array({ { { "devs", Json::array({ Json::array({ "a" }) }) }, { "type", 0 } } }),
          "array index 1 is out of range" },
        { "integer beyond range", Json::json_pointer("/choseStateType"), 3e9, "number overflow" },
        { "enum beyond range", Json::json_pointer("/groupData/groupRes"),
          Json::array({ { { "devs", Json::array() }, { "type", -1e300 } } }), "number overflow" },
        { "map key beyond range", Json::json_pointer("/outputFormatData/outputFormatmMap"),
          Json::array({ Json::array({ 1e20, Json::array() }) }), "number overflow" },
        { "three custom logics", Json::json_pointer("/customLogicData/listCustomLogicalData"),
          Json::array({ Json(om::CustomLogicalData()), Json(om::CustomLogicalData()), Json(om::CustomLogicalData()) }),
          "array index 3 is out of range" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Json document = defaultDocument();
        // The JSON pointer replaces the whole value at the path, so a nested member can be changed
        // without naming its parents one by one.
        document[c.path] = c.value;
        om::FormatViewData data;
        const ReadOutcome outcome = readAs(document, data);
        EXPECT_FALSE(outcome.runtimeError);
        EXPECT_NE(outcome.what.find(c.message), std::string::npos) << outcome.what;
        // Stderr lines belong to the missing-key path; conversion errors have to stay silent.
        EXPECT_EQ(outcome.stderrText, "");
    }
}

// Conversions that succeed although the JSON kind or size differs from the member's. Documents
// that depend on them stop loading if the readers become stricter.
TEST(OutputJsonBinding, readersConvertMemberKindsAsTheLibraryDoes)
{
    Json document = defaultDocument();
    document["add"] = true;
    // Fractions are cut toward zero, not rounded: -3.9 becomes -3, and below 3.9 becomes 3 and 2.7
    // becomes 2.
    document["test"] = -3.9;
    document["choseStateType"] = 3.9;
    document["tmpMeasureData"]["source1"]["sourceType"] = 2.7;
    document["compensationViewData"]["visualTeachingData"]["x"] = 5;
    // Surplus entries are ignored: the range keeps 1 and 2, the additional IO line is passed over,
    // and the device pair keeps "a" and "b".
    document["deviceData"]["range"] = { 1, 2, 3 };
    document["ioItem"]["data"].push_back(Json(om::IOLineData()));
    // Three strings in the inner braces make an array. Two would be taken for a key with its
    // value, and the library would build an object.
    document["groupData"]["groupRes"] = Json::array({ { { "devs", { { "a", "b", "c" } } }, { "type", 4 } } });
    document["customLogicData"]["listCustomLogicalData"][0]["assiociateToolList"]
        = Json::parse(R"([{"toolUuid":"t","useType":1.0}])");
    // Keys arrive as 5, 2, 2. The first entry for a repeated key stays, so "first" is expected and
    // the map ends up with two keys.
    document["outputFormatData"]["outputFormatmMap"] = Json::parse(
        R"([[5,[]],[2,[{"outputState":"first","formatDataItemList":[]}]],[2,[{"outputState":"second","formatDataItemList":[]}]]])");
    document["formatViewVersion"] = "9.9";
    // Ignored when reading and gone after writing, so a read followed by a write drops keys the
    // binding does not know.
    document["unknownKey"] = 1;

    const om::FormatViewData data = document.get<om::FormatViewData>();
    EXPECT_EQ(data.add, 1);
    EXPECT_EQ(data.test, -3);
    EXPECT_EQ(data.choseStateType, 3);
    EXPECT_EQ(data.tmpMeasureData.source1.sourceType, 2);
    EXPECT_EQ(data.deviceData.range, (om::ValueRange { 1, 2 }));
    EXPECT_EQ(data.groupData.groupRes.at(0).devs.at(0), (std::array<std::string, 2> { "a", "b" }));
    EXPECT_EQ(data.customLogicData.listCustomLogicalData[0].assiociateToolList.at(0).useType, om::UseType::Used);
    EXPECT_EQ(data.formatViewVersion, "9.9");
    ASSERT_EQ(data.outputFormatData.outputFormatmMap.size(), 2u);
    EXPECT_EQ(data.outputFormatData.outputFormatmMap.at(2).at(0).outputState, "first");

    const Json written(data);
    EXPECT_FALSE(written.contains("unknownKey"));
    // The document held the integer 5, but the member is a double and is written back as a float.
    EXPECT_TRUE(written["compensationViewData"]["visualTeachingData"]["x"].is_number_float());
    // Map entries come out in ascending key order, 2 before 5, and the object keys are sorted too,
    // whatever order the input text had.
    EXPECT_EQ(written["outputFormatData"]["outputFormatmMap"].dump(),
              R"([[2,[{"formatDataItemList":[],"outputState":"first"}]],[5,[]]])");
}

// Reading is not all or nothing: a caller that must keep its old record on failure has to read
// into a separate one.
TEST(OutputJsonBinding, failedReadKeepsValuesReadBeforeTheFailingKey)
{
    Json logic = Json(om::CustomLogicData());
    // The text sorts listCustomLogicalData before this key, yet this one is read first. The reader
    // follows its own list, and the test depends on that order.
    logic["listNumberSortingData"][0]["numberSortingName"] = "read first";
    // Leaves three entries, so reading index 3 throws.
    logic["listCustomLogicalData"].erase(3);
    om::CustomLogicData data;
    EXPECT_THROW(logic.get_to(data), Json::out_of_range);
    EXPECT_EQ(data.listNumberSortingData[0].numberSortingName, "read first");
}

// Project, project index and sub-record JSON: reading rule per sub-reader, round trips, titles.
#include "model/configdata.h"
#include "model/projecttitle.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Malformed text is a non-fatal failure: the text is printed, and the caller goes on with an empty
// object. Valid JSON whose top level is an array also gives an empty object, but without a
// failure, so the case texts must be objects.
QJsonObject parse(const char *text)
{
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(text), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << text;
    return document.object();
}

// One reading case: a project object, what the reader must return, and what the record must hold.
struct ReadCase
{
    const char *name;
    const char *project;
    // True when the read leaves a value that differs from the one before it, not when a key was
    // merely found: "Exposure": 0 on a new record expects false.
    bool changed;
    // Receives the record after the read. The lambdas may capture locals of the test by reference,
    // because runReadCases calls them before it returns.
    std::function<bool(const ProjectConfig &)> holds;
};

// Runs one sub-reader on a new project record (with the record defaults) per case.
void runReadCases(const char *reader, const std::vector<ReadCase> &cases,
                  const std::function<bool(ConfigData &, ProjectConfig &, const QJsonObject &)> &read)
{
    // Each case gets its own ConfigData and record, so no case sees values left by an earlier one.
    // The checks are EXPECT, not ASSERT, so one failing case does not hide the cases after it;
    // reader and case name tell them apart in the output.
    for (const ReadCase &c : cases) {
        ConfigData config(QStringLiteral("10.0.0.2"));
        ProjectConfig record;
        const bool changed = read(config, record, parse(c.project));
        EXPECT_EQ(changed, c.changed) << reader << ": " << c.name;
        EXPECT_TRUE(c.holds(record)) << reader << ": " << c.name;
    }
}

// Each sub-reader receives the whole project object and looks up its own key there. That is why
// "absent" can be tested with an object that holds only a different section. The last lambda of
// each table ties the common runner to one parse method and the sub-record it fills.
TEST(ProjectSubReaders, followTheReadingRuleForAbsentWrongAndPartialObjects)
{
    // Stands for "nothing was touched". Comparing with a default record instead of literal values
    // keeps these cases valid when a record default changes.
    const ProjectConfig fresh;
    // Conversion is strict. In the last camera case the text "20" is not turned into 20 and 2.5 is
    // not cut to 2: both fields end as 0. As 0 is also what the record held before, the reader
    // reports no change.
    runReadCases("camera",
                 {
                     { "absent", R"({"Trigger": {"Type": 1}})", false,
                       [&](const ProjectConfig &p) { return p.Camera == fresh.Camera; } },
                     { "not an object", R"({"Camera": 7})", false,
                       [&](const ProjectConfig &p) { return p.Camera == fresh.Camera; } },
                     { "one key", R"({"Camera": {"Exposure": 900}})", true,
                       [&](const ProjectConfig &p) {
                           // Built from defaults with only Exposure set, so the equality also
                           // proves that no other camera field moved.
                           CameraData c;
                           c.Exposure = 900;
                           return p.Camera == c;
                       } },
                     { "same value", R"({"Camera": {"Exposure": 0}})", false,
                       [&](const ProjectConfig &p) { return p.Camera == fresh.Camera; } },
                     { "lights 6 and enables",
                       R"({"Camera": {"FlashLight6": 40, "FlashLightEn6": true, "GpioOutEnable": 1}})", true,
                       [](const ProjectConfig &p) {
                           // JSON light names count from 1 and the arrays from 0, so "FlashLight6"
                           // lands in index 5. GpioOutEnable is a bool field, and the number 1
                           // reads as false, not as true.
                           return p.Camera.FlashLight[5] == 40 && p.Camera.FlashLightEn[5] && !p.Camera.GpioOutEnable;
                       } },
                     { "wrong type gives 0", R"({"Camera": {"Gain": "20", "Gamma": 2.5}})", false,
                       [](const ProjectConfig &p) { return p.Camera.Gain == 0 && p.Camera.Gamma == 0; } },
                 },
                 [](ConfigData &c, ProjectConfig &p, const QJsonObject &o) { return c.parseCamera(p.Camera, o); });

    // Buzzer values are nested under "Buzzer" in JSON but sit directly in the HardWare record.
    // Enable is an integer there, so a JSON true reads as 0; the change reported in that case
    // comes from Duration 5.
    runReadCases(
        "hardware",
        {
            { "absent", R"({})", false, [&](const ProjectConfig &p) { return p.HardWare == fresh.HardWare; } },
            { "only line 3",
              R"({"HardWare": {"OutLineConfig": {"OutLine3": {"OutputConditionText": "AllModuleNG", "OutputConditionType": 2}}}})",
              true,
              [](const ProjectConfig &p) {
                  // "OutLine3" is index 2. The other two lines must equal a default OutLineData,
                  // and DurationEnable, which the JSON does not mention, must still be true: a
                  // partial line object changes only the keys it carries.
                  return p.HardWare.OutLine[0] == OutLineData() && p.HardWare.OutLine[1] == OutLineData()
                      && p.HardWare.OutLine[2].OutputConditionText == QStringLiteral("AllModuleNG")
                      && p.HardWare.OutLine[2].OutputConditionType == 2 && p.HardWare.OutLine[2].DurationEnable;
              } },
            { "buzzer enable as bool reads 0", R"({"HardWare": {"Buzzer": {"Enable": true, "Duration": 5}}})", true,
              [](const ProjectConfig &p) { return p.HardWare.Enable == 0 && p.HardWare.Duration == 5; } },
            { "line not an object keeps defaults",
              R"({"HardWare": {"OutLineConfig": {"OutLine1": "x"}, "OutlineEnable": true}})", true,
              [](const ProjectConfig &p) {
                  // A line entry that is not an object counts as absent and does not stop the
                  // read: OutlineEnable, beside the line list, is still taken.
                  return p.HardWare.OutLine[0] == OutLineData() && p.HardWare.OutlineEnable;
              } },
        },
        [](ConfigData &c, ProjectConfig &p, const QJsonObject &o) { return c.parseHardWare(p.HardWare, o); });

    // Wrong types are not the same as missing keys: a number for StringText leaves an empty text,
    // and the text "true" for UseHex reads as false. A missing key keeps the value the record had.
    runReadCases("trigger",
                 {
                     { "absent", R"({"Camera": {}})", false,
                       [&](const ProjectConfig &p) { return p.Trigger == fresh.Trigger; } },
                     { "text only, hex form stays", R"({"Trigger": {"StringText": "GO"}})", true,
                       [](const ProjectConfig &p) {
                           // Text and hex form are read independently. A new StringText does not
                           // recompute HexStringText, which stays at its default until its own key
                           // arrives.
                           return p.Trigger.StringText == QStringLiteral("GO")
                               && p.Trigger.HexStringText == QStringLiteral("414243");
                       } },
                     { "wrong type text empties", R"({"Trigger": {"StringText": 5, "UseHex": "true"}})", true,
                       [](const ProjectConfig &p) { return p.Trigger.StringText.isEmpty() && !p.Trigger.UseHex; } },
                 },
                 [](ConfigData &c, ProjectConfig &p, const QJsonObject &o) { return c.parseTrigger(p.Trigger, o); });

    // All keys of this section are expected directly under "ProjectSwitch". A Keyword inside a
    // nested "StringSwitch" object is ignored without an error, while Type beside it is still
    // read.
    runReadCases(
        "project switch",
        {
            { "nested keys are not read", R"({"ProjectSwitch": {"Type": 2, "StringSwitch": {"Keyword": "K"}}})", true,
              [](const ProjectConfig &p) { return p.ProjectSwitch.Type == 2 && p.ProjectSwitch.Keyword.isEmpty(); } },
            { "flat keys", R"({"ProjectSwitch": {"Keyword": "K", "SwitchUseHex": true, "Index": 1}})", true,
              [](const ProjectConfig &p) {
                  return p.ProjectSwitch.Keyword == QStringLiteral("K") && p.ProjectSwitch.SwitchUseHex
                      && p.ProjectSwitch.Index == 1;
              } },
        },
        [](ConfigData &c, ProjectConfig &p, const QJsonObject &o) { return c.parseProjectSwitch(p.ProjectSwitch, o); });

    // FuncEn is an integer field, so a JSON true reads as 0. That equals the value already there,
    // hence no change is reported.
    runReadCases(
        "communication input",
        {
            { "FuncEn as bool reads 0", R"({"CommuniInput": {"FuncEn": true}})", false,
              [](const ProjectConfig &p) { return p.CommuniInput.FuncEn == 0; } },
            { "string", R"({"CommuniInput": {"InputString": "X,Y"}})", true,
              [](const ProjectConfig &p) { return p.CommuniInput.InputString == QStringLiteral("X,Y"); } },
        },
        [](ConfigData &c, ProjectConfig &p, const QJsonObject &o) { return c.parseCommuniInput(p.CommuniInput, o); });

    // The feature list takes one entry per array element, whatever the element's type: [1, "a"]
    // gives two default entries. The list grows from none to two, yet the reader returns false, so
    // its result says nothing about the number of features.
    runReadCases(
        "calibration",
        {
            { "absent keeps features", R"({})", false,
              [&](const ProjectConfig &p) { return p.Calibration == fresh.Calibration; } },
            { "non-object features give empty entries", R"({"Calibration": {"Features": [1, "a"]}})", false,
              [](const ProjectConfig &p) {
                  return p.Calibration.Features.size() == 2 && p.Calibration.Features[1] == XStruct::CalibrationFiles();
              } },
            { "feature texts and doubles",
              R"({"Calibration": {"Features": [{"Path": "a.bmp", "MD5": "m"}], "RmsError": 0.25}})", true,
              [](const ProjectConfig &p) {
                  // 0.25 has an exact binary form, so comparing the double with == is reliable
                  // here.
                  return p.Calibration.Features.size() == 1 && p.Calibration.Features[0].Path == QStringLiteral("a.bmp")
                      && p.Calibration.Features[0].MD5 == QStringLiteral("m") && p.Calibration.RmsError == 0.25;
              } },
        },
        [](ConfigData &c, ProjectConfig &p, const QJsonObject &o) { return c.parseCalibration(p.Calibration, o); });
}

// Differs from the "absent keeps features" case: there the whole "Calibration" object is missing
// and the record is left alone. Here the object is present and only "Features" is missing, which
// empties the list. Length 10 equals the default, so nothing else raises the result, and a caller
// that looks only at the return value does not learn that the list was emptied.
TEST(ProjectSubReaders, calibrationWithoutFeaturesEmptiesTheListWithoutReportingIt)
{
    ConfigData config(QStringLiteral("10.0.0.2"));
    XStruct::CalibrationConfig calibration;
    // One entry is put in first, so that the empty list below is the work of the read and not the
    // starting state.
    calibration.Features.append(XStruct::CalibrationFiles { QStringLiteral("a"), QString(), QString() });
    EXPECT_FALSE(config.parseCalibration(calibration, parse(R"({"Calibration": {"Length": 10}})")));
    EXPECT_TRUE(calibration.Features.isEmpty());

    const QJsonObject written = config.calibrationToJson(XStruct::CalibrationConfig());
    // Compared as objects, so neither the order of keys nor the line breaks in the expected text
    // matter. An added, missing or renamed key does fail the test.
    EXPECT_EQ(written, parse(R"({"Length": 10, "Width": 10, "Actual": 1, "TimeOut": 5000, "FeatureNum": 0,
        "HandEyeTransformMode": -1, "RmsError": 0, "MaximumRmsError": 0, "Optical": true, "Perspective": true,
        "IsStandard": false, "PixelToWorldEnable": false, "HandEyeTransFormEnable": false,
        "HandEyeTransFormFilePath": "", "HandEyeTransFormFileMD5": "", "HandEyeTransFormFileRaw": "", "Features": []})"));
}

TEST(ProjectJson, scalarsFollowTheReadingRule)
{
    ConfigData config(QStringLiteral("10.0.0.2"));
    struct Case
    {
        const char *project;
        std::function<bool(const ProjectConfig &)> holds;
    } cases[] = {
        { R"({"Time": "4294967295"})", [](const ProjectConfig &p) { return p.Time == 4294967295u; } },
        { R"({"Time": 12})", [](const ProjectConfig &p) { return p.Time == 0; } },
        { R"({"Time": "12a"})", [](const ProjectConfig &p) { return p.Time == 0; } },
        { R"({"SerialNumber": 3.5})", [](const ProjectConfig &p) { return p.SerialNumber == 0; } },
        { R"({"IsShowCodeData": 1})", [](const ProjectConfig &p) { return !p.IsShowCodeData; } },
        { R"({"Name": null})", [](const ProjectConfig &p) { return p.Name.isEmpty(); } },
    };
    for (const Case &c : cases) {
        ProjectConfig record;
        // Starts at a value other than 0, so the cases expecting Time 0 prove that the reader
        // wrote it.
        record.Time = 5;
        config.parseProjectConfig(parse(c.project), record);
        EXPECT_TRUE(c.holds(record)) << c.project;
    }
}

// Fields are set to values other than their defaults, so that one lost on the way shows up as a
// difference. Three of them, marked below or named in the title, are not carried and must come
// back as defaults.
TEST(ProjectJson, aFilledProjectSurvivesWriteAndReadExceptAuxValue)
{
    ConfigData config(QStringLiteral("10.0.0.2"));
    ProjectConfig project;
    project.Uuid = QStringLiteral("{p-1}");
    project.Name = QStringLiteral("螺栓");
    project.NickName = QStringLiteral("nick");
    // Above 2147483647, so a detour through a signed 32-bit integer on either side would not give
    // this value back.
    project.Time = 4000000000u;
    project.Type = 2;
    project.SerialNumber = 17;
    project.ProjectVersion = QStringLiteral("2.1");
    project.ViewData = QStringLiteral("v");
    project.IsShowCodeData = true;
    project.Devices = DevicesData { 3, 2 };
    project.Camera.FlashLight[2] = 33;
    project.Camera.FlashLight[7] = 50; // carried by no JSON
    project.HardWare.OutLine[1].OutputTriggerString = QStringLiteral("T");
    project.Trigger.Type = 2;
    project.ProjectSwitch.Keyword = QStringLiteral("3");
    project.CommuniInput.FuncEn = 1;
    project.CommuniInput.InputValues[0] = 9; // carried by no JSON
    project.Calibration.Features.append(
        XStruct::CalibrationFiles { QStringLiteral("f"), QStringLiteral("m"), QString() });
    project.AuxValue = 4;

    const QJsonObject written = config.projectConfigToJson(project);
    // Counts top-level keys only. A key added to or dropped from the project writer needs this
    // number changed too.
    EXPECT_EQ(written.size(), 19);
    ProjectConfig read;
    EXPECT_TRUE(config.parseProjectConfig(written, read));
    // Writing the read record again and comparing covers all carried fields without naming them.
    // It cannot show fields that the writer leaves out, so those are checked one by one
    // afterwards.
    EXPECT_EQ(config.projectConfigToJson(read), written);
    EXPECT_EQ(read.Camera.FlashLight[7], 0);
    EXPECT_EQ(read.CommuniInput.InputValues[0], 0);
    EXPECT_EQ(read.AuxValue, 0);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(read.Devices, (DevicesData { 3, 2 }));

    // A project object without "Camera" leaves the target's camera alone.
    QJsonObject withoutCamera = written;
    // Removes the key from a copy; the object written above stays complete.
    withoutCamera.remove(QStringLiteral("Camera"));
    ProjectConfig target;
    // A gain other than the default makes the two outcomes distinct: 77 means the camera was left
    // alone, anything else means it was reset or overwritten.
    target.Camera.Gain = 77;
    config.parseProjectConfig(withoutCamera, target);
    EXPECT_EQ(target.Camera.Gain, 77);
}

// An index entry is a shorter form of a project. Its defaults differ from zero in places:
// SerialNumber is -1 and the three output lines say "OFF", so an entry written without being
// filled still carries these values.
TEST(ProjectIndexJson, writesTenKeysAndDropsNickNameAndVersion)
{
    ConfigData config(QStringLiteral("10.0.0.2"));
    const QJsonObject empty = config.projectIndexToJson(ProjectIndex());
    EXPECT_EQ(empty.size(), 10);
    // As in the full project, Time is written as text, so 0 becomes "0".
    EXPECT_EQ(empty.value(QStringLiteral("Time")), QJsonValue(QStringLiteral("0")));
    EXPECT_EQ(empty.value(QStringLiteral("SerialNumber")), QJsonValue(-1));
    EXPECT_EQ(empty.value(QStringLiteral("Trigger")).toObject().value(QStringLiteral("HexStringText")),
              QJsonValue(QStringLiteral("414243")));
    const QJsonObject lines
        = empty.value(QStringLiteral("HardWare")).toObject().value(QStringLiteral("OutLineConfig")).toObject();
    for (const QString &line : { QStringLiteral("OutLine1"), QStringLiteral("OutLine2"), QStringLiteral("OutLine3") })
        EXPECT_EQ(lines.value(line).toObject().value(QStringLiteral("OutputConditionText")),
                  QJsonValue(QStringLiteral("OFF")));

    ProjectIndex entry;
    entry.Uuid = QStringLiteral("{i}");
    entry.Name = QStringLiteral("n");
    entry.NickName = QStringLiteral("nick");
    entry.ProjectVersion = QStringLiteral("1.0");
    entry.Time = 99;
    entry.ThumbnailRawData = QStringLiteral("AAAA");
    entry.SerialNumber = 4;
    entry.ProjectSwitch.Type = 1;
    entry.HardWare.OutlineEnable = true;
    ProjectIndex read = config.parseProjectIndex(config.projectIndexToJson(entry));
    EXPECT_TRUE(read.NickName.isEmpty());
    EXPECT_TRUE(read.ProjectVersion.isEmpty());
    // Puts back the two fields that JSON does not carry. After that one comparison of whole
    // records covers all the others, including the nested ProjectSwitch and HardWare.
    read.NickName = entry.NickName;
    read.ProjectVersion = entry.ProjectVersion;
    EXPECT_EQ(read, entry);

    // With a single key present, the other fields must equal those of a new ProjectIndex. The
    // lambda is called on the spot to build that expected record inside the macro.
    EXPECT_EQ(config.parseProjectIndex(parse(R"({"Uuid": "{only}"})")), [] {
        ProjectIndex expected;
        expected.Uuid = QStringLiteral("{only}");
        return expected;
    }());
}

// The number is padded to three digits but not cut, so 1234 stays whole. The minus sign does not
// count as a digit: -1 gives "P-001", whereas a plain %03d would give "-01". An empty name is
// shown as "-".
TEST(ProjectIndexJson, titleShowsNumberInThreeDigitsAndAPlaceholderName)
{
    const struct
    {
        int serial;
        const char *name;
        const char *title;
    } cases[] = { { 7, "Bolt", "P007:Bolt" },
                  { 0, "", "P000:-" },
                  { 199, "方案1", "P199:方案1" },
                  { 1234, "x", "P1234:x" },
                  { -1, "new", "P-001:new" } };
    for (const auto &c : cases) {
        ProjectIndex index;
        index.SerialNumber = c.serial;
        // The table holds UTF-8 bytes, partly Chinese, so both name and title are converted
        // explicitly before the comparison.
        index.Name = QString::fromUtf8(c.name);
        EXPECT_EQ(projectTitle(index), QString::fromUtf8(c.title));
    }
}

TEST(ProjectIndexJson, travelsThroughQueuedSignals)
{
    // Queued connections copy their arguments through the meta type system and find the type by
    // its name, so the name has to be known at run time.
    registerProjectMetaTypes();
    ProjectIndex index;
    index.Name = QStringLiteral("q");
    const QVariant variant = QVariant::fromValue(index);
    EXPECT_EQ(variant.value<ProjectIndex>(), index);
    // The cast makes both sides int, since type() returns an int and UnknownType is an enum value.
    EXPECT_NE(QMetaType::type("ProjectIndex"), int(QMetaType::UnknownType));
}

} // namespace

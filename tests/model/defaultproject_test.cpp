// The default project: its golden JSON, what it becomes in the three copies, and its device variants.
#include "model/configdata.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

// Malformed text is reported as a test failure with the parser's message, but the function still
// returns, and then gives an empty object. A typing error in the expected JSON thus shows up here
// and not only as a puzzling mismatch later.
QJsonObject parse(const char *text)
{
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(text), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return document.object();
}

// Readable form for failure messages, with one value per line so that a differing key is easy to
// find.
std::string text(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Indented).toStdString();
}

const char OutLine[] = R"({"Duration": 10, "DelayDuration": 0, "ActiveLevelType": 0, "OutputConditionType": 0,
    "OutputConditionText": "OFF", "OutputTriggerString": "", "DurationEnable": true, "DelayDurationEnable": true})";

// The default project object of a device that has not described itself yet.
QJsonObject goldenDefaultObject()
{
    // The three output lines start out identical, so the text is parsed once and inserted three
    // times below.
    const QJsonObject line = parse(OutLine);
    // TemplateList is null here, not an empty array, and GroupNet is present. Both change when the
    // project is read and written back, which the next but one test checks, so this object cannot
    // serve as the expected form there.
    QJsonObject object = parse(R"({
        "Uuid": "Default", "Name": "Default", "NickName": "", "TemplateList": null, "CurrentTemplateId": "",
        "SerialNumber": -1, "IsShowCodeData": false, "GroupNet": {},
        "ProjectSwitch": {"Type": 0, "Index": 0, "Source": 0, "Keyword": "", "SuccessResponse": "Pass",
                          "FailResponse": "Fail", "KeywordHex": "", "SwitchUseHex": false},
        "CommuniInput": {"FuncEn": 1, "InputString": "X,Y,Z,RX,RY,RZ"},
        "Trigger": {"Type": 0, "ContinutesDelayTime": 0, "IoIndex": 0, "IoSource": 0, "IoDelayTime": 0,
                    "StringText": "ABC", "StringDelayTime": 0, "UseHex": false, "HexStringText": "414243"},
        "Camera": {"Gain": 20, "Exposure": 600, "FrameRate": 30, "Focus": 1, "Delay": 0, "TriggerSource": 0,
                   "Gamma": 100, "GpioOutEnable": false, "PositionLight1": 0, "PositionLight2": 0,
                   "FlashLight1": 15, "FlashLight2": 15, "FlashLight3": 15, "FlashLight4": 15,
                   "FlashLight5": 15, "FlashLight6": 15,
                   "FlashLightEn1": true, "FlashLightEn2": true, "FlashLightEn3": true, "FlashLightEn4": true,
                   "FlashLightEn5": true, "FlashLightEn6": true}
    })");
    QJsonObject hardWare = parse(R"({"Buzzer": {"Duration": 80, "Enable": 1},
        "KeyConfig": {"TrigKeyEnable": true, "TuneKeyEnable": true}, "CurrentOutlineIndex": 0,
        "OutlineEnable": false})");
    hardWare.insert(QStringLiteral("OutLineConfig"),
                    QJsonObject { { QStringLiteral("OutLine1"), line },
                                  { QStringLiteral("OutLine2"), line },
                                  { QStringLiteral("OutLine3"), line } });
    object.insert(QStringLiteral("HardWare"), hardWare);
    return object;
}

TEST(DefaultProject, objectMatchesTheGoldenForm)
{
    ConfigData config(QStringLiteral("10.0.0.2"));
    // The whole object is compared, so a key too many fails just like a missing one or a wrong
    // value. The order of the keys does not matter, as QJsonObject compares by key.
    const QJsonObject built = config.defaultProjectConfigJson();
    EXPECT_EQ(built, goldenDefaultObject()) << text(built);
}

TEST(DefaultProject, writtenBackItCarriesRecordDefaultsAndTheDevice)
{
    ConfigData config(QStringLiteral("10.0.0.2"));
    // The device is described on config and not on the project. Its model and width must still
    // appear in the written JSON, which shows that the DeviceInfo part comes from the device's
    // current state.
    DeviceInfo info;
    info.model = QStringLiteral("MXC");
    info.img_width = 1280;
    config.setDeviceInfo(info);

    const QJsonObject written = config.projectConfigToJson(config.loadedProjectConfig());

    // The total guards against keys that the lines below do not name, whether added or lost.
    EXPECT_EQ(written.size(), 19);
    // Time is written as text and Type as a number. QJsonValue treats "0" and 0 as different, so
    // the kind of value is checked too.
    EXPECT_EQ(written.value(QStringLiteral("Time")), QJsonValue(QStringLiteral("0")));
    EXPECT_EQ(written.value(QStringLiteral("Type")), QJsonValue(0));
    // The null of the default object has become an empty array on the way through the project
    // record.
    EXPECT_EQ(written.value(QStringLiteral("TemplateList")), QJsonValue(QJsonArray()));
    EXPECT_EQ(written.value(QStringLiteral("Devices")), QJsonValue(parse(R"({"RunningModel": 0, "RunningState": 0})")));
    EXPECT_EQ(written.value(QStringLiteral("Calibration")).toObject().value(QStringLiteral("TimeOut")),
              QJsonValue(5000));
    const QJsonObject device = written.value(QStringLiteral("DeviceInfo")).toObject();
    EXPECT_EQ(device.value(QStringLiteral("Model")), QJsonValue(QStringLiteral("MXC")));
    EXPECT_EQ(device.value(QStringLiteral("ImageResolutionWidth")), QJsonValue(1280));
    EXPECT_FALSE(written.contains(QStringLiteral("GroupNet")));

    // Every other key is the default object's value, read and written unchanged.
    QJsonObject golden = goldenDefaultObject();
    for (const QString &key : { QStringLiteral("Camera"), QStringLiteral("HardWare"), QStringLiteral("Trigger"),
                                QStringLiteral("ProjectSwitch"), QStringLiteral("CommuniInput"), QStringLiteral("Uuid"),
                                QStringLiteral("Name"), QStringLiteral("SerialNumber") })
        EXPECT_EQ(written.value(key), golden.value(key)) << key.toStdString();
}

// One row of device properties followed by the camera values they must lead to. Lights 5 and 6
// have no column because they are 15 in every row.
struct CameraVariant
{
    const char *model;
    int channels;
    int gamma;
    int focus;
    int flashLight1to4;
};

TEST(DefaultProject, cameraFollowsTheDeviceModelAndChannels)
{
    // Gamma depends on the channels and is 220 for three of them, else 100. Focus and lights 1 to
    // 4 depend on the model alone. "MZA" appears with both three and one channel to show that the
    // two rules do not influence each other.
    const CameraVariant variants[] = {
        { "", 0, 100, 1, 15 }, // device not described yet
        { "MXC", 1, 100, 1, 15 }, // grey device
        { "MXC", 3, 220, 1, 15 }, // colour device
        { "MZA", 3, 220, 0, 0 }, // MZA: no focus and only lights 5 and 6
        { "MZA", 1, 100, 0, 0 },  { "MZAX", 3, 220, 1, 15 }, // the model must equal "MZA", not contain it
    };
    for (const CameraVariant &v : variants) {
        ConfigData config(QStringLiteral("10.0.0.2"));
        DeviceInfo info;
        info.model = QString::fromLatin1(v.model);
        info.channels = v.channels;
        config.setDeviceInfo(info);
        // The object is built when this is called, so the device has to be described first.
        const QJsonObject camera = config.defaultProjectConfigJson().value(QStringLiteral("Camera")).toObject();
        SCOPED_TRACE(std::string(v.model) + "/" + std::to_string(v.channels));
        EXPECT_EQ(camera.value(QStringLiteral("Gamma")).toInt(), v.gamma);
        // The separate getter must agree with the value in the built object, so that both follow
        // the same rule.
        EXPECT_EQ(config.defaultGamma(), v.gamma);
        EXPECT_EQ(camera.value(QStringLiteral("Focus")).toInt(), v.focus);
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(camera.value(QStringLiteral("FlashLight%1").arg(i)).toInt(), v.flashLight1to4);
        EXPECT_EQ(camera.value(QStringLiteral("FlashLight5")).toInt(), 15);
        EXPECT_EQ(camera.value(QStringLiteral("FlashLight6")).toInt(), 15);
    }
}

TEST(DefaultProject, groupNetIsTheDevicesObjectAtBuildTime)
{
    ConfigData config(QStringLiteral("10.0.0.2"));
    const QJsonObject group { { QStringLiteral("bGroupEn"), true } };
    // Set before the object is asked for, because the group settings are read at that moment. They
    // replace the empty object that a device without such settings gets.
    config.setGroupNet(group);
    EXPECT_EQ(config.defaultProjectConfigJson().value(QStringLiteral("GroupNet")), QJsonValue(group));
}

} // namespace

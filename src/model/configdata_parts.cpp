// JSON of a project's small settings: camera, calibration, hardware, trigger, switch, communication input.
#include "model/configdata.h"

#include "model/configdata_fields.h"

#include <QJsonArray>

using ConfigFields::FieldReader;
using ConfigFields::FieldWriter;

namespace {

template<typename R, typename V> void visitCamera(R &c, V &v)
{
    using K = XEnum::CameraKey;
    v(K::Gain, c.Gain);
    v(K::Exposure, c.Exposure);
    v(K::FrameRate, c.FrameRate);
    for (int i = 0; i < 6; ++i) {
        v(static_cast<K>(K::FlashLight1 + i), c.FlashLight[size_t(i)]);
        v(static_cast<K>(K::FlashLightEn1 + i), c.FlashLightEn[size_t(i)]);
    }
    v(K::PositionLight1, c.PositionLight[0]);
    v(K::PositionLight2, c.PositionLight[1]);
    v(K::Focus, c.Focus);
    v(K::Delay, c.Delay);
    v(K::TriggerSource, c.TriggerSource);
    v(K::GpioOutEnable, c.GpioOutEnable);
    v(K::Gamma, c.Gamma);
}

template<typename R, typename V> void visitCalibration(R &c, V &v)
{
    using K = XEnum::CalibrationKey;
    v(K::Length, c.Length);
    v(K::TimeOut, c.TimeOut);
    v(K::Width, c.Width);
    v(K::Actual, c.Actual);
    v(K::Optical, c.Optical);
    v(K::Perspective, c.Perspective);
    v(K::PixelToWorldEnable, c.PixelToWorldEnable);
    v(K::IsStandard, c.IsStandard);
    v(K::HandEyeTransFormEnable, c.HandEyeTransFormEnable);
    v(K::HandEyeTransFormFilePath, c.HandEyeTransFormFilePath);
    v(K::HandEyeTransFormFileMD5, c.HandEyeTransFormFileMD5);
    v(K::HandEyeTransFormFileRaw, c.HandEyeTransFormFileRaw);
    v(K::HandEyeTransformMode, c.HandEyeTransformMode);
    v(K::FeatureNum, c.FeatureNum);
    v(K::RmsError, c.RmsError);
    v(K::MaximumRmsError, c.MaximumRmsError);
}

template<typename R, typename V> void visitCalibrationFile(R &f, V &v)
{
    using K = XEnum::CalibrationKey;
    v(K::Path, f.Path);
    v(K::MD5, f.MD5);
    v(K::SavePathUpper, f.SavePathUpper);
}

template<typename R, typename V> void visitOutLine(R &l, V &v)
{
    using K = XEnum::OutLineKey;
    v(K::Duration, l.Duration);
    v(K::DelayDuration, l.DelayDuration);
    v(K::ActiveLevelType, l.ActiveLevelType);
    v(K::OutputConditionType, l.OutputConditionType);
    v(K::OutputConditionText, l.OutputConditionText);
    v(K::OutputTriggerString, l.OutputTriggerString);
    v(K::DurationEnable, l.DurationEnable);
    v(K::DelayDurationEnable, l.DelayDurationEnable);
}

template<typename R, typename V> void visitTrigger(R &t, V &v)
{
    using K = XEnum::TriggerKey;
    v(K::Type, t.Type);
    v(K::ContinutesDelayTime, t.ContinutesDelayTime);
    v(K::IoIndex, t.IoIndex);
    v(K::IoSource, t.IoSource);
    v(K::IoDelayTime, t.IoDelayTime);
    v(K::StringText, t.StringText);
    v(K::StringDelayTime, t.StringDelayTime);
    v(K::UseHex, t.UseHex);
    v(K::HexStringText, t.HexStringText);
}

template<typename R, typename V> void visitProjectSwitch(R &s, V &v)
{
    v(XEnum::ProjectSwitchKey::Type, s.Type);
    v(XEnum::IoSwitchKey::Index, s.Index);
    v(XEnum::IoSwitchKey::Source, s.Source);
    v(XEnum::StringSwitchKey::Keyword, s.Keyword);
    v(XEnum::StringSwitchKey::SuccessResponse, s.SuccessResponse);
    v(XEnum::StringSwitchKey::FailResponse, s.FailResponse);
    v(XEnum::StringSwitchKey::KeywordHex, s.KeywordHex);
    v(XEnum::StringSwitchKey::SwitchUseHex, s.SwitchUseHex);
}

template<typename R, typename V> void visitCommuniInput(R &c, V &v)
{
    v(XEnum::CommuniInputKey::FuncEn, c.FuncEn);
    v(XEnum::CommuniInputKey::InputString, c.InputString);
}

QString projectKey(XEnum::ProjectKey key)
{
    return XEnum::toQString(key);
}

// Writes a flat record with its field list.
template<typename Record, typename Visit> QJsonObject writeFlat(const Record &record, Visit visit)
{
    QJsonObject object;
    FieldWriter writer(object);
    visit(record, writer);
    return object;
}

// Reads a flat record from project[key] with its field list; false when the key is absent.
template<typename Record, typename Visit>
bool readFlat(Record &record, const QJsonObject &project, XEnum::ProjectKey key, Visit visit)
{
    const QString name = projectKey(key);
    if (!project.contains(name))
        return false;
    bool changed = false;
    const QJsonObject object = ConfigFields::subObject(project, name);
    FieldReader reader(object, changed);
    visit(record, reader);
    return changed;
}

} // namespace

// --- Camera -----------------------------------------------------------------------------------------

QJsonObject ConfigData::cameraToJson(CameraData camera) const
{
    return writeFlat(camera, [](const CameraData &c, FieldWriter &w) { visitCamera(c, w); });
}

bool ConfigData::parseCamera(CameraData &camera, const QJsonObject &project) const
{
    return readFlat(camera, project, XEnum::ProjectKey::Camera,
                    [](CameraData &c, FieldReader &r) { visitCamera(c, r); });
}

bool ConfigData::updateCameraConfig(const QJsonObject &holder)
{
    return parseCamera(m_workingProject.Camera, holder);
}

QJsonObject ConfigData::defaultCameraJson() const
{
    const DeviceInfo info = deviceInfo();
    CameraData camera;
    camera.Gain = 20;
    camera.Exposure = 600;
    camera.Focus = 1;
    camera.FrameRate = 30;
    for (int i = 0; i < 6; ++i) {
        camera.FlashLight[size_t(i)] = 15;
        camera.FlashLightEn[size_t(i)] = true;
    }
    camera.Gamma = info.channels == 3 ? 220 : 100;
    if (info.model == XEnum::toQString(XEnum::DeviceModel::MZA)) {
        camera.Focus = 0;
        for (int i = 0; i < 4; ++i)
            camera.FlashLight[size_t(i)] = 0;
    }
    return cameraToJson(camera);
}

// --- Calibration ------------------------------------------------------------------------------------

QJsonObject ConfigData::calibrationToJson(const XStruct::CalibrationConfig &calibration) const
{
    QJsonObject object;
    FieldWriter writer(object);
    visitCalibration(calibration, writer);
    QJsonArray features;
    for (const XStruct::CalibrationFiles &file : calibration.Features) {
        QJsonObject entry;
        FieldWriter entryWriter(entry);
        visitCalibrationFile(file, entryWriter);
        features.append(entry);
    }
    object.insert(XEnum::toQString(XEnum::CalibrationKey::Features), features);
    return object;
}

bool ConfigData::parseCalibration(XStruct::CalibrationConfig &calibration, const QJsonObject &project) const
{
    const QString name = projectKey(XEnum::ProjectKey::Calibration);
    if (!project.contains(name))
        return false;
    bool changed = false;
    const QJsonObject object = ConfigFields::subObject(project, name);
    FieldReader reader(object, changed);
    visitCalibration(calibration, reader);

    // The feature list is rebuilt, also when "Features" is absent.
    QVector<XStruct::CalibrationFiles> features;
    const QJsonArray array = object.value(XEnum::toQString(XEnum::CalibrationKey::Features)).toArray();
    for (const QJsonValue &value : array) {
        XStruct::CalibrationFiles file;
        const QJsonObject entry = value.toObject();
        FieldReader entryReader(entry, changed);
        visitCalibrationFile(file, entryReader);
        features.append(file);
    }
    calibration.Features = features;
    return changed;
}

// --- Hardware and IO output lines ---------------------------------------------------------------------

QJsonObject ConfigData::hardWareToJson(HardWareData hardWare) const
{
    using K = XEnum::HardWareKey;
    QJsonObject buzzer;
    FieldWriter buzzerWriter(buzzer);
    buzzerWriter(K::Duration, hardWare.Duration);
    buzzerWriter(K::Enable, hardWare.Enable);

    QJsonObject keys;
    FieldWriter keyWriter(keys);
    keyWriter(K::TrigKeyEnable, hardWare.TrigKeyEnable);
    keyWriter(K::TuneKeyEnable, hardWare.TuneKeyEnable);

    QJsonObject lines;
    for (int i = 0; i < 3; ++i) {
        QJsonObject line;
        FieldWriter lineWriter(line);
        visitOutLine(hardWare.OutLine[size_t(i)], lineWriter);
        lines.insert(XEnum::toQString(static_cast<K>(K::OutLine1 + i)), line);
    }

    QJsonObject object;
    object.insert(XEnum::toQString(K::Buzzer), buzzer);
    object.insert(XEnum::toQString(K::KeyConfig), keys);
    object.insert(XEnum::toQString(K::OutLineConfig), lines);
    FieldWriter writer(object);
    writer(K::OutlineEnable, hardWare.OutlineEnable);
    writer(K::CurrentOutlineIndex, hardWare.CurrentOutlineIndex);
    return object;
}

bool ConfigData::parseHardWare(HardWareData &hardWare, const QJsonObject &project) const
{
    using K = XEnum::HardWareKey;
    const QString name = projectKey(XEnum::ProjectKey::HardWare);
    if (!project.contains(name))
        return false;
    bool changed = false;
    const QJsonObject object = ConfigFields::subObject(project, name);
    FieldReader reader(object, changed);
    reader(K::OutlineEnable, hardWare.OutlineEnable);
    reader(K::CurrentOutlineIndex, hardWare.CurrentOutlineIndex);

    const QString buzzerKey = XEnum::toQString(K::Buzzer);
    if (object.contains(buzzerKey)) {
        const QJsonObject buzzer = ConfigFields::subObject(object, buzzerKey);
        FieldReader buzzerReader(buzzer, changed);
        buzzerReader(K::Duration, hardWare.Duration);
        buzzerReader(K::Enable, hardWare.Enable);
    }
    const QString keyConfigKey = XEnum::toQString(K::KeyConfig);
    if (object.contains(keyConfigKey)) {
        const QJsonObject keys = ConfigFields::subObject(object, keyConfigKey);
        FieldReader keyReader(keys, changed);
        keyReader(K::TrigKeyEnable, hardWare.TrigKeyEnable);
        keyReader(K::TuneKeyEnable, hardWare.TuneKeyEnable);
    }
    const QString linesKey = XEnum::toQString(K::OutLineConfig);
    if (object.contains(linesKey)) {
        const QJsonObject lines = ConfigFields::subObject(object, linesKey);
        for (int i = 0; i < 3; ++i) {
            const QString lineKey = XEnum::toQString(static_cast<K>(K::OutLine1 + i));
            if (!lines.contains(lineKey))
                continue;
            const QJsonObject line = ConfigFields::subObject(lines, lineKey);
            FieldReader lineReader(line, changed);
            visitOutLine(hardWare.OutLine[size_t(i)], lineReader);
        }
    }
    return changed;
}

QJsonObject ConfigData::defaultHardWareJson() const
{
    HardWareData hardWare;
    hardWare.Duration = 80;
    hardWare.Enable = 1;
    hardWare.TrigKeyEnable = true;
    hardWare.TuneKeyEnable = true;
    for (OutLineData &line : hardWare.OutLine)
        line.Duration = 10;
    return hardWareToJson(hardWare);
}

// --- Trigger, project switch, communication input ------------------------------------------------

QJsonObject ConfigData::triggerToJson(TriggerData trigger) const
{
    return writeFlat(trigger, [](const TriggerData &t, FieldWriter &w) { visitTrigger(t, w); });
}

bool ConfigData::parseTrigger(TriggerData &trigger, const QJsonObject &project) const
{
    return readFlat(trigger, project, XEnum::ProjectKey::Trigger,
                    [](TriggerData &t, FieldReader &r) { visitTrigger(t, r); });
}

QJsonObject ConfigData::defaultTriggerJson() const
{
    return triggerToJson(TriggerData());
}

QJsonObject ConfigData::projectSwitchToJson(ProjectSwitchData projectSwitch) const
{
    return writeFlat(projectSwitch, [](const ProjectSwitchData &s, FieldWriter &w) { visitProjectSwitch(s, w); });
}

bool ConfigData::parseProjectSwitch(ProjectSwitchData &projectSwitch, const QJsonObject &project) const
{
    return readFlat(projectSwitch, project, XEnum::ProjectKey::ProjectSwitch,
                    [](ProjectSwitchData &s, FieldReader &r) { visitProjectSwitch(s, r); });
}

QJsonObject ConfigData::defaultProjectSwitchJson() const
{
    ProjectSwitchData projectSwitch;
    projectSwitch.SuccessResponse = QStringLiteral("Pass");
    projectSwitch.FailResponse = QStringLiteral("Fail");
    return projectSwitchToJson(projectSwitch);
}

QJsonObject ConfigData::communiInputToJson(CommuniInputData input) const
{
    return writeFlat(input, [](const CommuniInputData &c, FieldWriter &w) { visitCommuniInput(c, w); });
}

bool ConfigData::parseCommuniInput(CommuniInputData &input, const QJsonObject &project) const
{
    return readFlat(input, project, XEnum::ProjectKey::CommuniInput,
                    [](CommuniInputData &c, FieldReader &r) { visitCommuniInput(c, r); });
}

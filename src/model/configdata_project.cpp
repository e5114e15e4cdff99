// JSON of a project, of a project list entry, and the built-in default project.
#include "model/configdata.h"

#include "core/logger.h"
#include "model/configdata_fields.h"
#include "model/templatelist_json.h"

#include <QJsonArray>

using ConfigFields::FieldReader;
using ConfigFields::FieldWriter;

namespace {

using K = XEnum::ProjectKey;

QString key(K k)
{
    return XEnum::toQString(k);
}

template<typename R, typename V> void visitProjectScalars(R &p, V &v)
{
    v(K::Uuid, p.Uuid);
    v(K::Name, p.Name);
    v(K::Type, p.Type);
    v(K::NickName, p.NickName);
    v(K::Time, p.Time);
    v(K::CurrentTemplateId, p.CurrentTemplateId);
    v(K::SerialNumber, p.SerialNumber);
    v(K::ViewData, p.ViewData);
    v(K::IsShowCodeData, p.IsShowCodeData);
    v(K::ProjectVersion, p.ProjectVersion);
}

template<typename R, typename V> void visitIndexScalars(R &p, V &v)
{
    v(K::Uuid, p.Uuid);
    v(K::Name, p.Name);
    v(K::Time, p.Time);
    v(K::Type, p.Type);
    v(K::SerialNumber, p.SerialNumber);
    v(K::ThumbnailRawData, p.ThumbnailRawData);
    v(K::IsShowCodeData, p.IsShowCodeData);
}

template<typename R, typename V> void visitDevices(R &d, V &v)
{
    v(XEnum::DeviceInfoKey::RunningModel, d.RunningModel);
    v(XEnum::DeviceInfoKey::RunningState, d.RunningState);
}

} // namespace

QJsonArray ConfigData::templateListToJson(const QVector<XStruct::TemplateData> &templates) const
{
    return XStruct::templateListToJson(templates);
}

bool ConfigData::parseTemplateList(QVector<XStruct::TemplateData> &templates, const QJsonObject &project) const
{
    return XStruct::parseTemplateList(templates, project);
}

QJsonObject ConfigData::projectConfigToJson(ProjectConfig project) const
{
    QJsonObject object;
    FieldWriter writer(object);
    visitProjectScalars(project, writer);

    QJsonObject devices;
    FieldWriter devicesWriter(devices);
    visitDevices(project.Devices, devicesWriter);

    object.insert(key(K::TemplateList), templateListToJson(project.TemplateList));
    object.insert(key(K::HardWare), hardWareToJson(project.HardWare));
    object.insert(key(K::Camera), cameraToJson(project.Camera));
    object.insert(key(K::Devices), devices);
    object.insert(key(K::ProjectSwitch), projectSwitchToJson(project.ProjectSwitch));
    object.insert(key(K::Trigger), triggerToJson(project.Trigger));
    object.insert(key(K::CommuniInput), communiInputToJson(project.CommuniInput));
    object.insert(key(K::Calibration), calibrationToJson(project.Calibration));
    object.insert(XEnum::toQString(XEnum::DeviceConfigKey::DeviceInfo), deviceInfoToJson());
    QLOG_DEBUG() << "projectConfigToJson uuid:" << project.Uuid << "name:" << project.Name
                 << "templates:" << project.TemplateList.size();
    return object;
}

bool ConfigData::parseProjectConfig(const QJsonObject &project, ProjectConfig &target) const
{
    bool changed = false;
    FieldReader reader(project, changed);
    visitProjectScalars(target, reader);

    // The sub-readers' results are not part of the result.
    parseTemplateList(target.TemplateList, project);
    parseCamera(target.Camera, project);
    parseHardWare(target.HardWare, project);
    parseDevices(target.Devices, project);
    parseProjectSwitch(target.ProjectSwitch, project);
    parseTrigger(target.Trigger, project);
    parseCommuniInput(target.CommuniInput, project);
    parseCalibration(target.Calibration, project);
    return changed;
}

bool ConfigData::parseCurrentTemplateId(QString &templateId, const QJsonObject &project) const
{
    bool changed = false;
    FieldReader reader(project, changed);
    reader(K::CurrentTemplateId, templateId);
    return changed;
}

bool ConfigData::parseDevices(DevicesData &devices, const QJsonObject &project) const
{
    const QString name = key(K::Devices);
    if (!project.contains(name))
        return false;
    bool changed = false;
    const QJsonObject object = ConfigFields::subObject(project, name);
    FieldReader reader(object, changed);
    visitDevices(devices, reader);
    return changed;
}

QJsonObject ConfigData::projectIndexToJson(ProjectIndex index) const
{
    QJsonObject object;
    FieldWriter writer(object);
    visitIndexScalars(index, writer);
    object.insert(key(K::ProjectSwitch), projectSwitchToJson(index.ProjectSwitch));
    object.insert(key(K::Trigger), triggerToJson(index.Trigger));
    object.insert(key(K::HardWare), hardWareToJson(index.HardWare));
    return object;
}

ProjectIndex ConfigData::parseProjectIndex(const QJsonObject &index) const
{
    ProjectIndex entry;
    bool changed = false;
    FieldReader reader(index, changed);
    visitIndexScalars(entry, reader);
    parseProjectSwitch(entry.ProjectSwitch, index);
    parseTrigger(entry.Trigger, index);
    parseHardWare(entry.HardWare, index);
    return entry;
}

QJsonObject ConfigData::defaultProjectConfigJson() const
{
    const QString defaultName = XEnum::toQString(XEnum::RequestParamKey::Default);
    QJsonObject communiInput;
    communiInput.insert(XEnum::toQString(XEnum::CommuniInputKey::FuncEn), 1);
    communiInput.insert(XEnum::toQString(XEnum::CommuniInputKey::InputString), QStringLiteral("X,Y,Z,RX,RY,RZ"));

    QJsonObject object;
    object.insert(key(K::Uuid), defaultName);
    object.insert(key(K::Name), defaultName);
    object.insert(key(K::NickName), QString());
    object.insert(key(K::TemplateList), QJsonValue::Null);
    object.insert(key(K::CurrentTemplateId), QString());
    object.insert(key(K::SerialNumber), -1);
    object.insert(key(K::HardWare), defaultHardWareJson());
    object.insert(key(K::ProjectSwitch), defaultProjectSwitchJson());
    object.insert(key(K::CommuniInput), communiInput);
    object.insert(key(K::Trigger), defaultTriggerJson());
    object.insert(key(K::Camera), defaultCameraJson());
    object.insert(XEnum::toQString(XEnum::DeviceConfigKey::GroupNet), m_groupNet);
    object.insert(key(K::IsShowCodeData), false);
    return object;
}

// ConfigData: the device's configuration reply and the run statistics it pushes.
#include "model/configdata.h"

#include "core/logger.h"
#include "core/utils_json.h"
#include "model/configdata_fields.h"
#include "model/listlimits.h"
#include "platform/os/os.h"

#include <QJsonArray>

namespace {

using DK = XEnum::DeviceConfigKey;
using PK = XEnum::ProjectKey;

QString key(DK k)
{
    return XEnum::toQString(k);
}

} // namespace

bool ConfigData::loadData(const QJsonObject &reply)
{
    if (!reply.contains(key(DK::CurrentProjectId)))
        return false;

    bool changed = false; // shared by the current id and the current project's own keys
    ConfigFields::FieldReader replyReader(reply, changed);
    replyReader(DK::CurrentProjectId, m_currentProjectUuid);

    // parseDeviceInfo holds the device information lock while it writes the member.
    parseDeviceInfo(m_deviceInfo, reply);
    parseAuthorityInfo(m_authorityInfo, reply);
    parseImagePreviewInfo(m_imagePreview, reply);

    const bool communicationChanged = parseCommunication(m_communication, reply);
    m_groupNet = Utils::ownCopy(reply.value(key(DK::GroupNet)).toObject());

    bool partsChanged = false;
    if (reply.contains(key(DK::CurrentProjectConfig))) {
        const QJsonObject object = reply.value(key(DK::CurrentProjectConfig)).toObject();
        const XStruct::RefusalCollector refusals;
        ProjectConfig project;
        ConfigFields::FieldReader reader(object, changed);
        reader(PK::Uuid, project.Uuid);
        reader(PK::Name, project.Name);
        reader(PK::Time, project.Time);
        reader(PK::Type, project.Type);
        reader(PK::ViewData, project.ViewData);
        reader(PK::SerialNumber, project.SerialNumber);
        reader(PK::IsShowCodeData, project.IsShowCodeData);
        reader(PK::NickName, project.NickName);
        reader(PK::ProjectVersion, project.ProjectVersion);

        partsChanged |= parseCurrentTemplateId(project.CurrentTemplateId, object);
        partsChanged |= parseTemplateList(project.TemplateList, object);
        partsChanged |= parseDevices(project.Devices, object);
        partsChanged |= parseHardWare(project.HardWare, object);
        partsChanged |= parseCamera(project.Camera, object);
        partsChanged |= parseProjectSwitch(project.ProjectSwitch, object);
        partsChanged |= parseTrigger(project.Trigger, object);
        partsChanged |= parseCalibration(project.Calibration, object);
        partsChanged |= parseCommuniInput(project.CommuniInput, object);

        const QString defaultUuid = XEnum::toQString(XEnum::RequestParamKey::Default);
        // Three tests in turn; each sees what the earlier ones changed.
        if (project.Uuid.isEmpty() || project.Name.isEmpty()) {
            m_currentProjectUuid = defaultUuid;
            assignProjectCopies(WorkingCopy | RestoreCopy, m_loadedProject);
            m_unreadLists.clear();
            QLOG_WARN() << "empty uuid:" << project.Uuid << "name:" << project.Name;
        }
        if (project.Uuid == defaultUuid) {
            m_currentProjectUuid = defaultUuid;
            assignProjectCopies(LoadedCopy | RestoreCopy, project);
            QLOG_DEBUG() << "-------defaultConfig---------";
            QLOG_DEBUG() << m_loadedProject.Camera.Exposure;
            QLOG_DEBUG() << m_loadedProject.Camera.Gain;
            QLOG_DEBUG() << m_loadedProject.Camera.FlashLight[0];
            QLOG_DEBUG() << m_loadedProject.Camera.Focus;
            QLOG_DEBUG() << m_loadedProject.Camera.Gamma;
            QLOG_DEBUG() << "-------defaultConfig---------";
        }
        if (m_currentProjectUuid == project.Uuid) {
            assignProjectCopies(WorkingCopy, project);
            m_unreadLists = refusals.refusals();
            m_currentProjectUuid = project.Uuid;
            emitShowCodeData();
            m_runningModel = m_workingProject.Devices.RunningModel;
            m_runningState = m_workingProject.Devices.RunningState;
        }
    }

    if (readProjectIndexList(reply))
        Q_EMIT signalLoadDataDone();
    if (reply.contains(key(DK::ProjectIndex)))
        updateProjectIndex(parseProjectIndex(reply.value(key(DK::ProjectIndex)).toObject()), true);

    // A configuration reply can be as large as a message gets; what reading it freed goes back to the system.
    platform::releaseFreedMemory();

    return changed || communicationChanged || partsChanged;
}

bool ConfigData::readProjectIndexList(const QJsonObject &reply)
{
    const QString listKey = key(DK::ProjectIndexList);
    if (!reply.contains(listKey))
        return false;
    const QJsonArray list = reply.value(listKey).toArray();
    // The default project never enters the list; the others take the serial numbers a sensor has.
    const QString uuidKey = XEnum::toQString(PK::Uuid);
    const QString defaultUuid = XEnum::toQString(XEnum::RequestParamKey::Default);
    qint64 numbered = 0;
    for (const QJsonValue &element : list) {
        const QString uuid = element.toObject().value(uuidKey).toString();
        numbered += uuid.isEmpty() || uuid == defaultUuid ? 0 : 1;
    }
    const XStruct::RefusalCollector refusals;
    if (XStruct::listWithinLimit(numbered, XStruct::MaxProjectNumber, "ProjectIndexList")
        && XStruct::listWithinLimit(list, XStruct::MaxProjectEntries, "ProjectIndexList")) {
        QVector<ProjectIndex> entries;
        entries.reserve(list.size());
        for (const QJsonValue &element : list)
            entries.append(parseProjectIndex(element.toObject()));
        updateProjectIndexList(entries);
    }
    m_unreadProjectList = refusals.refusals();
    return true;
}

void ConfigData::parseStatistics(QVector<ProjectRes> &out, QJsonArray statistics)
{
    parseRunStatistics(out, statistics);
}

// ConfigData: construction, edit state, device information and the three project copies.
#include "model/configdata.h"

#include "core/logger.h"
#include "model/tooltyperecord.h"

ConfigData::ConfigData(const QString &deviceIp)
    : QObject(nullptr)
    , m_deviceIp(deviceIp)
{
    for (const ToolTypes::ToolTypeRecord &record : ToolTypes::allRecords()) {
        if (record.type != XEnum::ToolType::None)
            m_toolTypeNames.append(XEnum::toQString(record.type));
    }
    for (int number = 0; number < m_maxProjectNumber; ++number)
        m_freeSerialNumbers.append(number);

    ProjectConfig loaded;
    parseProjectConfig(defaultProjectConfigJson(), loaded);
    assignProjectCopies(LoadedCopy | RestoreCopy | WorkingCopy, loaded);
    emitShowCodeData();
}

ConfigData::~ConfigData()
{
    closeOwnerCalls();
}

void ConfigData::assignProjectCopies(int copies, const ProjectConfig &source)
{
    // source may be one of the copies itself: each assignment then copies the same value.
    if (copies & LoadedCopy)
        m_loadedProject = source;
    if (copies & RestoreCopy)
        m_restoreProject = source;
    if (copies & WorkingCopy)
        m_workingProject = source;
}

void ConfigData::setCurrentProjectConfig(const ProjectConfig &project)
{
    assignProjectCopies(WorkingCopy, project);
    m_currentProjectUuid = m_workingProject.Uuid;
    emitShowCodeData();
}

void ConfigData::resetCurrentProjectConfig()
{
    assignProjectCopies(WorkingCopy, m_loadedProject);
    emitShowCodeData();
}

void ConfigData::setBackupProjectConfig(const ProjectConfig &project)
{
    assignProjectCopies(RestoreCopy, project);
}

int ConfigData::updateProjectConfig(ProjectConfig &project)
{
    if (setProjectFilePaths(project) != 0)
        return -1;
    return runOnOwnerThread([this, &project]() {
        if (project.Uuid == m_currentProjectUuid) {
            assignProjectCopies(WorkingCopy, project);
            m_currentProjectUuid = m_workingProject.Uuid;
            emitShowCodeData();
        }
        return 0;
    });
}

int ConfigData::defaultGamma() const
{
    std::lock_guard<std::mutex> lock(m_deviceInfoMutex);
    return m_deviceInfo.channels == 3 ? 220 : 100;
}

DeviceInfo ConfigData::deviceInfo() const
{
    std::lock_guard<std::mutex> lock(m_deviceInfoMutex);
    return m_deviceInfo;
}

void ConfigData::setDeviceInfo(const DeviceInfo &info)
{
    std::lock_guard<std::mutex> lock(m_deviceInfoMutex);
    m_deviceInfo = info;
}

bool ConfigData::authorityPasswordMatches(const QString &candidate) const
{
    return ::authorityPasswordMatches(m_authorityInfo.Password, candidate);
}

void ConfigData::setProjectModel(XEnum::ProjectModel model)
{
    m_projectModel = model;
    Q_EMIT signalProjectModelChanged(model);
}

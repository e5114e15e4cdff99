// The client's model of one connected sensor: device records, project list and the three project copies.
#pragma once

#include "model/communicationconfig.h"
#include "model/deviceinfo.h"
#include "model/listlimits.h"
#include "model/projectconfig.h"
#include "model/projectindex.h"
#include "model/runstatistics.h"
#include "model/xenum.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVector>

#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>

// Belongs to the GUI thread. Other threads may call only deviceInfo/setDeviceInfo, makeRequestEnvelope,
// the JSON converters, the file and path operations and updateProjectConfig; operations that touch
// the project copies or the project list from another thread go through runOnOwnerThread.
//
// The implementation is split by job: configdata.cpp (construction, state, the project copies),
// configdata_envelope.cpp, configdata_paths.cpp, configdata_files.cpp, configdata_device.cpp
// (device information, authority, preview), configdata_project.cpp (project and index JSON, default
// project), configdata_parts.cpp (camera, calibration, hardware, trigger, switch, input) and
// configdata_communication.cpp. The project list operations belong in configdata_projectlist.cpp,
// the configuration reply loader in configdata_load.cpp.
class ConfigData : public QObject
{
    Q_OBJECT

public:
    explicit ConfigData(const QString &deviceIp);
    ~ConfigData() override;

    // --- Identity and current project ------------------------------------------------------------
    QString deviceIp() const { return m_deviceIp; }
    QString getCurrentProjectUuid() const { return m_currentProjectUuid; }
    void setCurrentProjectUuid(const QString &uuid) { m_currentProjectUuid = uuid; }

    // --- The three project copies ------------------------------------------------------------------
    // Loaded: the device's default configuration. Working: the current project every page edits.
    // Restore: what editing falls back to. All whole-copy replacement goes through assignProjectCopies.
    ProjectConfig &loadedProjectConfig() { return m_loadedProject; }
    ProjectConfig &currentProjectConfig() { return m_workingProject; }
    const ProjectConfig &currentProjectConfig() const { return m_workingProject; }
    // The lists of the working project that were too long to read when the sensor sent it (see listlimits.h).
    const QStringList &unreadLists() const { return m_unreadLists; }
    // The sensor's project list when it was too long to read the last time it came (see listlimits.h); it is not part
    // of the working project, so it keeps no save from going out.
    const QStringList &unreadProjectList() const { return m_unreadProjectList; }
    ProjectConfig &getBackupProjectConfig() { return m_restoreProject; }
    // Working copy = project; current uuid = its Uuid; emits signalIsShowCodeData.
    void setCurrentProjectConfig(const ProjectConfig &project);
    // Working copy = loaded copy; emits signalIsShowCodeData. The current uuid stays.
    void resetCurrentProjectConfig();
    void setBackupProjectConfig(const ProjectConfig &project);
    // Points the project's files at the device folders (in place); when it is the current project
    // it also becomes the working copy. 0, or -1 when a uuid or file name is unsafe: then nothing
    // changed. Any thread: a call from another thread runs on the GUI thread and waits for it.
    int updateProjectConfig(ProjectConfig &project);
    void setIsShowCodeData(bool show) { m_workingProject.IsShowCodeData = show; }
    // 220 for a three-channel device, 100 otherwise.
    int defaultGamma() const;

    // --- Project list (operations in configdata_projectlist.cpp) -----------------------------------
    // Changed only through the project list operations, which keep the free serial numbers.
    const QVector<ProjectIndex> &getProjectIndexList() const { return m_projectIndexList; }
    int getMaxProjectNumber() const { return m_maxProjectNumber; }
    const QList<QString> &getIoInputLines() const { return m_ioInputLines; }

    // --- Device description --------------------------------------------------------------------------
    // Any thread.
    DeviceInfo deviceInfo() const;
    void setDeviceInfo(const DeviceInfo &info);
    CommunicationConfig &communication() { return m_communication; }
    void setCommunication(const CommunicationConfig &config) { m_communication = config; }
    AuthorityInfo authorityInfo() const { return m_authorityInfo; }
    void setAuthorityInfo(const AuthorityInfo &info) { m_authorityInfo = info; }
    // True when candidate equals the lock password the device reported (constant-time compare).
    bool authorityPasswordMatches(const QString &candidate) const;
    QJsonObject &groupNet() { return m_groupNet; }
    void setGroupNet(const QJsonObject &groupNet) { m_groupNet = groupNet; }
    bool imagePreview() const { return m_imagePreview; }
    void setImagePreview(bool preview) { m_imagePreview = preview; }
    ModelDetailInfo &modelDetail() { return m_modelDetail; }
    bool &onlineTest() { return m_onlineTest; }
    const QString &getDeviceTempProjectPath() const { return m_deviceTempProjectPath; }
    const QList<QString> &toolTypeNames() const { return m_toolTypeNames; }
    const QString &communiTriggerCondition() const { return m_communiTriggerCondition; }
    const QString &makerName() const { return m_makerName; }
    // Network state the communication writer takes Mask, Gateway and DHCP from.
    QString &deviceAddress() { return m_deviceAddress; }
    QString &deviceMask() { return m_deviceMask; }
    QString &deviceGateway() { return m_deviceGateway; }
    int deviceAddressMode() const { return m_deviceAddressMode; }
    void setDeviceAddressMode(int mode) { m_deviceAddressMode = mode; }
    QList<std::shared_ptr<QObject>> &getListMember() { return m_listMember; }

    // --- Edit and run state ----------------------------------------------------------------------------
    XEnum::ProjectModel getProjectModel() const { return m_projectModel; }
    void setProjectModel(XEnum::ProjectModel model);
    void setEditSourcePage(int page) { m_editSourcePage = page; }
    int editSourcePage() const { return m_editSourcePage; }
    int editingToolType() const { return m_editingToolType; }
    void setEditingToolType(int type) { m_editingToolType = type; }
    int viewToolType() const { return m_viewToolType; }
    void setViewToolType(int type) { m_viewToolType = type; }
    int getRunningModel() const { return m_runningModel; }
    void setRunningModel(int model) { m_runningModel = model; }
    int getRunningState() const { return m_runningState; }
    void setRunningState(int state) { m_runningState = state; }
    bool getIsRunning() const { return m_isRunning; }
    void setIsRunning(bool on) { m_isRunning = on; }
    bool getIsTrainOK() const { return m_isTrainOK; }
    void setIsTrainOK(bool on) { m_isTrainOK = on; }
    bool getIsOutputEditing() const { return m_isOutputEditing; }
    void setIsOutputEditing(bool on) { m_isOutputEditing = on; }
    bool getIsToolParamEditing() const { return m_isToolParamEditing; }
    void setIsToolParamEditing(bool on) { m_isToolParamEditing = on; }
    bool getIsToolEditing() const { return m_isToolEditing; }
    void setIsToolEditing(bool on) { m_isToolEditing = on; }
    bool getIsCycleRunning() const { return m_isCycleRunning; }
    void setIsCycleRunning(bool on) { m_isCycleRunning = on; }

    // Set by tool pages, read by the image view on the GUI thread. While a tool is being edited,
    // device results reach the image view only when m_showResultWhileEditing is true.
    bool m_showResultWhileEditing = true;
    // True while a tool page lets the user pick result targets on the picture.
    bool m_targetSelecting = false;

    // --- Request envelope (any thread) --------------------------------------------------------------
    // {"Order": "Transmit", "Content": content + {"Order": order}, "CommuniInfo": {"IpAddr": device}}.
    QJsonObject makeRequestEnvelope(QJsonObject content, const QString &order) const;

    // --- Device paths (any thread) -----------------------------------------------------------------
    // Rewrite every file path of the project onto the device's project folder, or onto its
    // temporary folder. 0, or -1 (project unchanged, error logged) when a uuid or file name is unsafe.
    int setProjectFilePaths(ProjectConfig &project) const;
    int setTemporaryFilePaths(ProjectConfig &project) const;
    // A device path a request may carry: empty (when allowEmpty), or without "\", control characters
    // and ".." components, lying under the device project folder or a single file name ("./" allowed).
    static bool isSafeDevicePath(const QString &path, bool allowEmpty = true);

    // --- Configure files (any thread) --------------------------------------------------------------
    int readConfigureFile(QJsonObject &out, const QString &path) const;
    int writeConfigureFile(const QJsonObject &object, const QString &path) const;

    // --- Device information, authority, preview ------------------------------------------------
    QJsonObject deviceInfoToJson() const;
    bool parseDeviceInfo(DeviceInfo &info, const QJsonObject &holder) const;
    // Holds the password: send it, never log it or store it.
    QJsonObject authorityInfoToJson() const;
    // Emits signalIsOpenLock and signalIsLocked, also when the key is absent.
    bool parseAuthorityInfo(AuthorityInfo &info, const QJsonObject &holder);
    bool parseImagePreviewInfo(bool &preview, const QJsonObject &holder) const;

    // --- Project and project index JSON -------------------------------------------------------------
    QJsonObject projectConfigToJson(ProjectConfig project) const;
    bool parseProjectConfig(const QJsonObject &project, ProjectConfig &target) const;
    bool parseCurrentTemplateId(QString &templateId, const QJsonObject &project) const;
    bool parseDevices(DevicesData &devices, const QJsonObject &project) const;
    QJsonObject projectIndexToJson(ProjectIndex index) const;
    ProjectIndex parseProjectIndex(const QJsonObject &index) const;
    QJsonArray templateListToJson(const QVector<XStruct::TemplateData> &templates) const;
    bool parseTemplateList(QVector<XStruct::TemplateData> &templates, const QJsonObject &project) const;
    // The default project object: built-in values, the device's camera rules and GroupNet.
    QJsonObject defaultProjectConfigJson() const;

    // --- Project sub-records -------------------------------------------------------------------------
    QJsonObject cameraToJson(CameraData camera) const;
    bool parseCamera(CameraData &camera, const QJsonObject &project) const;
    // Merges a "Camera" object into the working copy's camera.
    bool updateCameraConfig(const QJsonObject &holder);
    QJsonObject defaultCameraJson() const;
    QJsonObject calibrationToJson(const XStruct::CalibrationConfig &calibration) const;
    bool parseCalibration(XStruct::CalibrationConfig &calibration, const QJsonObject &project) const;
    QJsonObject hardWareToJson(HardWareData hardWare) const;
    bool parseHardWare(HardWareData &hardWare, const QJsonObject &project) const;
    QJsonObject defaultHardWareJson() const;
    QJsonObject triggerToJson(TriggerData trigger) const;
    bool parseTrigger(TriggerData &trigger, const QJsonObject &project) const;
    QJsonObject defaultTriggerJson() const;
    QJsonObject projectSwitchToJson(ProjectSwitchData projectSwitch) const;
    bool parseProjectSwitch(ProjectSwitchData &projectSwitch, const QJsonObject &project) const;
    QJsonObject defaultProjectSwitchJson() const;
    QJsonObject communiInputToJson(CommuniInputData input) const;
    bool parseCommuniInput(CommuniInputData &input, const QJsonObject &project) const;

    // --- Communication settings ------------------------------------------------------------------------
    // Mask, Gateway and DHCP of "Net" come from this object's network state, not from config.
    QJsonObject communicationToJson(CommunicationConfig config) const;
    bool parseCommunication(CommunicationConfig &config, const QJsonObject &holder) const;

    // --- Project list, serial numbers, checks, reply loader and statistics ------------------------
    // Project list and serial numbers (configdata_projectlist.cpp). Any thread: a call from another
    // thread runs on the GUI thread and waits for it; results are copies. Signals are emitted on the
    // GUI thread. The free list always holds the numbers 0..199 that no entry of the list holds.
    void updateProjectIndex(const ProjectIndex &entry, bool notify);
    // The same for a whole list, without notifying: replaces or adds each entry, then sorts once.
    void updateProjectIndexList(const QVector<ProjectIndex> &entries);
    int removeProjectIndex(const QString &uuid);
    void updateProjectIndexFromConfig(const ProjectConfig &project);
    // raw: the template picture's raw bytes as Base64; becomes the 96x60 thumbnail of the entries.
    void setProjectThumbnail(const QString &uuid, const QString &raw);
    QVector<ProjectIndex> projectIndexListCopy();
    ProjectIndex getProjectIndexByName(const QString &name);
    bool isProjectNameUnique(const QString &name, bool includeCurrent);
    QString getNewProjectName();
    QString getDefaultProjectName();
    QList<int> getFreeSerialNumbers();
    int curSerialNumber();
    void setCurSerialNumber(int number);
    QStringList getAvailableSwitchKeywords(const QString &uuid);
    QStringList getAvailableSwitchIoLines(const QString &uuid);
    QStringList getAvailableTriggerIoLines();
    int getNextToolNumber(const QString &templateUuid);

    // Checks before a value is sent (configdata_checks.cpp). 0 accepted, -1 refused with a message
    // in error. GUI thread.
    int checkProjectConfig(const ProjectConfig &project, QString &error) const;
    int checkProjectIndex(const ProjectIndex &index, QString &error) const;
    int checkCommuniInput(const QString &input, QString &error) const;
    int checkLightTriggerConflict(int line, const QString &unused, QString &error) const;
    int checkIoOutConflict(int line, const QString &unused, QString &error) const;
    int checkTriggerString(const QString &trigger, const QString &unused, QString &error) const;
    int checkOutputTriggerString(const QString &trigger, const QString &unused, QString &error) const;
    int checkSwitchString(const QString &switchString, const QString &uuid, QString &error) const;

    // The device's configuration reply (configdata_load.cpp). GUI thread. True when a value read
    // differed from the one it replaced.
    bool loadData(const QJsonObject &reply);
    // The reply's "ProjectIndexList": its entries are stored unless the list holds more than a sensor keeps, which is
    // refused whole and noted in unreadProjectList. False when the reply has no such list. GUI thread.
    bool readProjectIndexList(const QJsonObject &reply);
    // The "StatisticsUpdate" array; uses no state. Any thread.
    static void parseStatistics(QVector<ProjectRes> &out, QJsonArray statistics);

    // Runs f on the GUI thread (this object's thread) and returns its result: directly when
    // already there, otherwise the calling thread waits until the GUI thread has run it. The GUI
    // thread must not be waiting for the calling thread meanwhile. A call still waiting when the
    // object is destroyed is not run, and its caller gets a default result.
    template<typename F> auto runOnOwnerThread(F f) -> decltype(f());

Q_SIGNALS:
    void signalIsOpenLock(bool openLock);
    void signalIsLocked(bool isLocked);
    void signalProjectModelChanged(XEnum::ProjectModel model);
    void signalProjectIndexChanged(ProjectIndex pIndex);
    void signalLoadDataDone();
    void signalIsShowCodeData(bool isShowCodeData);

private:
    // Calls of other threads for the GUI thread (configdata_ownercalls.cpp). They are handed over under a
    // standard mutex and condition variable, whose ordering ThreadSanitizer sees, unlike that of Qt's
    // event queue; only a call without arguments goes through the queue. The queue is shared with the
    // waiting callers, so that a caller woken by the destructor never touches a freed mutex.
    struct OwnerCalls;
    void runBlockingOnOwnerThread(const std::function<void()> &run);
    void runOwnerCalls();
    static std::shared_ptr<OwnerCalls> newOwnerCalls();
    void closeOwnerCalls();
    const std::shared_ptr<OwnerCalls> m_ownerCalls = newOwnerCalls();

    // Project list helpers (configdata_projectlist.cpp); GUI thread.
    void recomputeFreeSerialNumbers();
    void mergeProjectIndexEntries(const QVector<ProjectIndex> &entries);
    int firstFreeSerialNumber() const;
    QString projectNameForNumber(qint64 number) const;

    enum ProjectCopy { LoadedCopy = 0x1, WorkingCopy = 0x2, RestoreCopy = 0x4 };
    // The one place where whole project copies are replaced. Emits nothing.
    void assignProjectCopies(int copies, const ProjectConfig &source);
    void emitShowCodeData() { Q_EMIT signalIsShowCodeData(m_workingProject.IsShowCodeData); }
    int rewriteFilePaths(ProjectConfig &project, bool temporary) const;

    // Identity and current project
    const QString m_deviceIp;
    QString m_currentProjectUuid;
    QStringList m_unreadLists;
    QStringList m_unreadProjectList;
    QString m_newProjectName;
    ProjectConfig m_loadedProject;
    ProjectConfig m_workingProject;
    ProjectConfig m_restoreProject;
    QVector<ProjectIndex> m_projectIndexList; // ascending by SerialNumber
    QList<int> m_freeSerialNumbers; // ascending
    int m_curSerialNumber = -1;
    const int m_maxProjectNumber = XStruct::MaxProjectNumber;

    // Device description
    // Guards m_deviceInfo (read by the result parser thread). A standard mutex: ThreadSanitizer sees its
    // ordering, not that of QMutex, whose code it cannot see.
    mutable std::mutex m_deviceInfoMutex;
    DeviceInfo m_deviceInfo;
    CommunicationConfig m_communication;
    AuthorityInfo m_authorityInfo;
    QJsonObject m_groupNet;
    bool m_imagePreview = false;
    ModelDetailInfo m_modelDetail;
    QString m_deviceAddress = QStringLiteral("169.254.153.0");
    QString m_deviceMask = QStringLiteral("255.255.0.0");
    QString m_deviceGateway = QStringLiteral("169.254.153.1");
    int m_deviceAddressMode = 1; // 0 is DHCP
    QList<QString> m_ioInputLines { QStringLiteral("LINE_IN0"), QStringLiteral("LINE_IN1") };
    const QString m_deviceConfigPath = QStringLiteral("/usr/scanner/config/scannerConfig.sen");
    const QString m_deviceTempProjectPath = QStringLiteral("/usr/scanner/projects/temporary/");
    const QString m_deviceProjectPath = QStringLiteral("/usr/scanner/projects/");
    const QString m_makerName = QStringLiteral("Dravel");
    QList<QString> m_toolTypeNames;
    const QString m_communiTriggerCondition = QStringLiteral("CommuniTrigger");

    // Edit and run state
    XEnum::ProjectModel m_projectModel = XEnum::ProjectModel::Default;
    int m_editSourcePage = 0; // XEnum::PageType
    int m_editingToolType = 32; // XEnum::ToolType, None
    int m_viewToolType = 32;
    int m_runningModel = 0; // XEnum::RunMode
    int m_runningState = 0; // XEnum::RunState
    bool m_isRunning = false;
    bool m_isTrainOK = true;
    bool m_isOutputEditing = false;
    bool m_isToolParamEditing = false;
    bool m_isToolEditing = false;
    bool m_isCycleRunning = false;
    bool m_onlineTest = true;

    QList<std::shared_ptr<QObject>> m_listMember; // filled by nothing yet
};

template<typename F> auto ConfigData::runOnOwnerThread(F f) -> decltype(f())
{
    using Result = decltype(f());
    if (QThread::currentThread() == thread())
        return f();
    if constexpr (std::is_void_v<Result>) {
        runBlockingOnOwnerThread([&f] { f(); });
    } else {
        Result result {};
        runBlockingOnOwnerThread([&f, &result] { result = f(); });
        return result;
    }
}

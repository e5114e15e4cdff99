// Worker that writes projects of the sensor into archive files and loads archive files into the sensor.
#pragma once

#include "model/deviceinfo.h"
#include "model/projectconfig.h"
#include "model/projectindex.h"
#include "workspace/projectexporter.h"

#include <QJsonObject>
#include <QObject>

#include <atomic>
#include <functional>
#include <memory>

class CommuniManager;
class ConfigData;

// Lives in a thread of its own (the page's worker) or in the GUI thread (the save-as of the edit menu). Every
// device wait is a nested event loop in the worker's thread; one export or import runs at a time, since all
// of them share the staging and extraction folders. Calls into ConfigData that touch its project list or
// project copies run on the GUI thread (ConfigData::runOnOwnerThread and the operations that use it).
class ProjectImportAndExport : public QObject, public IProjectExporter
{
    Q_OBJECT
public:
    ProjectImportAndExport(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> communi,
                           QObject *parent = nullptr);

    // Wait limit of every device request; tests shorten it. Any thread: it takes effect with the next request.
    void setTimeoutMs(int ms) { m_timeout.store(ms); }
    int timeoutMs() const { return m_timeout.load(); }

    // IProjectExporter: the save-as export, which reports through finished before it returns.
    Result exportOne(const ProjectConfig &project, const QString &path) override;

    // The local work folders below the program folder.
    static QString stagingFolder();
    static QString temporaryZipPath();
    static QString extractionFolder();

public Q_SLOTS:
    // Reads the project with that uuid back from the sensor and writes it into targetPath.
    void exportOne(QString uuid, QString targetPath);
    // Loads one archive into the sensor as a new project at serialNum (-1: the next free number).
    void importOne(QString targetPath, int serialNum);

Q_SIGNALS:
    void finished(QString res, bool isSuccess);
    void updateNewProjectItem(ProjectIndex pIndex);
    void startImport(QString name, int serialNumber);
    void sigProjectNameRepeat(ProjectIndex existing);
    // Emitted by the page (on this object) with the answer to a name clash.
    void sigRenameProject(QString projectName);
    void signalImportedProjectNote(QString notes);

private:
    enum class Pull { Pattern, MaskSaveAs, MaskDeviceRead };
    // Sends one request and waits until judge accepts a hub message (true) or the time-out (false).
    bool waitForAnswer(const QJsonObject &content, const QString &order,
                       const std::function<bool(const QJsonObject &)> &judge);
    // Pulls one tool file; false after a time-out.
    bool pullToolFile(const ProjectConfig &project, const XStruct::TemplateData &templ, XStruct::ToolData &tool,
                      const QString &devicePath, const QString &md5, Pull kind);
    // Writes the template, pattern and mask files; false when a name is unsafe or a file cannot be written.
    bool writeElementFiles(ProjectConfig &project, const QString &projectFolder, bool handEyeAfterTools);
    bool writeHandEyeFile(ProjectConfig &project, const QString &projectFolder);
    // Writes P.cfg, packs and encrypts; reports through finished in every case.
    void finishExport(ProjectConfig &project, const QString &projectFolder, const QString &targetPath);
    void fail(const QString &text);
    // Removes the decrypted files, then reports the import's end through finished.
    void endImport(const QString &text, bool success);
    void fixHandEyeTransformPath(ProjectConfig &project) const;
    void fixFirstFeaturePath(ProjectConfig &project) const;

    // Import steps; each returns false after it has reported the failure.
    bool checkImportedProject(const ProjectConfig &project, const DeviceInfo &imported);
    bool settleClashes(ProjectConfig &project, int serialNumber);
    bool uploadFiles(ProjectConfig &project, const QString &archivedUuid, QJsonObject &handEyeAnswer);
    // Sends an ImportProjectFiles or UpdateProject request; false after a time-out or a refusal (reported).
    bool upload(const QJsonObject &content, const QString &order, const QString &timeoutText,
                QJsonObject *reply = nullptr);

    std::shared_ptr<ConfigData> m_config;
    std::shared_ptr<CommuniManager> m_communi;
    std::atomic<int> m_timeout { 30000 };
};

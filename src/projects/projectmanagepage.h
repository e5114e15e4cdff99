// The project management page of a sensor: its project list, batch mode and the steps its operations share.
#pragma once

#include "model/projectindex.h"
#include "model/xenum.h"
#include "widgets/qframelessdialog.h"
#include "workspace/projectmanager.h"

#include <QIcon>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPointer>

#include <memory>

class BusyMask;
class CommuniManager;
class ConfigData;
class DeviceWorkspace;
class ProjectImportAndExport;
class QEventLoop;
class QListWidgetItem;
class QProgress;
class QThread;
class SchemeItems;

namespace Ui {
class ProjectManagePage;
}

// GUI thread. Every request blocks the calling code in a nested event loop (NetworkAccess::syncRequest),
// so a row or widget used after a request is looked up again.
class ProjectManagePage : public QFramelessDialog, public IProjectManager
{
    Q_OBJECT
public:
    // The request and stop time-outs are the workspace's (DeviceWorkspace::timing()).
    ProjectManagePage(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> communi,
                      QWidget *parent = nullptr);
    ~ProjectManagePage() override;

    // IProjectManager
    QDialog *dialog() override { return this; }
    void setEquipment(DeviceWorkspace *equipment) override;
    void updateData() override;
    void setContentEnabled(bool enabled) override;
    void importProjects() override;
    void newProject() override;

    void updateProjectItem(ProjectIndex project);
    void deleteSelected();
    void setBatchMode(bool on);
    // 0 when the sensor has room for one more project; otherwise -1 after a warning.
    int checkStorageInfo();
    // 0 when the user confirmed, 1 otherwise (also without a workspace).
    int showMessage(const QString &text, int icon, int buttons);
    void showWaitingSpin(const QString &text, bool show);
    QWidget *selectedItemWidget() const;
    // Enables the item buttons (export, copy, delete, edit) only while they have a project to act on.
    void updateItemActions();
    QList<ProjectIndex> selectedProjects() const;

    // Archive runs: one project at a time through the worker in its own thread.
    void exportSelected();
    void runImport(QList<QPair<QString, int>> files);
    void onProjectNameRepeat(ProjectIndex project);
    // The file name an exported project gets in a folder: its title with every character that a file
    // name cannot hold replaced by "-".
    static QString exportFileName(const ProjectIndex &project);
    // The wait of each device request of an archive run (a sixth of the page's wait, 30 s at most); tests
    // shorten it.
    void setArchiveRequestTimeoutMs(int ms);

public Q_SLOTS:
    void initData() override;
    void slotActiveItem(QString uuid);
    void slotCopyItem(QWidget *widget);
    void slotDeleteItem(QList<ProjectIndex> pIndexList, bool autoSwitch);
    void slotEditItem(QWidget *widget);
    void slotSwitchSettingItem(QWidget *widget);
    void slotCurrentProjectChanged(int index);
    void slotExportItem(QList<ProjectIndex> pIndexList);

Q_SIGNALS:
    void exportOps(QString uuid, QString targetPath);
    void importOps(QString targetPath, int serialNum);
    void sigRenameProject(QString name);
    // A result of the worker has arrived (the worker is idle again).
    void signalWorkerIdle();

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static constexpr int BatchButtonMinWidth = 100;

    // What a blocking request came to: a reply (ok), or a failure text (the time-out text, or the
    // sensor's message when it refused).
    struct Outcome
    {
        bool ok = false;
        QJsonObject content;
        QString failure;
        bool pageGone = false; // the page was deleted during the wait: touch nothing of it
    };
    Outcome request(XEnum::OrderKey order, QJsonObject content, int timeoutMs, const QString &busyText,
                    const QString &timeoutText, const QString &awaitedKey = QString());
    // Asks and stops a running project; false when the operation must end.
    bool stopBeforeChange(const QString &question, const QString &timeoutText);
    // The project runs cyclically in the main run.
    bool isProjectRunning() const;
    // The project runs cyclically (the test of delete and export).
    bool isCycleRunning() const;
    bool isValidUuid(const QString &uuid) const;
    void addRow(const ProjectIndex &project);
    void fitRowsToWidth();
    void removeProjectItem(const QString &uuid);
    SchemeItems *rowWidget(QListWidgetItem *item) const;
    void placeSwitchForm(QWidget *form) const;
    void createWorker();
    void onWorkerFinished(const QString &text, bool success);
    // Waits, events running, until the worker has answered its last request.
    // Both wait in a nested loop; false when the page was deleted meanwhile (touch nothing of it then).
    bool waitForIdleWorker();
    bool waitForWorker(QEventLoop &loop);
    void retranslate();
    void nameIconButtons();
    void showBatchText(bool on);

    Ui::ProjectManagePage *ui;
    std::shared_ptr<ConfigData> m_config;
    std::shared_ptr<CommuniManager> m_communi;
    QPointer<DeviceWorkspace> m_equipment;
    int m_requestTimeoutMs = 180000;
    int m_stopTimeoutMs = 180000;
    BusyMask *m_maskBoard = nullptr;
    QIcon m_exportIcon, m_exportHoverIcon, m_copyIcon, m_copyHoverIcon;
    QIcon m_deleteIcon, m_deleteHoverIcon, m_editIcon, m_editHoverIcon;

    std::shared_ptr<ProjectImportAndExport> m_worker;
    QThread *m_workerThread = nullptr;
    QProgress *m_progressImport = nullptr;
    // Set when a request goes to the worker, cleared by its finished: requests never overlap.
    bool m_workerBusy = false;
    bool m_resultArrived = false;
    QString m_resultText;
    bool m_resultSuccess = false;
};

// The batch upgrade dialog: upgrades the firmware of the ticked sensors from one package, with
// at most ten workers at once and one data transfer at a time.
#pragma once

#include "core/importlimits.h"
#include "devicerecord/equipmentinfo.h"
#include "widgets/qframelessdialog.h"

#include <QJsonObject>
#include <QList>

#include <atomic>
#include <memory>

class FormBatchUpgrading;
class QTimer;

namespace Ui {
class FormBatchUpgradingBase;
}

class FormBatchUpgradingBase : public QFramelessDialog
{
    Q_OBJECT
public:
    static constexpr int WorkerLimit = 10;
    static constexpr int SchedulerIntervalMs = 100;
    static constexpr qint64 MaxPackageSize = ImportLimits::FirmwareBatchPackageBytes;

    explicit FormBatchUpgradingBase(QList<EquipmentInfo> devices, QWidget *parent = nullptr);
    ~FormBatchUpgradingBase() override;

    // The only folder the dialog writes and cleans: "upgrade" below the application's data folder.
    static QString workingFolder();

    QList<std::shared_ptr<FormBatchUpgrading>> rows() const { return m_rows; }
    QString packagePath() const { return m_packagePath; }
    QString temporaryPackage() const { return m_temporaryPackage; }
    bool isBatchRunning() const;
    int runningWorkers() const { return m_runningWorkers.load(); }

public Q_SLOTS:
    void slotCheckStatus();
    void initWindow();
    bool isFileExist(QString vFilepath);
    bool DelDir(QString path);
    void setUIStatus(bool bEn);
    void on_checkBox_bu_sel_clicked();
    void on_pb_close_clicked();
    void on_pushButton_upgrade_clicked();
    void on_pushButton_browse_more_clicked();

protected:
    // Escape and other close requests are refused while a batch runs.
    void reject() override;
    void closeEvent(QCloseEvent *event) override;

private:
    void onSchedulerTick();
    void startWorker(const std::shared_ptr<FormBatchUpgrading> &row);
    void showWarning(const QString &text);
    QString settingsPath() const;

    Ui::FormBatchUpgradingBase *ui;
    QList<EquipmentInfo> m_devices;
    QList<std::shared_ptr<FormBatchUpgrading>> m_rows;
    QString m_packagePath;
    QString m_temporaryFolder;
    QString m_temporaryPackage;
    QJsonObject m_workerSettings;
    int m_nextRow = 0;
    std::atomic<int> m_runningWorkers { 0 };
    int m_transferBusy = 0; // GUI thread only
    std::atomic<int> m_failures { 0 };
    QTimer *m_scheduler = nullptr;
    QString m_lastFolder;
};

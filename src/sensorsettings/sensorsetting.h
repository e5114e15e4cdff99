// The sensor settings dialog: the sensor's clock, the orientation of its pictures and its password lock.
#pragma once

#include "widgets/qframelessdialog.h"
#include "workspace/settingsdialogs.h"

#include <memory>

class CommuniManager;
class ConfigData;
class DeviceWorkspace;

namespace Ui {
class SensorSetting;
}

// One per workspace, created on first use and kept. Orientation and lock travel to the sensor
// together as the AuthorityInfo record, the clock as SyncSystemTime; neither waits for an answer.
// Typed passwords live only in the two fields, are cleared on every close through the dialog's
// buttons and never reach a log. GUI thread.
class SensorSetting : public QFramelessDialog, public ISensorSettings
{
    Q_OBJECT
public:
    SensorSetting(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> hub, QWidget *parent = nullptr);
    ~SensorSetting() override;

    QDialog *dialog() override { return this; }
    // A null workspace is ignored.
    void setEquipment(DeviceWorkspace *equipment) override;
    // Sends the PC's clock with SyncSystemTime.
    void syncTime() override;

Q_SIGNALS:
    // The lock is enabled and a password exists.
    void signalIsOpenLock(bool openLock);

public Q_SLOTS:
    void slotCheckPassword();
    void slotCloseAndClear();

protected:
    void changeEvent(QEvent *event) override;

private Q_SLOTS:
    void on_pushButton_syncTime_clicked();
    void on_pushButton_UpdatePassword_clicked();

private:
    void initForm();
    void initConnections();
    void onOpenLockToggled(bool on);
    void sendAuthorityInfo(bool withPassword);
    void onImageRotateToggled(bool rotate);
    void showOrientation(bool rotate);
    void queueAuthorityInfo();
    bool projectHasTemplateImage() const;

    Ui::SensorSetting *ui;
    std::shared_ptr<ConfigData> m_config;
    std::shared_ptr<CommuniManager> m_hub;
    DeviceWorkspace *m_equipment = nullptr;
};

// The single-sensor firmware upgrade dialog: checks a T4 package against the sensor, sends the
// sensor's firmware over the upgrade link and follows the sensor's reports to the end.
#pragma once

#include "core/importlimits.h"
#include "firmware/upgradelinkwatch.h"
#include "widgets/qframelessdialog.h"

#include <QJsonObject>
#include <QPointer>
#include <QStringList>

class CommuniManager;
class QThread;
class QTimer;

namespace Ui {
class FirmUpgrageBox;
}

class FirmUpgrageBox : public QFramelessDialog
{
    Q_OBJECT
public:
    // The largest package the dialog takes (450 MiB).
    static constexpr qint64 MaxPackageSize = ImportLimits::FirmwarePackageBytes;

    // Waits and limits of every dialog constructed afterwards; tests shorten them.
    struct Timing
    {
        int pingAttempts = 15;
        int pauseMs = 5;
        int pingWaitMs = 30000;
        int spaceWaitMs = 6000;
        int watchIntervalMs = 1000;
        int progressIntervalMs = 1500;
        int missLimit = 5; // watch ticks without a heartbeat after which the sensor is lost
        int graceTicks = 80; // watch ticks that do not count after "升级ext4..."
        int timeoutCount = 1000; // progress ticks after which the upgrade has timed out
    };
    static void setTiming(const Timing &timing);
    static Timing timing();

    // info: the sensor's firmware version and type, when it holds both, then its name, when known.
    FirmUpgrageBox(QString ip, QStringList info, QWidget *parent = nullptr);
    ~FirmUpgrageBox() override;

    // The folder that holds the copy of the package and everything unpacked from it; empty
    // before an upgrade started.
    QString temporaryFolder() const { return m_temporaryFolder; }
    // The sensor's firmware file unpacked from the package; empty when none was found.
    QString deviceFile() const { return m_deviceFile; }
    QString deviceType() const { return m_deviceType; }

Q_SIGNALS:
    // The address of the sensor being upgraded; empty once the upgrade has ended.
    void signalUpgradingState(QString ip);
    void signalStatusChanged(int code, QString msg, int sub_code);

public Q_SLOTS:
    void slotStatusChanged(int code, QString msg, int sub_code);
    void doProcesstTimeOut();

protected:
    // Escape is ignored while the close button is disabled (an upgrade is being prepared or runs).
    void reject() override;

private Q_SLOTS:
    bool checkSpace();

private:
    void showDevice();
    void chooseFile();
    void confirmUpgrade();
    // Reads the package and checks that it fits the sensor; false (with the reason shown) when not.
    bool checkPackage(const QString &path);
    void startUpgrade(const QString &path);
    bool makeTemporaryFolder(const QString &path);
    void connectUpgradeLink();
    void connectNextAddress();
    void onLinkMessage(const QJsonObject &message);
    void onFirstHeartbeat();
    void onWatchTick();
    void stopTimers();
    void closeDialog();
    void showBox(const QString &text, int icon);

    Ui::FirmUpgrageBox *ui;
    const Timing m_timing;
    QString m_ip;
    QString m_deviceType;
    QString m_deviceName; // the name the device list shows; empty when unknown
    QString m_firmware;
    QString m_packagePath;
    QString m_packageType;
    QString m_deviceFile;
    QString m_temporaryFolder;
    QString m_temporaryPackage;
    CommuniManager *m_hub = nullptr; // lives in m_hubThread, deleted when that thread finishes
    QThread *m_hubThread = nullptr;
    QTimer *m_progressTimer = nullptr;
    QTimer *m_watchTimer = nullptr;
    QStringList m_localAddresses;
    int m_progressCounter = 0;
    bool m_finished = false;
    bool m_disconnected = false;
    UpgradeLinkWatch m_linkWatch;
};

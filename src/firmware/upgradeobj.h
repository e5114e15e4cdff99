// Upgrade of one sensor's firmware from an upgrade package, run in a thread of its own.
//
// The batch upgrade dialog constructs the worker in the GUI thread, connects its four public
// signals, moves it into a new thread whose started signal calls run(), and quits that thread
// on signalUpgradeEnd. Every run ends exactly once: signalDataSendEnd (when the sensor has not
// yet confirmed its data), a final signalUpgradeStatus with 1 or -1, signalProgressUpdate(100)
// and signalUpgradeEnd. Everything after construction runs in the worker's thread.
#pragma once

#include "devicerecord/equipmentinfo.h"
#include "firmware/upgradelinkwatch.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QRunnable>
#include <QStringList>

#include <memory>

class CommuniManager;
class QThread;
class QTimer;

class UpgradeObj : public QObject, public QRunnable
{
    Q_OBJECT
public:
    // Waits and limits of every worker started afterwards; tests shorten them.
    struct Timing
    {
        int pingAttempts = 15;
        int pingPauseMs = 5;
        int pingWaitMs = 30000;
        int spaceWaitMs = 6000;
        int progressIntervalMs = 1000;
        int watchIntervalMs = 1000;
        int timeoutLimit = 500; // progress ticks after which the run fails
        int missLimit = 10; // watch ticks without a heartbeat after which the link is lost
        int graceTicks = 80; // watch ticks that do not count after "升级ext4..."
    };
    static void setTiming(const Timing &timing);
    static Timing timing();

    UpgradeObj(EquipmentInfo device, QString packagePath, QJsonObject settings);
    ~UpgradeObj() override;

    // Report texts: the sensor's (end code, sub code) pairs, and the suffixes of the worker's own
    // failure codes ("!" for codes without one). Any thread.
    static QString statusCodeMeaning(int endCode, int subCode);
    static QString errCodeMeaning(int code);

    // The device type that packages are matched against (after the MXA rule of construction).
    QString deviceType() const { return m_deviceType; }

Q_SIGNALS:
    void signalUpgradeStatus(int code, QString msg);
    void signalProgressUpdate(int i);
    void signalUpgradeEnd();
    void signalDataSendEnd();
    // Internal: a failure the worker raises itself; allLine is the failure code.
    void signalUpgradeDevicesDone(int allLine, int curLine);
    // Internal: a device report (end code, message, sub code) or a progress text of the worker.
    void signalUpgradeDevicesDoneT2(int code, QString msg, int subCode);

public Q_SLOTS:
    void run() override;

private Q_SLOTS:
    void doProcesstTimeOut();
    void onSignalUpgradeDevicesDone(int allLine, int curLine);
    void onSignalUpgradeDevicesDoneT2(int code, QString msg, int subCode);

private:
    void checkPackage(const QString &packagePath);
    QString unpackT4(const QString &packagePath, const QString &memoryTag);
    bool checkSpace();
    void connectDevice();
    QString takeLocalAddress();
    void onLinkMessage(const QJsonObject &message);
    void onHeartbeat(const QJsonObject &content);
    void onWatchTick();
    void endUpgradeMsg(const QString &message, int status);
    void onNetworkLost();

    EquipmentInfo m_device;
    QString m_packagePath;
    QPointer<QTimer> m_progressTimer; // lives in the worker's thread, no Qt parent
    int m_progressCounter = 0;
    bool m_finished = false;
    QString m_deviceAddress;
    bool m_bisOutline = false;
    QString m_packageType;
    QString m_deviceType;
    CommuniManager *m_linkHub = nullptr; // lives in m_linkThread, deleted when it finishes
    QThread *m_linkThread = nullptr;
    QStringList m_localAddresses;
    QPointer<QTimer> m_watchTimer; // Qt child of the worker
    QJsonObject m_settings;
    int m_timeoutLimit = 500;
    bool m_transferEndReported = false;
    QString m_sizeFilePath;
    bool m_ended = false; // the run has ended; nothing may end it again
    Timing m_timing;
    UpgradeLinkWatch m_linkWatch;
};

// The program's one top-level window: title bar, help menu and the tab stack whose first page is
// the discovered-device list.
#pragma once

#include "devicerecord/equipmentinfo.h"
#include "model/deviceinfo.h"
#include "widgets/qframelesswidget.h"
#include "widgets/toastlevel.h"
#include "widgets/toasttext.h"
#include "workspace/workspacehost.h"

#include <QHash>
#include <QJsonObject>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <functional>
#include <memory>

class DeviceWorkspace;
class DiscoveryHubThread;
class Equipment;
class FormEquipmentlist;
class LogService;
class MainFormBranding;
class MainFormHelpMenu;
class MainFormLanguage;
class MainFormWaitMask;
class Toast;

namespace Ui {
class MainForm;
}

class MainForm : public QFramelessWidget, public IWorkspaceHost
{
    Q_OBJECT
public:
    static constexpr int LanguageToastMs = 10000;
    static constexpr int BrandingDelayMs = 100;
    static constexpr int MaxDeviceTabs = 12;
    static constexpr int OfflineToastMs = 5000;

    // Waits and attempt counts of every window constructed afterwards; tests shorten them.
    struct Timing
    {
        int pingAttempts = 16;
        int pingFinishWaitMs = 30000;
        int pingPauseMs = 5;
        int connectionCheckMs = 60000;
        int workspaceConnectMs = 10000;
        int netSettingsReplyMs = 10000;
        int reconnectAttempts = 21;
        int busyPollMs = 100;
        // How long a wait on a sensor runs under the mask before the mask offers to end it.
        int endWaitOfferMs = 5000;
    };
    static void setTiming(const Timing &timing);
    static Timing timing();

    explicit MainForm(QWidget *parent = nullptr);
    ~MainForm() override;

    // The waiting mask over the whole window; "VGR连接中" adds the VGR cancel button, and a wait on a sensor that
    // lasts the offer's time (Timing::endWaitOfferMs) the button that ends it.
    void showWaitingSpin(const QString &text, bool show) override;
    void showToast(ToastLevel level, const ToastText &text, int timeoutMs) override;
    void showToastWithClose(ToastLevel level, const ToastText &text) override;
    void lockUI(bool lock) override;

    // Asks about unsaved project edits of the sensor at ip (every sensor when ip is empty):
    // 0 none were edited, -1 they were saved or dropped, -2 the user cancelled or a save failed.
    int handleEditingDevices(const QString &ip);
    // Stops offline tests and closes every device tab, then the window; while a blocking request
    // is in progress the closing goes on after it.
    void closeAllDevices();
    // 0 when the sensor answered one of the ping attempts, -1 when not. Any thread.
    int pingDevice(QString ip) const;
    // Opens a short link from one of the PC's addresses and reads the sensor's device record;
    // true when it arrived in time and names the sensor. GUI thread.
    // Why a configuration was not read: it never came (code 0), the link dropped it
    // (comm::status::messageTooLarge or messageNotJson, with the reader's detail) or it held a text longer than any
    // page lets a user type (XStruct::OverlongTextCode, with the text's key and length).
    struct ConfigurationUnread
    {
        bool unread = false;
        int code = 0;
        QString detail;
    };
    // unread, when given, says whether and why the configuration was not read.
    bool checkConnection(QString ip, DeviceInfo &info, bool &hasProjectIndexList,
                         ConfigurationUnread *unread = nullptr);
    // code 0: no answer within the time-out; comm::status::messageTooLarge or messageNotJson with the reader's detail;
    // XStruct::OverlongTextCode with the text's key and length.
    static QString configurationUnreadText(int code, const QString &sensor, const QString &detail);
    // Broadcasts the network settings and waits for the sensor's IpSetReplyVal; -100 when none came.
    // Runs in a pool thread.
    int sendNetSettings(EquipmentInfo info, QJsonObject settings);
    static QString ipSetErrorText(int code);
    // Waits until the sensor at ip can be pinged and connected, at most the reconnect attempts.
    void waitForReconnect(QString ip);
    // The workspace of device tab index, or null.
    Equipment *workspaceAt(int index) const;
    // 0 Chinese, 1 English, 2 Japanese; false when the translation file is missing.
    bool switchLanguage(int index, bool save);

    FormEquipmentlist *deviceList() const { return m_deviceList; }
    QStringList deviceTabKeys() const { return m_deviceTabKeys; }
    QString versionText() const;
    QString versionDate() const;

Q_SIGNALS:
    void signalConnectedItem(EquipmentInfo info);
    void signalDisconnectedItem(EquipmentInfo info);
    void signalDisconnectVGR();
    // The branding step and the version file have been read.
    void signalStartupStepsDone();

public Q_SLOTS:
    void slotConnectDevice(EquipmentInfo info, bool isConnect);
    void slotModifyDeviceIpInfo(QStringList IpList, EquipmentInfo info);
    void slotGroupMaking(EquipmentInfo info, EquipmentInfoList infoList);
    void slotOpenScannerIdChanged(EquipmentInfo info);
    void slotCloseTabIfOutOfLine(EquipmentInfo info);
    void slotEnterEquipment(QString ip);
    void slotOutlineIp(QString ip);
    void slotIpChanged(QString last_ip, EquipmentInfo info);
    void slotDeleteAbnormalProject(EquipmentInfo info);
    void slotShowToast(ToastLevel level, const ToastText &text, int timeout);
    void slotShowToastWithClose(ToastLevel level, const ToastText &text);
    void slotLockUI(bool lock);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void connectWorkspaceButtons();
    void onCloseClicked();
    void connectSensor(const EquipmentInfo &info);
    void disconnectSensor(const EquipmentInfo &info);
    // The workspace's first configuration did not come: its tab goes, the list can connect again, one box says why.
    void closeUnreadWorkspace(const EquipmentInfo &info, int code, const QString &detail);
    // Runs pingDevice in the global thread pool while the GUI keeps running.
    int pingInPool(const QString &ip);
    // While the blocking request helper has a request in progress, schedules retry and returns true.
    bool deferWhileRequestBusy(std::function<void()> retry);
    void closeRemainingDevices();
    // Removes the tab of the key; the workspace is deleted later, or at once.
    void removeDeviceTab(int index, bool deleteNow);
    // Lets the device list keep the row of a sensor gone offline while its workspace has unsaved edits.
    void installOfflineHold();
    // The monitor keeps a reference to each sensor's workspace; null clears it.
    void setMonitorWorkspace(const EquipmentInfo &info, DeviceWorkspace *workspace);
    // Dropped sensors reach the run monitor's record; the discovery replies go to the returned reader,
    // which updates its record and settings.
    std::function<void(const QJsonObject &)> connectRunMonitor();
    void createDeviceListPage();
    void connectNavigation();
    void retranslateTexts();
    void nameMaximizeButton();

    Ui::MainForm *ui;
    std::unique_ptr<DiscoveryHubThread> m_discovery;
    FormEquipmentlist *m_deviceList = nullptr;
    QStringList m_deviceTabKeys;
    QSet<QString> m_offlineKept; // sensors gone from the list whose workspaces stay for their unsaved edits
    QHash<QString, EquipmentInfo> m_tabRecords; // the record each device tab was opened for, by its key
    Toast *m_toast = nullptr;
    Toast *m_closableToast = nullptr;
    LogService *m_logService = nullptr;
    std::unique_ptr<MainFormWaitMask> m_waitMask;
    std::unique_ptr<MainFormHelpMenu> m_helpMenu;
    std::unique_ptr<MainFormLanguage> m_language;
    std::unique_ptr<MainFormBranding> m_branding;
    const Timing m_timing;
};

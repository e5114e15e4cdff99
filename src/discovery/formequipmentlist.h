// The discovered-device list page: the sensors that discovery found, their states and row buttons.
#pragma once

#include "devicerecord/equipmentinfo.h"
#include "discovery/equipmentlistwords.h"
#include "discovery/equipmentrowhost.h"
#include "model/deviceinfo.h"
#include "platform/net/adapters.h"
#include "widgets/toasttext.h"

#include <QJsonObject>
#include <QList>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <atomic>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

class EquipmentAccessCheck;
class EquipmentButton;
class EquipmentListColumns;
class EquipmentRowActions;
class QDialog;
class QTimer;

namespace Ui {
class FormEquipmentlist;
}

class FormEquipmentlist : public QWidget, private IEquipmentRowHost
{
    Q_OBJECT
public:
    static constexpr int AgeingIntervalMs = 1000;
    static constexpr int OfflineAfterTicks = 3; // offline when the age passes this
    static constexpr int DropAfterTicks = 18; // removed when the age passes this
    static constexpr int ColumnCount = 10;
    static constexpr int ConnectColumn = 8;
    static constexpr int OperationsColumn = 9; // IP setting, firmware update, factory reset and grouping
    static constexpr int StateColumn = 3;
    static constexpr int MacColumn = 6;

    // The outcome of one access check.
    enum ParamsCheckResult {
        ParamsCheckOk = 0, // not locked, or the user typed the password
        ParamsCheckTimeout = 1, // the sensor's settings did not arrive in time
        ParamsCheckDenied = 2, // locked, and the password dialog was left without the password
        ParamsCheckNotDone = 3, // the PC has no usable network address
    };

    explicit FormEquipmentlist(QWidget *parent = nullptr);
    ~FormEquipmentlist() override;

    // A copy of the listed devices, in order of first discovery.
    QList<EquipmentInfo> equipmentList() const override { return m_devices; }
    QStringList connectedIps() const { return m_connectedIps; }
    QVector<QVector<QString>> rowTexts() const { return m_rowTexts; }
    QVector<bool> operableFlags() const { return m_operableFlags; }
    QVector<bool> abnormalFlags() const { return m_abnormalFlags; }

    // The sensor an open firmware upgrade dialog works on; empty otherwise.
    QString upgradingIp() const { return m_upgradingIp; }
    void setUpgradingIp(const QString &ip) override { m_upgradingIp = ip; }
    // Makes the firmware upgrade dialog of one sensor; the dialog calls upgradingState with the
    // address it upgrades, and with an empty text when the upgrade has ended. The firmware
    // library lies above this one, so the main window installs the factory.
    using UpgradeDialogFactory = std::function<std::unique_ptr<QDialog>(const EquipmentInfo &info, QWidget *parent,
                                                                        std::function<void(QString)> upgradingState)>;
    void setUpgradeDialogFactory(UpgradeDialogFactory factory);
    // Asks the user for the password of a locked sensor, modally; true when the typed password
    // unlocked it. Without a prompt a locked sensor stays locked.
    using UnlockPrompt = std::function<bool(const AuthorityInfo &lock, QWidget *parent)>;
    void setUnlockPrompt(UnlockPrompt prompt);
    void setAccessCheckWaitMs(int ms);

    // The access check before a protected action (GUI thread): true when the action may go on.
    bool checkParams(const EquipmentInfo &info) override;
    // The check itself: reads the sensor's lock settings in the global thread pool, then asks for
    // the password of a locked sensor. GUI thread.
    ParamsCheckResult checkConnection(const EquipmentInfo &info);

    // Rebuilds the per-row data and adds (row -1) or updates one table row.
    void refreshDevices(int row);
    // One ageing tick; the ageing timer runs it every second.
    void ageDevices();
    QTimer *ageingTimer() const { return m_ageingTimer; }

    // Shows the columns that fit into a window of this width; the main window calls it on resize.
    void adjustColumns(int width);
    void applyNarrowScreenColumns();
    QPixmap statusPixmap(const QString &state) const;

    // Asked, by address, whether a connected sensor that went offline keeps its row: the window keeps a
    // workspace with unsaved edits open, and the user needs its row to go back to it or to close it.
    // A held row is not dropped by the ageing, and its enter and disconnect buttons stay usable.
    using OfflineHold = std::function<bool(const QString &ip)>;
    void setOfflineHold(OfflineHold hold) { m_offlineHold = std::move(hold); }
    bool isHeldOffline(const QString &ip) const
    {
        return m_offlineHold && m_connectedIps.contains(ip) && m_offlineHold(ip);
    }

Q_SIGNALS:
    void signalConnectDevices(EquipmentInfo info, bool isConnect);
    void signalModifyDevicesIpInfo(QStringList IpList, EquipmentInfo info);
    void signalGroupMaking(EquipmentInfo info, EquipmentInfoList infoList);
    void signalIdChanged(EquipmentInfo info);
    void signalCloseTabIfOutOfLine(EquipmentInfo info);
    void signalIpChanged(QString last_ip, EquipmentInfo info);
    void signalOutlineIp(QString ip);
    void signalEnterEquipment(QString ip);
    void signalWaitingSpinner(QString msg, bool show);
    void signalToast(ToastText msg);
    void signalDeleteAbnormalProject(EquipmentInfo info);

public Q_SLOTS:
    // A message of the discovery hub. GUI thread (queued from the hub's thread).
    void slotRcvDataFromUdp(QJsonObject vObj);
    void slotRcvConnectedItem(EquipmentInfo info);
    void slotRcvDisconnectedItem(EquipmentInfo info);
    void slotHandleCellPressed(int row, int column);

protected:
    void changeEvent(QEvent *event) override;

private:
    void initTable();
    void addDeviceRow(int index);
    // The state label and the buttons of a row. Rows get them when they come into view (or
    // near it): a burst of hundreds of replies creates widgets only for what can be seen.
    void buildRowWidgets(int row);
    void buildWidgetsOfVisibleRows();
    bool rowNearView(int row) const;
    void updateDeviceRow(int index);
    int indexOfDevice(const EquipmentInfo &info) const;
    QString stateOfReply(const QJsonObject &vObj, const EquipmentInfo &info) const;
    bool mergeReply(int index, const EquipmentInfo &reply);
    EquipmentButton *rowButton(int row, int column, const QString &name) const;
    QWidget *makeButtonCell(const QList<EquipmentButton *> &buttons);

    // The row buttons' handlers reach the list through its row host side.
    QWidget *dialogParent() override { return this; }
    const EquipmentListWords &words() const override { return m_words; }
    void markUpgrading(const EquipmentInfo &device) override;
    void takeConnectText(const EquipmentInfo &device, const QString &text) override;
    void requestConnect(const EquipmentInfo &device, bool connect) override
    {
        Q_EMIT signalConnectDevices(device, connect);
    }
    void requestEnter(const QString &ip) override { Q_EMIT signalEnterEquipment(ip); }
    void requestIpSetting(const QStringList &listedIps, const EquipmentInfo &device) override
    {
        Q_EMIT signalModifyDevicesIpInfo(listedIps, device);
    }
    void requestProjectReset(const EquipmentInfo &device) override { Q_EMIT signalDeleteAbnormalProject(device); }
    void requestGroupMaking(const EquipmentInfo &device, const EquipmentInfoList &listed) override
    {
        Q_EMIT signalGroupMaking(device, listed);
    }

    Ui::FormEquipmentlist *ui;
    QList<EquipmentInfo> m_devices;
    QStringList m_connectedIps;
    OfflineHold m_offlineHold;
    QVector<QVector<QString>> m_rowTexts;
    QVector<QString> m_connectTexts;
    QVector<bool> m_operableFlags;
    QVector<bool> m_abnormalFlags;
    QString m_upgradingIp;
    std::atomic<bool> m_checkBusy { false }; // an access check is in progress
    QTimer *m_ageingTimer = nullptr;
    // The PC's adapters that replies are judged against, read at the first reply after each ageing tick: reading
    // them costs more than the rest of a reply, and every sensor answers each second.
    mutable std::optional<QVector<platform::AdapterFacts>> m_pcAdapters;

    EquipmentListWords m_words;
    EquipmentStateIcons m_icons;
    std::unique_ptr<EquipmentAccessCheck> m_accessCheck;
    std::unique_ptr<EquipmentRowActions> m_rowActions;
    std::unique_ptr<EquipmentListColumns> m_columns;
    bool m_narrowCheckPending = true;
    int m_availableWidth = std::numeric_limits<int>::max();
};

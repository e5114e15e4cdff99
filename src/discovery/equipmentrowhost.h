// What the discovered-device list gives the handlers of its row buttons.
#pragma once

#include "devicerecord/equipmentinfo.h"

#include <QList>
#include <QStringList>

class QWidget;
struct EquipmentListWords;

// The list's side of its row buttons: the devices, the words, the access check and what a click asks of the window.
// GUI thread only.
class IEquipmentRowHost
{
public:
    virtual ~IEquipmentRowHost() = default;

    // The parent of the handlers' messages and dialogs.
    virtual QWidget *dialogParent() = 0;
    virtual const EquipmentListWords &words() const = 0;
    // A copy of the listed devices, in order of first discovery.
    virtual QList<EquipmentInfo> equipmentList() const = 0;
    // The access check before a protected action: true when the action may go on.
    virtual bool checkParams(const EquipmentInfo &info) = 0;
    // The sensor an open firmware upgrade dialog works on; empty once it has ended.
    virtual void setUpgradingIp(const QString &ip) = 0;
    // The listed record of this device shows it upgrading; nothing once it has left the list.
    virtual void markUpgrading(const EquipmentInfo &device) = 0;
    // The listed record of this device takes over its connect button's text; nothing once it has left the list.
    virtual void takeConnectText(const EquipmentInfo &device, const QString &text) = 0;

    // What a click asks of the window.
    virtual void requestConnect(const EquipmentInfo &device, bool connect) = 0;
    virtual void requestEnter(const QString &ip) = 0;
    virtual void requestIpSetting(const QStringList &listedIps, const EquipmentInfo &device) = 0;
    virtual void requestProjectReset(const EquipmentInfo &device) = 0;
    virtual void requestGroupMaking(const EquipmentInfo &device, const EquipmentInfoList &listed) = 0;
};

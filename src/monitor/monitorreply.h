// What a discovery reply means for a device tile of the monitor settings.
#pragma once

#include "devicerecord/equipmentinfo.h"

#include <QJsonObject>
#include <QStringList>

struct MonitorReply
{
    bool counts = false; // false: another order or method, or meant for another computer
    int code = 0; // tile status: 0 idle, 1 ours, 2 occupied, 3 unreachable, 4 error, 6 no reply address
    QJsonObject content; // the reply's content with "Ip_req" written into it
};

// ownDevices: addresses of the devices this client uses. GUI thread (reads the PC's addresses).
MonitorReply readMonitorReply(const QJsonObject &reply, const QStringList &ownDevices);

// The tile's device record, from a reply content as readMonitorReply gives it.
EquipmentInfo tileRecord(const QJsonObject &content);

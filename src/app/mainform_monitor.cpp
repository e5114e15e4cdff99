// What the main window tells the run monitor: discovered sensors, dropped ones, and open workspaces.
#include "app/mainform.h"

#include "discovery/formequipmentlist.h"
#include "monitor/formmonitorsetting.h"
#include "monitor/monitordata.h"
#include "monitor/monitorreply.h"

#include <memory>

void MainForm::setMonitorWorkspace(const EquipmentInfo &info, DeviceWorkspace *workspace)
{
    MonitorData::instance().setDeviceWorkspace(info, workspace);
}

std::function<void(const QJsonObject &)> MainForm::connectRunMonitor()
{
    connect(m_deviceList, &FormEquipmentlist::signalCloseTabIfOutOfLine, this,
            [](EquipmentInfo info) { MonitorData::instance().resetSlotIndex(info); });
    auto reader = std::make_shared<MonitorReplyReader>();
    return [reader](const QJsonObject &reply) {
        const MonitorReply read = reader->read(reply, {});
        if (!read.counts)
            return;
        MonitorData::instance().addDevice(tileRecord(read.content));
        if (FormMonitorSetting *settings = MonitorData::instance().getMonitorSetting())
            settings->slotReceiveDataFromUDP(reply);
    };
}

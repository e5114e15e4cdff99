// What the main window tells the run monitor: discovered sensors, dropped ones, and open workspaces.
#include "app/discoveryhubthread.h"
#include "app/mainform.h"

#include "comm/communimanager.h"
#include "discovery/formequipmentlist.h"
#include "monitor/formmonitorsetting.h"
#include "monitor/monitordata.h"
#include "monitor/monitorreply.h"

#include <memory>

void MainForm::setMonitorWorkspace(const EquipmentInfo &info, DeviceWorkspace *workspace)
{
    MonitorData::instance().setDeviceWorkspace(info, workspace);
}

void MainForm::connectRunMonitor()
{
    if (CommuniManager *hub = m_discovery->hub()) {
        auto reader = std::make_shared<MonitorReplyReader>();
        connect(hub, &CommuniManager::signalCommuniManagerToControl, this, [reader](QJsonObject reply) {
            const MonitorReply read = reader->read(reply, {});
            if (!read.counts)
                return;
            MonitorData::instance().addDevice(tileRecord(read.content));
            if (FormMonitorSetting *settings = MonitorData::instance().getMonitorSetting())
                settings->slotReceiveDataFromUDP(reply);
        });
    }
    connect(m_deviceList, &FormEquipmentlist::signalCloseTabIfOutOfLine, this,
            [](EquipmentInfo info) { MonitorData::instance().resetSlotIndex(info); });
}

// The run monitor as the workspaces see it.
#include "monitor/monitorservices.h"

#include "devicerecord/deviceitem.h"
#include "monitor/formmonitorsetting.h"
#include "monitor/monitordata.h"
#include "monitor/monitorwindow.h"

// Gives the workspaces the monitor window and settings dialog through the pointers kept in
// MonitorData. The window getter gives null until createMonitorWindow has run, while the dialog is
// made on demand, also by restoreViewLayout.
MonitorServices::MonitorServices()
{
    DeviceItem::setTemplateImageSource(
        [](const EquipmentInfo &device) { return MonitorData::instance().templateImageOf(device); });
}

MonitorServices &MonitorServices::instance()
{
    static MonitorServices services;
    return services;
}

QWidget *MonitorServices::monitorWindow()
{
    return MonitorData::instance().getMonitorWindow();
}

QWidget *MonitorServices::createMonitorWindow()
{
    auto *window = new MonitorWindow;
    MonitorData::instance().setMonitorWindow(window);
    return window;
}

QDialog *MonitorServices::monitorSettingsDialog()
{
    MonitorData &data = MonitorData::instance();
    // The kept pointer is guarded, so after the dialog is deleted it reads as null and the next
    // call makes a new one.
    if (!data.getMonitorSetting())
        data.setMonitorSetting(new FormMonitorSetting);
    return data.getMonitorSetting();
}

void MonitorServices::restoreViewLayout()
{
    if (auto *dialog = qobject_cast<FormMonitorSetting *>(monitorSettingsDialog()))
        dialog->restoreViewLayout();
}

// The process-wide record of the run monitor.
#include "monitor/monitordata.h"

#include "core/logger.h"
#include "monitor/formmonitorsetting.h"
#include "monitor/monitorwindow.h"
#include "workspace/deviceworkspace.h"

#include <QImage>

#include <mutex>

// Keeps one record for the whole process, built on the first call and not deleted at exit. Devices
// are matched by EquipmentInfo equality, and the device setters do nothing when addDevice has not
// stored a match. The window and settings dialog are held as guarded pointers, so their getters
// give null once the object is gone.
MonitorData &MonitorData::instance()
{
    static std::once_flag once;
    static MonitorData *data = nullptr;
    std::call_once(once, [] { data = new MonitorData; });
    return *data;
}

void MonitorData::addDevice(const EquipmentInfo &device)
{
    for (const MonitoredDevice &stored : m_devices) {
        if (stored.device == device)
            return;
    }
    // The equality check comes first, so a known device returns quietly even with a full list;
    // with 1024 stored, a new one is logged and dropped.
    if (m_devices.size() >= MaxDevices) {
        QLOG_WARN() << "monitor: device list full, ignoring" << device.ip();
        return;
    }
    MonitoredDevice entry;
    entry.device = device;
    m_devices.append(entry);
}

void MonitorData::setDeviceWorkspace(const EquipmentInfo &device, DeviceWorkspace *workspace)
{
    for (MonitoredDevice &stored : m_devices) {
        if (stored.device == device)
            stored.workspace = workspace;
    }
}

void MonitorData::setSlotIndex(const EquipmentInfo &device, int slot)
{
    for (MonitoredDevice &stored : m_devices) {
        if (stored.device == device)
            stored.slotIndex = slot;
    }
}

void MonitorData::resetSlotIndex(const EquipmentInfo &device)
{
    setSlotIndex(device, -1);
}

QImage MonitorData::templateImageOf(const EquipmentInfo &device) const
{
    QImage image;
    for (const MonitoredDevice &stored : m_devices) {
        if (stored.device == device && stored.workspace)
            image = stored.workspace->currentTemplateImage();
    }
    return image;
}

FormMonitorSetting *MonitorData::getMonitorSetting() const
{
    return m_setting;
}

void MonitorData::setMonitorSetting(FormMonitorSetting *setting)
{
    m_setting = setting;
}

MonitorWindow *MonitorData::getMonitorWindow() const
{
    return m_window;
}

void MonitorData::setMonitorWindow(MonitorWindow *window)
{
    m_window = window;
}

void MonitorData::resetForTesting()
{
    m_setting = nullptr;
    m_window = nullptr;
    // Dropping the entries leaves the workspaces themselves alive, since each entry holds a
    // guarded pointer that owns nothing.
    m_devices.clear();
    m_viewCount = 1;
}

// The process-wide record of the run monitor: discovered devices, their workspaces and slots.
#pragma once

#include "devicerecord/equipmentinfo.h"
#include "workspace/deviceworkspace.h"

#include <QPointer>
#include <QVector>

class FormMonitorSetting;
class MonitorWindow;

struct MonitoredDevice
{
    EquipmentInfo device;
    QPointer<DeviceWorkspace> workspace; // reads as none once the workspace is closed
    int slotIndex = -1; // 0..11, -1 when not placed
};

// GUI thread only, but for the creation of the one instance.
class MonitorData
{
public:
    // Any host on the sensor network can send discovery replies: the list stays bounded.
    static constexpr int MaxDevices = 1024;

    static MonitorData &instance();

    // Appends the device unless an equal one is stored; a stored record is not refreshed.
    void addDevice(const EquipmentInfo &device);
    void setDeviceWorkspace(const EquipmentInfo &device, DeviceWorkspace *workspace);
    void setSlotIndex(const EquipmentInfo &device, int slot);
    void resetSlotIndex(const EquipmentInfo &device);

    int getViewCount() const { return m_viewCount; }
    void setViewCount(int count) { m_viewCount = count; }

    FormMonitorSetting *getMonitorSetting() const;
    void setMonitorSetting(FormMonitorSetting *setting);
    MonitorWindow *getMonitorWindow() const;
    void setMonitorWindow(MonitorWindow *window);

    const QVector<MonitoredDevice> &devices() const { return m_devices; }
    // The current template image of the device's open workspace, or a null image.
    QImage templateImageOf(const EquipmentInfo &device) const;

    // Forgets every device and reference; tests start from a clean record.
    void resetForTesting();

private:
    MonitorData() = default;

    QPointer<FormMonitorSetting> m_setting;
    QPointer<MonitorWindow> m_window;
    QVector<MonitoredDevice> m_devices;
    int m_viewCount = 1;
};

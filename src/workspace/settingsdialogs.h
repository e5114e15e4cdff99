// What the workspace needs of its three settings dialogs: image saving, communication and sensor.
#pragma once

class DeviceWorkspace;
class QDialog;

// The image saving settings dialog; the workspace places it and runs it modally.
class ISaveImageSettings
{
public:
    virtual ~ISaveImageSettings() = default;
    virtual QDialog *dialog() = 0;
    virtual void setSettingsEnabled(bool enabled) = 0;
    virtual void refreshPreviewLater() = 0;
    virtual void slotUpdateImageSaving() = 0;
    virtual void slotClearImagesOutOfDate() = 0;
};

// The sensor's communication settings dialog.
class ICommunicationSettings
{
public:
    virtual ~ICommunicationSettings() = default;
    virtual QDialog *dialog() = 0;
};

// The sensor settings dialog.
class ISensorSettings
{
public:
    virtual ~ISensorSettings() = default;
    virtual QDialog *dialog() = 0;
    virtual void setEquipment(DeviceWorkspace *workspace) = 0;
    // Sends the PC's time with SyncSystemTime.
    virtual void syncTime() = 0;
};

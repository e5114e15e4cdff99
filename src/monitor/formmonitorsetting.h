// The monitor settings dialog: discovered devices as tiles and the grid of monitor slots.
#pragma once

#include "devicerecord/equipmentinfo.h"
#include "monitor/monitorreply.h"

#include <QDialog>
#include <QImage>
#include <QJsonObject>
#include <QStringList>

namespace Ui {
class FormMonitorSetting;
}

class DeviceItem;
class MonitorDragDropItem;
class QGridLayout;

class FormMonitorSetting : public QDialog
{
    Q_OBJECT
public:
    // The dialog's tile list holds at most this many devices.
    static constexpr int MaxTiles = 1024;

    explicit FormMonitorSetting(QWidget *parent = nullptr);
    ~FormMonitorSetting() override;

    void restoreViewLayout();
    void clearViewLayout();
    // The record and picture a new slot at this position starts with.
    void slotContent(int slot, EquipmentInfo &device, QImage &picture) const;
    void updateDeviceTile(int code, const QJsonObject &content);

    // Addresses of the devices this client uses: their tiles show as in use.
    void setOwnDevices(const QStringList &addresses) { m_ownDevices = addresses; }
    QStringList ownDevices() const { return m_ownDevices; }

    QList<DeviceItem *> deviceTiles() const;
    QList<MonitorDragDropItem *> slotItems() const;
    QGridLayout *slotGrid() const;

public Q_SLOTS:
    void slotReceiveDataFromUDP(QJsonObject reply);
    void onToolButtonView1Clicked();
    void onToolButtonView2Clicked();
    void onToolButtonView4Clicked();
    void onToolButtonView6Clicked();
    void onToolButtonView9Clicked();
    void onToolButtonView12Clicked();
    void slotItemsSelected(int position);

private:
    void buildViews(int count);
    void selectTile(DeviceItem *sender);

    Ui::FormMonitorSetting *ui;
    QStringList m_ownDevices;
    MonitorReplyReader m_replyReader;
};

// Columns of the monitor grid for a number of views; 0 for a number that has no grid.
int monitorGridColumns(int views);

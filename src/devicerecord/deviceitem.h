// One tile of the run monitor's device area: the sensor's state picture, name, address and
// connect button; dragged onto a monitor view it carries the sensor's identity and template image.
#pragma once

#include "devicerecord/equipmentinfo.h"

#include <QImage>
#include <QWidget>

#include <functional>

class QDrag;

namespace Ui {
class DeviceItem;
}

class DeviceItem : public QWidget
{
    Q_OBJECT
public:
    static constexpr const char *MimeType = "application/device-item";

    // Finds the current template image of the sensor's open workspace, or a null image when the
    // sensor has none; the run monitor's data installs it.
    using TemplateImageSource = std::function<QImage(const EquipmentInfo &)>;
    static void setTemplateImageSource(TemplateImageSource source);

    explicit DeviceItem(QWidget *parent = nullptr);
    ~DeviceItem() override;

    // mac, serialNumber, exSerialNumber, type, ip and id as QStrings, then the image, written by a
    // QDataStream at its default version and byte order.
    static QByteArray dragPayload(const EquipmentInfo &info, const QImage &image);

    QString deviceIp() const;
    void setDeviceIp(const QString &ip);
    void setDeviceName(const QString &name);
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    // 0 idle, 1 in use, 2 occupied, 3 unreachable, 4 abnormal, 5 offline, 6 unreachable; any
    // other code (negative ones too) shows the offline picture.
    void setStatus(int code);
    int status() const { return m_status; }
    void setEquipmentInfo(const EquipmentInfo &info);
    EquipmentInfo equipmentInfo() const { return m_info; }

Q_SIGNALS:
    void signalItemClicked();
    void signalConnectButtonClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    // Runs the drag until it ends; tests replace it.
    virtual Qt::DropAction runDrag(QDrag *drag);

private:
    Ui::DeviceItem *ui;
    int m_status = 7;
    bool m_selected = false;
    EquipmentInfo m_info;
};

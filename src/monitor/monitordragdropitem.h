// One slot of the monitor settings grid: the device placed at one monitor position.
#pragma once

#include "devicerecord/equipmentinfo.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

namespace Ui {
class MonitorDragDropItem;
}

class QDrag;

class MonitorDragDropItem : public QWidget
{
    Q_OBJECT
public:
    static constexpr const char *SelfMimeType = "application/self_item";

    MonitorDragDropItem(const EquipmentInfo &device, const QImage &picture, int position, QWidget *parent = nullptr);
    ~MonitorDragDropItem() override;

    void setSelected(bool selected);
    void refresh();
    int position() const { return m_position; }
    EquipmentInfo device() const { return m_device; }
    QImage picture() const { return m_picture; }

public Q_SLOTS:
    void clearSlot();

Q_SIGNALS:
    void signalItemSelected(int position);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    // Runs the drag until it ends; tests replace it.
    virtual Qt::DropAction runDrag(QDrag *drag);
    // The widget the drag started from, as Qt reports it; tests replace it, since a drop event
    // made outside a running drag has none.
    virtual QObject *dragSource(const QDropEvent *event) const;

private:
    void acceptDragOver(QDropEvent *event);
    bool dropDevice(QDropEvent *event);
    void swapWith(MonitorDragDropItem *source);
    void showScaledPicture();
    void showDeviceLabel(bool visible);

    static constexpr int PictureMargin = 50;

    Ui::MonitorDragDropItem *ui;
    EquipmentInfo m_device;
    int m_position = 0;
    QImage m_picture;
    QPoint m_pressPosition;
    qint64 m_shownPicture = 0; // cache key of the picture on "image"
    QSize m_shownRoom;
};

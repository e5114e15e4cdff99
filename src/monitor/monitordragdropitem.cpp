// One slot of the monitor settings grid: drops of device tiles, swaps between slots, clearing.
#include "monitor/monitordragdropitem.h"
#include "ui_monitordragdropitem.h"

#include "core/logger.h"
#include "devicerecord/deviceitem.h"
#include "monitor/monitordata.h"
#include "widgets/breakmarks.h"
#include "widgets/drvmessagebox.h"

#include <QApplication>
#include <QDataStream>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QtDebug>

namespace {

// Lets a grid slot take a device tile or trade contents with another slot, keeping the slot
// numbers in MonitorData in step with the widgets. A press stores the start point and a long
// enough move starts a drag; the slot under the pointer answers in acceptDragOver and finishes in
// dropEvent. From there a tile goes to dropDevice and a slot's drag to swapWith, which both set
// device and picture before calling refresh.
const char *const EmptyPicture = ":/image/resources/image/monitor/image_empty.png";

// The device's name and address; a slot too narrow for both on one line shows the address under the name.
QString slotCaption(const EquipmentInfo &device)
{
    return device.id() + QLatin1Char('/') + QChar(0x200B) + device.ip();
}

bool isSlotPayload(const QMimeData *mime)
{
    return mime->hasFormat(QLatin1String(DeviceItem::MimeType))
        || mime->hasFormat(QLatin1String(MonitorDragDropItem::SelfMimeType));
}

} // namespace

MonitorDragDropItem::MonitorDragDropItem(const EquipmentInfo &device, const QImage &picture, int position,
                                         QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::MonitorDragDropItem)
    , m_device(device)
    , m_position(position)
    , m_picture(picture)
{
    ui->setupUi(this);
    // The picture is scaled to its slot: a slot made larger before never holds the grid, and the dialog, at that size.
    ui->image->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    setAcceptDrops(true);
    setAttribute(Qt::WA_StyledBackground);
    // An empty type counts as an empty slot; its placeholder picture arrives with the first paint,
    // through showScaledPicture.
    if (!m_device.type().isEmpty()) {
        showDeviceLabel(true);
        setTextWithBreakMarks(ui->label_name, slotCaption(m_device));
        showScaledPicture();
    } else {
        showDeviceLabel(false);
    }
    connect(ui->pb_close, &QPushButton::clicked, this, &MonitorDragDropItem::clearSlot);
}

MonitorDragDropItem::~MonitorDragDropItem()
{
    delete ui;
}

void MonitorDragDropItem::setSelected(bool selected)
{
    setStyleSheet(selected ? QStringLiteral("#MonitorDragDropItem{border:1px solid #006DB2}")
                           : QStringLiteral("#MonitorDragDropItem{border:0px solid #006DB2}"));
}

void MonitorDragDropItem::refresh()
{
    showDeviceLabel(!(m_device == EquipmentInfo()));
    setTextWithBreakMarks(ui->label_name, slotCaption(m_device));
    showScaledPicture();
}

void MonitorDragDropItem::clearSlot()
{
    // The slot number must be released while m_device still names the device, because the record
    // is looked up by it.
    MonitorData::instance().resetSlotIndex(m_device);
    m_device = EquipmentInfo();
    m_picture = QImage();
    showDeviceLabel(false);
    setTextWithBreakMarks(ui->label_name, QStringLiteral("/"));
    ui->image->setPixmap(QPixmap());
    m_shownPicture = 0;
}

void MonitorDragDropItem::showDeviceLabel(bool visible)
{
    ui->label_name->setVisible(visible);
    ui->pb_close->setVisible(visible);
}

void MonitorDragDropItem::showScaledPicture()
{
    // The placeholder is loaded into m_picture itself, so picture() and a later swap carry it too.
    // If loading fails, the label stays as it is.
    if (m_picture.isNull())
        m_picture.load(QLatin1String(EmptyPicture));
    if (m_picture.isNull())
        return;
    // A label of 150 by 120 leaves 100 by 70, and a picture of 400 by 200 is then shown at 100 by
    // 50.
    const QSize room(ui->image->width() - PictureMargin, ui->image->height() - PictureMargin);
    if (room.width() <= 0 || room.height() <= 0)
        return;
    // Painting calls this too: setting the same pixmap again would schedule another paint.
    if (m_shownPicture == m_picture.cacheKey() && m_shownRoom == room && !ui->image->pixmap(Qt::ReturnByValue).isNull())
        return;
    // Key and room are remembered together, so a new picture or a resized slot scales again, from
    // the full picture and not from the last scaled copy.
    m_shownPicture = m_picture.cacheKey();
    m_shownRoom = room;
    ui->image->setPixmap(QPixmap::fromImage(m_picture).scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void MonitorDragDropItem::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressPosition = event->pos();
}

void MonitorDragDropItem::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    // Both axes are added: 6 right and 5 down make 11, enough when the drag distance is 10.
    // Shorter moves remain a click.
    if ((event->pos() - m_pressPosition).manhattanLength() < QApplication::startDragDistance())
        return;
    QByteArray data;
    QDataStream stream(&data, QIODevice::WriteOnly);
    // The drop does not read this number: the format name marks the drag as a slot's, and the
    // contents come from the source widget.
    stream << qint32(1);
    auto *mime = new QMimeData;
    mime->setData(QLatin1String(SelfMimeType), data);
    auto *drag = new QDrag(this);
    drag->setMimeData(mime);
    runDrag(drag);
}

Qt::DropAction MonitorDragDropItem::runDrag(QDrag *drag)
{
    return drag->exec(Qt::MoveAction);
}

QObject *MonitorDragDropItem::dragSource(const QDropEvent *event) const
{
    return event->source();
}

void MonitorDragDropItem::acceptDragOver(QDropEvent *event)
{
    if (!isSlotPayload(event->mimeData())) {
        event->ignore();
        return;
    }
    if (dragSource(event) == this) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->acceptProposedAction();
    }
}

void MonitorDragDropItem::dragEnterEvent(QDragEnterEvent *event)
{
    acceptDragOver(event);
}

void MonitorDragDropItem::dragMoveEvent(QDragMoveEvent *event)
{
    acceptDragOver(event);
}

void MonitorDragDropItem::dropEvent(QDropEvent *event)
{
    // Returning here also skips the selection signal, so a slot dropped on itself changes nothing.
    if (dragSource(event) == this) {
        qInfo() << "self drag,ignore.";
        return;
    }
    const QMimeData *mime = event->mimeData();
    if (mime->hasFormat(QLatin1String(DeviceItem::MimeType))) {
        if (!dropDevice(event))
            return;
    } else if (mime->hasFormat(QLatin1String(SelfMimeType))) {
        // Qt reports no source widget for a drag from another program, so the cast gives null and
        // the drop is ignored before either slot changes.
        auto *source = qobject_cast<MonitorDragDropItem *>(dragSource(event));
        if (!source) {
            event->ignore();
            return;
        }
        event->acceptProposedAction();
        swapWith(source);
    } else {
        event->ignore();
    }
    Q_EMIT signalItemSelected(m_position);
}

bool MonitorDragDropItem::dropDevice(QDropEvent *event)
{
    // Only tiles of this program's own device list are read; anything else dropped from outside is ignored.
    if (!qobject_cast<DeviceItem *>(dragSource(event))) {
        event->ignore();
        return false;
    }
    QByteArray data = event->mimeData()->data(QLatin1String(DeviceItem::MimeType));
    QDataStream stream(&data, QIODevice::ReadOnly);
    // Six strings come first, in the order they are used below, then the picture. The stream
    // reports a short payload through its status alone, so it is tested after each read, before
    // the slot is touched.
    QString texts[6];
    for (QString &text : texts) {
        stream >> text;
        if (stream.status() != QDataStream::Ok) {
            event->ignore();
            return false;
        }
    }
    QImage picture;
    stream >> picture;
    if (stream.status() != QDataStream::Ok) {
        event->ignore();
        return false;
    }
    EquipmentInfo dragged = m_device;
    dragged.setMac(texts[0]);
    dragged.setSerialNumber(texts[1]);
    dragged.setExSerialNumber(texts[2]);
    dragged.setType(texts[3]);
    dragged.setIp(texts[4]);
    dragged.setId(texts[5]);

    // A device already placed elsewhere is refused before anything changes.
    for (const MonitoredDevice &stored : MonitorData::instance().devices()) {
        // With m_position 5, a device stored at slot 3 is refused, while one at -1 or already at 5
        // goes on.
        if (stored.device == dragged && stored.slotIndex != -1 && stored.slotIndex != m_position) {
            QLOG_INFO() << "source exist.";
            DrvMessageBox::showMessage(parentWidget(), tr("当前配置已存在"), 1, 0, QString());
            event->ignore();
            return false;
        }
    }
    // The old device is released before m_device is overwritten. When the same device is dropped
    // on its own slot, the later setSlotIndex call restores its number, so that call has to stay
    // last.
    MonitorData::instance().setSlotIndex(m_device, -1);
    m_device = dragged;
    m_picture = picture;
    refresh();
    event->acceptProposedAction();
    MonitorData::instance().setSlotIndex(m_device, m_position);
    return true;
}

void MonitorDragDropItem::swapWith(MonitorDragDropItem *source)
{
    // Without these copies the source's device would be lost when it is overwritten. If this slot
    // is 7 with device B and the source is 2 with device A, B is recorded at 2 and then A at 7.
    const EquipmentInfo keptDevice = source->m_device;
    const QImage keptPicture = source->m_picture;
    source->m_device = m_device;
    source->m_picture = m_picture;
    MonitorData::instance().setSlotIndex(source->m_device, source->m_position);
    source->refresh();
    m_device = keptDevice;
    m_picture = keptPicture;
    MonitorData::instance().setSlotIndex(m_device, m_position);
    refresh();
}

void MonitorDragDropItem::paintEvent(QPaintEvent *event)
{
    // The class has no resize handler, so a changed label size is picked up here; an unchanged one
    // returns early.
    showScaledPicture();
    QWidget::paintEvent(event);
}

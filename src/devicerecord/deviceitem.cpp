// One tile of the run monitor's device area: the sensor's state picture, name, address and
// connect button; dragged onto a monitor view it carries the sensor's identity and template image.
#include "devicerecord/deviceitem.h"

#include "devicerecord/devicerecordresources.h"

#include <QDataStream>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include "ui_deviceitem.h"

namespace {

DeviceItem::TemplateImageSource &templateImageSource()
{
    static DeviceItem::TemplateImageSource source;
    return source;
}

struct StatePictures
{
    const char *camera;
    const char *button;
    bool enabled;
};

StatePictures picturesOf(int code)
{
    static const StatePictures table[] = {
        { "camera_idle.png", "connect.png", true },         { "camera_using.png", "disconnect.png", true },
        { "camera_occupied.png", "connect.png", false },    { "camera_unreachable.png", "connect.png", false },
        { "camera_error.png", "connect.png", false },       { "camera_offline.png", "connect.png", false },
        { "camera_unreachable.png", "connect.png", false },
    };
    const unsigned index = unsigned(code);
    return index < std::size(table) ? table[index] : StatePictures { "camera_offline.png", "connect.png", false };
}

QString pictureFolder()
{
    return QStringLiteral(":/image/resources/image/DeviceArea/");
}

} // namespace

void DeviceItem::setTemplateImageSource(TemplateImageSource source)
{
    templateImageSource() = std::move(source);
}

DeviceItem::DeviceItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DeviceItem)
{
    initDeviceRecordResources();
    ui->setupUi(this);
    ui->pushButton_connect->hide();
    connect(ui->pushButton_connect, &QPushButton::clicked, this, &DeviceItem::signalConnectButtonClicked);
    setAttribute(Qt::WA_StyledBackground);
}

DeviceItem::~DeviceItem()
{
    delete ui;
}

QByteArray DeviceItem::dragPayload(const EquipmentInfo &info, const QImage &image)
{
    QByteArray data;
    QDataStream stream(&data, QIODevice::WriteOnly);
    stream << info.mac() << info.serialNumber() << info.exSerialNumber() << info.type() << info.ip() << info.id()
           << image;
    return data;
}

QString DeviceItem::deviceIp() const
{
    return ui->label_device_ip->text();
}

void DeviceItem::setDeviceIp(const QString &ip)
{
    ui->label_device_ip->setText(ip);
}

void DeviceItem::setDeviceName(const QString &name)
{
    ui->label_device_name->setText(name);
}

void DeviceItem::setSelected(bool selected)
{
    m_selected = selected;
    update();
}

void DeviceItem::setStatus(int code)
{
    m_status = code;
    const StatePictures pictures = picturesOf(code);
    ui->label_pic->setPixmap(QPixmap(pictureFolder() + QLatin1String(pictures.camera)));
    ui->pushButton_connect->setIcon(QIcon(pictureFolder() + QLatin1String(pictures.button)));
    ui->pushButton_connect->setEnabled(pictures.enabled);
}

void DeviceItem::setEquipmentInfo(const EquipmentInfo &info)
{
    m_info = info;
}

void DeviceItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_selected ? QBrush(QColor(QStringLiteral("#394760"))) : QBrush(Qt::transparent));
    painter.drawRect(rect());
}

void DeviceItem::mouseReleaseEvent(QMouseEvent *event)
{
    if (isEnabled() && rect().contains(event->pos()) && event->button() == Qt::LeftButton) {
        event->accept();
        Q_EMIT signalItemClicked();
    }
}

void DeviceItem::mousePressEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    QWidget *child = childAt(event->pos());
    if (!child)
        return;
    const TemplateImageSource &source = templateImageSource();
    const QImage image = source ? source(m_info) : QImage();
    auto *mime = new QMimeData;
    mime->setData(QLatin1String(MimeType), dragPayload(m_info, image));
    auto *drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setHotSpot(event->pos() - child->pos());
    runDrag(drag);
}

Qt::DropAction DeviceItem::runDrag(QDrag *drag)
{
    return drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
}

void DeviceItem::dragEnterEvent(QDragEnterEvent *event)
{
    dragMoveEvent(event);
}

void DeviceItem::dragMoveEvent(QDragMoveEvent *event)
{
    if (!event->mimeData()->hasFormat(QLatin1String(MimeType))) {
        event->ignore();
        return;
    }
    if (event->source() == this)
        event->setDropAction(Qt::MoveAction);
    else
        event->acceptProposedAction();
    event->accept();
}

// The monitor settings dialog: device tiles from discovery replies and the slot grid.
#include "monitor/formmonitorsetting.h"
#include "ui_formmonitorsetting.h"

#include "core/jsonparse.h"
#include "core/logger.h"
#include "devicerecord/deviceitem.h"
#include "model/xenum.h"
#include "monitor/monitordata.h"
#include "monitor/monitordragdropitem.h"
#include "monitor/monitorreply.h"
#include "monitor/monitorresources.h"

#include <QJsonDocument>

namespace {

// Dynamic properties of a tile: the last reply content as JSON text, and a marker.
const char *const ReplyProperty = "monitorReply";
const char *const MarkerProperty = "monitorMarker";

} // namespace

// The rows follow from the result: 6 views in 3 columns make 2 rows, 12 in 4 make 3, and 2 views
// stand one above the other. A new grid size needs a case here as well as a button and a case in
// restoreViewLayout.
int monitorGridColumns(int views)
{
    switch (views) {
    case 1:
    case 2:
        return 1;
    case 4:
        return 2;
    case 6:
    case 9:
        return 3;
    case 12:
        return 4;
    default:
        return 0;
    }
}

// The comma expression runs initMonitorResources before the Ui object is created. The slot grid
// stays empty here; restoreViewLayout or a view button fills it.
FormMonitorSetting::FormMonitorSetting(QWidget *parent)
    : QDialog(parent)
    , ui((initMonitorResources(), new Ui::FormMonitorSetting))
{
    // Creates the buttons, so it has to come before the connections that use them.
    ui->setupUi(this);
    connect(ui->toolButton_view1, &QToolButton::clicked, this, &FormMonitorSetting::onToolButtonView1Clicked);
    connect(ui->toolButton_view2, &QToolButton::clicked, this, &FormMonitorSetting::onToolButtonView2Clicked);
    connect(ui->toolButton_view4, &QToolButton::clicked, this, &FormMonitorSetting::onToolButtonView4Clicked);
    connect(ui->toolButton_view6, &QToolButton::clicked, this, &FormMonitorSetting::onToolButtonView6Clicked);
    connect(ui->toolButton_view9, &QToolButton::clicked, this, &FormMonitorSetting::onToolButtonView9Clicked);
    connect(ui->toolButton_view12, &QToolButton::clicked, this, &FormMonitorSetting::onToolButtonView12Clicked);
}

FormMonitorSetting::~FormMonitorSetting()
{
    // Frees only the struct of pointers. The widgets it points to are children of the dialog and
    // go with the base class.
    delete ui;
}

QGridLayout *FormMonitorSetting::slotGrid() const
{
    return ui->gridLayout_views;
}

// The layout itself is the list of tiles, so there is no second list to keep in step. Entries that
// hold no DeviceItem, such as spacers, fail the cast and are left out.
QList<DeviceItem *> FormMonitorSetting::deviceTiles() const
{
    QList<DeviceItem *> tiles;
    for (int i = 0; i < ui->verticalLayout_devices->count(); ++i) {
        if (auto *tile = qobject_cast<DeviceItem *>(ui->verticalLayout_devices->itemAt(i)->widget()))
            tiles.append(tile);
    }
    return tiles;
}

QList<MonitorDragDropItem *> FormMonitorSetting::slotItems() const
{
    QList<MonitorDragDropItem *> items;
    for (int i = 0; i < ui->gridLayout_views->count(); ++i) {
        if (auto *item = qobject_cast<MonitorDragDropItem *>(ui->gridLayout_views->itemAt(i)->widget()))
            items.append(item);
    }
    return items;
}

// Any other stored count, for example 5, falls back to one view, and buildViews then stores 1 in
// its place.
void FormMonitorSetting::restoreViewLayout()
{
    switch (MonitorData::instance().getViewCount()) {
    case 2:
        onToolButtonView2Clicked();
        break;
    case 4:
        onToolButtonView4Clicked();
        break;
    case 6:
        onToolButtonView6Clicked();
        break;
    case 9:
        onToolButtonView9Clicked();
        break;
    case 12:
        onToolButtonView12Clicked();
        break;
    default:
        onToolButtonView1Clicked();
        break;
    }
}

// Deletes the slots at once, so pointers taken earlier from slotItems must not be used after this
// call.
void FormMonitorSetting::clearViewLayout()
{
    while (ui->gridLayout_views->count() > 0) {
        // takeAt hands the layout item to the caller, and a layout item does not own its widget,
        // so both are deleted here, the widget first while the item can still name it.
        QLayoutItem *item = ui->gridLayout_views->takeAt(0);
        delete item->widget();
        delete item;
    }
}

void FormMonitorSetting::slotContent(int slot, EquipmentInfo &device, QImage &picture) const
{
    // Both outputs are reset first, so a slot without a stored device yields an empty record and a
    // null picture, whatever the caller passed in.
    device = EquipmentInfo();
    picture = QImage();
    for (const MonitoredDevice &stored : MonitorData::instance().devices()) {
        if (stored.slotIndex != slot)
            continue;
        device = stored.device;
        if (stored.workspace)
            picture = MonitorData::instance().templateImageOf(stored.device);
    }
}

// Replaces the whole grid: the old slots go, and each new one is filled from the devices
// MonitorData holds for its index. Selection is not carried over to the new slots.
void FormMonitorSetting::buildViews(int count)
{
    clearViewLayout();
    const int columns = monitorGridColumns(count);
    // The test on columns keeps a count without a grid from reaching the division below; such a
    // count leaves the grid empty.
    for (int i = 0; columns > 0 && i < count; ++i) {
        EquipmentInfo device;
        QImage picture;
        slotContent(i, device, picture);
        auto *item = new MonitorDragDropItem(device, picture, i, ui->widget_grid);
        connect(item, &MonitorDragDropItem::signalItemSelected, this, &FormMonitorSetting::slotItemsSelected);
        // Fills row by row: with 6 views and 3 columns, slot 4 lands in row 1, column 1, both
        // counted from 0.
        ui->gridLayout_views->addWidget(item, i / columns, i % columns, 1, 1);
    }
    // restoreViewLayout asks MonitorData for this count to choose the grid again.
    MonitorData::instance().setViewCount(count);
}

void FormMonitorSetting::onToolButtonView1Clicked()
{
    buildViews(1);
}

void FormMonitorSetting::onToolButtonView2Clicked()
{
    buildViews(2);
}

void FormMonitorSetting::onToolButtonView4Clicked()
{
    buildViews(4);
}

void FormMonitorSetting::onToolButtonView6Clicked()
{
    buildViews(6);
}

void FormMonitorSetting::onToolButtonView9Clicked()
{
    buildViews(9);
}

void FormMonitorSetting::onToolButtonView12Clicked()
{
    buildViews(12);
}

// Passes over all slots so that the old selection is cleared in the same step. A position that no
// slot has leaves nothing selected.
void FormMonitorSetting::slotItemsSelected(int position)
{
    for (MonitorDragDropItem *item : slotItems())
        item->setSelected(item->position() == position);
}

// Compares addresses, not pointers, so tiles showing the same address are selected together.
void FormMonitorSetting::selectTile(DeviceItem *sender)
{
    const QString ip = sender->deviceIp();
    for (DeviceItem *tile : deviceTiles())
        tile->setSelected(tile->deviceIp() == ip);
}

// The reader judges each reply against the own addresses held at that moment. After setOwnDevices,
// a tile already shown keeps its state until the next reply that counts for it.
void FormMonitorSetting::slotReceiveDataFromUDP(QJsonObject reply)
{
    const MonitorReply read = m_replyReader.read(reply, m_ownDevices);
    if (read.counts)
        updateDeviceTile(read.code, read.content);
}

// Updates the tile whose last reply gives the same record as this one, or adds a tile if there is
// none. Identity comes from tileRecord and not from the name or address shown on the tile.
void FormMonitorSetting::updateDeviceTile(int code, const QJsonObject &content)
{
    const EquipmentInfo record = tileRecord(content);
    DeviceItem *tile = nullptr;
    const QList<DeviceItem *> tiles = deviceTiles();
    for (DeviceItem *candidate : tiles) {
        // The record is worked out again from the JSON text kept on the tile, so old and new
        // replies go through the same tileRecord before they are compared.
        const QJsonObject stored = core::parseJson(candidate->property(ReplyProperty).toString().toUtf8()).object();
        if (tileRecord(stored) == record) {
            tile = candidate;
            break;
        }
    }
    if (!tile) {
        // The limit stops new devices only; a device that already has a tile was found above and
        // is still updated.
        if (tiles.size() >= MaxTiles) {
            QLOG_WARN() << "monitor settings: tile list full, ignoring" << record.ip();
            return;
        }
        tile = new DeviceItem(this);
        // The tile is both the sender and the captured pointer, so the connection ends when the
        // tile is destroyed and the lambda cannot run with a dead one.
        connect(tile, &DeviceItem::signalItemClicked, this, [this, tile] { selectTile(tile); });
        // New devices appear at the top. Later replies change a tile in place and do not move it.
        ui->verticalLayout_devices->insertWidget(0, tile);
    }
    tile->setStatus(code);
    tile->setDeviceName(content.value(XEnum::toQString(XEnum::DeviceNetKey::Id)).toString());
    tile->setDeviceIp(content.value(XEnum::toQString(XEnum::DeviceNetKey::Ip)).toString());
    // Must be stored on every update, new tiles included, because the search above recognises a
    // tile by this text alone.
    tile->setProperty(ReplyProperty, QString::fromUtf8(QJsonDocument(content).toJson(QJsonDocument::Indented)));
    tile->setProperty(MarkerProperty, 0);
    tile->setEquipmentInfo(record);
}

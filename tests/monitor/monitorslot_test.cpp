// Monitor slots: device drops, refusals, swaps between slots, clearing, and foreign drag data.
#include "monitorfixture.h"

#include "devicerecord/deviceitem.h"
#include "monitor/monitordragdropitem.h"

#include <QDataStream>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>

namespace kavrin::test {
namespace {

// A slot that is told where the drag came from, as a running drag would tell it.
class TestSlot : public MonitorDragDropItem
{
public:
    using MonitorDragDropItem::MonitorDragDropItem;
    // Null, the default, stands for a drag that began in another application.
    QObject *source = nullptr;

    // Hands the event straight to the handler, without a real drag. The event does not take
    // ownership of the mime data, so the caller deletes it afterwards.
    void drop(QMimeData *mime)
    {
        QDropEvent event(QPointF(10, 10), Qt::MoveAction | Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        dropEvent(&event);
        // The event ends with this call, so its answer is kept for the test to check.
        accepted = event.isAccepted();
    }
    bool accepted = false;

protected:
    QObject *dragSource(const QDropEvent *) const override { return source; }
};

// The caller owns the result. The payload comes from the same function that device tiles offer, so
// the tests follow its format if that changes.
QMimeData *deviceMime(const EquipmentInfo &device, const QImage &picture)
{
    auto *mime = new QMimeData;
    mime->setData(DeviceItem::MimeType, DeviceItem::dragPayload(device, picture));
    return mime;
}

// The payload is the same for every slot drag. Which slot the device comes from is decided by the
// drag source, so a test must set that before dropping.
QMimeData *selfMime()
{
    QByteArray data;
    QDataStream(&data, QIODevice::WriteOnly) << qint32(1);
    auto *mime = new QMimeData;
    mime->setData(MonitorDragDropItem::SelfMimeType, data);
    return mime;
}

int slotOf(const EquipmentInfo &device)
{
    for (const MonitoredDevice &stored : MonitorData::instance().devices()) {
        if (stored.device == device)
            return stored.slotIndex;
    }
    // -2 means the device is not in the record at all, kept apart from -1 so that a lost device
    // cannot pass for an unplaced one.
    return -2;
}

class MonitorSlotTest : public MonitorTest
{
protected:
    void SetUp() override
    {
        // The base setup comes first because it resets the record; run later, it would remove the
        // two devices added here.
        MonitorTest::SetUp();
        a = monitoredDevice("192.168.1.20", "EX-A");
        b = monitoredDevice("192.168.1.21", "EX-B");
        MonitorData::instance().addDevice(a);
        MonitorData::instance().addDevice(b);
        picture = QImage(1920, 1080, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        for (int i = 0; i < 2; ++i) {
            // The slots are children of the grid widget, which deletes them when the fixture is
            // destroyed.
            items[i] = new TestSlot(EquipmentInfo(), QImage(), i, &grid);
            items[i]->resize(310, 264);
        }
        grid.resize(700, 300);
        grid.show();
    }

    QLabel *name(MonitorDragDropItem *slot) { return slot->findChild<QLabel *>("label_name"); }
    QPushButton *close(MonitorDragDropItem *slot) { return slot->findChild<QPushButton *>("pb_close"); }

    QWidget grid;
    TestSlot *items[2] {};
    // Serves as the drag source for device drops, which are refused unless they come from a device
    // tile.
    DeviceItem tile;
    EquipmentInfo a, b;
    QImage picture;
};

TEST_F(MonitorSlotTest, deviceDropPlacesTheDeviceAndSelectsTheSlot)
{
    QSignalSpy selected(items[0], &MonitorDragDropItem::signalItemSelected);
    items[0]->source = &tile;
    QMimeData *mime = deviceMime(a, picture);
    items[0]->drop(mime);
    delete mime;

    EXPECT_TRUE(items[0]->accepted);
    EXPECT_EQ(slotOf(a), 0);
    // Name and address, with a break allowed after the slash.
    EXPECT_EQ(name(items[0])->text(), a.id() + "/" + QChar(0x200B) + a.ip());
    EXPECT_FALSE(name(items[0])->isHidden());
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.first().first().toInt(), 0);
    // The picture keeps its aspect ratio inside the label less the margin.
    const QPixmap shown = items[0]->findChild<QLabel *>("image")->pixmap(Qt::ReturnByValue);
    const QSize room = items[0]->findChild<QLabel *>("image")->size() - QSize(50, 50);
    EXPECT_LE(shown.width(), room.width());
    EXPECT_LE(shown.height(), room.height());
    // The picture is scaled to whole pixels, so the ratio cannot be exact: a width of 200 with a
    // height of 112 gives 1.786 against 1.778, well within the tolerance.
    EXPECT_NEAR(double(shown.width()) / shown.height(), 1920.0 / 1080.0, 0.02);

    // The same device again on its own slot is accepted.
    mime = deviceMime(a, picture);
    items[0]->drop(mime);
    delete mime;
    EXPECT_TRUE(items[0]->accepted);
    EXPECT_EQ(slotOf(a), 0);
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(MonitorSlotTest, deviceShownElsewhereIsRefusedAndNothingChanges)
{
    items[0]->source = items[1]->source = &tile;
    QMimeData *mime = deviceMime(a, picture);
    items[0]->drop(mime);
    delete mime;
    mime = deviceMime(b, picture);
    items[1]->drop(mime);
    delete mime;

    // Created after both slots are filled, so that it sees only the refused drop.
    QSignalSpy selected(items[1], &MonitorDragDropItem::signalItemSelected);
    mime = deviceMime(a, picture);
    items[1]->drop(mime);
    delete mime;
    EXPECT_FALSE(items[1]->accepted);
    // The refusal shows exactly one message box, and the two accepted drops before it showed none.
    EXPECT_EQ(boxes, QStringList { "当前配置已存在" });
    EXPECT_EQ(selected.count(), 0);
    EXPECT_EQ(slotOf(a), 0);
    EXPECT_EQ(slotOf(b), 1);
    EXPECT_EQ(items[1]->device().exSerialNumber(), "EX-B");
}

TEST_F(MonitorSlotTest, slotDraggedOntoAnotherSwapsOrMovesAndSelfDropIsIgnored)
{
    items[0]->source = &tile;
    QMimeData *mime = deviceMime(a, picture);
    items[0]->drop(mime);
    delete mime;

    // Onto an empty slot: the device moves.
    items[1]->source = items[0];
    // The source slot gives its device up, and with nothing to show it hides its name and close
    // button.
    mime = selfMime();
    items[1]->drop(mime);
    delete mime;
    EXPECT_EQ(slotOf(a), 1);
    EXPECT_EQ(items[1]->device().exSerialNumber(), "EX-A");
    EXPECT_TRUE(name(items[0])->isHidden());
    EXPECT_TRUE(close(items[0])->isHidden());

    // Back onto itself: nothing changes, no selection.
    QSignalSpy selected(items[1], &MonitorDragDropItem::signalItemSelected);
    items[1]->source = items[1];
    mime = selfMime();
    items[1]->drop(mime);
    delete mime;
    EXPECT_EQ(selected.count(), 0);
    EXPECT_EQ(slotOf(a), 1);

    // Two occupied slots swap.
    items[0]->source = &tile;
    mime = deviceMime(b, picture);
    items[0]->drop(mime);
    delete mime;
    // Device a is in slot 1 and b in slot 0 at this point. Dropping slot 1 onto slot 0 exchanges
    // them, and the record has to follow for both devices, not just the dragged one.
    items[0]->source = items[1];
    mime = selfMime();
    items[0]->drop(mime);
    delete mime;
    EXPECT_EQ(slotOf(a), 0);
    EXPECT_EQ(slotOf(b), 1);
}

TEST_F(MonitorSlotTest, closeButtonEmptiesTheSlot)
{
    items[0]->source = &tile;
    QMimeData *mime = deviceMime(a, picture);
    items[0]->drop(mime);
    delete mime;
    close(items[0])->click();
    // The device leaves the slot but stays in the record, hence -1 and not -2.
    EXPECT_EQ(slotOf(a), -1);
    // With no name and no address only the separator is left, so the label must also be hidden.
    EXPECT_EQ(name(items[0])->text(), "/");
    EXPECT_TRUE(name(items[0])->isHidden());
    EXPECT_TRUE(items[0]->device() == EquipmentInfo());
}

TEST_F(MonitorSlotTest, foreignOrTruncatedDragDataChangesNothing)
{
    const QByteArray full = DeviceItem::dragPayload(a, picture);
    struct Case
    {
        const char *what;
        QObject *source;
        QByteArray payload;
        const char *format;
    };
    QObject stranger;
    // The first two cases carry a complete payload and fail on the source alone, the next two have
    // the right source but a payload that ends early, and the last has both right under the wrong
    // format. All of them use the same slot, since a refused drop must leave it empty for the
    // next.
    const Case cases[] = {
        { "another application's drag", nullptr, full, DeviceItem::MimeType },
        { "a widget that is not a device tile", &stranger, full, DeviceItem::MimeType },
        { "payload cut in the texts", &tile, full.left(20), DeviceItem::MimeType },
        { "payload cut in the picture", &tile, full.left(full.size() - 10), DeviceItem::MimeType },
        { "unknown format", &tile, full, "text/plain" },
    };
    for (const Case &c : cases) {
        // A new spy for each case starts its count at zero.
        QSignalSpy selected(items[0], &MonitorDragDropItem::signalItemSelected);
        items[0]->source = c.source;
        auto *mime = new QMimeData;
        mime->setData(c.format, c.payload);
        items[0]->drop(mime);
        delete mime;
        EXPECT_FALSE(items[0]->accepted) << c.what;
        EXPECT_EQ(slotOf(a), -1) << c.what;
        EXPECT_TRUE(items[0]->device() == EquipmentInfo()) << c.what;
        // For the unknown format only the refusal and the unchanged content are checked, not the
        // selection signal.
        if (QByteArray(c.format) == DeviceItem::MimeType) {
            EXPECT_EQ(selected.count(), 0) << c.what;
        }
    }
}

} // namespace
} // namespace kavrin::test

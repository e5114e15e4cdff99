// Device tile of the run monitor: state pictures, clicks, and the drag payload.
#include "devicerecord/deviceitem.h"
#include "devicerecord/devicerecordresources.h"

#include <gtest/gtest.h>

#include <QDataStream>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest/QTest>

namespace {

// Records the drags instead of running them.
class RecordingItem : public DeviceItem
{
public:
    using DeviceItem::DeviceItem;
    QList<QByteArray> payloads;
    QList<QPoint> hotSpots;

protected:
    // Stands in for the blocking drag loop, so a press returns at once. Payload and hot spot are
    // copied out before the delete because the drag owns its mime data. The override has to delete
    // the drag itself, as QDrag::exec() is not run to dispose of it.
    Qt::DropAction runDrag(QDrag *drag) override
    {
        payloads.append(drag->mimeData()->data(DeviceItem::MimeType));
        hotSpots.append(drag->hotSpot());
        delete drag;
        return Qt::CopyAction;
    }
};

// Fills exactly the six texts that the drag payload carries, each with a different value, so a
// swapped pair in the payload cannot go unnoticed.
EquipmentInfo sensor()
{
    EquipmentInfo info;
    info.setMac("00:11:22:33:44:55");
    info.setSerialNumber("SN01");
    info.setExSerialNumber("EX01");
    info.setType("MXB");
    info.setIp("192.0.2.11");
    info.setId("Line-1");
    return info;
}

// Loads through QPixmap, as the tile's label does, so both sides of a comparison pass through the
// same pixel conversion. A wrong path gives a null image, not an error.
QImage pictureOf(const QString &file)
{
    return QPixmap(":/image/resources/image/DeviceArea/" + file).toImage();
}

class DeviceItemTest : public ::testing::Test
{
protected:
    void SetUp() override { initDeviceRecordResources(); }
    // The image source is static and therefore shared by all tiles. One test installs a lambda
    // that refers to its local image, so it must be removed before another test presses a tile.
    void TearDown() override { DeviceItem::setTemplateImageSource(nullptr); }
};

TEST_F(DeviceItemTest, newTileIsOfflineWithoutPictureOrButton)
{
    DeviceItem item;
    // A new tile reports status 7 but shows no picture yet. Setting 7 explicitly, as the next test
    // does, brings up the offline picture.
    EXPECT_EQ(item.status(), 7);
    EXPECT_EQ(item.height(), 40);
    const QLabel *picture = item.findChild<QLabel *>("label_pic");
    EXPECT_TRUE(picture->pixmap(Qt::ReturnByValue).isNull());
    // The tile is never shown here, so isVisible() would be false for any child. isHidden() tells
    // whether the button itself was hidden.
    EXPECT_TRUE(item.findChild<QPushButton *>("pushButton_connect")->isHidden());
    // A QWidget subclass paints a style sheet background only with this attribute, and the
    // widget_type property gives such a sheet something to select the tile by.
    EXPECT_TRUE(item.testAttribute(Qt::WA_StyledBackground));
    EXPECT_EQ(item.property("widget_type").toString(), "monitor");
}

TEST_F(DeviceItemTest, statusChoosesPicturesAndWhetherTheButtonWorks)
{
    // Only 0 and 1 leave the button usable, and only 1 offers to disconnect. A code outside the
    // known range, such as -1, falls back to the offline picture with a disabled button.
    const struct
    {
        int code;
        QString camera;
        QString button;
        bool enabled;
    } cases[] = {
        { 0, "camera_idle.png", "connect.png", true },         { 1, "camera_using.png", "disconnect.png", true },
        { 2, "camera_occupied.png", "connect.png", false },    { 3, "camera_unreachable.png", "connect.png", false },
        { 4, "camera_error.png", "connect.png", false },       { 5, "camera_offline.png", "connect.png", false },
        { 6, "camera_unreachable.png", "connect.png", false }, { 7, "camera_offline.png", "connect.png", false },
        { -1, "camera_offline.png", "connect.png", false },
    };
    // One tile goes through all the codes, so each change must fully replace the previous state:
    // the button enabled by 1 has to be disabled again by 2.
    DeviceItem item;
    for (const auto &c : cases) {
        item.setStatus(c.code);
        EXPECT_EQ(item.status(), c.code);
        const QPixmap shown = item.findChild<QLabel *>("label_pic")->pixmap(Qt::ReturnByValue);
        // Without this check a missing resource could pass, because the comparison below would
        // hold for two null images.
        ASSERT_FALSE(shown.isNull()) << c.code;
        EXPECT_EQ(shown.toImage(), pictureOf(c.camera)) << c.code;
        const QPushButton *button = item.findChild<QPushButton *>("pushButton_connect");
        // pixmap(24) asks for the normal icon mode, so a disabled button's greyed look does not
        // affect the comparison.
        EXPECT_EQ(button->icon().pixmap(24).toImage(),
                  QIcon(":/image/resources/image/DeviceArea/" + c.button).pixmap(24).toImage())
            << c.code;
        EXPECT_EQ(button->isEnabled(), c.enabled) << c.code;
    }
}

TEST_F(DeviceItemTest, labelsShowSensorTextsLiterally)
{
    DeviceItem item;
    // With QLabel's automatic format this name would be taken as rich text and shown as a bold x.
    // Plain text keeps what a device reports from being interpreted as markup.
    item.setDeviceName("<b>x</b>");
    item.setDeviceIp("192.0.2.11");
    EXPECT_EQ(item.deviceIp(), "192.0.2.11");
    EXPECT_EQ(item.findChild<QLabel *>("label_device_name")->textFormat(), Qt::PlainText);
    EXPECT_EQ(item.findChild<QLabel *>("label_device_ip")->textFormat(), Qt::PlainText);
}

TEST_F(DeviceItemTest, payloadHoldsTheSixStringsAndTheImageInOrder)
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    // Runs once without and once with a picture, since a null picture must still take its place in
    // the stream for the reader to end at the right position.
    for (const QImage &picture : { QImage(), image }) {
        const QByteArray payload = DeviceItem::dragPayload(sensor(), picture);
        QByteArray expected;
        QDataStream out(&expected, QIODevice::WriteOnly);
        // The payload has no field names, so order and types are the whole format. Code that reads
        // a drop has to change together with this sequence.
        out << QString("00:11:22:33:44:55") << QString("SN01") << QString("EX01") << QString("MXB")
            << QString("192.0.2.11") << QString("Line-1") << picture;
        EXPECT_EQ(payload, expected);

        QDataStream in(payload);
        QString texts[6];
        QImage read;
        for (QString &text : texts)
            in >> text;
        in >> read;
        EXPECT_EQ(texts[5], "Line-1");
        EXPECT_EQ(read.isNull(), picture.isNull());
        // Reaching the end shows that nothing follows the picture in the payload.
        EXPECT_TRUE(in.atEnd());
    }
}

TEST_F(DeviceItemTest, pressOnAChildStartsADragWithTheWorkspaceImage)
{
    RecordingItem item;
    item.resize(361, 40);
    item.setEquipmentInfo(sensor());
    item.setDeviceName("Line-1");
    item.show();
    QLabel *name = item.findChild<QLabel *>("label_device_name");

    // The tile's own background starts nothing.
    QTest::mousePress(&item, Qt::LeftButton, Qt::NoModifier, QPoint(5, 20));
    EXPECT_TRUE(item.payloads.isEmpty());

    // No open workspace: a null image.
    QTest::mousePress(name, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    // Asserted, not just expected, because first() on an empty list would be invalid.
    ASSERT_EQ(item.payloads.size(), 1);
    EXPECT_EQ(item.payloads.first(), DeviceItem::dragPayload(sensor(), QImage()));
    // The hot spot equals the press position in the label's own coordinates.
    EXPECT_EQ(item.hotSpots.first(), QPoint(2, 2));

    QImage image(8, 8, QImage::Format_Grayscale8);
    image.fill(128);
    // The source returns the picture only for the matching record, so the payload below also
    // proves that the tile passed its own equipment info. It is asked at press time, which is why
    // setting it after the tile was built still works.
    DeviceItem::setTemplateImageSource([&](const EquipmentInfo &info) { return info == sensor() ? image : QImage(); });
    QTest::mousePress(name, Qt::LeftButton, Qt::NoModifier, QPoint(3, 4));
    ASSERT_EQ(item.payloads.size(), 2);
    EXPECT_EQ(item.payloads.last(), DeviceItem::dragPayload(sensor(), image));

    // The count stays at 2, so a right press on the same label starts no drag.
    QTest::mousePress(name, Qt::RightButton, Qt::NoModifier, QPoint(3, 4));
    EXPECT_EQ(item.payloads.size(), 2);
}

TEST_F(DeviceItemTest, leftReleaseInsideClicksAndOthersDoNot)
{
    DeviceItem item;
    item.resize(361, 40);
    QSignalSpy clicked(&item, &DeviceItem::signalItemClicked);
    // A release alone is enough for the signal, with no press before it, so the button and the
    // enabled state are what decide here.
    QTest::mouseRelease(&item, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(clicked.count(), 0);
    QTest::mouseRelease(&item, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(clicked.count(), 1);
    item.setEnabled(false);
    // Qt does not pass mouse events to a disabled widget's handlers, so the count stays at 1.
    QTest::mouseRelease(&item, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(clicked.count(), 1);

    QSignalSpy connect(&item, &DeviceItem::signalConnectButtonClicked);
    item.setEnabled(true);
    // click() does nothing on a disabled button, so the tile needs a status that enables it, and 0
    // is one.
    item.setStatus(0);
    item.findChild<QPushButton *>("pushButton_connect")->click();
    EXPECT_EQ(connect.count(), 1);
}

TEST_F(DeviceItemTest, acceptsOnlyDeviceDragsAndMovesItsOwn)
{
    DeviceItem item;
    item.setAcceptDrops(true); // the monitor's device area decides where drops go
    QMimeData device;
    device.setData(DeviceItem::MimeType, QByteArray("x"));
    QMimeData text;
    text.setText("x");
    // Sent by hand with no drag running, the event has no source widget and counts as coming from
    // elsewhere. The tile must then choose copy although move is offered too.
    QDragEnterEvent other(QPoint(1, 1), Qt::CopyAction | Qt::MoveAction, &device, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&item, &other);
    EXPECT_TRUE(other.isAccepted());
    EXPECT_EQ(other.dropAction(), Qt::CopyAction);
    QDragMoveEvent plain(QPoint(1, 1), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&item, &plain);
    // Plain text lacks the device mime type, so the move event is left unaccepted.
    EXPECT_FALSE(plain.isAccepted());
}

} // namespace

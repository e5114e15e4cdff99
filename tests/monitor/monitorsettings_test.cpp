// The monitor record and settings dialog: discovery replies to device tiles, the slot grid and its content.
#include "monitorfixture.h"

#include "devicerecord/deviceitem.h"
#include "monitor/formmonitorsetting.h"
#include "monitor/monitordragdropitem.h"
#include "monitor/monitorreply.h"

#include <QElapsedTimer>
#include <QGridLayout>
#include <QHostAddress>
#include <QJsonObject>
#include <QLabel>
#include <QTest>

namespace kavrin::test {
namespace {

// Builds a device search answer that counts unless a test changes it. The MAC ends in the last
// part of the address, while the serial number is the same for all replies and is deliberately
// padded and longer than 12 characters.
QJsonObject reply(int status, const QString &ip, const QString &mask, const QString &ipReq,
                  const QString &exSerial = QStringLiteral("EX-1"))
{
    QJsonObject content { { "Method", "BroadcastInfo" },
                          { "Status", status },
                          { "Ip", ip },
                          { "NetMask", mask },
                          { "Id", "Line-" + ip },
                          { "ExSerialNumber", exSerial },
                          { "Mac", "00:11:22:33:44:" + ip.section(QLatin1Char('.'), -1) },
                          { "SerialNumber", "  SN0123456789ABC " },
                          { "Type", "MZB" } };
    QJsonObject message { { "Order", "DeviceSearch" }, { "Content", content } };
    // A null string leaves the key out altogether, which is the "no reply address" case; an empty
    // but non-null string would still be inserted.
    if (!ipReq.isNull())
        message.insert("Ip_req", ipReq);
    return message;
}

using MonitorReplyTest = MonitorTest;

TEST_F(MonitorReplyTest, statusCodesFollowStatusOwnershipAndSubnet)
{
    const QString pc = QStringLiteral("192.168.1.5");
    const QString mask = QStringLiteral("255.255.255.0");
    struct Case
    {
        const char *what;
        QJsonObject message;
        bool counts;
        int code;
    };
    const Case cases[] = {
        { "idle in the PC's subnet", reply(0, "192.168.1.20", mask, pc), true, 0 },
        { "in use by this client", reply(5, "192.168.1.30", mask, pc), true, 1 },
        { "in use by another client", reply(5, "192.168.1.20", mask, pc), true, 2 },
        { "another client's, other subnet, stays occupied", reply(5, "192.168.2.20", mask, pc), true, 2 },
        { "error in the PC's subnet", reply(-1, "192.168.1.20", mask, pc), true, 4 },
        { "error in another subnet is unreachable", reply(-1, "192.168.2.20", mask, pc), true, 3 },
        { "idle in another subnet", reply(0, "192.168.2.20", mask, pc), true, 3 },
        { "no reply address", reply(0, "192.168.1.20", mask, QString()), true, 6 },
        { "no netmask: same prefix", reply(0, "10.0.0.20", QString(), "10.0.0.7"), true, 0 },
        { "no netmask: prefix must begin the PC address", reply(0, "1.2.3.4", QString(), "11.2.3.5"), true, 3 },
        { "malformed mask", reply(0, "192.168.1.20", "255.x.255.0", pc), true, 3 },
        { "answered to another computer", reply(0, "192.168.1.20", mask, "192.168.1.99"), false, 0 },
    };
    for (const Case &c : cases) {
        const MonitorReply read = readMonitorReply(c.message, { QStringLiteral("192.168.1.30") });
        EXPECT_EQ(read.counts, c.counts) << c.what;
        // The code of a reply that does not count is left unchecked, so the 0 in the last case
        // carries no meaning.
        if (c.counts) {
            EXPECT_EQ(read.code, c.code) << c.what;
            // The reply address sits beside the content in the message, and the reader copies it
            // into the content. When it is missing, both sides read as an empty string.
            EXPECT_EQ(read.content.value("Ip_req").toString(), c.message.value("Ip_req").toString()) << c.what;
        }
    }

    // Both messages below are otherwise valid idle replies, so the changed field alone makes them
    // not count.
    QJsonObject otherOrder = reply(0, "192.168.1.20", mask, pc);
    otherOrder.insert("Order", "HeartBeat");
    EXPECT_FALSE(readMonitorReply(otherOrder, {}).counts);
    QJsonObject otherMethod = reply(0, "192.168.1.20", mask, pc);
    // toObject() returns a copy, so the changed content must be inserted back into the message to
    // take effect.
    QJsonObject content = otherMethod.value("Content").toObject();
    content.insert("Method", "RequestInfo");
    otherMethod.insert("Content", content);
    EXPECT_FALSE(readMonitorReply(otherMethod, {}).counts);
}

// A round of replies from many sensors reads the PC's adapters once, and a reply after the reads have aged is
// judged against the adapters as they are then: a PC address that went away no longer counts.
TEST_F(MonitorReplyTest, readerReadsThePcAdaptersOncePerAgeAndSeesTheirChanges)
{
    const QString pc = QStringLiteral("192.168.1.5");
    const QString mask = QStringLiteral("255.255.255.0");
    int reads = 0;
    bool pcAddressPresent = true;
    platform::setAdapterSourceForTesting([&](QVector<platform::AdapterFacts> &out) {
        ++reads;
        platform::AdapterFacts eth;
        eth.name = QStringLiteral("eth0");
        eth.up = true;
        const QString address = pcAddressPresent ? pc : QStringLiteral("192.168.1.6");
        eth.ipv4 = { { QHostAddress(address).toIPv4Address(), 24 } };
        out = { eth };
        return true;
    });
    MonitorReplyReader reader(60000);
    for (int n = 0; n < 200; ++n) {
        const MonitorReply read = reader.read(reply(0, QStringLiteral("192.168.1.%1").arg(n + 10), mask, pc), {});
        ASSERT_TRUE(read.counts) << n;
        EXPECT_EQ(read.code, 0) << n;
    }
    EXPECT_EQ(reads, 1);
    pcAddressPresent = false;
    EXPECT_TRUE(reader.read(reply(0, QStringLiteral("192.168.1.20"), mask, pc), {}).counts); // not yet aged
    EXPECT_EQ(reads, 1);

    constexpr int maxAgeMs = 20;
    // Each reader keeps its own adapter reads, so this new one must read again and the count goes
    // from 1 to 2.
    MonitorReplyReader aging(maxAgeMs);
    pcAddressPresent = true;
    QElapsedTimer sinceRead;
    sinceRead.start();
    EXPECT_TRUE(aging.read(reply(0, QStringLiteral("192.168.1.20"), mask, pc), {}).counts);
    EXPECT_EQ(reads, 2);
    pcAddressPresent = false;
    // Polls until the short age has passed, for at most one second, so the next reply finds the
    // kept adapters too old.
    QTRY_VERIFY_WITH_TIMEOUT(sinceRead.hasExpired(maxAgeMs + 1), 1000);
    EXPECT_FALSE(aging.read(reply(0, QStringLiteral("192.168.1.20"), mask, pc), {}).counts);
    EXPECT_EQ(reads, 3);
    // The counting source refers to local variables of this test, so it is replaced before they go
    // out of scope.
    installMonitorPcAdapters();
}

TEST_F(MonitorReplyTest, tilesAreRefreshedInPlaceAndFoundByDeviceIdentity)
{
    FormMonitorSetting dialog;
    const QString pc = QStringLiteral("192.168.1.5");
    const QString mask = QStringLiteral("255.255.255.0");
    // The slot is called directly with the parsed message, so no socket is involved. The two
    // replies differ in extended serial and therefore give two tiles.
    dialog.slotReceiveDataFromUDP(reply(0, "192.168.1.20", mask, pc, "EX-A"));
    dialog.slotReceiveDataFromUDP(reply(0, "192.168.1.21", mask, pc, "EX-B"));
    ASSERT_EQ(dialog.deviceTiles().size(), 2);
    EXPECT_EQ(dialog.deviceTiles().at(0)->deviceIp(), "192.168.1.21"); // newest first

    // The same extended serial, EX-A, with an error status updates the existing tile: the count
    // stays 2 and the tile keeps its place at index 1 instead of moving to the front. Status -1 in
    // the PC's own subnet shows as code 4.
    dialog.slotReceiveDataFromUDP(reply(-1, "192.168.1.20", mask, pc, "EX-A"));
    ASSERT_EQ(dialog.deviceTiles().size(), 2);
    DeviceItem *refreshed = dialog.deviceTiles().at(1);
    EXPECT_EQ(refreshed->deviceIp(), "192.168.1.20");
    EXPECT_EQ(refreshed->status(), 4);
    EXPECT_EQ(refreshed->equipmentInfo().serialNumber(), "SN0123456789"); // trimmed, first 12
    EXPECT_TRUE(refreshed->equipmentInfo().connectText().isEmpty());

    // Without an extended serial, MAC and serial number tell devices apart.
    QJsonObject first = reply(0, "192.168.1.40", mask, pc, QString());
    // Both replies carry the same serial number and an empty extended serial, so only the MAC
    // separates them. Matching on the empty extended serial would merge them and leave three tiles
    // instead of four.
    QJsonObject second = reply(0, "192.168.1.41", mask, pc, QString());
    QJsonObject content = second.value("Content").toObject();
    content.insert("Mac", "00:11:22:33:44:66");
    second.insert("Content", content);
    dialog.slotReceiveDataFromUDP(first);
    dialog.slotReceiveDataFromUDP(second);
    EXPECT_EQ(dialog.deviceTiles().size(), 4);

    // Device names from the network show as typed, never as markup.
    QJsonObject markup = reply(0, "192.168.1.50", mask, pc, "EX-M");
    content = markup.value("Content").toObject();
    content.insert("Id", "<b>x</b>");
    markup.insert("Content", content);
    dialog.slotReceiveDataFromUDP(markup);
    // One label has to meet both conditions: the text unchanged and the format set to plain text.
    // With Qt's automatic format the same text would be drawn as a bold x.
    bool shownPlain = false;
    for (QLabel *label : dialog.deviceTiles().at(0)->findChildren<QLabel *>())
        shownPlain |= label->text() == "<b>x</b>" && label->textFormat() == Qt::PlainText;
    EXPECT_TRUE(shownPlain);
}

TEST_F(MonitorReplyTest, recordKeepsStoredDevicesAndIsBounded)
{
    MonitorData &data = MonitorData::instance();
    EquipmentInfo device = monitoredDevice("192.168.1.20", "EX-1");
    data.addDevice(device);
    data.setSlotIndex(device, 3);
    // Only the name differs, so this is still the same device to the record. Adding it again
    // leaves the stored name and slot 3 untouched, so a later reply cannot undo a placement.
    EquipmentInfo renamed = device;
    renamed.setId(QStringLiteral("renamed"));
    data.addDevice(renamed);
    ASSERT_EQ(data.devices().size(), 1);
    EXPECT_EQ(data.devices().first().device.id(), device.id());
    EXPECT_EQ(data.devices().first().slotIndex, 3);

    // Every device has the same address but its own extended serial, so none is taken for a
    // duplicate. The loop offers MaxDevices + 4 devices on top of the one stored, and the record
    // stops at MaxDevices.
    for (int i = 1; i < MonitorData::MaxDevices + 5; ++i)
        data.addDevice(monitoredDevice("10.0.0.1", QStringLiteral("EX-N%1").arg(i)));
    EXPECT_EQ(data.devices().size(), MonitorData::MaxDevices);
    data.resetSlotIndex(device);
    // -1 is the slot index of a device that is recorded but not placed in any slot.
    EXPECT_EQ(data.devices().first().slotIndex, -1);
}

TEST_F(MonitorReplyTest, gridPlacesSlotsByViewCountAndStartsThemFromTheRecord)
{
    FormMonitorSetting dialog;
    // Finds the slot by its own position number, not by its index in the layout, and returns its
    // cell as column then row. The result (-1, -1) means that no such slot is in the grid.
    const auto cellOf = [&dialog](int position) {
        QGridLayout *grid = dialog.slotGrid();
        for (int i = 0; i < grid->count(); ++i) {
            auto *slot = qobject_cast<MonitorDragDropItem *>(grid->itemAt(i)->widget());
            if (slot && slot->position() == position) {
                int row, column, rowSpan, columnSpan;
                grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
                return QPoint(column, row);
            }
        }
        return QPoint(-1, -1);
    };
    struct Case
    {
        int views, position;
        QPoint cell; // column, row
    };
    // Slots fill row by row, and the view count sets the number of columns: 1 for two views, 2 for
    // four, 3 for six and nine, 4 for twelve. Slot 5 of 12 is thus in column 5 % 4 = 1, row 5 / 4
    // = 1, while slot 1 of 2 goes below slot 0.
    const Case cases[] = { { 1, 0, { 0, 0 } }, { 2, 1, { 0, 1 } },  { 4, 3, { 1, 1 } },  { 6, 4, { 1, 1 } },
                           { 9, 8, { 2, 2 } }, { 12, 5, { 1, 1 } }, { 12, 11, { 3, 2 } } };
    for (const Case &c : cases) {
        // The layout is rebuilt from the count in the record, so the count has to be set before
        // restoreViewLayout() runs.
        MonitorData::instance().setViewCount(c.views);
        dialog.restoreViewLayout();
        EXPECT_EQ(dialog.slotItems().size(), c.views);
        EXPECT_EQ(cellOf(c.position), c.cell) << c.views << " views, slot " << c.position;
    }

    // There is no layout for three views: the dialog falls back to a single slot and also writes 1
    // back to the record, so the two agree afterwards.
    MonitorData::instance().setViewCount(3);
    dialog.restoreViewLayout();
    EXPECT_EQ(dialog.slotItems().size(), 1);
    EXPECT_EQ(MonitorData::instance().getViewCount(), 1);

    EquipmentInfo placed = monitoredDevice("192.168.1.20", "EX-P");
    MonitorData::instance().addDevice(placed);
    // The device gets slot 2 while only one slot exists. Switching to four views then creates that
    // slot and fills it from the record, leaving the others empty.
    MonitorData::instance().setSlotIndex(placed, 2);
    dialog.onToolButtonView4Clicked();
    ASSERT_EQ(dialog.slotItems().size(), 4);
    EXPECT_EQ(dialog.slotItems().at(2)->device().exSerialNumber(), "EX-P");
    EXPECT_TRUE(dialog.slotItems().at(1)->device().exSerialNumber().isEmpty());

    // Selection is visible only in the style sheet: the chosen slot has a 1px border and the
    // others go to 0px.
    dialog.slotItemsSelected(2);
    EXPECT_TRUE(dialog.slotItems().at(2)->styleSheet().contains("1px"));
    EXPECT_TRUE(dialog.slotItems().at(0)->styleSheet().contains("0px"));
}

} // namespace
} // namespace kavrin::test

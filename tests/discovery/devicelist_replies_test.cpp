// Device list: discovery replies become states, merges and address or name changes.
#include "devicelistfixture.h"

#include <QSignalSpy>

using devicelist::DeviceListTest;
using devicelist::Sensor;

// The rows fix the order of the checks. An Ip_req that is missing, empty or no text decides first,
// even over status 5; one naming another PC keeps the sensor off the list. Occupied comes next and
// skips the subnet test, and a failed subnet test outranks abnormal. The state text with a
// trailing blank belongs to replies that name no PC, and the blank is part of the comparison.
TEST_F(DeviceListTest, replyGivesTheStateOfItsStatusAddressAndSubnet)
{
    // Undefined stands for a key that the reply does not carry, which is different from an empty
    // text.
    const QJsonValue none = QJsonValue::Undefined;
    const struct
    {
        const char *what;
        QJsonValue status;
        QJsonValue ipReq;
        const char *ip;
        const char *netMask;
        const char *state; // nullptr: not listed
    } cases[] = {
        { "idle", 0, "192.0.2.1", "192.0.2.11", "255.255.255.0", "空闲" },
        { "status missing counts as idle", none, "192.0.2.1", "192.0.2.11", "255.255.255.0", "空闲" },
        { "abnormal", -1, "192.0.2.1", "192.0.2.11", "255.255.255.0", "异常" },
        { "occupied", 5, "192.0.2.1", "192.0.2.11", "255.255.255.0", "已占用" },
        { "occupied skips the subnet test", 5, "192.0.2.1", "203.0.113.7", "255.255.255.0", "已占用" },
        { "foreign subnet", 0, "192.0.2.1", "203.0.113.7", "255.255.255.0", "不可达" },
        { "abnormal in a foreign subnet", -1, "192.0.2.1", "203.0.113.7", "255.255.255.0", "不可达" },
        { "second adapter's subnet", 0, "198.51.100.1", "198.51.100.9", "255.255.255.0", "空闲" },
        { "subnet of the other adapter only", 0, "198.51.100.1", "192.0.2.11", "255.255.255.0", "不可达" },
        { "no mask: address prefix", 0, "192.0.2.1", "192.0.2.77", "", "空闲" },
        { "no mask: other prefix", 0, "192.0.2.1", "192.0.3.77", "", "不可达" },
        { "malformed mask", 0, "192.0.2.1", "192.0.2.11", "255.255", "不可达" },
        { "old firmware names no PC", 0, none, "192.0.2.11", "255.255.255.0", "不可达 " },
        { "empty Ip_req", 5, "", "192.0.2.11", "255.255.255.0", "不可达 " },
        { "answer to another PC", 0, "192.0.2.200", "192.0.2.11", "255.255.255.0", nullptr },
        { "loopback is not the PC's address", 0, "127.0.0.1", "192.0.2.11", "255.255.255.0", nullptr },
        { "Ip_req of the wrong type", 0, 42, "192.0.2.11", "255.255.255.0", "不可达 " },
    };
    int serial = 0;
    for (const auto &c : cases) {
        Sensor s;
        // A serial number of its own makes each reply a new device; with a repeated one the reply
        // would update an earlier row and the size would not grow.
        s.serial = QStringLiteral("SN%1").arg(++serial);
        s.status = c.status;
        s.ipReq = c.ipReq;
        s.ip = QLatin1String(c.ip);
        s.netMask = QLatin1String(c.netMask);
        // The size before the reply is also the row index of the new device, because new devices
        // are added at the end. The label check below relies on this.
        const int before = list->equipmentList().size();
        send(s);
        const QList<EquipmentInfo> devices = list->equipmentList();
        if (!c.state) {
            EXPECT_EQ(devices.size(), before) << c.what;
            continue;
        }
        ASSERT_EQ(devices.size(), before + 1) << c.what;
        EXPECT_EQ(devices.last().statusText(), QString::fromUtf8(c.state)) << c.what;
        EXPECT_EQ(stateLabel(before), QString::fromUtf8(c.state)) << c.what;
    }
}

// Each message differs from a valid reply in one point, except the last, which is empty. Wrong
// JSON types must be refused in the same way as wrong texts.
TEST_F(DeviceListTest, ignoresMessagesThatAreNotBroadcastReplies)
{
    Sensor s;
    QJsonObject wrongOrder = s.reply();
    wrongOrder.insert("Order", "Transmit");
    QJsonObject wrongMethod = s.reply();
    QJsonObject content = wrongMethod.value("Content").toObject();
    content.insert("Method", "IpSetReply");
    // toObject() gave a copy, so the changed method reaches the message only by inserting the
    // content again.
    wrongMethod.insert("Content", content);
    QJsonObject contentNotObject = s.reply();
    contentNotObject.insert("Content", QJsonArray { 1, 2 });
    QJsonObject orderNotText = s.reply();
    orderNotText.insert("Order", 3);
    for (const QJsonObject &message : { wrongOrder, wrongMethod, contentNotObject, orderNotText, QJsonObject() })
        list->slotRcvDataFromUdp(message);
    EXPECT_TRUE(list->equipmentList().isEmpty());
    EXPECT_EQ(table()->rowCount(), 0);
}

TEST_F(DeviceListTest, connectedSensorKeepsInUseUnlessItReportsTrouble)
{
    Sensor s;
    send(s);
    list->slotRcvConnectedItem(list->equipmentList().first());
    EXPECT_EQ(state(0), QStringLiteral("使用中"));
    EXPECT_EQ(button(0, "connectBtn")->text(), QStringLiteral("断开"));
    EXPECT_TRUE(button(0, "enterBtn")->isVisible());
    EXPECT_FALSE(button(0, "ipSetBtn")->isEnabled());

    // Neither idle nor occupied may replace the in-use state of a connected sensor; of the
    // statuses tried here only -1 does.
    for (int status : { 0, 5 }) {
        s.status = status;
        send(s);
        EXPECT_EQ(state(0), QStringLiteral("使用中")) << status;
    }
    s.status = -1;
    send(s);
    EXPECT_EQ(state(0), QStringLiteral("异常"));
    EXPECT_TRUE(button(0, "projectResetBtn")->isEnabled());

    // Disconnecting sets the row to idle at once, without waiting for a reply, although the last
    // status received was abnormal.
    list->slotRcvDisconnectedItem(list->equipmentList().first());
    EXPECT_EQ(state(0), QStringLiteral("空闲"));
    EXPECT_TRUE(list->connectedIps().isEmpty());
    EXPECT_EQ(button(0, "connectBtn")->text(), QStringLiteral("连接"));
    EXPECT_FALSE(button(0, "enterBtn")->isVisible());
}

// The order matters to whoever handles the signal: the list still holds the old address while the
// signal runs, and the handler calls back into the list before the new address is stored.
TEST_F(DeviceListTest, newAddressIsAnnouncedBeforeItIsStoredAndFreesTheOldOne)
{
    Sensor first;
    send(first);
    list->slotRcvConnectedItem(list->equipmentList().first());

    // Like the main window: an address change closes the workspace with the new record.
    QStringList storedAtSignal;
    // Sender and receiver live in the same thread, so the handler runs inside send() and sees the
    // list halfway through the update.
    QObject::connect(list.get(), &FormEquipmentlist::signalIpChanged, list.get(),
                     [&](QString lastIp, EquipmentInfo info) {
                         storedAtSignal << list->equipmentList().first().ip() << lastIp << info.ip();
                         // The record passed here already has the new address, while the
                         // connection was made under the old one. The list must end up with
                         // neither of them connected.
                         list->slotRcvDisconnectedItem(info);
                     });
    Sensor moved = first;
    moved.ip = QStringLiteral("192.0.2.12");
    send(moved);
    EXPECT_EQ(storedAtSignal, (QStringList { "192.0.2.11", "192.0.2.11", "192.0.2.12" }));
    EXPECT_EQ(list->equipmentList().first().ip(), QStringLiteral("192.0.2.12"));
    EXPECT_TRUE(list->connectedIps().isEmpty());
    EXPECT_EQ(table()->item(0, 2)->text(), QStringLiteral("192.0.2.12"));

    Sensor other;
    other.serial = QStringLiteral("SN0002");
    other.mac = QStringLiteral("00:11:22:33:44:02");
    other.ip = QStringLiteral("192.0.2.11");
    send(other);
    EXPECT_EQ(state(1), QStringLiteral("空闲"));
}

// Unlike an address change, a new name is announced with the record that already contains it.
TEST_F(DeviceListTest, newNameIsAnnouncedWithTheUpdatedRecord)
{
    Sensor s;
    send(s);
    QSignalSpy spy(list.get(), &FormEquipmentlist::signalIdChanged);
    s.name = QStringLiteral("Renamed");
    send(s);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).value<EquipmentInfo>().id(), QStringLiteral("Renamed"));
    EXPECT_EQ(table()->item(0, 0)->text(), QStringLiteral("Renamed"));
}

TEST_F(DeviceListTest, identicalReplyOnlyResetsTheAge)
{
    Sensor s;
    send(s);
    send(s); // first update: texts without the blanks
    // The text is written into the cell behind the list's back. It survives only if an identical
    // reply writes no cell at all.
    table()->item(0, 0)->setText(QStringLiteral("marker"));
    // Three ticks give the sensor an age that the next reply can visibly reset, yet leave it short
    // of going offline.
    tick(3);
    send(s);
    EXPECT_EQ(list->equipmentList().first().age(), 0);
    EXPECT_EQ(table()->item(0, 0)->text(), QStringLiteral("marker"));
}

// What a repeated reply may not do to the list's widgets: change a cell, restyle, enable or show a widget, or ask
// for a repaint.
class WidgetTouches : public QObject
{
public:
    // The filter goes on the root and on the children that exist now. Widgets created later are
    // not watched, so construct this after the rows have theirs.
    explicit WidgetTouches(QWidget *root)
    {
        root->installEventFilter(this);
        for (QWidget *child : root->findChildren<QWidget *>())
            child->installEventFilter(this);
    }
    // Returning false lets every event go on to its widget, so watching does not change what the
    // list does.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Paint:
        case QEvent::UpdateRequest:
        case QEvent::StyleChange:
        case QEvent::Polish:
        case QEvent::EnabledChange:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::LayoutRequest:
            // The object name and event number are recorded, so that a failed comparison shows
            // which widget was touched and how.
            touched << QStringLiteral("%1 %2").arg(watched->objectName()).arg(int(event->type()));
            break;
        default:
            break;
        }
        return false;
    }
    QStringList touched;
};

// Connected sensors matter most here: the reported status differs from the state shown, so an
// update that first applies the status and then corrects it would touch widgets twice and still
// end with the right text.
TEST_F(DeviceListTest, aReplyThatChangesNothingTouchesNoWidget)
{
    const struct
    {
        const char *what;
        QJsonValue status;
        bool connected;
        QJsonObject extra;
    } cases[] = {
        { "idle", 0, false, {} },
        { "occupied", 5, false, {} },
        { "abnormal", -1, false, {} },
        { "connected: shown in use while it reports idle", 0, true, {} },
        { "connected and occupied", 5, true, {} },
        { "group member", 0, false, { { "bGroupEn", true }, { "bGroupHost", false }, { "iGroupConnect", 1 } } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        SetUp(); // a new list for each case
        Sensor s;
        s.status = c.status;
        s.extra = c.extra;
        send(s);
        send(s); // the first update takes the blanks off the texts
        if (c.connected)
            list->slotRcvConnectedItem(list->equipmentList().first());
        // One more reply after connecting settles the row, so the measured reply below really
        // repeats the one before.
        send(s);
        const QString shown = stateLabel(0);
        // Until the list is quiet: what the replies before left to paint is painted.
        WidgetTouches touches(list.get());
        // Handling one round of events can post further ones, so the loop runs until a round
        // records nothing. The limit of 50 makes a list that never settles fail at the check below
        // instead of hanging the test.
        for (int pass = 0; pass < 50; ++pass) {
            touches.touched.clear();
            QCoreApplication::processEvents();
            if (touches.touched.isEmpty())
                break;
        }
        ASSERT_EQ(touches.touched, QStringList());

        QSignalSpy cells(table()->model(), &QAbstractItemModel::dataChanged);
        send(s);
        // Repaints and layout requests are posted and not handled at once; without this call the
        // check for touched widgets would pass too early.
        QCoreApplication::processEvents();
        EXPECT_EQ(cells.count(), 0);
        EXPECT_EQ(touches.touched, QStringList());
        EXPECT_EQ(stateLabel(0), shown);
        EXPECT_EQ(list->equipmentList().first().age(), 0);
    }
}

// The reply of the other sensor must not reset its age while the page is hidden. It has 18 silent
// ticks, its reply is ignored, and the next tick is its nineteenth and removes it. The connected
// sensor's reply counts, so it stays.
TEST_F(DeviceListTest, hiddenPageWithAConnectedSensorTakesOnlyThatSensorsReplies)
{
    Sensor connected;
    Sensor other;
    other.serial = QStringLiteral("SN0002");
    other.ip = QStringLiteral("192.0.2.12");
    send(connected);
    send(other);
    list->slotRcvConnectedItem(list->equipmentList().first());
    list->hide();
    tick(18);
    send(connected);
    other.name = QStringLiteral("ignored while hidden");
    send(other);
    tick(1);
    ASSERT_EQ(list->equipmentList().size(), 1);
    EXPECT_EQ(list->equipmentList().first().ip(), QStringLiteral("192.0.2.11"));
}

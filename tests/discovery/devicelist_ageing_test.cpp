// Device list: silent sensors go offline, then disappear; an upgrade holds them.
#include "devicelistfixture.h"

#include <QSignalSpy>

using devicelist::DeviceListTest;
using devicelist::Sensor;

// Ageing counts ticks since the last reply. The sensor is connected first, so that dropping it
// must also take its address out of the connected ones.
TEST_F(DeviceListTest, silentSensorGoesOfflineOnTheFourthTickAndIsDroppedOnTheNineteenth)
{
    Sensor s;
    send(s);
    list->slotRcvConnectedItem(list->equipmentList().first());
    QSignalSpy outline(list.get(), &FormEquipmentlist::signalOutlineIp);
    QSignalSpy close(list.get(), &FormEquipmentlist::signalCloseTabIfOutOfLine);

    tick(3);
    EXPECT_EQ(state(0), QStringLiteral("使用中"));
    EXPECT_EQ(outline.count(), 0);

    tick(1);
    EXPECT_EQ(state(0), QStringLiteral("离线"));
    EXPECT_EQ(stateLabel(0), QStringLiteral("离线"));
    EXPECT_EQ(outline.count(), 1);
    EXPECT_FALSE(button(0, "connectBtn")->isEnabled());
    EXPECT_FALSE(button(0, "enterBtn")->isEnabled());
    EXPECT_FALSE(button(0, "ipSetBtn")->isEnabled());

    // The offline signal repeats on each tick: one from tick 4 plus fourteen from ticks 5 to 18
    // makes 15.
    tick(14); // ticks 5 to 18
    EXPECT_EQ(outline.count(), 15);
    EXPECT_EQ(close.count(), 0);
    EXPECT_EQ(table()->rowCount(), 1);

    // Tick 19 still sends the offline signal, its sixteenth, and the close signal must carry the
    // record although the row is gone afterwards.
    tick(1);
    EXPECT_EQ(outline.count(), 16);
    ASSERT_EQ(close.count(), 1);
    EXPECT_EQ(close.at(0).at(0).value<EquipmentInfo>().ip(), QStringLiteral("192.0.2.11"));
    EXPECT_TRUE(list->equipmentList().isEmpty());
    EXPECT_TRUE(list->connectedIps().isEmpty());
    EXPECT_EQ(table()->rowCount(), 0);
}

TEST_F(DeviceListTest, aSensorWhoseWorkspaceStaysKeepsItsRowWhileHeld)
{
    Sensor s;
    send(s);
    list->slotRcvConnectedItem(list->equipmentList().first());
    bool held = true;
    // The flag is captured by reference, so clearing it below ends the hold without installing
    // another callback.
    list->setOfflineHold([&held](const QString &ip) { return held && ip == QLatin1String("192.0.2.11"); });
    tick(24);
    ASSERT_EQ(table()->rowCount(), 1);
    EXPECT_EQ(state(0), QStringLiteral("离线"));
    EXPECT_EQ(list->connectedIps(), QStringList { QStringLiteral("192.0.2.11") });
    // The way back to the workspace and out of it stay open.
    EXPECT_TRUE(button(0, "connectBtn")->isEnabled());
    EXPECT_TRUE(button(0, "enterBtn")->isEnabled());
    EXPECT_FALSE(button(0, "ipSetBtn")->isEnabled());

    // One tick is enough, because the age went on counting during the hold and is already past the
    // limit.
    held = false;
    tick(1);
    EXPECT_EQ(table()->rowCount(), 0);
    EXPECT_TRUE(list->connectedIps().isEmpty());
}

TEST_F(DeviceListTest, replyBeforeRemovalBringsTheSensorBack)
{
    Sensor s;
    send(s);
    // Ten ticks lie between going offline at 4 and removal at 19, so the row is still there to be
    // revived.
    tick(10);
    EXPECT_EQ(state(0), QStringLiteral("离线"));
    send(s);
    EXPECT_EQ(state(0), QStringLiteral("空闲"));
    EXPECT_TRUE(button(0, "connectBtn")->isEnabled());
    EXPECT_TRUE(button(0, "ipSetBtn")->isEnabled());
    // The reply set the age back to zero: three more ticks stay below the limit of four.
    tick(3);
    EXPECT_EQ(state(0), QStringLiteral("空闲"));
}

// Two neighbouring rows reach the limit together. A loop that skips the entry after a removed one
// would leave the second for another tick.
TEST_F(DeviceListTest, neighboursThatFallSilentTogetherLeaveOnTheSameTick)
{
    Sensor a, b, c;
    b.serial = QStringLiteral("SN0002");
    b.ip = QStringLiteral("192.0.2.12");
    c.serial = QStringLiteral("SN0003");
    c.ip = QStringLiteral("192.0.2.13");
    send(a);
    send(b);
    send(c);
    // The third sensor answers before each tick and never ages, while the other two reach 18 here
    // and 19 with the tick below.
    for (int i = 0; i < 18; ++i) {
        send(c);
        tick(1);
    }
    send(c);
    tick(1);
    ASSERT_EQ(list->equipmentList().size(), 1);
    EXPECT_EQ(list->equipmentList().first().ip(), QStringLiteral("192.0.2.13"));
    EXPECT_EQ(table()->rowCount(), 1);
    EXPECT_EQ(table()->item(0, 2)->text().trimmed(), QStringLiteral("192.0.2.13"));
    // The survivor moves from row 2 to row 0, and its button must still carry its own record.
    EXPECT_EQ(button(0, "connectBtn")->getEquipmentInfo().ip(), QStringLiteral("192.0.2.13"));
}

TEST_F(DeviceListTest, sensorBeingUpgradedNeitherAgesNorTakesReplyStates)
{
    Sensor s;
    send(s);
    list->setUpgradingIp(s.ip);
    QSignalSpy outline(list.get(), &FormEquipmentlist::signalOutlineIp);
    // Thirty ticks are well past the nineteen that would otherwise remove the row.
    tick(30);
    EXPECT_EQ(outline.count(), 0);
    ASSERT_EQ(list->equipmentList().size(), 1);
    EXPECT_EQ(state(0), QStringLiteral("空闲"));
    s.status = 5;
    send(s);
    EXPECT_EQ(state(0), QStringLiteral("空闲"));

    // An empty address ends the upgrade. The silent time before it does not count: the sensor gets
    // its full three ticks and goes offline on the fourth.
    list->setUpgradingIp(QString());
    tick(3);
    EXPECT_EQ(state(0), QStringLiteral("空闲"));
    tick(1);
    EXPECT_EQ(state(0), QStringLiteral("离线")) << "ageing resumes once the upgrade is over";
}

// Device list: row texts, button enabling, tool tip and column fitting.
#include "devicelistfixture.h"
#include "discovery/equipmentlistwidget.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

using devicelist::DeviceListTest;
using devicelist::Sensor;

// A new row has two blanks on either side of each text, and the first later reply writes the plain
// texts. The state column is left out of the loops because its text is read from a label instead
// of the cell; its entry in the expected list is only a placeholder.
TEST_F(DeviceListTest, newRowShowsBlankFramedTextsUntilItsFirstUpdate)
{
    Sensor s;
    send(s);
    ASSERT_EQ(table()->rowCount(), 1);
    const QStringList expected { "Sensor-1", "MXT-100", "192.0.2.11",        "",
                                 "V1.0",     "Network", "00:11:22:33:44:01", "SN0001" };
    for (int c = 0; c < 8; ++c) {
        if (c != FormEquipmentlist::StateColumn) {
            EXPECT_EQ(table()->item(0, c)->text(), "  " + expected.at(c) + "  ") << c;
        }
    }
    EXPECT_EQ(stateLabel(0), QStringLiteral("空闲"));

    // The changed status makes the same reply check both the plain texts and the new state label.
    s.status = 5;
    send(s);
    for (int c = 0; c < 8; ++c) {
        if (c != FormEquipmentlist::StateColumn) {
            EXPECT_EQ(table()->item(0, c)->text(), expected.at(c)) << c;
        }
    }
    EXPECT_EQ(stateLabel(0), QStringLiteral("已占用"));
}

// Connecting stays possible in each of these cases, and only the abnormal status enables the
// project reset. The address button is disabled for an occupied sensor, a group host and a
// connected group member; a free member behaves like an idle sensor.
TEST_F(DeviceListTest, rowButtonsFollowStateGroupAndAbnormalFlags)
{
    const struct
    {
        const char *what;
        QJsonValue status;
        QJsonObject extra;
        bool connect, ipSet, reset, group;
    } cases[] = {
        { "idle", 0, {}, true, true, false, true },
        { "occupied", 5, {}, true, false, false, false },
        { "abnormal", -1, {}, true, true, true, true },
        // The grouping button follows the operable flag alone: a group host regroups.
        { "group host",
          0,
          { { "bGroupEn", true }, { "bGroupHost", true }, { "iGroupConnect", 0 } },
          true,
          false,
          false,
          true },
        { "connected group member",
          0,
          { { "bGroupEn", true }, { "bGroupHost", false }, { "iGroupConnect", 1 } },
          true,
          false,
          false,
          false },
        { "free group member",
          0,
          { { "bGroupEn", true }, { "bGroupHost", false }, { "iGroupConnect", 0 } },
          true,
          true,
          false,
          true },
    };
    int row = 0;
    for (const auto &c : cases) {
        Sensor s;
        s.serial = QStringLiteral("SN%1").arg(row);
        s.status = c.status;
        s.extra = c.extra;
        send(s);
        EXPECT_EQ(button(row, "connectBtn")->isEnabled(), c.connect) << c.what;
        EXPECT_EQ(button(row, "ipSetBtn")->isEnabled(), c.ipSet) << c.what;
        // The firmware upgrade shares its expectation with the address button: the two must be
        // enabled and disabled together.
        EXPECT_EQ(button(row, "firmwareUpgradeBtn")->isEnabled(), c.ipSet) << c.what;
        EXPECT_EQ(button(row, "projectResetBtn")->isEnabled(), c.reset) << c.what;
        EXPECT_EQ(button(row, "groupSetBtn")->isEnabled(), c.group) << c.what;
        // isHidden() looks only at the widget's own flag, while isVisible() also needs every
        // parent to be shown. A disabled grouping button must therefore still not be hidden.
        EXPECT_FALSE(button(row, "groupSetBtn")->isHidden()) << c.what;
        EXPECT_FALSE(button(row, "enterBtn")->isVisible()) << c.what;
        EXPECT_EQ(button(row, "connectBtn")->property("myPushButton").toString(), QStringLiteral("in"));
        ++row;
    }
}

// The button only asks. Its signal carries the record and true for connect or false for
// disconnect, and the row changes when the list is told the outcome through slotRcvConnectedItem.
TEST_F(DeviceListTest, connectButtonAsksTheMainWindowWithItsRecord)
{
    Sensor s;
    send(s);
    QSignalSpy spy(list.get(), &FormEquipmentlist::signalConnectDevices);
    QTest::mouseClick(button(0, "connectBtn"), Qt::LeftButton);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).value<EquipmentInfo>().serialNumber(), QStringLiteral("SN0001"));
    EXPECT_TRUE(spy.at(0).at(1).toBool());

    list->slotRcvConnectedItem(list->equipmentList().first());
    QSignalSpy enter(list.get(), &FormEquipmentlist::signalEnterEquipment);
    QTest::mouseClick(button(0, "enterBtn"), Qt::LeftButton);
    ASSERT_EQ(enter.count(), 1);
    EXPECT_EQ(enter.at(0).at(0).toString(), QStringLiteral("192.0.2.11"));
    // The same button now asks for the opposite, because the list has meanwhile been told that the
    // sensor is connected.
    QTest::mouseClick(button(0, "connectBtn"), Qt::LeftButton);
    ASSERT_EQ(spy.count(), 2);
    EXPECT_FALSE(spy.at(1).at(1).toBool());
}

// Qt shows a tool tip as rich text when it looks like markup, so names and models sent by a sensor
// have to be escaped. The colour tag around the state is the list's own markup and must stay
// unescaped.
TEST_F(DeviceListTest, toolTipShowsSensorTextLiterally)
{
    Sensor s;
    s.name = QStringLiteral("<b>x</b>");
    s.status = 5;
    s.extra = { { "ModelDetail", "<img src=x>" } };
    send(s);
    list->slotHandleCellPressed(0, 0);
    const QString tip = QToolTip::text();
    EXPECT_TRUE(tip.contains(QStringLiteral("&lt;b&gt;x&lt;/b&gt;"))) << tip.toStdString();
    EXPECT_FALSE(tip.contains(QStringLiteral("<b>x"))) << tip.toStdString();
    EXPECT_TRUE(tip.contains(QStringLiteral("<font color='red'>已占用</font>"))) << tip.toStdString();
    EXPECT_TRUE(tip.contains(QStringLiteral("型号:&lt;img src=x&gt;"))) << tip.toStdString();
}

TEST_F(DeviceListTest, narrowWindowsHideTheInterfaceFirstAndKeepTheSerialNumberLong)
{
    Sensor s;
    send(s);
    auto *t = static_cast<EquipmentListWidget *>(table());
    // Text columns and the operations count with the width they need; the connection has a fixed width.
    int all
        = t->columnWidth(FormEquipmentlist::ConnectColumn) + t->naturalColumnWidth(FormEquipmentlist::OperationsColumn);
    for (int c = 0; c < FormEquipmentlist::ConnectColumn; ++c)
        all += t->naturalColumnWidth(c);
    // The columns need 45 pixels beyond their summed widths: with exactly that much all stay
    // visible, and one pixel less hides the first.
    list->adjustColumns(all + 45);
    for (int c = 0; c < FormEquipmentlist::ColumnCount; ++c)
        EXPECT_FALSE(t->isColumnHidden(c)) << c;
    list->adjustColumns(all + 44);
    EXPECT_TRUE(t->isColumnHidden(5)) << "the interface is the same for every sensor";
    for (int c : { 0, 1, 2, 3, 4, 6, 7 })
        EXPECT_FALSE(t->isColumnHidden(c)) << c;
    list->adjustColumns(all + 44); // a hidden column still counts with its own width
    EXPECT_TRUE(t->isColumnHidden(5));
    EXPECT_FALSE(t->isColumnHidden(4));
    // Narrower: the firmware, the type and the MAC address give way before the serial number.
    list->adjustColumns(all + 44 - t->naturalColumnWidth(5) - t->naturalColumnWidth(4) - t->naturalColumnWidth(1));
    // Hiding columns 5, 4 and 1 frees exactly the widths subtracted above, which leaves the list
    // one pixel short as before. So column 6 has to go as well, and the serial number in column 7
    // stays.
    for (int c : { 5, 4, 1, 6 })
        EXPECT_TRUE(t->isColumnHidden(c)) << c;
    for (int c : { 0, 2, 3, 7 })
        EXPECT_FALSE(t->isColumnHidden(c)) << c;
    // Even at a width far too small for the rest, the name and columns 8 and 9 are kept.
    list->adjustColumns(200);
    EXPECT_FALSE(t->isColumnHidden(0));
    for (int c = 1; c < 8; ++c)
        EXPECT_TRUE(t->isColumnHidden(c)) << c;
    EXPECT_FALSE(t->isColumnHidden(8));
    EXPECT_FALSE(t->isColumnHidden(9));
}

// Column widths come from a cache of measured cells: it must follow every change of a text,
// a new row and a removed row, and agree with what the table itself measures.
TEST_F(DeviceListTest, columnWidthsFollowChangedAddedAndRemovedRows)
{
    auto *t = static_cast<EquipmentListWidget *>(table());
    // The reference value is measured afresh on each call: the wider of the header and the cells
    // in the column. A cached width that missed a change differs from it.
    const auto agreesWithTheTable = [t] {
        for (int c = 0; c < FormEquipmentlist::ColumnCount; ++c) {
            // The pointer changes only the access: the function is virtual, so the table's own
            // measurement still runs.
            const QAbstractItemView *view = t; // sizeHintForColumn is public here
            const int measured = qMax(t->horizontalHeader()->sectionSizeHint(c), view->sizeHintForColumn(c));
            EXPECT_EQ(t->naturalColumnWidth(c), measured) << c;
        }
    };
    Sensor a;
    send(a);
    agreesWithTheTable();
    Sensor b;
    b.ip = QStringLiteral("192.0.2.12");
    b.mac = QStringLiteral("00:11:22:33:44:02");
    b.serial = QStringLiteral("SN0002");
    b.extra = QJsonObject { { "realType", QStringLiteral("MXT-100-WITH-A-VERY-LONG-MODEL-NAME") } };
    send(b);
    send(b); // the first update drops the blanks around the texts
    agreesWithTheTable();
    const int wide = t->naturalColumnWidth(1);
    // The column is resized later through the event loop, so the check has to wait, while the
    // natural width above is already right.
    QTRY_COMPARE(t->columnWidth(1), wide); // the fitted type column follows within one turn

    // A shorter text is the harder case for a cache: the widest cell is gone, so the column's
    // maximum has to be found again and not merely raised.
    b.extra = QJsonObject { { "realType", QStringLiteral("MXT-1") } };
    send(b);
    agreesWithTheTable();
    const int narrow = t->naturalColumnWidth(1);
    EXPECT_LT(narrow, wide);

    b.extra = QJsonObject { { "realType", QStringLiteral("MXT-100-WITH-A-VERY-LONG-MODEL-NAME") } };
    send(b);
    agreesWithTheTable();
    const int wideAgain = t->naturalColumnWidth(1);
    EXPECT_GT(wideAgain, narrow);
    // b falls silent while a keeps answering: b's row goes, and its width with it.
    for (int i = 0; i < 100 && t->rowCount() > 1; ++i) {
        // The reply before each tick keeps the first sensor at a low age, so only the second one
        // can reach the limit. The limit of 100 rounds merely ends the loop if the row is never
        // removed.
        send(a);
        tick();
    }
    ASSERT_EQ(t->rowCount(), 1);
    agreesWithTheTable();
    EXPECT_LT(t->naturalColumnWidth(1), wideAgain);
}

// Cell widgets are made only for rows that come into view, so code that looks one up must scroll
// there first or expect null.
TEST_F(DeviceListTest, rowsOutOfViewGetTheirWidgetsWhenScrolledTo)
{
    const int count = 40;
    for (int n = 0; n < count; ++n) {
        Sensor s;
        s.ip = QStringLiteral("192.0.2.%1").arg(20 + n);
        // The number is padded to two digits, so 7 gives 07 and the text keeps the form of a MAC
        // address.
        s.mac = QStringLiteral("00:11:22:33:45:%1").arg(n, 2, 10, QLatin1Char('0'));
        s.serial = QStringLiteral("SN1%1").arg(n, 3, 10, QLatin1Char('0'));
        s.status = n == count - 1 ? 1 : 0;
        send(s);
    }
    ASSERT_EQ(table()->rowCount(), count);
    // This must come before the label is read, since reading it scrolls to the row and creates the
    // widgets.
    EXPECT_EQ(table()->cellWidget(count - 1, FormEquipmentlist::ConnectColumn), nullptr);
    EXPECT_EQ(stateLabel(count - 1), state(count - 1)); // scrolls there first
    EXPECT_NE(table()->cellWidget(count - 1, FormEquipmentlist::ConnectColumn), nullptr);
    EquipmentButton *connectButton = button(count - 1, "connectBtn");
    ASSERT_NE(connectButton, nullptr);
    // The last row is n = 39, so its address ends in 20 + 39 = 59. A button created late must
    // carry the record of its own row.
    EXPECT_EQ(connectButton->getEquipmentInfo().ip(), QStringLiteral("192.0.2.59"));
    // The first row must still offer its button after the view has moved to the end.
    EXPECT_NE(button(0, "connectBtn"), nullptr);
}

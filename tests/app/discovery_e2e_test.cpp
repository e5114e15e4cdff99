// Main window with its discovery hub against emulated sensors behind a veth link without a default
// route: a sensor is listed and stays idle, an old-firmware sensor is found, a silent one goes offline.
#include "app/mainform.h"
#include "comm/communimanager.h"
#include "discovery/equipmentbutton.h"
#include "discovery/formequipmentlist.h"
#include "support/private_network.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QProcess>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

QString cellText(QTableWidget *table, int row, int column)
{
    QTableWidgetItem *item = table->item(row, column);
    return item ? item->text().trimmed() : QString();
}

QString stateText(QTableWidget *table, int row)
{
    QWidget *cell = table->cellWidget(row, FormEquipmentlist::StateColumn);
    auto *label = cell ? cell->findChild<QLabel *>(QStringLiteral("labStatusScript")) : nullptr;
    return label ? label->text() : QString();
}

// Starts the emulated sensor namespace (no default route) with the given sensor, or the default one.
void startSensors(QProcess &sensors, const QString &spec = QString())
{
    sensors.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments { QStringLiteral("--pid"), QStringLiteral("--fork"), QStringLiteral("--mount-proc"),
                            QStringLiteral(KAVRIN_SENSOR_NAMESPACE_SCRIPT), QStringLiteral(KAVRIN_SENSOR_EMULATOR) };
    if (!spec.isEmpty())
        arguments << spec;
    sensors.start(QStringLiteral("unshare"), arguments);
    ASSERT_TRUE(sensors.waitForStarted(5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sensors.canReadLine(); }, 10000));
    ASSERT_EQ(sensors.readLine().trimmed(), "READY");
}

void stopSensors(QProcess &sensors)
{
    sensors.closeWriteChannel();
    if (!sensors.waitForFinished(5000))
        sensors.kill();
}

// The main window listing the sensors behind kt0, with discovery ticks and ageing every 100 ms.
class DiscoveryEndToEndTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KAVRIN_REQUIRE_PRIVATE_NETWORK();
        qputenv("KAVRIN_WIRED_ADAPTERS", "kt0");
        CommuniManager::Timing timing;
        timing.udpInitDelayMs = 20;
        timing.searchIntervalMs = 100;
        CommuniManager::setTiming(timing);
    }

    void TearDown() override
    {
        window.reset();
        CommuniManager::setTiming(CommuniManager::Timing());
        qunsetenv("KAVRIN_WIRED_ADAPTERS");
        stopSensors(sensors);
    }

    // Starts the sensors and the window; the table is null when something failed.
    void start(const QString &spec = QString())
    {
        ASSERT_NO_FATAL_FAILURE(startSensors(sensors, spec));
        window = std::make_unique<MainForm>();
        window->resize(1440, 900);
        window->show();
        FormEquipmentlist *list = window->deviceList();
        ASSERT_NE(list, nullptr);
        list->ageingTimer()->setInterval(100);
        table = list->findChild<QTableWidget *>(QStringLiteral("twDev"));
        ASSERT_NE(table, nullptr);
    }

    // True when the first row's state is ever other than `state` within the time.
    bool leavesState(const QString &state, int ms)
    {
        bool left = false;
        (void)QTest::qWaitFor( // the answer is left itself
            [&] {
                left |= stateText(table, 0) != state;
                return left;
            },
            ms);
        return left;
    }

    QProcess sensors;
    std::unique_ptr<MainForm> window;
    QTableWidget *table = nullptr;
};

} // namespace

TEST_F(DiscoveryEndToEndTest, listsTheAnsweringSensorAndMarksItOfflineWhenSilent)
{
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_TRUE(QTest::qWaitFor([&] { return table->rowCount() == 1; }, 15000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return cellText(table, 0, 2) == QLatin1String("192.0.2.11"); }, 5000));
    EXPECT_EQ(cellText(table, 0, 0), QStringLiteral("E2E-Sensor"));
    EXPECT_EQ(cellText(table, 0, 7), QStringLiteral("E2E0001"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return stateText(table, 0) == QStringLiteral("空闲"); }, 5000))
        << stateText(table, 0).toStdString();
    // It answers one discovery form, so its row stays idle from tick to tick.
    EXPECT_FALSE(leavesState(QStringLiteral("空闲"), 1000)) << stateText(table, 0).toStdString();

    sensors.write("stop\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return sensors.canReadLine(); }, 5000));
    EXPECT_EQ(sensors.readLine().trimmed(), "STOPPED");
    EXPECT_TRUE(QTest::qWaitFor([&] { return stateText(table, 0) == QStringLiteral("离线"); }, 10000))
        << stateText(table, 0).toStdString();
    auto *connect = table->cellWidget(0, FormEquipmentlist::ConnectColumn)
                        ->findChild<EquipmentButton *>(QStringLiteral("connectBtn"));
    ASSERT_NE(connect, nullptr);
    EXPECT_FALSE(connect->isEnabled());
}

TEST_F(DiscoveryEndToEndTest, findsAnOldFirmwareSensorOnANetworkWithoutADefaultRoute)
{
    ASSERT_NO_FATAL_FAILURE(start(QStringLiteral("address=192.0.2.11,name=Old-Sensor,serial=OLD0001,"
                                                 "mac=00:1a:2b:3c:4d:31,firmware=V0.9,generation=legacy")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return table->rowCount() == 1; }, 15000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return cellText(table, 0, 2) == QLatin1String("192.0.2.11"); }, 5000));
    EXPECT_EQ(cellText(table, 0, 0), QStringLiteral("Old-Sensor"));
    EXPECT_EQ(cellText(table, 0, 7), QStringLiteral("OLD0001"));
    // A legacy reply names no PC address.
    EXPECT_TRUE(QTest::qWaitFor([&] { return stateText(table, 0) == QStringLiteral("不可达 "); }, 5000))
        << stateText(table, 0).toStdString();
    // The request leaves on every tick: the sensor is never aged out, as three silent ticks would.
    EXPECT_FALSE(leavesState(QStringLiteral("不可达 "), 2000)) << stateText(table, 0).toStdString();
    EXPECT_EQ(table->rowCount(), 1);
}

// Three emulated sensors in the device list while workspaces are open: the sensors not connected stay listed
// while the list is shown, age out while a workspace hides it, come back with the list, and each opens its
// workspace from its own row.
#include "sensornetworkfixture.h"

#include "discovery/equipmentbutton.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTimer>

#include <vector>

namespace kavrin::test {
namespace {

constexpr int AddressColumn = 2;
// At least twice the discovery period of the fixture: every tick sees a reply from each sensor that answers.
constexpr int AgeingMs = 400 * kavrin::test::sanitizerSlowdown();

class DeviceListKeepTest : public SensorNetworkTest
{
protected:
    static inline const QStringList Addresses { SensorIp, QStringLiteral("127.0.0.12"), QStringLiteral("127.0.0.13") };

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SensorNetworkTest::SetUp());
        for (int i = 1; i < Addresses.size(); ++i) {
            emulator::SensorIdentity other = identity;
            other.name = QStringLiteral("Line-Sensor-%1").arg(i + 1);
            other.serialNumber = QStringLiteral("SN000%1").arg(i + 1);
            other.exSerialNumber = QStringLiteral("EX-SN000%1").arg(i + 1);
            other.mac = QStringLiteral("00:1a:2b:3c:4d:0%1").arg(i + 1);
            auto emulated = std::make_unique<emulator::SensorEmulator>(other, QHostAddress(Addresses.at(i)));
            emulated->setHeartbeatInterval(40);
            ASSERT_TRUE(emulated->start()) << qPrintable(emulated->errorString());
            others.push_back(std::make_unique<emulator::WorkspaceResponder>(*emulated, QSize(32, 24)));
            otherSensors.push_back(std::move(emulated));
            discovery->addSensor(other, QHostAddress(Addresses.at(i)));
        }
        ping->answer(Addresses);
        list()->ageingTimer()->setInterval(AgeingMs);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return stateOf(Addresses.at(1)) == "空闲" && stateOf(Addresses.at(2)) == "空闲"; }, 10000))
            << qPrintable(rowsShown());
    }

    QString rowsShown() const
    {
        QStringList rows;
        for (int row = 0; row < table()->rowCount(); ++row) {
            QTableWidgetItem *address = table()->item(row, AddressColumn);
            rows << (address ? address->text().trimmed() : QStringLiteral("?")) + QLatin1Char(' ')
                    + stateOf(address ? address->text().trimmed() : QString());
        }
        return rows.join(QStringLiteral(", "));
    }

    void TearDown() override
    {
        window.reset();
        others.clear();
        otherSensors.clear();
        SensorNetworkTest::TearDown();
    }

    FormEquipmentlist *list() const { return window->deviceList(); }
    QTableWidget *table() const { return list()->findChild<QTableWidget *>(QStringLiteral("twDev")); }

    int rowOf(const QString &ip) const
    {
        for (int row = 0; row < table()->rowCount(); ++row) {
            QTableWidgetItem *address = table()->item(row, AddressColumn);
            if (address && address->text().trimmed() == ip)
                return row;
        }
        return -1;
    }

    // The state the row of the sensor shows; empty when it is not listed.
    QString stateOf(const QString &ip) const
    {
        const int row = rowOf(ip);
        QWidget *cell = row < 0 ? nullptr : table()->cellWidget(row, FormEquipmentlist::StateColumn);
        auto *label = cell ? cell->findChild<QLabel *>(QStringLiteral("labStatusScript")) : nullptr;
        return label ? label->text() : QString();
    }

    EquipmentButton *connectButton(const QString &ip) const
    {
        const int row = rowOf(ip);
        QWidget *cell = row < 0 ? nullptr : table()->cellWidget(row, FormEquipmentlist::ConnectColumn);
        return cell ? cell->findChild<EquipmentButton *>(QStringLiteral("connectBtn")) : nullptr;
    }

    void showDeviceList()
    {
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("pushButton_devices_manager")),
                          Qt::LeftButton);
        ASSERT_TRUE(list()->isVisible());
    }

    // 连接 in the sensor's row of the shown list; its workspace becomes the tab `tab`, connected and unmasked.
    void connectFromList(const QString &ip, int tab)
    {
        EquipmentButton *button = connectButton(ip);
        ASSERT_NE(button, nullptr) << qPrintable(ip) << " is not listed";
        ASSERT_TRUE(button->isEnabled()) << qPrintable(ip) << " shows " << qPrintable(stateOf(ip));
        ASSERT_EQ(button->text(), "连接");
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return workspace(tab) && workspace(tab)->isConnected() && !maskShown(); }, 15000))
            << boxes.join('|').toStdString();
        ASSERT_EQ(window->deviceTabKeys().value(tab), ip);
        EXPECT_EQ(tabs->currentIndex(), tab);
        EXPECT_FALSE(list()->isVisible());
    }

    // Waits for `ticks` ageing ticks, taking the states shown after each one.
    std::vector<QStringList> statesOverTicks(int ticks)
    {
        std::vector<QStringList> states;
        QSignalSpy ticked(list()->ageingTimer(), &QTimer::timeout);
        const QMetaObject::Connection watch = QObject::connect(list()->ageingTimer(), &QTimer::timeout, list(), [&] {
            QStringList now;
            for (const QString &ip : Addresses)
                now << stateOf(ip);
            states.push_back(now);
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return ticked.count() >= ticks; }, ticks * AgeingMs * 4));
        QObject::disconnect(watch);
        return states;
    }

    std::vector<std::unique_ptr<emulator::SensorEmulator>> otherSensors;
    std::vector<std::unique_ptr<emulator::WorkspaceResponder>> others;
};

TEST_F(DeviceListKeepTest, sensorsStillAnsweringStayListedBetweenConnectsAndTheThirdConnects)
{
    ASSERT_NO_FATAL_FAILURE(connectFromList(Addresses.at(0), 1));
    ASSERT_NO_FATAL_FAILURE(showDeviceList());
    ASSERT_NO_FATAL_FAILURE(connectFromList(Addresses.at(1), 2));
    ASSERT_NO_FATAL_FAILURE(showDeviceList());

    // Well past the four silent ticks that make a sensor offline.
    const std::vector<QStringList> states = statesOverTicks(8);
    for (size_t tick = 0; tick < states.size(); ++tick)
        EXPECT_EQ(states[tick], (QStringList { "使用中", "使用中", "空闲" })) << "after tick " << tick + 1;

    ASSERT_NO_FATAL_FAILURE(connectFromList(Addresses.at(2), 3));
    EXPECT_EQ(window->deviceTabKeys(), (QStringList { "DeviceManager" } + Addresses));
}

TEST_F(DeviceListKeepTest, whileAWorkspaceHidesTheListOnlyTheConnectedSensorsStayAndTheOthersComeBackWithIt)
{
    ASSERT_NO_FATAL_FAILURE(connectFromList(Addresses.at(0), 1));
    ASSERT_NO_FATAL_FAILURE(showDeviceList());
    ASSERT_NO_FATAL_FAILURE(connectFromList(Addresses.at(1), 2));

    // The list, hidden behind the second workspace, takes only the connected sensors' replies: the third
    // goes offline and then out of the list, the two connected ones never do.
    bool connectedWentOffline = false;
    bool thirdWentOffline = false;
    const QMetaObject::Connection watch = QObject::connect(list()->ageingTimer(), &QTimer::timeout, list(), [&] {
        connectedWentOffline |= stateOf(Addresses.at(0)) != "使用中" || stateOf(Addresses.at(1)) != "使用中";
        thirdWentOffline |= stateOf(Addresses.at(2)) == "离线";
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return rowOf(Addresses.at(2)) < 0; }, 30 * AgeingMs * 4));
    QObject::disconnect(watch);
    EXPECT_TRUE(thirdWentOffline);
    EXPECT_FALSE(connectedWentOffline);
    EXPECT_EQ(window->deviceTabKeys(), (QStringList { "DeviceManager", Addresses.at(0), Addresses.at(1) }));

    // Shown again, the list takes the third sensor's next reply and its 连接 opens the third workspace.
    ASSERT_NO_FATAL_FAILURE(showDeviceList());
    ASSERT_TRUE(QTest::qWaitFor([&] { return stateOf(Addresses.at(2)) == "空闲"; }, 10 * AgeingMs));
    ASSERT_NO_FATAL_FAILURE(connectFromList(Addresses.at(2), 3));
    EXPECT_EQ(window->deviceTabKeys(), (QStringList { "DeviceManager" } + Addresses));
}

} // namespace
} // namespace kavrin::test

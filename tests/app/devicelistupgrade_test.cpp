// The device list's firmware upgrade button in the whole program: held back, and shown so, while this PC's workspace
// of the sensor is open; once 断开 has closed it, the same row's button opens the upgrade dialog for that sensor.
#include "sensornetworkfixture.h"

#include "discovery/equipmentbutton.h"

#include <QPushButton>
#include <QTableWidget>

namespace kavrin::test {
namespace {

class DeviceListUpgradeTest : public SensorNetworkTest
{
protected:
    QTableWidget *table() const { return window->deviceList()->findChild<QTableWidget *>(QStringLiteral("twDev")); }

    EquipmentButton *firstRowButton(const char *name) const
    {
        for (int column = 0; column < table()->columnCount(); ++column) {
            QWidget *cell = table()->cellWidget(0, column);
            if (auto *button = cell ? cell->findChild<EquipmentButton *>(QLatin1String(name)) : nullptr)
                return button;
        }
        return nullptr;
    }
};

TEST_F(DeviceListUpgradeTest, opensForTheSensorOnlyOnceItsWorkspaceIsClosed)
{
    ASSERT_TRUE(clickConnectOnFirstRow());
    ASSERT_TRUE(QTest::qWaitFor([&] { return workspace(1) && workspace(1)->isConnected() && !maskShown(); }, 15000))
        << boxes.join('|').toStdString();
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("pushButton_devices_manager")), Qt::LeftButton);
    ASSERT_TRUE(window->deviceList()->isVisible());

    QStringList shown;
    answer = [&](const ModalRequest &request) {
        shown << request.kind;
        return 1;
    };
    EquipmentButton *upgrade = firstRowButton("firmwareUpgradeBtn");
    ASSERT_NE(upgrade, nullptr);
    // An upgrade would restart the sensor under the open workspace.
    EXPECT_FALSE(upgrade->isEnabled());
    QTest::mouseClick(upgrade, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(shown.isEmpty()) << shown.join('|').toStdString();

    answer = nullptr; // 断开 is confirmed
    QTest::mouseClick(firstRowButton("connectBtn"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return upgrade->isEnabled(); }, 10000))
        << upgrade->getEquipmentInfo().statusText().toStdString();
    answer = [&](const ModalRequest &request) {
        shown << request.kind;
        return 0;
    };
    QTest::mouseClick(upgrade, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shown.isEmpty(); }, 10000)) << toasts().join('|').toStdString();
    EXPECT_EQ(shown, QStringList { "FirmUpgrageBox" });
}

} // namespace
} // namespace kavrin::test

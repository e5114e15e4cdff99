// The whole route: a sensor found by the main window's device list is upgraded through the row's
// firmware upgrade button, against the emulated sensor over real sockets.
#include "app/mainform.h"
#include "discovery/formequipmentlist.h"
#include "firmware/firmupgragebox.h"
#include "modalanswers.h"
#include "support/emulator/sensoremulator.h"
#include "support/emulator/upgradescript.h"
#include "upgradefixture.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace kavrin::test;
using kavrin::emulator::SensorEmulator;
using kavrin::emulator::UpgradeScript;

namespace {

// Covers the upgrade from a row in the main window's device list to the bytes the emulated sensor
// receives, and the refusal for a sensor in another subnet. A discovery reply handed straight to
// the list creates the row, and its button is then clicked. ModalAnswers plays the user: it
// supplies the picked file and calls onDialog when a dialog opens. The answers must therefore be
// in place before the click, and the results are checked after it.
TEST_F(ListedSensorUpgradeTest, rowButtonUpgradesTheListedSensor)
{
    const QString package = writePackageFile(t4Package("MXB", { { "MXB", "" } }), "fw.gta");

    MainForm window;
    FormEquipmentlist *list = window.deviceList();
    list->slotRcvDataFromUdp(discoveryReply("10.77.0.11", "MXB"));
    ASSERT_EQ(list->equipmentList().size(), 1);

    ModalAnswers answers;
    answers.pickedFile = package;
    QString stateWhileRunning;
    QString upgradingWhileRunning;
    answers.onDialog = [&](const ModalRequest &request) {
        auto *dialog = qobject_cast<FirmUpgrageBox *>(request.dialog);
        if (!dialog)
            return 0;
        QObject::connect(dialog, &FirmUpgrageBox::signalUpgradingState, [&](const QString &ip) {
            // An empty address must not overwrite the values recorded while the upgrade was
            // running.
            if (ip.isEmpty())
                return;
            stateWhileRunning = list->equipmentList().first().statusText();
            upgradingWhileRunning = list->upgradingIp();
        });
        // The spy is created before the clicks, since the dialog could finish during one of them.
        // QSignalSpy::wait() only notices a new emission, so the count is looked at first.
        QSignalSpy finished(dialog, &QDialog::finished);
        dialog->findChild<QPushButton *>("pushButton_browers")->click();
        dialog->findChild<QPushButton *>("pushButton_upgrade")->click();
        EXPECT_TRUE(finished.count() > 0 || finished.wait(30000));
        return 0;
    };
    const QList<QPushButton *> buttons = list->findChildren<QPushButton *>("firmwareUpgradeBtn");
    ASSERT_EQ(buttons.size(), 1);
    buttons.first()->click();

    EXPECT_EQ(answers.messages().last(), "更新成功,设备已经重启,请重启完成后重新连接!");
    EXPECT_EQ(stateWhileRunning, "升级中");
    EXPECT_EQ(upgradingWhileRunning, "10.77.0.11");
    EXPECT_TRUE(list->upgradingIp().isEmpty());
    ASSERT_EQ(script->receivedFiles().size(), 1);
    EXPECT_EQ(script->receivedFiles().first(), firmwarePackage("MXB", "", QByteArray(2000, 'f')));
}

TEST(SingleUpgradeEndToEndTest, sensorInAnotherSubnetIsNotOffered)
{
    KAVRIN_REQUIRE_PRIVATE_NETWORK();
    // This test has no fixture, so it sets up timings and network itself. The object's destructor
    // also unsets the adapter variable that addTestNetwork() sets.
    ShortUpgradeTimings timings;
    ASSERT_TRUE(addTestNetwork());
    MainForm window;
    FormEquipmentlist *list = window.deviceList();
    list->slotRcvDataFromUdp(discoveryReply("10.88.0.11", "MXB"));
    ASSERT_EQ(list->equipmentList().size(), 1);
    ASSERT_EQ(list->equipmentList().first().statusText(), "不可达");
    ModalAnswers answers;
    bool opened = false;
    answers.onDialog = [&](const ModalRequest &) {
        opened = true;
        return 0;
    };
    list->findChildren<QPushButton *>("firmwareUpgradeBtn").first()->click();
    EXPECT_FALSE(opened);
    EXPECT_EQ(answers.messages(), QStringList({ "不在同一网段，请修改ip设置后重新尝试!" }));
}

} // namespace

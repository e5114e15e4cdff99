// The whole route: a sensor found by the main window's device list is upgraded through the batch
// upgrade dialog that the main window's menu opens, against the emulated sensor over real sockets.
#include "app/mainform.h"
#include "discovery/formequipmentlist.h"
#include "firmware/formbatchupgradingbase.h"
#include "modalanswers.h"
#include "support/emulator/sensoremulator.h"
#include "support/emulator/upgradescript.h"
#include "upgradefixture.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QTemporaryDir>

using namespace kavrin::test;
using kavrin::emulator::SensorEmulator;
using kavrin::emulator::UpgradeScript;

// Feeds one discovery reply into the main window's device list, then triggers the menu action and
// works the batch dialog from inside the answer callback. The callback ticks the row, picks the
// package, starts the batch and waits for its end before it returns, so the checks after trigger()
// see a finished upgrade.
TEST_F(ListedSensorUpgradeTest, mainWindowUpgradesTheListedSensor)
{
    const QString package = writePackageFile(t4Package("MXB", { { "MXB", "" } }), "fw.ngu");

    MainForm window;
    const QJsonObject reply = discoveryReply("10.77.0.11", "MXB");
    window.deviceList()->slotRcvDataFromUdp(reply);
    ASSERT_EQ(window.deviceList()->equipmentList().size(), 1);

    ModalAnswers answers;
    answers.pickedFile = package;
    // A count of -1 can't come from a real list, so a batch dialog that never opened fails the
    // later comparison with 1.
    int rows = -1;
    answers.onDialog = [&](const ModalRequest &request) {
        auto *dialog = qobject_cast<FormBatchUpgradingBase *>(request.dialog);
        if (!dialog)
            return 0;
        rows = dialog->rows().size();
        dialog->findChild<QCheckBox *>("checkBox_bu_sel")->click();
        dialog->findChild<QPushButton *>("pushButton_browse_more")->click();
        dialog->findChild<QPushButton *>("pushButton_upgrade")->click();
        // Processes events while waiting, which lets the batch and the emulator proceed; returning
        // earlier would end the modal answer with the batch still running.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog->isBatchRunning(); }, 30000));
        return 0;
    };
    QAction *batch = window.findChild<QAction *>("batch_upgrade");
    ASSERT_NE(batch, nullptr);
    ASSERT_TRUE(batch->isEnabled());
    batch->trigger();

    EXPECT_EQ(rows, 1);
    EXPECT_EQ(answers.messages(), QStringList({ "升级完成!" }));
    ASSERT_EQ(script->receivedFiles().size(), 1);
    EXPECT_EQ(script->receivedFiles().first(), firmwarePackage("MXB", "", QByteArray(2000, 'f')));
}

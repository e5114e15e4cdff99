// The whole program on an emulated sensor: a lock password set in the sensor settings dialog, opened from the
// main window's button for the sensor's tab, unlocks the locked image page only when typed exactly.
#include "sensornetworkfixture.h"

#include "app/kavrinpages.h"
#include "sensorsettings/sensorsetting.h"
#include "widgets/formunlock.h"
#include "workspace/menubar.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kavrin::test {
namespace {

class SensorLockTest : public SensorNetworkTest
{
protected:
    // The last AuthorityInfo record the sensor got, once it has got count of them.
    QJsonObject authoritySent(int count)
    {
        // A time-out is recorded as a failure but does not end the test, so the caller still gets
        // the latest record. One record more than count passes here too.
        EXPECT_TRUE(QTest::qWaitFor([&] { return sensor->receivedWithOrder("AuthorityInfo").size() >= count; }, 3000))
            << count;
        // The totals run from the start of the test, as nothing clears the received list: 2 after
        // the settings dialog, 3 after locking, 4 after unlocking.
        const QList<QJsonObject> sent = sensor->receivedWithOrder("AuthorityInfo");
        return sent.isEmpty() ? QJsonObject() : sent.last().value("AuthorityInfo").toObject();
    }
};

TEST_F(SensorLockTest, aPasswordSetInSensorSettingsUnlocksTheImagePageOnlyWhenTypedExactly)
{
    installKavrinPages();
    window->slotConnectDevice(sensorRecord(), true);
    ASSERT_EQ(window->deviceTabKeys(), (QStringList { "DeviceManager", SensorIp }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !maskShown(); }, 60000));
    Equipment *sensorTab = workspace(1);
    ASSERT_NE(sensorTab, nullptr);
    auto *lockButton = sensorTab->findChild<QPushButton *>("pushButton_lock");
    ASSERT_NE(lockButton, nullptr);
    // isHidden() asks for the button's own hidden flag, so a parent that is not on screen cannot
    // make this pass.
    EXPECT_TRUE(lockButton->isHidden()) << "no lock before a password is set";
    boxes.clear();

    const QString password = QStringLiteral("Kv_26!x");
    // This handler stays in place for whatever else asks while the settings dialog is up; such a
    // box is no SensorSetting and gets 1.
    answer = [&](const ModalRequest &request) {
        auto *settings = qobject_cast<SensorSetting *>(request.dialog);
        if (!settings)
            return 1;
        settings->findChild<QRadioButton *>("radioButton")->click();
        settings->findChild<QLineEdit *>("lineEdit_password")->setText(password);
        settings->findChild<QLineEdit *>("lineEdit_ConfirmPassword")->setText(password);
        settings->findChild<QPushButton *>("pushButton_UpdatePassword")->click();
        return 0;
    };
    window->findChild<QPushButton *>("pushButton_SensorSetting")->click();
    ASSERT_EQ(boxes.size(), 1) << boxes.join('|').toStdString();
    QJsonObject sent = authoritySent(2);
    EXPECT_TRUE(sent.value("IsOpenLock").toBool());
    EXPECT_EQ(sent.value("Password").toString(), password);
    EXPECT_FALSE(lockButton->isHidden()) << "the image page offers its lock once a password is set";

    lockButton->click();
    sent = authoritySent(3);
    EXPECT_TRUE(sent.value("IsLocked").toBool());
    EXPECT_FALSE(sensorTab->menuBar()->isEnabled());

    // Each attempt: the image page asks, the text is typed and confirmed; a wrong one leaves the dialog open,
    // and the user closes it.
    int unlockDialogs = 0;
    // Replaces the settings handler, then clicks the lock. The text is captured by copy because
    // the handler stays in answer after attempt has returned, when the reference could dangle.
    auto attempt = [&](const QString &typed) {
        answer = [&, typed](const ModalRequest &request) {
            auto *unlock = qobject_cast<FormUnlock *>(request.dialog);
            if (!unlock)
                return 1;
            ++unlockDialogs;
            unlock->findChild<QLineEdit *>("lineEdit_password")->setText(typed);
            unlock->findChild<QPushButton *>("pushButton_ok")->click();
            // click() runs the connected slots before it returns, so the flag already holds the
            // verdict on the typed text.
            if (!unlock->unlocked)
                unlock->findChild<QPushButton *>("pb_close")->click();
            return unlock->unlocked ? 1 : 0;
        };
        lockButton->click();
    };
    // One near miss each: first letter in the wrong case, last character missing, one character
    // too many, last letter in the wrong case, nothing typed.
    for (const QString &wrong : { QStringLiteral("kv_26!x"), QStringLiteral("Kv_26!"), QStringLiteral("Kv_26!xy"),
                                  QStringLiteral("Kv_26!X"), QString() }) {
        attempt(wrong);
        // A click toggles a checkable button, so after a refused attempt it has to be checked
        // again.
        EXPECT_TRUE(lockButton->isChecked()) << wrong.toStdString();
        EXPECT_FALSE(sensorTab->menuBar()->isEnabled()) << wrong.toStdString();
    }
    // Without this count the loop would also pass if the lock button opened no dialog at all,
    // since the page would simply stay locked.
    EXPECT_EQ(unlockDialogs, 5);
    EXPECT_EQ(sensor->receivedWithOrder("AuthorityInfo").size(), 3) << "a wrong password changes nothing";

    attempt(password);
    EXPECT_EQ(unlockDialogs, 6);
    EXPECT_FALSE(lockButton->isChecked());
    EXPECT_TRUE(sensorTab->menuBar()->isEnabled());
    // A missing key reads as false too; the wait for a fourth record is what shows that the
    // unlocking was sent.
    EXPECT_FALSE(authoritySent(4).value("IsLocked").toBool());
    EXPECT_TRUE(QTest::qWaitFor([&] { return toasts().contains(QStringLiteral("解锁成功")); }, 2000))
        << toasts().join('|').toStdString();
}

} // namespace
} // namespace kavrin::test

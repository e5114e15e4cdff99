// The device list's password prompt for locked sensors: only the sensor's own password opens it.
#include "app/sensorunlock.h"

#include "model/deviceinfo.h"
#include "widgets/formunlock.h"
#include "widgets/modalexec.h"

#include <QDialog>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace kavrin::test {
namespace {

TEST(SensorUnlockTest, onlyTheSensorsPasswordOpensItsSettings)
{
    AuthorityInfo lock;
    lock.IsOpenLock = true;
    lock.Password = QStringLiteral("s3cret");
    struct Case
    {
        const char *typed; // null: the dialog is closed without typing
        bool opens;
    };
    const Case cases[]
        = { { "s3cret", true }, { "s3cre", false }, { "S3CRET", false }, { "", false }, { nullptr, false } };
    for (const Case &c : cases) {
        ModalExec::setAnswerProviderForTesting([&c](const ModalRequest &request) {
            auto *dialog = qobject_cast<FormUnlock *>(request.dialog);
            if (!dialog || !c.typed)
                return int(QDialog::Rejected);
            dialog->findChild<QLineEdit *>()->setText(QString::fromUtf8(c.typed));
            dialog->slotCheckPassword();
            // A wrong password keeps the dialog open; the user then closes it.
            return dialog->unlocked ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
        EXPECT_EQ(promptSensorUnlock(lock, nullptr), c.opens) << (c.typed ? c.typed : "(closed)");
    }
    ModalExec::setAnswerProviderForTesting({});
}

} // namespace
} // namespace kavrin::test

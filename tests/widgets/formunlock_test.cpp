// The unlock dialog: which typed text opens which lock, the keys it answers, and its reset.
#include "model/configdata.h"
#include "widgets/formunlock.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Puts passwords into a FormUnlock dialog through its child widgets, found by object name, then
// checks the unlocked flag, the note label and the emitted signals. The dialog is built either
// from a plain AuthorityInfo record or from a ConfigData that holds the same record. The object
// names are part of what is tested: findChild returns null for a name that the form no longer has.
QLineEdit *field(FormUnlock &dialog)
{
    return dialog.findChild<QLineEdit *>("lineEdit_password");
}
QString note(FormUnlock &dialog)
{
    return dialog.findChild<QLabel *>("label_note")->text();
}

// Both ways start from the same open, locked record, so a different result for the same password
// comes from the constructor used.
std::unique_ptr<FormUnlock> makeDialog(bool fromModel, const QString &stored)
{
    AuthorityInfo info;
    info.IsOpenLock = true;
    info.IsLocked = true;
    info.Password = stored;
    if (!fromModel)
        return std::make_unique<FormUnlock>(info);
    auto config = std::make_shared<ConfigData>(QStringLiteral("192.0.2.5"));
    config->setAuthorityInfo(info);
    return std::make_unique<FormUnlock>(config);
}

TEST(FormUnlock, opensOnlyForTheStoredPasswordTypedExactly)
{
    struct Case
    {
        bool fromModel;
        const char *stored;
        const char *typed;
        bool opens;
    };
    // The empty password is where the two sources differ: empty text opens a dialog built from the
    // model but is refused by one built from the record.
    const Case cases[] = {
        { false, "ab_12$", "ab_12$", true },
        { false, "ab_12$", "AB_12$", false },
        { false, "ab_12$", "ab_12", false },
        { false, "ab_12$", "ab_12$x", false },
        { false, "", "", false },
        { true, "Zx9@!~", "Zx9@!~", true },
        { true, "Zx9@!~", "zx9@!~", false },
        { true, "", "", true },
        { true, "Zx9@!~", "", false },
    };
    for (const Case &c : cases) {
        // The leading std::string makes each + a concatenation; two plain char pointers could not
        // be added.
        SCOPED_TRACE(std::string(c.fromModel ? "model" : "record") + " stored=" + c.stored + " typed=" + c.typed);
        // A new dialog for each case keeps the flag and the note of the previous one out of the
        // result.
        auto dialog = makeDialog(c.fromModel, QString::fromUtf8(c.stored));
        QSignalSpy unlocks(dialog.get(), &FormUnlock::sigUnlock);
        field(*dialog)->setText(QString::fromUtf8(c.typed));
        dialog->findChild<QPushButton *>("pushButton_ok")->click();
        EXPECT_EQ(dialog->unlocked, c.opens);
        EXPECT_EQ(unlocks.count(), c.opens ? 1 : 0);
        EXPECT_EQ(note(*dialog), c.opens ? QString() : QStringLiteral("密码错误,请重新输入"));
        if (!c.opens) {
            EXPECT_EQ(field(*dialog)->text(), QString::fromUtf8(c.typed)) << "a wrong password stays to be corrected";
        }
    }
}

TEST(FormUnlock, fieldTakesOnlyTheLockAlphabetUpToEightCharacters)
{
    auto dialog = makeDialog(false, QStringLiteral("abcdef"));
    dialog->show();
    QLineEdit *edit = field(*dialog);
    // The space, # and - are dropped, which leaves abcd@12345678; the limit of eight then cuts it
    // to abcd@123.
    QTest::keyClicks(edit, QStringLiteral("a b#c-d@12345678"));
    EXPECT_EQ(edit->text(), QStringLiteral("abcd@123"));
    EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
}

TEST(FormUnlock, enterChecksEscapeStaysCloseReportsAndClearInputResets)
{
    auto dialog = makeDialog(false, QStringLiteral("abc123"));
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    QLineEdit *edit = field(*dialog);
    edit->setFocus();
    QSignalSpy unlocks(dialog.get(), &FormUnlock::sigUnlock);
    QSignalSpy closes(dialog.get(), &FormUnlock::sigClosed);

    QTest::keyClicks(edit, QStringLiteral("abc12"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(note(*dialog), QStringLiteral("密码错误,请重新输入"));
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible()) << "Escape does not close";
    // This key also completes abc12 to the stored abc123, so the Enter below succeeds.
    QTest::keyClick(edit, Qt::Key_3);
    EXPECT_TRUE(note(*dialog).isEmpty()) << "the next edit clears the note";

    auto *eye = dialog->findChild<QPushButton *>("pushButton_show");
    eye->click();
    EXPECT_EQ(edit->echoMode(), QLineEdit::Normal);
    // Key_Enter is the keypad key; Key_Return above is the main one. Both must check the password.
    QTest::keyClick(edit, Qt::Key_Enter);
    EXPECT_TRUE(dialog->unlocked);
    EXPECT_EQ(unlocks.count(), 1);
    EXPECT_FALSE(dialog->isVisible());

    // The dialog is reused after a success, so the reset must also take back the unlocked flag and
    // the visible echo mode.
    dialog->clearInput();
    EXPECT_FALSE(dialog->unlocked);
    EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(eye->isChecked());
    EXPECT_TRUE(note(*dialog).isEmpty());

    dialog->show();
    dialog->findChild<QPushButton *>("pb_close")->click();
    // The spy has listened since before the unlock, so a count of one also proves that hiding
    // after a correct password does not report a close.
    EXPECT_EQ(closes.count(), 1);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(dialog->unlocked);
}

} // namespace

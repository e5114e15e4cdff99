// IP address editor: focus moves while typing, Backspace, impossible octets, host mode and setIP.
#include "widgets/ipaddress.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTest>

namespace {

// A window with a line edit before and after the editor, so the focus has somewhere to go.
struct Form
{
    Form()
    {
        auto *layout = new QHBoxLayout(&window);
        before = new QLineEdit(&window);
        editor = new IPAddress(&window);
        after = new QLineEdit(&window);
        layout->addWidget(before);
        layout->addWidget(editor);
        layout->addWidget(after);
        window.show();
        QApplication::setActiveWindow(&window);
    }

    QLineEdit *field(int n) const { return editor->findChild<QLineEdit *>(QStringLiteral("txtIP%1").arg(n)); }

    QWidget window;
    QLineEdit *before = nullptr;
    IPAddress *editor = nullptr;
    QLineEdit *after = nullptr;
};

// Types one key at a time into whichever widget has the focus at that moment.
void typeIntoFocus(const QString &text)
{
    for (const QChar c : text)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

} // namespace

TEST(IPAddress, typingAnOctetOrADotMovesToTheNextField)
{
    struct Case
    {
        const char *typed;
        const char *held;
        int focusedField;
    };
    const Case cases[] = {
        { "192", "192", 2 }, // a full octet from 100 up
        { "19.", "19", 2 }, // a typed dot
        { "099", "09", 1 }, // no octet starts with 0 and has three digits
        { ".", "", 1 }, // a dot into an empty field
        { "256", "25", 1 }, // impossible third digit
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        Form form;
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form.window));
        form.field(1)->setFocus();
        typeIntoFocus(QString::fromLatin1(c.typed));
        EXPECT_EQ(form.field(1)->text(), QString::fromLatin1(c.held));
        EXPECT_EQ(QApplication::focusWidget(), form.field(c.focusedField));
    }
}

TEST(IPAddress, fullAddressTypedInOneGoLeavesTheEditor)
{
    Form form;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form.window));
    form.field(1)->setFocus();
    typeIntoFocus(QStringLiteral("10.1.20.254"));
    EXPECT_EQ(form.editor->getIP(), QStringLiteral("10.1.20.254"));
    EXPECT_EQ(form.editor->property("ip").toString(), QStringLiteral("10.1.20.254"));
    EXPECT_EQ(QApplication::focusWidget(), form.after);
    EXPECT_TRUE(form.editor->isFullInput());
}

TEST(IPAddress, backspaceInAnAlmostEmptyFieldGoesBack)
{
    Form form;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form.window));
    form.editor->setIP(QStringLiteral("192.168.1.7"));
    form.field(3)->clear();
    form.field(3)->setFocus();
    QTest::keyClick(form.field(3), Qt::Key_Backspace);
    EXPECT_EQ(QApplication::focusWidget(), form.field(2));

    // One character: it is deleted and the focus moves back as well.
    form.field(4)->setFocus();
    QTest::keyClick(form.field(4), Qt::Key_Backspace);
    EXPECT_EQ(form.field(4)->text(), QString());
    EXPECT_EQ(QApplication::focusWidget(), form.field(3));
    EXPECT_FALSE(form.editor->isFullInput());
}

TEST(IPAddress, hostModeRefuses255InTheLastField)
{
    for (const char *typed : { "255", "254" }) {
        SCOPED_TRACE(typed);
        Form form;
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form.window));
        form.editor->setHostMode();
        form.field(4)->setFocus();
        QTest::keyClicks(form.field(4), QString::fromLatin1(typed));
        EXPECT_EQ(form.field(4)->text(), QString::fromLatin1(typed) == QLatin1String("255") ? "25" : "254");
    }
    Form plain;
    plain.field(4)->setFocus();
    QTest::keyClicks(plain.field(4), QStringLiteral("255"));
    EXPECT_EQ(plain.field(4)->text(), QStringLiteral("255"));
}

TEST(IPAddress, setIpFillsOnlyTheGivenFields)
{
    IPAddress editor;
    editor.setIP(QStringLiteral("10.0.0.9"));
    EXPECT_EQ(editor.getIP(), QStringLiteral("10.0.0.9"));
    editor.setIP(QStringLiteral("192.168.1"));
    EXPECT_EQ(editor.getIP(), QStringLiteral("192.168.1.9"));
    EXPECT_TRUE(editor.isFullInput());

    // Fields that already hold the parts still leave the address reading all four.
    editor.setIP(QStringLiteral("192.168"));
    EXPECT_EQ(editor.getIP(), QStringLiteral("192.168.1.9"));

    // Empty parts empty their fields; text written by code is not validated.
    editor.setIP(QStringLiteral("..300"));
    EXPECT_EQ(editor.getIP(), QStringLiteral("..300.9"));
    EXPECT_FALSE(editor.isFullInput());
}

TEST(IPAddress, textWrittenByCodeLeavesTheFocusAlone)
{
    Form form;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form.window));
    form.before->setFocus();
    form.editor->setIP(QStringLiteral("192.168.100.200"));
    EXPECT_EQ(QApplication::focusWidget(), form.before);
}

TEST(IPAddress, clearEmptiesAndFocusesTheFirstField)
{
    Form form;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form.window));
    form.editor->setIP(QStringLiteral("1.2.3.4"));
    form.after->setFocus();
    form.editor->clear();
    EXPECT_EQ(form.editor->getIP(), QStringLiteral("..."));
    EXPECT_EQ(QApplication::focusWidget(), form.field(1));
}

TEST(IPAddress, sizeHints)
{
    IPAddress editor;
    EXPECT_EQ(editor.sizeHint(), QSize(160, 20));
    EXPECT_EQ(editor.minimumSizeHint(), QSize(30, 10));
}

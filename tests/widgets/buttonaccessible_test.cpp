// What a screen reader is told of the kit's buttons: the role of what each does, its name, on or off, and its action.
#include "widgets/buttonaccessible.h"
#include "widgets/controllook.h"
#include "widgets/foldpushbutton.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Builds buttons of several kinds and reads back, through Qt's accessibility lookup, the role,
// state, name and actions that a screen reader would get. Each test starts with the controls' look
// installed on the application, then asks for a button's interface through one helper. Several
// tests keep that interface while the button changes, so its answers have to follow the live
// widget rather than a copy taken at creation.
class ButtonAccessibleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        controllook::install(*qApp);
        layout = new QHBoxLayout(&page);
    }

    // Qt caches the interface and owns it, so callers must not delete it; asking twice for the
    // same widget gives the same object.
    QAccessibleInterface *said(QWidget *widget) { return QAccessible::queryAccessibleInterface(widget); }

    // The page owns its layout and the buttons made on it, so they go with the fixture and no test
    // deletes them.
    QWidget page;
    QHBoxLayout *layout = nullptr;
};

TEST_F(ButtonAccessibleTest, eachButtonIsSaidToBeWhatItDoes)
{
    const struct
    {
        const char *what;
        // Builds the case's widgets under the given parent and returns the one to be asked; a
        // std::function because one case captures the fixture to call said().
        std::function<QAbstractButton *(QWidget *)> make;
        QAccessible::Role role;
        bool checkable;
    } cases[] = {
        { "a plain button", [](QWidget *p) { return new QPushButton(QStringLiteral("确定"), p); }, QAccessible::Button,
          false },
        { "a lone switch",
          [](QWidget *p) {
              auto *lock = new QRadioButton(p);
              lock->setAutoExclusive(false);
              return lock;
          },
          QAccessible::CheckBox, true },
        { "one of several radio buttons",
          [](QWidget *p) {
              // Radio buttons under one parent are auto-exclusive by default, so this sibling is
              // what makes the returned button one of a choice.
              new QRadioButton(QStringLiteral("降序"), p);
              return new QRadioButton(QStringLiteral("升序"), p);
          },
          QAccessible::RadioButton, true },
        { "a push button of an exclusive group",
          [](QWidget *p) {
              // A QButtonGroup is exclusive unless told otherwise; parented to the holder, it
              // lives as long as the checks need it.
              auto *group = new QButtonGroup(p);
              QPushButton *ok = nullptr;
              for (const char *text : { "OK", "NG" }) {
                  auto *button = new QPushButton(QLatin1String(text), p);
                  button->setCheckable(true);
                  group->addButton(button);
                  // Keeps the first button: the "OK" pass fills the null pointer and the "NG" pass
                  // leaves it alone.
                  ok = ok ? ok : button;
              }
              return ok;
          },
          QAccessible::RadioButton, true },
        { "a checkable push button alone",
          [](QWidget *p) {
              auto *button = new QPushButton(QStringLiteral("批量操作"), p);
              button->setCheckable(true);
              return button;
          },
          QAccessible::CheckBox, true },
        { "a button checkable only as a mark of something else",
          [](QWidget *p) {
              auto *arrow = new QPushButton(QStringLiteral(">"), p);
              // The button really is checkable, yet the expected state is not, so this property
              // has to outweigh isCheckable().
              arrow->setProperty(ButtonAccessible::CheckableAsMark, true);
              arrow->setCheckable(true);
              return arrow;
          },
          QAccessible::Button, false },
        { "a button that opens a menu",
          [](QWidget *p) {
              auto *button = new QPushButton(QStringLiteral("插入"), p);
              // setMenu() does not take ownership, so the menu is given the button as its parent.
              button->setMenu(new QMenu(button));
              return button;
          },
          QAccessible::ButtonMenu, false },
        { "a tool button made checkable and grouped after it was first asked for",
          [this](QWidget *p) {
              auto *first = new QToolButton(p);
              first->setText(QStringLiteral("1画面"));
              auto *second = new QToolButton(p);
              second->setText(QStringLiteral("4画面"));
              // Creates the interface while the button is neither checkable nor grouped. The later
              // query gets the same cached object, so a role fixed at creation would fail here.
              said(first);
              auto *group = new QButtonGroup(p);
              for (QToolButton *button : { first, second }) {
                  button->setCheckable(true);
                  group->addButton(button);
              }
              return first;
          },
          QAccessible::RadioButton, true },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh holder for each case keeps radio buttons of one case from becoming the exclusive
        // siblings of the next.
        QWidget holder;
        QAbstractButton *button = c.make(&holder);
        QAccessibleInterface *interface = said(button);
        ASSERT_NE(interface, nullptr);
        EXPECT_EQ(interface->role(), c.role);
        EXPECT_EQ(bool(interface->state().checkable), c.checkable);
        if (c.checkable) {
            // The state is read again from the interface fetched before the check, so it must
            // reflect the change.
            button->setChecked(true);
            EXPECT_TRUE(interface->state().checked);
        }
    }
}

TEST_F(ButtonAccessibleTest, aFoldBarIsAButtonThatExpandsItsSection)
{
    auto *fold = new FoldPushButton(&page);
    fold->setTitle(QStringLiteral("搜索设置"));
    QAccessibleInterface *interface = said(fold);
    EXPECT_EQ(interface->role(), QAccessible::Button);
    EXPECT_EQ(interface->text(QAccessible::Name), QStringLiteral("搜索设置"));
    EXPECT_TRUE(interface->state().expandable);
    EXPECT_TRUE(interface->state().expanded);
    // The same interface is asked before and after folding: a new bar reports expanded, a folded
    // one collapsed and no longer expanded.
    fold->setFolded(true);
    EXPECT_TRUE(interface->state().collapsed);
    EXPECT_FALSE(interface->state().expanded);
}

TEST_F(ButtonAccessibleTest, aButtonIsNamedByItsNameTextOrTip)
{
    // The rows show the precedence: the first has both a name and a text and the name wins, the
    // second has only a text, the third only a tip. In the second, the single ampersand before S
    // vanishes while the doubled one becomes one literal ampersand.
    const struct
    {
        const char *what;
        const char *accessibleName;
        const char *text;
        const char *tip;
        const char *said;
    } cases[] = {
        { "a given name first", "关闭", "×", "", "关闭" },
        { "the text, its mnemonic's ampersand left out", "", "保存(&S) && 退出", "", "保存(S) & 退出" },
        { "an icon by its tool tip, markup left out", "", "", "<b>4画面</b>", "4画面" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        auto *button = new QToolButton(&page);
        button->setAccessibleName(QString::fromUtf8(c.accessibleName));
        button->setText(QString::fromUtf8(c.text));
        button->setToolTip(QString::fromUtf8(c.tip));
        EXPECT_EQ(said(button)->text(QAccessible::Name), QString::fromUtf8(c.said));
    }
}

// A screen reader's press acts as the user's click: the button's handlers run, a toggle turns.
TEST_F(ButtonAccessibleTest, pressingThroughTheInterfaceClicks)
{
    auto *plain = new QPushButton(QStringLiteral("测试"), &page);
    auto *toggle = new QPushButton(QStringLiteral("批量操作"), &page);
    toggle->setCheckable(true);
    QSignalSpy pressed(plain, &QPushButton::clicked);
    // Watches clicked rather than toggled, because setChecked() alone would turn the button
    // without emitting it and so skip the handlers.
    QSignalSpy toggled(toggle, &QPushButton::clicked);

    QAccessibleActionInterface *press = said(plain)->actionInterface();
    ASSERT_NE(press, nullptr);
    ASSERT_TRUE(press->actionNames().contains(QAccessibleActionInterface::pressAction()));
    press->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(pressed.count(), 1);

    QAccessibleActionInterface *turn = said(toggle)->actionInterface();
    // A checkable button offers the toggle action where the plain one above offers press.
    ASSERT_TRUE(turn->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    turn->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(toggled.count(), 1);
    EXPECT_TRUE(toggle->isChecked());

    plain->setEnabled(false);
    // Uses the action interface fetched while the button was enabled, so the enabled state must be
    // looked at when the action runs. The count stays at the 1 from the earlier press.
    press->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(pressed.count(), 1) << "a disabled button takes no press";
}

} // namespace

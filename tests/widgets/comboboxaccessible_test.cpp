// What a screen reader is told of a combo box: the name its caption gave it, its choice as its value, its list.
#include "widgets/comboboxaccessible.h"
#include "widgets/controllook.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(ComboBoxAccessible, aComboBoxSaysItsNameAndItsChoiceApart)
{
    controllook::install(*qApp);
    QComboBox baud;
    baud.addItems({ QStringLiteral("9600"), QStringLiteral("115200") });
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(&baud);
    ASSERT_NE(dynamic_cast<ComboBoxAccessible *>(interface), nullptr);
    EXPECT_EQ(interface->role(), QAccessible::ComboBox);
    // Unnamed it says its choice, as Qt's does; named, the name, with the choice as its value.
    EXPECT_EQ(interface->text(QAccessible::Name), QStringLiteral("9600"));
    baud.setAccessibleName(QStringLiteral("波特率"));
    EXPECT_EQ(interface->text(QAccessible::Name), QStringLiteral("波特率"));
    EXPECT_EQ(interface->text(QAccessible::Value), QStringLiteral("9600"));
    baud.setCurrentIndex(1);
    EXPECT_EQ(interface->text(QAccessible::Value), QStringLiteral("115200"));

    ASSERT_EQ(interface->childCount(), 1);
    EXPECT_EQ(interface->child(0)->object(), baud.view());
    EXPECT_EQ(interface->child(1), nullptr);
    baud.setEditable(true);
    ASSERT_EQ(interface->childCount(), 2);
    EXPECT_EQ(interface->child(1)->object(), baud.lineEdit());
    EXPECT_EQ(interface->indexOfChild(interface->child(1)), 1);
    baud.lineEdit()->setText(QStringLiteral("57600"));
    EXPECT_EQ(interface->text(QAccessible::Value), QStringLiteral("57600"));

    baud.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&baud));
    interface->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    EXPECT_TRUE(QTest::qWaitFor([&] { return baud.view()->isVisible(); }, 2000));
    EXPECT_TRUE(interface->state().expanded);
    baud.hidePopup();
}

} // namespace

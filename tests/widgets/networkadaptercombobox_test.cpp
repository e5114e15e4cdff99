// The adapter combo box: a left press is announced before the list opens; other presses only reach the box.
#include "widgets/networkadaptercombobox.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QTest>

TEST(NetworkAdapterComboBox, leftPressIsAnnouncedBeforeTheListOpensSoTheOwnerCanFillIt)
{
    NetworkAdapterComboBox box;
    box.addItem(QStringLiteral("placeholder"));
    box.resize(200, 30);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));

    int announced = 0;
    bool listOpenWhenAnnounced = true;
    QObject::connect(&box, &NetworkAdapterComboBox::clicked, [&] {
        ++announced;
        listOpenWhenAnnounced = box.view()->isVisible();
        box.clear();
        box.addItems({ QStringLiteral("eth0"), QStringLiteral("eth1") });
    });

    QTest::mousePress(&box, Qt::RightButton, Qt::NoModifier, box.rect().center());
    EXPECT_EQ(announced, 0);
    EXPECT_FALSE(box.view()->isVisible());

    QTest::mousePress(&box, Qt::LeftButton, Qt::NoModifier, box.rect().center());
    EXPECT_EQ(announced, 1);
    EXPECT_FALSE(listOpenWhenAnnounced);
    // The press still reached the combo box, which opened the list the slot had just filled.
    EXPECT_TRUE(box.view()->isVisible());
    EXPECT_EQ(box.count(), 2);
    box.hidePopup();
}

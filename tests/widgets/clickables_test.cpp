// Clickable label and widget, and the two-part OK/NG switch.
#include "widgets/clickablelabel.h"
#include "widgets/clickablewidget.h"
#include "widgets/lrbutton.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// Sends simulated mouse events to the clickable widgets and the two-part switch, then checks the
// emitted signals and, for the switch, its status and each part's style sheet. One template serves
// both clickable classes, which need only a default constructor and a clicked signal. The switch
// tests share a small holder that finds the two inner buttons.
template<typename Clickable> void expectOnlyLeftReleaseClicks()
{
    Clickable widget;
    widget.resize(50, 20);
    QSignalSpy clicked(&widget, &Clickable::clicked);
    QTest::mouseClick(&widget, Qt::RightButton);
    QTest::mouseClick(&widget, Qt::MiddleButton);
    EXPECT_EQ(clicked.count(), 0);
    QTest::mousePress(&widget, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 0);
    QTest::mouseRelease(&widget, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
}

// Finds the parts by their text, as any button not reading "OK" is taken for ng. The pointers'
// null initialisers run before the constructor body, so they do not undo the search, and a part
// not found stays null.
struct Switch
{
    Switch()
        : lr(QStringLiteral("OK"), QStringLiteral("NG"))
    {
        const auto buttons = lr.findChildren<QPushButton *>();
        for (QPushButton *b : buttons)
            (b->text() == QLatin1String("OK") ? ok : ng) = b;
    }
    LRButton lr;
    QPushButton *ok = nullptr;
    QPushButton *ng = nullptr;
};

// Compared as whole strings, so even a change of spacing or property order in the widget's style
// text fails the tests.
const QString kChosen = QStringLiteral("background-color:#0e8b69;color:white;font-size:14px");
const QString kNotChosen = QStringLiteral("background-color:white;color:black;font-size:14px");
const QString kDisabled = QStringLiteral("background-color:gray;color:black;font-size:14px");

} // namespace

TEST(Clickables, onlyALeftButtonReleaseClicks)
{
    expectOnlyLeftReleaseClicks<ClickableLabel>();
    expectOnlyLeftReleaseClicks<ClickableWidget>();
}

TEST(LRButton, statusAndClicksStyleTheChosenPart)
{
    Switch s;
    ASSERT_NE(s.ok, nullptr);
    ASSERT_NE(s.ng, nullptr);
    EXPECT_EQ(s.lr.parent(), nullptr);
    EXPECT_TRUE(s.ok->styleSheet().isEmpty()); // unstyled until told

    // Status 0 chooses the left part, here OK.
    s.lr.setStatus(0);
    EXPECT_EQ(s.ok->styleSheet(), kChosen);
    EXPECT_EQ(s.ng->styleSheet(), kNotChosen);

    QSignalSpy clicked(&s.lr, &LRButton::clicked);
    QTest::mouseClick(s.ng, Qt::LeftButton);
    QTest::mouseClick(s.ng, Qt::LeftButton); // the chosen part again: same result, emitted again
    ASSERT_EQ(clicked.count(), 2);
    // The first argument of the second emission; the Right part matches status 1 below.
    EXPECT_EQ(clicked.at(1).at(0).value<LRButton::Status>(), LRButton::Right);
    EXPECT_EQ(s.lr.status(), 1);
    EXPECT_EQ(s.ok->styleSheet(), kNotChosen);
    EXPECT_EQ(s.ng->styleSheet(), kChosen);
}

TEST(LRButton, disabledSwitchIsGreyAndIgnoresClicks)
{
    Switch s;
    s.lr.setStatus(1);
    QSignalSpy clicked(&s.lr, &LRButton::clicked);
    // Disabling greys both parts but keeps status 1, which is how enabling again can bring back NG
    // as the chosen part.
    s.lr.setSwitchDisabled(true);
    EXPECT_EQ(s.ok->styleSheet(), kDisabled);
    EXPECT_EQ(s.ng->styleSheet(), kDisabled);
    QTest::mouseClick(s.ok, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_EQ(s.lr.status(), 1);

    s.lr.setSwitchDisabled(false);
    EXPECT_TRUE(s.lr.isEnabled());
    EXPECT_EQ(s.ok->styleSheet(), kNotChosen);
    EXPECT_EQ(s.ng->styleSheet(), kChosen);
}

TEST(LRButton, anyNonZeroStatusChoosesTheRightPart)
{
    Switch s;
    QSignalSpy clicked(&s.lr, &LRButton::clicked);
    // The value is kept as given, so status() returns 2 and not 1, and setting it from code emits
    // no clicked signal.
    s.lr.setStatus(2);
    EXPECT_EQ(s.lr.status(), 2);
    EXPECT_EQ(s.ok->styleSheet(), kNotChosen);
    EXPECT_EQ(s.ng->styleSheet(), kChosen);
    EXPECT_EQ(clicked.count(), 0);
}

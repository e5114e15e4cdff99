// Placement, looks and timing of the main window's toast and of the process-wide tip.
#include "widgets/qtoast.h"
#include "widgets/qtoastdlg.h"
#include "widgets/toast.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {
QPushButton *closeButton(Toast &toast)
{
    return toast.findChild<QPushButton *>(QStringLiteral("pushButton_close"));
}
} // namespace

TEST(Toast, appearsCentredNearTheTopOfItsParent)
{
    QWidget window;
    window.resize(1000, 700);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    Toast toast;
    toast.showToast(&window, ToastLevels::Success, QStringLiteral("保存成功"), 3000);
    EXPECT_TRUE(toast.isVisible());
    EXPECT_EQ(toast.parentWidget(), &window);
    QTRY_COMPARE(toast.pos(), QPoint((1000 - toast.width()) / 2, 82));
    EXPECT_EQ(toast.findChild<QTimer *>()->interval(), 3010);
    EXPECT_TRUE(closeButton(toast)->isHidden());
}

TEST(Toast, timedToastHidesItselfAndUntimedOneWaitsForItsCloseButton)
{
    QWidget window;
    window.resize(600, 400);
    window.show();
    Toast toast;
    toast.showToast(&window, ToastLevels::Info, QStringLiteral("a"), 20);
    QTRY_VERIFY(toast.isHidden());

    toast.showToast(&window, ToastLevels::Info, QStringLiteral("b"), 0);
    EXPECT_FALSE(closeButton(toast)->isHidden());
    EXPECT_TRUE(toast.isVisible());
    QTest::mouseClick(closeButton(toast), Qt::LeftButton);
    EXPECT_TRUE(toast.isHidden());
}

TEST(Toast, aNewNoticeReplacesTextAndLook)
{
    Toast toast;
    toast.showToast(nullptr, ToastLevels::Warning, QStringLiteral("first"), 5000);
    EXPECT_TRUE(toast.isWindow());
    toast.showToast(nullptr, 7, QStringLiteral("second"), 5000);
    EXPECT_EQ(toast.styleSheet(), Toast::styleSheetForLevel(ToastLevels::Error));
    QStringList texts;
    for (QLabel *label : toast.findChildren<QLabel *>())
        texts << label->text();
    EXPECT_TRUE(texts.contains("second"));
    EXPECT_FALSE(texts.contains("first"));
    toast.hide();
}

// A notice whose text is made in the language of the moment is made again when the language changes while it shows,
// and centred again for its new width; a fixed text, such as one a sensor sent, stays as it came.
TEST(Toast, aShownNoticeFollowsALanguageChangeUnlessItsTextIsFixed)
{
    QWidget window;
    window.resize(1000, 700);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QString word = QStringLiteral("连接成功!");
    Toast made;
    made.showToast(
        &window, ToastLevels::Success, [&word] { return word; }, 0);
    Toast fixed;
    fixed.showToast(&window, ToastLevels::Error, word, 0);
    const auto shownText = [](Toast &toast) {
        for (QLabel *label : toast.findChildren<QLabel *>()) {
            if (!label->text().isEmpty())
                return label->text();
        }
        return QString();
    };
    ASSERT_EQ(shownText(made), word);
    const int chineseWidth = made.width();

    word = QStringLiteral("Connected to the sensor at last!");
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&window, &change);
    EXPECT_EQ(shownText(made), word);
    EXPECT_GT(made.width(), chineseWidth);
    QTRY_COMPARE(made.pos(), QPoint((1000 - made.width()) / 2, 82));
    EXPECT_EQ(shownText(fixed), QStringLiteral("连接成功!"));
}

TEST(Toast, levelsAboveWarningShowTheErrorLook)
{
    EXPECT_TRUE(Toast::styleSheetForLevel(0).contains("rgb(28, 40, 60)"));
    EXPECT_TRUE(Toast::styleSheetForLevel(1).contains("rgb(25, 51, 47)"));
    EXPECT_TRUE(Toast::styleSheetForLevel(2).contains("rgb(47, 34, 20)"));
    for (int level : { 3, 4, 100, -1 })
        EXPECT_EQ(Toast::styleSheetForLevel(level),
                  "QWidget#Toast{background-color:rgb(44, 21, 19); border:1px solid rgb(144, 45, 44);}");
}

TEST(QToast, secondTipReplacesTheFirstAndRestartsTheTime)
{
    const int duration = 150;
    QToast::setTipDurationForTesting(duration);
    QToastDlg *dialog = QToast::instance()->dialog();
    QToast::instance()->showTip(0, QStringLiteral("第一"));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(dialog->palette().color(QPalette::Window), QColor(130, 152, 47, 200));

    QTimer::singleShot(duration / 2, [] { QToast::instance()->showTip(2, QStringLiteral("第二")); });
    QSignalSpy accepted(dialog, &QDialog::accepted);
    QElapsedTimer sinceSecond;
    QTimer::singleShot(duration / 2, [&] { sinceSecond.start(); });
    ASSERT_TRUE(accepted.wait(5000));
    EXPECT_EQ(dialog->text(), "第二");
    EXPECT_EQ(dialog->palette().color(QPalette::Window), QColor(255, 0, 0, 200));
    // Qt may fire a coarse timer up to 5 % early.
    EXPECT_GE(sinceSecond.elapsed(), duration * 9 / 10);
    EXPECT_TRUE(dialog->isHidden());
    QToast::setTipDurationForTesting(2000);
}

// The batch progress window and the saved-picture notice.
#include "widgets/dialogsaven.h"
#include "widgets/qframelesshelper.h"
#include "widgets/qprogress.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// The counter takes 0 up to the total given to the constructor, here 5, with both ends included.
// Anything outside is ignored, so the bar and the "n/5" text keep the last accepted value.
TEST(QProgress, countsOnlyValuesWithinRange)
{
    QWidget owner;
    QProgress progress(5, QSize(400, 200), &owner);
    EXPECT_EQ(progress.objectName(), "QProgress");
    EXPECT_EQ(progress.size(), QSize(400, 200));
    EXPECT_EQ(progress.windowModality(), Qt::WindowModal);
    EXPECT_TRUE(progress.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(progress.isWindow());

    auto *bar = progress.findChild<QProgressBar *>();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->isTextVisible());
    // Gathers the text of every label under the window afresh on each call, so the title and the
    // counter can be looked for without knowing which label holds which.
    auto counterText = [&]() {
        QStringList texts;
        for (QLabel *label : progress.findChildren<QLabel *>())
            texts << label->text();
        return texts;
    };

    progress.setTitle(QStringLiteral("正在删除方案:A"));
    progress.setProgress(5);
    EXPECT_EQ(bar->value(), 5);
    EXPECT_EQ(bar->maximum(), 5);
    EXPECT_TRUE(counterText().contains("5/5"));
    EXPECT_TRUE(counterText().contains("正在删除方案:A"));

    // 5 is still shown from before. A -1 clamped to the range would turn it into "0/5", so an
    // unchanged "5/5" shows that the call was dropped.
    for (int bad : { 6, -1 }) {
        progress.setProgress(bad);
        EXPECT_EQ(bar->value(), 5) << bad;
        EXPECT_TRUE(counterText().contains("5/5")) << bad;
    }
    progress.setProgress(0);
    EXPECT_TRUE(counterText().contains("0/5"));
}

TEST(DialogSaveN, formButtonsAndCloseTimerCloseTheNotice)
{
    DialogSaveN dialog;
    EXPECT_EQ(dialog.objectName(), "DialogSaveN");
    EXPECT_EQ(dialog.framelessHelper()->titleBar()->objectName(), "framless_titleBar");
    EXPECT_FALSE(dialog.framelessHelper()->isResizable());
    // No painted shadow: its translucent window would leave the body unpainted on the dark theme.
    EXPECT_EQ(dialog.framelessHelper()->shadowPainter(), nullptr);
    EXPECT_EQ(dialog.findChild<QPushButton *>(QStringLiteral("pbCheck"))->text(), "查看");
    EXPECT_EQ(dialog.findChild<QPushButton *>(QStringLiteral("pbOK"))->text(), "确认");
    EXPECT_EQ(dialog.findChild<QPushButton *>(QStringLiteral("pb_close"))->property("menu_type").toString(), "close");
    EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("label_title_save_pic"))->property("myFont").toString(),
              "title");
    EXPECT_TRUE(dialog.closeTimer()->isSingleShot());
    EXPECT_EQ(dialog.closeTimer()->interval(), 3000);
    EXPECT_FALSE(dialog.closeTimer()->isActive());

    // Each click hides the dialog, so it is shown again before the next button is tried.
    for (const char *name : { "pbOK", "pb_close" }) {
        dialog.show();
        QTest::mouseClick(dialog.findChild<QPushButton *>(QString::fromLatin1(name)), Qt::LeftButton);
        EXPECT_TRUE(dialog.isHidden()) << name;
    }
    dialog.show();
    // The 3000 ms default has been checked above. 10 ms keeps the wait short, and the timer is
    // started by hand because a newly built dialog leaves it stopped.
    dialog.closeTimer()->setInterval(10);
    dialog.closeTimer()->start();
    QTRY_VERIFY(dialog.isHidden());
}

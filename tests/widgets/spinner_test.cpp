// Configuration, animation and painting of the waiting spinner, its mask and the process indicator.
#include "widgets/busymask.h"
#include "widgets/qprocessindicator.h"
#include "widgets/waitingspinnerwidget.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QTest>

namespace {
bool paintsAnything(QWidget &widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return true;
    return false;
}
} // namespace

TEST(WaitingSpinner, defaultsGiveA40PixelRingAnd31MsSteps)
{
    WaitingSpinnerWidget spinner(nullptr, true, true);
    EXPECT_EQ(spinner.size(), QSize(40, 40));
    EXPECT_EQ(spinner.timerInterval(), 31);
    EXPECT_TRUE(spinner.isHidden());
}

TEST(WaitingSpinner, standardConfigurationFadesTheTailOverFourteenBars)
{
    WaitingSpinnerWidget spinner(nullptr, true, true);
    spinner.applyStandardConfiguration();
    EXPECT_EQ(spinner.size(), QSize(90, 90));
    EXPECT_EQ(spinner.timerInterval(), 50);

    EXPECT_EQ(spinner.lineColorAt(0), QColor(255, 255, 255, 255));
    double previous = 1.0;
    for (int d = 1; d <= 14; ++d) {
        const double opacity = spinner.lineColorAt(d).alphaF();
        EXPECT_NEAR(opacity, 1.0 - d * 0.85 / 15, 0.005) << d;
        EXPECT_LT(opacity, previous);
        previous = opacity;
    }
    for (int d = 15; d < 20; ++d)
        EXPECT_NEAR(spinner.lineColorAt(d).alphaF(), 0.15, 0.005) << d;
}

// The captions of the waiting masks in their longest languages stay inside the ring of spokes.
TEST(WaitingSpinner, captionFitsInsideTheRing)
{
    WaitingSpinnerWidget spinner(nullptr, true, true);
    spinner.applyStandardConfiguration();
    const int ring = 2 * spinner.innerRadius();
    for (const char *caption : { "检查中", "Checking", "Loading", "Connecting", "読み込み中", "確認中" }) {
        spinner.setText(QString::fromUtf8(caption));
        const QFont font = spinner.captionFont();
        EXPECT_LT(QFontMetrics(font).horizontalAdvance(spinner.text()), ring) << caption;
        EXPECT_GE(font.pointSize(), 6) << caption;
    }
    spinner.setText(QStringLiteral("OK"));
    EXPECT_EQ(spinner.captionFont().pointSize(), 10) << "a short caption keeps the full size";
}

TEST(WaitingSpinner, roundnessIsClampedToPercent)
{
    WaitingSpinnerWidget spinner;
    spinner.setRoundness(150);
    EXPECT_EQ(spinner.roundness(), 100.0);
    spinner.setRoundness(-5);
    EXPECT_EQ(spinner.roundness(), 0.0);
}

TEST(WaitingSpinner, startCentresAndDisablesTheParentStopUndoesIt)
{
    QWidget parent;
    parent.resize(400, 300);
    parent.show();
    WaitingSpinnerWidget spinner(&parent, true, true);
    spinner.applyStandardConfiguration();
    spinner.setText(QStringLiteral("启动中"));

    spinner.start();
    EXPECT_TRUE(spinner.isVisible());
    EXPECT_FALSE(parent.isEnabled());
    EXPECT_TRUE(spinner.isTimerActive());
    EXPECT_EQ(spinner.pos(), QPoint(200 - 45, 150 - 45));
    QTRY_COMPARE(spinner.currentCounter(), 2);

    spinner.start(); // a second start keeps the running animation
    EXPECT_GE(spinner.currentCounter(), 2);

    spinner.stop();
    EXPECT_TRUE(spinner.isHidden());
    EXPECT_TRUE(parent.isEnabled());
    EXPECT_EQ(spinner.currentCounter(), 0);
    EXPECT_FALSE(spinner.isTimerActive());

    parent.setEnabled(false);
    spinner.stop(); // stopping a stopped spinner only hides it and re-enables the parent
    EXPECT_TRUE(parent.isEnabled());
}

TEST(BusyMask, coversItsParentOnTopAndFollowsItsSize)
{
    QWidget parent;
    parent.resize(400, 300);
    parent.show();
    BusyMask mask(&parent, QStringLiteral("maskBoard"));
    QWidget later(&parent); // made after the mask: shown busy, the mask is still on top
    later.show();
    ASSERT_NE(mask.spinner(), nullptr);
    EXPECT_TRUE(mask.isHidden());

    mask.showBusy(QStringLiteral("启动中"));
    EXPECT_TRUE(mask.isVisible());
    EXPECT_EQ(mask.geometry(), QRect(0, 0, 400, 300));
    EXPECT_EQ(parent.children().last(), &mask);
    EXPECT_TRUE(mask.spinner()->isSpinning());
    EXPECT_EQ(mask.spinner()->text(), QStringLiteral("启动中"));
    parent.resize(640, 480);
    EXPECT_EQ(mask.size(), QSize(640, 480));

    mask.hideBusy();
    EXPECT_TRUE(mask.isHidden());
    EXPECT_FALSE(mask.spinner()->isSpinning());

    BusyMask dimOnly(&parent, QStringLiteral("MaskBoard"), false);
    EXPECT_EQ(dimOnly.spinner(), nullptr);
    dimOnly.showBusy();
    EXPECT_TRUE(dimOnly.isVisible());
    EXPECT_EQ(dimOnly.size(), QSize(640, 480));
}

TEST(WaitingSpinner, counterWrapsAroundTheRing)
{
    WaitingSpinnerWidget spinner;
    spinner.setNumberOfLines(3);
    spinner.setRevolutionsPerSecond(100);
    spinner.start();
    QTRY_COMPARE(spinner.currentCounter(), 2);
    QTRY_COMPARE(spinner.currentCounter(), 0);
}

TEST(ProcessIndicator, barsWaveThroughFivePhases)
{
    const float phase0[] = { 0.6f, 0.7f, 0.8f, 0.9f, 1.0f };
    const float phase4[] = { 1.0f, 0.9f, 0.8f, 0.7f, 0.6f };
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(QProcessIndicator::barFactor(0, i), phase0[i]) << i;
        EXPECT_FLOAT_EQ(QProcessIndicator::barFactor(4, i), phase4[i]) << i;
    }

    QProcessIndicator indicator;
    indicator.setProperty("m_type", 1);
    indicator.setProperty("m_interval", 5);
    indicator.start();
    QTRY_COMPARE(indicator.phase(), 4);
    QTRY_COMPARE(indicator.phase(), 0);
    EXPECT_EQ(indicator.angle(), 0);
}

TEST(ProcessIndicator, paintsOnlyWhileAnimating)
{
    for (int type : { 0, 1, 2 }) {
        QProcessIndicator indicator;
        indicator.resize(48, 48);
        indicator.setProperty("m_type", type);
        indicator.setProperty("m_color", QColor("#006DB2"));
        EXPECT_FALSE(paintsAnything(indicator)) << type;
        indicator.start();
        EXPECT_TRUE(paintsAnything(indicator)) << type;
    }
}

TEST(ProcessIndicator, spokesAndDotsTurnInEighths)
{
    QProcessIndicator indicator;
    indicator.setProperty("m_type", 2);
    indicator.setProperty("m_interval", 5);
    indicator.start();
    QTRY_COMPARE(indicator.angle(), 315);
    QTRY_COMPARE(indicator.angle(), 0);
}

// Zoom of the image page: the rate list, the buttons and their limits, and automatic fitting.
#include "pagefixture.h"
#include "support/settle.h"

using kavrin::test::PageFixture;
using kavrin::test::settleAfterTimer;

namespace {

// Checks how the image page picks and limits its scale, reading it from scaleFactor(), the rate
// combo and the view's render settings. makePage() opens a picture, in some tests with a given
// page size, and children are found by object name. Fitting runs from a timer after the page or
// its layout changes, so those tests wait with settleAfterTimer() before they read the scale. The
// later tests follow which acts switch automatic fitting off and how it shares the page with the
// table and the strip.
QStringList rateTexts(QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

} // namespace

class ZoomTest : public PageFixture
{
};

TEST_F(ZoomTest, rateListDependsOnThePictureSizeAndStartsAtHundred)
{
    // Both sides have to reach the large size: 1919 by 1200 is one pixel short in width alone and
    // already gets the short list.
    const struct
    {
        QSize picture;
        int entries;
        QString first;
        QString last;
    } cases[] = {
        { QSize(1920, 1200), 20, "10%", "200%" }, // exactly the large-picture size
        { QSize(1280, 1024), 5, "60%", "100%" },
        { QSize(1919, 1200), 5, "60%", "100%" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.picture.width());
        makePage(c.picture);
        auto *rate = child<QComboBox>("comboBox_rate");
        const QStringList texts = rateTexts(rate);
        EXPECT_EQ(texts.size(), c.entries);
        EXPECT_EQ(texts.first(), c.first);
        EXPECT_EQ(texts.last(), c.last);
        EXPECT_EQ(rate->currentText(), QStringLiteral("100%"));
    }
}

TEST_F(ZoomTest, buttonsStepWithinTheLimitsAndMoveTheCombo)
{
    makePage(QSize(640, 480), QSize(1400, 900)); // fits at 100 %
    auto *rate = child<QComboBox>("comboBox_rate");
    auto *zoomIn = child<QPushButton>("pushButton_zoomin");
    auto *zoomOut = child<QPushButton>("pushButton_zoomout");

    zoomIn->click();
    EXPECT_DOUBLE_EQ(page->scaleFactor(), 1.0) << "a small picture stops at 100 %";
    // Four steps lead from 100 % to 60 %; the other clicks show that the scale stays at the lower
    // limit.
    for (int i = 0; i < 10; ++i)
        zoomOut->click();
    EXPECT_NEAR(page->scaleFactor(), 0.6, 1e-9);
    EXPECT_EQ(rate->currentText(), QStringLiteral("60%"));
    // The rate shown and the zoom the view draws with are kept separately, so both are checked.
    EXPECT_NEAR(page->view()->renderSettings().zoomFactor, 0.6, 1e-9);

    zoomIn->click();
    EXPECT_EQ(rate->currentText(), QStringLiteral("70%"));
    child<QPushButton>("pushButton_zoom")->click();
    EXPECT_DOUBLE_EQ(page->scaleFactor(), 1.0);
    EXPECT_EQ(rate->currentText(), QStringLiteral("100%"));
}

TEST_F(ZoomTest, fittingShrinksToTheViewButNeverEnlarges)
{
    makePage(QSize(1280, 1024), QSize(1000, 700));
    ASSERT_TRUE(settleAfterTimer(page.get(), "fitTimer")); // the fit runs a while after the resize
    EXPECT_LT(page->scaleFactor(), 1.0);
    const QRect area = page->view()->geometry();
    // 1024 times the scale is the drawn height of the picture. The page is only 700 high, so the
    // scale has to end below about 0.68.
    EXPECT_LT(1024 * page->scaleFactor(), area.height() + 1e-6);
    EXPECT_TRUE(page->isAutoFit());

    page->resize(1900, 1400); // room for more than 100 %
    ASSERT_TRUE(settleAfterTimer(page.get(), "fitTimer"));
    EXPECT_NEAR(page->scaleFactor(), 1.0, 1e-6) << "fitting never enlarges beyond 100 %";
}

TEST_F(ZoomTest, aButtonStopsFittingButTheComboDoesNot)
{
    makePage(QSize(1280, 1024), QSize(1900, 1400));
    ASSERT_TRUE(settleAfterTimer(page.get(), "fitTimer"));
    ASSERT_NEAR(page->scaleFactor(), 1.0, 1e-6);

    // Choosing a rate in the combo (a user act: it has the focus) keeps fitting on.
    auto *rate = child<QComboBox>("comboBox_rate");
    rate->setFocus();
    // Entry 0 of the short list is 60 %.
    rate->setCurrentIndex(0);
    EXPECT_NEAR(page->scaleFactor(), 0.6, 1e-9);
    EXPECT_TRUE(page->isAutoFit());
    page->resize(1000, 700);
    ASSERT_TRUE(settleAfterTimer(page.get(), "fitTimer"));
    // At 0.6 the picture takes 768 by 614 pixels, which the smaller page still holds, so the fit
    // has no reason to change the rate.
    EXPECT_NEAR(page->scaleFactor(), 0.6, 1e-9) << "fitting keeps a scale that already fits";

    child<QPushButton>("pushButton_zoomin")->click();
    EXPECT_FALSE(page->isAutoFit());
    // Noted instead of written as a number: the test is about the scale staying, not about its
    // value after one step.
    const double userScale = page->scaleFactor();
    page->resize(1900, 1400);
    ASSERT_TRUE(settleAfterTimer(page.get(), "fitTimer"));
    EXPECT_DOUBLE_EQ(page->scaleFactor(), userScale) << "later resizes keep the user's scale";
}

TEST_F(ZoomTest, theViewEndsAboveTheCodeTableAndTheStripAndFitsWhatTheyLeave)
{
    makePage(QSize(1280, 1024), QSize(1400, 1100));
    ASSERT_TRUE(settleAfterTimer(page.get(), "fitTimer"));
    // The scale with the view alone on the page; it has to drop while the table and strip are
    // shown and come back afterwards.
    const double alone = page->scaleFactor();
    auto *table = child<QWidget>("codeCodeTableWidget");
    auto *strip = child<QWidget>("offlineImageWidget");
    // The widgets need not share a parent, so their edges are compared in page coordinates.
    auto top = [&](const QWidget *w) { return w->mapTo(page.get(), QPoint(0, 0)).y(); };
    // Counts one past the last pixel row, unlike QRect::bottom(), so widgets that touch have equal
    // values and the lowest one ends at the page height.
    auto bottom = [&](const QWidget *w) { return w->mapTo(page.get(), QPoint(0, w->height())).y(); };
    ASSERT_EQ(bottom(page->view()), page->height());

    // Shown without the page changing size: the layout's next pass shrinks the view's area, the fit follows.
    page->slotIsShowCodeData(true);
    page->slotEnterOfflineTestMode();
    ASSERT_TRUE(settleAfterTimer(page.get(), "fitTimer"));
    ASSERT_TRUE(table->isVisible() && strip->isVisible());
    EXPECT_LE(bottom(page->view()), top(table));
    EXPECT_LE(bottom(table), top(strip));
    EXPECT_EQ(bottom(strip), page->height());
    EXPECT_LE(1024 * page->scaleFactor(), page->view()->height());
    // Must be strictly smaller, or a fit that never ran after the layout change would go
    // unnoticed.
    EXPECT_LT(page->scaleFactor(), alone);

    page->slotIsShowCodeData(false);
    page->slotExitOfflineTestMode();
    ASSERT_TRUE(settleAfterTimer(page.get(), "fitTimer"));
    EXPECT_EQ(bottom(page->view()), page->height());
    EXPECT_NEAR(page->scaleFactor(), alone, 1e-9);
}

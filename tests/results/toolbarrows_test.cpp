// The image page's tool bar with every control it can show at once, at the widths the page gets: it takes the rows it
// needs, cuts no text, lays no control over another, and keeps the result badge below it.
#include "pagefixture.h"

#include "support/textfit.h"

namespace {

using kavrin::test::PageFixture;

class ToolbarRowsTest : public PageFixture
{
protected:
    QWidget *bar() const { return child<QWidget>("widget_image_toolbar"); }

    // The faults of the bar as it is shown now, and the badge over it.
    QStringList faults() const
    {
        QStringList found = kavrin::test::cutTexts(bar()) + kavrin::test::cutComboTexts(bar())
            + kavrin::test::beyondPanel(bar()) + kavrin::test::overlappingWidgets(bar());
        if (child<QWidget>("ImageView_OK_NG")->geometry().intersects(bar()->geometry()))
            found.append(QStringLiteral("the result badge lies over the bar"));
        return found;
    }

    // The link lost, the preview switch, an OCR tool's add and delete buttons and offline mode: every control and
    // caption the bar holds.
    void showEveryControl()
    {
        page->slotChangeRunStatus(1);
        page->slotHideImagePreviewBtn(false);
        page->slotIsSelectableOcr(true, true);
        child<QWidget>("pushButton_delete")->show();
        page->showLoadOfflineImageButton(true);
        page->slotEnterOfflineTestMode();
        page->updateOkNgResult(true);
    }
};

TEST_F(ToolbarRowsTest, everyControlFitsInTheRowsItsWidthNeedsAndTheBarNarrowsAgainToOneRow)
{
    ASSERT_NO_FATAL_FAILURE(makePage(QSize(640, 480), QSize(1600, 700)));
    showEveryControl();
    QTRY_COMPARE(bar()->height(), 40);
    EXPECT_EQ(faults().join('\n').toStdString(), "") << "one row";

    // The page's width beside the wizard on a 1366 screen at the start size and beside the home column; then narrower
    // than the widest row of the one-row bar's second half.
    for (const int width : { 620, 480, 360 }) {
        page->resize(width, 700);
        QTRY_VERIFY(bar()->height() > 40);
        QTRY_VERIFY(faults().isEmpty());
        EXPECT_EQ(bar()->height() % 40, 0) << width;
        EXPECT_EQ(faults().join('\n').toStdString(), "") << width;
        EXPECT_EQ(child<QWidget>("ImageView_OK_NG")->y(), bar()->height() + 1) << width;
    }

    // Controls hidden again, or room again, give the rows back.
    page->slotChangeRunStatus(0);
    page->slotExitOfflineTestMode();
    page->slotIsSelectableOcr(true, false);
    page->slotHideImagePreviewBtn(true);
    page->resize(1600, 700);
    QTRY_COMPARE(bar()->height(), 40);
    QTRY_COMPARE(child<QWidget>("ImageView_OK_NG")->y(), 41);
    EXPECT_EQ(faults().join('\n').toStdString(), "");
}

} // namespace

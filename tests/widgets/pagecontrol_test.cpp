// Pager: the window of page buttons, arrows, ellipses, the go-to box and total changes.
#include "widgets/pagecontrol.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

QPushButton *button(PageControl &pager, const char *name)
{
    return pager.findChild<QPushButton *>(QString::fromLatin1(name));
}

// The index is the button's place in the row, 1 to 5, and not its page: with 20 pages and page 1
// current, place 3 holds page 4.
QPushButton *numbered(PageControl &pager, int i)
{
    return pager.findChild<QPushButton *>(QStringLiteral("pageButton%1").arg(i));
}

// The visible page buttons left to right, the current one in brackets: "[1] 2 3 ... 20".
QString shownButtons(PageControl &pager)
{
    QList<QPushButton *> row { button(pager, "firstButton"), button(pager, "leftEllipsis") };
    for (int i = 1; i <= 5; ++i)
        row << numbered(pager, i);
    row << button(pager, "rightEllipsis") << button(pager, "lastButton");
    QStringList texts;
    for (QPushButton *b : row) {
        // The pagers in these tests are never shown, so isVisible() would be false for all
        // buttons. isVisibleTo() tells whether the button would appear if the pager did.
        if (!b->isVisibleTo(&pager))
            continue;
        const bool current = b->property("currentPage").toString() == QLatin1String("true");
        texts << (current ? QStringLiteral("[%1]").arg(b->text()) : b->text());
    }
    return texts.join(QLatin1Char(' '));
}

// Sends a full click, press and release.
void release(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

} // namespace

TEST(PageControl, windowOfPageButtonsForSeveralPageCounts)
{
    struct Case
    {
        int total;
        int page;
        const char *shown;
    };
    // Up to seven pages fit without an ellipsis: first, five between, last. Beyond that, pages 1
    // to 4 keep 2 to 5 in view, the last four pages keep the four before the last, and a page
    // between them has one neighbour on either side. Of 20 pages, 16 is still in the middle part
    // and 17 begins the end part. A started page counts, so 95 entries make 10 pages. Pages out of
    // range are moved to the nearest end: 99 to 20, -3 to 1.
    const Case cases[] = {
        { 0, 1, "[1]" },
        { 10, 1, "[1]" },
        { 11, 2, "1 [2]" },
        { 60, 3, "1 2 [3] 4 5 6" },
        { 70, 7, "1 2 3 4 5 6 [7]" },
        { 80, 5, "1 ... 4 [5] 6 7 8" },
        { 95, 1, "[1] 2 3 4 5 ... 10" },
        { 200, 1, "[1] 2 3 4 5 ... 20" },
        { 200, 4, "1 2 3 [4] 5 ... 20" },
        { 200, 5, "1 ... 4 [5] 6 ... 20" },
        { 200, 10, "1 ... 9 [10] 11 ... 20" },
        { 200, 16, "1 ... 15 [16] 17 ... 20" },
        { 200, 17, "1 ... 16 [17] 18 19 20" },
        { 200, 19, "1 ... 16 17 18 [19] 20" },
        { 200, 20, "1 ... 16 17 18 19 [20]" },
        { 200, 99, "1 ... 16 17 18 19 [20]" },
        { 200, -3, "[1] 2 3 4 5 ... 20" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("total %1 page %2").arg(c.total).arg(c.page).toStdString());
        PageControl pager;
        pager.setData(c.total, c.page, 10);
        EXPECT_EQ(shownButtons(pager), QString::fromLatin1(c.shown));
    }
}

TEST(PageControl, noEntriesLeavesOnePageAndBothArrowsInactive)
{
    PageControl pager;
    pager.setData(0, 1, 10);
    EXPECT_EQ(pager.findChild<QLabel *>()->text(), QStringLiteral("共0条"));
    EXPECT_FALSE(button(pager, "lastButton")->isVisibleTo(&pager));
    EXPECT_EQ(pager.currentPage(), 1);
    for (const char *arrow : { "previousButton", "nextButton" }) {
        // An inactive arrow is told by not being checkable and by its cursor; the test does not
        // look at the enabled state.
        EXPECT_FALSE(button(pager, arrow)->isCheckable()) << arrow;
        EXPECT_EQ(button(pager, arrow)->cursor().shape(), Qt::ForbiddenCursor) << arrow;
    }
}

TEST(PageControl, clicksAnnounceThePageThenMoveToIt)
{
    PageControl pager;
    pager.setData(300, 15, 10);
    QSignalSpy changed(&pager, &PageControl::pageChanged);

    release(button(pager, "leftEllipsis")); // two before the middle button
    EXPECT_EQ(pager.currentPage(), 13);
    // Setting the page from code is not announced, which is why 15 is missing from the list
    // expected below.
    pager.setCurrentPage(15);
    release(button(pager, "rightEllipsis")); // two after the right one
    release(button(pager, "previousButton"));
    release(button(pager, "lastButton"));
    release(button(pager, "nextButton")); // inactive on the last page
    release(button(pager, "firstButton"));
    release(button(pager, "previousButton")); // inactive on the first page
    release(button(pager, "firstButton")); // the current page is announced again

    QList<int> pages;
    for (const QList<QVariant> &args : changed)
        pages << args.at(0).toInt();
    // The trace with 30 pages: from 15 the left ellipsis goes to 13; back at 15 the right one goes
    // to 18, then previous to 17, last to 30 and first to 1. The clicks on the two inactive arrows
    // add nothing, and the final click on the first page repeats 1.
    EXPECT_EQ(pages, QList<int>({ 13, 18, 17, 30, 1, 1 }));
    EXPECT_EQ(pager.currentPage(), 1);
}

TEST(PageControl, clickOnANumberedButtonGoesToItsPage)
{
    PageControl pager;
    pager.setData(200, 1, 10);
    QSignalSpy changed(&pager, &PageControl::pageChanged);
    release(numbered(pager, 3)); // page 4
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 4);
    // Page 4 is the last one that keeps the opening window, so the buttons stay where they were
    // and just the mark moves.
    EXPECT_EQ(shownButtons(pager), QStringLiteral("1 2 3 [4] 5 ... 20"));
}

TEST(PageControl, jumpBoxGoesOnlyToExistingPages)
{
    PageControl pager;
    pager.setData(95, 1, 10);
    QSignalSpy changed(&pager, &PageControl::pageChanged);
    auto *box = pager.findChild<QLineEdit *>(QStringLiteral("jumpBox"));
    ASSERT_NE(box, nullptr);

    // 95 entries make 10 pages, so 0 and 11 are the nearest numbers outside the range, and the
    // empty text is no number at all. A refused entry changes no page and sends no signal.
    for (const char *typed : { "0", "11", "" }) {
        box->setText(QString::fromLatin1(typed));
        QTest::keyClick(box, Qt::Key_Return);
    }
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(pager.currentPage(), 1);

    box->setText(QStringLiteral("7"));
    // Key_Enter is the key of the number pad, Key_Return the main one used above; the box has to
    // react to both.
    QTest::keyClick(box, Qt::Key_Enter);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 7);
    EXPECT_EQ(pager.currentPage(), 7);
}

TEST(PageControl, longPageNumbersWidenTheirButtons)
{
    PageControl pager;
    pager.setData(10000, 1, 10);
    EXPECT_EQ(button(pager, "lastButton")->text(), QStringLiteral("1000"));
    // Four digits need 47 pixels, three digits 35.
    EXPECT_EQ(button(pager, "lastButton")->width(), 47);
    pager.setCurrentPage(500);
    // In the middle part of the range the current page stands at place 2, after its left neighbour
    // 499.
    EXPECT_EQ(numbered(pager, 2)->text(), QStringLiteral("500"));
    EXPECT_EQ(numbered(pager, 2)->width(), 35);
    pager.setCurrentPage(999);
    // Page 999 of 1000 falls in the end part, where places 1 to 4 hold 996 to 999.
    EXPECT_EQ(numbered(pager, 4)->text(), QStringLiteral("999"));
    EXPECT_EQ(numbered(pager, 4)->width(), 35);
}

TEST(PageControl, shrinkingTheTotalMovesBackSilently)
{
    PageControl pager;
    pager.setData(200, 18, 10);
    QSignalSpy changed(&pager, &PageControl::pageChanged);
    // 45 entries leave 5 pages, so page 18 no longer exists and the pager falls back to the last
    // one. No signal is sent, so whoever changes the total has to read the current page
    // afterwards.
    pager.setTotalCount(45);
    EXPECT_EQ(pager.currentPage(), 5);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(pager.findChild<QLabel *>()->text(), QStringLiteral("共45条"));
    EXPECT_EQ(shownButtons(pager), QStringLiteral("1 2 3 4 [5]"));
    EXPECT_FALSE(button(pager, "nextButton")->isCheckable());

    // A growing total keeps the page. Page 5 is no longer the last, so the next arrow works again
    // and the window is rebuilt around it.
    pager.setTotalCount(300);
    EXPECT_EQ(pager.currentPage(), 5);
    EXPECT_TRUE(button(pager, "nextButton")->isCheckable());
    EXPECT_EQ(shownButtons(pager), QStringLiteral("1 ... 4 [5] 6 ... 30"));
}

TEST(PageControl, pageSizeBelowOneCountsAsOne)
{
    PageControl pager;
    // A page size of 0 would otherwise mean a division by zero when counting pages; taken as 1,
    // three entries make three pages.
    pager.setData(3, 1, 0);
    EXPECT_EQ(pager.pageCount(), 3);
    EXPECT_EQ(shownButtons(pager), QStringLiteral("[1] 2 3"));
}

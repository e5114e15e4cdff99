// Combo boxes: the wheel-proof combo box and the multi-select combo box with its count text.
#include "widgets/filteredcombobox.h"
#include "widgets/qcheckboxcombo.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

namespace {

// Sends one wheel turn to the centre of target, handing the event to notify itself.
void sendSpontaneousWheel(QWidget *target, int delta)
{
    const QPoint pos = target->rect().center();
    // The angle delta is in eighths of a degree, so 120 is one 15 degree notch of a usual mouse
    // wheel and -120 is a notch towards the user. The pixel delta stays empty.
    QWheelEvent wheel(QPointF(pos), QPointF(target->mapToGlobal(pos)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // Delivered the way the window system does: only such events travel up to the parents.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    // QCoreApplication::sendEvent would clear the spontaneous flag before delivery, so the event
    // goes straight to notify.
    qApp->notify(target, &wheel);
}

// An editable box, as the output table uses it, so the count text shows.
struct CheckCombo
{
    CheckCombo()
    {
        box.setEditable(true);
        box.addItems({ "alpha", "beta", "gamma", "delta" });
        box.resize(200, 30);
        box.show();
    }

    // Clicks the middle of a row in the popup list. visualRect gives viewport coordinates, so the
    // click goes to the viewport, and the popup has to be open by then.
    void click(int row)
    {
        QAbstractItemView *view = box.view();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(view->model()->index(row, 0)).center());
    }

    // Reads the mark from the item's own data and not from checkedItems(), so the two can be
    // compared. An item that has no check state yet converts to 0, which is unchecked.
    bool marked(int row) const { return box.itemData(row, Qt::CheckStateRole).toInt() == Qt::Checked; }

    QCheckboxCombo box;
};

} // namespace

TEST(FilteredComboBox, wheelChangesNeitherTheItemNorThePage)
{
    QScrollArea page;
    page.resize(200, 100);
    auto *content = new QWidget;
    content->setFixedSize(180, 1000);
    auto *box = new FilteredComboBox(content);
    box->addItems({ "a", "b", "c" });
    // The middle item leaves an ordinary combo box room to move in both wheel directions.
    box->setCurrentIndex(1);
    box->move(10, 10);
    // The page takes ownership of content, and content owns the box.
    page.setWidget(content);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));

    for (int delta : { -120, 120 }) {
        // Content of 1000 pixels in a page of 100 could scroll down, so the turn of -120 shows
        // that the box keeps the event from the page.
        sendSpontaneousWheel(box, delta);
        EXPECT_EQ(box->currentIndex(), 1);
        EXPECT_EQ(page.verticalScrollBar()->value(), 0);
    }
}

TEST(QCheckboxCombo, clicksToggleMarksAndClosingCountsThemInItemOrder)
{
    CheckCombo combo;
    QSignalSpy opening(&combo.box, &QCheckboxCombo::beforeOpen);
    combo.box.showPopup();
    EXPECT_EQ(opening.count(), 1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(combo.box.view()));

    // The rows are clicked out of order, 2, 0, 3 and 1, so a list kept in click order would fail
    // the check for item order below.
    combo.click(2);
    combo.click(0);
    combo.click(3);
    combo.click(1);
    combo.click(1); // a second click takes the mark off again
    EXPECT_TRUE(combo.box.view()->isVisible());
    EXPECT_TRUE(combo.marked(0));
    EXPECT_FALSE(combo.marked(1));

    // Closing gathers the marks: rows 0, 2 and 3 are left, so the text counts 3.
    combo.box.hidePopup();
    EXPECT_EQ(combo.box.currentText(), QStringLiteral("属性输出 3"));
    EXPECT_EQ(combo.box.checkedItems(), QStringList({ "alpha", "gamma", "delta" }));
}

TEST(QCheckboxCombo, unknownTextsCountUntilThePopupCloses)
{
    CheckCombo combo;
    // "omega" is no item of the box. It still counts as checked at first, giving 2, but has no row
    // to carry a mark, so closing the popup gathers only "gamma" and the count falls to 1.
    combo.box.setCheckedItems({ "gamma", "omega" });
    EXPECT_EQ(combo.box.currentText(), QStringLiteral("属性输出 2"));
    EXPECT_EQ(combo.box.checkedItems(), QStringList({ "gamma", "omega" }));
    EXPECT_TRUE(combo.marked(2));

    combo.box.showPopup();
    combo.box.hidePopup();
    EXPECT_EQ(combo.box.currentText(), QStringLiteral("属性输出 1"));
    EXPECT_EQ(combo.box.checkedItems(), QStringList({ "gamma" }));
}

TEST(QCheckboxCombo, textsMatchWithLetterCase)
{
    CheckCombo combo;
    // Only "beta" equals an item exactly. "Alpha" and "BETA" get no mark, so they are gone once
    // the popup closes.
    combo.box.setCheckedItems({ "Alpha", "BETA", "beta" });
    combo.box.showPopup(); // marks are set again from the checked items
    EXPECT_FALSE(combo.marked(0));
    EXPECT_TRUE(combo.marked(1));
    combo.box.hidePopup();
    EXPECT_EQ(combo.box.checkedItems(), QStringList({ "beta" }));
}

// What a screen reader finds in the program's tables and lists: Qt's cells in Qt's order, with the widgets the view
// shows in them, and no child read past what the view holds.
#include "widgets/controllook.h"
#include "widgets/itemviewaccessible.h"

#include <QAccessible>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class ItemViewAccessibleTest : public ::testing::Test
{
protected:
    void SetUp() override { controllook::install(*qApp); }

    static QAccessibleInterface *said(QObject *object) { return QAccessible::queryAccessibleInterface(object); }
};

// The view's own focus and selection events count its children as Qt's interface does: the same children in the
// same order, the corner and captions included while the headers show.
TEST_F(ItemViewAccessibleTest, aTableHasTheChildrenQtGivesInQtsOrder)
{
    const struct
    {
        const char *what;
        bool columnCaptions;
        bool rowCaptions;
    } cases[] = {
        { "both headers", true, true },
        { "column captions only", true, false },
        { "row captions only", false, true },
        { "no headers", false, false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QTableWidget ours(3, 2);
        QStandardItemModel model(3, 2);
        QTableView qts;
        qts.setModel(&model);
        ours.setHorizontalHeaderLabels({ QStringLiteral("名称"), QStringLiteral("连接") });
        model.setHorizontalHeaderLabels({ QStringLiteral("名称"), QStringLiteral("连接") });
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 2; ++column) {
                const QString text = QStringLiteral("r%1c%2").arg(row).arg(column);
                ours.setItem(row, column, new QTableWidgetItem(text));
                model.setItem(row, column, new QStandardItem(text));
            }
        }
        for (QTableView *view : { static_cast<QTableView *>(&ours), &qts }) {
            view->horizontalHeader()->setVisible(c.columnCaptions);
            view->verticalHeader()->setVisible(c.rowCaptions);
        }
        QAccessibleInterface *mine = said(&ours);
        QAccessibleInterface *theirs = said(&qts);
        ASSERT_NE(dynamic_cast<ItemViewAccessible *>(mine), nullptr);
        ASSERT_EQ(mine->childCount(), theirs->childCount());
        for (int i = 0; i < theirs->childCount(); ++i) {
            EXPECT_EQ(mine->child(i)->role(), theirs->child(i)->role()) << i;
            EXPECT_EQ(mine->child(i)->text(QAccessible::Name), theirs->child(i)->text(QAccessible::Name)) << i;
            EXPECT_EQ(mine->indexOfChild(mine->child(i)), i);
        }
        EXPECT_EQ(mine->child(-1), nullptr);
        EXPECT_EQ(mine->child(mine->childCount()), nullptr);
    }
}

// The device list's 返回 and 连接, a custom logic's choices: widgets a cell shows are its children, which Qt leaves
// out.
TEST_F(ItemViewAccessibleTest, aCellHoldsTheWidgetsItShows)
{
    QTableWidget table(1, 2);
    table.setHorizontalHeaderLabels({ QStringLiteral("名称"), QStringLiteral("连接") });
    table.setItem(0, 0, new QTableWidgetItem(QStringLiteral("Line-Sensor")));
    auto *cell = new QWidget;
    auto *row = new QHBoxLayout(cell);
    auto *back = new QPushButton(QStringLiteral("返回"));
    auto *connect = new QPushButton(QStringLiteral("连接"));
    row->addWidget(back);
    row->addWidget(connect);
    table.setCellWidget(0, 1, cell);
    table.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));

    QAccessibleInterface *shown = said(&table)->tableInterface()->cellAt(0, 1);
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->childCount(), 1);
    QAccessibleInterface *holder = shown->child(0);
    EXPECT_EQ(holder->object(), cell);
    EXPECT_EQ(shown->indexOfChild(holder), 0);
    QStringList buttons;
    for (int i = 0; i < holder->childCount(); ++i)
        buttons << holder->child(i)->text(QAccessible::Name);
    EXPECT_EQ(buttons, QStringList({ QStringLiteral("返回"), QStringLiteral("连接") }));
    EXPECT_EQ(said(&table)->tableInterface()->cellAt(0, 0)->childCount(), 0);
    EXPECT_EQ(said(&table)->tableInterface()->columnDescription(1), QStringLiteral("连接"));
}

// A project row or a sample is a widget on an item with no text of its own: the row says what its widget shows.
TEST_F(ItemViewAccessibleTest, aListRowIsNamedByTheWidgetItShows)
{
    QListWidget list;
    auto *named = new QListWidgetItem(QStringLiteral("{uuid}"), &list);
    auto *card = new QWidget;
    auto *column = new QVBoxLayout(card);
    column->addWidget(new QLabel(QStringLiteral("方案3"), card));
    column->addWidget(new QLabel(QStringLiteral("<b>2024-05-01</b>"), card));
    list.setItemWidget(named, card);
    auto *sample = new QListWidgetItem(&list);
    auto *picture = new QWidget;
    picture->setAccessibleName(QStringLiteral("样本2"));
    list.setItemWidget(sample, picture);
    list.addItem(QStringLiteral("plain"));
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));

    QAccessibleInterface *rows = said(&list);
    ASSERT_EQ(rows->role(), QAccessible::List);
    ASSERT_EQ(rows->childCount(), 3);
    EXPECT_EQ(rows->child(0)->role(), QAccessible::ListItem);
    EXPECT_EQ(rows->child(0)->text(QAccessible::Name), QStringLiteral("方案3 2024-05-01"));
    EXPECT_EQ(rows->child(1)->text(QAccessible::Name), QStringLiteral("样本2"));
    EXPECT_EQ(rows->child(2)->text(QAccessible::Name), QStringLiteral("plain"));
    named->setData(Qt::AccessibleTextRole, QStringLiteral("方案3，当前方案"));
    EXPECT_EQ(rows->child(0)->text(QAccessible::Name), QStringLiteral("方案3，当前方案"));
}

// A client keeps the cells it was handed while rows go: none reads past the view, none names a cell it no longer is.
TEST_F(ItemViewAccessibleTest, cellsHandedOutStayTrueAsRowsGo)
{
    QTableWidget table(3, 1);
    for (int row = 0; row < 3; ++row)
        table.setItem(row, 0, new QTableWidgetItem(QStringLiteral("r%1").arg(row)));
    QAccessibleInterface *view = said(&table);
    QAccessibleTableInterface *cells = view->tableInterface();
    QAccessibleInterface *last = cells->cellAt(2, 0);
    ASSERT_EQ(last->text(QAccessible::Name), QStringLiteral("r2"));
    const QAccessible::Id lastId = QAccessible::uniqueId(last);
    const int lastIndex = view->indexOfChild(last);
    ASSERT_EQ(view->child(lastIndex), last);

    table.removeRow(0);
    EXPECT_EQ(cells->rowCount(), 2);
    EXPECT_EQ(cells->cellAt(2, 0), nullptr);
    EXPECT_EQ(view->child(lastIndex), nullptr) << "the index past the view's cells now";
    // The cell "r2" now stands in row 1: the interface made for row 2 is not handed out for row 1's place.
    EXPECT_EQ(cells->cellAt(1, 0)->text(QAccessible::Name), QStringLiteral("r2"));
    if (QAccessibleInterface *kept = QAccessible::accessibleInterface(lastId)) {
        EXPECT_EQ(view->indexOfChild(kept), -1);
    }

    table.setRowCount(0);
    EXPECT_EQ(view->childCount(), 2) << "the corner and the column's caption";
    EXPECT_EQ(cells->cellAt(0, 0), nullptr);
    EXPECT_EQ(view->child(view->childCount()), nullptr);
}

TEST_F(ItemViewAccessibleTest, aCheckableCellSaysItsStateAndToggles)
{
    QTableWidget table(1, 1);
    auto *item = new QTableWidgetItem(QStringLiteral("全选"));
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    table.setItem(0, 0, item);
    QAccessibleInterface *cell = said(&table)->tableInterface()->cellAt(0, 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->state().checkable);
    EXPECT_FALSE(cell->state().checked);
    QAccessibleActionInterface *actions = cell->actionInterface();
    ASSERT_NE(actions, nullptr);
    actions->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(item->checkState(), Qt::Checked);
    EXPECT_TRUE(cell->state().checked);
}

} // namespace

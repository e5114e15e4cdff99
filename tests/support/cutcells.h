// Finds table and tree cells whose text the view draws cut: elided with "…", lines left below the row, or a line that
// stands out of its cell. What is read is the text as painted, so the style's margins, a wrapped cell's lines, icons
// and check indicators take the room they take on the screen.
#pragma once

#include "support/cellwords.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QListView>
#include <QScrollBar>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTreeView>

#include <algorithm>

namespace kavrin::test {

namespace cutcells {

// The text the cell's delegate makes of its display value.
inline QString displayedText(QAbstractItemView *view, const QModelIndex &index)
{
    const QVariant value = index.data(Qt::DisplayRole);
    const auto *delegate = qobject_cast<const QStyledItemDelegate *>(view->itemDelegate(index));
    return delegate ? delegate->displayText(value, view->locale()) : value.toString();
}

// The characters a drawing of text shows: spaces, line ends and invisible marks left out.
inline QString printed(const QString &text)
{
    QString shown;
    for (const QChar c : text) {
        if (!c.isSpace() && c.category() != QChar::Other_Format)
            shown.append(c);
    }
    return shown;
}

// Why the runs drawn in cell do not show text whole, or an empty string when they do.
inline QString whyCut(const QVector<cellwords::TextRecorder::Run> &runs, const QRect &cell, const QString &text)
{
    QVector<cellwords::TextRecorder::Run> inside;
    for (const cellwords::TextRecorder::Run &run : runs) {
        if (cell.contains(run.at.toPoint()))
            inside.append(run);
    }
    std::sort(inside.begin(), inside.end(),
              [](const cellwords::TextRecorder::Run &a, const cellwords::TextRecorder::Run &b) {
                  return qAbs(a.at.y() - b.at.y()) > 0.5 ? a.at.y() < b.at.y() : a.at.x() < b.at.x();
              });
    QString drawn;
    for (const cellwords::TextRecorder::Run &run : qAsConst(inside)) {
        drawn += run.text;
        // One pixel of slack: the text's room is rounded to whole pixels.
        if (run.at.x() < cell.left() - 1 || run.at.x() + run.width > cell.right() + 2)
            return QStringLiteral("\"%1\" stands out of its cell by %2 px")
                .arg(run.text)
                .arg(qMax(cell.left() - run.at.x(), run.at.x() + run.width - cell.right() - 1), 0, 'f', 0);
    }
    if (printed(drawn) == printed(text))
        return QString();
    return QStringLiteral("drawn as \"%1\"").arg(drawn);
}

// Whether part lies in a scroll area inside cell, which keeps what it does not show in reach.
inline bool scrolledIn(const QWidget *part, const QWidget *cell)
{
    for (const QWidget *up = part->parentWidget(); up && up != cell; up = up->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea *>(up))
            return true;
    }
    return false;
}

} // namespace cutcells

// Whether the view lays its cells out as a table, a tree or a list of lines (not icons that flow).
inline bool viewOfLines(const QAbstractItemView *view)
{
    const auto *list = qobject_cast<const QListView *>(view);
    return qobject_cast<const QTableView *>(view) || qobject_cast<const QTreeView *>(view)
        || (list && list->viewMode() == QListView::ListMode && list->flow() == QListView::TopToBottom);
}

// The shown views of lines with a model inside root, root included.
inline QList<QAbstractItemView *> shownViewsOfLines(QWidget *root)
{
    QList<QAbstractItemView *> views = root->findChildren<QAbstractItemView *>();
    if (auto *self = qobject_cast<QAbstractItemView *>(root))
        views.prepend(self);
    views.erase(std::remove_if(views.begin(), views.end(),
                               [](const QAbstractItemView *view) {
                                   return !view->isVisible() || !view->model() || !viewOfLines(view);
                               }),
                views.end());
    return views;
}

// Every shown cell of a table, tree or list inside root (root included) that shows its text cut, with the view's name,
// the cell's row and column and its whole text. A cell that holds a widget is left to the checks of that widget.
inline QStringList cutCells(QWidget *root)
{
    QStringList cut;
    for (QAbstractItemView *view : shownViewsOfLines(root)) {
        const QVector<cellwords::TextRecorder::Run> runs = cellwords::paintedRuns(view->viewport());
        for (const QModelIndex &index : cellwords::shownCells(view)) {
            const QRect cell = view->visualRect(index);
            const QString text = cutcells::displayedText(view, index);
            if (cutcells::printed(text).isEmpty() || view->indexWidget(index) || cell.width() <= 0
                || !view->viewport()->rect().intersects(cell))
                continue;
            const QString why = cutcells::whyCut(runs, cell, text);
            if (!why.isEmpty())
                cut.append(QStringLiteral("%1 %2 row %3 column %4 \"%5\": %6 px wide, %7")
                               .arg(QLatin1String(view->metaObject()->className()), view->objectName())
                               .arg(index.row())
                               .arg(index.column())
                               .arg(text)
                               .arg(cell.width())
                               .arg(why));
        }
    }
    return cut;
}

// Every shown control in a cell widget of a table, tree or list inside root (root included) that stands out of the cell
// widget, which the view cuts at its cell: a column narrower than what its cell holds ("Unreach" of "Unreachable").
inline QStringList cutCellWidgets(QWidget *root)
{
    QStringList cut;
    for (QAbstractItemView *view : shownViewsOfLines(root)) {
        for (const QModelIndex &index : cellwords::shownCells(view)) {
            QWidget *cell = view->indexWidget(index);
            // A cell that scrolls (a strip of samples) shows the rest of its contents when scrolled.
            if (!cell || !cell->isVisible() || qobject_cast<QAbstractScrollArea *>(cell))
                continue;
            for (QWidget *part : cell->findChildren<QWidget *>()) {
                if (!part->isVisible() || part->isWindow() || part->width() <= 0 || cutcells::scrolledIn(part, cell))
                    continue;
                const QRect placed(part->mapTo(cell, QPoint(0, 0)), part->size());
                if (!cell->rect().contains(placed))
                    cut.append(QStringLiteral("%1 %2 row %3 column %4: %5 %6 at %7..%8 in a cell of %9 px")
                                   .arg(QLatin1String(view->metaObject()->className()), view->objectName())
                                   .arg(index.row())
                                   .arg(index.column())
                                   .arg(QLatin1String(part->metaObject()->className()), part->objectName())
                                   .arg(placed.left())
                                   .arg(placed.right() + 1)
                                   .arg(cell->width()));
            }
        }
    }
    return cut;
}

// Every shown list inside root (root included) that scrolls sideways: its entries are wider than it, and a scroll bar
// along its foot brings their ends into sight one at a time.
inline QStringList sidewaysScrollingLists(QWidget *root)
{
    QStringList scrolling;
    QList<QListView *> lists = root->findChildren<QListView *>();
    if (auto *self = qobject_cast<QListView *>(root))
        lists.prepend(self);
    for (QListView *list : lists) {
        const QScrollBar *bar = list->horizontalScrollBar();
        if (list->isVisible() && viewOfLines(list) && bar->isVisible() && bar->maximum() > bar->minimum())
            scrolling.append(QStringLiteral("%1 %2: its entries need %3 px more than its %4 px, it scrolls sideways")
                                 .arg(QLatin1String(list->metaObject()->className()), list->objectName())
                                 .arg(bar->maximum() - bar->minimum())
                                 .arg(list->viewport()->width()));
    }
    return scrolling;
}

} // namespace kavrin::test

// Asks the page column, while a page is shown, for the width one of the page's tables needs to show its columns whole.
#include "outputformat/columnroom.h"

#include "outputformat/wrappingheader.h"

#include "workspace/pagecolumn.h"

#include <QEvent>
#include <QHeaderView>
#include <QLayout>
#include <QMetaObject>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <algorithm>

namespace dravel::om {

namespace {

constexpr int manyLines = 1000;

// The cell's text as its delegate draws it: one that keeps words whole marks where its lines may break.
QString drawnText(const QTableWidget *table, int row, int column)
{
    const QModelIndex index = table->model()->index(row, column);
    const QVariant value = index.data(Qt::DisplayRole);
    const auto *delegate = qobject_cast<const QStyledItemDelegate *>(table->itemDelegateForColumn(column));
    if (!delegate)
        delegate = qobject_cast<const QStyledItemDelegate *>(table->itemDelegate());
    return delegate ? delegate->displayText(value, table->locale()) : value.toString();
}

// The width the table needs with the wrapped columns as narrow as their widest words, or, with onOneLine, as wide as
// their texts on one line; wrappedWidth gets the width each wrapped column then needs.
int tableWidth(const QTableWidget *table, const QList<int> &wrapped, bool onOneLine, int *wrappedWidth)
{
    const QHeaderView *header = table->horizontalHeader();
    // The room an item view cell leaves around its text.
    const int margin = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
    const QFontMetrics metrics = table->fontMetrics();
    int width = 2 * table->frameWidth();
    // A table taller than its room takes its scroll bar off its columns' width. Counted whether shown or not: rows
    // that stop wrapping in the wider column can take the bar away, and the column must not shrink for that.
    if (table->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        width += table->verticalScrollBar()->sizeHint().width();
    int widestWrapped = 0;
    for (int column = 0; column < table->columnCount(); ++column) {
        if (table->isColumnHidden(column))
            continue;
        const bool wraps = wrapped.contains(column);
        const bool narrowest = wraps && !onOneLine;
        // A column of a fixed width keeps it whatever its cells need.
        int needed = !wraps && header->sectionResizeMode(column) == QHeaderView::Fixed
            ? std::max(header->sectionSizeHint(column), header->sectionSize(column))
            : header->sectionSizeHint(column);
        for (int row = 0; row < table->rowCount(); ++row) {
            if (const QWidget *cell = table->cellWidget(row, column)) {
                needed = std::max(needed, narrowest ? cell->minimumSizeHint().width() : cell->sizeHint().width());
            } else if (const QTableWidgetItem *item = table->item(row, column); item && !item->text().isEmpty()) {
                const QString shown = drawnText(table, row, column);
                const int text
                    = narrowest ? readableWidthForLines(metrics, shown, manyLines) : metrics.horizontalAdvance(shown);
                // One pixel more: the stretched columns share the room to whole pixels.
                needed = std::max(needed, text + margin + (wraps ? 1 : 0));
            }
        }
        if (wraps)
            widestWrapped = std::max(widestWrapped, needed);
        else
            width += needed;
    }
    // The wrapped columns stretch alike: each gets the room the widest of them needs.
    if (wrappedWidth)
        *wrappedWidth = widestWrapped;
    return width + widestWrapped * static_cast<int>(wrapped.size());
}

} // namespace

int tableWidthForColumns(const QTableWidget *table, const QList<int> &wrapped)
{
    return tableWidth(table, wrapped, false, nullptr);
}

int tableWidthForColumns(const QTableWidget *table, const QList<int> &wrapped, int *wrappedWidth)
{
    return tableWidth(table, wrapped, false, wrappedWidth);
}

int tableWidthOnOneLine(const QTableWidget *table, const QList<int> &wrapped)
{
    return tableWidth(table, wrapped, true, nullptr);
}

ColumnRoom::ColumnRoom(QTableWidget *table, const QList<int> &wrapped, QWidget *page)
    : QObject(page)
    , m_table(table)
    , m_wrapped(wrapped)
    , m_page(page)
{
    page->installEventFilter(this);
    table->installEventFilter(this);
    QAbstractItemModel *model = table->model();
    connect(model, &QAbstractItemModel::rowsInserted, this, &ColumnRoom::refitLater);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &ColumnRoom::refitLater);
    connect(model, &QAbstractItemModel::dataChanged, this, &ColumnRoom::refitLater);
    connect(model, &QAbstractItemModel::headerDataChanged, this, &ColumnRoom::refitLater);
}

bool ColumnRoom::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_table && event->type() == QEvent::Resize)
        refitLater();
    if (watched == m_page) {
        if (event->type() == QEvent::Show || event->type() == QEvent::LanguageChange)
            refitLater();
        else if (event->type() == QEvent::Hide)
            askForWidth(0);
    }
    return QObject::eventFilter(watched, event);
}

void ColumnRoom::refitLater()
{
    if (m_refitQueued)
        return;
    m_refitQueued = true;
    QMetaObject::invokeMethod(this, &ColumnRoom::refit, Qt::QueuedConnection);
}

int ColumnRoom::roomAroundTable()
{
    if (m_table->isVisible() && m_table->width() > 0) {
        m_roomAround = m_page->width() - m_table->width();
        return m_roomAround;
    }
    if (m_roomAround >= 0)
        return m_roomAround;
    // The table's tab is not the one shown and has never been: every tab of a tab widget gets the width of the one
    // shown, and the table spans its tab inside the tab's margins.
    for (QWidget *tab = m_table; tab && tab != m_page; tab = tab->parentWidget()) {
        auto *stack = qobject_cast<QStackedWidget *>(tab->parentWidget());
        if (!stack || !stack->currentWidget() || stack->currentWidget()->width() <= 0)
            continue;
        const QMargins margins = tab->layout() ? tab->layout()->contentsMargins() : QMargins();
        return m_page->width() - stack->currentWidget()->width() + margins.left() + margins.right();
    }
    return -1;
}

void ColumnRoom::refit()
{
    m_refitQueued = false;
    if (!m_page->isVisible())
        return;
    const int around = roomAroundTable();
    if (around < 0)
        return;
    int wrappedWidth = 0;
    const int needed = tableWidthForColumns(m_table, m_wrapped, &wrappedWidth);
    // Where the workspace has the room, the names stand on one line; where it has not, they wrap between words.
    askForWidth(std::max(needed, tableWidthOnOneLine(m_table, m_wrapped)) + around);
    // A column that cannot give the table all it asks for leaves the wrapped columns as wide as their words and
    // lets the table scroll sideways, rather than squeezing them into slivers.
    const bool roomy = m_table->width() >= needed;
    QHeaderView *header = m_table->horizontalHeader();
    for (const int column : qAsConst(m_wrapped)) {
        header->setSectionResizeMode(column, roomy ? QHeaderView::Stretch : QHeaderView::Interactive);
        if (!roomy)
            header->resizeSection(column, wrappedWidth);
    }
}

void ColumnRoom::askForWidth(int width)
{
    pagecolumn::askForWidth(m_page, width);
}

} // namespace dravel::om

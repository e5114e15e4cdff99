// The accessible interface of the program's tables and lists, whose rows and cells hold the widgets shown in them.
#include "widgets/itemviewaccessible.h"

#include "widgets/controllook.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTableView>
#include <QTableWidget>

namespace {

using Part = ItemViewAccessible::Part;

quint64 partKey(Part part, int row, int column)
{
    return (quint64(part) << 62) | (quint64(quint32(row) & 0x7fffffffu) << 31) | quint64(quint32(column) & 0x7fffffffu);
}

QRect globalRect(const QWidget *widget, const QRect &rect)
{
    return QRect(widget->mapToGlobal(rect.topLeft()), rect.size());
}

// The texts a row's or cell's widget shows, in the order it lays them out: what a row that has no text of its own
// reads as.
QString shownTexts(const QWidget *widget)
{
    QList<const QLabel *> labels;
    if (const auto *self = qobject_cast<const QLabel *>(widget))
        labels.append(self);
    for (const QLabel *label : widget->findChildren<QLabel *>())
        labels.append(label);
    QStringList texts;
    for (const QLabel *label : qAsConst(labels)) {
        if (label->isHidden() || !label->isVisibleTo(widget->window()))
            continue;
        const QString text = controllook::readText(label);
        if (!text.isEmpty())
            texts.append(text);
    }
    return texts.join(QLatin1Char(' '));
}

// One child of a table or list: a cell (a list's row), a column's or row's caption, or a table's corner.
class ItemPartAccessible : public QAccessibleInterface,
                           public QAccessibleTableCellInterface,
                           public QAccessibleActionInterface
{
public:
    ItemPartAccessible(QAbstractItemView *view, Part part, int row, int column)
        : m_view(view)
        , m_part(part)
        , m_row(row)
        , m_column(column)
    {
        if (part == Part::Cell && owner())
            m_index = owner()->modelIndex(row, column);
    }

    // Whether this part still stands where it was made: a cell's index moves or goes with its rows.
    bool standsAt(int row, int column) const
    {
        if (!isValid())
            return false;
        if (m_part != Part::Cell)
            return m_row == row && m_column == column;
        return m_index == owner()->modelIndex(row, column);
    }

    bool isValid() const override
    {
        if (!m_view || !m_view->model())
            return false;
        switch (m_part) {
        case Part::Cell:
            return m_index.isValid();
        case Part::ColumnCaption:
            return m_column < m_view->model()->columnCount(m_view->rootIndex());
        case Part::RowCaption:
            return m_row < m_view->model()->rowCount(m_view->rootIndex());
        case Part::Corner:
            return true;
        }
        return false;
    }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_view && m_view->window() ? m_view->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_view.data()); }

    QAccessibleInterface *child(int index) const override
    {
        QWidget *shown = shownWidget();
        return index == 0 && shown ? QAccessible::queryAccessibleInterface(shown) : nullptr;
    }
    int childCount() const override { return shownWidget() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        QWidget *shown = shownWidget();
        return child && shown && child->object() == shown ? 0 : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        QWidget *shown = shownWidget();
        if (!shown || !globalRect(shown, shown->rect()).contains(x, y))
            return nullptr;
        return QAccessible::queryAccessibleInterface(shown);
    }

    QString text(QAccessible::Text type) const override
    {
        if (!isValid())
            return QString();
        const QAbstractItemModel *model = m_view->model();
        switch (m_part) {
        case Part::Corner:
            return QString();
        case Part::ColumnCaption:
        case Part::RowCaption: {
            const Qt::Orientation orientation = m_part == Part::ColumnCaption ? Qt::Horizontal : Qt::Vertical;
            const int section = m_part == Part::ColumnCaption ? m_column : m_row;
            if (type == QAccessible::Name) {
                const QString said = model->headerData(section, orientation, Qt::AccessibleTextRole).toString();
                return said.isEmpty() ? model->headerData(section, orientation, Qt::DisplayRole).toString() : said;
            }
            if (type == QAccessible::Description)
                return model->headerData(section, orientation, Qt::AccessibleDescriptionRole).toString();
            return QString();
        }
        case Part::Cell:
            break;
        }
        if (type == QAccessible::Name) {
            const QString said = m_index.data(Qt::AccessibleTextRole).toString();
            if (!said.isEmpty())
                return said;
            if (QWidget *shown = shownWidget()) {
                const QString texts = shown->accessibleName().isEmpty() ? shownTexts(shown) : shown->accessibleName();
                if (!texts.isEmpty())
                    return texts;
            }
            return m_index.data(Qt::DisplayRole).toString();
        }
        if (type == QAccessible::Description) {
            const QString said = m_index.data(Qt::AccessibleDescriptionRole).toString();
            return said.isEmpty() ? m_index.data(Qt::ToolTipRole).toString() : said;
        }
        return QString();
    }
    void setText(QAccessible::Text, const QString &) override { }

    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        if (m_part == Part::Cell)
            return globalRect(m_view->viewport(), m_view->visualRect(m_index));
        QHeaderView *columns = tableView() ? tableView()->horizontalHeader() : nullptr;
        QHeaderView *rows = tableView() ? tableView()->verticalHeader() : nullptr;
        if (!columns || !rows)
            return QRect();
        switch (m_part) {
        case Part::Cell:
            break;
        case Part::ColumnCaption:
            return globalRect(columns->viewport(),
                              QRect(columns->sectionViewportPosition(m_column), 0, columns->sectionSize(m_column),
                                    columns->height()));
        case Part::RowCaption:
            return globalRect(rows->viewport(),
                              QRect(0, rows->sectionViewportPosition(m_row), rows->width(), rows->sectionSize(m_row)));
        case Part::Corner:
            return globalRect(m_view, QRect(rows->x(), columns->y(), rows->width(), columns->height()));
        }
        return QRect();
    }

    QAccessible::Role role() const override
    {
        switch (m_part) {
        case Part::Cell:
            return owner() && owner()->isTable() ? QAccessible::Cell : QAccessible::ListItem;
        case Part::ColumnCaption:
            return QAccessible::ColumnHeader;
        case Part::RowCaption:
            return QAccessible::RowHeader;
        case Part::Corner:
            return QAccessible::Pane;
        }
        return QAccessible::NoRole;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        if (!m_view->isEnabled())
            state.disabled = true;
        if (m_part != Part::Cell) {
            // A table always has its captions; a hidden header's are not shown.
            const QTableView *table = tableView();
            const bool columns = table && !table->horizontalHeader()->isHidden();
            const bool rows = table && !table->verticalHeader()->isHidden();
            state.invisible = m_part == Part::ColumnCaption ? !columns
                : m_part == Part::RowCaption                ? !rows
                                                            : !(columns && rows);
            return state;
        }
        const Qt::ItemFlags flags = m_index.flags();
        if (!(flags & Qt::ItemIsEnabled))
            state.disabled = true;
        if (hidden())
            state.invisible = true;
        else if (!m_view->viewport()->rect().intersects(m_view->visualRect(m_index)))
            state.offscreen = true;
        if ((flags & Qt::ItemIsSelectable) && m_view->selectionMode() != QAbstractItemView::NoSelection) {
            state.selectable = true;
            state.selected = isSelected();
        }
        if (m_view->focusPolicy() != Qt::NoFocus) {
            state.focusable = true;
            state.focused = m_view->hasFocus() && m_view->currentIndex() == QModelIndex(m_index);
        }
        if (flags & Qt::ItemIsUserCheckable) {
            state.checkable = true;
            const auto check = Qt::CheckState(m_index.data(Qt::CheckStateRole).toInt());
            state.checked = check == Qt::Checked;
            state.checkStateMixed = check == Qt::PartiallyChecked;
        }
        if ((flags & Qt::ItemIsEditable) && m_view->editTriggers() != QAbstractItemView::NoEditTriggers)
            state.editable = true;
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface && m_part == Part::Cell)
            return static_cast<QAccessibleTableCellInterface *>(this);
        if (type == QAccessible::ActionInterface && m_part == Part::Cell)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    bool isSelected() const override
    {
        return m_part == Part::Cell && isValid() && m_view->selectionModel()
            && m_view->selectionModel()->isSelected(m_index);
    }
    QList<QAccessibleInterface *> columnHeaderCells() const override
    {
        QAccessibleInterface *caption = owner() && owner()->showsColumnCaptions()
            ? owner()->child(owner()->childIndexOf(Part::ColumnCaption, 0, m_column))
            : nullptr;
        return caption ? QList<QAccessibleInterface *> { caption } : QList<QAccessibleInterface *> {};
    }
    QList<QAccessibleInterface *> rowHeaderCells() const override
    {
        QAccessibleInterface *caption = owner() && owner()->showsRowCaptions()
            ? owner()->child(owner()->childIndexOf(Part::RowCaption, m_row, 0))
            : nullptr;
        return caption ? QList<QAccessibleInterface *> { caption } : QList<QAccessibleInterface *> {};
    }
    int columnIndex() const override { return m_column; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override
    {
        return tableView() && isValid() ? qMax(1, tableView()->columnSpan(m_index.row(), m_index.column())) : 1;
    }
    int rowExtent() const override
    {
        return tableView() && isValid() ? qMax(1, tableView()->rowSpan(m_index.row(), m_index.column())) : 1;
    }
    QAccessibleInterface *table() const override { return parent(); }

    QStringList actionNames() const override
    {
        if (m_part == Part::Cell && isValid() && (m_index.flags() & Qt::ItemIsUserCheckable)
            && (m_index.flags() & Qt::ItemIsEnabled))
            return { toggleAction() };
        return {};
    }
    void doAction(const QString &actionName) override
    {
        if (actionName != toggleAction() || actionNames().isEmpty())
            return;
        const bool checked = Qt::CheckState(m_index.data(Qt::CheckStateRole).toInt()) == Qt::Checked;
        m_view->model()->setData(m_index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    // The view's interface, which made this part.
    ItemViewAccessible *owner() const
    {
        return m_view ? static_cast<ItemViewAccessible *>(QAccessible::queryAccessibleInterface(m_view.data()))
                      : nullptr;
    }
    QTableView *tableView() const { return qobject_cast<QTableView *>(m_view.data()); }
    bool hidden() const
    {
        if (QTableView *view = tableView())
            return view->isRowHidden(m_index.row()) || view->isColumnHidden(m_index.column());
        if (auto *list = qobject_cast<QListView *>(m_view.data()))
            return list->isRowHidden(m_index.row());
        return false;
    }
    QWidget *shownWidget() const
    {
        if (m_part != Part::Cell || !isValid())
            return nullptr;
        QWidget *shown = m_view->indexWidget(m_index);
        return shown && !shown->isHidden() ? shown : nullptr;
    }

    QPointer<QAbstractItemView> m_view;
    Part m_part;
    int m_row;
    int m_column;
    QPersistentModelIndex m_index;
};

} // namespace

ItemViewAccessible::ItemViewAccessible(QAbstractItemView *view)
    : QAccessibleWidget(view, qobject_cast<QTableView *>(view) ? QAccessible::Table : QAccessible::List)
{ }

ItemViewAccessible::~ItemViewAccessible()
{
    dropParts();
}

QAbstractItemView *ItemViewAccessible::view() const
{
    return qobject_cast<QAbstractItemView *>(object());
}

bool ItemViewAccessible::isTable() const
{
    return qobject_cast<QTableView *>(view()) != nullptr;
}

bool ItemViewAccessible::showsColumnCaptions() const
{
    return isTable();
}

bool ItemViewAccessible::showsRowCaptions() const
{
    return isTable();
}

QAccessible::Role ItemViewAccessible::role() const
{
    return isTable() ? QAccessible::Table : QAccessible::List;
}

QAccessible::State ItemViewAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (const QAbstractItemView *shown = view()) {
        state.multiSelectable = shown->selectionMode() == QAbstractItemView::MultiSelection;
        state.extSelectable = shown->selectionMode() == QAbstractItemView::ExtendedSelection
            || shown->selectionMode() == QAbstractItemView::ContiguousSelection;
    }
    return state;
}

QModelIndex ItemViewAccessible::modelIndex(int row, int column) const
{
    const QAbstractItemView *shown = view();
    if (!shown || !shown->model() || row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return QModelIndex();
    if (const auto *list = qobject_cast<const QListView *>(shown))
        column = list->modelColumn();
    return shown->model()->index(row, column, shown->rootIndex());
}

int ItemViewAccessible::columnCount() const
{
    const QAbstractItemView *shown = view();
    if (!shown || !shown->model())
        return 0;
    return isTable() ? shown->model()->columnCount(shown->rootIndex()) : 1;
}

int ItemViewAccessible::rowCount() const
{
    const QAbstractItemView *shown = view();
    return shown && shown->model() ? shown->model()->rowCount(shown->rootIndex()) : 0;
}

int ItemViewAccessible::childCount() const
{
    if (!isTable())
        return rowCount();
    return (rowCount() + (showsColumnCaptions() ? 1 : 0)) * (columnCount() + (showsRowCaptions() ? 1 : 0));
}

int ItemViewAccessible::childIndexOf(Part part, int row, int column) const
{
    if (!isTable())
        return part == Part::Cell && row >= 0 && row < rowCount() ? row : -1;
    const int top = showsColumnCaptions() ? 1 : 0;
    const int left = showsRowCaptions() ? 1 : 0;
    const int width = columnCount() + left;
    switch (part) {
    case Part::Corner:
        return top && left ? 0 : -1;
    case Part::ColumnCaption:
        return top && column >= 0 && column < columnCount() ? left + column : -1;
    case Part::RowCaption:
        return left && row >= 0 && row < rowCount() ? (row + top) * width : -1;
    case Part::Cell:
        return row >= 0 && row < rowCount() && column >= 0 && column < columnCount()
            ? (row + top) * width + left + column
            : -1;
    }
    return -1;
}

QAccessibleInterface *ItemViewAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    if (!isTable())
        return partInterface(Part::Cell, index, 0);
    const int top = showsColumnCaptions() ? 1 : 0;
    const int left = showsRowCaptions() ? 1 : 0;
    const int width = columnCount() + left;
    if (width <= 0)
        return nullptr;
    const int row = index / width - top;
    const int column = index % width - left;
    if (row < 0)
        return column < 0 ? partInterface(Part::Corner, 0, 0) : partInterface(Part::ColumnCaption, 0, column);
    if (column < 0)
        return partInterface(Part::RowCaption, row, 0);
    return partInterface(Part::Cell, row, column);
}

int ItemViewAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child || child->object())
        return -1;
    for (auto it = m_parts.cbegin(); it != m_parts.cend(); ++it) {
        if (QAccessible::accessibleInterface(it.value()) != child)
            continue;
        const auto part = Part(it.key() >> 62);
        const int row = int((it.key() >> 31) & 0x7fffffffu);
        const int column = int(it.key() & 0x7fffffffu);
        const auto *cell = static_cast<const ItemPartAccessible *>(child);
        return cell->standsAt(row, column) ? childIndexOf(part, row, column) : -1;
    }
    return -1;
}

QAccessibleInterface *ItemViewAccessible::childAt(int x, int y) const
{
    QAbstractItemView *shown = view();
    if (!shown)
        return nullptr;
    const QPoint global(x, y);
    if (auto *table = qobject_cast<QTableView *>(shown)) {
        QHeaderView *columns = table->horizontalHeader();
        if (showsColumnCaptions() && columns->rect().contains(columns->mapFromGlobal(global))) {
            const int section = columns->logicalIndexAt(columns->viewport()->mapFromGlobal(global));
            return section >= 0 ? partInterface(Part::ColumnCaption, 0, section) : nullptr;
        }
        QHeaderView *rows = table->verticalHeader();
        if (showsRowCaptions() && rows->rect().contains(rows->mapFromGlobal(global))) {
            const int section = rows->logicalIndexAt(rows->viewport()->mapFromGlobal(global));
            return section >= 0 ? partInterface(Part::RowCaption, section, 0) : nullptr;
        }
    }
    const QModelIndex index = shown->indexAt(shown->viewport()->mapFromGlobal(global));
    if (!index.isValid() || index.parent() != shown->rootIndex())
        return nullptr;
    return partInterface(Part::Cell, index.row(), isTable() ? index.column() : 0);
}

void *ItemViewAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface *ItemViewAccessible::partInterface(Part part, int row, int column) const
{
    QAbstractItemView *shown = view();
    if (!shown)
        return nullptr;
    const quint64 key = partKey(part, row, column);
    if (const auto kept = m_parts.constFind(key); kept != m_parts.cend()) {
        auto *cell = static_cast<ItemPartAccessible *>(QAccessible::accessibleInterface(kept.value()));
        if (cell && cell->standsAt(row, column))
            return cell;
        if (cell)
            QAccessible::deleteAccessibleInterface(kept.value());
        m_parts.remove(key);
    }
    auto *cell = new ItemPartAccessible(shown, part, row, column);
    if (!cell->isValid()) {
        delete cell;
        return nullptr;
    }
    m_parts.insert(key, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

void ItemViewAccessible::dropParts()
{
    for (const QAccessible::Id id : qAsConst(m_parts)) {
        if (QAccessible::accessibleInterface(id))
            QAccessible::deleteAccessibleInterface(id);
    }
    m_parts.clear();
}

QAccessibleInterface *ItemViewAccessible::caption() const
{
    return nullptr;
}

QAccessibleInterface *ItemViewAccessible::summary() const
{
    return nullptr;
}

QAccessibleInterface *ItemViewAccessible::cellAt(int row, int column) const
{
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return nullptr;
    return partInterface(Part::Cell, row, column);
}

QString ItemViewAccessible::columnDescription(int column) const
{
    const QAbstractItemView *shown = view();
    if (!isTable() || !shown || !shown->model() || column < 0 || column >= columnCount())
        return QString();
    return shown->model()->headerData(column, Qt::Horizontal).toString();
}

QString ItemViewAccessible::rowDescription(int row) const
{
    const QAbstractItemView *shown = view();
    if (!isTable() || !shown || !shown->model() || row < 0 || row >= rowCount())
        return QString();
    return shown->model()->headerData(row, Qt::Vertical).toString();
}

QList<QAccessibleInterface *> ItemViewAccessible::selectedCells() const
{
    QList<QAccessibleInterface *> cells;
    const QAbstractItemView *shown = view();
    if (!shown || !shown->selectionModel())
        return cells;
    for (const QModelIndex &index : shown->selectionModel()->selectedIndexes()) {
        if (index.parent() != shown->rootIndex())
            continue;
        if (QAccessibleInterface *cell = cellAt(index.row(), isTable() ? index.column() : 0))
            cells.append(cell);
    }
    return cells;
}

int ItemViewAccessible::selectedCellCount() const
{
    return selectedCells().size();
}

QList<int> ItemViewAccessible::selectedColumns() const
{
    QList<int> columns;
    const QAbstractItemView *shown = view();
    if (!isTable() || !shown || !shown->selectionModel())
        return columns;
    for (const QModelIndex &index : shown->selectionModel()->selectedColumns())
        columns.append(index.column());
    return columns;
}

QList<int> ItemViewAccessible::selectedRows() const
{
    QList<int> rows;
    const QAbstractItemView *shown = view();
    if (!shown || !shown->selectionModel())
        return rows;
    for (const QModelIndex &index : shown->selectionModel()->selectedRows(isTable() ? 0 : modelIndex(0, 0).column()))
        rows.append(index.row());
    return rows;
}

int ItemViewAccessible::selectedColumnCount() const
{
    return selectedColumns().size();
}

int ItemViewAccessible::selectedRowCount() const
{
    return selectedRows().size();
}

bool ItemViewAccessible::isColumnSelected(int column) const
{
    const QAbstractItemView *shown = view();
    return isTable() && shown && shown->selectionModel() && column >= 0 && column < columnCount()
        && shown->selectionModel()->isColumnSelected(column, shown->rootIndex());
}

bool ItemViewAccessible::isRowSelected(int row) const
{
    const QAbstractItemView *shown = view();
    return shown && shown->selectionModel() && row >= 0 && row < rowCount()
        && shown->selectionModel()->isRowSelected(row, shown->rootIndex());
}

namespace {

// Selects or clears one whole row or column as the view's selection mode allows; false when it allows none.
bool selectLine(QAbstractItemView *view, const QModelIndex &first, const QModelIndex &last, bool select,
                QItemSelectionModel::SelectionFlag whole)
{
    if (!view || !view->selectionModel() || !first.isValid() || !last.isValid()
        || view->selectionMode() == QAbstractItemView::NoSelection)
        return false;
    QItemSelectionModel::SelectionFlags flags = select ? QItemSelectionModel::Select : QItemSelectionModel::Deselect;
    if (select && view->selectionMode() == QAbstractItemView::SingleSelection)
        flags = QItemSelectionModel::ClearAndSelect;
    view->selectionModel()->select(QItemSelection(first, last), flags | whole);
    return true;
}

} // namespace

bool ItemViewAccessible::selectRow(int row)
{
    return selectLine(view(), modelIndex(row, 0), modelIndex(row, columnCount() - 1), true, QItemSelectionModel::Rows);
}

bool ItemViewAccessible::selectColumn(int column)
{
    return isTable()
        && selectLine(view(), modelIndex(0, column), modelIndex(rowCount() - 1, column), true,
                      QItemSelectionModel::Columns);
}

bool ItemViewAccessible::unselectRow(int row)
{
    return selectLine(view(), modelIndex(row, 0), modelIndex(row, columnCount() - 1), false, QItemSelectionModel::Rows);
}

bool ItemViewAccessible::unselectColumn(int column)
{
    return isTable()
        && selectLine(view(), modelIndex(0, column), modelIndex(rowCount() - 1, column), false,
                      QItemSelectionModel::Columns);
}

void ItemViewAccessible::modelChange(QAccessibleTableModelChangeEvent *event)
{
    if (event && event->modelChangeType() == QAccessibleTableModelChangeEvent::DataChanged)
        return;
    dropParts();
}

QAccessibleInterface *ItemViewAccessible::factory(const QString &className, QObject *object)
{
    Q_UNUSED(className)
    if (auto *table = qobject_cast<QTableWidget *>(object))
        return new ItemViewAccessible(table);
    if (auto *list = qobject_cast<QListWidget *>(object))
        return new ItemViewAccessible(list);
    return nullptr;
}

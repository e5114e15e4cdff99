// The table of the discovered-device list.
#include "discovery/equipmentlistwidget.h"

#include "model/commondata.h"

#include <QAbstractItemDelegate>
#include <QEvent>
#include <QHeaderView>
#include <QTimer>

#include <algorithm>

// Keeps a cache of cell widths and sets the column widths from it. Model signals mark rows as
// changed and book a fit; one zero-delay timer then runs fitColumns, which asks naturalColumnWidth
// for each fitted column, and that first measures the cells still marked. Shared columns divide
// what is left of the viewport afterwards. m_cellWidths, m_widthCounts and m_changedRows are
// indexed alike and must move together: a measured width leaves the counts through forgetCell
// before it is dropped. The table also puts off placing cell widgets during a burst of new rows,
// and signals when other rows may have come into view.
EquipmentListWidget::EquipmentListWidget(QWidget *parent)
    : QTableWidget(parent)
{
    if (CommonData::instance().isSmallScreen())
        setStyleSheet(smallScreenStyleSheet());
    connect(model(), &QAbstractItemModel::rowsInserted, this, &EquipmentListWidget::slotRowsInserted);
    connect(model(), &QAbstractItemModel::rowsAboutToBeRemoved, this, &EquipmentListWidget::slotRowsAboutToBeRemoved);
    connect(model(), &QAbstractItemModel::dataChanged, this, &EquipmentListWidget::slotDataChanged);
    // Sent after the removal, unlike the cache update above, so that a listener walking the rows
    // finds the new row count and positions.
    connect(model(), &QAbstractItemModel::rowsRemoved, this, &EquipmentListWidget::signalVisibleRowsChanged);
    // An emptied list no longer matches the column count, so headerWidth refills it with -1 and
    // measures each header again when asked.
    connect(model(), &QAbstractItemModel::headerDataChanged, this, [this] { m_headerWidths.clear(); });
    // A column shown again comes back at the width it had when it was hidden: fit it to what it holds now.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int oldSize, int) {
        // An old size of 0 marks a column that was hidden. Other resizes, such as 120 to 150 set
        // by fitColumns itself, pass by here, so a fit does not book the next one.
        if (oldSize == 0 && (m_fittedColumns.contains(column) || m_sharedColumns.contains(column)))
            scheduleFit();
    });
    connect(model(), &QAbstractItemModel::columnsInserted, this, [this] {
        // The cached rows still have the old number of columns; remeasureRow brings each to the
        // new length and marks it.
        for (int row = 0; row < rowCount(); ++row)
            remeasureRow(row);
    });
}

QString EquipmentListWidget::smallScreenStyleSheet()
{
    return QStringLiteral(
        "QScrollBar:vertical{width:20px;background-color:#060D15;}QScrollBar:horizontal{height:20px;background-color:"
        "#060D15;}QScrollBar::handle:vertical{width:20px;min-height:30px;background:#FFFFFF;border-radius:3px;}"
        "QScrollBar::handle:horizontal{width:20px;background:#FFFFFF;border-radius:3px;}QScrollBar::handle:vertical:"
        "hover,QScrollBar::handle:vertical:pressed,QScrollBar::handle:horizontal:hover,QScrollBar::handle:"
        "horizontal:pressed{background:#2C89FF;}QScrollBar::add-page:horizontal,QScrollBar::sub-page:horizontal,"
        "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background-color:#060D15;}");
}

// The counts are ordered by width, so the last key is the widest cell in use and no row has to be
// searched. With counts of three cells at 80 and one at 120 the cells need 120; a header of 140
// raises the result to 140. A column without measured cells stays at -1 and takes the header's
// width.
int EquipmentListWidget::naturalColumnWidth(int column) const
{
    measureChangedCells();
    int widest = -1;
    if (column >= 0 && column < m_widthCounts.size() && !m_widthCounts.at(column).isEmpty())
        widest = m_widthCounts.at(column).lastKey();
    return qMax(headerWidth(column), widest);
}

void EquipmentListWidget::resizeEvent(QResizeEvent *event)
{
    QTableWidget::resizeEvent(event);
    // Shared columns depend on the viewport's width; fitted ones follow their contents alone and
    // need no new pass.
    if (!m_sharedColumns.isEmpty())
        scheduleFit();
    Q_EMIT signalVisibleRowsChanged();
}

void EquipmentListWidget::showEvent(QShowEvent *event)
{
    QTableWidget::showEvent(event);
    Q_EMIT signalVisibleRowsChanged();
}

void EquipmentListWidget::scrollContentsBy(int dx, int dy)
{
    QTableWidget::scrollContentsBy(dx, dy);
    // Sideways scrolling brings no other rows into view, so listeners are spared it.
    if (dy != 0)
        Q_EMIT signalVisibleRowsChanged();
}

// The first request after a change asks the header, later ones read the stored width. A column
// outside the table is passed straight to the header and not stored.
int EquipmentListWidget::headerWidth(int column) const
{
    if (column < 0 || column >= columnCount())
        return horizontalHeader()->sectionSizeHint(column);
    // Holds after the list was cleared as well as after the column count changed; both start over
    // with every width unknown.
    if (m_headerWidths.size() != columnCount())
        m_headerWidths.fill(-1, columnCount());
    int &width = m_headerWidths[column];
    if (width < 0)
        width = horizontalHeader()->sectionSizeHint(column);
    return width;
}

void EquipmentListWidget::changeEvent(QEvent *event)
{
    QTableWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        m_headerWidths.clear();
        // These widths are found by text alone. Left in place, a text measured in the old font
        // would give its old width again when the rows are remeasured below.
        m_textWidths.clear();
        for (int row = 0; row < rowCount(); ++row)
            remeasureRow(row);
    } else if (event->type() == QEvent::LanguageChange) {
        // The cell widgets take their new texts after the table: measure them once they have.
        QTimer::singleShot(0, this, [this] {
            for (int row = 0; row < rowCount(); ++row)
                remeasureRow(row);
        });
    }
}

void EquipmentListWidget::rowsInserted(const QModelIndex &parent, int start, int end)
{
    // A hidden table hands the insertion to the base class at once; a visible one books a single
    // placement of its cell widgets instead.
    if (!isVisible()) {
        QTableWidget::rowsInserted(parent, start, end);
        return;
    }
    // The base class moves every cell widget after each inserted row, laying out all rows
    // first; a burst of new rows gets one such pass per event-loop turn.
    if (m_editorUpdatePending)
        return;
    m_editorUpdatePending = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the work, so that a row inserted from here on can book another pass.
        m_editorUpdatePending = false;
        updateEditorGeometries();
    });
}

// Replaces the former list. A column no longer in it keeps its present width until something else
// sets it.
void EquipmentListWidget::setFittedColumns(const QVector<int> &columns)
{
    m_fittedColumns = columns;
    scheduleFit();
}

void EquipmentListWidget::setSharedColumns(const QVector<int> &columns)
{
    m_sharedColumns = columns;
    scheduleFit();
}

// The old widths must leave the counts before they are overwritten with -1. The other way round
// they would stay counted, and the column could not become narrower than a cell that is gone. A
// row the cache does not hold is ignored.
void EquipmentListWidget::remeasureRow(int row)
{
    if (row < 0 || row >= m_cellWidths.size())
        return;
    for (int column = 0; column < m_cellWidths.at(row).size(); ++column)
        forgetCell(row, column);
    // Follows a changed column count; forgetCell has run over the old length by then.
    m_cellWidths[row].resize(columnCount());
    m_cellWidths[row].fill(-1);
    m_changedRows.insert(row);
    scheduleFit();
}

void EquipmentListWidget::slotRowsInserted(const QModelIndex &parent, int first, int last)
{
    if (parent.isValid())
        return;
    // Rows behind the new ones move down: shift the rows waiting to be measured with them.
    QSet<int> moved;
    // With rows 2 and 5 waiting and new rows 3 to 4, row 5 becomes 5 + 4 - 3 + 1 = 7 and row 2
    // stays. A new set is filled, since shifting in place could run into numbers not yet visited.
    for (int row : qAsConst(m_changedRows))
        moved.insert(row >= first ? row + last - first + 1 : row);
    m_changedRows = moved;
    // Keeps the cache's row numbers equal to the model's. The -1 entries are not in the counts
    // yet, and forgetCell passes over them.
    m_cellWidths.insert(first, last - first + 1, QVector<int>(columnCount(), -1));
    for (int row = first; row <= last; ++row)
        m_changedRows.insert(row);
    scheduleFit();
}

void EquipmentListWidget::slotRowsAboutToBeRemoved(const QModelIndex &parent, int first, int last)
{
    if (parent.isValid())
        return;
    // The counts hold no row numbers, so each width has to be taken out while the row is still in
    // the cache.
    for (int row = first; row <= last && row < m_cellWidths.size(); ++row) {
        for (int column = 0; column < m_cellWidths.at(row).size(); ++column)
            forgetCell(row, column);
    }
    // The count stops at the last cached row: for rows 6 to 9 with eight rows cached it is 7 - 6 +
    // 1 = 2.
    m_cellWidths.remove(first, qMin(last, m_cellWidths.size() - 1) - first + 1);
    // Removed rows drop out of the waiting set and later ones move up: when rows 3 to 4 go, row 6
    // becomes 4, row 2 stays and row 3 is left out.
    QSet<int> moved;
    for (int row : qAsConst(m_changedRows)) {
        if (row < first)
            moved.insert(row);
        else if (row > last)
            moved.insert(row - (last - first + 1));
    }
    m_changedRows = moved;
    scheduleFit();
}

void EquipmentListWidget::slotDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    // Just the reported cells are forgotten. The row is marked as a whole, but measuring skips its
    // cells that still have a width, so a changed text costs one measurement.
    for (int row = topLeft.row(); row <= bottomRight.row() && row < m_cellWidths.size(); ++row) {
        for (int column = topLeft.column(); column <= bottomRight.column(); ++column)
            forgetCell(row, column);
        m_changedRows.insert(row);
    }
    scheduleFit();
}

void EquipmentListWidget::forgetCell(int row, int column)
{
    if (row < 0 || row >= m_cellWidths.size() || column < 0 || column >= m_cellWidths.at(row).size())
        return;
    int &width = m_cellWidths[row][column];
    // A cell at -1 was not counted, or has been taken out already; counting it down again would
    // make the counts wrong.
    if (width < 0 || column >= m_widthCounts.size())
        return;
    QMap<int, int> &counts = m_widthCounts[column];
    // An entry must go when its count reaches 0, because naturalColumnWidth takes the last key
    // whatever its count. With three cells at 80 and one at 120, changing the wide cell removes
    // 120, and 80 is the widest again.
    if (--counts[width] <= 0)
        counts.remove(width);
    width = -1;
}

// Fills in each unknown width of the waiting rows and counts it once, the counterpart of
// forgetCell. With no row waiting it returns at once, so asking for many column widths in a row
// measures at most once.
void EquipmentListWidget::measureChangedCells() const
{
    if (m_changedRows.isEmpty())
        return;
    const int columns = columnCount();
    if (m_widthCounts.size() < columns)
        m_widthCounts.resize(columns);
    for (int row : qAsConst(m_changedRows)) {
        if (row < 0 || row >= m_cellWidths.size())
            continue;
        QVector<int> &widths = m_cellWidths[row];
        widths.resize(columns);
        for (int column = 0; column < columns; ++column) {
            if (widths.at(column) >= 0)
                continue;
            widths[column] = measureCell(row, column);
            ++m_widthCounts[column][widths.at(column)];
        }
    }
    m_changedRows.clear();
}

int EquipmentListWidget::cellWidgetInset(const QModelIndex &index) const
{
    // The delegate places a cell widget inside the cell's padding, which the style sheet sets.
    if (!m_insetProbe)
        m_insetProbe = std::make_unique<QWidget>();
    QStyleOptionViewItem option = viewOptions();
    option.rect = QRect(0, 0, 1000, verticalHeader()->defaultSectionSize());
    itemDelegate(index)->updateEditorGeometry(m_insetProbe.get(), option, index);
    // The probe is placed in a cell 1000 wide, and what it lacks is the inset: placed 980 wide, it
    // gives 20. A probe wider than the cell counts as no inset.
    return qMax(0, option.rect.width() - m_insetProbe->width());
}

// The width QTableView::sizeHintForColumn takes for one cell: the delegate's hint, that of a
// cell widget within its own bounds, and the grid line.
int EquipmentListWidget::measureCell(int row, int column) const
{
    const QModelIndex index = model()->index(row, column);
    int hint = 0;
    QWidget *widget = indexWidget(index);
    if (widget) {
        // A layout honours a widget's minimum and maximum over its hint, so the hint is brought
        // between the two before the padding is added.
        hint = qBound(widget->minimumSize().width(), widget->sizeHint().width(), widget->maximumSize().width())
            + cellWidgetInset(index);
    }
    // The list's items differ only by their texts: one measurement per text and column.
    const QString text = index.data(Qt::DisplayRole).toString();
    // A cell widget, an icon or a font of its own can make two cells with the same text differ in
    // width, so such cells neither read nor fill the text cache.
    const bool plainItem = !widget && !index.data(Qt::DecorationRole).isValid() && !index.data(Qt::FontRole).isValid();
    if (plainItem && column < m_textWidths.size()) {
        const auto known = m_textWidths.at(column).constFind(text);
        if (known != m_textWidths.at(column).constEnd())
            return known.value();
    }
    // The item under a cell widget has a hint too; the wider of the two counts.
    hint = qMax(hint, itemDelegate(index)->sizeHint(viewOptions(), index).width());
    hint += showGrid() ? 1 : 0;
    if (plainItem) {
        if (m_textWidths.size() <= column)
            m_textWidths.resize(column + 1);
        m_textWidths[column].insert(text, hint);
    }
    return hint;
}

void EquipmentListWidget::scheduleFit()
{
    // One booked fit serves every change made before it runs, and without fitted or shared columns
    // there is nothing to book.
    if (m_fitPending || (m_fittedColumns.isEmpty() && m_sharedColumns.isEmpty()))
        return;
    m_fitPending = true;
    QTimer::singleShot(0, this, &EquipmentListWidget::fitColumns);
}

void EquipmentListWidget::fitColumns()
{
    // Cleared first, so that a change arriving during the fit books a new one.
    m_fitPending = false;
    for (int column : qAsConst(m_fittedColumns)) {
        const int width = naturalColumnWidth(column);
        // Hidden columns are left alone; when one is shown again, the sectionResized handler books
        // its fit.
        if (!isColumnHidden(column) && columnWidth(column) != width)
            setColumnWidth(column, width);
    }
    // Comes last because it subtracts the widths the fitted columns have just been given.
    shareRoom();
}

// With a viewport of 1000 and other columns taking 400, 600 is left for three shared ones needing
// 300, 100 and 100. The even share is 200, so the first takes its 300; the other two then share
// 300 and get 150 each.
void EquipmentListWidget::shareRoom()
{
    QVector<int> open;
    int room = viewport()->width();
    for (int column = 0; column < columnCount(); ++column) {
        if (isColumnHidden(column))
            continue;
        if (m_sharedColumns.contains(column))
            open.append(column);
        else
            room -= columnWidth(column);
    }
    // A column that needs more than an even share of what is left takes what it needs; the others share the rest.
    QMap<int, int> widths;
    for (bool settled = false; !settled && !open.isEmpty();) {
        settled = true;
        const int share = room / open.size();
        for (int i = 0; i < open.size(); ++i) {
            const int natural = naturalColumnWidth(open.at(i));
            if (natural > share) {
                widths.insert(open.at(i), natural);
                room -= natural;
                open.remove(i);
                settled = false;
                // Room and share have changed, so the remaining columns are checked again from the
                // start. Each such pass takes one column out, which ends the loop.
                break;
            }
        }
    }
    for (int i = 0; i < open.size(); ++i) {
        // The last takes what rounding leaves, so that no strip stays right of the last column.
        const int share = room / open.size();
        // Three columns sharing 500 get 166, 166 and 500 - 166 * 2 = 168.
        widths.insert(open.at(i), i + 1 == open.size() ? room - share * (open.size() - 1) : share);
    }
    // Short of room by a few pixels (the columns that give way are chosen from the window's width), the widest
    // gives them, wrapping its text, rather than the table scrolling sideways.
    if (room < 0 && !widths.isEmpty()) {
        // Room is negative here, so adding it narrows the column: a widest of 240 with room -6
        // becomes 234, though not less than the header's minimum section size.
        auto widest = std::max_element(widths.begin(), widths.end());
        *widest = qMax(horizontalHeader()->minimumSectionSize(), *widest + room);
    }
    for (auto it = widths.cbegin(); it != widths.cend(); ++it) {
        if (columnWidth(it.key()) != it.value())
            setColumnWidth(it.key(), it.value());
    }
}

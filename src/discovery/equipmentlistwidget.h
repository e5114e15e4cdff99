// The table of the discovered-device list.
#pragma once

#include <QHash>
#include <QMap>
#include <QSet>
#include <QTableWidget>
#include <QVector>

#include <memory>

// Column widths come from a cache of cell widths: a cell is measured once after it changes,
// never again while it stays as it is, so a list of hundreds of sensors fills without
// re-measuring every row for every new one.
class EquipmentListWidget : public QTableWidget
{
    Q_OBJECT
public:
    explicit EquipmentListWidget(QWidget *parent = nullptr);

    // The scroll-bar style of tables on small screens.
    static QString smallScreenStyleSheet();

    // The width a column needs for its header and cells, whether it is shown or not.
    int naturalColumnWidth(int column) const;

    // Columns sized to their contents (their sections must not stretch): their widths follow
    // naturalColumnWidth, set at most once per event-loop turn.
    void setFittedColumns(const QVector<int> &columns);
    // Columns that share the room the others leave (their sections must not stretch): as even as their contents let
    // them, none narrower than its naturalColumnWidth, so that a long state or name is not cut for an even look.
    void setSharedColumns(const QVector<int> &columns);
    // Measures a row again; for changes the model does not report, such as new cell widgets.
    void remeasureRow(int row);

Q_SIGNALS:
    // Other rows may have come into view: scrolled, resized, shown or rows removed.
    void signalVisibleRowsChanged();

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void rowsInserted(const QModelIndex &parent, int start, int end) override;

private:
    void slotRowsInserted(const QModelIndex &parent, int first, int last);
    void slotRowsAboutToBeRemoved(const QModelIndex &parent, int first, int last);
    void slotDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void forgetCell(int row, int column);
    // Measures the cells changed since the last call. Const for naturalColumnWidth: the cache
    // is not part of what the table shows.
    void measureChangedCells() const;
    int measureCell(int row, int column) const;
    // How much narrower than its cell a cell widget is placed.
    int cellWidgetInset(const QModelIndex &index) const;
    void scheduleFit();
    void fitColumns();
    void shareRoom();
    // The header's own width hint of a column, measured once per header text and font.
    int headerWidth(int column) const;

    mutable QVector<QVector<int>> m_cellWidths; // [row][column]; -1 until measured
    mutable QVector<QMap<int, int>> m_widthCounts; // per column: cell width -> number of cells
    mutable QSet<int> m_changedRows; // rows with cells to measure
    mutable QVector<int> m_headerWidths; // -1 until measured
    mutable QVector<QHash<QString, int>> m_textWidths; // per column: width of a plain item by its text
    QVector<int> m_fittedColumns;
    QVector<int> m_sharedColumns;
    mutable std::unique_ptr<QWidget> m_insetProbe; // never shown: the delegate places it for cellWidgetInset
    bool m_fitPending = false;
    bool m_editorUpdatePending = false;
};

// The accessible interface of the program's tables and lists, whose rows and cells hold the widgets shown in them.
#pragma once

#include <QAccessibleWidget>
#include <QHash>

class QAbstractItemView;
class QModelIndex;

// Qt's interface of a table or a list leaves out the widgets the view shows in its cells and rows (setCellWidget,
// setItemWidget): the device list's 连接 and 固件升级, a custom logic's three choices, a project row's buttons are
// nowhere in the tree a screen reader walks. This one has the children Qt's has, in Qt's order, so that the view's own
// focus and selection events still name the right one: a table's corner and column captions first, then each row's
// caption before its cells, the captions of a hidden header said to be hidden; a list's rows. A cell or row holds the
// widget shown in it as its one child, and a row that shows a widget and has no text of its own is named by its
// widget's name or the texts it shows. Every index asked for is checked against what the view holds now.
class ItemViewAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit ItemViewAccessible(QAbstractItemView *view);
    ~ItemViewAccessible() override;
    ItemViewAccessible(const ItemViewAccessible &) = delete;
    ItemViewAccessible &operator=(const ItemViewAccessible &) = delete;

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QAccessibleInterface *caption() const override;
    QAccessibleInterface *summary() const override;
    QAccessibleInterface *cellAt(int row, int column) const override;
    int columnCount() const override;
    int rowCount() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedCellCount() const override;
    int selectedColumnCount() const override;
    int selectedRowCount() const override;
    QList<QAccessibleInterface *> selectedCells() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int column) override;
    bool unselectRow(int row) override;
    bool unselectColumn(int column) override;
    // Rows or columns come or go: the cells handed out so far are dropped, and made again when asked for.
    void modelChange(QAccessibleTableModelChangeEvent *event) override;

    // The factory controllook::install adds: the program's table and list widgets get this interface; other views
    // (a combo box's list, a file dialog's) keep Qt's. Qt asks it with each class name of an object, the most derived
    // first.
    static QAccessibleInterface *factory(const QString &className, QObject *object);

    // What one child stands for: a cell (or a list's row), a column's or row's caption, or the table's corner.
    enum class Part { Cell, ColumnCaption, RowCaption, Corner };
    QAbstractItemView *view() const;
    bool isTable() const;
    // Whether its children count a corner and captions: a table's always do, shown or not.
    bool showsColumnCaptions() const;
    bool showsRowCaptions() const;
    // The model index of a table's cell or a list's row, invalid when there is none.
    QModelIndex modelIndex(int row, int column) const;
    // The child index of a part, as the view's own events count it; -1 when it has none.
    int childIndexOf(Part part, int row, int column) const;

private:
    QAccessibleInterface *partInterface(Part part, int row, int column) const;
    void dropParts();

    // Interfaces handed out, by part and place; the accessibility cache owns them, this drops them.
    mutable QHash<quint64, QAccessible::Id> m_parts;
};

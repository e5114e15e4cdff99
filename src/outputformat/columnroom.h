// Asks the page column, while a page is shown, for the width one of the page's tables needs to show its columns whole.
#pragma once

#include <QList>
#include <QObject>

class QTableWidget;
class QWidget;

namespace dravel::om {

// The width the table needs to show every column without scrolling sideways: each caption as its header lays it out,
// each cell on one line, except in the wrapped columns, which need no more than their widest word
// (readableWidthForLines) and their widgets' minimum.
int tableWidthForColumns(const QTableWidget *table, const QList<int> &wrapped);
// As above, and gives the width each wrapped column needs.
int tableWidthForColumns(const QTableWidget *table, const QList<int> &wrapped, int *wrappedWidth);
// The width the table needs to show every column and every cell on one line, the wrapped columns alike.
int tableWidthOnOneLine(const QTableWidget *table, const QList<int> &wrapped);

class ColumnRoom : public QObject
{
    Q_OBJECT

public:
    // Watches the page's showing and hiding and the table's size, rows, cells and captions; owned by the page. It asks
    // the column for the room of every cell on one line; a column that gives less leaves the wrapped columns wrapping
    // between words, and when it cannot give even the room of their widest words, they keep that width and the table
    // scrolls sideways.
    ColumnRoom(QTableWidget *table, const QList<int> &wrapped, QWidget *page);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refitLater();
    void refit();
    // Sets the page's wish for the column's width (0 for none) and lets the column know.
    void askForWidth(int width);
    // What lies between the page's edges and the table's (margins, frames, scroll bars), or -1 before the page has
    // been laid out.
    int roomAroundTable();

    QTableWidget *m_table;
    QList<int> m_wrapped;
    QWidget *m_page;
    int m_roomAround = -1;
    bool m_refitQueued = false;
};

} // namespace dravel::om

// Keeps a page as wide as one of its tables needs to show its columns whole, while the page is shown, so that the
// column the page lies in widens for it.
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

class ColumnRoom : public QObject
{
    Q_OBJECT

public:
    // Watches the page's showing and hiding and the table's rows, cells and captions; owned by the page.
    ColumnRoom(QTableWidget *table, const QList<int> &wrapped, QWidget *page);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refitLater();
    void refit();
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

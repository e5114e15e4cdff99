// Lays the image page's tool bar out in one row when its controls fit and in more rows when the bar is short.
#pragma once

#include <QList>
#include <QObject>
#include <QVector>

class QBoxLayout;
class QHBoxLayout;
class QWidget;

// The bar's controls come in groups that stay together on one row (a caption beside its control, the zoom buttons
// round the zoom list). The groups fill the rows in their order, each row as high as the bar is in one row; a group
// that does not fit beside the ones before it starts the next row. A group may carry an expanding gap after it; a
// row with no such gap keeps its controls at its right end, under those of the first row.
class ImageToolbarRows : public QObject
{
    Q_OBJECT
public:
    struct Group
    {
        QList<QWidget *> widgets;
        bool gapAfter = false;
    };

    // rows: the bar's layout, holding the first row; its items are replaced by the groups' widgets.
    ImageToolbarRows(QWidget *bar, QBoxLayout *rows, QHBoxLayout *firstRow, QList<Group> groups, int rowHeight);
    ~ImageToolbarRows() override;

Q_SIGNALS:
    // The bar's controls have moved to other rows, and the bar may have changed its height.
    void signalRowsChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int groupWidth(const Group &group) const;
    // The row of every group at the given width of the bar's contents.
    QVector<int> rowsFor(int width) const;
    void arrange();
    void fillRows(const QVector<int> &rowOfGroup);
    void emptyRows();

    QWidget *m_bar;
    QBoxLayout *m_rows;
    QList<Group> m_groups;
    const int m_rowHeight;
    int m_spacing;
    QList<QHBoxLayout *> m_rowLayouts;
    QVector<int> m_rowOfGroup;
    bool m_arranging = false;
};

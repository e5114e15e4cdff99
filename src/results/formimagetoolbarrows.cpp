// The image page's tool bar in as many rows as its width needs.
#include "results/formimagetoolbarrows.h"

#include <QBoxLayout>
#include <QEvent>
#include <QWidget>

// Spreads the groups over as many rows as the bar's width needs and sets the bar's height to
// match. The constructor takes over the first row, puts every group on it and then watches the
// bar's events. On a resize or layout request arrange() computes a row for each group with
// rowsFor(), and only when that differs from m_rowOfGroup does it empty and refill the rows.
ImageToolbarRows::ImageToolbarRows(QWidget *bar, QBoxLayout *rows, QHBoxLayout *firstRow, QList<Group> groups,
                                   int rowHeight)
    : QObject(bar)
    , m_bar(bar)
    , m_rows(rows)
    , m_groups(std::move(groups))
    , m_rowHeight(rowHeight)
    , m_spacing(firstRow->spacing())
{
    m_rowLayouts.append(firstRow);
    emptyRows();
    fillRows(QVector<int>(m_groups.size(), 0));
    m_rowOfGroup = QVector<int>(m_groups.size(), 0);
    m_bar->installEventFilter(this);
}

ImageToolbarRows::~ImageToolbarRows() = default;

// Hidden widgets take neither width nor spacing; a group with nothing shown is 0 wide. Two shown
// widgets of 40 and 60 with spacing 6 give 106.
int ImageToolbarRows::groupWidth(const Group &group) const
{
    int width = 0;
    int shown = 0;
    for (QWidget *widget : group.widgets) {
        if (widget->isHidden())
            continue;
        const int wanted = qMax(widget->sizeHint().width(), widget->minimumWidth());
        width += qMin(wanted, widget->maximumWidth());
        ++shown;
    }
    return shown == 0 ? 0 : width + (shown - 1) * m_spacing;
}

// With width 300, spacing 6 and groups of 120, 100 and 90, the first two use 226; the third would
// make 322, so the result is 0, 0, 1. A group wider than the bar still gets a row, since an empty
// row takes whatever comes. A hidden group gets the current row, so each group has an entry.
QVector<int> ImageToolbarRows::rowsFor(int width) const
{
    QVector<int> rowOfGroup;
    int row = 0;
    int used = 0;
    for (const Group &group : m_groups) {
        const int needed = groupWidth(group);
        if (needed > 0) {
            if (used > 0 && used + m_spacing + needed > width) {
                ++row;
                used = 0;
            }
            used += (used > 0 ? m_spacing : 0) + needed;
        }
        rowOfGroup.append(row);
    }
    return rowOfGroup;
}

void ImageToolbarRows::emptyRows()
{
    for (QHBoxLayout *row : qAsConst(m_rowLayouts)) {
        while (QLayoutItem *item = row->takeAt(0))
            delete item; // the widget stays a child of the bar; a gap is made again
    }
}

// Expects rows already emptied by emptyRows(). Row numbers never fall from group to group, so the
// last one gives the count.
void ImageToolbarRows::fillRows(const QVector<int> &rowOfGroup)
{
    const int count = rowOfGroup.isEmpty() ? 1 : rowOfGroup.last() + 1;
    while (m_rowLayouts.size() > count) {
        QHBoxLayout *row = m_rowLayouts.takeLast();
        m_rows->removeItem(row);
        delete row;
    }
    while (m_rowLayouts.size() < count) {
        auto *row = new QHBoxLayout;
        row->setSpacing(m_spacing);
        m_rows->addLayout(row);
        m_rowLayouts.append(row);
    }
    for (int r = 0; r < count; ++r) {
        QHBoxLayout *row = m_rowLayouts[r];
        bool hasGap = false;
        for (int g = 0; g < m_groups.size(); ++g)
            hasGap = hasGap || (rowOfGroup[g] == r && m_groups[g].gapAfter);
        // A stretch in front pushes the controls to the right end.
        if (!hasGap)
            row->addStretch();
        for (int g = 0; g < m_groups.size(); ++g) {
            if (rowOfGroup[g] != r)
                continue;
            for (QWidget *widget : m_groups[g].widgets)
                row->addWidget(widget);
            if (m_groups[g].gapAfter)
                row->addStretch();
        }
    }
    m_bar->setFixedHeight(count * m_rowHeight);
}

void ImageToolbarRows::arrange()
{
    const QMargins margins = m_rows->contentsMargins();
    const QVector<int> rowOfGroup = rowsFor(m_bar->width() - margins.left() - margins.right());
    if (rowOfGroup == m_rowOfGroup)
        return;
    m_rowOfGroup = rowOfGroup;
    // setFixedHeight() can resize the bar at once; the flag keeps that event from starting a
    // second arrangement inside this one.
    m_arranging = true;
    emptyRows();
    fillRows(rowOfGroup);
    m_arranging = false;
    Q_EMIT signalRowsChanged();
}

bool ImageToolbarRows::eventFilter(QObject *watched, QEvent *event)
{
    // A resize, or a control shown, hidden or given a new text (which asks the bar to lay out again).
    if (watched == m_bar && !m_arranging && !m_groups.isEmpty()
        && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        arrange();
    // The event is only observed, so the bar still handles it.
    return QObject::eventFilter(watched, event);
}

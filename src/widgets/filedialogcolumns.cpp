// The program's own file dialog: its language and look, its detail list and side bar fitted to its width.
#include "widgets/filedialogcolumns.h"

#include <QEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QListView>
#include <QScrollBar>
#include <QSplitter>
#include <QTreeView>

namespace filedialogs {
namespace {

// The dialog builds its lists only when it is first shown, and restores their columns from its settings then.
class ColumnFitter : public QObject
{
public:
    explicit ColumnFitter(QFileDialog &dialog)
        : QObject(&dialog)
    { }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *list = watched->findChild<QTreeView *>(QStringLiteral("treeView")))
                fit(*list->header());
            fitSideBar(*static_cast<QWidget *>(watched));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // The side bar of places takes the width of its widest entry, two fifths of the dialog at most, beyond which an
    // entry is shortened in its middle (its tool tip names it whole) rather than the bar scrolling sideways.
    static void fitSideBar(QWidget &dialog)
    {
        auto *bar = dialog.findChild<QListView *>(QStringLiteral("sidebar"));
        auto *splitter = dialog.findChild<QSplitter *>(QStringLiteral("splitter"));
        if (!bar || !bar->model() || !splitter || splitter->count() < 2 || splitter->indexOf(bar) != 0)
            return;
        bar->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        bar->setTextElideMode(Qt::ElideMiddle);
        int widest = 0;
        for (int row = 0; row < bar->model()->rowCount(bar->rootIndex()); ++row)
            widest = qMax(widest, bar->sizeHintForIndex(bar->model()->index(row, 0, bar->rootIndex())).width());
        const int scrollBar = bar->verticalScrollBar()->isVisible() ? bar->verticalScrollBar()->width() : 0;
        const int needed = widest + 2 * (bar->frameWidth() + bar->spacing()) + scrollBar + EntryMargin;
        QList<int> sizes = splitter->sizes();
        const int total = sizes.value(0) + sizes.value(1);
        const int wanted = qMin(needed, qMax(total, dialog.width()) * 2 / 5);
        if (sizes.value(0) >= wanted || total <= wanted)
            return;
        sizes[1] = total - wanted;
        sizes[0] = wanted;
        splitter->setSizes(sizes);
    }
    static constexpr int EntryMargin = 8; // the room the style leaves round an entry's icon and text

    static void fit(QHeaderView &header)
    {
        header.setStretchLastSection(false);
        for (int column = 0; column < header.count(); ++column)
            header.setSectionResizeMode(column, column == 0 ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
    }
};

} // namespace

void useOwnDialog(QFileDialog &dialog)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.installEventFilter(new ColumnFitter(dialog));
}

} // namespace filedialogs

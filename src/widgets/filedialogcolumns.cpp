// A file dialog's detail list that fits its width: the name column takes the room the other columns leave.
#include "widgets/filedialogcolumns.h"

#include <QEvent>
#include <QFileDialog>
#include <QHeaderView>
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
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static void fit(QHeaderView &header)
    {
        header.setStretchLastSection(false);
        for (int column = 0; column < header.count(); ++column)
            header.setSectionResizeMode(column, column == 0 ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
    }
};

} // namespace

void fitDetailColumns(QFileDialog &dialog)
{
    dialog.installEventFilter(new ColumnFitter(dialog));
}

} // namespace filedialogs

// The program's own file dialog: its language and look, its detail list fitted to its width.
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

void useOwnDialog(QFileDialog &dialog)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.installEventFilter(new ColumnFitter(dialog));
}

} // namespace filedialogs

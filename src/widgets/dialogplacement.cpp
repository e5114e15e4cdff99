// Where a dialog opens: centred over its parent when it fits on the screen, else centred on the screen.
#include "widgets/dialogplacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void placeDialogOverParent(QWidget *dialog, QWidget *parent)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    const QRect available = screens.isEmpty() ? QRect() : screens.first()->availableGeometry();
    if (parent) {
        const QPoint origin = parent->mapToGlobal(QPoint(0, 0));
        const int x = origin.x() + (parent->width() - dialog->width()) / 2;
        const int y = origin.y() + (parent->height() - dialog->height()) / 2;
        if (y < available.height() - dialog->height()) {
            dialog->move(x, y);
            return;
        }
    }
    dialog->move((available.width() - dialog->width()) / 2, (available.height() - dialog->height()) / 2);
}

// Where a dialog opens: centred over its parent when it fits on the screen, else centred on the screen.
#include "widgets/dialogplacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QPoint dialogPosition(const QRect &screen, const QRect &anchor, const QSize &dialog)
{
    if (!anchor.isNull()) {
        const int y = anchor.y() + (anchor.height() - dialog.height()) / 2;
        if (y < screen.height() - dialog.height())
            return QPoint(anchor.x() + (anchor.width() - dialog.width()) / 2, y);
    }
    return QPoint((screen.width() - dialog.width()) / 2, (screen.height() - dialog.height()) / 2);
}

void placeDialogOverParent(QWidget *dialog, QWidget *parent)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    const QRect available = screens.isEmpty() ? QRect() : screens.first()->availableGeometry();
    QRect anchor;
    if (parent)
        anchor = QRect(parent->mapToGlobal(QPoint(0, 0)), parent->size());
    dialog->move(dialogPosition(available, anchor, dialog->size()));
}

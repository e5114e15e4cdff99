// Where a dialog opens: centred over its parent when it fits on the screen, else centred on the screen; or inside the
// program's window, shrunk to it.
#include "widgets/dialogplacement.h"

#include "widgets/qframelesshelper.h"
#include "widgets/qframelesswidget.h"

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

QRect dialogGeometryInWindow(const QRect &window, const QSize &dialog, const QSize &minimum, int margin)
{
    const QSize room = (window.size() - QSize(2 * margin, 2 * margin)).expandedTo(QSize(0, 0));
    const QSize size = dialog.boundedTo(room).expandedTo(minimum);
    const int x = window.x() + qMax(0, (window.width() - size.width()) / 2);
    const int y = window.y() + qMax(0, (window.height() - size.height()) / 2);
    return QRect(QPoint(x, y), size);
}

void fitDialogInWindow(QWidget *dialog, QWidget *anchor)
{
    constexpr int WindowMargin = 10;
    const QWidget *window = anchor ? anchor->window() : nullptr;
    if (!window) {
        placeDialogOverParent(dialog, nullptr);
        return;
    }
    QRect frame(window->mapToGlobal(QPoint(0, 0)), window->size());
    // The window's own title bar stays in sight: its buttons are the way out of everything the window shows.
    if (const auto *frameless = qobject_cast<const QFramelessWidget *>(window)) {
        const QWidget *bar = frameless->framelessHelper() ? frameless->framelessHelper()->titleBar() : nullptr;
        if (bar && bar->isVisible())
            frame.setTop(bar->mapToGlobal(QPoint(0, bar->height())).y());
    }
    const QRect placed = dialogGeometryInWindow(frame, dialog->size(), dialog->minimumSizeHint(), WindowMargin);
    if (placed.size() != dialog->size())
        dialog->resize(placed.size());
    dialog->move(placed.topLeft());
}

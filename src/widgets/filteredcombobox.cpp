// Combo box that ignores the mouse wheel, for combo boxes inside scrolling pages.
#include "widgets/filteredcombobox.h"

#include <QEvent>

FilteredComboBox::FilteredComboBox(QWidget *parent)
    : QComboBox(parent)
{
    installEventFilter(this);
}

bool FilteredComboBox::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel) {
        // Accepted as well as filtered, so the wheel neither changes the item nor scrolls the page.
        event->accept();
        return true;
    }
    return QComboBox::eventFilter(watched, event);
}

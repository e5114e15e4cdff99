// The accessible interface of the program's scroll areas, whose children are checked against what the area shows.
#include "widgets/scrollareaaccessible.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

ScrollAreaAccessible::ScrollAreaAccessible(QAbstractScrollArea *area)
    : QAccessibleWidget(area, QAccessible::Client)
{ }

int ScrollAreaAccessible::childCount() const
{
    return int(shownChildren().size());
}

QAccessibleInterface *ScrollAreaAccessible::child(int index) const
{
    const QWidgetList children = shownChildren();
    if (index < 0 || index >= children.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(children.at(index));
}

int ScrollAreaAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child)
        return -1;
    return int(shownChildren().indexOf(qobject_cast<QWidget *>(child->object())));
}

QWidgetList ScrollAreaAccessible::shownChildren() const
{
    QWidgetList children;
    const auto *area = qobject_cast<const QAbstractScrollArea *>(object());
    if (!area)
        return children;
    if (QWidget *viewport = area->viewport())
        children.append(viewport);
    // A scroll bar lies in a container of the area's, which also holds the widgets added beside the bar.
    for (const QScrollBar *bar : { area->horizontalScrollBar(), area->verticalScrollBar() }) {
        if (bar && bar->isVisible() && bar->parentWidget())
            children.append(bar->parentWidget());
    }
    QWidget *corner = area->cornerWidget();
    if (corner && corner->isVisible())
        children.append(corner);
    return children;
}

void ScrollAreaAccessible::install()
{
    static bool installed = false; // GUI thread only
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(&ScrollAreaAccessible::factory);
}

QAccessibleInterface *ScrollAreaAccessible::factory(const QString &className, QObject *object)
{
    // Answering only for these two names leaves every class that Qt gives an interface of its own (asked for by its
    // own name, before these) with Qt's: tables, lists, trees and text edits are scroll areas too.
    if (className != QLatin1String("QScrollArea") && className != QLatin1String("QAbstractScrollArea"))
        return nullptr;
    auto *area = qobject_cast<QAbstractScrollArea *>(object);
    return area ? new ScrollAreaAccessible(area) : nullptr;
}

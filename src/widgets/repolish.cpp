// Restyling a widget after a dynamic property that its style sheet selects on has changed.
#include "widgets/repolish.h"

#include <QString>
#include <QStyle>
#include <QVariant>
#include <QWidget>

void repolish(QWidget *widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

bool setStyleState(QWidget *widget, const char *name, const QVariant &value)
{
    if (widget->property(name) == value)
        return false;
    widget->setProperty(name, value);
    repolish(widget);
    return true;
}

void setStyleSheetIfChanged(QWidget *widget, const QString &styleSheet)
{
    if (widget->styleSheet() != styleSheet)
        widget->setStyleSheet(styleSheet);
}

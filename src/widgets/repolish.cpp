// Restyling a widget after a dynamic property that its style sheet selects on has changed.
#include "widgets/repolish.h"

#include <QStyle>
#include <QWidget>

void repolish(QWidget *widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

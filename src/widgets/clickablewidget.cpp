// Plain widget that emits clicked on a left-button release and honours style-sheet backgrounds.
#include "widgets/clickablewidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

// Left-button releases become clicked, the cursor changes on enter and leave, and painting goes
// through the style.
ClickableWidget::ClickableWidget(QWidget *parent)
    : QWidget(parent)
{ }

void ClickableWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT clicked();
}

void ClickableWidget::enterEvent(QEvent *)
{
    setCursor(Qt::PointingHandCursor);
}

void ClickableWidget::leaveEvent(QEvent *)
{
    setCursor(Qt::ArrowCursor);
}

void ClickableWidget::paintEvent(QPaintEvent *event)
{
    // A QWidget subclass must draw PE_Widget itself for its style-sheet background to appear.
    QStyleOption option;
    option.initFrom(this);
    {
        // This block ends the painter before the base handler runs.
        QPainter painter(this);
        style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    }
    QWidget::paintEvent(event);
}

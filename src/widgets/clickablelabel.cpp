// Label that emits clicked on a left-button release and shows the pointing hand.
#include "widgets/clickablelabel.h"

#include <QMouseEvent>

ClickableLabel::ClickableLabel(QWidget *parent)
    : QLabel(parent)
{ }

void ClickableLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT clicked();
}

void ClickableLabel::enterEvent(QEvent *)
{
    setCursor(Qt::PointingHandCursor);
}

void ClickableLabel::leaveEvent(QEvent *)
{
    setCursor(Qt::ArrowCursor);
}

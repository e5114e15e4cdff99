// The busy mask: a dim layer over the whole of its parent, following its size, with the busy spinner.
#include "widgets/busymask.h"

#include "widgets/waitingspinnerwidget.h"

#include <QEvent>

// The constructor leaves the mask hidden; showBusy starts the spinner, fits the mask to the parent
// and raises it, and hideBusy undoes that, while an event filter on the parent tracks its resizes.
BusyMask::BusyMask(QWidget *parent, const QString &objectName, bool withSpinner)
    : QWidget(parent)
{
    setObjectName(objectName);
    setStyleSheet(QStringLiteral("#%1 {background-color:rgba(10, 10, 10,100);}").arg(objectName));
    // Without this attribute a QWidget subclass does not paint its style-sheet background.
    setAttribute(Qt::WA_StyledBackground);
    hide();
    if (withSpinner) {
        m_spinner = new WaitingSpinnerWidget(this, true, true);
        m_spinner->applyStandardConfiguration();
    }
    if (parent)
        parent->installEventFilter(this);
}

void BusyMask::showBusy(const QString &text)
{
    if (m_spinner) {
        m_spinner->setText(text);
        m_spinner->start();
    }
    // Fitted anew at each call, since the filter sees only resizes made after construction.
    if (QWidget *owner = parentWidget())
        setGeometry(0, 0, owner->width(), owner->height());
    show();
    raise();
}

void BusyMask::hideBusy()
{
    if (m_spinner)
        m_spinner->stop();
    hide();
}

bool BusyMask::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && watched == parentWidget())
        resize(parentWidget()->size());
    return QWidget::eventFilter(watched, event);
}
